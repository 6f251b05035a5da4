// The magic shop's fixed parts: the offer tiles and where each kind's picture is searched in them,
// and the refill amount as the user types it.
#include "activities/magicshop/magicshop.h"

#include <gtest/gtest.h>

using namespace qv;
using namespace qv::magicshop;

TEST(MagicShopTiles, TwelveTilesRowByRowAndEachKindsSearchArea)
{
    EXPECT_EQ(tilePoint(1), QPoint(802, 201));
    EXPECT_EQ(tilePoint(4), QPoint(1139, 201));
    EXPECT_EQ(tilePoint(5), QPoint(802, 346));
    EXPECT_EQ(tilePoint(12), QPoint(1139, 491));

    const QList<ItemKind> &kinds = itemKinds();
    ASSERT_EQ(kinds.size(), 6);
    EXPECT_EQ(kinds.first().control, Ctl::chkStone) << "stones are bought first";
    EXPECT_EQ(kinds.last().control, Ctl::chkFood) << "food last";
    const TemplateSearch stone = tileSearch(kinds.first(), kinds.first().files[0], 12);
    EXPECT_EQ(stone.area, searchRect(1139 + 23, 491 + 33, 1139 + 63, 491 + 73));
    EXPECT_EQ(stone.tolerance, 60);
    const TemplateSearch scroll = tileSearch(kinds[1], kinds[1].files[1], 1);
    EXPECT_STREQ(scroll.file, "Loja-MSb.bmp");
    EXPECT_EQ(scroll.area, searchRect(802, 201, 835, 223));
}

TEST(MagicShopRefill, OnlyTheDigitsOfTheAnswerCount)
{
    const struct {
        const char *typed;
        int want;
    } cases[] = {{"3", 3}, {"3 refills", 3}, {" 1 2 ", 12}, {"0", 0}, {"", -1}, {"none", -1}};
    for (const auto &c : cases)
        EXPECT_EQ(refillAmount(QString::fromLatin1(c.typed)), c.want) << c.typed;
}

TEST(MagicShopStatus, SaysWhyNothingWasBoughtAndWhenItTriesAgain)
{
    EXPECT_EQ(failureText(Failure::ChestNotFound, true, "EN"),
              "Magic Shop: the shop's chest was not found on the island; trying again at the next return to the island.");
    EXPECT_EQ(failureText(Failure::NeverOpened, false, "EN"),
              "Magic Shop: the shop did not open after 20 taps on its chest; trying again at the next hourly visit.");
    EXPECT_TRUE(failureText(Failure::ChestNotFound, false, "PT").startsWith("Loja Mágica:"));
    EXPECT_TRUE(failureText(Failure::None, true, "EN").isEmpty());
}
