// What the program knows of the dungeon unit: its tab, timers, searches and settings rules.
#include "activities/dungeons/assets.h"
#include "activities/dungeons/dungeons.h"
#include "activities/common/repeatbattle.h"
#include "core/runstate.h"
#include "engine/activity.h"

namespace qv::activities {

void register_dungeons(ActivityCatalog &catalog)
{
    registerRepeatBattle();
    ActivityDescriptor d;
    d.module = Tab::Dungeons;
    d.name = "Dungeons";
    d.timers = {{"tmCaminhoDungeon", StepRole::Path}, {"tmDungeonRun", StepRole::Run}, {"tmDungeonChest", StepRole::Chest}};
    d.settingsPage = Tab::Dungeons;
    d.assets = dungeon::assets::all;
    // A dungeon or floor picked by the user keeps the floor within that dungeon's list.
    d.settingsRules = {
        {"cbDungeons", [](Settings &s, RunState &st) { dungeon::cbDungeonsChange(s, st.DungeonAnterior); }},
        {"cbAndar", [](Settings &s, RunState &) { dungeon::cbAndarChange(s); }},
    };
    d.make = [] { return std::make_shared<Dungeons>(); };
    catalog.add(std::move(d));
}

} // namespace qv::activities
