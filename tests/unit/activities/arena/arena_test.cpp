// The arena's rules that need no phone: the visit clock, the skill combo's plan and the defence
// count of the farm filter.
#include "activities/arena/arena.h"
#include "core/runstate.h"
#include "engine/bot.h"
#include "engine/dispatcher.h"
#include "engine/framework.h"
#include "settings/settings.h"

#include <gtest/gtest.h>

#include "support/enginefixture.h"

using namespace qv;

TEST(ArenaClock, IntervalIsTheChosenHoursPlusAtMostFortyFiveMinutes)
{
    EXPECT_EQ(arena::clockIntervalMs(0, 0), 3600000);
    EXPECT_EQ(arena::clockIntervalMs(4, 0), 5 * 3600000);
    EXPECT_EQ(arena::clockIntervalMs(1, arena::kClockRandomMs - 1), 2 * 3600000 + 2699999);
    EXPECT_EQ(arena::clockIntervalMs(-1, 5), 3600005) << "no choice counts as one hour";
}

struct ArenaOnEngine : ::testing::Test {
    enginetest::EngineFixture env;
    std::unique_ptr<Bot> bot;
    void SetUp() override
    {
        ASSERT_TRUE(env.init());
        bot = env.makeEngine();
    }
    bool clockOn() const { return bot->timers().isEnabled(QStringLiteral("tmHoraArena")); }
};

TEST_F(ArenaOnEngine, ClockIsArmedOnlyWithPlayArenaAndRaisesTheFlagOnce)
{
    Settings &s = bot->settings();
    bot->state().HoraArena = true;
    bot->sideJobs().StartaTimerArena(*bot);
    EXPECT_FALSE(bot->state().HoraArena) << "arming clears a pending visit";
    EXPECT_FALSE(clockOn()) << "\"Play arena automatically\" is clear";

    s.setChecked(Ctl::chkPlayArena, true);
    s.setIndex(Ctl::cbArenaTime, 2);
    bot->sideJobs().StartaTimerArena(*bot);
    EXPECT_TRUE(clockOn());
    const int interval = bot->timers().interval(QStringLiteral("tmHoraArena"));
    EXPECT_GE(interval, 3 * 3600000);
    EXPECT_LT(interval, 3 * 3600000 + arena::kClockRandomMs);

    arena::tmHoraArenaTimer(*bot);
    EXPECT_TRUE(bot->state().HoraArena);
    EXPECT_FALSE(clockOn()) << "the clock waits for the next arming";
}

TEST_F(ArenaOnEngine, OnTheRaidPageWithExtrasOffTheClockIsReArmedAndKeepsRunning)
{
    Settings &s = bot->settings();
    s.setChecked(Ctl::chkPlayArena, true);
    s.setChecked(Ctl::chkRaidExtras, true);
    bot->setActivePage(Tab::RiftRaid);
    bot->sideJobs().StartaTimerArena(*bot);
    arena::tmHoraArenaTimer(*bot);
    EXPECT_FALSE(bot->state().HoraArena);
    EXPECT_TRUE(clockOn()) << "the re-armed clock must not be switched off again";

    bot->setActivePage(Tab::Dungeons);
    arena::tmHoraArenaTimer(*bot);
    EXPECT_TRUE(bot->state().HoraArena) << "elsewhere the extras setting does not hold the visit back";
}

TEST_F(ArenaOnEngine, ComboOffStepGivesUpTheStepAfterIt)
{
    Settings &s = bot->settings();
    // "Skill 3", "OFF", "Skill 1", "Skill 2", "OFF", "OFF" with targets Rival, -, Mob1, Mob3, -, -.
    const int actions[6] = {2, 4, 0, 1, 4, 4};
    const int targets[6] = {0, 0, 1, 3, 0, 0};
    const Ctl a[6] = {Ctl::cbAction1, Ctl::cbAction2, Ctl::cbAction3, Ctl::cbAction4, Ctl::cbAction5, Ctl::cbAction6};
    const Ctl t[6] = {Ctl::cbTarget1, Ctl::cbTarget2, Ctl::cbTarget3, Ctl::cbTarget4, Ctl::cbTarget5, Ctl::cbTarget6};
    for (int i = 0; i < 6; ++i) {
        s.setIndex(a[i], actions[i]);
        s.setIndex(t[i], targets[i]);
    }
    const QList<arena::ComboStep> plan = arena::comboPlan(s);
    ASSERT_EQ(plan.size(), 2);
    EXPECT_EQ(plan[0].step, 1);
    EXPECT_EQ(plan[0].action, QPoint(1189, 631)) << "Skill 3";
    EXPECT_EQ(plan[0].target, arena::ComboTarget::Rival);
    EXPECT_EQ(plan[1].step, 4) << "step 3 is consumed by the OFF at step 2";
    EXPECT_EQ(plan[1].action, QPoint(1066, 630)) << "Skill 2";
    EXPECT_EQ(arena::targetPoint(plan[1].target), QPoint(676, 585)) << "Mob3";

    // The defaults: Skill 3 on the rival four times, then two OFF steps.
    s.resetToCreation();
    EXPECT_EQ(arena::comboPlan(s).size(), 4);
}

TEST(ArenaDefence, CountsMonstersAndOnlyLevelFortyWhenAsked)
{
    const struct {
        bool empty[4], lv40[4], levelOnly;
        int want;
        const char *why;
    } cases[] = {
        {{false, false, true, true}, {true, true, false, false}, true, 2, "two level-40 monsters"},
        {{false, false, false, false}, {false, false, false, false}, true, 1, "no level-40 at all counts as one"},
        {{false, false, false, true}, {true, false, false, false}, true, 1, "one level 40, two lower"},
        {{false, false, false, false}, {false, false, false, false}, false, 4, "levels not looked at"},
        {{true, true, true, true}, {false, false, false, false}, true, 0, "an empty defence is still loading"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(arena::defenceCount(c.empty, c.lv40, c.levelOnly), c.want) << c.why;
}
