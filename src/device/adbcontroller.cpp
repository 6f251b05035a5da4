#include "device/adbcontroller.h"

#include "device/adbrunner.h"
#include "core/delay.h"

#include <QElapsedTimer>

namespace qv {

namespace {
const QString kInput = QStringLiteral("input");
QString num(int v) { return QString::number(v); }
} // namespace

CaptureData AdbController::screencap(int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    const AdbResult r = adb_.run({QStringLiteral("exec-out"), QStringLiteral("screencap"), QStringLiteral("-p")}, timeoutMs);
    measured(clock.elapsed(), r.started && !r.timedOut);
    if (r.started && !r.timedOut)
        measuredTrip(RoundTrip::Capture, clock.elapsed());
    CaptureData d;
    d.started = r.started;
    d.timedOut = r.timedOut;
    d.encoding = PictureEncoding::Png;
    d.picture = r.out;
    d.said = r.err;
    return d;
}

bool AdbController::waitedShell(const QStringList &argv, bool input)
{
    QElapsedTimer clock;
    clock.start();
    const AdbResult r = adb_.shell(argv, waitingRunnerTimeoutMs());
    measured(clock.elapsed(), r.started && !r.timedOut);
    if (input && r.started && !r.timedOut)
        measuredTrip(RoundTrip::Input, clock.elapsed());
    return acceptWaited(r, QStringList{QStringLiteral("shell")} + argv, timeouts_, events_);
}

bool AdbController::tap(int x, int y) { return waitedShell({kInput, QStringLiteral("tap"), num(x), num(y)}, true); }

bool AdbController::swipe(int x1, int y1, int x2, int y2, int durationMs)
{
    return waitedShell({kInput, QStringLiteral("swipe"), num(x1), num(y1), num(x2), num(y2), num(durationMs)}, true);
}

bool AdbController::key(int keyCode) { return waitedShell({kInput, QStringLiteral("keyevent"), num(keyCode)}, true); }

bool AdbController::keyRepeat(int keyCode, int times)
{
    // Ten key events per process: a fixed command line of our own, so it goes to the device's
    // shell as it stands.
    bool ok = true;
    while (times > 0) {
        const int n = qMin(times, 10);
        QStringList line;
        for (int i = 0; i < n; ++i)
            line << QStringLiteral("input keyevent %1").arg(keyCode);
        const QStringList args{QStringLiteral("shell"), line.join(QStringLiteral("; "))};
        QElapsedTimer clock;
        clock.start();
        const AdbResult r = adb_.run(args, waitingRunnerTimeoutMs());
        measured(clock.elapsed(), r.started && !r.timedOut);
        if (r.started && !r.timedOut)
            measuredTrip(RoundTrip::Input, clock.elapsed());
        ok = acceptWaited(r, args, timeouts_, events_) && ok;
        times -= n;
    }
    return ok;
}

bool AdbController::text(const QString &text)
{
    // Names and codes come from the user: quoted, they reach `input text` as one argument and
    // nothing in them can start another command on the device.
    return waitedShell({kInput, QStringLiteral("text"), text});
}

bool AdbController::startApp(const QString &package)
{
    return waitedShell({QStringLiteral("monkey"), QStringLiteral("-p"), package, QStringLiteral("-c"),
                        QStringLiteral("android.intent.category.LAUNCHER"), QStringLiteral("1")});
}

bool AdbController::stopApp(const QString &package)
{
    return waitedShell({QStringLiteral("am"), QStringLiteral("force-stop"), package});
}

CommandResult AdbController::shell(const QStringList &argv)
{
    QElapsedTimer clock;
    clock.start();
    const AdbResult r = adb_.shell(argv, waitingRunnerTimeoutMs());
    measured(clock.elapsed(), r.started && !r.timedOut);
    CommandResult c;
    c.ok = acceptWaited(r, QStringList{QStringLiteral("shell")} + argv, timeouts_, events_);
    c.output = QString::fromLocal8Bit(r.out + r.err);
    return c;
}

void AdbController::reconnect()
{
    // This copy's adb server only: other copies keep theirs.
    adb_.runServer({QStringLiteral("kill-server")}, 10000);
    Delay(1000);
    if (!adb_.serial().isEmpty())
        adb_.runServer({QStringLiteral("connect"), adb_.serial()}, 10000);
}

} // namespace qv
