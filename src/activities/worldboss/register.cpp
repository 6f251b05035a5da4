// What the program knows of the world boss: the dispatcher's once-a-day check and its searches.
#include "activities/worldboss/assets.h"
#include "activities/worldboss/worldboss.h"
#include "engine/activity.h"
#include "engine/dispatcher.h"

namespace qv::activities {

void register_worldboss(ActivityCatalog &)
{
    registerSideJob(SideJob::WorldBoss, [](Bot &bot, int) { worldboss::WorldBoss(bot); });
    registerSearches("World boss", worldboss::assets::all());
}

} // namespace qv::activities
