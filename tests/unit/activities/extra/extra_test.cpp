// The extra routines' rules without a device: the mock battle's scripts and target points, the
// coupon codes the game can take, and the special gift's rest after a missing shop entrance (the
// dispatcher does not take it up again until the retry time, the same day).
#include "activities/extra/extra.h"
#include "core/clock.h"
#include "core/timescale.h"
#include "engine/bot.h"
#include "engine/dispatcher.h"
#include "settings/tdm.h"

#include <gtest/gtest.h>

#include "support/enginefixture.h"
#include "support/fakecontroller.h"

using namespace qv;

TEST(MockBattleScript, ActionsDecodeToSkillAndTarget)
{
    struct Case {
        double value;
        int skill, target;
        QPoint at; // in a 3-against-3 battle
    };
    const Case cases[] = {
        {3.6, 3, 6, {356, 478}}, // skill 3 on own point 1
        {1.2, 1, 2, {760, 186}}, // no skill button, enemy point 2
        {2.8, 2, 8, {900, 479}},
        {3.1, 3, 1, {554, 169}},
        {3.9, 3, 9, {}}, // own point 4 does not exist with three own monsters
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.value);
        const extra::Action a = extra::decodeAction(c.value);
        EXPECT_EQ(a.skill, c.skill);
        EXPECT_EQ(a.target, c.target);
        EXPECT_EQ(extra::targetPoint(a, 3, 3), c.at);
    }
    EXPECT_EQ(extra::targetPoint(extra::decodeAction(1.5), 3, 5), QPoint(1067, 149));
    EXPECT_EQ(extra::targetPoint(extra::decodeAction(3.9), 4, 4), QPoint(957, 468));
}

TEST(MockBattleScript, EveryStageHasItsTeamsAndActions)
{
    int total = 0;
    for (int stage = 1; stage <= 20; ++stage) {
        SCOPED_TRACE(stage);
        const extra::Stage &s = extra::stageScript(stage);
        ASSERT_FALSE(s.actions.isEmpty());
        EXPECT_EQ(extra::ownPoints(s.own).size(), s.own);
        EXPECT_EQ(extra::enemyPoints(s.enemies).size(), s.enemies);
        for (double v : s.actions) {
            const extra::Action a = extra::decodeAction(v);
            EXPECT_TRUE(a.skill >= 1 && a.skill <= 3) << v;
            EXPECT_FALSE(extra::targetPoint(a, s.own, s.enemies).isNull()) << v;
        }
        total += int(s.actions.size());
    }
    EXPECT_EQ(extra::stageScript(2).actions, (QList<double>{3.1, 3.1, 2.2}));
    EXPECT_EQ(extra::stageScript(13).enemies, 5);
    EXPECT_EQ(extra::stageScript(11).actions.size(), 64);
    EXPECT_TRUE(extra::stageScript(0).actions.isEmpty());
    EXPECT_TRUE(extra::stageScript(21).actions.isEmpty());
    EXPECT_GT(total, 200);
}

TEST(CouponCodes, OnlyLettersAndDigitsAreTyped)
{
    struct Case {
        const char *setting;
        QStringList codes, refused;
    };
    const Case cases[] = {
        {"ANNIV2026CODE1 GIFT12345 SPRING2026", {"ANNIV2026CODE1", "GIFT12345", "SPRING2026"}, {}},
        {" A1,B2;\nC3 ", {"A1", "B2", "C3"}, {}},
        {"GOOD1 $(reboot) a'b x&y", {"GOOD1"}, {"$(reboot)", "a'b", "x&y"}},
        {"ABCDEFGHIJKLMNOPQRSTU", {}, {"ABCDEFGHIJKLMNOPQRSTU"}}, // longer than any code
        {"", {}, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.setting);
        QStringList refused;
        EXPECT_EQ(extra::couponCodes(QString::fromUtf8(c.setting), &refused), c.codes);
        EXPECT_EQ(refused, c.refused);
    }
}

TEST(SpecialGift, AMissingEntranceRestsUntilLaterTheSameDayNotTheWholeDay)
{
    enginetest::EngineFixture env;
    ASSERT_TRUE(env.init(QString::fromLatin1(enginetest::EngineFixture::kSerial), 0.01));
    const QDateTime morning(QDate(2026, 5, 4), QTime(10, 0));
    Clock::setFixed(morning);
    auto bot = env.makeEngine();
    qvtest::FakeController device; // no picture: the entrance is not found
    bot->setController(&device);
    bot->setMouseAvailable(false, QStringLiteral("no desktop in tests"));
    bot->settings().setIndex(Ctl::rgClicks, 1);
    ASSERT_TRUE(bot->startRoutine()) << "a run going on, as when the dispatcher calls it";
    const QDate today = GetDateDailyQuest().date();
    EXPECT_NE(bot->dispatcher().inputs().DateSpecialGift, today) << "due at the start";

    extra::SpecialGift(*bot);
    EXPECT_FALSE(bot->state().DateSpecialGift.isValid()) << "not counted as done for the day";
    EXPECT_FALSE(extra::specialGiftMayRun(*bot));
    EXPECT_EQ(bot->dispatcher().inputs().DateSpecialGift, today) << "the dispatcher passes it by while it rests";
    const qint64 rest = scaledMs(qint64(extra::kGiftRetryMinutes) * 60 * 1000); // game time
    EXPECT_EQ(extra::specialGiftRetryAt(*bot), morning.addMSecs(rest));

    Clock::setFixed(morning.addMSecs(rest + 1000));
    EXPECT_TRUE(extra::specialGiftMayRun(*bot));
    EXPECT_NE(bot->dispatcher().inputs().DateSpecialGift, today) << "due again later the same day";
    // The next day it is due whatever the rest said.
    extra::SpecialGift(*bot);
    Clock::setFixed(morning.addDays(1));
    EXPECT_TRUE(extra::specialGiftMayRun(*bot));
    bot->Parar();
    Clock::reset();
}
