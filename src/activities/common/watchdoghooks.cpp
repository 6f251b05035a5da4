#include "activities/common/watchdoghooks.h"

#include "activities/common/refill.h"
#include "activities/common/rewards.h"
#include "core/runstate.h"
#include "engine/activity.h"
#include "engine/bot.h"
#include "engine/dispatcher.h"
#include "engine/framework.h"
#include "engine/rulehooks.h"
#include "engine/watchdog.h"
#include "settings/tdm.h"

namespace qv {

namespace {

// A repeat-battle choice screen: the activity that asked for it walks on, any other goes home.
bool repeatChoice(Bot &bot, bool ownScreen)
{
    RunState &s = bot.state();
    Timers &t = bot.timers();
    bot.allOff();
    const QString path = ownScreen ? bot.pathTimer(bot.activePage()) : QString();
    if (!path.isEmpty()) {
        s.SlotAutoFarm = 1;
        s.AutoFarmAberto = true;
        t.enable(path);
    } else {
        bot.watchdog().VoltarInicio();
    }
    t.enable(QStringLiteral("tmErros"));
    return true;
}

} // namespace

void registerCommonRuleHooks()
{
    // Guards: the rift raid's and the reroll's screens are only handled while that tab runs; the
    // watchdog's refill only while tmExpRun's tag is 0.
    registerRuleGuard("RiftRaidOnly", [](Bot &bot) { return bot.activePage() == ModRiftRaid; });
    registerRuleGuard("RerollOnly", [](Bot &bot) { return bot.activePage() == ModReroll; });
    registerRuleGuard("ExpRunTagZero", [](Bot &bot) { return bot.timers().tag(QStringLiteral("tmExpRun")) == 0; });

    // The "x30" box of a repeat-battle preparation screen, for the start loop and the main check.
    registerRuleHook("RepeatBattlex30", [](Bot &bot, const QPoint &) {
        VerificaRepeatBattlex30(bot);
        return false;
    });
    // A repeat battle finished: the farming activity watches it again.
    registerRuleHook("AutoFarmReplay", [](Bot &bot, const QPoint &) {
        RunState &s = bot.state();
        const int m = bot.activePage();
        bot.allOff();
        s.AutoFarmAtual = m;
        if (!farmingWithRepeat(m))
            return false;
        s.AutoFarmAberto = true;
        bot.timers().enable(bot.runTimer(m));
        return true;
    });
    // The repeat-battle preparation: start it for a farming activity.
    registerRuleHook("RepeatBattle", [](Bot &bot, const QPoint &at) {
        RunState &s = bot.state();
        const int m = bot.activePage();
        VerificaRepeatBattlex30(bot);
        bot.allOff();
        if (farmingWithRepeat(m)) {
            s.SlotAutoFarm = 1;
            bot.tapFound(at);
            s.AutoFarmAberto = true;
            bot.timers().enable(bot.runTimer(m));
            return true;
        }
        if (m == ModEXP)
            bot.timers().enable(bot.pathTimer(m));
        return false;
    });
    registerRuleHook("PreRefil", [](Bot &bot, const QPoint &at) {
        PreRefil(bot, at);
        return false;
    });
    registerRuleHook("ArenaTalling", [](Bot &bot, const QPoint &) {
        RunState &s = bot.state();
        s.AutoFarmAberto = false;
        bot.watchdog().VoltarInicio();
        s.HoraArena = false;
        bot.sideJobs().StartaTimerArena(bot);
        return true;
    });
    // The dungeon screen: the activity walks from there again.
    registerRuleHook("Masmorra", [](Bot &bot, const QPoint &) {
        RunState &s = bot.state();
        const int m = bot.activePage();
        s.Stoped = true;
        bot.timers().disable(QStringLiteral("tmMain"));
        bot.pump();
        s.Stoped = false;
        bot.pump();
        if (m <= ModPowerUp)
            bot.timers().enable(bot.pathTimer(m));
        return false;
    });
    registerRuleHook("BattleEnd", [](Bot &bot, const QPoint &) {
        const int m = bot.activePage();
        bot.allOff();
        if (m <= ModPowerUp)
            bot.timers().enable(bot.runTimer(m));
        bot.timers().enable(QStringLiteral("tmErros"));
        return true;
    });
    registerRuleHook("ChoiceWorldMap", [](Bot &bot, const QPoint &) {
        const int m = bot.activePage();
        return repeatChoice(bot, m == ModDungeons || m == ModBeasts);
    });
    registerRuleHook("ChoiceDimension", [](Bot &bot, const QPoint &) {
        return repeatChoice(bot, bot.activePage() == ModDimension);
    });
    registerRuleHook("BannersReroll", [](Bot &bot, const QPoint &) {
        if (bot.activePage() == ModReroll)
            bot.sideJobs().BannersReroll(bot);
        return false;
    });
    registerRuleHook("ElvenRanger", [](Bot &bot, const QPoint &) {
        bot.state().LDScroll = false;
        bot.state().LSElvenRanger = true;
        return false;
    });
    registerRuleHook("ClearLDScroll", [](Bot &bot, const QPoint &) {
        bot.state().LDScroll = false;
        return false;
    });
    registerRuleHook("SetLDScroll", [](Bot &bot, const QPoint &) {
        bot.state().LDScroll = true;
        return false;
    });
    // The dimension's "second awakening" notice: leave when the user asked to.
    registerRuleHook("SecondAwakening", [](Bot &bot, const QPoint &) {
        if (bot.settings().checked(Ctl::chkSecWaking)) {
            bot.tapFixed(751, 477);
            bot.state().AutoFarmAberto = false;
            bot.watchdog().VoltarInicio();
            return true;
        }
        bot.tapFixed(532, 474);
        return false;
    });
}

} // namespace qv
