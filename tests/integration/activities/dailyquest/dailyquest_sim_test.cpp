// The daily quest on the demo phone through the real adb, at the start of a dungeon farm: its
// missions done (friend gifts by itself, the dungeon rune through the dungeon activity) and
// collected, the day marked done only when the window says so, the day boundary bringing it back,
// and a mission whose activity is not built counted as not done while the quest rests.
#include "support/sidejobsim.h"

#include "activities/dailyquest/dailyquest.h"
#include "core/clock.h"
#include "core/runstate.h"
#include "engine/activity.h"
#include "engine/bot.h"
#include "engine/framework.h"
#include "settings/tdm.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using enginetest::SideJobRun;

namespace {

constexpr double kScale = 0.05;
const QDate kDay(2026, 3, 10);

struct FixedClock {
    explicit FixedClock(const QDateTime &at)
    {
        qv::Clock::setZone(QTimeZone::utc());
        qv::Clock::setFixed(at);
    }
    ~FixedClock() { qv::Clock::reset(); }
};

void farmWithDailyQuest(qv::Bot &bot)
{
    qv::Settings &s = bot.settings();
    s.setIndex(qv::Ctl::cbDungeons, 0);
    s.setIndex(qv::Ctl::cbAndar, 9); // B10
    s.setText(qv::Ctl::edtRefilDungeon, "0");
    s.setChecked(qv::Ctl::chkDailyQuest, true);
    bot.setActivePage(qv::Tab::Dungeons);
}

} // namespace

TEST(DailyQuestRun, DoesItsMissionsCollectsOnceAndComesBackTheNextDay)
{
    FixedClock clock(QDateTime(kDay, QTime(12, 0), QTimeZone::utc()));
    SideJobRun run;
    QString error;
    ASSERT_TRUE(run.start({{"dq_arena_collected", 1}}, kScale, &error)) << qPrintable(error);
    farmWithDailyQuest(*run.bot);
    run.bot->start();
    ASSERT_TRUE(enginetest::waitFor([&] { return run.bot->state().DateDailyQuest.isValid(); }, 300000))
        << qPrintable(run.tail());
    EXPECT_EQ(run.bot->state().DateDailyQuest.date(), qv::GetDateDailyQuest().date());
    EXPECT_EQ(run.counter("dq_rewards"), 2) << qPrintable(run.tail());
    EXPECT_EQ(run.counter("dq_friend_collected"), 1);
    EXPECT_EQ(run.counter("dq_dungeon_collected"), 1);
    EXPECT_EQ(run.counter("dq_dungeon_runs"), 1) << "one repeat battle for the mission";
    EXPECT_EQ(run.bot->settings().index(qv::Ctl::cbAndar), 9) << "the floor choice is back";
    const int opened = run.counter("dq_window_opened");

    // The next daily-quest day begins while the farm runs; its end's dispatch visits the missions again.
    ASSERT_TRUE(run.sim.waitTrace([](const QJsonObject &o) { return o["event"] == "screen" && o["name"] == "battle"; },
                                  240000));
    qv::Clock::setFixed(QDateTime(kDay.addDays(1), QTime(12, 0), QTimeZone::utc()));
    ASSERT_TRUE(run.waitFinished(300000)) << qPrintable(run.tail());
    EXPECT_EQ(run.bot->state().DateDailyQuest.date(), qv::GetDateDailyQuest().date());
    EXPECT_GT(run.counter("dq_window_opened"), opened);
    EXPECT_EQ(run.counter("dq_rewards"), 2) << "nothing is collected twice";
    EXPECT_FALSE(run.bot->state().ExecutandoDailyQuest);
    EXPECT_GE(run.counter("wins"), 1) << "the farm ran between the two";
}

TEST(DailyQuestRun, AMissionWhoseActivityIsNotBuiltCountsAsNotDoneAndTheQuestRests)
{
    FixedClock clock(QDateTime(kDay, QTime(12, 0), QTimeZone::utc()));
    SideJobRun run;
    QString error;
    ASSERT_TRUE(run.start({}, kScale, &error)) << qPrintable(error);
    farmWithDailyQuest(*run.bot);
    if (run.bot->activities().isBuilt(qv::Tab::Arena))
        GTEST_SKIP() << "the demo's daily quest has no mission left whose activity is not built (the arena is)";
    run.bot->start();
    ASSERT_TRUE(run.waitFinished(300000)) << qPrintable(run.tail());

    EXPECT_EQ(run.counter("dq_rewards"), 2) << qPrintable(run.tail());
    EXPECT_EQ(run.counter("dq_arena_collected"), 0);
    EXPECT_FALSE(run.bot->state().DateDailyQuest.isValid()) << "the day is not done";
    EXPECT_TRUE(qv::dailyquest::restingUntil(*run.bot).isValid());
    EXPECT_FALSE(qv::dailyquest::mayRun(*run.bot));
    EXPECT_EQ(run.count("screen", "name", "arena"), 0);
    EXPECT_LE(run.counter("dq_window_opened"), 8) << "no loop between the dispatcher and the quest";
    EXPECT_TRUE(run.statuses.join('\n').contains("Daily Quests: the missions left cannot be done now"));
    // An hour later the quest may look again.
    qv::Clock::setFixed(QDateTime(kDay, QTime(13, 1), QTimeZone::utc()));
    EXPECT_TRUE(qv::dailyquest::mayRun(*run.bot));
}
