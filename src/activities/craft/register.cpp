// The craft unit has no tab of its own: it serves the engine's craft timer and lists its pictures.
#include "activities/craft/assets.h"
#include "activities/craft/craft.h"
#include "engine/activity.h"
#include "engine/rulehooks.h"

namespace qv::activities {

void register_craft(ActivityCatalog &)
{
    registerTimerHandler("tmCraft", [](Bot &bot) { tmCraftTimer(bot); });
    registerSearches("Rune craft", craft::assets::all());
}

} // namespace qv::activities
