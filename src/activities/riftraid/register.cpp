// What the program knows of the rift raid unit: its tab, timers and searches.
#include "activities/common/repeatbattle.h"
#include "activities/riftraid/assets.h"
#include "activities/riftraid/riftraid.h"
#include "engine/activity.h"

namespace qv::activities {

void register_riftraid(ActivityCatalog &catalog)
{
    registerRepeatBattle();
    ActivityDescriptor d;
    d.module = Tab::RiftRaid;
    d.name = "Rift Raid";
    d.timers = {{"tmCaminhoRift", StepRole::Path}, {"tmRiftRun", StepRole::Run, 300}, {"tmRiftChest", StepRole::Chest, 300}};
    d.settingsPage = Tab::RiftRaid;
    d.assets = riftraid::assets::all;
    d.make = [] { return std::make_shared<RiftRaid>(); };
    catalog.add(std::move(d));
}

} // namespace qv::activities
