// The arena on the demo phone through the real adb: rivals first, then the match list until the
// wings are used, wing refills within the allowance, a lost battle followed by a refresh, the tally
// period that ends the visit, and the arena clock interrupting a dungeon farm.
#include "app/compose/activities.h"
#include "core/runstate.h"
#include "engine/bot.h"
#include "engine/framework.h"
#include "settings/settings.h"
#include "settings/tdm.h"
#include "support/demoscenario.h"
#include "support/enginesim.h"
#include "support/trace.h"

#include <QJsonObject>
#include <QThread>
#include <gtest/gtest.h>

using enginetest::EngineSim;
using simtest::lastCounter;

namespace {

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
    for (qsizetype i = qMax<qsizetype>(0, trace.size() - 40); i < trace.size(); ++i)
        if (trace[i]["event"] != "command")
            t += QStringLiteral("\n%1 %2%3").arg(trace[i]["event"].toString(), trace[i]["name"].toString(),
                                                trace[i]["target"].toString());
    return t;
}

QStringList arenaArgs(const EngineSim &sim, int refills, const QStringList &extra = {})
{
    return QStringList{"run", "--device", sim.serial(), "--module", "7", "--set",
                       QStringLiteral("edtRefilArena=%1").arg(refills), "--set", "chkArenaStatus=1", "--set",
                       "rgClicks=1", "--set", "rgFinish=1", "--time-scale", "0.02", "--max-seconds", "240"} +
           extra;
}

struct ArenaRun {
    QString out;
    QList<QJsonObject> trace;
    simtest::RunSummary summary;
};

::testing::AssertionResult run(const QJsonObject &counters, int refills, ArenaRun *r, const QStringList &extra = {})
{
    const QByteArray json = simtest::demoScenario(counters);
    if (json.isEmpty())
        return ::testing::AssertionFailure() << "the demo scenario could not be copied";
    EngineSim sim;
    QString error;
    if (!sim.start(json, 0.02, &error))
        return ::testing::AssertionFailure() << qPrintable(error);
    const int code = sim.runCli(arenaArgs(sim, refills, extra), &r->out, 300000);
    r->trace = sim.trace();
    if (code != 0 || !simtest::parseRunSummary(r->out, &r->summary) || r->summary.reason != "finished")
        return ::testing::AssertionFailure() << "exit " << code << "\n" << qPrintable(r->out) << qPrintable(tail(r->trace));
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(ArenaSim, RivalsThenMatchesUntilTheWingsAndTheirRefillsAreUsed)
{
    ArenaRun r;
    ASSERT_TRUE(run({}, 1, &r));
    // Three wings, one refill of three more: six battles, the two rivals first.
    EXPECT_EQ(lastCounter(r.trace, "battles"), 6);
    EXPECT_EQ(lastCounter(r.trace, "wins"), 6);
    EXPECT_EQ(lastCounter(r.trace, "arena_wings"), 0);
    EXPECT_EQ(lastCounter(r.trace, "rivals_left"), 0);
    EXPECT_EQ(count(r.trace, "screen", "name", "arena-rival-victory"), 2);
    EXPECT_EQ(lastCounter(r.trace, "refills"), 1);
    EXPECT_EQ(lastCounter(r.trace, "crystals"), 1000 - 30);
    EXPECT_EQ(r.summary.victories, 6);
    EXPECT_EQ(r.summary.defeats, 0);
    EXPECT_EQ(r.summary.refills, 1);
    EXPECT_GE(count(r.trace, "tap", "target", "close-no-wings"), 1) << "the visit ends at the out-of-wings dialog";
    EXPECT_EQ(count(r.trace, "tap", "target", "to-arena-shop"), 1) << "only one refill was allowed";
}

TEST(ArenaSim, ALostBattleIsCountedAndTheListIsRefreshed)
{
    ArenaRun r;
    ASSERT_TRUE(run({{"rivals_left", 0}, {"arena_defeats_left", 1}}, 0, &r));
    EXPECT_EQ(lastCounter(r.trace, "battles"), 3) << qPrintable(r.out) << qPrintable(tail(r.trace));
    EXPECT_EQ(lastCounter(r.trace, "losses"), 1);
    EXPECT_EQ(r.summary.defeats, 1);
    EXPECT_EQ(r.summary.victories, 2);
    EXPECT_EQ(r.summary.refills, 0);
    EXPECT_GE(lastCounter(r.trace, "arena_refreshes"), 1) << "after a loss the match list is refreshed";
    EXPECT_EQ(count(r.trace, "screen", "name", "arena-rivals"), 0) << "no rival left: straight to the matches";
}

TEST(ArenaSim, TheTallyPeriodEndsTheVisitWithoutABattle)
{
    ArenaRun r;
    ASSERT_TRUE(run({{"arena_tally", 1}}, 2, &r));
    EXPECT_GE(count(r.trace, "tap", "target", "tally-ok"), 1);
    EXPECT_EQ(count(r.trace, "screen", "name", "arena-battle"), 0);
    EXPECT_LE(lastCounter(r.trace, "battles"), 0);
    EXPECT_EQ(r.summary.victories, 0);
}

// In-process: the clock's interval is shortened after Start so that it fires during the farm.
TEST(ArenaSim, TheArenaClockInterruptsADungeonFarmWhichThenGoesOn)
{
    EngineSim sim;
    QString error;
    ASSERT_TRUE(sim.start(simtest::demoScenario({{"rivals_left", 0}}), 0.02, &error)) << qPrintable(error);
    std::unique_ptr<qv::Bot> bot = qv::makeEngine();
    bot->timers().rescale();
    bot->setSession(qv::dm());
    qv::Settings &s = bot->settings();
    s.setIndex(qv::Ctl::rgClicks, 1);
    s.setIndex(qv::Ctl::rgFinish, 1);
    s.setIndex(qv::Ctl::cbDungeons, 0);
    s.setText(qv::Ctl::edtRefilDungeon, QStringLiteral("3"));
    s.setChecked(qv::Ctl::chkPlayArena, true);
    s.setChecked(qv::Ctl::chkArenaStatus, true);
    bot->setShutdownAction([] {});
    bot->setMonitorPower([](bool) {});
    bot->setMouseAvailable(false, QStringLiteral("no desktop in tests"));
    bool connected = false;
    for (int i = 0; i < 20 && !connected; ++i) {
        const qv::AdbResult r = bot->adb().runServer({QStringLiteral("connect"), sim.serial()}, 20000);
        connected = QString::fromLocal8Bit(r.out).contains(QLatin1String("connected to"));
        if (!connected)
            QThread::msleep(200);
    }
    ASSERT_TRUE(connected);
    ASSERT_TRUE(enginetest::waitFor(
        [&] { return bot->adb().run({QStringLiteral("get-state")}).out.trimmed() == "device"; }, 10000));
    bot->setActivePage(qv::Tab::Dungeons);
    bot->start();
    ASSERT_TRUE(enginetest::waitFor([&] { return bot->phase() == qv::RunPhase::Running; }, 30000));
    // Once the farm has fought its first battle, the clock fires a few game seconds later.
    ASSERT_TRUE(sim.waitTrace([](const QJsonObject &o) { return o["event"] == "screen" && o["name"] == "battle"; }, 90000));
    bot->timers().setInterval(QStringLiteral("tmHoraArena"), 8000);
    ASSERT_TRUE(enginetest::waitFor([&] { return bot->phase() == qv::RunPhase::Stopped; }, 240000)) << qPrintable(tail(sim.trace()));

    const QList<QJsonObject> trace = sim.trace();
    const auto screen = [](const char *name) {
        return [name](const QJsonObject &o) { return o["event"] == "screen" && o["name"] == name; };
    };
    const int firstDungeon = EngineSim::indexOf(trace, screen("battle"));
    const int arena = EngineSim::indexOf(trace, screen("arena-battle"), firstDungeon);
    ASSERT_GE(arena, 0) << "the arena was never visited" << qPrintable(tail(trace));
    EXPECT_GE(EngineSim::indexOf(trace, screen("battle"), arena), 0) << "the dungeon farm did not go on after the arena";
    EXPECT_EQ(lastCounter(trace, "arena_wings"), 0) << "the visit used its wings";
    EXPECT_EQ(count(trace, "screen", "name", "arena-battle"), 3);
    EXPECT_FALSE(bot->state().HoraArena);
    EXPECT_TRUE(bot->timers().isEnabled(QStringLiteral("tmHoraArena"))) << "the visit re-armed the clock";
    bot.reset();
}
