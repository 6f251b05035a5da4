// Headless dimension runs on the demo phone through the real adb: the walk into the hole, the
// run count used up by wins and refused-revive defeats, the dimension energy bought three times
// at most, the rewards judged, and a summary that agrees with the phone.
#include "support/demoscenario.h"
#include "support/enginesim.h"
#include "support/trace.h"

#include <QJsonObject>
#include <gtest/gtest.h>

using enginetest::EngineSim;
using simtest::lastCounter;

namespace {

struct DimRun {
    int code = -1;
    QString out;
    QList<QJsonObject> trace;
    simtest::RunSummary summary;
    bool parsed = false;
};

DimRun runDimension(const QJsonObject &counters, const QStringList &sets)
{
    DimRun r;
    EngineSim sim;
    QString error;
    if (!sim.start(simtest::demoScenario(counters), 0.02, &error)) {
        r.out = error;
        return r;
    }
    QStringList args{"run", "--device", sim.serial(), "--module", "6", "--set", "cbDimension=0", "--set",
                     "rgClicks=1", "--set", "rgFinish=1", "--time-scale", "0.02", "--max-seconds", "150"};
    for (const QString &s : sets)
        args << "--set" << s;
    r.code = sim.runCli(args, &r.out, 300000);
    r.trace = sim.trace();
    r.parsed = simtest::parseRunSummary(r.out, &r.summary);
    return r;
}

void expectAgrees(const DimRun &r)
{
    EXPECT_EQ(r.summary.victories, lastCounter(r.trace, "wins"));
    EXPECT_EQ(r.summary.defeats, lastCounter(r.trace, "losses"));
    EXPECT_EQ(r.summary.kept, lastCounter(r.trace, "kept"));
    EXPECT_EQ(r.summary.sold, lastCounter(r.trace, "sold"));
    EXPECT_EQ(r.summary.refills, lastCounter(r.trace, "refills"));
}

} // namespace

// Three runs: a refused revive and two wins use them up; the next replay leaves.
TEST(DimensionRun, TheRunCountEndsTheActivityAfterWinsAndDefeats)
{
    const DimRun r = runDimension({{"dim_energy", 5}, {"dim_defeats_left", 1}}, {"edtDimensionRuns=3"});
    ASSERT_TRUE(r.parsed) << qPrintable(r.out);
    EXPECT_EQ(r.code, 0) << qPrintable(r.out);
    EXPECT_EQ(r.summary.reason, "finished");
    EXPECT_EQ(lastCounter(r.trace, "battles"), 3);
    EXPECT_EQ(r.summary.victories, 2);
    EXPECT_EQ(r.summary.defeats, 1);
    EXPECT_EQ(r.summary.refills, 0);
    expectAgrees(r);
}

// With energy for two battles and runs to spare, the refill buys three times and then refuses.
TEST(DimensionRun, TheThirdDimensionRefillIsTheLast)
{
    const DimRun r = runDimension({}, {"edtDimensionRuns=20", "chkDimRefill=1"});
    ASSERT_TRUE(r.parsed) << qPrintable(r.out);
    EXPECT_EQ(r.code, 0) << qPrintable(r.out);
    EXPECT_EQ(r.summary.reason, "finished");
    EXPECT_EQ(lastCounter(r.trace, "refills"), 3);
    EXPECT_EQ(lastCounter(r.trace, "battles"), 2 + 3 * 2);
    EXPECT_EQ(lastCounter(r.trace, "crystals"), 1000 - 3 * 30);
    expectAgrees(r);
}

// Without the refill option the first energy offer is refused and the run ends there.
TEST(DimensionRun, EnergyRefusedEndsTheRun)
{
    const DimRun r = runDimension({}, {"edtDimensionRuns=20"});
    ASSERT_TRUE(r.parsed) << qPrintable(r.out);
    EXPECT_EQ(r.code, 0) << qPrintable(r.out);
    EXPECT_EQ(lastCounter(r.trace, "battles"), 2);
    EXPECT_EQ(lastCounter(r.trace, "refills"), 0);
    expectAgrees(r);
}

// "AutoFarm:" plays the dimension through the portal's repeat battle; its runs lower the run
// count, and a used-up count leaves the result list for the next task.
TEST(DimensionRun, RepeatBattleRunsUseUpTheCount)
{
    const DimRun r = runDimension({}, {"edtDimensionRuns=3", "chkGatewayDim=1"});
    ASSERT_TRUE(r.parsed) << qPrintable(r.out);
    EXPECT_EQ(r.code, 0) << qPrintable(r.out);
    EXPECT_EQ(r.summary.reason, "finished");
    EXPECT_GE(lastCounter(r.trace, "rb_batches"), 1);
    EXPECT_EQ(lastCounter(r.trace, "dim_energy"), 2) << "no single dimension battle was walked to";
    expectAgrees(r);
}
