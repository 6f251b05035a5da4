#pragma once
// What input and game control need to look at the screen: a template search by file name and a
// new screenshot. Vision sits above this layer and implements it; tests put in their own.
#include <QPoint>
#include <QRect>
#include <QString>

namespace qv {

class TemplateFinder {
public:
    virtual ~TemplateFinder() = default;
    // Top-left corner of the template in the current screenshot, (0, 0) when not found. A null
    // area or a negative tolerance searches the whole screen with the fixed tolerance.
    // Rectangle: left(), top(), right(), bottom() are X1, Y1, X2, Y2.
    virtual QPoint locate(const QString &templateName, int tolerance, const QRect &area) = 0;
    virtual void refresh() = 0; // takes a new screenshot
};

} // namespace qv
