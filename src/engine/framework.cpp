#include "engine/framework.h"

namespace qv {

const QList<ActivityRow> &activityTable()
{
    static const QList<ActivityRow> table{
        {Tab::Dungeons, "Dungeons", "tmCaminhoDungeon", "tmDungeonRun", "tmDungeonChest"},
        {Tab::RiftRaid, "Rift Raid", "tmCaminhoRift", "tmRiftRun", "tmRiftChest"},
        {Tab::TOA, "TOA", "tmCaminhoTOA", "tmTOARun", ""},
        {Tab::Beasts, "Beasts", "tmCaminhoBeast", "tmBeastRun", "tmBeastChest"},
        {Tab::RTA, "RTA", "tmRTA", "tmRTABattle", ""},
        {Tab::EXP, "EXP", "tmCaminhoExp", "tmExpRun", "tmExpChest"},
        {Tab::Dimension, "Dimension", "tmCaminhoDimension", "tmDimensionRun", ""},
        {Tab::Arena, "Arena", "tmCaminhoArena", "tmArenaRun", "tmArenaBattle"},
        {Tab::PowerUp, "Power-Up", "tmCaminhoUpRune", "tmUpRune", ""},
        {Tab::Tasks, "Tasks", "", "", ""},
        {Tab::Reroll, "Reroll", "tmReroll", "", ""},
        {Tab::Extra, "Extra", "", "", ""},
        {Tab::Settings, "Settings", "", "", ""},
        {Tab::FilterSettings, "Filter Settings", "", "", ""},
    };
    return table;
}

bool expUsesDungeonTimers(int expIndex) { return expIndex >= 0 && expIndex <= 3; }

QString pathTimerFor(int tab, int expIndex)
{
    if (tab == Tab::EXP && expUsesDungeonTimers(expIndex))
        return "tmCaminhoDungeon";
    if (tab < 0 || tab >= activityTable().size())
        return {};
    return QString::fromLatin1(activityTable().at(tab).pathTimer);
}

QString runTimerFor(int tab, int expIndex)
{
    switch (tab) {
    case Tab::RTA: return "tmRTA"; // the watchdog re-enters the real-time arena through its one step
    case Tab::Reroll: return "tmReroll";
    case Tab::EXP: return expUsesDungeonTimers(expIndex) ? "tmDungeonRun" : "tmExpRun";
    default: break;
    }
    if (tab < 0 || tab >= activityTable().size())
        return {};
    return QString::fromLatin1(activityTable().at(tab).runTimer);
}

const QList<BattleScreenRule> &battleEndVocabulary()
{
    static const QList<BattleScreenRule> table{
        {BattleScreen::Preparation, "battle preparation", {{"Batalha.bmp", 30, 1031, 516, 1080, 532}}, {}},
        {BattleScreen::RepeatPreparation, "repeat-battle preparation",
         {{"AutoFarm-RepeatBattle.bmp", 20, 1038, 555, 1093, 567}}, {}},
        {BattleScreen::Home, "home screen", {{"SW-Batalha.bmp", 30, 677, 665, 758, 693}}, {}},
        {BattleScreen::Victory, "victory",
         {{"FimDungeon.bmp", 20, 227, 344, 282, 383}, {"FimDungeon.bmp", 30, 267, 342, 300, 379}}, {}},
        {BattleScreen::DefeatBanner, "defeat banner",
         {{"TOADefeated.bmp", 20, 412, 80, 449, 137}, {"TOADefeated.bmp", 20, 412, 277, 449, 334}}, {}},
        {BattleScreen::ReviveOffer, "revive offer", {{"NoRevive.bmp", 20, 794, 446, 857, 471}}, {}},
        {BattleScreen::OutOfEnergy, "out of energy", {{"TelaRefil.bmp", 30, 486, 431, 520, 451}}, {}},
        {BattleScreen::RepeatFinished, "repeat battle finished",
         {{"AutoFarm-Replay.bmp", 20, 637, 605, 675, 632}}, {}},
        {BattleScreen::RepeatRunning, "repeat battle running",
         {{"AutoFarm-EndRepeatBattle.bmp", 20, 585, 605, 623, 631},
          {"AutoFarm-EndRepeatBattleReserved.bmp", 20, 523, 607, 567, 631}},
         {}},
        {BattleScreen::ConfirmEndRepeat, "confirm ending a repeat battle",
         {{"AutoFarm-YesEndBattle.bmp", 20, 491, 414, 531, 443}}, {}},
        {BattleScreen::SiegePopup, "siege pop-up",
         {{"SiegeFinish.bmp", 20, 435, 79, 473, 108},
          {"SiegeFinish.bmp", 20, 435, 321, 473, 350},
          {"SiegeFinish.bmp", 20, 435, 276, 473, 305}},
         {}},
        {BattleScreen::InventoryFull, "inventory full",
         {{"SW-FullRuneScreen.bmp", 20, 363, 288, 424, 304},
          {"SW-FullArtefScreen.bmp", 20, 737, 290, 794, 303},
          {"SW-FullArtefScreenWB.bmp", 20, 388, 207, 436, 219}},
         {{748, 465}}},
        {BattleScreen::DontShowAgain, "do-not-show-again notice",
         {{"SW-DontShowAgain.bmp", 20, 569, 364, 613, 375}}, {{482, 372}, {527, 480}}},
        {BattleScreen::LevelUp, "level-up notice", {{"RR-LevelUp.bmp", 30, 719, 301, 745, 343}}, {}},
        {BattleScreen::SellHighGrade, "sell a high-grade drop",
         {{"AutoFarm-YesSellHighGrade.bmp", 20, 491, 414, 532, 439}}, {}},
    };
    return table;
}

const BattleScreenRule &battleScreenRule(BattleScreen screen)
{
    for (const BattleScreenRule &r : battleEndVocabulary())
        if (r.screen == screen)
            return r;
    return battleEndVocabulary().first();
}

const QList<RewardRule> &rewardRules()
{
    constexpr int cx = 427, cy = 183, cx2 = 503, cy2 = 262; // the chest pictures' common box
    static const QList<RewardRule> table{
        {{{"OK-PedEvocacao.bmp", 20, 438, 242, 474, 266}}, true, {}},
        {{{"Chest-Shapeshifting.bmp", 30, cx, cy, cx2, cy2}}, false, {638, 530}},
        {{{"Chest-MagicDust.bmp", 20, 453, 240, 469, 253}}, false, {638, 530}},
        {{{"Chest-UkScroll.bmp", 20, 417, 219, 451, 246}}, true, {}},
        {{{"Chest-Monster.bmp", 30, 444, 298, 500, 320}}, false, {639, 589}},
        {{{"TOA-OKCrystal.bmp", 30, 613, 533, 664, 566}}, true, {}},
        {{{"Chest-SimbolOfChaos.bmp", 50, cx, cy, cx2, cy2}}, false, {642, 506}},
        {{{"Chest-ConversionStone.bmp", 50, cx, cy, cx2, cy2}}, false, {643, 576}},
        {{{"Chest-ConversionStone.bmp", 50, 458, 172, 473, 182}}, false, {642, 526}},
        {{{"Chest-SimbolOfHarmony.bmp", 50, cx, cy, cx2, cy2}}, false, {642, 506}},
        {{{"Chest-SimbolOfTranscendence.bmp", 50, cx, cy, cx2, cy2}}, false, {642, 506}},
        {{{"Chest-RunePiece.bmp", 30, cx, cy, cx2, cy2}}, false, {642, 506}},
        {{{"OK-Essence.bmp", 30, 616, 596, 657, 617}}, true, {}},
        {{{"Runa-Repurchase.bmp", 30, 582, 510, 644, 524}}, false, {888, 145}},
        {{{"OK-Essenceb.bmp", 30, 615, 525, 648, 543}}, true, {}},
        {{{"OK-Rainbowmon.bmp", 20, 615, 528, 654, 552}, {"OK-Rainbowmon.bmp", 20, 615, 573, 654, 597}}, true, {}},
        {{{"Chest-ToughLeather.bmp", 30, 425, 180, 503, 265}}, false, {638, 530}},
        {{{"Chest-ShiningMythril.bmp", 30, 425, 180, 503, 265}}, false, {638, 530}},
        {{{"Chest-SolidRock.bmp", 30, 425, 180, 503, 265}}, false, {638, 530}},
        {{{"Chest-HardWood.bmp", 30, 425, 180, 503, 265}}, false, {638, 530}},
        {{{"Chest-ThickCloth.bmp", 30, 425, 180, 503, 265}}, false, {638, 530}},
        {{{"Chest-IronOre.bmp", 30, 425, 180, 503, 265}}, false, {638, 530}},
        {{{"OK-Perg.bmp", 20, 615, 562, 654, 587}}, true, {}},
        {{{"OK-Pieces.bmp", 20, 724, 487, 762, 512}}, true, {}},
        {{{"OK-Halloween.bmp", 20, 723, 517, 761, 541}}, true, {}},
        {{{"Jellybean-Chest.bmp", 20, 443, 227, 474, 247}}, false, {642, 506}},
        {{{"OK-CollabMS.bmp", 20, 573, 326, 619, 338}}, false, {640, 575}},
        {{{"HolidayEventIten.bmp", 20, 412, 162, 441, 177}}, false, {641, 507}},
    };
    return table;
}

const QList<RectSearch> &rewardFallbackClicks()
{
    static const QList<RectSearch> list{
        {"OKColabEvent.bmp", 20, 616, 493, 667, 509},
        {"AutoFarm-OKRune.bmp", 20, 616, 521, 665, 538},
        {"ClosePurchase.bmp", 20, 600, 602, 635, 629},
    };
    return list;
}

const RepeatX30Variant &repeatX30Variant(int tab)
{
    static const RepeatX30Variant raid{{"RepeatBattlex30CheckedRaid.bmp", 20, 1023, 563, 1039, 579},
                                       {"RepeatBattlex30UnCheckedRaid.bmp", 20, 1019, 563, 1054, 574},
                                       {1036, 581}};
    static const RepeatX30Variant beast{{"RepeatBattlex30CheckedBeast.bmp", 20, 937, 439, 955, 453},
                                        {"RepeatBattlex30UnCheckedBeast.bmp", 20, 934, 440, 970, 451},
                                        {954, 457}};
    static const RepeatX30Variant common{{"RepeatBattlex30Checked.bmp", 20, 999, 439, 1014, 456},
                                         {"RepeatBattlex30UnChecked.bmp", 20, 996, 440, 1030, 452},
                                         {1013, 456}};
    if (tab == Tab::RiftRaid)
        return raid;
    if (tab == Tab::Beasts)
        return beast;
    return common;
}

bool repeatX30Wanted(bool chkRepeatBattlex30, bool ExecutandoDailyQuest)
{
    return chkRepeatBattlex30 && !ExecutandoDailyQuest;
}

} // namespace qv
