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

QList<TemplateSearch> battleTableSearches()
{
    QList<TemplateSearch> out;
    for (const BattleScreenRule &r : battleEndVocabulary())
        for (const RectSearch &s : r.searches)
            out << toSearch(s);
    return out;
}

} // namespace qv
