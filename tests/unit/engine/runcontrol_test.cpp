#include "engine/runcontrol.h"
#include "core/runstate.h"
#include "engine/timers.h"
#include "core/timescale.h"

#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace qv;

namespace {

std::optional<bool> prop(const QList<ControlState> &states, const QString &control, ControlState::Property p)
{
    for (const ControlState &s : states)
        if (s.control == control && s.property == p)
            return s.value;
    return std::nullopt;
}

TEST(RunPhases, ButtonsFollowTheTableAndLabelsAndTrayMirrorThem)
{
    using P = ControlState::Property;
    struct Case {
        RunPhase phase;
        std::optional<bool> startVisible, startEnabled, pause, cont, stop, pages, others;
    };
    const std::nullopt_t keep = std::nullopt;
    const Case cases[] = {
        {RunPhase::Stopped, true, true, false, false, false, true, true},
        {RunPhase::Running, false, false, true, false, true, false, false},
        {RunPhase::Paused, false, keep, false, true, true, true, keep},
        {RunPhase::StandBy, false, keep, true, false, true, false, keep},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(runPhaseRow(c.phase).name);
        const QList<ControlState> s = controlStates(c.phase);
        EXPECT_EQ(prop(s, "btStart", P::Visible), c.startVisible);
        EXPECT_EQ(prop(s, "Alt+F5", P::Visible), c.startVisible);
        EXPECT_EQ(prop(s, "pageMain", P::Enabled), c.pages);
        EXPECT_EQ(prop(s, "btnCraft", P::Enabled), c.others);
        const struct {
            const char *button, *label, *tray;
            std::optional<bool> enabled;
        } mirrors[] = {{"btStart", "Alt+F5", "Executar1", c.startEnabled},
                       {"btnPause", "Alt+F6", "Pausar1", c.pause},
                       {"btnContinue", "Alt+F7", "Continuar1", c.cont},
                       {"btstop", "Alt+F8", "Parar1", c.stop}};
        for (const auto &m : mirrors) {
            EXPECT_EQ(prop(s, m.button, P::Enabled), m.enabled) << m.button;
            EXPECT_EQ(prop(s, m.label, P::Enabled), m.enabled) << m.label;
            EXPECT_EQ(prop(s, m.tray, P::Enabled), m.enabled) << m.tray;
        }
    }
    EXPECT_EQ(runPhaseRow(RunPhase::Running).Stoped, false);
    EXPECT_EQ(runPhaseRow(RunPhase::StandBy).Stoped, true);
}

TEST(RunPhases, HotKeysActOnlyOnEnabledButtons)
{
    ButtonsEnabled b;
    b.start = true;
    EXPECT_EQ(hotKeyAction(1, b), HotKeyAction::Start);
    EXPECT_EQ(hotKeyAction(2, b), HotKeyAction::None);
    EXPECT_EQ(hotKeyAction(4, b), HotKeyAction::None);
    b.pause = b.stop = true;
    EXPECT_EQ(hotKeyAction(2, b), HotKeyAction::Pause);
    EXPECT_EQ(hotKeyAction(4, b), HotKeyAction::Stop);
    // Hot key 5 toggles: hides while the hide button is enabled (window shown), else restores.
    EXPECT_EQ(hotKeyAction(5, b), HotKeyAction::Hide);
    b.hide = false;
    EXPECT_EQ(hotKeyAction(5, b), HotKeyAction::Restore);
    EXPECT_EQ(hotKeyAction(9, b), HotKeyAction::None);
}

TEST(Finish, StandByIntervalLiesInItsRange)
{
    QRandomGenerator rng(42);
    for (int i = 0; i < 500; ++i) {
        const int a = standByIntervalMs(0, rng);
        EXPECT_GE(a, 3600000);
        EXPECT_LT(a, 5400000);
        const int b = standByIntervalMs(1, rng);
        EXPECT_GE(b, 7200000);
        EXPECT_LT(b, 9000000);
    }
}

TEST(Finish, ChoicesAndTheirSideActions)
{
    QRandomGenerator rng(1);
    FinishInputs in;
    in.rgFinish = 0;
    EXPECT_EQ(decideFinish(in, rng).choice, FinishChoice::Shutdown);

    in.rgFinish = 1;
    in.chkFecharAoParar = true;
    FinishPlan p = decideFinish(in, rng);
    EXPECT_EQ(p.choice, FinishChoice::Stop);
    EXPECT_TRUE(p.closeGame);
    EXPECT_FALSE(p.newRgFinish);

    in.rgFinish = 2;
    in.chkStandBy = false;
    in.chkMonitor = true;
    in.cbStandbyhours = 2;
    p = decideFinish(in, rng);
    EXPECT_EQ(p.choice, FinishChoice::StandBy);
    EXPECT_FALSE(p.closeGame);
    EXPECT_TRUE(p.monitorOff);
    EXPECT_GE(p.standByIntervalMs, 3 * 3600000);
    EXPECT_LT(p.standByIntervalMs, 3 * 3600000 + 1800000);

    // On the Reroll page stand-by becomes Stop, and the radio group shows it.
    in.activeModule = 10;
    p = decideFinish(in, rng);
    EXPECT_EQ(p.choice, FinishChoice::Stop);
    EXPECT_EQ(p.newRgFinish, 1);

    // Nothing selected: stop rather than leave a run without timers.
    in.activeModule = 0;
    in.rgFinish = -1;
    p = decideFinish(in, rng);
    EXPECT_EQ(p.choice, FinishChoice::Stop);
    EXPECT_EQ(p.newRgFinish, 1);
}

TEST(Finish, StandByLeavesOnlyTheClocksWithTheWakeUpArmed)
{
    Timers t;
    RunState s;
    s.Stoped = false;
    t.enable("tmDungeonRun");
    t.enable("tmErros");
    t.enable("tmHoraMagicShop");
    applyStandBy(s, t, 4000000);
    EXPECT_TRUE(s.Stoped);
    EXPECT_EQ(t.enabledNames(), (QStringList{"tmHoraMagicShop", "tmStandBy", "tmHorarioProgramado"}));
    EXPECT_EQ(t.interval("tmStandBy"), 4000000);
}

TEST(Finish, WakeUpSelectsThePageAndRaisesTheExpRunCount)
{
    WakeUpInputs in;
    in.cbStandBy = 4; // "EXP"
    in.cbStandbyhours = 1;
    in.edtExpRuns = 3;
    WakeUpPlan p = standByWakeUp(in);
    EXPECT_EQ(p.page, 5);
    EXPECT_EQ(p.edtExpRuns, 4);
    in.edtExpRuns = 10;
    EXPECT_EQ(standByWakeUp(in).edtExpRuns, 10);
    in.cbStandbyhours = 0;
    in.edtExpRuns = 0;
    EXPECT_EQ(standByWakeUp(in).edtExpRuns, 2);

    in.cbStandBy = 3; // "Beast" -> page 3, run count untouched
    in.edtExpRuns = 1;
    in.chkStandBy = false;
    p = standByWakeUp(in);
    EXPECT_EQ(p.page, 3);
    EXPECT_EQ(p.edtExpRuns, 1);
    EXPECT_FALSE(p.relaunchGame);

    in.cbStandBy = -1;
    EXPECT_FALSE(standByWakeUp(in).page.has_value());
}

struct ScaleGuard {
    explicit ScaleGuard(double s) { setTimeScale(s); }
    ~ScaleGuard() { setTimeScale(1.0); }
};

TEST(PendingShutdown, FiresAfterTheNoticeUnlessCancelled)
{
    ScaleGuard scale(0.001); // one minute of notice -> 60 ms
    int shutdowns = 0;
    PendingAction pending([&] { ++shutdowns; });
    QSignalSpy fired(&pending, &PendingAction::fired);
    QSignalSpy cancelled(&pending, &PendingAction::cancelled);

    pending.start();
    EXPECT_TRUE(pending.isPending());
    EXPECT_GT(pending.remainingSeconds(), 0);
    EXPECT_LE(pending.remainingSeconds(), 60);
    pending.cancel();
    EXPECT_FALSE(pending.isPending());
    QTest::qWait(150);
    EXPECT_EQ(shutdowns, 0);
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_EQ(fired.count(), 0);

    pending.start();
    EXPECT_TRUE(fired.wait(1000));
    EXPECT_EQ(shutdowns, 1);
    EXPECT_FALSE(pending.isPending());
    EXPECT_EQ(pending.remainingSeconds(), 0);
    pending.cancel(); // nothing pending: no second "cancelled"
    EXPECT_EQ(cancelled.count(), 1);
}

TEST(PendingShutdown, NoticeTextInTwoLanguages)
{
    EXPECT_EQ(shutdownNoticeText("EN", 60), "The computer will shut down in 60 seconds. Click Cancel to prevent it.");
    EXPECT_TRUE(shutdownNoticeText("PT", 60).startsWith("O computador será desligado em 60"));
    EXPECT_EQ(shutdownNoticeText("ES", 5), shutdownNoticeText("KO", 5));
}

} // namespace
