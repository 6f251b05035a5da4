#include "device/socketcontroller.h"

#include "device/adb/rawpicture.h"
#include "device/adbrunner.h"
#include "core/delay.h"
#include "core/log.h"

#include <QElapsedTimer>
#include <algorithm>

namespace qv {

namespace {
const QString kInput = QStringLiteral("input");
QString num(int v) { return QString::number(v); }
} // namespace

SocketController::SocketController(AdbController &fallback) : fallback_(fallback), client_(fallback.adb()) {}

void SocketController::setAdb(const Adb &adb)
{
    fallback_.setAdb(adb);
    client_.setAdb(adb);
    fellBack_ = false;
    png_ = false;
}

void SocketController::setTimeoutCounter(int *counter)
{
    timeouts_ = counter;
    fallback_.setTimeoutCounter(counter);
}

void SocketController::setEvents(DeviceEvents *events)
{
    events_ = events;
    fallback_.setEvents(events);
}

QString SocketController::linkName() const { return fellBack_ ? QStringLiteral("process (fallback)") : QStringLiteral("socket"); }

void SocketController::fallBack(const QByteArray &why)
{
    fellBack_ = true;
    log::warning(QStringLiteral("adb server on port %1 not reachable (%2): using the adb program until the next reconnect")
                     .arg(client_.serverPort())
                     .arg(QString::fromLocal8Bit(why).trimmed()));
}

CaptureData SocketController::screencap(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    if (!fellBack_) {
        AdbResult r = client_.exec(png_ ? QStringLiteral("screencap -p") : QStringLiteral("screencap"), timeoutMs);
        if (r.started) {
            CaptureData d;
            d.started = true;
            d.timedOut = r.timedOut;
            d.encoding = png_ ? PictureEncoding::Png : PictureEncoding::Raw;
            d.picture = r.out;
            d.said = r.err;
            rawpicture::Header h;
            if (!png_ && !r.timedOut && rawpicture::inspect(r.out, &h) == rawpicture::Check::UnknownFormat) {
                // A layout we do not convert: this device sends PNG from now on.
                log::info(QStringLiteral("Device %1 sends raw screenshots in pixel format %2: asking for PNG instead")
                              .arg(serial())
                              .arg(h.format));
                png_ = true;
                return screencap(timeoutMs);
            }
            measured(clock.elapsed(), !r.timedOut);
            if (!r.timedOut)
                measuredTrip(RoundTrip::Capture, clock.elapsed());
            return d;
        }
        fallBack(r.err);
    }
    const CaptureData d = fallback_.screencap(timeoutMs);
    measured(clock.elapsed(), d.started && !d.timedOut);
    if (d.started && !d.timedOut)
        measuredTrip(RoundTrip::Capture, clock.elapsed());
    return d;
}

AdbResult SocketController::run(const QString &commandLine, bool input)
{
    QElapsedTimer clock;
    clock.start();
    AdbResult r = client_.shell(commandLine, waitingRunnerTimeoutMs());
    if (!r.started)
        return r;
    measured(clock.elapsed(), !r.timedOut);
    if (input && !r.timedOut)
        measuredTrip(RoundTrip::Input, clock.elapsed());
    return r;
}

bool SocketController::waited(const QStringList &argv, bool input)
{
    if (!fellBack_) {
        const AdbResult r = run(shellJoin(argv), input);
        if (r.started)
            return acceptWaited(r, QStringList{QStringLiteral("shell")} + argv, timeouts_, events_);
        fallBack(r.err);
    }
    return viaFallback([&] { return fallback_.shell(argv).ok; });
}

bool SocketController::tap(int x, int y)
{
    if (fellBack_)
        return viaFallback([&] { return fallback_.tap(x, y); });
    return waited({kInput, QStringLiteral("tap"), num(x), num(y)}, true);
}

bool SocketController::swipe(int x1, int y1, int x2, int y2, int durationMs)
{
    if (fellBack_)
        return viaFallback([&] { return fallback_.swipe(x1, y1, x2, y2, durationMs); });
    return waited({kInput, QStringLiteral("swipe"), num(x1), num(y1), num(x2), num(y2), num(durationMs)}, true);
}

bool SocketController::key(int keyCode)
{
    if (fellBack_)
        return viaFallback([&] { return fallback_.key(keyCode); });
    return waited({kInput, QStringLiteral("keyevent"), num(keyCode)}, true);
}

bool SocketController::keyRepeat(int keyCode, int times)
{
    // Ten key events per request, as on the process path: the device sees the same commands.
    bool ok = true;
    while (times > 0 && !fellBack_) {
        const int n = qMin(times, 10);
        QStringList line;
        for (int i = 0; i < n; ++i)
            line << QStringLiteral("input keyevent %1").arg(keyCode);
        const QString command = line.join(QStringLiteral("; "));
        const AdbResult r = run(command, true);
        if (!r.started) {
            fallBack(r.err);
            break;
        }
        ok = acceptWaited(r, {QStringLiteral("shell"), command}, timeouts_, events_) && ok;
        times -= n;
    }
    if (times > 0)
        ok = viaFallback([&] { return fallback_.keyRepeat(keyCode, times); }) && ok;
    return ok;
}

bool SocketController::text(const QString &text)
{
    // Quoted by shellJoin: the user's text is one argument of `input text` and nothing more.
    if (fellBack_)
        return viaFallback([&] { return fallback_.text(text); });
    return waited({kInput, QStringLiteral("text"), text});
}

bool SocketController::startApp(const QString &package)
{
    if (fellBack_)
        return viaFallback([&] { return fallback_.startApp(package); });
    return waited({QStringLiteral("monkey"), QStringLiteral("-p"), package, QStringLiteral("-c"),
                   QStringLiteral("android.intent.category.LAUNCHER"), QStringLiteral("1")});
}

bool SocketController::stopApp(const QString &package)
{
    if (fellBack_)
        return viaFallback([&] { return fallback_.stopApp(package); });
    return waited({QStringLiteral("am"), QStringLiteral("force-stop"), package});
}

CommandResult SocketController::shell(const QStringList &argv)
{
    if (!fellBack_) {
        const AdbResult r = run(shellJoin(argv), false);
        if (r.started) {
            CommandResult c;
            c.ok = acceptWaited(r, QStringList{QStringLiteral("shell")} + argv, timeouts_, events_);
            c.output = QString::fromLocal8Bit(r.out + r.err);
            return c;
        }
        fallBack(r.err);
    }
    return viaFallback([&] { return fallback_.shell(argv); });
}

void SocketController::reconnect()
{
    // The same recovery as the process path (this copy's server only), then sockets again.
    fellBack_ = false;
    client_.killServer(10000);
    Delay(1000);
    if (!serial().isEmpty()) {
        const AdbResult r = client_.connectDevice(10000);
        if (!r.started)
            fallBack(r.err);
    }
}

} // namespace qv
