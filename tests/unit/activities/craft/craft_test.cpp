// The rune craft: which rune family the craft screen shows, and its messages.
#include "activities/craft/assets.h"
#include "activities/craft/craft.h"
#include "support/fakescreen.h"

#include <gtest/gtest.h>

using namespace qv;

TEST(Craft, KindOfTheRuneOnTheCraftScreen)
{
    const struct {
        QStringList shown;
        int kind;
    } cases[] = {
        {{}, 0},
        {{"Craft-Beasts.bmp"}, 3},
        {{"Craft-AncienteKhald.bmp"}, 6},
        {{"Craft-AncienteS.bmp", "Craft-Beasts.bmp"}, 6}, // an ancient rune wins
    };
    for (const auto &c : cases) {
        qvtest::FakeScreen screen;
        for (const QString &f : c.shown)
            screen.shown.insert(f, QPoint(520, 330));
        EXPECT_EQ(craft::craftKind(screen), c.kind) << c.shown.join(' ').toStdString();
    }
    EXPECT_EQ(craft::notOnCraftScreenText("PT"), "Coloque na tela de Craft de runas e escolha a runa que quer craftar.");
    EXPECT_EQ(craft::notOnCraftScreenText("EN"), "Put on the Rune Craft screen and choose the rune you want to craft.");
}
