#pragma once
// The device driven through requests on the adb server's TCP port: screenshots come raw (no PNG
// to encode on the phone or decode here), taps and keys are shell requests, no process is started
// per command. Results are judged exactly as the process path judges its own, so the recovery
// rules do not change. When the server cannot be reached even after starting it, commands go
// through the process path (`fallback`) until the next reconnect tries sockets again.
#include "device/adb/client.h"
#include "device/adbcontroller.h"

#include <QElapsedTimer>
#include <QObject>
#include <QVector>

namespace qv {

class SocketController : public Controller {
public:
    explicit SocketController(AdbController &fallback);

    // Also sets the fallback's.
    void setAdb(const Adb &adb);
    void setTimeoutCounter(int *counter);
    void setEvents(DeviceEvents *events);

    QString serial() const override { return client_.adb().serial(); }
    QString linkName() const override;
    CaptureData screencap(int timeoutMs) override;
    bool tap(int x, int y) override;
    bool swipe(int x1, int y1, int x2, int y2, int durationMs) override;
    bool key(int keyCode) override;
    bool keyRepeat(int keyCode, int times) override;
    bool text(const QString &text) override;
    bool startApp(const QString &package) override;
    bool stopApp(const QString &package) override;
    CommandResult shell(const QStringList &argv) override;
    void reconnect() override;

    // True while commands go through the process path because the server could not be reached.
    bool fellBack() const { return fellBack_; }
    // Screenshots in PNG from now on (the device sent a raw layout we do not read).
    bool pngOnly() const { return png_; }

private:
    // One shell request; the result as the process path's runner would judge it.
    AdbResult run(const QString &commandLine, bool input);
    bool waited(const QStringList &argv, bool input = false);
    void fallBack(const QByteArray &why);
    // A command on the process path, its duration and outcome kept as this link's.
    template <typename F>
    auto viaFallback(F f)
    {
        QElapsedTimer clock;
        clock.start();
        auto result = f();
        measured(clock.elapsed(), fallback_.linkState() == LinkState::Connected);
        return result;
    }

    AdbController &fallback_;
    AdbClient client_;
    int *timeouts_ = nullptr;
    DeviceEvents *events_ = nullptr;
    bool fellBack_ = false;
    bool png_ = false;
};

// Owns an engine's socket link beside its process controller (a child of the engine object).
class SocketLink : public QObject {
    Q_OBJECT
public:
    SocketLink(AdbController &fallback, QObject *parent) : QObject(parent), controller(fallback) {}
    SocketController controller;
};

} // namespace qv
