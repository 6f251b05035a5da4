// What the program knows of the arena unit: its tab, timers and searches, the interval clock it
// serves and the side job that arms it.
#include "activities/arena/arena.h"
#include "activities/arena/assets.h"
#include "engine/activity.h"
#include "engine/dispatcher.h"
#include "engine/framework.h"
#include "engine/rulehooks.h"

namespace qv::activities {

void register_arena(ActivityCatalog &catalog)
{
    ActivityDescriptor d;
    d.module = Tab::Arena;
    d.name = "Arena";
    d.timers = {{"tmCaminhoArena", StepRole::Path, 2000}, {"tmArenaRun", StepRole::Run}, {"tmArenaBattle", StepRole::Chest}};
    d.settingsPage = Tab::Arena;
    d.assets = arena::assets::all;
    d.make = [] { return std::make_shared<Arena>(); };
    catalog.add(std::move(d));

    registerSideJob(SideJob::ArenaClock, [](Bot &bot, int) { arena::StartaTimerArena(bot); });
    registerTimerHandler("tmHoraArena", [](Bot &bot) { arena::tmHoraArenaTimer(bot); });
}

} // namespace qv::activities
