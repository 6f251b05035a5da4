// The simulated phone driven through the real adb: connection, screenshots, taps, the device
// shell's splitting, push and pull, the forwarded companion channel, power-off and faults.
#include "support/simharness.h"

#include "game.h"
#include "renderer.h"
#include "scenario.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QThread>
#include <gtest/gtest.h>

using namespace simtest;

namespace {

const QByteArray kScenario = R"({
  "home": "home", "launch": "main", "initial": "main", "reboot_ms": 150000,
  "counters": {"energy": 9},
  "screens": [
    {"name": "home", "background": "#000000"},
    {"name": "main", "background": "#204060",
     "elements": [{"template": "SW-Batalha.bmp", "in": [677, 665, 758, 693]},
                  {"text": "Energy {energy}", "rect": [20, 10, 300, 40], "size": 22}],
     "taps": [{"name": "battle", "rect": [677, 665, 758, 693], "goto": "battle", "add": {"energy": -3}},
              {"name": "trap", "rect": [0, 600, 50, 719], "goto": "trap"}]},
    {"name": "battle", "background": "#602020", "taps": [{"name": "leave", "rect": [0, 0, 99, 99], "goto": "main"}]},
    {"name": "trap", "background": "#606000"}
  ],
  "faults": [
    {"kind": "truncated", "after_screencaps": 1},
    {"kind": "error", "after_screencaps": 2, "text": "screencap failed\n"},
    {"kind": "drop", "on_enter": "trap"}
  ]
})";

QImage batalha()
{
    QImage img(60, 20, QImage::Format_RGB32);
    img.fill(QColor(200, 180, 20));
    for (int x = 0; x < 60; x += 6)
        img.setPixelColor(x, 10, QColor(0, 0, 0));
    return img;
}

struct SimDevice : ::testing::Test {
    SimHarness sim;
    void startWith(const QByteArray &json = kScenario)
    {
        QDir().mkpath(sim.templatesDir());
        QString err;
        ASSERT_TRUE(sim.start(json, 0.01, &err)) << qPrintable(err);
    }
    void SetUp() override
    {
        // Templates are made by the test itself before the simulator starts.
        QDir().mkpath(sim.templatesDir());
        ASSERT_TRUE(batalha().save(sim.templatesDir() + "/SW-Batalha.bmp", "BMP"));
    }
    // What the simulator must send for a screen, computed in-process from the same files.
    QByteArray expectedPng(const QString &screenName, qint64 energy)
    {
        QString err;
        auto s = qv::sim::parseScenario(kScenario, sim.dir(), &err);
        EXPECT_TRUE(s.has_value()) << qPrintable(err);
        s->initial = screenName;
        s->counters["energy"] = energy;
        qv::sim::TemplateStore store(sim.templatesDir());
        qv::sim::Game local(*s, &store, nullptr, 1.0);
        return local.png();
    }
    QByteArray screencap()
    {
        const AdbResult r = sim.device({"exec-out", "screencap", "-p"});
        EXPECT_EQ(r.code, 0) << r.err.constData();
        return r.out;
    }
    bool hasTap(const QJsonObject &o, int x, int y, const QString &target)
    {
        return o["event"] == "tap" && o["x"] == x && o["y"] == y
               && (target.isEmpty() ? o["target"].isNull() : o["target"] == target);
    }
};

} // namespace

TEST_F(SimDevice, ConnectsShowsTheScreenAndTapsChangeIt)
{
    startWith();
    EXPECT_TRUE(sim.adb({"devices"}).text().contains(sim.serial() + "\tdevice"));
    EXPECT_EQ(sim.device({"shell", "getprop", "ro.build.version.release"}).out, "9\n");
    EXPECT_EQ(sim.device({"shell", "getprop", "ro.product.model"}).out, "SimPhone\n");

    // Byte for byte what the scenario draws; the template sits inside its rectangle.
    const QByteArray png = screencap();
    EXPECT_EQ(png, expectedPng("main", 9));
    const QImage img = QImage::fromData(png, "PNG");
    ASSERT_EQ(img.size(), QSize(1280, 720));
    EXPECT_EQ(img.pixelColor(677 + 10 + 1, 665 + 4 + 1), QColor(200, 180, 20));

    // The first screencap after this is cut short, the second is an error text (see faults).
    const QByteArray cut = screencap();
    EXPECT_LT(cut.size(), png.size());
    EXPECT_TRUE(png.startsWith(cut));
    EXPECT_TRUE(QImage::fromData(cut, "PNG").isNull());
    EXPECT_EQ(screencap(), "screencap failed\n");
    EXPECT_EQ(screencap(), png);

    // A tap and a swipe that starts and ends at one point are both taps on the area.
    EXPECT_EQ(sim.device({"shell", "input", "tap", "700", "680"}).code, 0);
    EXPECT_TRUE(sim.waitTrace([&](const QJsonObject &o) { return hasTap(o, 700, 680, "battle"); }));
    EXPECT_EQ(screencap(), expectedPng("battle", 6));
    EXPECT_EQ(sim.device({"shell", "input", "swipe", "50", "50", "50", "50", "120"}).code, 0);
    EXPECT_TRUE(sim.waitTrace([&](const QJsonObject &o) { return hasTap(o, 50, 50, "leave"); }));
    EXPECT_EQ(sim.device({"shell", "input", "swipe", "10", "500", "600", "500", "300"}).code, 0);
    EXPECT_TRUE(sim.waitTrace([](const QJsonObject &o) {
        return o["event"] == "swipe" && o["x1"] == 10 && o["x2"] == 600 && o["ms"] == 300;
    }));
    EXPECT_TRUE(sim.waitTrace([](const QJsonObject &o) { return o["event"] == "counter" && o["value"] == 6; }));
    EXPECT_EQ(screencap(), expectedPng("main", 6));

    // Raw form: header then RGBA rows.
    const QByteArray raw = sim.device({"exec-out", "screencap"}).out;
    ASSERT_EQ(raw.size(), 12 + 1280 * 720 * 4);
    EXPECT_EQ(raw.left(12), QByteArray("\x00\x05\x00\x00\xd0\x02\x00\x00\x01\x00\x00\x00", 12));
}

TEST_F(SimDevice, ShellSplitsLikeTheDeviceAndReportsExitCodes)
{
    startWith();
    // adb joins its arguments with blanks; the device's shell does the splitting.
    const AdbResult r = sim.device({"shell", "input", "text", "'say \"hi\"; now'", ";", "input", "keyevent", "67"});
    EXPECT_EQ(r.code, 0) << r.err.constData();
    EXPECT_TRUE(sim.waitTrace([](const QJsonObject &o) {
        return o["event"] == "command" && o["argv"] == QJsonArray{"input", "text", "say \"hi\"; now"};
    }));
    EXPECT_TRUE(sim.waitTrace([](const QJsonObject &o) {
        return o["event"] == "command" && o["argv"] == QJsonArray{"input", "keyevent", "67"};
    }));
    EXPECT_TRUE(sim.waitTrace([](const QJsonObject &o) {
        return o["event"] == "command" && o["argv"] == QJsonArray{"input", "text", "a;b"};
    }, 0) == false);

    const AdbResult missing = sim.device({"shell", "rm -rf / ; frobnicate"});
    EXPECT_EQ(missing.code, 127);
    EXPECT_TRUE(missing.err.contains("frobnicate: not found"));
    EXPECT_EQ(sim.device({"shell", "false"}).code, 1);
    const AdbResult grep = sim.device({"shell", "pm", "list", "packages", "|", "grep", "smon"});
    EXPECT_EQ(grep.out, "package:com.com2us.smon.normal.freefull.google.kr.android.common\n");

    // Closing and launching the game.
    EXPECT_EQ(sim.device({"shell", "am", "force-stop", "com.com2us.smon.normal.freefull.google.kr.android.common"}).code, 0);
    EXPECT_TRUE(sim.waitTrace([](const QJsonObject &o) { return o["event"] == "screen" && o["name"] == "home"; }));
    EXPECT_EQ(sim.device({"shell", "monkey", "-p", "com.com2us.smon.normal.freefull.google.kr.android.common", "-c",
                          "android.intent.category.LAUNCHER", "1"})
                  .code,
              0);
    EXPECT_EQ(sim.trace().last()["name"], "main");
}

TEST_F(SimDevice, PushAndPullRoundTrip)
{
    startWith();
    QByteArray content(300 * 1024, Qt::Uninitialized);
    QRandomGenerator rng(7);
    for (char &c : content)
        c = char(rng.bounded(256));
    const QString local = sim.dir() + "/in.bin";
    QFile f(local);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();

    const QString remote = "/sdcard/Android/data/com.example.androidtouchservice/files/port.txt";
    AdbResult r = sim.device({"push", local, remote});
    ASSERT_EQ(r.code, 0) << r.text().toStdString();
    EXPECT_EQ(sim.device({"shell", "mv", remote, "/sdcard/moved.bin"}).code, 0);
    r = sim.device({"pull", "/sdcard/moved.bin", sim.dir() + "/out.bin"});
    ASSERT_EQ(r.code, 0) << r.text().toStdString();
    QFile g(sim.dir() + "/out.bin");
    ASSERT_TRUE(g.open(QIODevice::ReadOnly));
    EXPECT_EQ(g.readAll(), content);
    r = sim.device({"pull", remote, sim.dir() + "/gone.bin"});
    EXPECT_NE(r.code, 0);
}

TEST_F(SimDevice, ForwardedCompanionConnectionTaps)
{
    startWith();
    const quint16 port = freePort(7000);
    ASSERT_NE(port, 0);
    const QString spec = QString("tcp:%1").arg(port);
    ASSERT_EQ(sim.device({"forward", spec, spec}).code, 0);
    {
        QTcpSocket s;
        s.connectToHost("127.0.0.1", port);
        ASSERT_TRUE(s.waitForConnected(3000));
        s.write("tap 700 680\r\nswipe 1 2 300 400 250\r\nnonsense\r\n");
        s.waitForBytesWritten(2000);
        QThread::msleep(200);
        s.disconnectFromHost();
    }
    EXPECT_TRUE(sim.waitTrace([&](const QJsonObject &o) { return hasTap(o, 700, 680, "battle"); }));
    EXPECT_TRUE(sim.waitTrace([](const QJsonObject &o) {
        return o["event"] == "swipe" && o["x1"] == 1 && o["y2"] == 400 && o["ms"] == 250;
    }));
    sim.device({"forward", "--remove", spec});
}

TEST_F(SimDevice, PowerOffDropsAndRefusesUntilBack)
{
    startWith(); // reboot_ms 150000 at time scale 0.01: off for 1.5 s
    EXPECT_EQ(sim.device({"shell", "reboot", "-p"}).code, 0);
    QThread::msleep(400);
    QTcpSocket probe;
    probe.connectToHost("127.0.0.1", sim.simPort());
    EXPECT_FALSE(probe.waitForConnected(1000));
    EXPECT_EQ(probe.error(), QAbstractSocket::ConnectionRefusedError);
    EXPECT_NE(sim.device({"shell", "echo", "hi"}).code, 0);

    QThread::msleep(1500);
    sim.adb({"disconnect", sim.serial()});
    ASSERT_TRUE(sim.connect());
    EXPECT_EQ(sim.device({"shell", "echo", "back"}).out, "back\n");
    // The phone comes back without the game running.
    EXPECT_EQ(screencap(), [&] {
        QString err;
        auto s = qv::sim::parseScenario(kScenario, sim.dir(), &err);
        s->initial = "home";
        qv::sim::TemplateStore store(sim.templatesDir());
        return qv::sim::Game(*s, &store, nullptr, 1.0).png();
    }());
}

TEST_F(SimDevice, DropFaultCutsTheLineAndAdbRecovers)
{
    startWith();
    // Entering "trap" drops the line, possibly before this very command has its answer.
    sim.device({"shell", "input", "tap", "10", "700"});
    EXPECT_TRUE(sim.waitTrace([](const QJsonObject &o) { return o["event"] == "fault" && o["kind"] == "drop"; }));
    QThread::msleep(300);
    sim.adb({"disconnect", sim.serial()});
    ASSERT_TRUE(sim.connect());
    EXPECT_EQ(sim.device({"shell", "echo", "ok"}).out, "ok\n");
    EXPECT_TRUE(sim.simRunning());
}

TEST_F(SimDevice, BadClientsNeverBringItDown)
{
    startWith();
    auto raw = [&](const QByteArray &bytes, bool waitForClose) {
        QTcpSocket s;
        s.connectToHost("127.0.0.1", sim.simPort());
        if (!s.waitForConnected(2000))
            return false;
        s.write(bytes);
        s.waitForBytesWritten(1000);
        if (waitForClose)
            return s.state() == QAbstractSocket::UnconnectedState || s.waitForDisconnected(2000);
        s.waitForReadyRead(300);
        s.abort();
        return true;
    };
    QByteArray cnxn, open;
    {
        auto header = [](quint32 cmd, quint32 a0, quint32 a1, const QByteArray &d) {
            QByteArray out;
            for (quint32 v : {cmd, a0, a1, quint32(d.size()), 0u, cmd ^ 0xffffffffu})
                out.append(reinterpret_cast<const char *>(&v), 4); // little-endian host
            return out + d;
        };
        cnxn = header(0x4e584e43, 0x01000001, 4096, "host::features=shell_v2");
        open = header(0x4e45504f, 1, 0, QByteArray("exec:screencap -p", 18));
    }
    EXPECT_TRUE(raw(QByteArray(100, 'x'), true)); // garbage: dropped
    EXPECT_TRUE(raw(cnxn.left(10), false));        // half a header, then gone
    EXPECT_TRUE(raw(cnxn + open, false));          // a screenshot stream abandoned mid-way
    EXPECT_TRUE(raw(open, true));                  // OPEN before CNXN
    EXPECT_TRUE(sim.simRunning());
    EXPECT_EQ(sim.device({"shell", "echo", "alive"}).out, "alive\n");
}

TEST_F(SimDevice, DemoLaunchesThroughLoadingToTheIslandWithABanner)
{
    QFile demo(QStringLiteral(QUORVANTIX_SOURCE_DIR "/data/scenarios/demo.json"));
    ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
    QImage close(20, 20, QImage::Format_RGB32);
    close.fill(QColor(240, 20, 20));
    ASSERT_TRUE(close.save(sim.templatesDir() + "/SW-Start-Close.bmp", "BMP"));
    // The files the demo includes sit beside it, as they do in the source tree.
    const QDir shipped(QStringLiteral(QUORVANTIX_SOURCE_DIR "/data/scenarios"));
    for (const QString &name : shipped.entryList({"*.json"}, QDir::Files))
        ASSERT_TRUE(name == "demo.json" || QFile::copy(shipped.filePath(name), sim.dir() + "/" + name)) << qPrintable(name);
    startWith(demo.readAll());
    EXPECT_TRUE(sim.waitTrace([](const QJsonObject &o) { return o["event"] == "screen" && o["name"] == "home"; }));

    const QString package = "com.com2us.smon.normal.freefull.google.kr.android.common";
    EXPECT_EQ(sim.device({"shell", "monkey", "-p", package, "-c", "android.intent.category.LAUNCHER", "1"}).code, 0);
    EXPECT_TRUE(sim.waitTrace([](const QJsonObject &o) { return o["event"] == "screen" && o["name"] == "loading"; }));
    ASSERT_TRUE(sim.waitTrace([](const QJsonObject &o) { return o["event"] == "screen" && o["name"] == "main"; }));
    ASSERT_TRUE(sim.waitTrace([](const QJsonObject &o) { return o["event"] == "overlay" && o["shown"] == true; }));

    // Both pictures lie inside the rectangles the program searches.
    const QImage shot = QImage::fromData(screencap(), "PNG");
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.pixelColor((677 + 758) / 2, (665 + 693) / 2 - 3), QColor(200, 180, 20));
    EXPECT_EQ(shot.pixelColor((1137 + 1171) / 2, (90 + 129) / 2), QColor(240, 20, 20));

    EXPECT_EQ(sim.device({"shell", "input", "swipe", "1150", "108", "1150", "108", "60"}).code, 0);
    EXPECT_TRUE(sim.waitTrace([&](const QJsonObject &o) { return hasTap(o, 1150, 108, "close-banner"); }));
    EXPECT_TRUE(sim.waitTrace([](const QJsonObject &o) { return o["event"] == "overlay" && o["shown"] == false; }));
    EXPECT_EQ(sim.device({"shell", "input", "tap", "700", "680"}).code, 0);
    EXPECT_TRUE(sim.waitTrace([](const QJsonObject &o) { return o["event"] == "screen" && o["name"] == "battle-menu"; }));
}
