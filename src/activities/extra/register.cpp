// What the program knows of the extra routines: the dispatcher's special gift, the anniversary
// event's collectors the reroll calls by name, and their searches.
#include "activities/extra/assets.h"
#include "activities/extra/extra.h"
#include "engine/activity.h"
#include "engine/dispatcher.h"
#include "engine/rulehooks.h"

namespace qv::activities {

void register_extra(ActivityCatalog &)
{
    registerSideJob(SideJob::SpecialGift, [](Bot &bot, int) { extra::SpecialGift(bot); });
    registerRuleGuard("SpecialGiftMayRun", [](Bot &bot) { return extra::specialGiftMayRun(bot); });
    registerRuleHook("InserirCodigoGift", [](Bot &bot, const QPoint &) {
        extra::InserirCodigoGift(bot);
        return false;
    });
    registerRuleHook("PegaPergaminhosAniversario", [](Bot &bot, const QPoint &) {
        extra::PegaPergaminhosAniversario(bot);
        return false;
    });
    registerRuleHook("PegaPergaminhosRefound", [](Bot &bot, const QPoint &) {
        extra::PegaPergaminhosRefound(bot);
        return false;
    });
    registerSearches("Extra routines", extra::assets::all());
}

} // namespace qv::activities
