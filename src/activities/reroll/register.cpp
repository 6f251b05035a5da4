// What the program knows of the reroll unit: its tab and timer, its searches, and the side jobs
// the engine runs for it (one reaction pass from the start loop and the watchdog, and the event
// banners after every pop-up dismissal), and the hooks that end an attempt.
#include "activities/reroll/assets.h"
#include "activities/reroll/reroll.h"
#include "activities/reroll/summon.h"
#include "core/runstate.h"
#include "engine/activity.h"
#include "engine/dispatcher.h"
#include "engine/rulehooks.h"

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

    // The end of an attempt: the summons, the result check and the reset.
    registerRuleHook(reroll::kSummonScrolls, [](Bot &bot, const QPoint &) {
        reroll::SummonarScrolls(bot);
        return true;
    });
    registerRuleHook(reroll::kSummonAnniversary, [](Bot &bot, const QPoint &) {
        reroll::SummonaPergaminhosAniversario(bot);
        return true;
    });
    registerRuleHook(reroll::kResetAccount, [](Bot &bot, const QPoint &) {
        reroll::ResetarConta(bot);
        return true;
    });
}

} // namespace qv::activities
