// What the program knows of the real-time arena: its tab, timers and searches, and the
// background real-time arena it serves for the dispatcher.
#include "activities/rta/assets.h"
#include "activities/rta/rta.h"
#include "engine/activity.h"
#include "engine/dispatcher.h"
#include "engine/framework.h"

namespace qv::activities {

void register_rta(ActivityCatalog &catalog)
{
    ActivityDescriptor d;
    d.module = Tab::RTA;
    d.name = "RTA";
    // The watchdog re-enters the real-time arena through its one step.
    d.timers = {{"tmRTA", StepRole::Path}, {"tmRTABattle", StepRole::Run}};
    d.reentryTimer = "tmRTA";
    d.settingsPage = Tab::RTA;
    d.assets = rta::assets::all;
    d.make = [] { return std::make_shared<Rta>(); };
    catalog.add(std::move(d));

    registerSideJob(SideJob::BackgroundRta, [](Bot &bot, int) { rta::ExecutaRTASegundoPlano(bot); });
}

} // namespace qv::activities
