// The activity catalog as the program registers it: each activity's own descriptor replaces the
// engine's placeholder, and the tables the engine derives from it stay consistent.
#include "engine/activity.h"
#include "engine/framework.h"
#include "engine/timers.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace qv;

namespace {

TEST(ActivityCatalog, BuiltActivitiesReplaceTheirPlaceholdersAndEveryTimerHasOneOwner)
{
    const ActivityCatalog &catalog = ActivityCatalog::instance();
    const ActivityDescriptor *dungeons = catalog.find(Tab::Dungeons);
    ASSERT_NE(dungeons, nullptr);
    EXPECT_TRUE(dungeons->make) << "the dungeon unit is built";
    EXPECT_FALSE(dungeons->settingsRules.isEmpty());
    EXPECT_TRUE(catalog.find(Tab::Arena)->make) << "the arena unit is built";
    EXPECT_FALSE(catalog.find(Tab::Extra)->make) << "the Extra page is still a placeholder";
    EXPECT_EQ(runTimerFor(Tab::Reroll, -1), "tmReroll") << "re-entered through its one step";

    // A timer claimed by two activities would run only one of them.
    QSet<QString> seen;
    const Timers timers;
    for (const ActivityDescriptor *d : catalog.all())
        for (const ActivityTimer &t : d->timers) {
            EXPECT_FALSE(seen.contains(t.name)) << t.name;
            seen.insert(t.name);
            EXPECT_TRUE(timers.contains(t.name)) << t.name;
            EXPECT_EQ(ActivityRegistry::timerUses().at(t.name).module, d->module) << t.name;
        }
    // Every tab 0..13 has its row, at its own index.
    ASSERT_GE(activityTable().size(), Tab::FilterSettings + 1);
    for (int tab = 0; tab < activityTable().size(); ++tab)
        EXPECT_EQ(activityTable().at(tab).tab, tab);
}

} // namespace
