// The repeat battle's pure parts: the portal's candidate points and the retries around a saved
// one, how a finished repeat battle's run counters become victories and defeats, and which box a
// tab's "switch AutoFarm off" unticks.
#include "activities/common/repeatbattle.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::repeatbattle;

namespace {

TEST(PortalPoints, RetriesAroundASavedPointStayOnTheIsland)
{
    struct Case {
        int k;
        GamePoint tries[4];
    };
    const Case cases[] = {
        // Point 19 sits in the bottom-left corner: no move down, none to the left.
        {19, {{230, 650}, {230, 610}, {190, 610}, {190, 650}}},
        {1, {{680, 390}, {680, 310}, {600, 310}, {600, 390}}},
        {22, {{1090, 500}, {1090, 460}, {1050, 460}, {1050, 500}}},
        {28, {{530, 90}, {530, 50}, {490, 50}, {490, 90}}},
    };
    for (const Case &c : cases)
        for (int a = 1; a <= 4; ++a) {
            const GamePoint p = neighbourPoint(c.k, a);
            EXPECT_EQ(p.x, c.tries[a - 1].x) << "point " << c.k << " try " << a;
            EXPECT_EQ(p.y, c.tries[a - 1].y) << "point " << c.k << " try " << a;
        }
    EXPECT_EQ(portalPoint(3).x, 490);
    EXPECT_EQ(portalPoint(3).y, 200);
    EXPECT_EQ(portalPoint(28).x, 490);
    EXPECT_EQ(portalPoint(28).y, 50);
}

TEST(RunTally, LostRunsAreRunsFoughtAndNothingGoesNegative)
{
    struct Case {
        int fought, lost, victories, defeats;
    };
    const Case cases[] = {
        {10, 1, 9, 1},
        {30, 2, 28, 2},
        {10, 0, 10, 0},
        // The run counter could not be read but a lost run shows: no victory is taken away.
        {0, 1, 0, 0},
        {2, 3, 0, 2},
        {-1, -1, 0, 0},
    };
    for (const Case &c : cases) {
        const RunTally t = tallyRuns(c.fought, c.lost);
        EXPECT_EQ(t.victories, c.victories) << c.fought << "/" << c.lost;
        EXPECT_EQ(t.defeats, c.defeats) << c.fought << "/" << c.lost;
    }
}

TEST(GatewayBox, EveryFarmingTabHasItsOwnBox)
{
    EXPECT_EQ(gatewayBox(0), Ctl::chkGatewayDungeon);
    EXPECT_EQ(gatewayBox(1), Ctl::chkGatewayRift); // the rift raid's box is unticked too
    EXPECT_EQ(gatewayBox(3), Ctl::chkGatewayBeasts);
    EXPECT_EQ(gatewayBox(5), Ctl::chkGatewayExp);
    EXPECT_EQ(gatewayBox(6), Ctl::chkGatewayDim);
    EXPECT_FALSE(gatewayBox(7).has_value());
}

} // namespace
