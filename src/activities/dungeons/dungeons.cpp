#include "activities/dungeons/dungeons.h"

#include "activities/dungeons/assets.h"
#include "vision/screens.h"

#include "engine/guards.h"
#include "activities/common/refill.h"
#include "activities/common/repeatbattle.h"
#include "runes/drops.h"
#include "engine/bot.h"
#include "activities/common/battlescreens.h"
#include "activities/common/dropsteps.h"
#include "activities/common/replay.h"
#include "activities/common/rewards.h"
#include "core/runstate.h"
#include "settings/settings.h"
#include "settings/tdm.h"
#include "core/log.h"
#include "engine/watchdog.h"


namespace qv {

using namespace kit;

using namespace dungeon::assets;

namespace {
// The do-not-show-again notice: untick it, then confirm.
void dontShowAgain(Bot &bot)
{
    answerBattleScreen(bot, BattleScreen::DontShowAgain);
}


// The map-drag dungeon entry images are numbered from 1; EXP location 3 (Magic) is the eighth.
int entryNumber(int tab, int dungeonIndex, int expIndex)
{
    if (tab == Tab::EXP)
        return expIndex == 3 ? 8 : expIndex + 1;
    return dungeonIndex + 1;
}

// The EXP location index (cbExp) when the EXP tab is active, else -1.
int expIndexOf(Bot &bot) { return bot.settings().index(Ctl::cbExp); }
} // namespace

// --- Pure parts -----------------------------------------------------------------------------------

namespace dungeon {

int floorCount(int dungeonIndex) { return dungeonIndex >= 0 && dungeonIndex <= 5 ? 12 : 10; }

QStringList floorNames(int dungeonIndex)
{
    QStringList names;
    for (int i = 1; i <= 10; ++i)
        names << QStringLiteral("B%1").arg(i);
    if (floorCount(dungeonIndex) == 12)
        names << QStringLiteral("AN") << QStringLiteral("AH");
    return names;
}

bool dropsArtifacts(int dungeonIndex) { return dungeonIndex == Steel || dungeonIndex == Punishers; }

int floorAfterDungeonChange(int dungeonIndex, int previous, int floor)
{
    if (dungeonIndex > 5 && (floor == AN || floor == AH))
        return B10;
    if (dungeonIndex >= 0 && dungeonIndex < 6 && floor == B10 && previous > 5 && previous != kNoPrevious)
        return AH;
    return floor;
}

int floorAfterFloorChange(int dungeonIndex, int floor)
{
    if (dungeonIndex > 5 && (floor == AN || floor == AH))
        return B10;
    return floor;
}

void cbDungeonsChange(Settings &s, int &previous)
{
    const int d = s.index(Ctl::cbDungeons);
    const int f = floorAfterDungeonChange(d, previous, s.index(Ctl::cbAndar));
    if (f != s.index(Ctl::cbAndar))
        s.setIndex(Ctl::cbAndar, f);
    previous = d;
}

void cbAndarChange(Settings &s)
{
    const int f = floorAfterFloorChange(s.index(Ctl::cbDungeons), s.index(Ctl::cbAndar));
    if (f != s.index(Ctl::cbAndar))
        s.setIndex(Ctl::cbAndar, f);
}

bool useB9Marker(int tab, int dungeonIndex, int expIndex, bool dailyQuest)
{
    if (dailyQuest)
        return true;
    if (tab == Tab::EXP)
        return expIndex <= 2;
    return dungeonIndex >= 0 && dungeonIndex <= 5;
}

FloorPlan floorPlan(int floor, int dungeonIndex, bool b9Marker)
{
    static const GamePoint lowTaps[4] = {{1040, 240}, {1040, 350}, {1034, 462}, {1036, 571}};
    if (floor < B1)
        floor = B1;
    if (floor < B5)
        return {FloorRow::Low, rect(assets::kMarkerB1), lowTaps[floor - B1]};
    if (floor < B9)
        return {FloorRow::Mid, rect(assets::kMarkerB5), lowTaps[floor - B5]};
    const RectSearch marker = rect(b9Marker ? assets::kMarkerB9 : assets::kMarkerB7);
    if (dungeonIndex >= 0 && dungeonIndex <= 5) {
        static const GamePoint highTaps[4] = {{1037, 261}, {1037, 376}, {1041, 488}, {1038, 597}};
        return {FloorRow::High, marker, highTaps[qMin(floor, AH) - B9]};
    }
    // Ten-floor dungeons end at B10, which sits where twelve-floor dungeons show "AH".
    return {FloorRow::High, marker, floor == B9 ? GamePoint{1041, 488} : GamePoint{1038, 597}};
}

QStringList entryImages(int tab, int dungeonIndex, int expIndex)
{
    const int n = entryNumber(tab, dungeonIndex, expIndex);
    QStringList names{QStringLiteral("DG%1.bmp").arg(n)};
    const int index = tab == Tab::EXP ? expIndex : dungeonIndex;
    if (index == 0)
        names << QStringLiteral("DG1b.bmp");
    if (index == 2 || (tab == Tab::Dungeons && index >= 3 && index <= 5))
        names << QStringLiteral("DG%1b.bmp").arg(n);
    return names;
}

const QList<RevisaRule> &revisaDungeonOrder()
{
    static const QList<RevisaRule> rules = {
        {{"DGRevNecroAbissalH.bmp", 50, 640, 6, 750, 43}, Necro},
        {{"DGRevNecroAbissalN.bmp", 50, 640, 6, 750, 43}, Necro},
        {{"DGRevGiganteAbissalH.bmp", 50, 649, 6, 701, 43}, Giant},
        {{"DGRevGiganteAbissalN.bmp", 50, 649, 6, 701, 43}, Giant},
        {{"DGRevSpiritualAbissalH.bmp", 50, 562, 17, 635, 28}, Spiritual},
        {{"DGRevSpiritualAbissalN.bmp", 50, 544, 16, 618, 28}, Spiritual},
        {{"DGRevDragonAbissalH.bmp", 50, 651, 8, 684, 42}, Dragon},
        {{"DGRevDragonAbissalN.bmp", 50, 651, 8, 684, 42}, Dragon},
        {{"DGRev0.bmp", 50, 649, 6, 701, 43}, 0},
        {{"DGRev1.bmp", 50, 649, 6, 701, 43}, 1},
        {{"DGRev2.bmp", 50, 649, 6, 701, 43}, 2},
        {{"DGRev3.bmp", 50, 649, 6, 701, 43}, 3},
    };
    return rules;
}

} // namespace dungeon

// --- Helpers on the device ------------------------------------------------------------------------

int RevisaDungeon(Bot &bot)
{
    bot.wait(1000);
    bot.capture();
    for (const auto &r : dungeon::revisaDungeonOrder())
        if (bot.sees(toSearch(r.search)))
            return r.result;
    return dungeon::kNotRecognised;
}

void SobeListaDungeon(Bot &bot)
{
    if (bot.state().Stoped)
        return;
    const int x = 175 + bot.input().Random(200);
    bot.input().ArrastarADB(x, 428, x, 315);
    bot.wait(500);
}

bool EscolheAndar(Bot &bot)
{
    RunState &rs = bot.state();
    Settings &s = bot.settings();
    const int x = 580 + bot.input().Random(310);
    const int dungeonIndex = s.index(Ctl::cbDungeons);
    const bool b9 = dungeon::useB9Marker(bot.activePage(), dungeonIndex, expIndexOf(bot), rs.ExecutandoDailyQuest);
    for (int attempt = 0; attempt < 30; ++attempt) {
        rs.TempoParado = 0;
        if (rs.Stoped)
            return false;
        const dungeon::FloorPlan plan = dungeon::floorPlan(s.index(Ctl::cbAndar), dungeonIndex, b9);
        switch (plan.row) {
        case dungeon::FloorRow::Low:
            bot.input().ArrastarADB(x, 215, x, 630);
            bot.waitAdb();
            bot.wait(1000);
            break;
        case dungeon::FloorRow::Mid:
            bot.input().ArrastarADB(x, 215, x, 630);
            bot.wait(1000);
            bot.input().ArrastarADB(x, 215, x, 630);
            bot.wait(1000);
            bot.input().ArrastarADB(x, 652, x, 202);
            bot.wait(1000);
            break;
        case dungeon::FloorRow::High:
            bot.input().ArrastarADB(x, 630, x, 215);
            bot.waitAdb();
            bot.wait(1000);
            break;
        }
        bot.capture();
        if (!bot.sees(toSearch(plan.marker)))
            continue;
        bot.tapFixed(plan.tap.x, plan.tap.y);
        if (plan.row != dungeon::FloorRow::High || !bot.sees(kClosedStage))
            return true;
        // A locked stage: close the notice and try the floor below.
        bot.tapFixed(640, 434);
        const int floor = s.index(Ctl::cbAndar);
        if (floor > 0)
            s.setIndex(Ctl::cbAndar, floor - 1);
    }
    if (!bot.tapIfFound(kToaClose1))
        bot.tapIfFound(kToaClose2);
    bot.wait(1000);
    bot.tapIfFound(kBackMap);
    return false;
}

void CorrecaoErroUpRune(Bot &bot)
{
    bot.tapIfFound(kUpResultOk);
    if (!bot.tapIfFound(kRuneClosePowerUp))
        bot.tapIfFound(kArtefClosePowerUp);
    bot.tapIfFound(kSellHighGradeUp);
    bot.tapIfFound(kYesSellGrind);
    if (bot.sees(kAutoFarmSellRune))
        bot.tapFixed(883, 140);
}

bool dropsArtifactsHere(Bot &bot)
{
    return bot.activePage() == Tab::Dungeons && dungeon::dropsArtifacts(bot.settings().index(Ctl::cbDungeons));
}

SingleDropResult handleSingleDrop(Bot &bot)
{
    DropHandler drops(dropScreenFor(bot), dropSettingsFor(bot), bot.state());
    return drops.ProcessaDropUnico(dungeonDropSpot(dropsArtifactsHere(bot)));
}

// --- The steps ------------------------------------------------------------------------------------

namespace {
const QString kPathTimer = QStringLiteral("tmCaminhoDungeon");
const QString kRunTimer = QStringLiteral("tmDungeonRun");
const QString kChestTimer = QStringLiteral("tmDungeonChest");
// The EXP tab marks a run that has used up its count with tag 10 on its run timer.
const QString kExpRunTimer = QStringLiteral("tmExpRun");

QString dungeonTitle(Bot &bot)
{
    if (bot.activePage() == Tab::EXP)
        return bot.settings().currentItem(Ctl::cbExp);
    return bot.settings().currentItem(Ctl::cbDungeons);
}

bool expFinishing(Bot &bot) { return bot.activePage() == Tab::EXP && bot.timers().tag(kExpRunTimer) == 10; }
void endExpRun(Bot &bot) { bot.timers().setTag(kExpRunTimer, 0); }

// Out of energy outside an EXP run that is finishing: the refill, which may end the activity.
bool refillEndsStep(Bot &bot)
{
    const QPoint refill = bot.find(kTelaRefil);
    return hit(refill) && bot.timers().tag(kExpRunTimer) == 0 && PreRefil(bot, refill) == RefillOutcome::WentHome;
}

// A full rune or artifact inventory ends the activity.
bool leftWithInventoryFull(Bot &bot)
{
    if (!answerBattleScreen(bot, BattleScreen::InventoryFull))
        return false;
    bot.state().AutoFarmAberto = false;
    bot.watchdog().VoltarInicio();
    return true;
}
} // namespace

bool Dungeons::ownTabActive(Bot &bot) const
{
    const int tab = bot.activePage();
    return tab == Tab::Dungeons || (tab == Tab::EXP && expUsesDungeonTimers(expIndexOf(bot)));
}

// The next tick of the same step, while the dungeon's tab (or its EXP location) is still active.
void Dungeons::walkAgain(Bot &bot)
{
    if (ownTabActive(bot))
        bot.timers().enable(kPathTimer);
}

void Dungeons::runAgain(Bot &bot)
{
    if (ownTabActive(bot))
        bot.timers().enable(kRunTimer);
}

void Dungeons::chestAgain(Bot &bot)
{
    if (ownTabActive(bot))
        bot.timers().enable(kChestTimer);
}

void Dungeons::startRun(Bot &bot) { bot.timers().enable(kRunTimer); }

void Dungeons::pathStep(Bot &bot)
{
    // The portal search taps for a minute of game time; the watchdog may switch this timer on
    // again meanwhile, and a second search inside the first would tap over it.
    const kit::ReentryGuard once(inPathStep_);
    if (!once)
        return;
    RunState &rs = bot.state();
    Settings &s = bot.settings();
    if (!beginStep(bot, kPathTimer, StepRole::Path, 58, dungeonTitle(bot)))
        return;
    const int tab = bot.activePage();
    const int dg = s.index(Ctl::cbDungeons);
    const int exp = expIndexOf(bot);

    bot.tapIfFound(kExpSlotsFull);
    if (bot.sees(kHome))
        rs.AutoFarmAberto = false;
    if (bot.sees(kRepeatPrep)) {
        RepeatPrepOpened(bot, kRunTimer);
        return;
    }
    if (s.checked(Ctl::chkGatewayDungeon) && !rs.AutoFarmAberto) {
        AbreAutoFarm(bot);
        if (!rs.Stoped)
            walkAgain(bot);
        return;
    }
    if (rs.AutoFarmAberto) {
        if (hit(findFirst(bot, {kEndRepeat, kRepeatReplay}))) {
            rs.AutoFarmAberto = true;
            startRun(bot);
            return;
        }
        if (bot.sees(kChoiceWorldMap))
            bot.tapFixed(854, 346);
        if (bot.sees(kChoiceDimension))
            bot.tapFixed(908, 156);
        if (bot.sees(kRepeatPrep)) {
            RepeatPrepOpened(bot, kRunTimer);
            return;
        }
    } else {
        bot.tapIfFound(kHome);
        const QPoint m = bot.find(kMasmorra);
        if (hit(m)) {
            bot.tapFound(m);
            bot.wait(1000);
            rs.ContadorGeral = 0;
        } else if (bot.sees(kBackMap) && bot.input().ArrastarTela(QStringLiteral("E"))) {
            bot.tapIfFound(kMasmorra);
            bot.wait(1000);
            bot.capture();
            rs.ContadorGeral = 0;
        }
        if (bot.sees(kBatalha)) {
            startRun(bot);
            return;
        }
    }
    if (rs.ExecutandoDailyQuest) {
        EscolheAndar(bot);
        startRun(bot);
        return;
    }
    const bool secret = tab == Tab::Dungeons && dg == dungeon::SecretDG;
    if (bot.sees(kMasmorraEscolha)) {
        ++rs.ContadorGeral;
        if (!secret) {
            QPoint entry;
            for (const QString &name : dungeon::entryImages(tab, dg, exp)) {
                const QByteArray file = name.toLatin1();
                entry = bot.find(TemplateSearch{file.constData(), 50, kEntryColumn});
                if (hit(entry))
                    break;
            }
            if (hit(entry)) {
                bot.tapFound(entry);
                bot.wait(500);
                EscolheAndar(bot);
                if (bot.sees(kRepeatPrep) || bot.sees(kBatalha)) {
                    VerificaRepeatBattlex30(bot);
                    const bool check = (tab == Tab::Dungeons && dg < 4) || (tab == Tab::EXP && exp < 3);
                    const int wanted = tab == Tab::EXP ? exp : dg;
                    if (check && RevisaDungeon(bot) != wanted) {
                        // Another dungeon is open: leave its preparation and walk again.
                        const bool cancelled = bot.tapIfFound(kCancelToa) || bot.tapIfFound(kCancelToab);
                        if (cancelled || tab == Tab::EXP) {
                            walkAgain(bot);
                            return;
                        }
                    }
                }
            }
        } else {
            const QPoint p = bot.find(kSecret);
            if (hit(p)) {
                bot.tapFound(p);
                bot.tapFixed(1042, 241);
                OpenDungeon = true;
            }
        }
    }
    bot.tapIfFound(kCloseOffer);
    if (bot.sees(kClosePurchaseItem)) {
        bot.tapFixed(788, 69);
        bot.wait(1000);
        bot.tapIfFound(kClosePurchaseItemYes);
    }
    const QPoint refill = bot.find(kTelaRefil);
    if (hit(refill) && PreRefil(bot, refill) == RefillOutcome::WentHome)
        return;
    if (afterFreezeEnds(bot))
        return;
    if (!OpenDungeon && rs.ContadorGeral > 2 && bot.sees(kMasmorraEscolha)) {
        const bool first = (tab == Tab::Dungeons && dg == dungeon::Giant) || (tab == Tab::EXP && exp == 0);
        if (!first)
            SobeListaDungeon(bot);
    }
    if (rs.ContadorGeral > 20) {
        const QPoint p = findFirst(bot, {kArenaClose1, kArenaClose2});
        if (hit(p)) {
            bot.tapFound(p);
            rs.ContadorGeral = 0;
        }
    }
    if (bot.sees(kPrevStage)) {
        const QPoint ok = bot.find(kPrevStageOk);
        const int floor = s.index(Ctl::cbAndar);
        if (floor > 0)
            s.setIndex(Ctl::cbAndar, floor - 1);
        if (hit(ok))
            bot.tapFound(ok);
    }
    walkAgain(bot);
}

bool Dungeons::outOfEnergyEndsRun(Bot &bot, bool finishing)
{
    const QPoint p = bot.find(kTelaRefil);
    if (!hit(p))
        return false;
    if (!finishing)
        return PreRefil(bot, p) == RefillOutcome::WentHome;
    // An EXP run that has used up its count does not buy energy: it closes the dialog and ends.
    bot.tapFixed(949, 200);
    endExpRun(bot);
    bot.state().AutoFarmAberto = false;
    bot.watchdog().VoltarInicio();
    return true;
}

bool Dungeons::startRepeatBattle(Bot &bot, bool finishing)
{
    RunState &rs = bot.state();
    if (outOfEnergyEndsRun(bot, finishing))
        return false;
    VerificaRepeatBattlex30(bot);
    rs.AutoFarmAberto = true;
    rs.AutoFarmAtual = bot.activePage();
    if (lowVictoryRateStop(rs.Vitoria, rs.Derrota)) {
        const QString message = lowVictoryRateMessage(bot.session().Idioma);
        bot.noteActivityEnd(QStringLiteral("low-rate"), message);
        bot.tell(message);
        // Left with no timer on, the stall recovery would restart the game and resume this same
        // dungeon, losing on: it goes home, and the dispatcher takes the next task or ends the run.
        rs.AutoFarmAberto = false;
        if (!rs.Stoped)
            bot.watchdog().VoltarInicio();
        return false;
    }
    bot.tapIfFound(kRepeatPrep);
    rs.SlotAutoFarm = 1;
    dontShowAgain(bot);
    if (leftWithInventoryFull(bot))
        return false;
    // Minimised behind an activity played in front, the step ends; otherwise it watches.
    return rs.ExecutandoDailyQuest || !ExecutaSegundoPlano(bot);
}

void Dungeons::runStep(Bot &bot)
{
    // A long step (a result list read by OCR) waits with the event loop running; the watchdog
    // may switch this timer on again meanwhile. The step that is running re-arms itself when it
    // ends, so a second one inside it would only count the same runs and drops twice.
    const kit::ReentryGuard once(inRunStep_);
    if (!once)
        return;
    RunState &rs = bot.state();
    bot.timers().disable(kChestTimer);
    const QString title = rs.ExecutandoDailyQuest ? QStringLiteral("DailyQuest") : dungeonTitle(bot);
    if (!beginStep(bot, kRunTimer, StepRole::Run, 68, title))
        return;
    settlePendingDrop(bot, dungeonDropSpot(dropsArtifactsHere(bot)));
    if (afterFreezeEnds(bot))
        return;
    OpenDungeon = false;

    const bool finishing = expFinishing(bot);
    if (outOfEnergyEndsRun(bot, finishing))
        return;
    answerBattleScreen(bot, BattleScreen::LevelUp);
    if (bot.sees(kRepeatPrep) && !startRepeatBattle(bot, finishing))
        return;
    if (rs.AutoFarmAberto)
        runRepeat(bot);
    else
        runSingle(bot);
}

void Dungeons::runRepeat(Bot &bot)
{
    RunState &rs = bot.state();
    CorrecaoErroUpRune(bot);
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
    const QPoint replay = bot.find(kRepeatReplay);
    if (hit(replay)) {
        rs.TempoParado = 0;
        AutoFarmRuns(bot);
        const int tab = bot.activePage();
        if ((tab == Tab::Dungeons && bot.settings().index(Ctl::cbDungeons) < 6)
            || (tab == Tab::EXP && expIndexOf(bot) < 3))
            processRemainingSlots(bot);
        rs.TempoParado = 0;
        if (rs.ExecutandoDailyQuest || interruptPending(bot) || bot.sees(kInventorySpace)) {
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
    }
    if (bot.sees(kRewardsToSort))
        bot.tapFixed(528, 434);
    runAgain(bot);
}

void Dungeons::processRemainingSlots(Bot &bot)
{
    RunState &rs = bot.state();
    for (; rs.SlotAutoFarm <= 40 && !rs.Stoped; ++rs.SlotAutoFarm) {
        if (!ProcessaFimAutoFarm(bot, rs.SlotAutoFarm))
            break;
        if (bot.sees(kRepeatReplay))
            continue;
        // A power-up left its dialog open over the list.
        if (bot.tapIfFound(kStopUpRune)) {
            bot.wait(3000);
            bot.capture();
            if (bot.tapIfFound(kStopUpRune))
                bot.wait(3000);
        }
        CorrecaoErroUpRune(bot);
    }
}

namespace {
using C = ReplayCase;
using M = ReplayMove;
// The result screen's replay buttons, in the order they are looked for.
const QList<ReplayButton> &dungeonReplayButtons()
{
    static const QList<ReplayButton> buttons{
        {"replay", {kReplayDG, kReplayDGb}, {726, 451}, true,
         {{C::Finishing, M::LeaveEndingExp}, {C::Interrupt, M::LeaveEndingExp}, {C::Defeat, M::TapPrepare}, {C::Always, M::Replay}}},
        {"secret dungeon replay", {kReplaySD}, {1037, 577}, false,
         {{C::Prepare, M::TapPrepare}, {C::Finishing, M::TapPrepare}, {C::Interrupt, M::Leave}, {C::Always, M::Replay}}},
        {"prepare", {kDGPrepare}, {1037, 577}, false,
         {{C::ExpTab, M::MarkPrepare}, {C::Interrupt, M::Leave}, {C::Always, M::TapPrepare}}},
        {"replay, no energy left", {kReplayDG0}, {1037, 577}, true,
         {{C::Finishing, M::LeaveEndingExp}, {C::Interrupt, M::Leave}, {C::Prepare, M::TapPrepare}, {C::Always, M::Replay}}},
        {"replay, ten energy", {kReplayDGb10}, {1037, 577}, false,
         {{C::Prepare, M::TapPrepare}, {C::Interrupt, M::Leave}, {C::Always, M::Replay}}},
    };
    return buttons;
}
} // namespace

bool Dungeons::startBattle(Bot &bot)
{
    RunState &rs = bot.state();
    const Match start = bot.find(kBatalha);
    if (!start)
        return true;
    if (expFinishing(bot)) {
        endExpRun(bot);
        rs.AutoFarmAberto = false;
        bot.watchdog().VoltarInicio();
        return false;
    }
    bot.tapFound(start.pos);
    rs.Contar = true;
    bot.wait(1000);
    dontShowAgain(bot);
    dontShowAgain(bot);
    if (leftWithInventoryFull(bot))
        return false;
    if (bot.sees(kLeaderSkill))
        bot.tapIfFound(kExpStartYes);
    return true;
}

void Dungeons::countRefusedRevive(Bot &bot)
{
    const Match noRevive = findBattleScreen(bot, BattleScreen::ReviveOffer);
    if (!noRevive)
        return;
    RunState &rs = bot.state();
    const bool expTab = bot.activePage() == Tab::EXP;
    bot.tapFound(noRevive.pos);
    int runs = bot.settings().number(Ctl::edtExpRuns);
    bool expDone = false;
    countDefeatNoRevive(rs, expTab, runs, expDone);
    if (expTab) {
        bot.settings().setNumber(Ctl::edtExpRuns, runs);
        if (expDone)
            bot.timers().setTag(kExpRunTimer, 10);
    }
    bot.stats().AtualizarStatus();
}

void Dungeons::whileFighting(Bot &bot)
{
    bot.tapIfFound(kClosePurchase);
    bot.tapIfFound(kOkHalloween);
    bot.tapIfFound(kPlayAuto);
    if (hit(findFirst(bot, {kRunning, kRunningb})))
        bot.state().TempoParado = 0;
    ReceberRecompensa(bot);
    answerBattleScreen(bot, BattleScreen::SellHighGrade);
    runAgain(bot);
}

void Dungeons::runSingle(Bot &bot)
{
    RunState &rs = bot.state();
    const int tab = bot.activePage();
    if (!startBattle(bot))
        return;

    ReplayContext ctx;
    ctx.expTab = tab == Tab::EXP;
    ctx.finishing = expFinishing(bot);
    ctx.prepare = rs.Prepare && ctx.expTab;
    ctx.defeat = {kDefeat1, kDefeatAny};
    ctx.endingExp = [&bot] { endExpRun(bot); };
    switch (walkReplayButtons(bot, dungeonReplayButtons(), ctx)) {
    case ReplayResult::Left: return;
    case ReplayResult::Again: runAgain(bot); return;
    case ReplayResult::NoButton: break;
    }

    // No replay button: a battle running, a defeat, the out-of-energy dialog or the victory.
    countRefusedRevive(bot);
    if (refillEndsStep(bot) || rs.Stoped)
        return;
    // A drop panel: the chest step's work (a step run again after a lost screenshot lands here).
    if (hit(findFirst(bot, {kSellRune1, kSellRune2}))) {
        bot.timers().enable(kChestTimer);
        return;
    }
    const QPoint victory = findBattleScreen(bot, BattleScreen::Victory);
    if (!hit(victory)) {
        whileFighting(bot);
        return;
    }
    bot.input().HumanizarTempo();
    // Each started battle counts once, however often its end screens are seen.
    if (rs.Contar) {
        rs.Contar = false;
        countVictoryScreen(rs);
    }
    bot.stats().AtualizarStatus();
    bot.tapFound(victory);
    bot.wait(1000);
    if (findBattleScreen(bot, BattleScreen::DefeatBanner)) {
        runAgain(bot);
        return;
    }
    bot.tapFound(victory);
    bot.wait(1000);
    bot.timers().enable(kChestTimer);
}

void Dungeons::chestStep(Bot &bot)
{
    bot.timers().disable(kRunTimer);
    if (!beginStep(bot, kChestTimer, StepRole::Chest, 67))
        return;
    settlePendingDrop(bot, dungeonDropSpot(dropsArtifactsHere(bot)));
    if (afterFreezeEnds(bot))
        return;
    if (bot.activePage() == Tab::EXP) {
        const ExpRuns r = useExpRun(bot.settings().number(Ctl::edtExpRuns));
        bot.settings().setNumber(Ctl::edtExpRuns, r.runs);
        if (r.finishing)
            bot.timers().setTag(kExpRunTimer, 10);
    }
    if (refillEndsStep(bot) || bot.state().Stoped)
        return;
    if (hit(findFirst(bot, {kSellRune1, kSellRune2}))) {
        // A drop the game did not take yet is handled again from a fresh screenshot.
        if (handleSingleDrop(bot) == SingleDropResult::NotTaken)
            chestAgain(bot);
        else
            startRun(bot);
        return;
    }
    // A reward pop-up, or the result screen's buttons: the chest is done.
    if (ReceberRecompensa(bot) || hit(findFirst(bot, {kChestReplayDG, kChestReplayDGb})) || bot.sees(kReplaySD)
        || bot.sees(kChestReplayDGb10) || bot.sees(kBatalhaAny)) {
        startRun(bot);
        return;
    }
    for (int i = 0; i < 2; ++i)
        if (answerBattleScreen(bot, BattleScreen::Victory))
            break;
    chestAgain(bot);
}

} // namespace qv
