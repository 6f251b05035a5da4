#pragma once
// The desktop services mouse mode needs: top-level windows (by title, foreground, outer
// rectangle), a copy of a desktop rectangle, and the mouse. Linux implementation: X11 + XTest
// (x11desktop.cpp). Where no X11 display exists the desktop is "unavailable" and says why.
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <memory>
#include <optional>

namespace qv {

struct TopLevelWindow {
    quint64 id = 0;
    QString title;
};

class Desktop {
public:
    virtual ~Desktop() = default;
    virtual bool available() const = 0;
    // Why mouse mode cannot work here (empty when available).
    virtual QString unavailableReason() const = 0;
    // Top-level windows in the window system's order.
    virtual QList<TopLevelWindow> windows() const = 0;
    // Outer rectangle (frame included) in desktop pixels; null when the window is gone.
    virtual QRect outerRect(quint64 id) const = 0;
    virtual bool bringToFront(quint64 id) = 0;
    // Desktop pixels of the rectangle as a 24-bit picture of exactly its size (black outside the screen).
    virtual QImage capture(const QRect &desktopRect) const = 0;
    virtual bool moveCursor(const QPoint &desktopPoint) = 0;
    virtual bool leftButton(bool down) = 0;
};

// The process-wide desktop (X11 when DISPLAY works, otherwise an unavailable one).
Desktop &desktop();
// Tests put their own desktop in place; nullptr restores the real one.
void setDesktop(Desktop *replacement);
std::unique_ptr<Desktop> createX11Desktop();

// Window titles of the desktop, for the "another copy already drives it" checks.
QStringList windowTitles(const Desktop &d);
// First window whose title contains the text, letters compared without regard to case.
std::optional<TopLevelWindow> findWindowByTitle(const QList<TopLevelWindow> &windows, const QString &title);
bool existWindowByTitle(const QStringList &titles, const QString &text);
// First window whose upper-cased title contains the upper-cased name and not "QUORVANTIX" (our
// own main window carries the same name in its caption).
std::optional<TopLevelWindow> findWindowExtd(const QList<TopLevelWindow> &windows, const QString &name);
// True when a title contains both the display name and the product word: another copy drives it.
bool drivenByAnotherCopy(const QStringList &titles, const QString &displayName);

} // namespace qv
