// The dimension hole's rules without a screen: where the walk taps for each dungeon, the level the
// repeat battle plays, and how wins, defeats and the refill cap use up a run.
#include "activities/dimension/dimension.h"
#include "core/runstate.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::dimension;

namespace {
struct MapCase {
    int dungeon;
    GamePoint hole, map;
};
class DimensionMap : public ::testing::TestWithParam<MapCase> {};
} // namespace

TEST_P(DimensionMap, RegionEntryAndMapPoint)
{
    const MapCase c = GetParam();
    const GamePoint h = holeRegionPoint(regionOf(c.dungeon));
    EXPECT_EQ(h.x, c.hole.x);
    EXPECT_EQ(h.y, c.hole.y);
    const GamePoint m = regionMapPoint(c.dungeon);
    EXPECT_EQ(m.x, c.map.x);
    EXPECT_EQ(m.y, c.map.y);
}

INSTANTIATE_TEST_SUITE_P(Dungeons, DimensionMap,
                         ::testing::Values(MapCase{0, {427, 191}, {483, 256}}, MapCase{3, {427, 191}, {296, 437}},
                                           MapCase{5, {612, 512}, {230, 428}}, MapCase{11, {843, 268}, {490, 340}},
                                           MapCase{16, {1183, 474}, {287, 430}},
                                           // Sacreon Megan: the sideways drag's entry, then the map's second position.
                                           MapCase{18, {733, 225}, {480, 292}}),
                         [](const ::testing::TestParamInfo<MapCase> &i) { return "dungeon" + std::to_string(i.param.dungeon); });

TEST(DimensionLevels, RepeatBattleHasNoFirstLevelAndGuardiansHaveNoColumn)
{
    EXPECT_EQ(autoFarmLevel(0), 1);
    EXPECT_EQ(autoFarmLevelPoint(0).y, autoFarmLevelPoint(1).y);
    EXPECT_EQ(autoFarmLevelPoint(4).y, 627);
    EXPECT_FALSE(levelColumnPoint(3).has_value());
    EXPECT_FALSE(levelColumnPoint(19).has_value());
    ASSERT_TRUE(levelColumnPoint(14).has_value());
    EXPECT_EQ(levelColumnPoint(14)->x, 754);
    EXPECT_TRUE(autoFarmStageTap(13).drag);
    EXPECT_FALSE(autoFarmStageTap(12).drag);
}

TEST(DimensionCount, ThreeCountedBattlesUseUpThreeRunsAndEachBattleCountsOnce)
{
    RunState rs;
    int runs = 3;
    bool leaving = false;
    rs.Contar = true;
    EXPECT_TRUE(ContabilizaWin(rs, runs, leaving));
    // The second reward screen of the same battle counts nothing.
    EXPECT_FALSE(ContabilizaWin(rs, runs, leaving));
    rs.Contar = true;
    EXPECT_TRUE(countDefeat(rs, runs, leaving));
    EXPECT_FALSE(leaving);
    rs.Contar = true;
    EXPECT_TRUE(ContabilizaWin(rs, runs, leaving));
    EXPECT_EQ(rs.Vitoria, 2);
    EXPECT_EQ(rs.Derrota, 1);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(leaving);
}

TEST(DimensionRefill, TheThirdRefillIsTheLast)
{
    EXPECT_FALSE(mayBuyEnergy(false, 0));
    EXPECT_TRUE(mayBuyEnergy(true, 0));
    EXPECT_TRUE(mayBuyEnergy(true, 2));
    EXPECT_FALSE(mayBuyEnergy(true, 3));
}
