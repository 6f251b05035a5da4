#include "activities/common/battlescreens.h"

#include "engine/bot.h"

namespace qv {

Match findBattleScreen(Bot &bot, BattleScreen screen)
{
    for (const RectSearch &s : battleScreenRule(screen).searches)
        if (const Match m = bot.find(toSearch(s)))
            return m;
    return {};
}

bool answerBattleScreen(Bot &bot, BattleScreen screen)
{
    const Match m = findBattleScreen(bot, screen);
    if (!m)
        return false;
    const BattleScreenRule &rule = battleScreenRule(screen);
    if (rule.taps.isEmpty())
        bot.tapFound(m.pos);
    for (const GamePoint &p : rule.taps)
        bot.tapFixed(p.x, p.y);
    return true;
}

} // namespace qv
