// What the program knows of the magic shop: the dispatcher's visit and clock, the hourly timer's
// handler and the shop's searches.
#include "activities/magicshop/assets.h"
#include "activities/magicshop/magicshop.h"
#include "engine/activity.h"
#include "engine/dispatcher.h"
#include "engine/rulehooks.h"

namespace qv::activities {

void register_magicshop(ActivityCatalog &)
{
    registerSideJob(SideJob::MagicShop, [](Bot &bot, int offers) { magicshop::serveVisit(bot, offers); });
    registerSideJob(SideJob::MagicShopClock, [](Bot &bot, int) { magicshop::serveClock(bot); });
    registerTimerHandler("tmHoraMagicShop", [](Bot &bot) { magicshop::tmHoraMagicShopTimer(bot); });
    registerSearches("Magic shop", magicshop::assets::all());
}

} // namespace qv::activities
