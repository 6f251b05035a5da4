#include "activities/riftbeasts/riftbeasts.h"

#include "activities/riftbeasts/assets.h"
#include "activities/common/battlescreens.h"
#include "activities/common/dropsteps.h"
#include "activities/common/refill.h"
#include "activities/common/repeatbattle.h"
#include "activities/common/rewards.h"
#include "core/runstate.h"
#include "engine/bot.h"
#include "engine/watchdog.h"
#include "runes/drops.h"
#include "settings/settings.h"


namespace qv {

using namespace kit;

using namespace beasts::assets;

namespace beasts {

GamePoint riftMapPoint(int element)
{
    static const GamePoint points[5] = {{627, 113}, {1022, 128}, {858, 492}, {407, 492}, {278, 206}};
    return points[qBound(0, element, 4)];
}

GamePoint beastListPoint(int element)
{
    static const GamePoint points[5] = {{649, 139}, {739, 137}, {839, 141}, {934, 142}, {1039, 142}};
    return points[qBound(0, element, 4)];
}

} // namespace beasts

namespace {
const QString kPathTimer = QStringLiteral("tmCaminhoBeast");
const QString kRunTimer = QStringLiteral("tmBeastRun");
const QString kChestTimer = QStringLiteral("tmBeastChest");


int element(Bot &bot) { return qBound(0, bot.settings().index(Ctl::cbElements), 4); }
QString elementCaption(Bot &bot) { return bot.settings().currentItem(Ctl::cbElements); }
bool ownTab(Bot &bot) { return bot.activePage() == Tab::Beasts; }

// The rift's rune panel: sell button in one of two places, kept with a tap above the dungeon's.
SingleDropSpot beastDropSpot() { return {{kSellRune1, kSellRune2}, QPoint(891, 150), false}; }

// Out of energy: the refill, which may end the activity.
bool refillEndsStep(Bot &bot)
{
    const QPoint p = bot.find(kTelaRefil);
    return hit(p) && PreRefil(bot, p) == RefillOutcome::WentHome;
}
} // namespace

void RiftBeasts::walkAgain(Bot &bot)
{
    if (ownTab(bot))
        bot.timers().enable(kPathTimer);
}

void RiftBeasts::runAgain(Bot &bot)
{
    if (ownTab(bot))
        bot.timers().enable(kRunTimer);
}

void RiftBeasts::chestAgain(Bot &bot)
{
    if (ownTab(bot))
        bot.timers().enable(kChestTimer);
}

bool RiftBeasts::leftWithInventoryFull(Bot &bot)
{
    if (!answerBattleScreen(bot, BattleScreen::InventoryFull)) {
        if (!bot.sees(kRiftInventorySpace))
            return false;
        bot.tapFixed(748, 465);
    }
    bot.state().AutoFarmAberto = false;
    bot.watchdog().VoltarInicio();
    return true;
}

void RiftBeasts::pathStep(Bot &bot)
{
    // The portal search taps for a while with events running; a second walk inside it would tap
    // over the first.
    const kit::ReentryGuard once(inPathStep_);
    if (!once)
        return;
    RunState &rs = bot.state();
    if (!beginStep(bot, kPathTimer, StepRole::Path, 77, elementCaption(bot)))
        return;
    if (bot.sees(kHome))
        rs.AutoFarmAberto = false;
    if (hit(findFirst(bot, {kRepeatPrepBeast, kRepeatPrep}))) {
        RepeatPrepOpened(bot, kRunTimer);
        return;
    }
    if (bot.settings().checked(Ctl::chkGatewayBeasts) && !rs.AutoFarmAberto) {
        AbreAutoFarm(bot);
        if (!rs.Stoped)
            walkAgain(bot);
        return;
    }
    if (rs.AutoFarmAberto) {
        if (hit(findFirst(bot, {kEndRepeat, kRepeatReplay}))) {
            rs.AutoFarmAberto = true;
            bot.timers().enable(kRunTimer);
            return;
        }
        if (bot.sees(kChoiceWorldMap))
            bot.tapFixed(1008, 482);
        if (bot.sees(kChoiceDimension))
            bot.tapFixed(908, 156);
        const QPoint list = bot.find(kBeastList);
        if (hit(list)) {
            const GamePoint p = beasts::beastListPoint(element(bot));
            bot.tapFixed(p.x, p.y);
            bot.tapFound(list);
        }
        if (bot.sees(kRepeatPrep)) {
            RepeatPrepOpened(bot, kRunTimer);
            return;
        }
    } else {
        bot.tapIfFound(kHome);
        const QPoint start = bot.find(kBeastStart);
        if (hit(start)) {
            bot.tapFound(start);
            rs.Contar = true;
            bot.timers().enable(kRunTimer);
            return;
        }
        if (bot.sees(kMasmorra)) {
            bot.tapFixed(960, 588);
        } else if (bot.sees(kBackMap) && bot.input().ArrastarTela(QStringLiteral("E"))) {
            if (bot.sees(kMasmorra))
                bot.tapFixed(960, 588);
        }
        bot.tapIfFound(kYesEnterRift);
    }
    if (bot.sees(kRiftMap)) {
        const GamePoint p = beasts::riftMapPoint(element(bot));
        bot.tapFixed(p.x, p.y);
    }
    bot.tapIfFound(kBeastList);
    if (refillEndsStep(bot))
        return;
    if (afterFreezeEnds(bot))
        return;
    walkAgain(bot);
}

void RiftBeasts::runStep(Bot &bot)
{
    // A result list read slot by slot waits with events running; the watchdog may switch this
    // timer on again meanwhile, and a second step inside it would count the same drops twice.
    const kit::ReentryGuard once(inRunStep_);
    if (!once)
        return;
    RunState &rs = bot.state();
    bot.timers().disable(kChestTimer);
    const QString title = rs.ExecutandoDailyQuest ? QStringLiteral("DailyQuest") : elementCaption(bot);
    if (!beginStep(bot, kRunTimer, StepRole::Run, 76, title))
        return;
    if (afterFreezeEnds(bot))
        return;
    answerBattleScreen(bot, BattleScreen::DontShowAgain);
    if (leftWithInventoryFull(bot))
        return;
    if (refillEndsStep(bot) || rs.Stoped)
        return;
    answerBattleScreen(bot, BattleScreen::LevelUp);
    if (rs.AutoFarmAberto)
        runRepeat(bot);
    else
        runSingle(bot);
}

void RiftBeasts::runRepeat(Bot &bot)
{
    RunState &rs = bot.state();
    bot.tapIfFound(screens::kRunaUpResultOK);
    bot.tapIfFound(screens::kRunaCloseButtonPowerUp);
    bot.tapIfFound(screens::kAutoFarmYesSellHighGrade);
    bot.tapIfFound(kYesSellGrind);
    if (bot.sees(screens::kAutoFarmSellRune))
        bot.tapFixed(883, 140);
    const QPoint prep = findFirst(bot, {kRepeatPrepBeast, kRepeatPrep});
    if (hit(prep)) {
        VerificaRepeatBattlex30(bot);
        rs.AutoFarmAberto = true;
        rs.AutoFarmAtual = bot.activePage();
        // The tick box may have moved the picture: look again before the tap.
        const QPoint again = findFirst(bot, {kRepeatPrepBeast, kRepeatPrep});
        bot.tapFound(hit(again) ? again : prep);
        rs.SlotAutoFarm = 1;
        answerBattleScreen(bot, BattleScreen::DontShowAgain);
        if (leftWithInventoryFull(bot))
            return;
        if (!rs.ExecutandoDailyQuest && ExecutaSegundoPlano(bot))
            return;
    }
    if (findBattleScreen(bot, BattleScreen::RepeatRunning)) {
        // With x30 the drops are read when the repeat battle has finished; otherwise one slot a step.
        if (bot.settings().checked(Ctl::chkRepeatBattlex30) || !ProcessaFimAutoFarm(bot, rs.SlotAutoFarm)) {
            rs.TempoParado = 0;
            bot.wait(5000);
        } else {
            ++rs.SlotAutoFarm;
        }
    }
    answerBattleScreen(bot, BattleScreen::SiegePopup);
    answerBattleScreen(bot, BattleScreen::DefeatBanner);
    if (hit(bot.find(kRepeatReplay))) {
        if (rs.SlotAutoFarm == 1) {
            // The list opens scrolled away from its first slot.
            const int x = 973 + bot.input().Random(50);
            bot.input().ArrastarADB(x, 310, x, 387);
            bot.wait(500);
        }
        rs.TempoParado = 0;
        AutoFarmRuns(bot);
        for (; rs.SlotAutoFarm <= 40; ++rs.SlotAutoFarm) {
            if (rs.Stoped)
                return;
            if (!ProcessaFimAutoFarm(bot, rs.SlotAutoFarm))
                break;
        }
        rs.TempoParado = 0;
        if (rs.ExecutandoDailyQuest || interruptPending(bot) || bot.sees(kInventorySpace)) {
            leaveAtSafePoint(bot, 1187, 89);
            return;
        }
        bot.tapIfFound(kRepeatReplay);
        for (int i = 0; i < 20; ++i) {
            if (rs.Stoped)
                return;
            bot.wait(1000);
            bot.capture();
            if (!bot.tapIfFound(kRepeatReplay))
                break;
        }
    }
    if (bot.sees(kRewardsToSort))
        bot.tapFixed(750, 434);
    runAgain(bot);
}

void RiftBeasts::runSingle(Bot &bot)
{
    RunState &rs = bot.state();
    const QPoint replay = bot.find(kReplayElement);
    if (hit(replay)) {
        bot.input().HumanizarTempo();
        if (interruptPending(bot)) {
            leaveAtSafePoint(bot, 1034, 566);
            return;
        }
        bot.tapFound(replay);
        rs.Contar = true;
        runAgain(bot);
        return;
    }
    const QPoint start = bot.find(kBeastStart);
    if (hit(start)) {
        if (interruptPending(bot)) {
            rs.AutoFarmAberto = false;
            bot.watchdog().VoltarInicio();
            return;
        }
        bot.tapFound(start);
        rs.Contar = true;
    }
    for (const TemplateSearch &s : {kDamage1, kDamage2, kDamage3})
        bot.tapIfFound(s);
    if (bot.sees(kEndOk)) {
        bot.input().HumanizarTempo();
        // A beast battle has no defeat: its end screen counts one battle, nothing else. The end
        // screen can be seen again by a step the watchdog re-arms; the battle counts once.
        if (rs.Contar) {
            rs.Contar = false;
            ++rs.VarGeral;
        }
        bot.stats().AtualizarStatus();
        bot.wait(1000);
        bot.tapFixed(761, 394);
        bot.timers().enable(kChestTimer);
        return;
    }
    bot.tapIfFound(kOkHalloween);
    bot.tapIfFound(kPlayAuto);
    if (hit(findFirst(bot, {kRunning, kRunningb})))
        rs.TempoParado = 0;
    runAgain(bot);
}

bool RiftBeasts::chestRune(Bot &bot)
{
    if (!hit(findFirst(bot, {kSellRune1, kSellRune2})))
        return false;
    // The handler counts a keep or sale only once the game has taken the rune.
    const SingleDropResult r = ProcessaDropUnico(bot, beastDropSpot());
    bot.stats().AtualizarStatus();
    return r != SingleDropResult::NotTaken && r != SingleDropResult::NoDrop;
}

bool RiftBeasts::chestGrindGem(Bot &bot)
{
    RunState &rs = bot.state();
    if (!hit(findFirst(bot, {kRaidEnchant, kRaidSell})))
        return false;
    const GrindGemVerdict v = VerificaGrindGem(bot);
    const int print = bot.settings().index(Ctl::rgPrint);
    if ((print == 1 && !v.sell) || print == 2)
        ScreenShotRunes(bot, !v.sell);
    if (v.sell) {
        const QPoint sell = bot.find(kRiftRaidSell);
        if (hit(sell)) {
            bot.tapFound(sell);
            bot.wait(1000);
            bot.capture();
            bot.tapIfFound(kYesSellGrind);
        }
    } else if (hit(findFirst(bot, {kRaidEnchant, kRaidSell}))) {
        bot.tapFixed(856, 172);
        if (v.kind == 1)
            ++rs.Grinds;
        else if (v.kind == 2)
            ++rs.Gems;
        bot.stats().AtualizarStatus();
    }
    bot.wait(1000);
    return true;
}

void RiftBeasts::chestStep(Bot &bot)
{
    bot.timers().disable(kRunTimer);
    if (!beginStep(bot, kChestTimer, StepRole::Chest, 67))
        return;
    settlePendingDrop(bot, beastDropSpot());
    if (chestRune(bot))
        TotalEndBeast_ = true;
    if (!TotalEndBeast_)
        TotalEndBeast_ = ReceberRecompensa(bot);
    if (chestGrindGem(bot))
        TotalEndBeast_ = true;
    if (bot.sees(kReplayElement) || bot.sees(kBatalha)) {
        TotalEndBeast_ = false;
        bot.timers().enable(kRunTimer);
        return;
    }
    if (TotalEndBeast_) {
        bot.tapIfFound(kEndOk);
        bot.tapIfFound(kOkColabEvent);
    }
    chestAgain(bot);
}

} // namespace qv
