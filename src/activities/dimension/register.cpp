// What the program knows of the dimension hole unit: its tab, timers and searches.
#include "activities/dimension/assets.h"
#include "activities/dimension/dimension.h"
#include "activities/common/repeatbattle.h"
#include "engine/activity.h"

namespace qv::activities {

void register_dimension(ActivityCatalog &catalog)
{
    registerRepeatBattle();
    ActivityDescriptor d;
    d.module = Tab::Dimension;
    d.name = "Dimension";
    d.timers = {{"tmCaminhoDimension", StepRole::Path}, {"tmDimensionRun", StepRole::Run}};
    d.settingsPage = Tab::Dimension;
    d.assets = dimension::assets::all;
    d.make = [] { return std::make_shared<DimensionHole>(); };
    catalog.add(std::move(d));
}

} // namespace qv::activities
