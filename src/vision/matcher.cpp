#include "vision/matcher.h"

#include <algorithm>
#include <cstdlib>

#if defined(__SSE2__)
#include <emmintrin.h>
#define QV_MATCHER_SSE2 1
#endif

namespace qv {

ChannelWindow acceptanceWindow(int c, int t)
{
    int cp = c > 255 - t ? 255 - t : c;
    if (cp < t)
        cp = t;
    return {std::max(0, cp - t), std::min(255, cp + t)};
}

namespace {

constexpr quint32 kAlphaLo = 0x00000000u; // screen alpha is never compared: its window is 0..255
constexpr quint32 kAlphaHi = 0xff000000u;

// Windows of one template pixel packed like a pixel: lo and hi byte per channel.
void packWindows(QRgb p, int t, quint32 &lo, quint32 &hi)
{
    const ChannelWindow r = acceptanceWindow(qRed(p), t);
    const ChannelWindow g = acceptanceWindow(qGreen(p), t);
    const ChannelWindow b = acceptanceWindow(qBlue(p), t);
    lo = kAlphaLo | quint32(r.lo) << 16 | quint32(g.lo) << 8 | quint32(b.lo);
    hi = kAlphaHi | quint32(r.hi) << 16 | quint32(g.hi) << 8 | quint32(b.hi);
}

inline bool inWindow(quint32 p, quint32 lo, quint32 hi)
{
    const quint32 b = p & 0xff, g = (p >> 8) & 0xff, r = (p >> 16) & 0xff;
    return b >= (lo & 0xff) && b <= (hi & 0xff) && g >= ((lo >> 8) & 0xff) && g <= ((hi >> 8) & 0xff)
        && r >= ((lo >> 16) & 0xff) && r <= ((hi >> 16) & 0xff);
}

int colourDistance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

QImage toRgb32(const QImage &image)
{
    if (image.format() == QImage::Format_RGB32)
        return image;
    // Through non-premultiplied ARGB so that stored colours stay as they are; alpha is ignored.
    QImage a = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < a.height(); ++y) {
        auto *row = reinterpret_cast<quint32 *>(a.scanLine(y));
        for (int x = 0; x < a.width(); ++x)
            row[x] |= 0xff000000u;
    }
    a.reinterpretAsFormat(QImage::Format_RGB32);
    return a;
}

} // namespace

struct Template::Compiled {
    struct Probe {
        int dx, dy;
        quint32 lo, hi;
    };
    int tolerance = 0;
    quint32 tlLo = 0, tlHi = 0;         // the top-left pixel's windows (the pre-test)
    std::vector<quint32> lo, hi;        // per pixel, row-major; transparent pixels accept anything
    std::vector<Probe> first;           // a few telling pixels tried before the full comparison
    std::vector<Probe> opaque;          // every non-transparent pixel, for positions near edges
};

Template::Template(const QImage &image)
{
    if (image.isNull())
        return;
    img_ = toRgb32(image);
    w_ = img_.width();
    h_ = img_.height();
}

Template::~Template() = default;

const Template::Compiled &Template::compiled(int tolerance) const
{
    const int t = std::clamp(tolerance, 0, 255); // from 255 on every window is 0..255
    for (const auto &c : byTolerance_)
        if (c->tolerance == t)
            return *c;

    auto c = std::make_unique<Compiled>();
    c->tolerance = t;
    const QRgb tl = img_.pixel(0, 0);
    packWindows(tl, t, c->tlLo, c->tlHi);
    c->lo.assign(size_t(w_) * h_, 0u);
    c->hi.assign(size_t(w_) * h_, 0xffffffffu);
    for (int y = 0; y < h_; ++y) {
        const auto *row = reinterpret_cast<const quint32 *>(img_.constScanLine(y));
        for (int x = 0; x < w_; ++x) {
            if (isTransparent(row[x]))
                continue;
            const size_t i = size_t(y) * w_ + x;
            packWindows(row[x], t, c->lo[i], c->hi[i]);
            c->opaque.push_back({x, y, c->lo[i], c->hi[i]});
        }
    }

    // Positions that pass the pre-test usually fail on a pixel unlike the top-left one, far from
    // it: try those first. Only speed depends on this order; a match needs every pixel anyway.
    if (c->opaque.size() > 1) {
        auto pick = [&](auto better) {
            const Compiled::Probe *best = nullptr;
            for (const auto &p : c->opaque) {
                if ((p.dx == 0 && p.dy == 0) || (best && !better(p, *best)))
                    continue;
                best = &p;
            }
            if (best && std::none_of(c->first.begin(), c->first.end(),
                                     [&](const auto &q) { return q.dx == best->dx && q.dy == best->dy; }))
                c->first.push_back(*best);
        };
        auto colour = [&](const Compiled::Probe &p) { return img_.pixel(p.dx, p.dy); };
        pick([&](const auto &a, const auto &b) { return colourDistance(colour(a), tl) > colourDistance(colour(b), tl); });
        pick([&](const auto &a, const auto &b) { return a.dy * w_ + a.dx > b.dy * w_ + b.dx; });
        const int cx = w_ / 2, cy = h_ / 2;
        pick([&](const auto &a, const auto &b) {
            return std::abs(a.dx - cx) + std::abs(a.dy - cy) < std::abs(b.dx - cx) + std::abs(b.dy - cy);
        });
        if (!c->first.empty()) {
            const QRgb ref = colour(c->first.front());
            pick([&](const auto &a, const auto &b) { return colourDistance(colour(a), ref) > colourDistance(colour(b), ref); });
        }
    }
    byTolerance_.push_back(std::move(c));
    return *byTolerance_.back();
}

namespace {

struct Search {
    const quint32 *bits; // screen
    qsizetype stride;    // in pixels
    int sw, sh;          // screen size
    int x1, y1, aw, ah;  // area
    int tw, th;          // template size
    const Template::Compiled *c;

    const quint32 *at(int sx, int sy) const { return bits + sy * stride + sx; }

    // 4 screen pixels against 4 pairs of windows.
#if QV_MATCHER_SSE2
    static bool quadOk(const quint32 *s, const quint32 *lo, const quint32 *hi)
    {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s));
        const __m128i l = _mm_loadu_si128(reinterpret_cast<const __m128i *>(lo));
        const __m128i h = _mm_loadu_si128(reinterpret_cast<const __m128i *>(hi));
        const __m128i ok = _mm_and_si128(_mm_cmpeq_epi8(_mm_max_epu8(v, l), v), _mm_cmpeq_epi8(_mm_min_epu8(v, h), v));
        return _mm_movemask_epi8(ok) == 0xffff;
    }
#endif

    // The template pixel at which the last full comparison failed. Neighbouring positions tend to
    // fail at the same pixel (a near copy of the template fails where it differs), so it is tried
    // first. Only speed depends on it: a match needs every pixel anyway.
    mutable int hintX = -1, hintY = -1;

    void setHint(int xi, int yi) const
    {
        hintX = xi;
        hintY = yi;
    }

    // One template pixel for area position (x, y), with the rules for pixels beyond the area
    // (white) and off the screenshot (no match).
    bool pixelAt(int x, int y, int dx, int dy, quint32 lo, quint32 hi) const
    {
        if (x + dx >= aw || y + dy >= ah)
            return inWindow(0xffffffffu, lo, hi);
        const int px = x1 + x + dx, py = y1 + y + dy;
        if (px >= sw || py >= sh)
            return false;
        return inWindow(*at(px, py), lo, hi);
    }

    // Every template pixel at screen position (sx, sy), all of it inside area and screen.
    bool fullInside(int sx, int sy) const
    {
        for (const auto &p : c->first)
            if (!inWindow(*at(sx + p.dx, sy + p.dy), p.lo, p.hi)) {
                setHint(p.dx, p.dy);
                return false;
            }
        const quint32 *lo = c->lo.data(), *hi = c->hi.data();
        for (int yi = 0; yi < th; ++yi) {
            const quint32 *s = at(sx, sy + yi);
            const size_t row = size_t(yi) * tw;
#if QV_MATCHER_SSE2
            if (tw >= 4) {
                // chunks of four, the last one overlapping its neighbour when tw is no multiple of 4
                for (int xi = 0; xi < tw; xi += 4) {
                    const int cx = std::min(xi, tw - 4);
                    if (!quadOk(s + cx, lo + row + cx, hi + row + cx)) {
                        for (int k = cx; k < cx + 4; ++k)
                            if (!inWindow(s[k], lo[row + k], hi[row + k])) {
                                setHint(k, yi);
                                break;
                            }
                        return false;
                    }
                }
                continue;
            }
#endif
            for (int xi = 0; xi < tw; ++xi)
                if (!inWindow(s[xi], lo[row + xi], hi[row + xi])) {
                    setHint(xi, yi);
                    return false;
                }
        }
        return true;
    }

    // Area position (x, y), whose top-left pixel lies on the screen and passed the pre-test.
    bool full(int x, int y) const
    {
        const int sx = x1 + x, sy = y1 + y;
        const bool inside = x + tw <= aw && y + th <= ah && sx + tw <= sw && sy + th <= sh;
        if (hintY >= 0) {
            const size_t i = size_t(hintY) * tw + hintX;
            if (inside ? !inWindow(*at(sx + hintX, sy + hintY), c->lo[i], c->hi[i])
                       : !pixelAt(x, y, hintX, hintY, c->lo[i], c->hi[i]))
                return false;
        }
        if (inside)
            return fullInside(sx, sy);
        for (const auto &p : c->first)
            if (!pixelAt(x, y, p.dx, p.dy, p.lo, p.hi)) {
                setHint(p.dx, p.dy);
                return false;
            }
        for (const auto &p : c->opaque)
            if (!pixelAt(x, y, p.dx, p.dy, p.lo, p.hi)) {
                setHint(p.dx, p.dy);
                return false;
            }
        return true;
    }

    std::optional<QPoint> run() const
    {
        // Only positions whose top-left pixel is on the screenshot can pass the pre-test.
        const int xs = std::max(0, -x1), xe = std::min(aw, sw - x1);
        const int ys = std::max(0, -y1), ye = std::min(ah, sh - y1);
        const quint32 tlLo = c->tlLo, tlHi = c->tlHi;
#if QV_MATCHER_SSE2
        const __m128i l = _mm_set1_epi32(int(tlLo)), h = _mm_set1_epi32(int(tlHi));
        // bit 4i set: pixel i of the four lies in the windows
        auto mask4 = [](const quint32 *s, __m128i lo, __m128i hi) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s));
            const __m128i ok = _mm_and_si128(_mm_cmpeq_epi8(_mm_max_epu8(v, lo), v), _mm_cmpeq_epi8(_mm_min_epu8(v, hi), v));
            const unsigned m = unsigned(_mm_movemask_epi8(ok));
            return m & (m >> 1) & (m >> 2) & (m >> 3) & 0x1111u;
        };
        auto mask16 = [&](const quint32 *s, __m128i lo, __m128i hi) {
            return quint64(mask4(s, lo, hi)) | quint64(mask4(s + 4, lo, hi)) << 16
                | quint64(mask4(s + 8, lo, hi)) << 32 | quint64(mask4(s + 12, lo, hi)) << 48;
        };
        auto mask = [&](const quint32 *s) { return mask4(s, l, h); };
#endif
        for (int y = ys; y < ye; ++y) {
            const quint32 *row = at(0, y1 + y);
            auto px = [&](int ax) { return row + (x1 + ax); }; // area x to screen pixel
            int x = xs;
#if QV_MATCHER_SSE2
            for (; x + 16 <= xe; x += 16) {
                quint64 m = mask16(px(x), l, h);
                if (m == 0)
                    continue;
                // Also test the pixel the last comparison failed at, for all 16 positions at
                // once, where it lies inside area and screen for each of them.
                if (hintY >= 0) {
                    const int hx = x + hintX, hy = y + hintY;
                    const size_t i = size_t(hintY) * tw + hintX;
                    if (hy >= ah) { // below the area for all 16: white there
                        if (!inWindow(0xffffffffu, c->lo[i], c->hi[i]))
                            continue;
                    } else if (hx + 15 < aw && x1 + hx + 15 < sw && y1 + hy < sh) {
                        m &= mask16(at(x1 + hx, y1 + hy), _mm_set1_epi32(int(c->lo[i])), _mm_set1_epi32(int(c->hi[i])));
                    }
                }
                while (m) {
                    const int i = __builtin_ctzll(m) >> 2;
                    if (full(x + i, y))
                        return QPoint(x1 + x + i, y1 + y);
                    m &= m - 1;
                }
            }
            for (; x + 4 <= xe; x += 4) {
                unsigned m = mask(px(x));
                while (m) {
                    const int i = __builtin_ctz(m) >> 2;
                    if (full(x + i, y))
                        return QPoint(x1 + x + i, y1 + y);
                    m &= m - 1;
                }
            }
#endif
            for (; x < xe; ++x)
                if (inWindow(*px(x), tlLo, tlHi) && full(x, y))
                    return QPoint(x1 + x, y1 + y);
        }
        return std::nullopt;
    }
};

} // namespace

std::optional<QPoint> findTemplate(const QImage &screen, const Template &tpl, int tolerance, const QRect &area)
{
    if (tpl.isNull() || screen.isNull() || area.width() <= 0 || area.height() <= 0)
        return std::nullopt;
    // The search's arithmetic (area start minus screen size and the like) stays far from int's
    // ends only for areas of sane size and place; a QRect made elsewhere may be anything.
    const auto sane = [](qint64 v) { return v >= -kSearchCoordLimit && v <= kSearchCoordLimit; };
    if (!sane(area.x()) || !sane(area.y()) || !sane(qint64(area.x()) + area.width())
        || !sane(qint64(area.y()) + area.height()))
        return std::nullopt;
    const bool direct = screen.format() == QImage::Format_RGB32 || screen.format() == QImage::Format_ARGB32;
    const QImage converted = direct ? QImage() : toRgb32(screen);
    const QImage &s = direct ? screen : converted;

    Search search;
    search.bits = reinterpret_cast<const quint32 *>(s.constBits());
    search.stride = s.bytesPerLine() / 4;
    search.sw = s.width();
    search.sh = s.height();
    search.x1 = area.x();
    search.y1 = area.y();
    search.aw = area.width();
    search.ah = area.height();
    search.tw = tpl.width();
    search.th = tpl.height();
    search.c = &tpl.compiled(tolerance);
    return search.run();
}

} // namespace qv
