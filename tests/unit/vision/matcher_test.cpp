// Matching rules on small pictures, and the fast search against a plain one written from the rules.
#include "vision/matcher.h"

#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <limits>

using namespace qv;

namespace {

constexpr QRgb kMagenta = 0xffff00ff;

QImage filled(int w, int h, QRgb c)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

std::optional<QPoint> find(const QImage &screen, const QImage &tpl, int tol, int x1, int y1, int x2, int y2)
{
    const Template t(tpl);
    return findTemplate(screen, t, tol, searchRect(x1, y1, x2, y2));
}

// The rules read literally: cut the area, pixels outside the screenshot match only magenta,
// pixels beyond the area are white, pre-test on the top-left pixel, then every pixel.
std::optional<QPoint> plainSearch(const QImage &screen, const QImage &tpl, int t, const QRect &area)
{
    auto inWin = [t](int c, int v) {
        const ChannelWindow w = acceptanceWindow(c, t);
        return v >= w.lo && v <= w.hi;
    };
    auto pixelOk = [&](QRgb p, std::optional<QRgb> q) {
        if (isTransparent(p))
            return true;
        if (!q)
            return false;
        return inWin(qBlue(p), qBlue(*q)) && inWin(qGreen(p), qGreen(*q)) && inWin(qRed(p), qRed(*q));
    };
    auto areaPixel = [&](int ax, int ay) -> std::optional<QRgb> {
        if (ax >= area.width() || ay >= area.height())
            return qRgb(255, 255, 255);
        const int sx = area.x() + ax, sy = area.y() + ay;
        if (sx < 0 || sy < 0 || sx >= screen.width() || sy >= screen.height())
            return std::nullopt;
        return screen.pixel(sx, sy);
    };
    const QRgb s = tpl.pixel(0, 0);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x) {
            const auto q = areaPixel(x, y);
            // pre-test: S's windows even when S is magenta
            if (!q || !(inWin(qBlue(s), qBlue(*q)) && inWin(qGreen(s), qGreen(*q)) && inWin(qRed(s), qRed(*q))))
                continue;
            bool all = true;
            for (int yi = 0; yi < tpl.height() && all; ++yi)
                for (int xi = 0; xi < tpl.width() && all; ++xi)
                    all = pixelOk(tpl.pixel(xi, yi), areaPixel(x + xi, y + yi));
            if (all)
                return QPoint(area.x() + x, area.y() + y);
        }
    return std::nullopt;
}

} // namespace

TEST(AcceptanceWindow, SlidesInwardAtBothEnds)
{
    struct Case { int c, t, lo, hi; } cases[] = {
        {10, 20, 0, 40}, {250, 20, 215, 255}, {128, 20, 108, 148}, {0, 0, 0, 0}, {255, 0, 255, 255},
        {20, 20, 0, 40}, {21, 20, 1, 41}, {235, 20, 215, 255}, {234, 20, 214, 254}, {100, 127, 0, 254},
        {200, 127, 1, 255}, {100, 200, 0, 255},
    };
    for (const auto &k : cases) {
        const ChannelWindow w = acceptanceWindow(k.c, k.t);
        EXPECT_EQ(w.lo, k.lo) << k.c << " t" << k.t;
        EXPECT_EQ(w.hi, k.hi) << k.c << " t" << k.t;
    }
}

TEST(Matcher, OnePixelTemplateAtWindowEdges)
{
    const QImage tpl = filled(1, 1, qRgb(10, 250, 128));
    for (const auto &[screenColour, expectFound] : std::vector<std::pair<QRgb, bool>>{
             {qRgb(40, 215, 108), true}, {qRgb(41, 215, 108), false}, {qRgb(0, 255, 148), true},
             {qRgb(0, 214, 128), false}, {qRgb(20, 230, 149), false}}) {
        QImage screen = filled(8, 8, qRgb(128, 0, 0));
        screen.setPixel(3, 2, screenColour);
        const auto r = find(screen, tpl, 20, 0, 0, 8, 8);
        EXPECT_EQ(r.has_value(), expectFound) << std::hex << screenColour;
        if (r) {
            EXPECT_EQ(*r, QPoint(3, 2));
        }
    }
}

TEST(Matcher, MagentaCentreMatchesAnything)
{
    QImage tpl = filled(3, 3, qRgb(0, 0, 200));
    tpl.setPixel(1, 1, kMagenta);
    for (QRgb centre : {qRgb(255, 255, 0), qRgb(0, 0, 0), qRgb(0, 0, 200)}) {
        QImage screen = filled(10, 10, qRgb(90, 90, 90));
        for (int y = 4; y < 7; ++y)
            for (int x = 5; x < 8; ++x)
                screen.setPixel(x, y, qRgb(0, 0, 200));
        screen.setPixel(6, 5, centre);
        EXPECT_EQ(find(screen, tpl, 10, 0, 0, 10, 10), QPoint(5, 4));
    }
    // one border pixel off: no match
    QImage screen = filled(10, 10, qRgb(0, 0, 200));
    screen.fill(qRgb(90, 90, 90));
    for (int y = 4; y < 7; ++y)
        for (int x = 5; x < 8; ++x)
            screen.setPixel(x, y, qRgb(0, 0, 200));
    screen.setPixel(7, 6, qRgb(0, 0, 100));
    EXPECT_FALSE(find(screen, tpl, 10, 0, 0, 10, 10));
}

TEST(Matcher, FirstMatchInRowMajorOrderAndOffsetByRectangle)
{
    const QImage tpl = filled(2, 2, qRgb(200, 30, 30));
    QImage screen = filled(1280, 720, qRgb(20, 20, 20));
    auto plant = [&](int x, int y) {
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i)
                screen.setPixel(x + i, y + j, qRgb(200, 30, 30));
    };
    plant(720, 680); // later row
    plant(740, 670); // smaller y wins though further right
    plant(700, 670); // same y, smaller x wins
    EXPECT_EQ(find(screen, tpl, 30, 677, 665, 758, 693), QPoint(700, 670));
    // match at area position (5, 3) of (677, 665, 758, 693)
    QImage s2 = filled(1280, 720, qRgb(20, 20, 20));
    for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i)
            s2.setPixel(682 + i, 668 + j, qRgb(200, 30, 30));
    EXPECT_EQ(find(s2, tpl, 30, 677, 665, 758, 693), QPoint(682, 668));
}

TEST(Matcher, BeyondTheAreaReadsWhiteNotTheScreen)
{
    // A 2x1 template: dark then light. The screen continues dark past the area's right edge.
    QImage tpl(2, 1, QImage::Format_RGB32);
    tpl.setPixel(0, 0, qRgb(0, 0, 0));
    tpl.setPixel(1, 0, qRgb(250, 250, 250));
    QImage screen = filled(20, 5, qRgb(0, 0, 0));
    // Area x 0..9: at x = 9 the light pixel falls beyond the area, where white matches it.
    EXPECT_EQ(find(screen, tpl, 10, 0, 2, 10, 3), QPoint(9, 2));
    // A dark second pixel cannot match white beyond the area, even though the screen is dark there.
    const QImage dark = filled(2, 1, qRgb(0, 0, 0));
    EXPECT_EQ(find(screen, dark, 10, 0, 2, 10, 3), QPoint(0, 2));
    QImage lone = filled(20, 5, qRgb(250, 250, 250));
    lone.setPixel(9, 2, qRgb(0, 0, 0));
    EXPECT_FALSE(find(lone, dark, 10, 0, 2, 10, 3));
    // Whole-screen search: beyond the right edge is white too.
    EXPECT_EQ(find(lone, tpl, 10, 0, 0, 20, 5), QPoint(9, 2));
}

TEST(Matcher, OutsideTheScreenshotMatchesOnlyTransparentPixels)
{
    QImage screen = filled(40, 30, qRgb(0, 0, 0));
    const QImage black = filled(3, 3, qRgb(0, 0, 0));
    // Rectangle with a negative top: positions whose top-left is off the screen never pass, so
    // the first match is the first on-screen row.
    EXPECT_EQ(find(screen, black, 10, 30, -3, 40, 10), QPoint(30, 0));
    // Rectangle reaching past the right edge: a pixel inside the area but off the screenshot
    // fails an opaque template pixel and passes a transparent one.
    screen.setPixel(38, 0, qRgb(200, 200, 200));
    EXPECT_FALSE(find(screen, filled(2, 1, qRgb(0, 0, 0)), 10, 38, 0, 42, 1));
    QImage half = filled(2, 1, qRgb(0, 0, 0));
    half.setPixel(1, 0, kMagenta);
    EXPECT_EQ(find(screen, half, 10, 38, 0, 42, 1), QPoint(39, 0));
}

TEST(Matcher, MagentaTopLeftIsStillPreTested)
{
    QImage tpl = filled(2, 1, qRgb(0, 200, 0));
    tpl.setPixel(0, 0, kMagenta);
    QImage screen = filled(10, 3, qRgb(0, 200, 0));
    EXPECT_FALSE(find(screen, tpl, 20, 0, 0, 10, 3));
    screen.setPixel(4, 1, qRgb(250, 10, 245));
    EXPECT_EQ(find(screen, tpl, 20, 0, 0, 10, 3), QPoint(4, 1));
}

TEST(Matcher, EmptyOrInvertedRectangleNeverMatches)
{
    const QImage screen = filled(10, 10, qRgb(1, 2, 3));
    const QImage tpl = filled(1, 1, qRgb(1, 2, 3));
    EXPECT_FALSE(find(screen, tpl, 10, 5, 5, 5, 9));
    EXPECT_FALSE(find(screen, tpl, 5, 5, 9, 5, 3));
    EXPECT_FALSE(find(screen, tpl, 10, 9, 9, 3, 3));
    EXPECT_EQ(find(screen, tpl, 10, 5, 5, 6, 6), QPoint(5, 5));
}

TEST(Matcher, CoordinatesNearIntsEndsNeitherOverflowNorReadOffTheScreen)
{
    const QImage screen = filled(10, 10, qRgb(1, 2, 3));
    const QImage tpl = filled(1, 1, qRgb(1, 2, 3));
    constexpr int lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    // Held to the limits, a far-away corner still covers the screenshot.
    EXPECT_EQ(find(screen, tpl, 10, lo, lo, 10, 10), QPoint(0, 0));
    EXPECT_EQ(find(screen, tpl, 10, 9, 9, hi, hi), QPoint(9, 9));
    EXPECT_FALSE(find(screen, tpl, 10, hi, hi, lo, lo));
    EXPECT_FALSE(find(screen, tpl, 10, lo, lo, lo, lo));
    // A rectangle made by other means is refused when it lies beyond the limits.
    EXPECT_FALSE(qv::findTemplate(screen, qv::Template(tpl), 10, QRect(lo / 2, 0, hi, 5)));
}

TEST(Matcher, OtherImageFormatsGiveTheSameAnswer)
{
    QImage screen = filled(30, 20, qRgb(10, 20, 30));
    screen.setPixel(12, 7, qRgb(200, 100, 50));
    QImage tpl = filled(2, 1, qRgb(200, 100, 50));
    tpl.setPixel(1, 0, qRgb(10, 20, 30));
    const auto ref = find(screen, tpl, 5, 0, 0, 30, 20);
    ASSERT_EQ(ref, QPoint(12, 7));
    EXPECT_EQ(find(screen.convertToFormat(QImage::Format_RGB888), tpl.convertToFormat(QImage::Format_RGB888), 5, 0, 0, 30, 20), ref);
    EXPECT_EQ(find(screen.convertToFormat(QImage::Format_ARGB32), tpl.convertToFormat(QImage::Format_ARGB32), 5, 0, 0, 30, 20), ref);
}

// Random screens with planted, noisy, partly transparent templates, rectangles that cross the
// screen's edges, and every tolerance range: the fast search must answer exactly like the plain one.
TEST(Matcher, AgreesWithPlainSearchOnRandomCases)
{
    QRandomGenerator rng(20240307);
    int found = 0;
    const int tolerances[] = {0, 3, 10, 20, 30, 45, 80, 127, 200};
    for (int round = 0; round < 2500; ++round) {
        const int sw = 8 + rng.bounded(60), sh = 6 + rng.bounded(30);
        // few colours, so near misses are common
        QRgb palette[4];
        for (auto &c : palette)
            c = qRgb(rng.bounded(256), rng.bounded(256), rng.bounded(256));
        QImage screen(sw, sh, QImage::Format_RGB32);
        for (int y = 0; y < sh; ++y)
            for (int x = 0; x < sw; ++x)
                screen.setPixel(x, y, rng.bounded(4) == 0 ? qRgb(rng.bounded(256), rng.bounded(256), rng.bounded(256))
                                                           : palette[rng.bounded(4)]);
        if (rng.bounded(10) == 0)
            screen.setPixel(rng.bounded(sw), rng.bounded(sh), qRgb(255, 0, 255));
        const int tw = 1 + rng.bounded(std::min(sw, 9)), th = 1 + rng.bounded(std::min(sh, 7));
        const int px = rng.bounded(sw - tw + 1), py = rng.bounded(sh - th + 1);
        const int t = tolerances[rng.bounded(9)];
        QImage tpl = screen.copy(px, py, tw, th);
        for (int y = 0; y < th; ++y)
            for (int x = 0; x < tw; ++x) {
                const int r = rng.bounded(10);
                if (r == 0)
                    tpl.setPixel(x, y, kMagenta);
                else if (r < 4) { // nudge a channel, sometimes past the window
                    const QRgb p = tpl.pixel(x, y);
                    const int d = int(rng.bounded(2 * t + 6)) - t - 3;
                    tpl.setPixel(x, y, qRgb(std::clamp(qRed(p) + d, 0, 255), qGreen(p), qBlue(p)));
                }
            }
        if (rng.bounded(3) == 0) // light right/bottom edges, so positions past the area can match
            for (int y = 0; y < th; ++y)
                tpl.setPixel(tw - 1, y, rng.bounded(2) ? kMagenta : qRgb(250, 250, 250));
        const int x1 = int(rng.bounded(sw + 10)) - 5, y1 = int(rng.bounded(sh + 10)) - 5;
        const int x2 = x1 + int(rng.bounded(sw + 5)) - 2, y2 = y1 + int(rng.bounded(sh + 5)) - 2;
        const QRect area = searchRect(x1, y1, x2, y2);
        const Template compiled(tpl);
        const auto expected = plainSearch(screen, tpl, t, area);
        const auto got = findTemplate(screen, compiled, t, area);
        ASSERT_EQ(got, expected) << "round " << round << " t" << t << " area " << x1 << "," << y1 << "," << x2 << "," << y2
                                 << " tpl " << tw << "x" << th << " screen " << sw << "x" << sh;
        found += expected.has_value();
    }
    EXPECT_GT(found, 200); // the cases exercise both answers
    EXPECT_LT(found, 2400);
}

// Wide areas go through the vector paths, where the pixel that failed last is tested for 16
// positions at once; near copies of the template make that pixel matter. Check them too.
TEST(Matcher, AgreesWithPlainSearchOnScreenSizedCases)
{
    QRandomGenerator rng(77);
    QImage screen(320, 180, QImage::Format_RGB32);
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x)
            screen.setPixel(x, y, qRgb((x / 7 * 37) & 0xff, (y / 5 * 53) & 0xff, (x * y / 40) & 0xff));
    QImage smooth(320, 180, QImage::Format_RGB32); // a gradient: nearly every position passes the pre-test
    for (int y = 0; y < 180; ++y)
        for (int x = 0; x < 320; ++x)
            smooth.setPixel(x, y, qRgb(60 + y / 6, 120 + x / 20, 90 + int(rng.bounded(5))));
    for (int round = 0; round < 160; ++round) {
        const QImage &src = round % 2 ? smooth : screen;
        const int tw = 1 + rng.bounded(44), th = 1 + rng.bounded(22);
        const int px = rng.bounded(320 - tw), py = rng.bounded(180 - th);
        QImage tpl = src.copy(px, py, tw, th);
        for (int k = rng.bounded(4); k > 0; --k) // a few pixels off: usually absent now
            tpl.setPixel(rng.bounded(tw), rng.bounded(th), qRgb(rng.bounded(256), rng.bounded(256), rng.bounded(256)));
        const int edge = rng.bounded(4); // light right column or bottom row: overhanging positions can match
        if (edge == 0)
            for (int y = 0; y < th; ++y)
                tpl.setPixel(tw - 1, y, qRgb(255, 255, 255));
        if (edge == 1)
            for (int x = 0; x < tw; ++x)
                tpl.setPixel(x, th - 1, qRgb(250, 250, 250));
        const int t = int(rng.bounded(4)) * 10;
        const QRect areas[] = {
            src.rect(),
            searchRect(px - 20, py - 10, px + tw + 15, py + th + 3),
            searchRect(px - 30, py - 4, px + tw + 30, py + th - 1), // cuts the template's last row off
            searchRect(int(rng.bounded(330)) - 20, int(rng.bounded(190)) - 20, int(rng.bounded(360)), int(rng.bounded(220))),
        };
        const Template compiled(tpl);
        for (const QRect &area : areas)
            ASSERT_EQ(findTemplate(src, compiled, t, area), plainSearch(src, tpl, t, area))
                << round << " area " << area.x() << "," << area.y() << " " << area.width() << "x" << area.height();
    }
}
