#include "activities/dimension/dimension.h"

#include "activities/dimension/assets.h"
#include "activities/common/battlescreens.h"
#include "activities/common/dropsteps.h"
#include "activities/common/refill.h"
#include "activities/common/repeatbattle.h"
#include "activities/common/rewards.h"
#include "core/runstate.h"
#include "engine/bot.h"
#include "engine/stats.h"
#include "engine/watchdog.h"
#include "runes/drops.h"
#include "settings/settings.h"


namespace qv {

using namespace kit;

using namespace dimension::assets;

// --- Pure parts -----------------------------------------------------------------------------------

namespace dimension {

Region regionOf(int d)
{
    if (d <= 3)
        return Region::Karzhan;
    if (d <= 7)
        return Region::Ellunia;
    if (d <= 11)
        return Region::Lumel;
    if (d <= 16)
        return Region::Khalderun;
    return Region::Sacreon;
}

GamePoint holeRegionPoint(Region r)
{
    switch (r) {
    case Region::Karzhan: return {427, 191};
    case Region::Ellunia: return {612, 512};
    case Region::Lumel: return {843, 268};
    case Region::Khalderun: return {1183, 474};
    case Region::Sacreon: return {733, 225};
    }
    return {427, 191};
}

namespace {
struct MapRule {
    int first, last; // dungeons tapped at the first point
    GamePoint firstPoint, otherPoint;
};
// By region, as the game lays out each map.
const MapRule kMapRules[5] = {
    {0, 2, {483, 256}, {296, 437}},   {4, 6, {230, 428}, {451, 305}},   {8, 10, {223, 409}, {490, 340}},
    {11, 14, {520, 301}, {287, 430}}, {16, 17, {259, 463}, {480, 292}},
};
} // namespace

GamePoint regionMapPoint(int d)
{
    const MapRule &r = kMapRules[int(regionOf(d))];
    return d >= r.first && d <= r.last ? r.firstPoint : r.otherPoint;
}

std::optional<GamePoint> levelColumnPoint(int d)
{
    switch (d) {
    case 0: case 4: case 8: case 15: return GamePoint{847, 139};
    case 1: case 5: case 9: case 12: case 17: return GamePoint{946, 143};
    case 2: case 6: case 10: case 13: case 18: return GamePoint{1042, 141};
    case 14: return GamePoint{754, 142};
    default: return std::nullopt;
    }
}

GamePoint levelPoint(int level)
{
    static const GamePoint points[5] = {{952, 143}, {948, 208}, {962, 276}, {952, 347}, {951, 409}};
    return points[qBound(0, level, 4)];
}

int autoFarmLevel(int level) { return qBound(1, level, 4); }

GamePoint autoFarmLevelPoint(int level)
{
    static const GamePoint points[5] = {{1044, 292}, {1044, 292}, {1047, 402}, {1041, 518}, {1045, 627}};
    return points[autoFarmLevel(level)];
}

GamePoint autoFarmRegionPoint(int d)
{
    switch (regionOf(d)) {
    case Region::Karzhan: return {883, 354};
    case Region::Ellunia:
    case Region::Khalderun: return {875, 467};
    case Region::Lumel:
    case Region::Sacreon: return {875, 590};
    }
    return {883, 354};
}

StageTap autoFarmStageTap(int d)
{
    static const GamePoint taps[kDungeons] = {
        {319, 373}, {261, 481}, {249, 593}, {317, 269}, // Karzhan
        {319, 373}, {261, 481}, {249, 593}, {317, 269}, // Ellunia
        {225, 384}, {254, 495}, {249, 593}, {216, 269}, // Lumel
        {326, 606}, {325, 616}, {328, 381}, {331, 491}, {319, 267}, // Khalderun
        {225, 369}, {254, 495}, {216, 269}, // Sacreon
    };
    return {taps[qBound(0, d, kDungeons - 1)], d == 13};
}

bool processesRemainingSlots(int d) { return d == 3 || d == 7 || d == 10 || d == 15 || d == 18; }

bool ContabilizaWin(RunState &rs, int &runs, bool &leaving)
{
    if (!rs.Contar)
        return false;
    rs.Contar = false;
    ++rs.Vitoria;
    --runs;
    if (runs <= 0) {
        runs = 0;
        leaving = true;
    }
    return true;
}

bool countDefeat(RunState &rs, int &runs, bool &leaving)
{
    if (!rs.Contar)
        return false;
    rs.Contar = false;
    ++rs.Derrota;
    --runs;
    if (runs < 1) {
        runs = 0;
        leaving = true;
    }
    return true;
}

bool mayBuyEnergy(bool optionOn, int boughtThisRun) { return optionOn && boughtThisRun < kMaxRefills; }

} // namespace dimension

// --- The steps ------------------------------------------------------------------------------------

namespace {
const QString kPathTimer = QStringLiteral("tmCaminhoDimension");
const QString kRunTimer = QStringLiteral("tmDimensionRun");


int target(Bot &bot) { return qBound(0, bot.settings().index(Ctl::cbDimension), dimension::kDungeons - 1); }
QString targetName(Bot &bot) { return bot.settings().currentItem(Ctl::cbDimension); }
bool ownTab(Bot &bot) { return bot.activePage() == Tab::Dimension; }
bool leaving(Bot &bot) { return bot.timers().tag(kRunTimer) == dimension::kLeaving; }
void setLeaving(Bot &bot, bool on) { bot.timers().setTag(kRunTimer, on ? dimension::kLeaving : 0); }

TemplateSearch levelImage(int level)
{
    static const TemplateSearch levels[5] = {kLevel1, kLevel2, kLevel3, kLevel4, kLevel5};
    return levels[qBound(0, level, 4)];
}

void lowerLevel(Bot &bot)
{
    const int level = bot.settings().index(Ctl::cbLevel);
    if (level > 0)
        bot.settings().setIndex(Ctl::cbLevel, level - 1);
}

void tap(Bot &bot, const GamePoint &p) { bot.tapFixed(p.x, p.y); }

// `HumanizarTempoDim`: a random pause of up to four seconds.
void humanizeDim(Bot &bot) { bot.wait(bot.input().Random(4000)); }

SingleDropSpot dimensionDropSpot() { return {{kSellRune1, kSellRune2}, QPoint(891, 194), false}; }
} // namespace

void DimensionHole::walkAgain(Bot &bot)
{
    if (ownTab(bot))
        bot.timers().enable(kPathTimer);
}

void DimensionHole::runAgain(Bot &bot)
{
    if (ownTab(bot))
        bot.timers().enable(kRunTimer);
}

bool DimensionHole::energyOffer(Bot &bot, bool fromPath)
{
    if (!bot.sees(kEnergyOffer))
        return false;
    // A new Start zeroes the engine's refill count: the dimension's count starts again too.
    if (bot.refillsUsed() < refillsSeen_)
        refillsBought_ = 0;
    refillsSeen_ = bot.refillsUsed();
    if (!dimension::mayBuyEnergy(bot.settings().checked(Ctl::chkDimRefill), refillsBought_)) {
        bot.tapFixed(751, 436);
        setLeaving(bot, true);
        if (fromPath) {
            bot.state().AutoFarmAberto = false;
            refillsBought_ = 0;
            bot.watchdog().VoltarInicio();
            return true;
        }
        return false;
    }
    bot.tapFixed(526, 435);
    const RefillOutcome r = RecarregaRefil(bot);
    if (r == RefillOutcome::Bought)
        ++refillsBought_;
    refillsSeen_ = bot.refillsUsed();
    if (r == RefillOutcome::WentHome) {
        refillsBought_ = 0;
        return true;
    }
    return false;
}

void DimensionHole::EscolheLevelAutoFarm(Bot &bot)
{
    Settings &s = bot.settings();
    if (s.index(Ctl::cbLevel) == 0)
        s.setIndex(Ctl::cbLevel, 1);
    tap(bot, dimension::autoFarmLevelPoint(s.index(Ctl::cbLevel)));
    if (bot.tapIfFound(kLevelLocked))
        lowerLevel(bot);
}

bool DimensionHole::walkIn(Bot &bot)
{
    RunState &rs = bot.state();
    Settings &s = bot.settings();
    const int d = target(bot);
    bot.tapIfFound(kHome);
    if (bot.sees(kBackMap) && bot.input().ArrastarTela(QStringLiteral("D"))) {
        bot.wait(1000);
        bot.tapFixed(826, 545);
        bot.capture();
        bot.tapIfFound(kHoleYes);
    }
    if (bot.sees(kInside)) {
        const dimension::Region r = dimension::regionOf(d);
        if (r == dimension::Region::Sacreon) {
            const int x = bot.input().Random(50);
            bot.input().ArrastarADB(x + 1220, 250, x + 80, 250);
            bot.wait(500);
        }
        tap(bot, dimension::holeRegionPoint(r));
    }
    for (const TemplateSearch &map : {kMapKarzhan, kMapEllunia, kMapLumel, kMapKhalderun, kMapSacreon})
        if (bot.sees(map)) {
            tap(bot, dimension::regionMapPoint(d));
            break;
        }
    if (bot.sees(kLevelButton))
        if (const auto column = dimension::levelColumnPoint(d))
            tap(bot, *column);
    bool levelRight = bot.sees(levelImage(s.index(Ctl::cbLevel)));
    if (!levelRight) {
        const QPoint button = bot.find(kLevelButton);
        if (hit(button)) {
            bot.tapFound(button);
            tap(bot, dimension::levelPoint(s.index(Ctl::cbLevel)));
            if (bot.tapIfFound(kLevelLocked) || bot.tapIfFound(kLevelLockedb))
                lowerLevel(bot);
        }
        levelRight = bot.sees(levelImage(s.index(Ctl::cbLevel)));
    }
    if (levelRight) {
        const QPoint start = bot.find(kStartBattle);
        if (hit(start)) {
            bot.tapFound(start);
            rs.Contar = true;
            bot.timers().enable(kRunTimer);
            return true;
        }
    }
    if (bot.sees(kBatalha)) {
        rs.Contar = true;
        bot.timers().enable(kRunTimer);
        return true;
    }
    return false;
}

void DimensionHole::pathStep(Bot &bot)
{
    const kit::ReentryGuard once(inPathStep_);
    if (!once)
        return;
    RunState &rs = bot.state();
    if (!beginStep(bot, kPathTimer, StepRole::Path, 78, targetName(bot)))
        return;
    if (bot.sees(kHome))
        rs.AutoFarmAberto = false;
    if (bot.sees(kRepeatPrep)) {
        RepeatPrepOpened(bot, kRunTimer);
        return;
    }
    if (energyOffer(bot, true))
        return;
    if (bot.settings().checked(Ctl::chkGatewayDim) && !rs.AutoFarmAberto) {
        AbreAutoFarm(bot);
        if (!rs.Stoped)
            walkAgain(bot);
        return;
    }
    if (rs.AutoFarmAberto) {
        if (hit(findFirst(bot, {kEndRepeat, kRepeatReplay}))) {
            bot.timers().enable(kRunTimer);
            return;
        }
        const int d = target(bot);
        if (bot.sees(kChoiceWorldMap))
            bot.tapFixed(1103, 152);
        if (bot.sees(kChoiceDimension)) {
            const int x = 1050 + bot.input().Random(50);
            if (d < 12)
                bot.input().ArrastarADB(x, 241, x, 552);
            else
                bot.input().ArrastarADB(x, 552, x, 241);
            bot.wait(500);
            tap(bot, dimension::autoFarmRegionPoint(d));
        }
        for (const TemplateSearch &list : {kAfKarzhan, kAfEllunia, kAfLumel, kAfKhalderun, kAfSacreon}) {
            if (!bot.sees(list))
                continue;
            const dimension::StageTap st = dimension::autoFarmStageTap(d);
            if (st.drag) {
                bot.input().ArrastarADB(330, 546, 330, 432);
                bot.wait(500);
            }
            tap(bot, st.tap);
            EscolheLevelAutoFarm(bot);
            break;
        }
        if (bot.sees(kRepeatPrep)) {
            RepeatPrepOpened(bot, kRunTimer);
            return;
        }
    } else if (walkIn(bot)) {
        return;
    }
    bot.tapIfFound(kHome);
    if (afterFreezeEnds(bot))
        return;
    walkAgain(bot);
}

bool DimensionHole::leaveInventoryFull(Bot &bot)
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

void DimensionHole::runStep(Bot &bot)
{
    const kit::ReentryGuard once(inRunStep_);
    if (!once)
        return;
    RunState &rs = bot.state();
    Settings &s = bot.settings();
    if (!beginStep(bot, kRunTimer, StepRole::Run, 65, targetName(bot)))
        return;
    settlePendingDrop(bot, dimensionDropSpot());
    if (afterFreezeEnds(bot))
        return;
    answerBattleScreen(bot, BattleScreen::DontShowAgain);
    if (leaveInventoryFull(bot))
        return;
    if (energyOffer(bot, false) || rs.Stoped)
        return;
    answerBattleScreen(bot, BattleScreen::LevelUp);
    if (bot.sees(kMax2ndAwak)) {
        if (s.checked(Ctl::chkSecWaking)) {
            s.setNumber(Ctl::edtDimensionRuns, 0);
            bot.tapFixed(751, 477);
            rs.AutoFarmAberto = false;
            bot.watchdog().VoltarInicio();
            return;
        }
        bot.tapFixed(532, 474);
    }
    if (hit(findFirst(bot, {kEndRepeat, kEndRepeatReserved, kRepeatReplay})))
        rs.AutoFarmAberto = true;
    if (rs.AutoFarmAberto)
        runRepeat(bot);
    else
        runSingle(bot);
}

void DimensionHole::endRepeatBattle(Bot &bot)
{
    if (!bot.tapIfFound(kEndRepeat))
        return;
    bot.state().TempoParado = 0;
    bot.wait(5000);
    answerBattleScreen(bot, BattleScreen::ConfirmEndRepeat);
}

void DimensionHole::runRepeat(Bot &bot)
{
    RunState &rs = bot.state();
    Settings &s = bot.settings();
    bot.tapIfFound(screens::kRunaUpResultOK);
    bot.tapIfFound(screens::kRunaCloseButtonPowerUp);
    bot.tapIfFound(screens::kAutoFarmYesSellHighGrade);
    bot.tapIfFound(kYesSellGrind);
    if (bot.sees(screens::kAutoFarmSellRune))
        bot.tapFixed(883, 140);
    const QPoint prep = bot.find(kRepeatPrep);
    if (hit(prep)) {
        VerificaRepeatBattlex30(bot);
        rs.SlotAutoFarm = 1;
        rs.AutoFarmAberto = true;
        rs.AutoFarmAtual = bot.activePage();
        bot.tapIfFound(kRepeatPrep);
        answerBattleScreen(bot, BattleScreen::DontShowAgain);
        if (leaveInventoryFull(bot))
            return;
        if (!rs.ExecutandoDailyQuest && ExecutaSegundoPlano(bot))
            return;
    }
    const int runs = s.number(Ctl::edtDimensionRuns);
    if (runs <= 0 || (runs <= 10 && bot.sees(runsLeft(runs))))
        endRepeatBattle(bot);
    if (findBattleScreen(bot, BattleScreen::RepeatRunning)) {
        if (s.checked(Ctl::chkRepeatBattlex30) || !ProcessaFimAutoFarm(bot, rs.SlotAutoFarm)) {
            rs.TempoParado = 0;
            bot.wait(5000);
        } else {
            ++rs.SlotAutoFarm;
        }
    }
    answerBattleScreen(bot, BattleScreen::SiegePopup);
    answerBattleScreen(bot, BattleScreen::DefeatBanner);
    if (hit(bot.find(kRepeatReplay))) {
        rs.TempoParado = 0;
        const int before = rs.Vitoria + rs.Derrota;
        AutoFarmRuns(bot);
        // The repeat battle's runs are runs of the count too.
        const int fought = rs.Vitoria + rs.Derrota - before;
        s.setNumber(Ctl::edtDimensionRuns, qMax(0, s.number(Ctl::edtDimensionRuns) - fought));
        if (dimension::processesRemainingSlots(target(bot)))
            for (; rs.SlotAutoFarm <= 40 && !rs.Stoped; ++rs.SlotAutoFarm)
                if (!ProcessaFimAutoFarm(bot, rs.SlotAutoFarm))
                    break;
        if (rs.Stoped)
            return;
        if (s.checked(Ctl::chkSecWaking)
            && (hit(findFirst(bot, {kAfMax2ndAwak, kAfMax2ndAwakb})) || bot.sees(kAfFullArt))) {
            leaveAtSafePoint(bot, 1196, 99);
            return;
        }
        if (s.number(Ctl::edtDimensionRuns) > 0) {
            if (interruptPending(bot) || bot.sees(kInventorySpace)) {
                leaveAtSafePoint(bot, 1187, 89);
                return;
            }
            bot.tapIfFound(kRepeatReplay);
            for (int i = 0; i < 20 && !rs.Stoped; ++i) {
                bot.wait(1000);
                bot.capture();
                if (!bot.tapIfFound(kRepeatReplay))
                    break;
            }
        } else {
            bot.tapFixed(1187, 89);
            rs.AutoFarmAberto = false;
            // The count is used up: the task list goes on with its next task.
            rs.ModuloGuardado = 99;
            bot.watchdog().VoltarInicio();
            return;
        }
    }
    if (bot.sees(kRewardsToSort))
        bot.tapFixed(528, 434);
    runAgain(bot);
}

void DimensionHole::win(Bot &bot)
{
    int runs = bot.settings().number(Ctl::edtDimensionRuns);
    bool leave = false;
    if (dimension::ContabilizaWin(bot.state(), runs, leave)) {
        bot.stats().AtualizarStatus();
        bot.settings().setNumber(Ctl::edtDimensionRuns, runs);
        if (leave)
            setLeaving(bot, true);
    }
}

void DimensionHole::runSingle(Bot &bot)
{
    RunState &rs = bot.state();
    Settings &s = bot.settings();
    auto leaveNow = [&](int x, int y) {
        rs.AutoFarmAberto = false;
        setLeaving(bot, false);
        if (x > 0)
            bot.tapFixed(x, y);
        bot.watchdog().VoltarInicio();
    };
    const QPoint start = findFirst(bot, {kBatalha, kStartBattle});
    if (hit(start)) {
        if (leaving(bot) || interruptPending(bot)) {
            leaveNow(0, 0);
            return;
        }
        bot.tapFound(start);
        rs.Contar = true;
    }
    const QPoint noRevive = bot.find(kNoRevive);
    if (hit(noRevive)) {
        humanizeDim(bot);
        if (s.checked(Ctl::chkDimRevive)) {
            bot.tapIfFound(kRevive);
        } else {
            bot.tapFound(noRevive);
            rs.IsDead = true;
            int runs = s.number(Ctl::edtDimensionRuns);
            bool leave = false;
            if (dimension::countDefeat(rs, runs, leave)) {
                bot.stats().AtualizarStatus();
                s.setNumber(Ctl::edtDimensionRuns, runs);
            }
            if (s.number(Ctl::edtDimensionRuns) < 1)
                setLeaving(bot, true);
        }
        runAgain(bot);
        return;
    }
    const QPoint victory = bot.find(kVictory);
    if (hit(victory)) {
        humanizeDim(bot);
        if (rs.IsDead) {
            // The end screen of a lost battle: nothing to open, nothing to count.
            rs.IsDead = false;
        } else {
            bot.tapFound(victory);
            bot.wait(500);
            bot.tapFound(victory);
        }
        runAgain(bot);
        return;
    }
    if (hit(findFirst(bot, {kSellRune1, kSellRune2}))) {
        const SingleDropResult r = ProcessaDropUnico(bot, dimensionDropSpot());
        if (r != SingleDropResult::NotTaken)
            win(bot);
        bot.stats().AtualizarStatus();
        runAgain(bot);
        return;
    }
    if (bot.sees(kOkGrind)) {
        const GrindGemVerdict v = VerificaGrindGem(bot);
        win(bot);
        const int print = s.index(Ctl::rgPrint);
        if ((print == 1 && !v.sell) || print == 2)
            ScreenShotRunes(bot, !v.sell);
        if (v.sell) {
            if (bot.tapIfFound(kRiftRaidSell)) {
                bot.wait(1000);
                bot.capture();
                if (bot.tapIfFound(kRiftRaidSell))
                    bot.wait(1000);
            }
            bot.capture();
            if (!bot.tapIfFound(kYesSellHeroEnchant) && !bot.tapIfFound(kYesSellGrind))
                bot.wait(1000);
        } else {
            bot.tapIfFound(kOkGrind);
            if (bot.tapIfFound(kOkGrind))
                bot.wait(500);
            bot.wait(1000);
            if (v.kind == 1)
                ++rs.Grinds;
            else if (v.kind == 2)
                ++rs.Gems;
            bot.stats().AtualizarStatus();
        }
        runAgain(bot);
        return;
    }
    if (bot.tapIfFound(kOk)) {
        win(bot);
        runAgain(bot);
        return;
    }
    ReceberRecompensa(bot);
    if (bot.sees(kMaxSecAwakening)) {
        bot.tapIfFound(kMaxSecAwakeningNo);
        if (s.checked(Ctl::chkSecWaking))
            setLeaving(bot, true);
    }
    const QPoint prepare = bot.find(kPrepare);
    if (hit(prepare)) {
        humanizeDim(bot);
        if (leaving(bot) || interruptPending(bot)) {
            leaveNow(1032, 576);
            return;
        }
        bot.tapFound(prepare);
        runAgain(bot);
        return;
    }
    const QPoint replay = bot.find(kReplay);
    if (hit(replay)) {
        humanizeDim(bot);
        if (leaving(bot) || interruptPending(bot)) {
            leaveNow(1044, 583);
            return;
        }
        bot.tapFound(replay);
        rs.Contar = true;
        runAgain(bot);
        return;
    }
    bot.tapIfFound(kOkHalloween);
    bot.tapIfFound(kPlayAuto);
    if (bot.sees(kRunArena))
        rs.TempoParado = 0;
    runAgain(bot);
}

} // namespace qv
