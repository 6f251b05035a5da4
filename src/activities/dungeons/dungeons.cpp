#include "activities/dungeons/dungeons.h"

#include "engine/guards.h"
#include "engine/refill.h"
#include "runes/drops.h"
#include "engine/bot.h"
#include "activities/common/dropsteps.h"
#include "core/runstate.h"
#include "settings/settings.h"
#include "settings/tdm.h"
#include "core/log.h"
#include "engine/watchdog.h"

namespace qv {

namespace {
// A search of the dungeon steps, written as its template, tolerance and rectangle.
constexpr TemplateSearch S(const char *file, int tol, int x1, int y1, int x2, int y2)
{
    return {file, tol, searchRect(x1, y1, x2, y2)};
}
TemplateSearch toSearch(const RectSearch &r) { return S(r.file, r.tolerance, r.x1, r.y1, r.x2, r.y2); }
bool hit(const QPoint &p) { return p.x() > 0 && p.y() > 0; }

constexpr TemplateSearch kExpSlotsFull = S("ExpOKSlotsFull.bmp", 20, 614, 414, 648, 440);
constexpr TemplateSearch kHome = S("SW-Batalha.bmp", 30, 677, 665, 758, 693);
constexpr TemplateSearch kRepeatPrep = S("AutoFarm-RepeatBattle.bmp", 20, 1038, 555, 1093, 567);
constexpr TemplateSearch kEndRepeat = S("AutoFarm-EndRepeatBattle.bmp", 20, 585, 605, 623, 631);
constexpr TemplateSearch kEndRepeatReserved = S("AutoFarm-EndRepeatBattleReserved.bmp", 20, 523, 607, 567, 631);
constexpr TemplateSearch kRepeatReplay = S("AutoFarm-Replay.bmp", 20, 637, 605, 675, 632);
constexpr TemplateSearch kChoiceWorldMap = S("AutoFarm-ChoiceScreenWorldMap.bmp", 20, 842, 149, 884, 175);
constexpr TemplateSearch kChoiceDimension = S("AutoFarm-ChoiceScreenDimension.bmp", 20, 1029, 150, 1066, 177);
constexpr TemplateSearch kMasmorra = S("SW-Masmorra.bmp", 20, 617, 641, 650, 667);
constexpr TemplateSearch kBackMap = S("Back-MAP.bmp", 50, 1177, 633, 1246, 698);
constexpr TemplateSearch kBatalha = S("Batalha.bmp", 30, 1031, 516, 1080, 532);
constexpr TemplateSearch kMasmorraEscolha = S("SW-MasmorraEscolha.bmp", 20, 524, 48, 564, 75);
constexpr TemplateSearch kCancelToa = S("Cancel-Toa.bmp", 20, 1084, 627, 1139, 641);
constexpr TemplateSearch kCancelToab = S("Cancel-Toab.bmp", 20, 1085, 649, 1140, 662);
constexpr TemplateSearch kSecret = S("DG-SD.bmp", 60, 168, 199, 282, 677);
constexpr TemplateSearch kCloseOffer = S("CloseOffer.bmp", 20, 1090, 16, 1118, 43);
constexpr TemplateSearch kClosePurchaseItem = S("ClosePurchaseItemScreen.bmp", 20, 347, 217, 381, 245);
constexpr TemplateSearch kClosePurchaseItemYes = S("ClosePurchaseItemYes.bmp", 20, 491, 456, 532, 484);
constexpr TemplateSearch kTelaRefil = S("TelaRefil.bmp", 30, 486, 431, 520, 451);
constexpr TemplateSearch kArenaClose1 = S("Arena-Close.bmp", 20, 1133, 40, 1162, 69);
constexpr TemplateSearch kArenaClose2 = S("Arena-Close.bmp", 20, 1110, 85, 1139, 114);
constexpr TemplateSearch kPrevStage = S("DG-PrevStageScreen.bmp", 20, 626, 264, 669, 288);
constexpr TemplateSearch kPrevStageOk = wholeScreen("DG-OKPrevStage.bmp");
constexpr TemplateSearch kClosedStage = S("Dungeon-ClosedStage.bmp", 20, 550, 291, 599, 303);
constexpr TemplateSearch kToaClose1 = S("TOA-Close.bmp", 20, 1074, 45, 1101, 72);
constexpr TemplateSearch kToaClose2 = S("TOA-Close.bmp", 20, 1105, 45, 1132, 72);
constexpr TemplateSearch kLevelUp = S("RR-LevelUp.bmp", 30, 719, 301, 745, 343);
constexpr TemplateSearch kDontShow = S("SW-DontShowAgain.bmp", 20, 569, 364, 613, 375);
constexpr TemplateSearch kFullRune = S("SW-FullRuneScreen.bmp", 20, 363, 288, 424, 304);
constexpr TemplateSearch kFullArtef = S("SW-FullArtefScreen.bmp", 20, 737, 290, 794, 303);
constexpr TemplateSearch kFullArtefWB = S("SW-FullArtefScreenWB.bmp", 20, 388, 207, 436, 219);
constexpr TemplateSearch kLeaderSkill = S("LeaderSkillScreen.bmp", 10, 681, 248, 754, 263);
constexpr TemplateSearch kExpStartYes = S("ExpStartYes.bmp", 20, 491, 414, 531, 439);
constexpr TemplateSearch kReplayDG = S("ReplayDG.bmp", 60, 437, 370, 477, 415);
constexpr TemplateSearch kReplayDGb = S("ReplayDGb.bmp", 50, 445, 371, 472, 410);
constexpr TemplateSearch kDefeat1 = S("TOADefeated.bmp", 20, 412, 80, 449, 137);
constexpr TemplateSearch kDefeat2 = S("TOADefeated.bmp", 20, 412, 277, 449, 334);
constexpr TemplateSearch kDefeatAny = wholeScreen("TOADefeated.bmp");
constexpr TemplateSearch kReplaySD = wholeScreen("ReplaySD.bmp");
constexpr TemplateSearch kDGPrepare = wholeScreen("DGPrepare.bmp");
constexpr TemplateSearch kReplayDG0 = wholeScreen("ReplayDG0.bmp");
constexpr TemplateSearch kReplayDGb10 = S("ReplayDGb10.bmp", 50, 437, 370, 475, 408);
constexpr TemplateSearch kNoRevive = S("NoRevive.bmp", 20, 794, 446, 857, 471);
constexpr TemplateSearch kVictory1 = S("FimDungeon.bmp", 20, 227, 344, 282, 383);
constexpr TemplateSearch kVictory2 = S("FimDungeon.bmp", 30, 267, 342, 300, 379);
constexpr TemplateSearch kClosePurchase = S("ClosePurchase.bmp", 20, 600, 602, 635, 629);
constexpr TemplateSearch kOkHalloween = S("OK-Halloween.bmp", 20, 723, 517, 761, 541);
constexpr TemplateSearch kPlayAuto = S("PlayAuto.bmp", 20, 205, 642, 267, 703);
constexpr TemplateSearch kRunning = S("SW-Run.bmp", 20, 214, 649, 256, 694);
constexpr TemplateSearch kRunningb = S("SW-Runb.bmp", 20, 214, 649, 256, 694);
constexpr TemplateSearch kSellHighGrade = S("AutoFarm-YesSellHighGrade.bmp", 20, 491, 414, 532, 439);
constexpr TemplateSearch kUpResultOk = S("Runa-UpResultOK.bmp", 20, 758, 621, 797, 647);
constexpr TemplateSearch kRuneClosePowerUp = S("Runa-CloseButtonPowerUp.bmp", 20, 597, 646, 634, 672);
constexpr TemplateSearch kArtefClosePowerUp = S("Artef-CloseButtonPowerUp.bmp", 20, 597, 646, 630, 674);
constexpr TemplateSearch kSellHighGradeUp = S("AutoFarm-YesSellHighGrade.bmp", 20, 491, 414, 530, 439);
constexpr TemplateSearch kYesSellGrind = S("YesSellGrind.bmp", 20, 491, 414, 530, 439);
constexpr TemplateSearch kAutoFarmSellRune = S("AutoFarm-SellRune.bmp", 20, 506, 502, 556, 528);
constexpr TemplateSearch kSiege1 = S("SiegeFinish.bmp", 20, 435, 79, 473, 108);
constexpr TemplateSearch kSiege2 = S("SiegeFinish.bmp", 20, 435, 321, 473, 350);
constexpr TemplateSearch kSiege3 = S("SiegeFinish.bmp", 20, 435, 276, 473, 305);
constexpr TemplateSearch kInventorySpace = S("AutoFarm-InventorySpace.bmp", 30, 442, 526, 522, 546);
constexpr TemplateSearch kRewardsToSort = S("SW-Rewardstosort.bmp", 10, 495, 263, 583, 282);
constexpr TemplateSearch kSellRune1 = S("SellRune.bmp", 20, 506, 547, 550, 573);
constexpr TemplateSearch kSellRune2 = S("SellRune.bmp", 20, 506, 502, 550, 528);
constexpr TemplateSearch kYesSellRune = S("YesSellRune.bmp", 20, 516, 468, 558, 481);
constexpr TemplateSearch kChestReplayDG = S("ReplayDG.bmp", 40, 441, 365, 473, 416);
constexpr TemplateSearch kChestReplayDGb = S("ReplayDGb.bmp", 50, 445, 371, 472, 410);
constexpr TemplateSearch kChestReplayDGb10 = S("ReplayDGb10.bmp", 30, 437, 370, 475, 408);
constexpr TemplateSearch kBatalhaAny = wholeScreen("Batalha.bmp");
constexpr TemplateSearch kMarkerB1 = S("Dungeon-B1.bmp", 60, 670, 212, 719, 246);

const bool kRegistered = registerSearches(
    "Dungeons",
    {kExpSlotsFull, kHome, kRepeatPrep, kEndRepeat, kEndRepeatReserved, kRepeatReplay, kChoiceWorldMap,
     kChoiceDimension, kMasmorra, kBackMap, kBatalha, kMasmorraEscolha, kCancelToa, kCancelToab, kSecret, kCloseOffer,
     kClosePurchaseItem, kClosePurchaseItemYes, kTelaRefil, kArenaClose1, kArenaClose2, kPrevStage, kPrevStageOk,
     kClosedStage, kToaClose1, kToaClose2, kLevelUp, kDontShow, kFullRune, kFullArtef, kFullArtefWB, kLeaderSkill,
     kExpStartYes, kReplayDG, kReplayDGb, kDefeat1, kDefeat2, kDefeatAny, kReplaySD, kDGPrepare, kReplayDG0,
     kReplayDGb10, kNoRevive, kVictory1, kVictory2, kClosePurchase, kOkHalloween, kPlayAuto, kRunning, kRunningb,
     kSellHighGrade, kUpResultOk, kRuneClosePowerUp, kArtefClosePowerUp, kSellHighGradeUp, kYesSellGrind,
     kAutoFarmSellRune, kSiege1, kSiege2, kSiege3, kInventorySpace, kRewardsToSort, kSellRune1, kSellRune2,
     kYesSellRune, kChestReplayDG, kChestReplayDGb, kChestReplayDGb10, kBatalhaAny, kMarkerB1,
     S("Dungeon-B5.bmp", 60, 670, 212, 719, 246), S("Dungeon-B9.bmp", 60, 670, 230, 723, 279),
     S("Dungeon-B7.bmp", 60, 670, 242, 723, 279)});

QPoint findFirst(Bot &bot, std::initializer_list<TemplateSearch> searches)
{
    for (const TemplateSearch &s : searches) {
        const QPoint p = bot.find(s);
        if (hit(p))
            return p;
    }
    return {};
}

bool clickIfFound(Bot &bot, const TemplateSearch &s)
{
    const QPoint p = bot.find(s);
    if (!hit(p))
        return false;
    bot.tapFound(p);
    return true;
}

// The do-not-show-again notice: untick it, then confirm.
void dontShowAgain(Bot &bot)
{
    if (bot.sees(kDontShow)) {
        bot.tapFixed(482, 372);
        bot.tapFixed(527, 480);
    }
}

bool inventoryFull(Bot &bot) { return hit(findFirst(bot, {kFullRune, kFullArtef, kFullArtefWB})); }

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
        return {FloorRow::Low, {"Dungeon-B1.bmp", 60, 670, 212, 719, 246}, lowTaps[floor - B1]};
    if (floor < B9)
        return {FloorRow::Mid, {"Dungeon-B5.bmp", 60, 670, 212, 719, 246}, lowTaps[floor - B5]};
    const RectSearch marker = b9Marker ? RectSearch{"Dungeon-B9.bmp", 60, 670, 230, 723, 279}
                                       : RectSearch{"Dungeon-B7.bmp", 60, 670, 242, 723, 279};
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

namespace {
const bool kRegisteredMore = [] {
    for (const auto &r : dungeon::revisaDungeonOrder())
        registerSearches("Dungeons", {toSearch(r.search)});
    // Entry images: every dungeon and the EXP location that maps to the eighth image.
    static QList<QByteArray> names;
    for (int d = 0; d <= 12; ++d)
        for (const QString &n : dungeon::entryImages(Tab::Dungeons, d, 0))
            names << n.toLatin1();
    names << QByteArrayLiteral("DG8.bmp");
    for (const QByteArray &n : names)
        registerSearches("Dungeons", {TemplateSearch{n.constData(), 50, searchRect(168, 199, 282, 677)}});
    return true;
}();
} // namespace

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
    if (!clickIfFound(bot, kToaClose1))
        clickIfFound(bot, kToaClose2);
    bot.wait(1000);
    clickIfFound(bot, kBackMap);
    return false;
}

void CorrecaoErroUpRune(Bot &bot)
{
    clickIfFound(bot, kUpResultOk);
    if (!clickIfFound(bot, kRuneClosePowerUp))
        clickIfFound(bot, kArtefClosePowerUp);
    clickIfFound(bot, kSellHighGradeUp);
    clickIfFound(bot, kYesSellGrind);
    if (bot.sees(kAutoFarmSellRune))
        bot.tapFixed(883, 140);
}

bool handleSingleDrop(Bot &bot)
{
    DropHandler drops(dropScreenFor(bot), dropSettingsFor(bot), bot.state());
    const bool artifacts = bot.activePage() == Tab::Dungeons && dungeon::dropsArtifacts(bot.settings().index(Ctl::cbDungeons));
    const SingleDropResult r = drops.ProcessaDropUnico(dungeonDropSpot(artifacts));
    return r == SingleDropResult::Sold || r == SingleDropResult::SaleUnconfirmed;
}

// --- The steps ------------------------------------------------------------------------------------

bool Dungeons::ownTabActive(Bot &bot) const
{
    const int tab = bot.activePage();
    return tab == Tab::Dungeons || (tab == Tab::EXP && expUsesDungeonTimers(expIndexOf(bot)));
}

void Dungeons::rearm(Bot &bot, const char *timer)
{
    if (ownTabActive(bot))
        bot.timers().enable(QString::fromLatin1(timer));
}

namespace {
QString dungeonTitle(Bot &bot)
{
    if (bot.activePage() == Tab::EXP)
        return bot.settings().currentItem(Ctl::cbExp);
    return bot.settings().currentItem(Ctl::cbDungeons);
}
} // namespace

void Dungeons::pathStep(Bot &bot)
{
    RunState &rs = bot.state();
    Settings &s = bot.settings();
    if (!beginStep(bot, QStringLiteral("tmCaminhoDungeon"), StepRole::Path, 58, dungeonTitle(bot)))
        return;
    const int tab = bot.activePage();
    const int dg = s.index(Ctl::cbDungeons);
    const int exp = expIndexOf(bot);

    clickIfFound(bot, kExpSlotsFull);
    if (bot.sees(kHome))
        rs.AutoFarmAberto = false;
    auto repeatPrepOpen = [&] {
        VerificaRepeatBattlex30(bot);
        rs.SlotAutoFarm = 1;
        rs.AutoFarmAberto = true;
        bot.timers().enable(QStringLiteral("tmDungeonRun"));
    };
    if (bot.sees(kRepeatPrep)) {
        repeatPrepOpen();
        return;
    }
    if (s.checked(Ctl::chkGatewayDungeon) && !rs.AutoFarmAberto) {
        // The portal on the island opens the repeat battle; that walk is not built yet.
        log::once(QStringLiteral("dungeon-gateway"),
                  QStringLiteral("The AutoFarm portal is not built yet; walking through the dungeon menu."));
    }
    if (rs.AutoFarmAberto) {
        if (hit(findFirst(bot, {kEndRepeat, kRepeatReplay}))) {
            rs.AutoFarmAberto = true;
            bot.timers().enable(QStringLiteral("tmDungeonRun"));
            return;
        }
        if (bot.sees(kChoiceWorldMap))
            bot.tapFixed(854, 346);
        if (bot.sees(kChoiceDimension))
            bot.tapFixed(908, 156);
        if (bot.sees(kRepeatPrep)) {
            repeatPrepOpen();
            return;
        }
    } else {
        clickIfFound(bot, kHome);
        const QPoint m = bot.find(kMasmorra);
        if (hit(m)) {
            bot.tapFound(m);
            bot.wait(1000);
            rs.ContadorGeral = 0;
        } else if (bot.sees(kBackMap) && bot.input().ArrastarTela(QStringLiteral("E"))) {
            clickIfFound(bot, kMasmorra);
            bot.wait(1000);
            bot.capture();
            rs.ContadorGeral = 0;
        }
        if (bot.sees(kBatalha)) {
            bot.timers().enable(QStringLiteral("tmDungeonRun"));
            return;
        }
    }
    if (rs.ExecutandoDailyQuest) {
        EscolheAndar(bot);
        bot.timers().enable(QStringLiteral("tmDungeonRun"));
        return;
    }
    const bool secret = tab == Tab::Dungeons && dg == dungeon::SecretDG;
    if (bot.sees(kMasmorraEscolha)) {
        ++rs.ContadorGeral;
        if (!secret) {
            QPoint entry;
            for (const QString &name : dungeon::entryImages(tab, dg, exp)) {
                const QByteArray file = name.toLatin1();
                entry = bot.find(TemplateSearch{file.constData(), 50, searchRect(168, 199, 282, 677)});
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
                        const bool cancelled = clickIfFound(bot, kCancelToa) || clickIfFound(bot, kCancelToab);
                        if (cancelled || tab == Tab::EXP) {
                            rearm(bot, "tmCaminhoDungeon");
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
    clickIfFound(bot, kCloseOffer);
    if (bot.sees(kClosePurchaseItem)) {
        bot.tapFixed(788, 69);
        bot.wait(1000);
        clickIfFound(bot, kClosePurchaseItemYes);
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
    rearm(bot, "tmCaminhoDungeon");
}

void Dungeons::runStep(Bot &bot)
{
    RunState &rs = bot.state();
    bot.timers().disable(QStringLiteral("tmDungeonChest"));
    const QString title = rs.ExecutandoDailyQuest ? QStringLiteral("DailyQuest") : dungeonTitle(bot);
    if (!beginStep(bot, QStringLiteral("tmDungeonRun"), StepRole::Run, 68, title))
        return;
    if (afterFreezeEnds(bot))
        return;
    OpenDungeon = false;

    const int tab = bot.activePage();
    const bool expFinishing = tab == Tab::EXP && bot.timers().tag(QStringLiteral("tmExpRun")) == 10;
    auto outOfEnergy = [&]() -> bool {
        const QPoint p = bot.find(kTelaRefil);
        if (!hit(p))
            return false;
        if (expFinishing) {
            bot.tapFixed(949, 200);
            bot.timers().setTag(QStringLiteral("tmExpRun"), 0);
            rs.AutoFarmAberto = false;
            bot.watchdog().VoltarInicio();
            return true;
        }
        return PreRefil(bot, p) == RefillOutcome::WentHome;
    };
    if (outOfEnergy())
        return;
    clickIfFound(bot, kLevelUp);

    const QPoint repeatPrep = bot.find(kRepeatPrep);
    if (hit(repeatPrep)) {
        if (outOfEnergy())
            return;
        VerificaRepeatBattlex30(bot);
        rs.AutoFarmAberto = true;
        rs.AutoFarmAtual = tab;
        if (lowVictoryRateStop(rs.Vitoria, rs.Derrota)) {
            bot.tell(lowVictoryRateMessage(bot.session().Idioma));
            return;
        }
        clickIfFound(bot, kRepeatPrep);
        rs.SlotAutoFarm = 1;
        dontShowAgain(bot);
        if (inventoryFull(bot)) {
            bot.tapFixed(748, 465);
            rs.AutoFarmAberto = false;
            bot.watchdog().VoltarInicio();
            return;
        }
        // The background repeat battle is not built: the dungeon watches its repeat battle itself.
    }
    if (rs.AutoFarmAberto) {
        runRepeat(bot);
        return;
    }
    runSingle(bot);
}

void Dungeons::runRepeat(Bot &bot)
{
    RunState &rs = bot.state();
    CorrecaoErroUpRune(bot);
    if (hit(findFirst(bot, {kEndRepeat, kEndRepeatReserved}))) {
        // Drops of a running repeat battle are read when it has finished.
        rs.TempoParado = 0;
        bot.wait(5000);
    }
    if (!clickIfFound(bot, kSiege1) && !clickIfFound(bot, kSiege2))
        clickIfFound(bot, kSiege3);
    if (!clickIfFound(bot, kDefeat1))
        clickIfFound(bot, kDefeat2);
    const QPoint replay = bot.find(kRepeatReplay);
    if (hit(replay)) {
        rs.TempoParado = 0;
        if (rs.ExecutandoDailyQuest || interruptPending(bot) || bot.sees(kInventorySpace)) {
            leaveAtSafePoint(bot, 1187, 89);
            return;
        }
        bot.tapFound(replay);
        for (int i = 0; i < 20 && !rs.Stoped; ++i) {
            bot.wait(1000);
            bot.capture();
            if (!clickIfFound(bot, kRepeatReplay))
                break;
        }
    }
    if (bot.sees(kRewardsToSort))
        bot.tapFixed(528, 434);
    rearm(bot, "tmDungeonRun");
}

void Dungeons::runSingle(Bot &bot)
{
    RunState &rs = bot.state();
    Timers &t = bot.timers();
    const int tab = bot.activePage();
    const QString expRun = QStringLiteral("tmExpRun");
    const bool expTab = tab == Tab::EXP;
    const bool prepare = rs.Prepare && expTab;

    const QPoint start = bot.find(kBatalha);
    if (hit(start)) {
        if (expTab && t.tag(expRun) == 10) {
            t.setTag(expRun, 0);
            rs.AutoFarmAberto = false;
            bot.watchdog().VoltarInicio();
            return;
        }
        bot.tapFound(start);
        rs.Contar = true;
        bot.wait(1000);
        dontShowAgain(bot);
        dontShowAgain(bot);
        if (inventoryFull(bot)) {
            bot.tapFixed(748, 465);
            rs.AutoFarmAberto = false;
            bot.watchdog().VoltarInicio();
            return;
        }
        if (bot.sees(kLeaderSkill))
            clickIfFound(bot, kExpStartYes);
    }

    const bool finishing = expTab && t.tag(expRun) == 10;
    auto safeExit = [&](int x, int y) {
        leaveAtSafePoint(bot, x, y);
    };
    QPoint p = findFirst(bot, {kReplayDG, kReplayDGb});
    if (hit(p)) {
        bot.input().HumanizarTempo();
        const QPoint dead = findFirst(bot, {kDefeat1, kDefeatAny});
        if (finishing || interruptPending(bot)) {
            t.setTag(expRun, 0);
            safeExit(726, 451);
            return;
        }
        if (!hit(dead)) {
            const QPoint again = findFirst(bot, {kReplayDG, kReplayDGb});
            if (hit(again)) {
                bot.tapFound(again);
                rs.Contar = true;
            }
        } else {
            bot.tapFixed(749, 569);
        }
        bot.wait(1000);
        rearm(bot, "tmDungeonRun");
        return;
    }
    if (hit(p = bot.find(kReplaySD))) {
        bot.input().HumanizarTempo();
        if (prepare || finishing)
            bot.tapFixed(749, 569);
        else if (interruptPending(bot)) {
            safeExit(1037, 577);
            return;
        } else {
            bot.tapFound(p);
            rs.Contar = true;
        }
        bot.wait(1000);
        rearm(bot, "tmDungeonRun");
        return;
    }
    if (bot.sees(kDGPrepare)) {
        bot.input().HumanizarTempo();
        if (expTab)
            rs.Prepare = true;
        else if (interruptPending(bot)) {
            safeExit(1037, 577);
            return;
        }
        bot.tapFixed(749, 569);
        bot.wait(1000);
        rearm(bot, "tmDungeonRun");
        return;
    }
    if (hit(p = bot.find(kReplayDG0))) {
        bot.input().HumanizarTempo();
        if (finishing) {
            t.setTag(expRun, 0);
            safeExit(1037, 577);
            return;
        }
        if (interruptPending(bot)) {
            safeExit(1037, 577);
            return;
        }
        if (prepare)
            bot.tapFixed(749, 569);
        else if (hit(p = bot.find(kReplayDG0))) {
            bot.tapFound(p);
            rs.Contar = true;
        }
        bot.wait(1000);
        rearm(bot, "tmDungeonRun");
        return;
    }
    if (hit(p = bot.find(kReplayDGb10))) {
        bot.input().HumanizarTempo();
        if (prepare)
            bot.tapFixed(749, 569);
        else if (interruptPending(bot)) {
            safeExit(1037, 577);
            return;
        } else {
            bot.tapFound(p);
            rs.Contar = true;
        }
        bot.wait(1000);
        rearm(bot, "tmDungeonRun");
        return;
    }

    // No replay button: a battle running, a defeat, the out-of-energy dialog or the victory.
    const QPoint noRevive = bot.find(kNoRevive);
    if (hit(noRevive)) {
        bot.tapFound(noRevive);
        int runs = bot.settings().number(Ctl::edtExpRuns);
        bool expDone = false;
        countDefeatNoRevive(rs, expTab, runs, expDone);
        if (expTab) {
            bot.settings().setNumber(Ctl::edtExpRuns, runs);
            if (expDone)
                t.setTag(expRun, 10);
        }
        bot.stats().AtualizarStatus();
    }
    const QPoint refill = bot.find(kTelaRefil);
    if (hit(refill) && t.tag(expRun) == 0 && PreRefil(bot, refill) == RefillOutcome::WentHome)
        return;
    if (rs.Stoped)
        return;
    const QPoint victory = findFirst(bot, {kVictory1, kVictory2});
    if (!hit(victory)) {
        clickIfFound(bot, kClosePurchase);
        clickIfFound(bot, kOkHalloween);
        clickIfFound(bot, kPlayAuto);
        if (hit(findFirst(bot, {kRunning, kRunningb})))
            rs.TempoParado = 0;
        ReceberRecompensa(bot);
        clickIfFound(bot, kSellHighGrade);
        rearm(bot, "tmDungeonRun");
        return;
    }
    bot.input().HumanizarTempo();
    countVictoryScreen(rs);
    bot.stats().AtualizarStatus();
    bot.tapFound(victory);
    bot.wait(1000);
    if (hit(findFirst(bot, {kDefeat1, kDefeat2}))) {
        rearm(bot, "tmDungeonRun");
        return;
    }
    bot.tapFound(victory);
    bot.wait(1000);
    bot.timers().enable(QStringLiteral("tmDungeonChest"));
}

void Dungeons::chestStep(Bot &bot)
{
    RunState &rs = bot.state();
    Timers &t = bot.timers();
    bot.timers().disable(QStringLiteral("tmDungeonRun"));
    if (!beginStep(bot, QStringLiteral("tmDungeonChest"), StepRole::Chest, 67))
        return;
    if (afterFreezeEnds(bot))
        return;
    const int tab = bot.activePage();
    const QString expRun = QStringLiteral("tmExpRun");
    if (tab == Tab::EXP) {
        const ExpRuns r = useExpRun(bot.settings().number(Ctl::edtExpRuns));
        bot.settings().setNumber(Ctl::edtExpRuns, r.runs);
        if (r.finishing)
            t.setTag(expRun, 10);
    }
    const QPoint refill = bot.find(kTelaRefil);
    if (hit(refill) && t.tag(expRun) == 0 && PreRefil(bot, refill) == RefillOutcome::WentHome)
        return;
    if (rs.Stoped)
        return;
    if (hit(findFirst(bot, {kSellRune1, kSellRune2}))) {
        handleSingleDrop(bot);
        bot.timers().enable(QStringLiteral("tmDungeonRun"));
        return;
    }
    if (ReceberRecompensa(bot)) {
        bot.timers().enable(QStringLiteral("tmDungeonRun"));
        return;
    }
    if (hit(findFirst(bot, {kChestReplayDG, kChestReplayDGb})) || bot.sees(kReplaySD) || bot.sees(kChestReplayDGb10)
        || bot.sees(kBatalhaAny)) {
        bot.timers().enable(QStringLiteral("tmDungeonRun"));
        return;
    }
    for (int i = 0; i < 2; ++i)
        if (clickIfFound(bot, kVictory1) || clickIfFound(bot, kVictory2))
            break;
    rearm(bot, "tmDungeonChest");
}

} // namespace qv
