// What the program knows of the power-up unit: its tab, timers and searches.
#include "activities/powerup/assets.h"
#include "activities/powerup/powerup.h"
#include "engine/activity.h"
#include "engine/framework.h"

namespace qv::activities {

void register_powerup(ActivityCatalog &catalog)
{
    ActivityDescriptor d;
    d.module = Tab::PowerUp;
    d.name = "Power-Up";
    d.timers = {{"tmCaminhoUpRune", StepRole::Path}, {"tmUpRune", StepRole::Run}};
    d.settingsPage = Tab::PowerUp;
    d.assets = powerup::assets::all;
    d.make = [] { return std::make_shared<PowerUp>(); };
    catalog.add(std::move(d));
}

} // namespace qv::activities
