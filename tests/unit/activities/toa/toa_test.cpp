// The trial's team rotation after a defeat and the rows of the prepared-teams screen.
#include "activities/toa/toa.h"

#include <gtest/gtest.h>

TEST(ToaTeams, ADefeatMovesToTheNextTickedTeamAmongTheFollowingThree)
{
    const struct {
        int current;
        std::array<bool, 4> ticked;
        int want;
    } cases[] = {
        {1, {true, true, false, false}, 0},   // Team 2 current, 3 and 4 unticked: Team 1
        {0, {true, true, false, false}, 1},   // Team 1 current: Team 2
        {3, {false, false, true, true}, 2},   // after team 4 comes team 1, then 2, then 3
        {2, {false, false, true, false}, -1}, // only the current team ticked: nothing changes
        {0, {false, false, false, false}, -1},
    };
    for (const auto &c : cases)
        EXPECT_EQ(qv::toa::nextTeam(c.current, c.ticked), c.want) << "current " << c.current;
}

TEST(ToaTeams, EachTeamHasItsRow)
{
    EXPECT_EQ(qv::toa::teamRowY(0), 194);
    EXPECT_EQ(qv::toa::teamRowY(1), 303);
    EXPECT_EQ(qv::toa::teamRowY(2), 409);
    EXPECT_EQ(qv::toa::teamRowY(3), 516);
}
