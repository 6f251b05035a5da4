// The trial of ascension on the demo phone through the real adb: the climb to the last floor,
// a lost floor retried after a team change, the end at the limit of successive defeats (left from
// the floor's preparation screen), and the jump to the boss floor.
#include "support/demoscenario.h"
#include "support/enginesim.h"
#include "support/sidejobsim.h"
#include "support/trace.h"

#include "activities/common/repeatbattle.h"
#include "core/clock.h"
#include "core/runstate.h"
#include "engine/bot.h"
#include "engine/framework.h"
#include "settings/settings.h"
#include "settings/tdm.h"

#include <QJsonObject>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <algorithm>

using enginetest::EngineSim;
using simtest::lastCounter;

namespace {

struct ToaRun {
    QString out;
    QList<QJsonObject> trace;
    simtest::RunSummary summary;
    bool neverStarted = false; // the run ended before the trial showed any of its screens
};

// A run launched from the phone's home screen starts the activity (it once could end at its
// first dispatch, when the watchdog's main-screen rule ticked before the activity's first step).
#define ASSERT_STARTED(r) ASSERT_FALSE((r).neverStarted) << "the run ended at its first dispatch, before the activity started"

// The phone's clock runs at `simScale` and the program's at `cliScale` (a phone scale above the
// program's is a slower game), with `faults` (JSON array text) added to the demo's.
struct Phone {
    double simScale = 0.02;
    double cliScale = 0.02;
    const char *faults = "[]";
};
// The demo's own pace (see docs/scenarios.md).
constexpr double kPace = 0.05;

::testing::AssertionResult run(const QJsonObject &counters, const QStringList &extra, ToaRun *r, const Phone &phone = {})
{
    const QByteArray json = simtest::withFaults(simtest::demoScenario(counters), phone.faults);
    EngineSim sim;
    QString error;
    if (json.isEmpty() || !sim.start(json, phone.simScale, &error))
        return ::testing::AssertionFailure() << "simulator: " << qPrintable(error);
    const QStringList args = QStringList{"run", "--device", sim.serial(), "--module", "2", "--set", "rgClicks=1",
                                         "--set", "rgFinish=1", "--time-scale", QString::number(phone.cliScale), "--max-seconds", "300"} +
                             extra;
    const int code = sim.runCli(args, &r->out, 360000);
    r->trace = sim.trace();
    r->neverStarted = std::none_of(r->trace.begin(), r->trace.end(), [](const QJsonObject &o) {
        return o["event"] == "screen" && o["name"].toString().startsWith("toa-");
    });
    if (code != 0 || !simtest::parseRunSummary(r->out, &r->summary) || r->summary.reason != "finished")
        return ::testing::AssertionFailure() << "exit " << code << "\n" << qPrintable(r->out.right(4000));
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(ToaSim, ClimbsFromTheGivenFloorToTheLastWithAutoPlayCountingEachFloorOnce)
{
    ToaRun r;
    ASSERT_TRUE(run({{"toa_floor", 97}}, {}, &r));
    EXPECT_EQ(lastCounter(r.trace, "toa_cleared"), 4);
    EXPECT_EQ(lastCounter(r.trace, "toa_auto_starts"), 4) << "started with the game's auto-play";
    EXPECT_EQ(r.summary.victories, lastCounter(r.trace, "wins"));
    EXPECT_EQ(r.summary.victories, 4);
    EXPECT_EQ(r.summary.defeats, 0);
}

TEST(ToaSim, ALostFloorIsRetriedWithTheNextPreparedTeam)
{
    ToaRun r;
    ASSERT_TRUE(run({{"toa_floor", 98}, {"toa_defeats_left", 1}},
                    {"--set", "chkUseTeams=1", "--set", "chkTOAAutoplay=0"}, &r));
    EXPECT_EQ(r.summary.defeats, 1);
    EXPECT_EQ(r.summary.victories, 3);
    EXPECT_EQ(r.summary.defeats, lastCounter(r.trace, "losses"));
    EXPECT_EQ(r.summary.victories, lastCounter(r.trace, "wins"));
    // Team 1 for the floors, Team 2 after the defeat, Team 1 again for the boss floor.
    EXPECT_GE(lastCounter(r.trace, "toa_team_changes"), 2);
    EXPECT_EQ(lastCounter(r.trace, "toa_floor"), 101);
}

TEST(ToaSim, SuccessiveDefeatsUpToTheLimitEndTheTrial)
{
    ToaRun r;
    ASSERT_TRUE(run({{"toa_floor", 99}, {"toa_defeats_left", 9}}, {"--set", "edTOAFails=3"}, &r));
    EXPECT_EQ(r.summary.defeats, 3);
    EXPECT_EQ(r.summary.victories, 0);
    EXPECT_EQ(lastCounter(r.trace, "battles"), 3) << "the fourth start is refused";
}

// The game's boss button after a won floor: with "Select Boss automatically" the climb jumps from
// floor 97 straight to the boss floor; without it every floor is played.
struct BossJumpCase {
    const char *name;
    bool jump;
    int jumps;
    int victories;
};

class ToaBossJump : public ::testing::TestWithParam<BossJumpCase> {};

TEST_P(ToaBossJump, TheBossButtonIsFollowedOnlyWhenTicked)
{
    const BossJumpCase &c = GetParam();
    ToaRun r;
    ASSERT_TRUE(run({{"toa_floor", 97}, {"toa_boss_button", 1}},
                    {"--set", c.jump ? "chkBossToa=1" : "chkBossToa=0"}, &r));
    EXPECT_EQ(lastCounter(r.trace, "toa_boss_jumps"), c.jumps);
    EXPECT_EQ(r.summary.victories, c.victories);
    EXPECT_EQ(r.summary.victories, lastCounter(r.trace, "wins"));
    EXPECT_EQ(lastCounter(r.trace, "toa_floor"), 101) << "the tower is cleared either way";
}

INSTANTIATE_TEST_SUITE_P(Ticked, ToaBossJump,
                         ::testing::Values(BossJumpCase{"jumps", true, 1, 2}, BossJumpCase{"climbs", false, 0, 4}),
                         [](const ::testing::TestParamInfo<BossJumpCase> &i) { return std::string(i.param.name); });

// A slow or frozen game: the climb from floor 97 still clears the tower, ends at "When finish",
// and its numbers are the game's (a floor cut short by a game restart is played again).
struct ToaFaultCase {
    const char *name;
    Phone phone;
    QStringList extra;
};

class ToaFaults : public ::testing::TestWithParam<ToaFaultCase> {};

TEST_P(ToaFaults, TheTowerIsClearedAndTheSummaryIsTheGames)
{
    const ToaFaultCase &c = GetParam();
    ToaRun r;
    ASSERT_TRUE(run({{"toa_floor", 97}}, c.extra, &r, c.phone));
    ASSERT_STARTED(r);
    EXPECT_EQ(lastCounter(r.trace, "toa_floor"), 101);
    EXPECT_EQ(lastCounter(r.trace, "toa_cleared"), 4);
    EXPECT_EQ(r.summary.victories, 4);
    EXPECT_EQ(r.summary.victories, lastCounter(r.trace, "wins"));
    EXPECT_EQ(r.summary.defeats, std::max(0, lastCounter(r.trace, "losses")));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToaFaults,
    ::testing::Values(
        ToaFaultCase{"slow_game", {3 * kPace, kPace, "[]"}, {}},
        ToaFaultCase{"slow_game_without_auto_play", {3 * kPace, kPace, "[]"}, {"--set", "chkTOAAutoplay=0"}},
        // Frozen in a floor's battle until the game is restarted: only the no-progress guard sees it.
        ToaFaultCase{"freeze_on_battle_until_restart", {kPace, kPace, R"([{"kind":"freeze","on_enter":"toa-battle"}])"}, {}},
        ToaFaultCase{"freeze_on_victory", {kPace, kPace, R"([{"kind":"freeze","on_enter":"toa-victory","ms":20000}])"}, {}},
        ToaFaultCase{"freeze_on_preparation", {kPace, kPace, R"([{"kind":"freeze","on_enter":"toa-prep","ms":20000}])"}, {}}),
    [](const ::testing::TestParamInfo<ToaFaultCase> &i) { return std::string(i.param.name); });

// In front of a minimised repeat battle the hard tower, once cleared, records the game's month;
// the trial is not handed the front again until that month changes (the game's month starts 14
// days after the calendar's).
TEST(ToaMonth, AHardTowerClearedInTheBackgroundWaitsForTheNextMonth)
{
    struct FixedClock {
        FixedClock()
        {
            qv::Clock::setZone(QTimeZone::utc());
            qv::Clock::setFixed(QDateTime(QDate(2026, 3, 20), QTime(12, 0), QTimeZone::utc()));
        }
        ~FixedClock() { qv::Clock::reset(); }
    } clock;
    enginetest::SideJobRun run;
    QString error;
    ASSERT_TRUE(run.start({{"toa_hfloor", 100}}, 0.05, &error)) << qPrintable(error);
    qv::Bot &bot = *run.bot;
    qv::Settings &s = bot.settings();
    s.setIndex(qv::Ctl::cbDificuldadeToa, 1);
    s.setChecked(qv::Ctl::chkAutoFarmTOA, true);
    bot.setActivePage(qv::Tab::TOA);
    bot.start();
    // What the repeat battle's hand-over leaves behind (the start clears it).
    bot.state().SegundoPlano = true;
    bot.state().AutoFarmAtual = qv::Tab::Dungeons;
    ASSERT_TRUE(enginetest::waitFor([&] { return bot.state().MonthTOA != 0; }, 300000)) << qPrintable(run.tail());
    EXPECT_EQ(bot.state().MonthTOA, 3);
    EXPECT_EQ(run.counter("toa_hfloor"), 101);
    EXPECT_EQ(run.counter("toa_hard"), 1) << "the walk chose hard";
    EXPECT_FALSE(bot.state().SegundoPlano);
    bot.stop();
    ASSERT_TRUE(run.waitFinished(60000));

    const struct {
        QDate day;
        bool due;
    } days[] = {{QDate(2026, 3, 31), false}, {QDate(2026, 4, 14), false}, {QDate(2026, 4, 16), true}};
    for (const auto &d : days) {
        qv::Clock::setFixed(QDateTime(d.day, QTime(12, 0), QTimeZone::utc()));
        bot.setActivePage(qv::Tab::Dungeons);
        s.setText(qv::Ctl::edtRefilTOA, "0");
        qv::ExecutaTOASegundoPlano(bot);
        EXPECT_EQ(bot.activePage() == qv::Tab::TOA, d.due) << qPrintable(d.day.toString(Qt::ISODate));
        EXPECT_EQ(s.text(qv::Ctl::edtRefilTOA) == "9", d.due) << qPrintable(d.day.toString(Qt::ISODate));
    }
}
