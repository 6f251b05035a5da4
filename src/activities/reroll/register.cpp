// What the program knows of the reroll unit: its tab and timer, its searches, and the side jobs
// the engine runs for it (one reaction pass from the start loop and the watchdog, and the event
// banners after every pop-up dismissal).
#include "activities/reroll/assets.h"
#include "activities/reroll/reroll.h"
#include "core/runstate.h"
#include "engine/activity.h"
#include "engine/dispatcher.h"

namespace qv::activities {

void register_reroll(ActivityCatalog &catalog)
{
    ActivityDescriptor d;
    d.module = Tab::Reroll;
    d.name = "Reroll";
    d.timers = {{"tmReroll", StepRole::Path}};
    d.reentryTimer = "tmReroll";
    d.settingsPage = Tab::Reroll;
    d.assets = reroll::assets::all;
    d.make = [] { return std::make_shared<Reroll>(); };
    catalog.add(std::move(d));

    registerSideJob(SideJob::Reroll, [](Bot &bot, int) { reroll::RerollPass(bot); });
    registerSideJob(SideJob::RerollBanners, [](Bot &bot, int) { reroll::BannersReroll(bot); });
    registerSideJob(SideJob::RerollWipeData, [](Bot &bot, int) { reroll::RestartContaReroll(bot); });
}

} // namespace qv::activities
