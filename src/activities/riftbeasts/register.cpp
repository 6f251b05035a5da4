// What the program knows of the rift beast unit: its tab, timers and searches.
#include "activities/riftbeasts/assets.h"
#include "activities/riftbeasts/riftbeasts.h"
#include "activities/common/repeatbattle.h"
#include "engine/activity.h"

namespace qv::activities {

void register_riftbeasts(ActivityCatalog &catalog)
{
    registerRepeatBattle();
    ActivityDescriptor d;
    d.module = Tab::Beasts;
    d.name = "Beasts";
    d.timers = {{"tmCaminhoBeast", StepRole::Path}, {"tmBeastRun", StepRole::Run}, {"tmBeastChest", StepRole::Chest}};
    d.settingsPage = Tab::Beasts;
    d.assets = beasts::assets::all;
    d.make = [] { return std::make_shared<RiftBeasts>(); };
    catalog.add(std::move(d));
}

} // namespace qv::activities
