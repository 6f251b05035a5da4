#include "activities/common/replay.h"

#include "core/runstate.h"
#include "device/input.h"
#include "engine/activity.h"
#include "engine/bot.h"

namespace qv {

namespace {

Match firstOf(Bot &bot, const QList<TemplateSearch> &searches)
{
    for (const TemplateSearch &s : searches)
        if (const Match m = bot.find(s))
            return m;
    return {};
}

bool holds(Bot &bot, ReplayCase c, const ReplayContext &ctx)
{
    switch (c) {
    case ReplayCase::Finishing: return ctx.finishing;
    case ReplayCase::Interrupt: return interruptPending(bot);
    case ReplayCase::Prepare: return ctx.prepare;
    case ReplayCase::ExpTab: return ctx.expTab;
    case ReplayCase::Defeat: return firstOf(bot, ctx.defeat).found();
    case ReplayCase::Always: return true;
    }
    return false;
}

} // namespace

ReplayResult walkReplayButtons(Bot &bot, const QList<ReplayButton> &buttons, const ReplayContext &ctx)
{
    for (const ReplayButton &b : buttons) {
        const Match found = firstOf(bot, b.searches);
        if (!found)
            continue;
        bot.input().HumanizarTempo();
        ReplayMove move = ReplayMove::Replay;
        for (const auto &[c, m] : b.cases)
            if (holds(bot, c, ctx)) {
                move = m;
                break;
            }
        switch (move) {
        case ReplayMove::LeaveEndingExp:
            if (ctx.endingExp)
                ctx.endingExp();
            [[fallthrough]];
        case ReplayMove::Leave:
            leaveAtSafePoint(bot, b.exit.x, b.exit.y);
            return ReplayResult::Left;
        case ReplayMove::MarkPrepare:
            bot.state().Prepare = true;
            [[fallthrough]];
        case ReplayMove::TapPrepare:
            bot.tapFixed(ctx.preparePoint.x, ctx.preparePoint.y);
            break;
        case ReplayMove::Replay:
            if (const Match tap = b.refind ? firstOf(bot, b.searches) : found) {
                bot.tapFound(tap.pos);
                bot.state().Contar = true;
            }
            break;
        }
        bot.wait(1000);
        return ReplayResult::Again;
    }
    return ReplayResult::NoButton;
}

} // namespace qv
