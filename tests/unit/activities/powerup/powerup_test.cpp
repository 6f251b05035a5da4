// The power-up target: by rarity or fixed, +15 for equipped runes when asked, and the runes skipped.
#include "activities/powerup/powerup.h"

#include <gtest/gtest.h>

using namespace qv::powerup;

namespace {

TEST(PowerUpTarget, ByRarityFixedEquippedAndSkipped)
{
    UpChoices rarity;
    UpChoices fixed9;
    fixed9.byRarity = false;
    fixed9.fixedTarget = 9;
    UpChoices equipped15 = rarity;
    equipped15.equippedTo15 = true;
    UpChoices onlyZero = rarity;
    onlyZero.onlyZero = true;
    UpChoices onlyEquipped = rarity;
    onlyEquipped.onlyEquipped = true;
    UpChoices noHero = rarity;
    noHero.rarity[2] = false;

    struct Case {
        const char *why;
        UpChoices c;
        PanelRune rune;
        int target;
    };
    const Case cases[] = {
        {"rare by rarity", rarity, {1, 0, false}, 6},
        {"hero by rarity", rarity, {2, 9, false}, 9}, // already there: the caller moves on
        {"legend by rarity", rarity, {3, 0, false}, 12},
        {"fixed +9", fixed9, {3, 0, false}, 9},
        {"equipped legend to +15", equipped15, {3, 0, true}, 15},
        {"unequipped legend keeps its rarity target", equipped15, {3, 0, false}, 12},
        {"only +0: a +3 rune is skipped", onlyZero, {1, 3, false}, 0},
        {"only equipped: an unequipped rune is skipped", onlyEquipped, {2, 0, false}, 0},
        {"hero unticked", noHero, {2, 0, false}, 0},
        {"unreadable rarity counts as rare", rarity, {0, 0, false}, 6},
    };
    for (const Case &c : cases)
        EXPECT_EQ(targetLevel(c.rune, c.c), c.target) << c.why;
}

} // namespace
