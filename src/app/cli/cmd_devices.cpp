// quorvantix-cli devices [--bluestacks4 | --bluestacks5]: the devices the start-up dialog would
// offer, one "ADDRESS<TAB>SERIAL<TAB>INSTANCE<TAB>DISPLAY" a line.
// quorvantix-cli devices --probe [--port P] [SERIAL]...: per device and link, the medians of 10
// capture and 10 input round trips, one "SERIAL<TAB>LINK<TAB>capture MS<TAB>tap MS" a line.
#include "command.h"

#include "device/adb.h"
#include "device/adbcontroller.h"
#include "device/adbrunner.h"
#include "device/emulators.h"
#include "device/serial.h"
#include "device/socketcontroller.h"
#include "platform/desktop.h"
#include "vision/capture.h"

#include <QElapsedTimer>
#include <algorithm>

namespace {

constexpr int kProbeTries = 10;

double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.isEmpty() ? 0 : v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// One line for one device on one link; false when no capture worked. Round trips include turning the picture into the program's image, as the engine does.
bool probe(qv::Controller &c, const QString &serial, const QString &link)
{
    int pictures = 0;
    QVector<double> shots, taps;
    QElapsedTimer clock;
    for (int i = 0; i < kProbeTries; ++i) {
        clock.start();
        const qv::CaptureData d = c.screencap(qv::kCaptureTimeoutMs);
        const QImage img = qv::decodeCapture(d);
        shots << clock.nsecsElapsed() / 1e6;
        if (!img.isNull())
            ++pictures;
    }
    // KEYCODE_UNKNOWN: the same input round trip as a tap, without touching anything on the screen.
    for (int i = 0; i < kProbeTries; ++i) {
        clock.start();
        c.key(0);
        taps << clock.nsecsElapsed() / 1e6;
    }
    qv::cli::out() << serial << '\t' << link << '\t' << QStringLiteral("capture %1 ms").arg(median(shots), 0, 'f', 2)
                   << '\t' << QStringLiteral("tap %1 ms").arg(median(taps), 0, 'f', 2);
    if (pictures < kProbeTries)
        qv::cli::out() << '\t' << QStringLiteral("%1 of %2 captures failed").arg(kProbeTries - pictures).arg(kProbeTries);
    qv::cli::out() << Qt::endl;
    return pictures > 0;
}

int runProbe(const QStringList &args)
{
    QString port;
    QStringList serials;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--port") && i + 1 < args.size()) {
            port = args[++i];
            bool ok = false;
            const int p = port.toInt(&ok);
            if (!ok || p <= 0 || p > 65535) {
                qv::cli::err() << "devices --probe: --port must be a TCP port number" << Qt::endl;
                return 2;
            }
        } else if (qv::isValidSerial(args[i])) {
            serials << args[i];
        } else {
            qv::cli::err() << "devices --probe: not a device serial: " << args[i] << Qt::endl;
            return 2;
        }
    }
    if (qv::Adb::program().isEmpty()) {
        qv::cli::err() << qv::Adb::missingMessage() << Qt::endl;
        return 2;
    }
    if (serials.isEmpty())
        serials = qv::parseAdbDevices(qv::GetDosOutputServer(qv::Adb(port), {QStringLiteral("devices")}));
    if (serials.isEmpty()) {
        qv::cli::err() << "no devices found" << Qt::endl;
        return 1;
    }
    bool all = true;
    for (const QString &serial : serials) {
        const qv::Adb adb(port, serial);
        qv::AdbController process(adb);
        qv::AdbController fallback(adb);
        qv::SocketController socket(fallback);
        socket.setAdb(adb);
        all = probe(socket, serial, QStringLiteral("socket")) && all;
        all = probe(process, serial, QStringLiteral("process")) && all;
    }
    return all ? 0 : 1;
}

int runDevices(const QStringList &args)
{
    QList<qv::DeviceEntry> entries;
    const QString which = args.value(0);
    if (which == "--probe")
        return runProbe(args.mid(1));
    if (which == "--bluestacks4") {
        entries = qv::listBlueStacks4(qv::windowTitles(qv::desktop()));
    } else if (which == "--bluestacks5") {
        entries = qv::listBlueStacks5Instances(qv::blueStacksConfPath(), qv::windowTitles(qv::desktop()));
    } else if (which.isEmpty()) {
        if (qv::Adb::program().isEmpty()) {
            qv::cli::err() << qv::Adb::missingMessage() << Qt::endl;
            return 2;
        }
        entries = qv::listAdbDevices();
    } else {
        qv::cli::err() << "usage: devices [--bluestacks4 | --bluestacks5 | --probe [--port P] [SERIAL]...]" << Qt::endl;
        return 2;
    }
    if (entries.isEmpty())
        qv::cli::err() << "no devices found" << Qt::endl; // on stderr: the list itself stays empty
    for (const qv::DeviceEntry &e : entries)
        qv::cli::out() << e.address << '\t' << e.serial << '\t' << e.instance << '\t' << e.display << Qt::endl;
    return 0;
}

const bool registered = qv::cli::add({"devices", "[--bluestacks4 | --bluestacks5 | --probe [--port P] [SERIAL]...]", runDevices});

} // namespace
