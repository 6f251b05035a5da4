// The real-time arena on the demo phone through the real adb: Special League matches with the
// pre-ban chosen in advance, a cancelled pre-ban that bans and confirms nothing, and the manual
// battle screen whose turn wants skill 2 on the first enemy still in play.
#include "support/demoscenario.h"
#include "support/enginesim.h"
#include "support/trace.h"

#include <QJsonObject>
#include <gtest/gtest.h>

using enginetest::EngineSim;
using simtest::lastCounter;

namespace {

QList<QJsonObject> taps(const QList<QJsonObject> &trace, const QString &prefix)
{
    QList<QJsonObject> out;
    for (const QJsonObject &o : trace)
        if (o["event"] == "tap" && o["target"].toString().startsWith(prefix))
            out << o;
    return out;
}

struct RtaRun {
    QString out;
    QList<QJsonObject> trace;
    simtest::RunSummary summary;
};

::testing::AssertionResult run(const QJsonObject &counters, int matches, const QStringList &extra, RtaRun *r)
{
    const QByteArray json = simtest::demoScenario(counters);
    EngineSim sim;
    QString error;
    if (json.isEmpty() || !sim.start(json, 0.02, &error))
        return ::testing::AssertionFailure() << "simulator: " << qPrintable(error);
    const QStringList args = QStringList{"run", "--device", sim.serial(), "--module", "4", "--set",
                                         QStringLiteral("edRTATimes=%1").arg(matches), "--set", "rgClicks=1",
                                         "--set", "rgFinish=1", "--time-scale", "0.02", "--max-seconds", "240"} +
                             extra;
    const int code = sim.runCli(args, &r->out, 300000);
    r->trace = sim.trace();
    if (code != 0 || !simtest::parseRunSummary(r->out, &r->summary) || r->summary.reason != "finished")
        return ::testing::AssertionFailure() << "exit " << code << "\n" << qPrintable(r->out);
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(RtaSim, SpecialLeagueMatchesBanTheChosenCellAndStopAtTheUserCount)
{
    RtaRun r;
    ASSERT_TRUE(run({}, 2, {"--preban", "211"}, &r));
    EXPECT_EQ(lastCounter(r.trace, "rta_matches"), 2);
    EXPECT_EQ(lastCounter(r.trace, "preban_confirms"), 2);
    EXPECT_EQ(lastCounter(r.trace, "preban_element"), 2) << "the Water tab";
    EXPECT_EQ(lastCounter(r.trace, "preban_cells"), 2);
    for (const QJsonObject &t : taps(r.trace, "preban-cell")) {
        // Near (429, 340), within cell 11: third column, second row of the grid.
        EXPECT_GE(t["x"].toInt(), 420);
        EXPECT_LT(t["x"].toInt(), 480) << "third column";
        EXPECT_GE(t["y"].toInt(), 330);
        EXPECT_LT(t["y"].toInt(), 390) << "second row";
    }
    EXPECT_EQ(lastCounter(r.trace, "rta_picks"), 2);
    EXPECT_EQ(lastCounter(r.trace, "rta_bans"), 2);
    EXPECT_EQ(lastCounter(r.trace, "rta_leaders"), 2);
    EXPECT_EQ(lastCounter(r.trace, "wins"), 2);
    EXPECT_EQ(r.summary.victories, 2);
    EXPECT_EQ(r.summary.defeats, 0);
}

TEST(RtaSim, ACancelledPreBanBansNothingConfirmsNothingAndIsSaid)
{
    RtaRun r;
    ASSERT_TRUE(run({{"rta_defeats_left", 1}}, 1, {"--preban", "cancel"}, &r));
    EXPECT_TRUE(taps(r.trace, "preban-").isEmpty()) << "no element tab, cell or confirm tap";
    EXPECT_EQ(lastCounter(r.trace, "preban_timeouts"), 1) << "the game left its ban screen by itself";
    EXPECT_TRUE(r.out.contains("Pre-ban cancelled")) << qPrintable(r.out);
    EXPECT_EQ(r.summary.defeats, 1);
    EXPECT_EQ(lastCounter(r.trace, "rta_matches"), 1);
}

TEST(RtaSim, TheManualBattleUsesSkillTwoOnTheFirstEnemyInPlayAndCountsTheResult)
{
    RtaRun r;
    ASSERT_TRUE(run({{"rta_manual", 1}, {"rta_special", 0}}, 1, {}, &r));
    EXPECT_EQ(lastCounter(r.trace, "rta_skill_hits"), 1);
    EXPECT_EQ(lastCounter(r.trace, "rta_matches"), 1) << "the count went down after the manual battle";
    EXPECT_EQ(r.summary.victories, 1);
}
