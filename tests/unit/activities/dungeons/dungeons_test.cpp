// The dungeon unit's decisions that need no device: floor lists and their consistency, the floor
// tap points and the dungeon check's order.
#include "activities/dungeons/dungeons.h"
#include "core/runstate.h"
#include "settings/settings.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::dungeon;

TEST(DungeonFloors, TwelveFloorsForTheFirstSixDungeonsTenForTheOthers)
{
    EXPECT_EQ(floorNames(Giant).size(), 12);
    EXPECT_EQ(floorNames(Punishers).last(), "AH");
    EXPECT_EQ(floorNames(SecretDG).size(), 10);
    EXPECT_EQ(floorNames(12).last(), "B10");
    EXPECT_TRUE(dropsArtifacts(Steel));
    EXPECT_TRUE(dropsArtifacts(Punishers));
    EXPECT_FALSE(dropsArtifacts(Giant));
    EXPECT_FALSE(dropsArtifacts(SecretDG));
}

TEST(DungeonFloors, ChangingDungeonOrFloorKeepsTheFloorValid)
{
    const struct {
        int dungeon, previous, floor, want;
        const char *why;
    } cases[] = {
        {Light, Giant, AH, B10, "ten-floor dungeon cannot keep AH"},
        {Light, Giant, AN, B10, "nor AN"},
        {Light, Giant, B5, B5, "a low floor stays"},
        {Giant, Light, B10, AH, "back from a ten-floor dungeon: AH again"},
        {Giant, Dragon, B10, B10, "B10 chosen on a twelve-floor dungeon stays"},
        {Giant, kNoPrevious, B10, B10, "first change after start-up leaves B10 alone"},
        {Giant, Light, B9, B9, "only B10 is lifted"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(floorAfterDungeonChange(c.dungeon, c.previous, c.floor), c.want) << c.why;
    EXPECT_EQ(floorAfterFloorChange(Light, AH), B10);
    EXPECT_EQ(floorAfterFloorChange(Light, AN), B10);
    EXPECT_EQ(floorAfterFloorChange(Giant, AH), AH);
}

TEST(DungeonFloors, SettingsFollowTheRulesAndRememberThePreviousDungeon)
{
    Settings s;
    int previous = kNoPrevious;
    s.setIndex(Ctl::cbDungeons, Giant);
    s.setIndex(Ctl::cbAndar, AH);
    cbDungeonsChange(s, previous);
    EXPECT_EQ(previous, Giant);
    s.setIndex(Ctl::cbDungeons, Light);
    cbDungeonsChange(s, previous);
    EXPECT_EQ(s.index(Ctl::cbAndar), B10);
    s.setIndex(Ctl::cbDungeons, Giant);
    cbDungeonsChange(s, previous);
    EXPECT_EQ(s.index(Ctl::cbAndar), AH);
    s.setIndex(Ctl::cbDungeons, 10); // Fire
    s.setIndex(Ctl::cbAndar, AN);
    cbAndarChange(s);
    EXPECT_EQ(s.index(Ctl::cbAndar), B10);
}

TEST(DungeonFloors, FloorPlanMarkersAndTaps)
{
    const struct {
        int floor, dungeon;
        bool b9;
        FloorRow row;
        const char *marker;
        int x, y;
    } cases[] = {
        {B1, Giant, true, FloorRow::Low, "Dungeon-B1.bmp", 1040, 240},
        {3, Giant, true, FloorRow::Low, "Dungeon-B1.bmp", 1036, 571},
        {B5, Necro, true, FloorRow::Mid, "Dungeon-B5.bmp", 1040, 240},
        {7, Necro, true, FloorRow::Mid, "Dungeon-B5.bmp", 1036, 571},
        {B9, Giant, true, FloorRow::High, "Dungeon-B9.bmp", 1037, 261},
        {B10, Giant, true, FloorRow::High, "Dungeon-B9.bmp", 1037, 376},
        {AN, Giant, true, FloorRow::High, "Dungeon-B9.bmp", 1041, 488},
        {AH, Giant, true, FloorRow::High, "Dungeon-B9.bmp", 1038, 597},
        {B9, Light, false, FloorRow::High, "Dungeon-B7.bmp", 1041, 488},
        {B10, Light, false, FloorRow::High, "Dungeon-B7.bmp", 1038, 597},
    };
    for (const auto &c : cases) {
        const FloorPlan p = floorPlan(c.floor, c.dungeon, c.b9);
        EXPECT_EQ(p.row, c.row) << c.floor;
        EXPECT_STREQ(p.marker.file, c.marker) << c.floor;
        EXPECT_EQ(p.tap.x, c.x) << c.floor;
        EXPECT_EQ(p.tap.y, c.y) << c.floor;
    }
    EXPECT_TRUE(useB9Marker(Tab::Dungeons, Punishers, -1, false));
    EXPECT_FALSE(useB9Marker(Tab::Dungeons, Light, -1, false));
    EXPECT_TRUE(useB9Marker(Tab::Dungeons, Light, -1, true)) << "the daily quest always uses B9";
    EXPECT_TRUE(useB9Marker(Tab::EXP, Light, 2, false));
    EXPECT_FALSE(useB9Marker(Tab::EXP, Giant, 3, false));
}

TEST(DungeonList, EntryImagesInTheOrderTheyAreTried)
{
    EXPECT_EQ(entryImages(Tab::Dungeons, Giant, -1), (QStringList{"DG1.bmp", "DG1b.bmp"}));
    EXPECT_EQ(entryImages(Tab::Dungeons, Dragon, -1), QStringList{"DG2.bmp"});
    EXPECT_EQ(entryImages(Tab::Dungeons, Necro, -1), (QStringList{"DG3.bmp", "DG3b.bmp"}));
    EXPECT_EQ(entryImages(Tab::Dungeons, Punishers, -1), (QStringList{"DG6.bmp", "DG6b.bmp"}));
    EXPECT_EQ(entryImages(Tab::Dungeons, Light, -1), QStringList{"DG9.bmp"});
    EXPECT_EQ(entryImages(Tab::EXP, Giant, 3), QStringList{"DG8.bmp"}) << "EXP Magic is the eighth image";
    EXPECT_EQ(entryImages(Tab::EXP, Giant, 2), (QStringList{"DG3.bmp", "DG3b.bmp"}));
    EXPECT_EQ(entryImages(Tab::EXP, Giant, 1), QStringList{"DG2.bmp"});
}

TEST(DungeonCheck, RevisaDungeonOrderAbyssalFirstThenNumbered)
{
    const auto &order = revisaDungeonOrder();
    ASSERT_EQ(order.size(), 12);
    QStringList files;
    QList<int> results;
    for (const auto &r : order) {
        files << r.search.file;
        results << r.result;
        EXPECT_EQ(r.search.tolerance, 50);
    }
    EXPECT_EQ(files.mid(0, 8), (QStringList{"DGRevNecroAbissalH.bmp", "DGRevNecroAbissalN.bmp", "DGRevGiganteAbissalH.bmp",
                                            "DGRevGiganteAbissalN.bmp", "DGRevSpiritualAbissalH.bmp",
                                            "DGRevSpiritualAbissalN.bmp", "DGRevDragonAbissalH.bmp",
                                            "DGRevDragonAbissalN.bmp"}));
    EXPECT_EQ(results, (QList<int>{2, 2, 0, 0, 3, 3, 1, 1, 0, 1, 2, 3}));
    EXPECT_EQ(order[5].search.x1, 544) << "the normal Spiritual banner sits further left";
    EXPECT_EQ(files.last(), "DGRev3.bmp");
}
