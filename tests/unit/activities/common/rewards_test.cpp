// The reward pop-up and "Repeat Battle x30" box tables.
#include "activities/common/rewards.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

TEST(RewardTables, RewardAndRepeatBoxTablesAreWellFormed)
{
    auto valid = [](const RectSearch &s) {
        return QString(s.file).endsWith(".bmp") && s.tolerance > 0 && s.x1 < s.x2 && s.y1 < s.y2 && s.x1 >= 0 &&
               s.y1 >= 0 && s.x2 <= 1280 && s.y2 <= 720;
    };
    ASSERT_EQ(rewardRules().size(), 28);
    for (const RewardRule &r : rewardRules())
        for (const RectSearch &s : r.searches)
            EXPECT_TRUE(valid(s)) << s.file;
    EXPECT_EQ(repeatX30Variant(1).tap.x, 1036);
    EXPECT_EQ(repeatX30Variant(3).tap.x, 954);
    EXPECT_EQ(repeatX30Variant(0).tap.x, 1013);
    EXPECT_FALSE(repeatX30Wanted(true, true)); // the daily quest unticks the box
    EXPECT_TRUE(repeatX30Wanted(true, false));
}

} // namespace
