// The two device links side by side, through the real adb server against the simulated phone on a
// game-like 1280x720 screen: a screenshot as the engine sees it (request, transfer, decode to the
// program's image) and a tap's dispatch, on the adb program (PNG) and on the server's socket (raw).
// Prints per path: median, 90th percentile and the ratio socket / process. The machine's load
// shows in both columns alike; the ratio is what to compare.
//   cmake --build build --target bench_adblink && build/bench/bench_adblink [--farm]
// --farm also runs the headless demo farm at time scale 0.05 on each path and compares wall times.
#include "core/datadir.h"
#include "device/adbcontroller.h"
#include "device/adbrunner.h"
#include "device/socketcontroller.h"
#include "vision/capture.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <functional>

using namespace qv;

namespace {

constexpr int kCalls = 40;

QImage gameLikeScreen()
{
    QImage img(1280, 720, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient sky(0, 0, 0, 720);
    sky.setColorAt(0, QColor(40, 90, 160));
    sky.setColorAt(1, QColor(60, 110, 50));
    p.fillRect(img.rect(), sky);
    QRandomGenerator rng(7);
    for (int i = 0; i < 80; ++i) {
        const QColor c(rng.bounded(256), rng.bounded(256), rng.bounded(256));
        const QRect r(rng.bounded(1200), rng.bounded(680), 10 + rng.bounded(120), 10 + rng.bounded(60));
        p.fillRect(r, c);
    }
    p.end();
    // Sensor-like noise, as a real screen's PNG is large.
    for (int y = 0; y < img.height(); ++y) {
        auto *row = reinterpret_cast<quint32 *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            row[x] ^= rng.bounded(8) * 0x010101u;
    }
    return img;
}

struct Stats {
    double median = 0, p90 = 0;
};

Stats measure(const std::function<void()> &call)
{
    QVector<double> ms;
    call(); // warm-up
    for (int i = 0; i < kCalls; ++i) {
        QElapsedTimer t;
        t.start();
        call();
        ms.append(t.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {ms[ms.size() / 2], ms[int(ms.size() * 0.9)]};
}

void row(const char *what, const char *path, const Stats &s, double ratio)
{
    std::printf("%-26s %-8s %10.2f %10.2f %8.2f\n", what, path, s.median, s.p90, ratio);
}

// One headless demo farm; its wall time in seconds and its summary line.
double farm(const QString &bin, const QString &link, QString *summary)
{
    QTemporaryDir d;
    const QString data = d.filePath("data");
    QProcess::execute(bin + "/quorvantix-cli", {"--data-dir", data, "templates", "generate", data + "/img"});
    QFile ini(data + "/settings.ini");
    ini.open(QIODevice::Append);
    ini.write("[Device]\nlink=" + link.toUtf8() + "\n");
    ini.close();
    QProcess sim;
    sim.start(bin + "/quorvantix-simdevice", {"--port", "0", "--scenario", QDir::currentPath() + "/data/scenarios/demo.json",
                                             "--templates", data + "/img", "--time-scale", "0.05"});
    QString port;
    for (int i = 0; i < 100 && port.isEmpty(); ++i) {
        sim.waitForReadyRead(100);
        port = QRegularExpression("listening on 127\\.0\\.0\\.1:(\\d+)").match(sim.readAllStandardOutput()).captured(1);
    }
    QProcess run;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", d.path());
    run.setProcessEnvironment(env);
    QElapsedTimer t;
    t.start();
    run.start(bin + "/quorvantix-cli", {"--data-dir", data, "run", "--device", "127.0.0.1:" + port, "--module", "0",
                                       "--set", "cbDungeons=0", "--set", "edtRefilDungeon=1", "--set", "rgClicks=1",
                                       "--set", "rgFinish=1", "--time-scale", "0.05"});
    run.waitForFinished(-1);
    const double s = t.elapsed() / 1000.0;
    *summary = QString::fromUtf8(run.readAllStandardOutput()).section("summary:", 1).section('\n', 0, 0).trimmed();
    sim.kill();
    sim.waitForFinished();
    return s;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication app(argc, argv);
    const bool withFarm = app.arguments().contains("--farm");
    const QString bin = QDir::currentPath() + "/build/bin";
    if (QStandardPaths::findExecutable("adb").isEmpty() || !QFile::exists(bin + "/quorvantix-simdevice")) {
        std::printf("adb or build/bin/quorvantix-simdevice missing (run from the source folder)\n");
        return 1;
    }
    QTemporaryDir dir;
    setDataDir(dir.path() + "/");
    qputenv("HOME", dir.path().toLocal8Bit());
    gameLikeScreen().save(dir.filePath("game.png"), "PNG");
    QFile sc(dir.filePath("bench.json"));
    sc.open(QIODevice::WriteOnly);
    sc.write(R"({"screens": [{"name": "main", "picture": "game.png"}]})");
    sc.close();
    QDir().mkpath(dir.filePath("img"));
    QProcess sim;
    sim.start(bin + "/quorvantix-simdevice", {"--port", "0", "--scenario", sc.fileName(), "--templates", dir.filePath("img")});
    QString port;
    for (int i = 0; i < 100 && port.isEmpty(); ++i) {
        sim.waitForReadyRead(100);
        port = QRegularExpression("listening on 127\\.0\\.0\\.1:(\\d+)").match(sim.readAllStandardOutput()).captured(1);
    }
    const QString adbPort = QString::number(41000 + QCoreApplication::applicationPid() % 8000);
    const Adb adb(adbPort, "127.0.0.1:" + port);
    bool ready = false;
    for (int i = 0; i < 50 && !ready; ++i) {
        connectDevice(adb);
        ready = adb.run({"get-state"}).out.trimmed() == "device";
        if (!ready)
            QThread::msleep(100);
    }
    if (!ready) {
        std::printf("the simulated phone did not come up\n");
        return 1;
    }
    AdbController process(adb);
    AdbController fallback(adb);
    SocketController socket(fallback);
    socket.setAdb(adb);

    auto shot = [](Controller &c) {
        return [&c] {
            if (decodeCapture(c.screencap(kCaptureTimeoutMs)).isNull())
                std::printf("capture failed\n");
        };
    };
    // A tap where the screen has nothing to hit.
    auto tap = [](Controller &c) { return [&c] { c.swipe(5, 5, 5, 5, 1); }; };

    const Stats shotP = measure(shot(process)), shotS = measure(shot(socket));
    const Stats tapP = measure(tap(process)), tapS = measure(tap(socket));
    std::printf("\n%-26s %-8s %10s %10s %8s\n", "what (ms)", "path", "median", "p90", "ratio");
    row("screenshot to image", "process", shotP, 1.0);
    row("screenshot to image", "socket", shotS, shotS.median / shotP.median);
    row("tap dispatch", "process", tapP, 1.0);
    row("tap dispatch", "socket", tapS, tapS.median / tapP.median);
    Adb::runRaw({"-P", adbPort, "kill-server"}, 10000);
    sim.kill();
    sim.waitForFinished();

    if (withFarm) {
        QString sumP, sumS;
        const double wallP = farm(bin, "process", &sumP);
        const double wallS = farm(bin, "socket", &sumS);
        std::printf("%-26s %-8s %10.1f %10s %8.2f\n", "demo farm wall (s)", "process", wallP, "-", 1.0);
        std::printf("%-26s %-8s %10.1f %10s %8.2f\n", "demo farm wall (s)", "socket", wallS, "-", wallS / wallP);
        std::printf("process: %s\nsocket:  %s\nsummaries %s\n", qPrintable(sumP), qPrintable(sumS),
                    sumP.section(" minutes=", 0, 0) == sumS.section(" minutes=", 0, 0) ? "alike" : "DIFFER");
    }
    return 0;
}
