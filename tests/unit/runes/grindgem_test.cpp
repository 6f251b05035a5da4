// Grinds and gems on a reward panel: the reader's codes and the per-stat keep-or-sell rule.
#include "runes/grindgem.h"
#include "support/fakescreen.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace qv;

namespace {

// Rules as a page holds them: "cb"/"edt" + kind + group + stat.
struct Page {
    QHash<QString, GrindGemRule> rules;
    GrindGemSettings settings()
    {
        GrindGemSettings s;
        s.rule = [this](int kind, const QString &group, int stat) -> std::optional<GrindGemRule> {
            const QString key = QString::number(kind) + group + QString::number(stat);
            if (!rules.contains(key))
                return std::nullopt;
            return rules.value(key);
        };
        return s;
    }
};

GrindGemRead item(int kind, int rarity, int stat, int quantity, int set = 5)
{
    return GrindGemRead{kind, rarity, set, stat, quantity};
}

} // namespace

TEST(GrindGemRule, DecidesByRarityAndQuantity)
{
    struct Case {
        const char *what;
        GrindGemRule rule;
        GrindGemRead read;
        bool sell;
        GrindGemReason reason;
    };
    const Case cases[] = {
        {"legend SPD, hero rule, unlimited", {2, 0}, item(1, 3, 1, 5), false, GrindGemReason::Unlimited},
        {"legend SPD, hero rule, quantity over the spin", {2, 3}, item(1, 3, 1, 5), true, GrindGemReason::OverQuantity},
        {"quantity equal to the spin stays", {2, 5}, item(1, 3, 1, 5), false, GrindGemReason::WithinQuantity},
        {"rare below a hero rule", {2, 9}, item(1, 1, 1, 1), true, GrindGemReason::BelowRarity},
        {"magic (0) below a rare rule", {1, 9}, item(1, 0, 1, 1), true, GrindGemReason::BelowRarity},
        {"rule index 0 sells every rarity", {0, 9}, item(1, 3, 1, 1), true, GrindGemReason::NoRule},
        {"no rarity chosen sells", {-1, 9}, item(1, 3, 1, 1), true, GrindGemReason::NoRule},
        {"unread quantity stays under a limit", {1, 3}, item(1, 3, 1, 99), false, GrindGemReason::QuantityUnread},
        {"unread kind stays", {1, 3}, item(0, 3, 1, 1), false, GrindGemReason::Unreadable},
        {"unread stat stays", {1, 3}, item(1, 3, 0, 1), false, GrindGemReason::Unreadable},
    };
    for (const Case &c : cases) {
        Page page;
        page.rules.insert("1RN1", c.rule);
        const GrindGemDecision d = judgeGrindGem(c.read, page.settings());
        EXPECT_EQ(d.sell, c.sell) << c.what;
        EXPECT_EQ(d.reason, c.reason) << c.what;
    }
    // A stat the page has no rule for (a grind has no CRIT Rate row) is sold.
    Page page;
    EXPECT_TRUE(judgeGrindGem(item(1, 3, 8, 1), page.settings()).sell);
}

TEST(GrindGemRule, GroupFollowsTabAndSpecialLists)
{
    Page page;
    GrindGemSettings s = page.settings();
    s.beastsEspeciais[13] = true; // Will
    s.riftEspeciais[3] = true;    // Swift
    EXPECT_EQ(grindGemGroup(item(2, 3, 1, 1, 13), s), "BE");
    EXPECT_EQ(grindGemGroup(item(2, 3, 1, 1, 3), s), "BN");
    EXPECT_EQ(grindGemGroup(item(1, 3, 1, 1, 3), s), "RE");
    EXPECT_EQ(grindGemGroup(item(1, 3, 1, 1, 13), s), "RN");
    // An unread set counts as Seal (23) for the lists.
    s.beastsEspeciais[23] = true;
    EXPECT_EQ(grindGemGroup(item(2, 3, 1, 1, 23), s), "BE");
    EXPECT_EQ(grindGemGroup(item(0, 3, 1, 1), s), "");
    // On the Dimension tab the "D" rules apply whatever the lists say.
    s.dimension = true;
    EXPECT_EQ(grindGemGroup(item(2, 3, 1, 1, 13), s), "D");
    EXPECT_EQ(s.fatorDim(), 45);
    s.gatewayDim = true;
    EXPECT_EQ(s.fatorDim(), 0);

    // The special gem is judged by its "BE" rule, not by "BN".
    page.rules.insert("2BN4", {3, 9});
    page.rules.insert("2BE4", {1, 0});
    GrindGemSettings t = page.settings();
    t.beastsEspeciais[13] = true;
    EXPECT_FALSE(judgeGrindGem(item(2, 1, 4, 2, 13), t).sell);
    EXPECT_TRUE(judgeGrindGem(item(2, 1, 4, 2, 11), t).sell);
}

TEST(GrindGemReader, ReadsThePanelMovedDownOnTheDimensionTab)
{
    qvtest::FakeScreen screen;
    int wantedTop = 0;
    QHash<QString, QPoint> shown{{"Rift-Gem.bmp", {580, 425}}, {"Rift-Hero.bmp", {800, 250}},
                                 {"Rift-T13.bmp", {630, 300}}, {"Rift-Atack.bmp", {520, 240}},
                                 {"Rift-%.bmp", {630, 240}},   {"Rift-Qtd4.bmp", {700, 420}}};
    // A template answers only when its rectangle was moved by the expected offset.
    screen.onFind = [&](const TemplateSearch &t) {
        const QString f = QString::fromLatin1(t.file);
        if (!shown.contains(f))
            return QPoint();
        const bool moved = f == "Rift-Gem.bmp" ? t.area.top() == 418 + wantedTop : true;
        return moved ? shown.value(f) : QPoint();
    };
    GrindGemRead r = readGrindGem(screen, 0);
    EXPECT_EQ(r.kind, 2);
    EXPECT_EQ(r.rarity, 2);
    EXPECT_EQ(r.set, 13);
    EXPECT_EQ(r.stat, 2); // ATK% with the percent mark
    EXPECT_EQ(r.quantity, 4);
    wantedTop = 45;
    EXPECT_EQ(readGrindGem(screen, 45).kind, 2);
    EXPECT_EQ(readGrindGem(screen, 0).kind, 0);

    // Without the percent mark the stat is flat; nothing at all reads as the fallbacks.
    wantedTop = 0;
    shown.remove("Rift-%.bmp");
    EXPECT_EQ(readGrindGem(screen, 0).stat, 5);
    shown.clear();
    const GrindGemRead none = readGrindGem(screen, 0);
    EXPECT_EQ(none.kind, 0);
    EXPECT_EQ(none.rarity, 0);
    EXPECT_EQ(none.set, 23);
    EXPECT_EQ(none.stat, 0);
    EXPECT_EQ(none.quantity, 99);
}
