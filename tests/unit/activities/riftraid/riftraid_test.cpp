// The rift raid's decisions that need no device: which of the player's teams switch leader skill,
// the level markers and taps, and the idle limit.
#include "activities/riftraid/riftraid.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::riftraid;

namespace {
ColumnLeader own(int column, int current, QList<int> choices) { return {column, true, true, current, choices}; }
ColumnLeader other(int column, int current) { return {column, true, false, current, {}}; }
} // namespace

TEST(RiftLeaders, PlanFollowsTheFixedRules)
{
    constexpr int Res = 1, Def = 2, Crit = 3, Atk = 4, Spd = 5, HP = 6;
    const struct {
        const char *why;
        QList<ColumnLeader> columns;
        QList<int> wanted;
        QList<LeaderChange> want;
    } cases[] = {
        {"a skill another player provides is not asked for",
         {own(1, Def, {Res, Def, Atk}), other(2, Res), other(3, HP)}, {Res, Atk}, {{1, Atk}}},
        {"no change when the team already leads with the wanted skill",
         {own(1, Atk, {Res, Atk}), other(2, Def), other(3, HP)}, {Atk}, {}},
        {"ticked skills go in list order; each own team takes one",
         {own(1, 0, {Res, Def, Crit}), own(2, 0, {Res, Def}), other(3, Spd)}, {Res, Def, Crit}, {{1, Res}, {2, Def}}},
        {"only a registered choice point is used",
         {own(1, Def, {Def}), other(2, Res), other(3, Spd)}, {Atk}, {}},
        {"a skill without a registered point is passed over for the next",
         {own(1, 0, {Crit}), other(2, Res), other(3, Def)}, {Spd, Crit}, {{1, Crit}}},
        {"the player's own current leader is not counted as provided",
         {own(1, Def, {Crit}), other(2, Res), other(3, HP)}, {Crit}, {{1, Crit}}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(planLeaders(c.columns, c.wanted), c.want) << c.why;
}

TEST(RiftLeaders, AbsentColumnsProvideNothing)
{
    QList<ColumnLeader> columns{own(1, 2, {1, 4}), {2, false, false, 1, {}}, {3, false, false, -1, {}}};
    EXPECT_EQ(planLeaders(columns, {1}), (QList<LeaderChange>{{1, 1}}));
}

TEST(RiftRaidPlaces, LevelMarkersTapsAndLimits)
{
    const QList<TemplateSearch> party = levelMarkers(4, false);
    ASSERT_EQ(party.size(), 2);
    EXPECT_STREQ(party[0].file, "RiftRaidLv5.bmp");
    EXPECT_STREQ(party[1].file, "RiftRaidLv5a.bmp");
    EXPECT_STREQ(levelMarkers(0, true)[0].file, "RiftRaidLv1.bmp");
    EXPECT_NE(levelMarkers(0, true)[0].area, levelMarkers(0, false)[0].area);
    EXPECT_EQ(levelTap(0, false).x, 948);
    EXPECT_EQ(levelTap(4, true).y, 420);
    EXPECT_EQ(elementTap(3).x, 1039);
    EXPECT_EQ(columnOffset(2), 436);
    EXPECT_EQ(idleLimitSeconds(2), 180) << "the default \"3m\"";
    EXPECT_EQ(idleLimitSeconds(0), 60);
    EXPECT_TRUE(createsParty(false, 0));
    EXPECT_FALSE(createsParty(true, 0)) << "\"Receber Invite\" waits to be invited";
    EXPECT_TRUE(createsParty(true, 1));
}

TEST(RiftBJ5, TheFirstMissingKindNamesItsDeckTeam)
{
    BJ5Choice c; // defaults: all three ticked, teams 3, 1, 2 for Atk Fire, C.R Fire, C.R All
    EXPECT_EQ(bj5TeamToPut({}, c), 2) << "\"Atk Fire\" missing: cbLiderBJ3's team";
    EXPECT_EQ(bj5TeamToPut({1}, c), 0) << "\"C.R Fire\" missing: cbLiderBJ1's team";
    EXPECT_EQ(bj5TeamToPut({1, 2}, c), 1) << "\"C.R All\" missing: cbLiderBJ2's team";
    EXPECT_EQ(bj5TeamToPut({1, 2, 3}, c), -1);
    c.atkFire = false;
    EXPECT_EQ(bj5TeamToPut({}, c), -1) << "an unticked kind asks for nothing";
}
