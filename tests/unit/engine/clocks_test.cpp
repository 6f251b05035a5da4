// The two clocks that run beside the automation, carried out on a Bot without a device.
#include "engine/bot.h"
#include "core/clock.h"
#include "core/runstate.h"
#include "settings/tdm.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

#include "support/enginefixture.h"

using namespace qv;

namespace {

struct BotClocks : ::testing::Test {
    enginetest::EngineFixture env;
    std::unique_ptr<Bot> bot;

    void SetUp() override
    {
        ASSERT_TRUE(env.init());
        bot = env.makeEngine();
        Clock::setFixed(QDateTime(QDate(2026, 5, 4), QTime(6, 30, 10)));
    }
    void TearDown() override
    {
        bot.reset();
        Clock::reset();
    }
};

TEST_F(BotClocks, ScheduledStopRaisesTheStopRequestAndScheduledStartSelectsThePage)
{
    Settings &s = bot->settings();
    s.setChecked(Ctl::chkAgendamentoDesligar, true);
    s.setTime(Ctl::timeDesliga, QTime(6, 30));
    bot->tmHorarioProgramadoTimer();
    EXPECT_TRUE(bot->state().PararQuorvantix);

    // Start at the next minute, on the Tasks page; with no click mode chosen Start only asks for
    // the Clicks page, which shows that Start was pressed.
    Clock::setFixed(QDateTime(QDate(2026, 5, 4), QTime(6, 31, 5)));
    s.setChecked(Ctl::chkAgendamentoDesligar, false);
    s.setChecked(Ctl::chkAgendamentoLigar, true);
    s.setTime(Ctl::timeLiga, QTime(6, 31));
    s.setIndex(Ctl::cbTarefaProgramada, 9);
    QSignalSpy wanted(bot.get(), &Bot::settingsPageWanted);
    bot->tmHorarioProgramadoTimer(); // the tick after an action is skipped
    EXPECT_EQ(wanted.count(), 0);
    bot->tmHorarioProgramadoTimer();
    EXPECT_EQ(bot->activePage(), 9);
    EXPECT_EQ(wanted.count(), 1);
}

TEST_F(BotClocks, HybridModeSwitchesBetweenMouseAndAdbAtItsHours)
{
    Settings &s = bot->settings();
    s.setIndex(Ctl::rgClicks, 3); // hybrid
    s.setTime(Ctl::tmDesligaADB, QTime(6, 30));
    s.setTime(Ctl::tmLigaADB, QTime(7, 0));
    bot->state().UsarMouse = false;
    bot->tmClickModeTimer();
    EXPECT_TRUE(bot->state().UsarMouse);

    Clock::setFixed(QDateTime(QDate(2026, 5, 4), QTime(7, 0, 20)));
    bot->tmClickModeTimer(); // the tick after an action is skipped
    bot->tmClickModeTimer();
    EXPECT_FALSE(bot->state().UsarMouse);
}

} // namespace
