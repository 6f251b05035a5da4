#pragma once
// The ways a tap or a drag reaches the game, one class each, behind one interface: an adb input
// command, a line to the companion service, or mouse events on the emulator window. `Input`
// chooses one by the click mode and keeps the guards (stopped, failed capture, idle counter).
#include "device/mousegeometry.h"

#include <QPoint>
#include <QString>
#include <functional>
#include <memory>

namespace qv {

class Companion;
class Controller;
class Desktop;
class DeviceEvents;
class NamedLock;

class InputMethod {
public:
    virtual ~InputMethod() = default;
    virtual void tap(const QPoint &at) = 0;
    virtual void drag(const QPoint &from, const QPoint &to, int durationMs) = 0;
};

// `input swipe` on one point, held 5..10 ms, 0..9 pixels right and down of the point.
class AdbInput : public InputMethod {
public:
    explicit AdbInput(std::function<int(int)> random) : random_(std::move(random)) {}
    void setController(Controller *c) { controller_ = c; }
    Controller *controller() const { return controller_; }
    void tap(const QPoint &at) override;
    void drag(const QPoint &from, const QPoint &to, int durationMs) override;

private:
    Controller *controller_ = nullptr;
    std::function<int(int)> random_;
};

// "tap X Y" and "swipe X1 Y1 X2 Y2 MS" lines to the companion service.
class CompanionInput : public InputMethod {
public:
    void setCompanion(Companion *c) { companion_ = c; }
    void tap(const QPoint &at) override;
    void drag(const QPoint &from, const QPoint &to, int durationMs) override;

private:
    Companion *companion_ = nullptr;
};

// Mouse events on the emulator window, scaled to its size, while holding the lock that keeps two
// running copies from moving the one mouse at the same time.
class MouseInput : public InputMethod {
public:
    MouseInput();
    ~MouseInput() override;
    void setGeometry(const MouseGeometry &g) { geometry_ = g; }
    const MouseGeometry &geometry() const { return geometry_; }
    // nullptr: the process desktop (platform).
    void setDesktop(Desktop *d) { desktop_ = d; }
    // Where problems are reported (nullptr: the process's channel).
    void setEvents(DeviceEvents *e) { events_ = e; }
    void tap(const QPoint &at) override;
    void drag(const QPoint &from, const QPoint &to, int durationMs) override;

private:
    // The desktop when mouse events can be sent; else reports why and answers nullptr.
    Desktop *ready(const QString &what);

    MouseGeometry geometry_;
    Desktop *desktop_ = nullptr;
    DeviceEvents *events_ = nullptr;
    std::unique_ptr<NamedLock> connections_;
};

} // namespace qv
