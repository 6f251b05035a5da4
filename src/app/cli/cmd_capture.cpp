// quorvantix-cli capture --device SERIAL --every MS --out DIR [--seconds T]
// Saves the device's screen every MS milliseconds while the user plays by hand, skipping frames
// that are nearly the same as the last one saved, as lossless PNG files (pictures are cut from
// them later, and the coverage report searches them). Ends after T seconds, or on Ctrl+C.
#include "command.h"

#include "device/adb.h"
#include "device/adbrunner.h"
#include "device/serial.h"
#include "settings/tdm.h"
#include "vision/capture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>
#include <atomic>
#include <csignal>

namespace {

constexpr const char *kUsage = "--device SERIAL --every MS --out DIR [--seconds T]";

std::atomic<bool> interrupted{false};
void onInterrupt(int) { interrupted = true; }

int refuse(const QString &why)
{
    qv::cli::err() << "capture: " << why << "\nusage: quorvantix-cli capture " << kUsage << Qt::endl;
    return 2;
}

// A network address is attached first; every device must then answer.
bool attach(const qv::Adb &adb, QString *why)
{
    if (adb.serial().contains(QLatin1Char(':'))) {
        bool attached = false;
        for (int i = 0; i < 10 && !attached && !interrupted; ++i) {
            attached = qv::connectDevice(adb);
            if (!attached)
                QThread::msleep(300);
        }
        if (!attached) {
            *why = QStringLiteral("adb could not connect to %1").arg(adb.serial());
            return false;
        }
    }
    for (int i = 0; i < 50 && !interrupted; ++i) {
        const qv::AdbResult r = adb.run({QStringLiteral("get-state")}, 10000);
        if (r.ok() && r.out.trimmed() == "device")
            return true;
        QThread::msleep(100);
    }
    *why = QStringLiteral("the device %1 does not answer").arg(adb.serial());
    return false;
}

// The next free "screen-NNNN.png" in `dir`: a second session adds to the first, never overwrites.
QString nextFileName(const QDir &dir, int *counter)
{
    QString name;
    do
        name = QStringLiteral("screen-%1.png").arg(++*counter, 4, 10, QLatin1Char('0'));
    while (QFileInfo::exists(dir.filePath(name)));
    return name;
}

int run(const QStringList &args)
{
    QString device, outDir;
    int everyMs = -1;
    double seconds = 0;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        const bool hasValue = i + 1 < args.size();
        bool ok = true;
        if (a == QLatin1String("--device") && hasValue) {
            device = args.at(++i);
        } else if (a == QLatin1String("--every") && hasValue) {
            everyMs = args.at(++i).toInt(&ok);
            if (!ok || everyMs < 100 || everyMs > 3600000)
                return refuse(QStringLiteral("--every must be a number of milliseconds from 100 to 3600000"));
        } else if (a == QLatin1String("--out") && hasValue) {
            outDir = args.at(++i);
        } else if (a == QLatin1String("--seconds") && hasValue) {
            seconds = args.at(++i).toDouble(&ok);
            if (!ok || !(seconds > 0))
                return refuse(QStringLiteral("--seconds must be a positive number"));
        } else {
            return refuse(QStringLiteral("unexpected argument: ") + a);
        }
    }
    if (device.isEmpty() || everyMs < 0 || outDir.isEmpty())
        return refuse(QStringLiteral("--device, --every and --out are required"));
    if (!qv::isValidSerial(device))
        return refuse(QStringLiteral("\"%1\" is not a device serial or address").arg(device));
    if (qv::Adb::program().isEmpty()) {
        qv::cli::err() << "capture: " << qv::Adb::missingMessage() << Qt::endl;
        return 2;
    }
    if (!QDir().mkpath(outDir)) {
        qv::cli::err() << "capture: cannot create " << QDir::toNativeSeparators(outDir) << Qt::endl;
        return 1;
    }
    const QDir out(outDir);

    std::signal(SIGINT, onInterrupt);
    std::signal(SIGTERM, onInterrupt);

    qv::Tdm dm;
    dm.setDevice(device);
    const qv::Adb adb(dm.Porta, device);
    QString why;
    if (!attach(adb, &why)) {
        qv::cli::err() << "capture: " << why << Qt::endl;
        qv::killServer(adb);
        return 1;
    }
    qv::cli::out() << "capturing " << device << " every " << everyMs << " ms into "
                   << QDir::toNativeSeparators(out.absolutePath()) << " (Ctrl+C ends)" << Qt::endl;

    QElapsedTimer total;
    total.start();
    QImage last;
    int counter = 0, saved = 0, skipped = 0, failed = 0, status = 0;
    bool sizeChecked = false;
    while (!interrupted && (seconds <= 0 || total.elapsed() < qint64(seconds * 1000))) {
        QElapsedTimer frame;
        frame.start();
        const qv::AdbResult r =
            adb.run({QStringLiteral("exec-out"), QStringLiteral("screencap"), QStringLiteral("-p")}, qv::kCaptureTimeoutMs);
        QString error;
        const QImage shot = r.ok() ? qv::decodeScreenshot(r.out, &error) : QImage();
        if (shot.isNull()) {
            qv::cli::err() << "capture: no screenshot: "
                           << (r.timedOut ? QStringLiteral("the device did not answer in time")
                                          : !error.isEmpty() ? error : QString::fromLocal8Bit(r.err).trimmed())
                           << Qt::endl;
            if (++failed >= 5) {
                qv::cli::err() << "capture: five screenshots in a row failed; stopping" << Qt::endl;
                status = 1;
                break;
            }
        } else {
            failed = 0;
            if (!sizeChecked) {
                sizeChecked = true;
                const QString problem = qv::screenSizeProblem(shot.size(), device);
                if (!problem.isEmpty())
                    qv::cli::err() << "capture: " << problem << Qt::endl;
            }
            if (qv::screenDifference(shot, last) < qv::kSameScreenDifference) {
                ++skipped;
            } else {
                const QString name = nextFileName(out, &counter);
                QSaveFile file(out.filePath(name));
                if (!file.open(QIODevice::WriteOnly) || !shot.save(&file, "PNG") || !file.commit()) {
                    qv::cli::err() << "capture: cannot write " << QDir::toNativeSeparators(out.filePath(name)) << ": "
                                   << file.errorString() << Qt::endl;
                    status = 1;
                    break;
                }
                last = shot;
                ++saved;
                qv::cli::out() << "saved " << name << Qt::endl;
            }
        }
        const qint64 wait = everyMs - frame.elapsed();
        for (qint64 w = wait; w > 0 && !interrupted; w -= 50)
            QThread::msleep(ulong(qMin<qint64>(w, 50)));
    }
    qv::cli::out() << saved << " screens saved, " << skipped << " near-identical frames skipped" << Qt::endl;
    // This copy's private adb server goes with it, as the window's does.
    qv::killServer(adb);
    return status;
}

const bool registered = qv::cli::add({"capture", kUsage, run});

} // namespace
