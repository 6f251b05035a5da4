// What the program knows of the EXP unit: its tab, timers, searches and the page's rules. Its
// first four locations are Cairos dungeons and run on the dungeon unit's timers.
#include "activities/exp/assets.h"
#include "activities/exp/exp.h"
#include "activities/common/repeatbattle.h"
#include "engine/activity.h"

namespace qv::activities {

void register_exp(ActivityCatalog &catalog)
{
    registerRepeatBattle();
    ActivityDescriptor d;
    d.module = Tab::EXP;
    d.name = "EXP";
    d.timers = {{"tmCaminhoExp", StepRole::Path}, {"tmExpRun", StepRole::Run}, {"tmExpChest", StepRole::Chest}};
    d.settingsPage = Tab::EXP;
    d.assets = expfarm::assets::all;
    auto boxes = [](Settings &s, RunState &) { expfarm::applyReplaceBoxes(s); };
    auto source = [](Settings &s, RunState &) { expfarm::applySourceRules(s); };
    d.settingsRules = {
        {"chkdg1", boxes}, {"chkdg2", boxes}, {"chkdg3", boxes}, {"chkdg4", boxes},
        {"chkscen1", boxes}, {"chkscen2", boxes}, {"chkscen3", boxes},
        {"cbExpOrigemMobs", source}, {"chkRep", source}, {"cbExp", source},
    };
    d.make = [] { return std::make_shared<Exp>(); };
    catalog.add(std::move(d));
}

} // namespace qv::activities
