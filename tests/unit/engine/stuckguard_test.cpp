// The guards that catch a run going nowhere: too many taps on a screen that does not change, and
// no tap and no change at all for the stall limit.
#include "engine/stuckguard.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace qv;

namespace {

QImage screenWith(const QString &text)
{
    QImage img(1280, 720, QImage::Format_RGB32);
    img.fill(QColor(40, 60, 80));
    QPainter p(&img);
    p.fillRect(300, 200, 600, 300, QColor(230, 230, 230));
    p.setPen(Qt::black);
    QFont f = p.font();
    f.setPixelSize(60);
    p.setFont(f);
    p.drawText(QRect(300, 200, 600, 300), Qt::AlignCenter, text);
    return img;
}

} // namespace

TEST(ScreenKey, SameScreenSameKeyAndAnotherDialogDiffers)
{
    const QImage a = screenWith("Energy 3");
    QImage noisy = a;
    noisy.setPixel(5, 5, qRgb(41, 61, 81)); // a pixel of compression noise
    EXPECT_EQ(screenKey(a), screenKey(noisy));
    EXPECT_NE(screenKey(a), screenKey(screenWith("Not enough energy")));
    EXPECT_EQ(screenKey(QImage()), 0u);
    EXPECT_NE(screenKey(a), 0u);
}

TEST(ClickGuard, SameTargetOrTwoInTurnOnAnUnchangedScreen)
{
    struct Case {
        const char *what;
        QStringList targets; // one per tap
        QList<int> screens;  // the screen each tap was sent on
        int stuckAt;         // 1-based tap that reports stuck, 0: never
    };
    auto times = [](const QStringList &l, int n) {
        QStringList out;
        for (int i = 0; i < n; ++i)
            out << l;
        return out;
    };
    auto same = [](int v, int n) { return QList<int>(n, v); };
    QList<int> twoScreens;
    for (int i = 0; i < 12; ++i)
        twoScreens << 1 + i % 2;
    QList<int> moving;
    for (int i = 0; i < 30; ++i)
        moving << i;
    const Case cases[] = {
        {"one target, one screen: the 12th tap", times({"Replay.bmp"}, 12), same(7, 12), 12},
        {"two targets in turn (6 and 6)", times({"Open.bmp", "Close.bmp"}, 6), twoScreens, 12},
        {"the screen moves on every time", times({"Replay.bmp"}, 30), moving, 0},
        {"three targets in turn", times({"a", "b", "c"}, 10), same(7, 30), 0},
        {"eleven taps only", times({"Replay.bmp"}, 11), same(7, 11), 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        ClickGuard g(12);
        int stuckAt = 0;
        for (int i = 0; i < c.targets.size() && !stuckAt; ++i)
            if (g.tapSent(c.targets[i], quint64(c.screens[i])))
                stuckAt = i + 1;
        EXPECT_EQ(stuckAt, c.stuckAt);
        if (stuckAt)
            EXPECT_EQ(g.lastTargets().size(), 12);
    }

    // A run of taps broken by progress starts counting again.
    ClickGuard g(4);
    EXPECT_FALSE(g.tapSent("x", 1));
    EXPECT_FALSE(g.tapSent("x", 1));
    EXPECT_FALSE(g.tapSent("x", 1));
    EXPECT_FALSE(g.tapSent("y", 2));
    EXPECT_FALSE(g.tapSent("z", 3));
    EXPECT_FALSE(g.tapSent("z", 3));
    EXPECT_FALSE(g.tapSent("z", 3));
    EXPECT_TRUE(g.tapSent("z", 3));
}

TEST(ClickGuard, ABoundedRetryLoopMayUseAllItsTaps)
{
    // The shop's chest: 20 rounds of two taps on an island that does not change.
    ClickGuard g(12);
    g.allow(40);
    int stuckAt = 0;
    for (int i = 0; i < 40 && !stuckAt; ++i)
        if (g.tapSent(i % 2 ? "Chest.bmp" : "Entrance", 5))
            stuckAt = i + 1;
    EXPECT_EQ(stuckAt, 0) << "the loop ends by its own count";
    // Once it has ended, the setting's limit holds again.
    g.allow(0);
    EXPECT_EQ(g.limit(), 12);
    EXPECT_TRUE(g.tapSent("Entrance", 5));
}

TEST(TapTarget, TemplateNameOrACoarseCell)
{
    EXPECT_EQ(tapTarget("Replay.bmp", QPoint(700, 460)), "Replay.bmp");
    EXPECT_EQ(tapTarget({}, QPoint(891, 194)), tapTarget({}, QPoint(899, 199)));
    EXPECT_NE(tapTarget({}, QPoint(891, 194)), tapTarget({}, QPoint(640, 434)));
}

TEST(ProgressGuard, NoTapAndNoChangeForTheLimit)
{
    ProgressGuard g;
    EXPECT_FALSE(g.tick(20, 5, 99, 100)); // the first look only remembers
    for (int t = 20; t < 100; t += 20)
        EXPECT_FALSE(g.tick(20, 5, 99, 100)) << t;
    EXPECT_TRUE(g.tick(20, 5, 99, 100));
    EXPECT_EQ(g.idleSeconds(), 0);

    // A tap or a changed screen starts the count again; a limit of 0 never acts.
    for (int i = 0; i < 4; ++i)
        g.tick(20, 5, 99, 100);
    EXPECT_FALSE(g.tick(20, 6, 99, 100));
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(g.tick(20, 6, 99, 100));
    EXPECT_FALSE(g.tick(20, 6, 100, 100));
    // A moment without a picture (0) between two of the same screen is no change.
    ProgressGuard frozen;
    frozen.tick(20, 1, 5, 60);
    EXPECT_FALSE(frozen.tick(20, 1, 0, 60));
    EXPECT_FALSE(frozen.tick(20, 1, 5, 60));
    EXPECT_TRUE(frozen.tick(20, 1, 0, 60));
    ProgressGuard never;
    for (int i = 0; i < 100; ++i)
        EXPECT_FALSE(never.tick(20, 1, 1, 0));
}
