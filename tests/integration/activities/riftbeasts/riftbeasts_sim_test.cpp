// Headless beast runs on the demo phone through the real adb: the walk to the chosen element's
// beast, battles that end without victory or defeat, each reward judged (runes by the filter,
// gems by the Beasts page), refills within the allowance, and a summary that agrees with the phone.
#include "support/demoscenario.h"
#include "support/enginesim.h"
#include "support/trace.h"

#include <QJsonObject>
#include <gtest/gtest.h>

using enginetest::EngineSim;
using simtest::lastCounter;

namespace {

QStringList beastArgs(const EngineSim &sim, int element, int refills, const QStringList &extra = {})
{
    return QStringList{"run", "--device", sim.serial(), "--module", "3", "--set",
                       QStringLiteral("cbElements=%1").arg(element), "--set",
                       QStringLiteral("edtRefilBeasts=%1").arg(refills), "--set", "rgClicks=1", "--set",
                       "rgFinish=1", "--time-scale", "0.02", "--max-seconds", "150"} +
           extra;
}

int countScreen(const QList<QJsonObject> &trace, const char *name)
{
    int n = 0;
    for (const QJsonObject &o : trace)
        if (o["event"] == "screen" && o["name"] == name)
            ++n;
    return n;
}

struct BeastsRun {
    int code = -1;
    QString out;
    QList<QJsonObject> trace;
    simtest::RunSummary summary;
    bool parsed = false;
};

BeastsRun runBeasts(int element, int refills, const QStringList &extra = {})
{
    BeastsRun r;
    EngineSim sim;
    QString error;
    if (!sim.start(simtest::demoScenario(), 0.02, &error)) {
        r.out = error;
        return r;
    }
    r.code = sim.runCli(beastArgs(sim, element, refills, extra), &r.out, 300000);
    r.trace = sim.trace();
    r.parsed = simtest::parseRunSummary(r.out, &r.summary);
    return r;
}

class BeastElement : public ::testing::TestWithParam<int> {};

} // namespace

// Each element is tapped at its own point of the rift map; the three battles the energy allows
// are fought and the run ends when no refill is allowed.
TEST_P(BeastElement, WalksToTheChosenBeastAndFightsUntilTheEnergyIsSpent)
{
    const int element = GetParam();
    const BeastsRun r = runBeasts(element, 0);
    ASSERT_TRUE(r.parsed) << qPrintable(r.out);
    EXPECT_EQ(r.code, 0) << qPrintable(r.out);
    EXPECT_EQ(r.summary.reason, "finished");
    EXPECT_EQ(lastCounter(r.trace, "beast_element"), element);
    EXPECT_EQ(lastCounter(r.trace, "beast_battles"), 3);
    EXPECT_EQ(countScreen(r.trace, "beast-battle"), 3);
    // Beast battles have no victory or defeat.
    EXPECT_EQ(r.summary.victories, 0);
    EXPECT_EQ(r.summary.defeats, 0);
    EXPECT_EQ(lastCounter(r.trace, "wins"), 0);
    EXPECT_EQ(r.summary.refills, 0);
}

std::string elementName(const ::testing::TestParamInfo<int> &i)
{
    static const char *const names[5] = {"Fire", "Ice", "Wind", "Light", "Dark"};
    return names[i.param];
}

INSTANTIATE_TEST_SUITE_P(Elements, BeastElement, ::testing::Range(0, 5), elementName);

// Six battles over one refill: two Legend runes kept (at the beast's keep point), two Rare runes
// sold, two Swift SPD gems kept by the basic special-gem rule (any quantity), and the summary
// agrees with the phone's counters.
TEST(BeastRun, RewardsAndRefillAgreeWithThePhone)
{
    const BeastsRun r = runBeasts(3, 1);
    ASSERT_TRUE(r.parsed) << qPrintable(r.out);
    EXPECT_EQ(r.code, 0) << qPrintable(r.out);
    EXPECT_EQ(lastCounter(r.trace, "beast_battles"), 6);
    EXPECT_EQ(r.summary.refills, 1);
    EXPECT_EQ(lastCounter(r.trace, "refills"), 1);
    EXPECT_EQ(r.summary.kept, lastCounter(r.trace, "kept"));
    EXPECT_EQ(r.summary.sold, lastCounter(r.trace, "sold"));
    EXPECT_EQ(r.summary.kept, 2);
    EXPECT_EQ(r.summary.sold, 2);
    EXPECT_EQ(lastCounter(r.trace, "beast_gems_kept"), 2);
    EXPECT_EQ(lastCounter(r.trace, "beast_gems_sold"), 0);
}

// A lost beast fight has the same end screen and no reward: it counts as a battle, never as a
// defeat, and the next battle's reward is judged as usual.
TEST(BeastRun, ALostFightIsABattleWithoutReward)
{
    BeastsRun r;
    EngineSim sim;
    QString error;
    ASSERT_TRUE(sim.start(simtest::demoScenario({{"beast_lose", 1}}), 0.02, &error)) << qPrintable(error);
    r.code = sim.runCli(beastArgs(sim, 0, 0), &r.out, 300000);
    r.trace = sim.trace();
    ASSERT_TRUE(simtest::parseRunSummary(r.out, &r.summary)) << qPrintable(r.out);
    EXPECT_EQ(r.code, 0) << qPrintable(r.out);
    EXPECT_EQ(lastCounter(r.trace, "beast_lost"), 1);
    EXPECT_EQ(lastCounter(r.trace, "beast_battles"), 3);
    EXPECT_EQ(r.summary.defeats, 0);
    // The two rewarded battles: the Legend rune kept, then the gem.
    EXPECT_EQ(r.summary.kept, 1);
    EXPECT_EQ(r.summary.kept, lastCounter(r.trace, "kept"));
    EXPECT_EQ(lastCounter(r.trace, "beast_gems_kept"), 1);
}

// "AutoFarm:" opens the beast's repeat battle through the portal; its runs and drops are counted
// from the result list, and the run ends when the energy is spent and no refill is allowed.
TEST(BeastRun, RepeatBattleThroughThePortal)
{
    const BeastsRun r = runBeasts(1, 0, {"--set", "chkGatewayBeasts=1"});
    ASSERT_TRUE(r.parsed) << qPrintable(r.out);
    EXPECT_EQ(r.code, 0) << qPrintable(r.out);
    EXPECT_EQ(r.summary.reason, "finished");
    EXPECT_GE(lastCounter(r.trace, "rb_batches"), 1);
    EXPECT_EQ(lastCounter(r.trace, "beast_battles"), 0) << "no single beast battle was walked to";
    EXPECT_EQ(r.summary.victories, lastCounter(r.trace, "wins"));
    EXPECT_EQ(r.summary.defeats, lastCounter(r.trace, "losses"));
    EXPECT_EQ(r.summary.kept, lastCounter(r.trace, "kept"));
    EXPECT_EQ(r.summary.sold, lastCounter(r.trace, "sold"));
}
