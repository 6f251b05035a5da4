#include "app/compose/activities.h"

#include "activities/dungeons/dungeons.h"
#include "engine/activity.h"
#include "engine/bot.h"
#include "engine/framework.h"

namespace qv {

void registerActivities(Bot &bot)
{
    bot.activities().registerActivity(Tab::Dungeons, std::make_shared<Dungeons>());
}

std::unique_ptr<Bot> makeEngine()
{
    auto bot = std::make_unique<Bot>();
    registerActivities(*bot);
    return bot;
}

} // namespace qv
