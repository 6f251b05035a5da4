// The input methods behind Input, on a fake device: the click mode picks the way, the guards hold
// for every way, and keys and text reach the device's controller. Also the controller's own
// bookkeeping (latency, link state).
#include "fakes.h"

#include "core/runstate.h"
#include "core/timescale.h"
#include "device/input.h"
#include "support/fakecontroller.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

struct Methods : ::testing::Test {
    void SetUp() override
    {
        setTimeScale(0.001);
        state.Stoped = false;
        desk.wins = {{7, "BlueStacks App Player"}};
        input.setController(&device);
        input.setDesktop(&desk);
        input.setGeometry(geometryFromRect(7, QRect(0, 0, 1280, 720)));
        input.seed(7);
    }
    void TearDown() override { setTimeScale(1.0); }

    RunState state;
    qvtest::FakeController device;
    qvtest::FakeDesktop desk;
    Input input{state};
};

} // namespace

TEST_F(Methods, ClickModeChoosesTheWayAndOnlyThatWayIsUsed)
{
    // adb: a swipe on one point, 0..9 px right and down, held 5..10 ms.
    input.ClickADB(300, 400);
    ASSERT_EQ(device.calls.size(), 1);
    const QStringList w = device.calls[0].split(' ');
    ASSERT_EQ(w.size(), 6);
    EXPECT_EQ(w[0], "swipe");
    EXPECT_EQ(w[1], w[3]);
    EXPECT_EQ(w[2], w[4]);
    EXPECT_TRUE(w[1].toInt() >= 300 && w[1].toInt() <= 309);
    EXPECT_TRUE(w[2].toInt() >= 400 && w[2].toInt() <= 409);
    EXPECT_TRUE(w[5].toInt() >= 5 && w[5].toInt() <= 10);
    input.ArrastarADB(100, 300, 700, 300);
    ASSERT_EQ(device.calls.size(), 2);
    const QStringList d = device.calls[1].split(' ');
    EXPECT_EQ(d[3].toInt() - d[1].toInt(), 600);
    EXPECT_TRUE(d[5].toInt() >= 300 && d[5].toInt() <= 499);
    EXPECT_TRUE(desk.events.isEmpty());

    // Companion without its service: the tap is lost, never sent another way.
    device.calls.clear();
    input.setClickMode(ClickMode::Companion);
    input.ClickADB(300, 400);
    EXPECT_TRUE(device.calls.isEmpty());
    EXPECT_TRUE(desk.events.isEmpty());

    // Mouse mode wins over the click mode: desktop events only.
    state.UsarMouse = true;
    input.ClickADB(300, 400);
    input.ArrastarADB(100, 300, 700, 300);
    EXPECT_TRUE(device.calls.isEmpty());
    EXPECT_EQ(desk.events.count("down"), 2);
    EXPECT_EQ(desk.events.count("up"), 2);
}

TEST_F(Methods, FailedCaptureHoldsDeviceTapsButNotMouseTaps)
{
    state.ADBErro = true;
    state.TempoParado = 30;
    input.ClickADB(10, 10);
    input.ArrastarADB(1, 1, 2, 2);
    EXPECT_TRUE(device.calls.isEmpty());
    EXPECT_EQ(state.TempoParado, 30);
    state.UsarMouse = true;
    input.ClickADB(10, 10);
    EXPECT_EQ(desk.events.count("down"), 1);
    EXPECT_EQ(state.TempoParado, 0);
}

TEST_F(Methods, KeysAndTextGoToTheDevice)
{
    input.setClickMode(ClickMode::Companion); // keys and text always go through the device link
    input.KeyEventADB(4);
    input.InputTextADB("it's a name");
    input.BackspaceADB();
    EXPECT_EQ(device.calls, QStringList({"key 4", "text it's a name", "keys 67 x20"}));
}

TEST(Controller, LatencyIsAMovingAverageAndTheLinkFollowsTheLastCommand)
{
    qvtest::FakeController c;
    EXPECT_EQ(c.linkState(), LinkState::Unknown);
    EXPECT_EQ(c.latencyMs(), 0);
    c.commandMs = 10;
    c.tap(1, 1);
    EXPECT_DOUBLE_EQ(c.latencyMs(), 10);
    EXPECT_EQ(c.linkState(), LinkState::Connected);
    c.commandMs = 60;
    c.key(4);
    EXPECT_DOUBLE_EQ(c.latencyMs(), 20); // one slow command moves the average a fifth of the way
    c.reaches = false;
    c.text("x");
    EXPECT_EQ(c.linkState(), LinkState::Lost);
}
