// Experience farming on the demo phone through the real adb: monsters that reach their maximum
// level are replaced from the inventory, two in one run, an empty slot is filled, and the farm
// ends when its run count is used up.
#include "support/demoscenario.h"
#include "support/enginesim.h"
#include "support/trace.h"

#include <QJsonObject>
#include <gtest/gtest.h>

using enginetest::EngineSim;
using simtest::lastCounter;

namespace {

struct ExpRun {
    QString out;
    QList<QJsonObject> trace;
    simtest::RunSummary summary;
};

const QStringList kAllTicked{"--set", "chkscen1=1", "--set", "chkscen2=1", "--set", "chkscen3=1"};

::testing::AssertionResult run(const QJsonObject &counters, int runs, const QStringList &extra, ExpRun *r)
{
    const QByteArray json = simtest::demoScenario(counters);
    EngineSim sim;
    QString error;
    if (json.isEmpty() || !sim.start(json, 0.02, &error))
        return ::testing::AssertionFailure() << "simulator: " << qPrintable(error);
    const QStringList args = QStringList{"run", "--device", sim.serial(), "--module", "5", "--set", "cbExp=12",
                                         "--set", "cbExpLevel=2", "--set", QStringLiteral("edtExpRuns=%1").arg(runs),
                                         "--set", "rgClicks=1", "--set", "rgFinish=1", "--time-scale", "0.02",
                                         "--max-seconds", "300"} +
                             extra;
    const int code = sim.runCli(args, &r->out, 360000);
    r->trace = sim.trace();
    if (code != 0 || !simtest::parseRunSummary(r->out, &r->summary) || r->summary.reason != "finished")
        return ::testing::AssertionFailure() << "exit " << code << "\n" << qPrintable(r->out);
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(ExpSim, FarmsTheRunCountAndSwapsEachMonsterThatMaxes)
{
    ExpRun r;
    ASSERT_TRUE(run({}, 4, kAllTicked, &r));
    EXPECT_EQ(r.summary.victories, 4);
    EXPECT_EQ(r.summary.victories, lastCounter(r.trace, "wins"));
    EXPECT_EQ(r.summary.sold, lastCounter(r.trace, "sold"));
    EXPECT_EQ(lastCounter(r.trace, "battles"), 4);
    EXPECT_EQ(lastCounter(r.trace, "exp_maxed_removed"), 2) << "slot 2 after run 2, slot 4 after run 3";
    EXPECT_EQ(lastCounter(r.trace, "exp_removed_early"), 0) << "a monster below its maximum stays";
    EXPECT_EQ(lastCounter(r.trace, "exp_added"), 2);
}

TEST(ExpSim, TwoMonstersMaxedInOneRunAreBothSwapped)
{
    ExpRun r;
    ASSERT_TRUE(run({{"exp_m1_lv", 16}, {"exp_m2_lv", 16}, {"exp_m3_lv", 1}}, 2, kAllTicked, &r));
    EXPECT_EQ(lastCounter(r.trace, "exp_maxed_removed"), 2);
    EXPECT_EQ(lastCounter(r.trace, "exp_added"), 2);
    EXPECT_EQ(r.summary.victories, 2);
}

TEST(ExpSim, AnEmptyTickedSlotIsFilledBeforeTheFirstBattle)
{
    ExpRun r;
    ASSERT_TRUE(run({{"exp_m3_in", 0}}, 1, kAllTicked, &r));
    EXPECT_EQ(lastCounter(r.trace, "exp_added"), 1);
    EXPECT_EQ(lastCounter(r.trace, "exp_m3_in"), 1);
    EXPECT_EQ(r.summary.victories, 1);
}

TEST(ExpSim, AnUntickedSlotKeepsItsMaxedMonster)
{
    ExpRun r;
    ASSERT_TRUE(run({{"exp_m1_lv", 16}}, 2, {}, &r));
    EXPECT_EQ(lastCounter(r.trace, "exp_maxed_removed"), 0);
    EXPECT_EQ(lastCounter(r.trace, "exp_added"), 0);
}
