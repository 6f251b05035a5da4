#include "engine/framework.h"

#include "engine/activity.h"
#include "vision/screens.h"

namespace qv {

const QList<ActivityDescriptor> &notBuiltActivities()
{
    using R = StepRole;
    auto tab = [](int module, const char *name, QList<ActivityTimer> timers, const char *reentry = "") {
        ActivityDescriptor d;
        d.module = module;
        d.name = name;
        d.timers = std::move(timers);
        d.reentryTimer = reentry;
        return d;
    };
    static const QList<ActivityDescriptor> table{
        tab(Tab::RiftRaid, "Rift Raid", {{"tmCaminhoRift", R::Path}, {"tmRiftRun", R::Run, 300}, {"tmRiftChest", R::Chest, 300}}),
        tab(Tab::TOA, "TOA", {{"tmCaminhoTOA", R::Path}, {"tmTOARun", R::Run}}),
        tab(Tab::Beasts, "Beasts", {{"tmCaminhoBeast", R::Path}, {"tmBeastRun", R::Run}, {"tmBeastChest", R::Chest}}),
        // The watchdog re-enters the real-time arena through its one step.
        tab(Tab::RTA, "RTA", {{"tmRTA", R::Path}, {"tmRTABattle", R::Run}}, "tmRTA"),
        tab(Tab::EXP, "EXP", {{"tmCaminhoExp", R::Path}, {"tmExpRun", R::Run}, {"tmExpChest", R::Chest}}),
        tab(Tab::Dimension, "Dimension", {{"tmCaminhoDimension", R::Path}, {"tmDimensionRun", R::Run}}),
        tab(Tab::Arena, "Arena", {{"tmCaminhoArena", R::Path, 2000}, {"tmArenaRun", R::Run}, {"tmArenaBattle", R::Chest}}),
        tab(Tab::PowerUp, "Power-Up", {{"tmCaminhoUpRune", R::Path}, {"tmUpRune", R::Run}}),
        tab(Tab::Tasks, "Tasks", {}),
        tab(Tab::Reroll, "Reroll", {{"tmReroll", R::Path}}, "tmReroll"),
        tab(Tab::Extra, "Extra", {}),
        tab(Tab::Settings, "Settings", {}),
        tab(Tab::FilterSettings, "Filter Settings", {}),
    };
    return table;
}

const QList<ActivityRow> &activityTable()
{
    static QList<ActivityRow> table;
    static int builtFor = -1;
    const ActivityCatalog &catalog = ActivityCatalog::instance();
    if (builtFor != catalog.version()) {
        table.clear();
        const QList<const ActivityDescriptor *> all = catalog.all();
        const int last = all.isEmpty() ? -1 : all.last()->module;
        for (int tab = 0; tab <= last; ++tab) {
            ActivityRow row{tab, "", "", "", ""};
            if (const ActivityDescriptor *d = catalog.find(tab)) {
                row.caption = d->name;
                for (const ActivityTimer &t : d->timers)
                    (t.role == StepRole::Path ? row.pathTimer : t.role == StepRole::Run ? row.runTimer : row.chestTimer) = t.name;
            }
            table << row;
        }
        builtFor = catalog.version();
    }
    return table;
}

bool farmingWithRepeat(int tab)
{
    return tab == Tab::Dungeons || tab == Tab::RiftRaid || tab == Tab::Beasts || tab == Tab::Dimension;
}

bool expUsesDungeonTimers(int expIndex) { return expIndex >= 0 && expIndex <= 3; }

QString pathTimerFor(int tab, int expIndex)
{
    if (tab == Tab::EXP && expUsesDungeonTimers(expIndex))
        tab = Tab::Dungeons;
    if (tab < 0 || tab >= activityTable().size())
        return {};
    return QString::fromLatin1(activityTable().at(tab).pathTimer);
}

QString runTimerFor(int tab, int expIndex)
{
    if (tab == Tab::EXP && expUsesDungeonTimers(expIndex))
        tab = Tab::Dungeons;
    const ActivityDescriptor *d = ActivityCatalog::instance().find(tab);
    if (d && *d->reentryTimer)
        return QString::fromLatin1(d->reentryTimer);
    if (tab < 0 || tab >= activityTable().size())
        return {};
    return QString::fromLatin1(activityTable().at(tab).runTimer);
}

const QList<BattleScreenRule> &battleEndVocabulary()
{
    static const QList<BattleScreenRule> table{
        {BattleScreen::Preparation, "battle preparation", {rect(screens::kBatalha)}, {}},
        {BattleScreen::RepeatPreparation, "repeat-battle preparation",
         {rect(screens::kAutoFarmRepeatBattle)}, {}},
        {BattleScreen::Home, "home screen", {rect(screens::kSWBatalha)}, {}},
        {BattleScreen::Victory, "victory",
         {rect(screens::kFimDungeon), rect(screens::kFimDungeon2)}, {}},
        {BattleScreen::DefeatBanner, "defeat banner",
         {rect(screens::kTOADefeated), rect(screens::kTOADefeated2)}, {}},
        {BattleScreen::ReviveOffer, "revive offer", {rect(screens::kNoRevive)}, {}},
        {BattleScreen::OutOfEnergy, "out of energy", {rect(screens::kTelaRefil)}, {}},
        {BattleScreen::RepeatFinished, "repeat battle finished",
         {rect(screens::kAutoFarmReplay)}, {}},
        {BattleScreen::RepeatRunning, "repeat battle running",
         {rect(screens::kAutoFarmEndRepeatBattle),
          rect(screens::kAutoFarmEndRepeatBattleReserved)},
         {}},
        {BattleScreen::ConfirmEndRepeat, "confirm ending a repeat battle",
         {{"AutoFarm-YesEndBattle.bmp", 20, 491, 414, 531, 443}}, {}},
        {BattleScreen::SiegePopup, "siege pop-up",
         {rect(screens::kSiegeFinish),
          rect(screens::kSiegeFinish2),
          rect(screens::kSiegeFinish3)},
         {}},
        {BattleScreen::InventoryFull, "inventory full",
         {rect(screens::kSWFullRuneScreen),
          rect(screens::kSWFullArtefScreen),
          rect(screens::kSWFullArtefScreenWB)},
         {{748, 465}}},
        {BattleScreen::DontShowAgain, "do-not-show-again notice",
         {rect(screens::kSWDontShowAgain)}, {{482, 372}, {527, 480}}},
        {BattleScreen::LevelUp, "level-up notice", {rect(screens::kRRLevelUp)}, {}},
        {BattleScreen::SellHighGrade, "sell a high-grade drop",
         {rect(screens::kAutoFarmYesSellHighGrade)}, {}},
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
        {{rect(screens::kTOAOKCrystal)}, true, {}},
        {{{"Chest-SimbolOfChaos.bmp", 50, cx, cy, cx2, cy2}}, false, {642, 506}},
        {{{"Chest-ConversionStone.bmp", 50, cx, cy, cx2, cy2}}, false, {643, 576}},
        {{{"Chest-ConversionStone.bmp", 50, 458, 172, 473, 182}}, false, {642, 526}},
        {{{"Chest-SimbolOfHarmony.bmp", 50, cx, cy, cx2, cy2}}, false, {642, 506}},
        {{{"Chest-SimbolOfTranscendence.bmp", 50, cx, cy, cx2, cy2}}, false, {642, 506}},
        {{{"Chest-RunePiece.bmp", 30, cx, cy, cx2, cy2}}, false, {642, 506}},
        {{{"OK-Essence.bmp", 30, 616, 596, 657, 617}}, true, {}},
        {{{"Runa-Repurchase.bmp", 30, 582, 510, 644, 524}}, false, {888, 145}},
        {{{"OK-Essenceb.bmp", 30, 615, 525, 648, 543}}, true, {}},
        {{rect(screens::kOKRainbowmon), rect(screens::kOKRainbowmon2)}, true, {}},
        {{{"Chest-ToughLeather.bmp", 30, 425, 180, 503, 265}}, false, {638, 530}},
        {{{"Chest-ShiningMythril.bmp", 30, 425, 180, 503, 265}}, false, {638, 530}},
        {{{"Chest-SolidRock.bmp", 30, 425, 180, 503, 265}}, false, {638, 530}},
        {{{"Chest-HardWood.bmp", 30, 425, 180, 503, 265}}, false, {638, 530}},
        {{{"Chest-ThickCloth.bmp", 30, 425, 180, 503, 265}}, false, {638, 530}},
        {{{"Chest-IronOre.bmp", 30, 425, 180, 503, 265}}, false, {638, 530}},
        {{rect(screens::kOKPerg)}, true, {}},
        {{rect(screens::kOKPieces)}, true, {}},
        {{rect(screens::kOKHalloween)}, true, {}},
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
        rect(screens::kClosePurchase),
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

QList<TemplateSearch> battleTableSearches()
{
    QList<TemplateSearch> out;
    for (const RewardRule &rule : rewardRules())
        for (const RectSearch &s : rule.searches)
            out << toSearch(s);
    for (const RectSearch &s : rewardFallbackClicks())
        out << toSearch(s);
    for (int tab : {Tab::RiftRaid, Tab::Beasts, Tab::Dungeons}) {
        const RepeatX30Variant &v = repeatX30Variant(tab);
        out << toSearch(v.ticked) << toSearch(v.unticked);
    }
    for (const BattleScreenRule &r : battleEndVocabulary())
        for (const RectSearch &s : r.searches)
            out << toSearch(s);
    return out;
}

} // namespace qv
