// The guild rival battle is no tab of its own: it registers the dispatcher's side job.
#include "activities/guildbattle/assets.h"
#include "activities/guildbattle/guildbattle.h"
#include "engine/activity.h"
#include "engine/dispatcher.h"

namespace qv::activities {

void register_guildbattle(ActivityCatalog &)
{
    registerSideJob(SideJob::GuildBattle, [](Bot &bot, int) { guildbattle::GVGPVE(bot); });
    registerSearches("Guild rival battle", guildbattle::assets::all());
}

} // namespace qv::activities
