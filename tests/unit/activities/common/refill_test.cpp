// The refill without a device: the allowance gate, the purchase phases, the cost label and the
// social points.
#include "activities/common/refill.h"
#include "core/runstate.h"
#include "engine/framework.h"
#include "settings/settings.h"

#include <gtest/gtest.h>

using namespace qv;

TEST(RefillAllowance, FieldIsReadAndCountedDownOnlyOnLimitedTabs)
{
    Settings s;
    s.setText(Ctl::edtRefilDungeon, "2");
    EXPECT_EQ(refillAllowance(s, Tab::Dungeons), 2);
    lowerRefillAllowance(s, Tab::Dungeons);
    EXPECT_EQ(s.text(Ctl::edtRefilDungeon), "1");
    lowerRefillAllowance(s, Tab::Dungeons);
    lowerRefillAllowance(s, Tab::Dungeons);
    EXPECT_EQ(s.text(Ctl::edtRefilDungeon), "0") << "never below zero";
    s.setText(Ctl::edtRefilDungeon, "");
    EXPECT_EQ(refillAllowance(s, Tab::Dungeons), 0);
    EXPECT_EQ(refillAllowance(s, Tab::EXP), 0);
    EXPECT_FALSE(refillLimitedTab(Tab::EXP));
    EXPECT_FALSE(refillLimitedTab(Tab::Dimension));
    EXPECT_TRUE(refillLimitedTab(Tab::Arena));
}

TEST(RefillAllowance, Gate)
{
    const struct {
        RefillGateInputs in;
        bool leave, arenaClock, clearAutoFarm, crystals;
        const char *why;
    } cases[] = {
        {{Tab::Dungeons, 1}, false, false, false, true, "allowance left: buy"},
        {{Tab::Dungeons, 0}, true, false, true, false, "used up: go home before the shop"},
        {{Tab::TOA, 0}, true, false, false, false, "TOA has no repeat battle to forget"},
        {{Tab::Arena, 0}, true, true, false, false, "arena starts its clock and leaves"},
        {{Tab::EXP, 0}, false, false, false, true, "EXP is never limited"},
        {{Tab::Dungeons, 0, false, false, true}, false, false, false, true, "daily quest ignores the allowance"},
        {{Tab::Dungeons, 0, false, false, false, true}, false, false, false, false,
         "social points only: crystals stay untouched"},
        {{Tab::Dungeons, 3, false, true}, true, false, false, false, "an interruption leaves"},
        {{Tab::Dungeons, 0, true, true}, false, false, false, true, "world boss buys whatever the rest says"},
    };
    for (const auto &c : cases) {
        const RefillGate g = refillGate(c.in);
        EXPECT_EQ(g.leave, c.leave) << c.why;
        EXPECT_EQ(g.startArenaClock, c.arenaClock) << c.why;
        EXPECT_EQ(g.clearAutoFarm, c.clearAutoFarm) << c.why;
        if (!g.leave)
            EXPECT_EQ(g.crystalsAllowed, c.crystals) << c.why;
    }
}

TEST(RefillAllowance, PhasesGiveUpAfterElevenTicksAndATimedOutPurchaseIsNoPurchase)
{
    RefillProgress m;
    int passes = 0;
    while (!m.endPass())
        ++passes;
    EXPECT_EQ(passes + 1, 5 * 11) << "five phases of eleven ticks each";
    EXPECT_FALSE(m.confirmed) << "phases that timed out never confirm a purchase";

    RefillProgress bought;
    bought.moveTo(RefillProgress::PurchaseOk);
    bought.confirmed = true;
    bought.moveTo(RefillProgress::PurchaseDone);
    EXPECT_TRUE(bought.confirmed);
    EXPECT_EQ(bought.tick, 0);
}

TEST(RefillCost, LabelBesideTheField)
{
    EXPECT_EQ(calculacristais(3, 1), "180 crystals");
    EXPECT_EQ(calculacristais(2, 1), "120 crystals");
    EXPECT_EQ(calculacristais(0, 1), "0 crystals");
    EXPECT_EQ(calculacristais(1, 0), "30 crystals");
    EXPECT_EQ(calculacristais(4, 2), "360 crystals");
    EXPECT_EQ(refillCostLabel("", 2, false), "");
    EXPECT_EQ(refillCostLabel("5", 2, true), "150 crystals") << "the arena field always counts 30";
    EXPECT_EQ(refillCostLabel("5", 2, false), "450 crystals");
}

TEST(RefillSocialPoints, ArmedFromTheSettingAndSpentOnce)
{
    Settings s;
    RunState st;
    resetSocialPointsClock(st);
    s.setChecked(Ctl::chkSocialPoints, true);
    EXPECT_TRUE(useSocialPoints(st, s));
    clearUseSocialPoints(st);
    EXPECT_FALSE(useSocialPoints(st, s)) << "tried at most once per period";
    resetSocialPointsClock(st);
    s.setChecked(Ctl::chkSocialPoints, false);
    EXPECT_FALSE(useSocialPoints(st, s));
}
