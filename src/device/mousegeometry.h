#pragma once
// Where the emulator window sits on the desktop, and game points (1280 x 720) mapped into it.
#include <QPoint>
#include <QRect>

namespace qv {

// Filled by LocalizaBS, used by mouse mode.
struct MouseGeometry {
    quint64 window = 0;
    int WX = 0, WY = 0, WWidth = 0, WHeight = 0;
    qint64 WProporcional = 10000; // window width / 1280 x 10000, rounded half to even
    int Titulo = 0;               // 0 or 33: title strip above the game picture
    bool valid = false;           // a window was found; otherwise mouse taps are not sent
};

qint64 proportionForWidth(int width);
int titleStripFor(int width, int height);
MouseGeometry geometryFromRect(quint64 window, const QRect &outer);
// Desktop point of a game point: (WX + trunc(X x WProporcional / 10000),
//                                 WY + Titulo + trunc(Y x WProporcional / 10000)).
QPoint toDesktop(const QPoint &game, const MouseGeometry &g);

} // namespace qv
