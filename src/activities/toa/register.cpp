// What the program knows of the trial of ascension: its tab, timers and searches. The repeat
// battle's background hand-over finds it through the catalogue once it is registered here.
#include "activities/toa/assets.h"
#include "activities/toa/toa.h"
#include "engine/activity.h"
#include "engine/framework.h"

namespace qv::activities {

void register_toa(ActivityCatalog &catalog)
{
    ActivityDescriptor d;
    d.module = Tab::TOA;
    d.name = "TOA";
    d.timers = {{"tmCaminhoTOA", StepRole::Path}, {"tmTOARun", StepRole::Run}};
    d.settingsPage = Tab::TOA;
    d.assets = toa::assets::all;
    d.make = [] { return std::make_shared<Toa>(); };
    catalog.add(std::move(d));
}

} // namespace qv::activities
