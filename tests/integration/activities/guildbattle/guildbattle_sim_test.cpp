// The guild rival battle as the dispatcher's side job, on the demo phone through the real adb:
// once per battle day around a dungeon farm, and a not-enterable entrance tried again later.
#include "support/demoscenario.h"
#include "support/enginesim.h"
#include "support/trace.h"

#include <QJsonObject>
#include <gtest/gtest.h>

using enginetest::EngineSim;
using simtest::lastCounter;

namespace {

QString screens(const QList<QJsonObject> &trace)
{
    QString t;
    for (const QJsonObject &o : trace)
        if (o["event"] == "screen" || o["event"] == "tap")
            t += QStringLiteral(" %1").arg(o["name"].toString() + o["target"].toString());
    return t;
}

struct GvgRun {
    QString out;
    QList<QJsonObject> trace;
    simtest::RunSummary summary;
};

::testing::AssertionResult run(const QJsonObject &counters, GvgRun *r)
{
    const QByteArray json = simtest::demoScenario(counters);
    EngineSim sim;
    QString error;
    if (json.isEmpty() || !sim.start(json, 0.02, &error))
        return ::testing::AssertionFailure() << "simulator: " << qPrintable(error);
    const QStringList args{"run", "--device", sim.serial(), "--module", "0", "--set", "cbDungeons=0",
                           "--set", "edtRefilDungeon=0", "--set", "chkGVGPVE=1", "--set", "cbGVGPVE=0",
                           "--set", "rgClicks=1", "--set", "rgFinish=1", "--time-scale", "0.02",
                           "--max-seconds", "240"};
    const int code = sim.runCli(args, &r->out, 300000);
    r->trace = sim.trace();
    if (code != 0 || !simtest::parseRunSummary(r->out, &r->summary) || r->summary.reason != "finished")
        return ::testing::AssertionFailure() << "exit " << code << "\n" << qPrintable(r->out);
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(GuildBattleSim, AttacksUntilNoneAreLeftOnceAroundTheFarm)
{
    GvgRun r;
    ASSERT_TRUE(run({}, &r));
    EXPECT_EQ(lastCounter(r.trace, "gvg_visits"), 1) << "the day was done after the first visit";
    EXPECT_EQ(lastCounter(r.trace, "gvg_attacks"), 3);
    EXPECT_EQ(lastCounter(r.trace, "gvg_attacks_left"), 0);
    EXPECT_EQ(lastCounter(r.trace, "battles"), 3) << "the dungeon farm ran as before" << qPrintable(screens(r.trace)) << qPrintable(r.out);
    EXPECT_EQ(r.summary.victories, 3) << "the guild battle counts no wins";
}

TEST(GuildBattleSim, ANotEnterableEntranceIsTriedAgainAtALaterDispatch)
{
    GvgRun r;
    ASSERT_TRUE(run({{"gvg_open", 0}}, &r));
    EXPECT_EQ(lastCounter(r.trace, "gvg_closed_seen"), 1);
    EXPECT_EQ(lastCounter(r.trace, "gvg_visits"), 2) << "the closed entrance did not mark the day done";
    EXPECT_EQ(lastCounter(r.trace, "gvg_attacks"), 3);
}
