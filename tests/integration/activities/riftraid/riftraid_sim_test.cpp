// Headless rift raids on the demo phone through the real adb: rooms created, fights won and lost,
// the grind reward taken, the refill within the allowance, a room whose partners never come, and
// the run's summary agreeing with the phone's counters.
#include "support/demoscenario.h"
#include "support/enginesim.h"
#include "support/trace.h"

#include <QJsonObject>
#include <gtest/gtest.h>

using enginetest::EngineSim;
using simtest::lastCounter;

namespace {

constexpr const char *kScale = "0.02";

QStringList raidArgs(const EngineSim &sim, int refills, int maxSeconds, const QStringList &extra)
{
    return QStringList{"run", "--device", sim.serial(), "--module", "1", "--set", "chkAutoBJ5=0", "--set",
                       QStringLiteral("edtRefilRaid=%1").arg(refills), "--set", "rgClicks=1", "--set", "rgFinish=1",
                       "--time-scale", kScale, "--max-seconds", QString::number(maxSeconds)} +
           extra;
}

int count(const QList<QJsonObject> &trace, const char *event, const char *key, const char *value)
{
    int n = 0;
    for (const QJsonObject &o : trace)
        if (o["event"] == event && o[key] == value)
            ++n;
    return n;
}

QString tail(const QList<QJsonObject> &trace)
{
    QString t;
    int shown = 0;
    for (qsizetype i = trace.size() - 1; i >= 0 && shown < 30; --i) {
        const QJsonObject &o = trace[i];
        if (o["event"] == "command")
            continue;
        ++shown;
        t.prepend(QStringLiteral("\n%1 %2 %3 %4,%5").arg(o["event"].toString(), o["name"].toString(), o["target"].toString())
                      .arg(o["x"].toInt()).arg(o["y"].toInt()));
    }
    return t;
}

struct Outcome {
    int code = -1;
    QString out;
    QList<QJsonObject> trace;
    simtest::RunSummary summary;
    bool parsed = false;
};

Outcome runRaid(const QJsonObject &counters, int refills, int maxSeconds = 150, const QStringList &extra = {})
{
    Outcome o;
    const QByteArray json = simtest::demoScenario(counters);
    EngineSim sim;
    QString error;
    if (json.isEmpty() || !sim.start(json, 0.02, &error)) {
        o.out = error;
        return o;
    }
    o.code = sim.runCli(raidArgs(sim, refills, maxSeconds, extra), &o.out, 400000);
    o.trace = sim.trace();
    o.parsed = simtest::parseRunSummary(o.out, &o.summary);
    return o;
}

} // namespace

// Three fights per energy fill, one bought refill, every fight won and counted once, every reward
// taken, and the run ends at "When finish" with the allowance used up.
TEST(RiftRaidRun, FightsUntilTheAllowanceIsUsedAndAgreesWithThePhone)
{
    const Outcome o = runRaid({}, 1);
    ASSERT_TRUE(o.parsed) << qPrintable(o.out) << qPrintable(tail(o.trace));
    EXPECT_EQ(o.code, 0) << qPrintable(o.out);
    EXPECT_EQ(o.summary.reason, "finished");
    EXPECT_EQ(lastCounter(o.trace, "battles"), 6) << qPrintable(tail(o.trace));
    EXPECT_EQ(o.summary.victories, lastCounter(o.trace, "wins"));
    EXPECT_EQ(o.summary.victories, 6);
    EXPECT_EQ(o.summary.defeats, 0);
    EXPECT_EQ(o.summary.refills, lastCounter(o.trace, "refills"));
    EXPECT_EQ(o.summary.refills, 1);
    EXPECT_EQ(lastCounter(o.trace, "crystals"), 1000 - 90) << "one refill bought, never more";
    EXPECT_EQ(o.summary.kept, std::max(0, lastCounter(o.trace, "kept")));
    EXPECT_EQ(o.summary.sold, std::max(0, lastCounter(o.trace, "sold")));
    EXPECT_EQ(lastCounter(o.trace, "raid_kept") + std::max(0, lastCounter(o.trace, "raid_sold")), 6)
        << "every reward taken";
    EXPECT_EQ(lastCounter(o.trace, "raid_rooms"), 1) << "won fights stay in the same room";
}

// A lost fight is counted as a defeat, never as a win; with "Change team on failure" the room is
// left and a new one created.
TEST(RiftRaidRun, ALostFightIsADefeatAndANewRoomIsMade)
{
    const Outcome o = runRaid({{"raid_defeats_left", 1}}, 0);
    ASSERT_TRUE(o.parsed) << qPrintable(o.out) << qPrintable(tail(o.trace));
    EXPECT_EQ(o.summary.reason, "finished");
    EXPECT_EQ(lastCounter(o.trace, "losses"), 1) << qPrintable(o.out) << qPrintable(tail(o.trace));
    EXPECT_EQ(o.summary.defeats, 1);
    EXPECT_EQ(o.summary.victories, lastCounter(o.trace, "wins"));
    EXPECT_EQ(o.summary.victories + o.summary.defeats, lastCounter(o.trace, "battles"));
    EXPECT_EQ(count(o.trace, "tap", "target", "rift-no-session"), 1);
    EXPECT_EQ(lastCounter(o.trace, "raid_rooms"), 2);
}

// Partners that never come: the room is left after the idle minutes, nothing is counted, no
// crystal is spent, and the run keeps looking for a room until stopped.
TEST(RiftRaidRun, APartnerWhoNeverComesLeavesTheRoomAfterTheIdleMinutes)
{
    const Outcome o = runRaid({{"raid_partner_never", 1}}, 3, 25, {"--set", "cbOciosidade=0"});
    ASSERT_TRUE(o.parsed) << qPrintable(o.out) << qPrintable(tail(o.trace));
    EXPECT_EQ(o.summary.victories, 0);
    EXPECT_EQ(o.summary.defeats, 0);
    EXPECT_EQ(o.summary.refills, 0);
    EXPECT_EQ(std::max(0, lastCounter(o.trace, "battles")), 0);
    EXPECT_EQ(std::max(0, lastCounter(o.trace, "refills")), 0) << "no crystal spent";
    EXPECT_GE(count(o.trace, "tap", "target", "rift-close-yes"), 1) << qPrintable(tail(o.trace));
    EXPECT_GE(lastCounter(o.trace, "raid_rooms"), 2) << "a new room after the idle exit";
}
