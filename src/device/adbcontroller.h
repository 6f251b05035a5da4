#pragma once
// The device driven through the adb program: one process per command, as the program has always
// done. Input commands go through the waiting runner (about 10 s at most), screenshots get their
// own limit, and a failed screenshot restarts this copy's adb server and reconnects the device.
#include "device/adb.h"
#include "device/controller.h"

namespace qv {

class DeviceEvents;

class AdbController : public Controller {
public:
    explicit AdbController(Adb adb = Adb()) : adb_(std::move(adb)) {}

    void setAdb(const Adb &adb) { adb_ = adb; }
    const Adb &adb() const { return adb_; }
    // Bumped whenever a command had to be stopped for taking too long (`ContadorPNG`).
    void setTimeoutCounter(int *counter) { timeouts_ = counter; }
    // Where failures are reported (nullptr: the process's channel).
    void setEvents(DeviceEvents *events) { events_ = events; }

    QString serial() const override { return adb_.serial(); }
    QString linkName() const override { return QStringLiteral("process"); }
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

private:
    bool waitedShell(const QStringList &argv, bool input = false);

    Adb adb_;
    int *timeouts_ = nullptr;
    DeviceEvents *events_ = nullptr;
};

} // namespace qv
