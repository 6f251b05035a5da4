// Two engines in one process keep their run state, their vision and their device texts apart.
#include "engine/bot.h"
#include "core/timescale.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace qv;

TEST(Engines, StateVisionAndDeviceTextsStayWithTheirEngine)
{
    setTimeScale(0.001);
    Bot a, b;
    a.state().Stoped = false;
    a.state().Vitoria = 4;
    a.vision().ImagemBS = QImage(8, 8, QImage::Format_RGB32);
    EXPECT_TRUE(b.state().Stoped);
    EXPECT_EQ(b.state().Vitoria, 0);
    EXPECT_TRUE(b.vision().ImagemBS.isNull());

    QSignalSpy textsA(&a, &Bot::statusText), textsB(&b, &Bot::statusText);
    a.input().HumanizarTempo(); // a status text from a's device layer
    setTimeScale(1.0);
    EXPECT_EQ(textsA.count(), 1);
    EXPECT_EQ(textsB.count(), 0);
}
