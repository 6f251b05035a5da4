#pragma once
// Template search on a screenshot. The rules users' template pictures are made for:
//  - the answer is the FIRST position in row-major order (top row first, left to right) at which
//    every non-transparent template pixel lies within its acceptance window, channel by channel;
//    there is no score and no best match;
//  - a template pixel of exactly red 255, green 0, blue 255 (magenta) is transparent;
//  - positions are tried at every pixel of the searched area, also where the template reaches
//    beyond the area's right or bottom edge: pixels there read as white (255, 255, 255);
//  - parts of the area that lie outside the screenshot (a rectangle with a negative top, say)
//    match nothing but transparent template pixels;
//  - every position is first pre-tested on the template's top-left pixel, even a magenta one.
//
// Screens and templates are QImage::Format_RGB32 (0xffRRGGBB; in memory B, G, R, A). Other
// formats are accepted and converted, at a cost.
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <vector>

namespace qv {

// Inclusive range of screen channel values accepted for template channel value c at tolerance t.
// The window keeps its width 2t + 1 and slides inward at both ends instead of being cut, so a
// value near 0 accepts [0, 2t] and one near 255 accepts [255 - 2t, 255]. Tolerances above 127
// simply widen it (clamped to 0..255).
struct ChannelWindow {
    int lo = 0, hi = 255;
    bool contains(int v) const { return v >= lo && v <= hi; }
};
ChannelWindow acceptanceWindow(int c, int t);

inline bool isTransparent(QRgb p) { return (p & 0xffffffu) == 0xff00ffu; }

// A decoded template, prepared for fast searches. Immutable once built, except for the per-
// tolerance tables it builds the first time a tolerance is used (GUI thread only, like every search).
class Template {
public:
    Template() = default;
    explicit Template(const QImage &image);
    ~Template();
    Template(const Template &) = delete;
    Template &operator=(const Template &) = delete;

    bool isNull() const { return w_ == 0 || h_ == 0; }
    int width() const { return w_; }
    int height() const { return h_; }
    QSize size() const { return {w_, h_}; }
    const QImage &image() const { return img_; } // Format_RGB32

    struct Compiled; // acceptance tables for one tolerance
    const Compiled &compiled(int tolerance) const;

private:
    int w_ = 0, h_ = 0;
    QImage img_;
    mutable std::vector<std::unique_ptr<Compiled>> byTolerance_;
};

// Searches `area` of `screen`; area.x()/y() are X1/Y1 and width()/height() are X2 - X1 and
// Y2 - Y1 (see searchRect). Returns the screen position (X1 + x, Y1 + y) of the first match, or
// nothing. An empty area never matches.
std::optional<QPoint> findTemplate(const QImage &screen, const Template &tpl, int tolerance, const QRect &area);

// Coordinates a search may name: far beyond any screenshot, and small enough that no sum or
// difference of them overflows.
constexpr int kSearchCoordLimit = 1 << 20;
constexpr int clampSearchCoord(int v) { return v < -kSearchCoordLimit ? -kSearchCoordLimit : v > kSearchCoordLimit ? kSearchCoordLimit : v; }

// The rectangle of the program's notation (X1, Y1, X2, Y2): left, top, exclusive right and bottom.
// Coordinates are first held to +-kSearchCoordLimit, so hostile numbers cannot overflow.
constexpr QRect searchRect(int x1, int y1, int x2, int y2)
{
    x1 = clampSearchCoord(x1), y1 = clampSearchCoord(y1), x2 = clampSearchCoord(x2), y2 = clampSearchCoord(y2);
    return QRect(x1, y1, x2 - x1, y2 - y1);
}

} // namespace qv
