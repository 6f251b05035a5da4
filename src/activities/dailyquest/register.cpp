// What the program knows of the daily quest: its timer's handler (which makes the quest exist for
// the dispatcher), the guard that lets it rest, and its searches.
#include "activities/dailyquest/assets.h"
#include "activities/dailyquest/dailyquest.h"
#include "engine/activity.h"
#include "engine/rulehooks.h"

namespace qv::activities {

void register_dailyquest(ActivityCatalog &)
{
    registerTimerHandler("tmDailyQuest", [](Bot &bot) { dailyquest::tmDailyQuestTimer(bot); });
    registerRuleGuard("DailyQuestMayRun", [](Bot &bot) { return dailyquest::mayRun(bot); });
    registerSearches("Daily quest", dailyquest::assets::all());
}

} // namespace qv::activities
