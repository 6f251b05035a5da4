// The EXP unit's tables and decisions: storage positions, the map points, when a team slot is
// replaced, and the page's rules for the replace boxes and the monster source.
#include "activities/exp/exp.h"
#include "settings/settings.h"

#include <gtest/gtest.h>

using namespace qv;

TEST(ExpTables, StoragePositionsRunRowByRow)
{
    EXPECT_EQ(expfarm::storagePoint(1), QPoint(277, 231));
    EXPECT_EQ(expfarm::storagePoint(8), QPoint(1001, 231));
    EXPECT_EQ(expfarm::storagePoint(10), QPoint(386, 336));
    EXPECT_EQ(expfarm::storagePoint(17), QPoint(277, 442));
    EXPECT_EQ(expfarm::storagePoint(32), QPoint(1001, 543));
    EXPECT_TRUE(expfarm::storagePoint(0).isNull());
    EXPECT_TRUE(expfarm::storagePoint(-98).isNull()) << "a cancelled picker's old value taps nothing";
    EXPECT_TRUE(expfarm::storagePoint(33).isNull());
}

TEST(ExpTables, MapSidesAndSlotClickPoints)
{
    EXPECT_EQ(expfarm::worldMapSide(4), "E");
    EXPECT_EQ(expfarm::worldMapSide(10), "E");
    EXPECT_EQ(expfarm::worldMapSide(11), "D");
    EXPECT_EQ(expfarm::worldMapPoint(12), QPoint(203, 417));
    EXPECT_TRUE(expfarm::worldMapPoint(3).isNull()) << "Cairos locations are the dungeon unit's";
    EXPECT_EQ(expfarm::slotGeometry(false, 2).click(), QPoint(160, 229));
    EXPECT_EQ(expfarm::slotGeometry(true, 5).click(), QPoint(356, 298));
    EXPECT_EQ(expfarm::maxLevelImage(4), "Exp-Lv30.bmp");
    EXPECT_EQ(expfarm::maxLevelImage(1), "Exp-Lv15.bmp");
}

TEST(ExpSwap, ASlotIsReplacedAtMaxLevelOrWhenItsGradeIsNotLevelled)
{
    const struct {
        std::optional<int> grade;
        bool maxed, ticked, enabled, want;
        const char *why;
    } cases[] = {
        {4, true, true, true, true, "4 stars at level 30 in a ticked slot"},
        {4, false, true, true, false, "4 stars below 30 with 4 stars ticked stays"},
        {4, false, false, true, true, "4 stars unticked: replaced at once"},
        {4, false, false, false, false, "the grade boxes are disabled (storage): kept until maxed"},
        {std::nullopt, false, false, true, false, "an unreadable picture is never swapped"},
        {std::nullopt, true, false, true, false, "no grade read, no swap"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(expfarm::replaceSlot(c.grade, c.maxed, c.ticked, c.enabled), c.want) << c.why;
}

TEST(ExpPage, TickingALaterReplaceBoxTicksAndDisablesTheEarlierOnes)
{
    Settings s;
    s.setChecked(Ctl::chkdg4, true);
    expfarm::applyReplaceBoxes(s);
    for (Ctl c : {Ctl::chkdg1, Ctl::chkdg2, Ctl::chkdg3}) {
        EXPECT_TRUE(s.checked(c));
        EXPECT_FALSE(s.enabled(c));
    }
    EXPECT_TRUE(s.enabled(Ctl::chkdg4));
    s.setChecked(Ctl::chkdg4, false);
    expfarm::applyReplaceBoxes(s);
    EXPECT_TRUE(s.enabled(Ctl::chkdg3)) << "the highest ticked box can be unticked again";
    EXPECT_FALSE(s.enabled(Ctl::chkdg2));
}

TEST(ExpPage, TheSourceDecidesWhichOptionsApply)
{
    Settings s;
    s.setIndex(Ctl::cbExpOrigemMobs, 1); // Storage
    expfarm::applySourceRules(s);
    EXPECT_TRUE(s.enabled(Ctl::rgOrder));
    EXPECT_FALSE(s.enabled(Ctl::chkExp4S));
    s.setIndex(Ctl::cbExpOrigemMobs, 0); // Inventory
    s.setChecked(Ctl::chkRep, false);
    expfarm::applySourceRules(s);
    EXPECT_FALSE(s.enabled(Ctl::rgOrder));
    EXPECT_TRUE(s.enabled(Ctl::chkExp4S));
    EXPECT_TRUE(s.enabled(Ctl::edtStorage)) << "without the representative the farmer comes from the storage position";
    s.setChecked(Ctl::chkRep, true);
    s.setChecked(Ctl::rgRepFinish, true);
    expfarm::applySourceRules(s);
    EXPECT_FALSE(s.enabled(Ctl::edtStorage)) << "\"Finish\": no farmer is taken from the storage";
    s.setChecked(Ctl::rgRepStorage, true);
    expfarm::applySourceRules(s);
    EXPECT_TRUE(s.enabled(Ctl::edtStorage));
}
