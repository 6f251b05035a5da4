#pragma once
// The engine side of the developer's coordinate picker and of the desktop capture: which picture
// the picker shows, a magnified view around the cursor, and the text of the picked rectangle.
// The window itself belongs to the user interface.
#include <QImage>
#include <QPoint>
#include <QString>

namespace qv {

class Vision;

// The desktop region with top-left (x, y) and that size, desktop coordinates, no scaling (black
// where it leaves the screen). Null when there is no desktop to read (no X11 display).
QImage CapturaTela(int x, int y, int width, int height);

// <data>/Debug/<name>.bmp when it exists (the name cleaned for a file name), else "".
QString pickerDebugPicture(const QString &name);
// What the picker shows: that debug picture, or else a fresh screenshot, which is also saved as
// <data>/ADB/screen.bmp. Null when neither is available.
QImage pickerPicture(Vision &vision, const QString &name);

// A square of (2 * radius + 1) source pixels around `centre`, each drawn as factor x factor
// pixels (nearest neighbour); black outside the picture. For the picker's magnifier.
QImage zoomAround(const QImage &picture, const QPoint &centre, int radius, int factor);

// "x1, y1, x2, y2" as the picker copies it to the clipboard, ready for a search rectangle.
QString pickedRectangleText(const QPoint &first, const QPoint &second);

} // namespace qv
