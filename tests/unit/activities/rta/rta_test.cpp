// The real-time arena's pre-ban taps and the pre-ban answer kept by the engine.
#include "activities/rta/rta.h"
#include "core/runstate.h"
#include "engine/bot.h"

#include <gtest/gtest.h>

#include "support/enginefixture.h"

using namespace qv;

TEST(RtaPreBan, TheChoiceNamesTheElementTabAndTheGridCell)
{
    const struct {
        int slot;
        bool touch, confirm;
        QPoint tab, cell;
        const char *why;
    } cases[] = {
        {211, true, true, {1116, 316}, {429, 340}, "Water, third cell of the second row"},
        {101, true, true, {1115, 241}, {201, 233}, "Fire, first cell"},
        {532, true, true, {1105, 526}, {993, 557}, "Dark, last cell"},
        {0, true, true, {}, {}, "nothing chosen: only the confirm"},
        {kPreBanCancelled, false, false, {}, {}, "a cancelled picker touches nothing"},
        {640, true, true, {}, {}, "no such element or cell"},
    };
    for (const auto &c : cases) {
        const rta::PreBanTaps t = rta::preBanTaps(c.slot);
        EXPECT_EQ(t.touch, c.touch) << c.why;
        EXPECT_EQ(t.confirm, c.confirm) << c.why;
        EXPECT_EQ(t.elementTab, c.tab) << c.why;
        EXPECT_EQ(t.cell, c.cell) << c.why;
    }
}

TEST(RtaPreBan, TheEngineKeepsThePickersAnswerAndRefusesANonCell)
{
    enginetest::EngineFixture env;
    ASSERT_TRUE(env.init());
    std::unique_ptr<Bot> bot = env.makeEngine();
    EXPECT_FALSE(bot->askPreBan()) << "no picker on this host";
    EXPECT_EQ(bot->state().PreBanSlot, 0);

    std::optional<int> answer = 211;
    UserPrompts prompts;
    QStringList told;
    prompts.inform = [&](const QString &t) { told << t; };
    prompts.choosePreBan = [&] { return answer; };
    bot->setPrompts(prompts);
    EXPECT_TRUE(bot->askPreBan());
    EXPECT_EQ(bot->state().PreBanSlot, 211);

    answer = 233;
    EXPECT_FALSE(bot->askPreBan());
    EXPECT_EQ(bot->state().PreBanSlot, 211) << "a bad answer keeps the choice";
    EXPECT_FALSE(told.isEmpty());

    answer.reset();
    EXPECT_TRUE(bot->askPreBan());
    EXPECT_EQ(bot->state().PreBanSlot, kPreBanCancelled);
}
