#include "engine/runcontrol.h"
#include "core/runstate.h"
#include "engine/timers.h"
#include "core/timescale.h"

#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

using namespace qv;

namespace {

const QStringList kExempt{"tmHoraArena", "tmHoraMagicShop", "tmStandBy", "tmCalculaMinutos", "tmClickMode",
                          "tmHorarioProgramado"};

struct ScaleGuard {
    explicit ScaleGuard(double s) { setTimeScale(s); }
    ~ScaleGuard() { setTimeScale(1.0); }
};

TEST(Timers, TableHasEveryTimerWithItsIntervalAndOnlyTheClocksAreExempt)
{
    Timers t;
    EXPECT_EQ(t.names().size(), 38);
    QStringList exempt;
    for (const QString &n : t.names())
        if (t.isExempt(n))
            exempt << n;
    EXPECT_EQ(exempt, kExempt);
    EXPECT_EQ(t.interval("tmErros"), 20000);
    EXPECT_EQ(t.interval("tmRiftRun"), 300);
    EXPECT_EQ(t.interval("tmCaminhoArena"), 2000);
    EXPECT_EQ(t.interval("tmHoraMagicShop"), 3600000);
    // Only the schedule clock runs from the start.
    EXPECT_EQ(t.enabledNames(), QStringList{"tmHorarioProgramado"});
}

TEST(Timers, IntervalsFollowTheTimeScale)
{
    ScaleGuard scale(0.01);
    Timers t;
    EXPECT_EQ(t.timer("tmErros")->interval(), 200);
    t.setInterval("tmStandBy", 7200000);
    EXPECT_EQ(t.interval("tmStandBy"), 7200000);
    EXPECT_EQ(t.timer("tmStandBy")->interval(), 72000);
    setTimeScale(0.5);
    t.rescale();
    EXPECT_EQ(t.timer("tmErros")->interval(), 10000);
}

TEST(Timers, UnknownNamesAreHarmless)
{
    Timers t;
    EXPECT_EQ(t.timer("tmNope"), nullptr);
    t.enable("tmNope");
    t.setTag("tmNope", 3);
    EXPECT_FALSE(t.isEnabled("tmNope"));
    EXPECT_EQ(t.tag("tmNope"), 0);
    EXPECT_FALSE(t.connectHandler("tmNope", [] {}));
}

TEST(Timers, EnablingARunningTimerKeepsItsCountdown)
{
    Timers t;
    t.enable("tmMain");
    QTest::qWait(30);
    const int before = t.timer("tmMain")->remainingTime();
    t.enable("tmMain");
    EXPECT_LE(t.timer("tmMain")->remainingTime(), before);
}

TEST(Timers, HandlerRunsOnTheTick)
{
    ScaleGuard scale(0.01); // 1000 ms -> 10 ms
    Timers t;
    int ticks = 0;
    ASSERT_TRUE(t.connectHandler("tmDungeonRun", [&] {
        t.disable("tmDungeonRun"); // a step switches its own timer off first
        ++ticks;
    }));
    t.enable("tmDungeonRun");
    QTest::qWait(100);
    EXPECT_EQ(ticks, 1);
}

TEST(Timers, SwitchAllLeavesTheExemptClocksAlone)
{
    Timers t;
    for (const QString &n : t.names())
        t.enable(n);
    t(false);
    EXPECT_EQ(t.enabledNames(), kExempt);
    for (const QString &n : kExempt)
        t.disable(n);
    t(true);
    EXPECT_EQ(t.enabledNames().size(), 38 - kExempt.size());
    EXPECT_FALSE(t.isEnabled("tmStandBy"));
}

TEST(Timers, StartRunsTheRightModuleAndClearsTheRunState)
{
    EXPECT_EQ(startModule(12), 0); // Settings page -> Dungeons
    EXPECT_EQ(startModule(13), 8); // Filter Settings -> Power-Up
    EXPECT_EQ(startModule(5), 5);
    RunState s;
    s.AutoFarmAberto = s.SegundoPlano = s.ExecutandoDailyQuest = true;
    s.SlotAutoFarm = 7;
    s.ContadorGeral = 3;
    s.TempoParado = 200;
    applyStart(s, 5);
    EXPECT_FALSE(s.Stoped);
    EXPECT_TRUE(s.Starting);
    EXPECT_EQ(s.ModuloGuardado, 5);
    EXPECT_FALSE(s.AutoFarmAberto || s.SegundoPlano || s.ExecutandoDailyQuest);
    EXPECT_EQ(s.SlotAutoFarm, 1);
    EXPECT_EQ(s.ContadorGeral, 0);
    EXPECT_EQ(s.TempoParado, 0);
}

TEST(Timers, StopKeepsTheClocksButHaltsTheMinuteCounter)
{
    Timers t;
    RunState s;
    s.Stoped = false;
    for (const QString &n : QStringList{"tmDungeonRun", "tmErros", "tmCalculaMinutos", "tmHoraArena", "tmStandBy"})
        t.enable(n);
    t.setTag("tmCraft", 5);
    applyStop(s, t);
    EXPECT_TRUE(s.Stoped);
    EXPECT_EQ(t.tag("tmCraft"), 0);
    EXPECT_EQ(t.enabledNames(), (QStringList{"tmHoraArena", "tmStandBy", "tmHorarioProgramado"}));
}

TEST(Timers, PauseRemembersRunningTimersAndResumeBringsThemBack)
{
    Timers t;
    RunState s;
    s.Stoped = false;
    s.tmPrincipal = "tmDungeonRun";
    t.enable("tmDungeonRun");
    t.enable("tmErros");
    t.enable("tmCalculaMinutos");
    t.enable("tmHoraArena");

    applyPause(s, t, 0);
    EXPECT_TRUE(s.Stoped);
    EXPECT_EQ(s.ModuloGuardadoPause, 0);
    EXPECT_EQ(s.TimersLigados, (QStringList{"tmErros", "tmDungeonRun"}));
    // The clocks keep running through a pause (paused time is counted).
    EXPECT_EQ(t.enabledNames(), (QStringList{"tmHoraArena", "tmCalculaMinutos", "tmHorarioProgramado"}));

    EXPECT_EQ(applyResume(s, t), 0);
    EXPECT_FALSE(s.Stoped);
    EXPECT_TRUE(s.TimersLigados.isEmpty());
    EXPECT_TRUE(t.isEnabled("tmDungeonRun"));
    EXPECT_TRUE(t.isEnabled("tmErros"));
}

TEST(Timers, ResumeBetweenHandOversStillEnablesThePrincipalTimer)
{
    Timers t;
    RunState s;
    s.tmPrincipal = "tmCaminhoRift";
    t.enable("tmErros");
    applyPause(s, t, 1); // the rift path step had switched itself off and not yet handed over
    EXPECT_EQ(applyResume(s, t), 1);
    EXPECT_TRUE(t.isEnabled("tmCaminhoRift"));
    EXPECT_TRUE(t.isEnabled("tmErros"));
}

TEST(Timers, LaterPausesDoNotResurrectTimersOfEarlierOnes)
{
    Timers t;
    RunState s;
    s.tmPrincipal = "tmCaminhoDungeon";
    t.enable("tmCaminhoDungeon");
    applyPause(s, t, 0);
    applyResume(s, t);

    t.disable("tmCaminhoDungeon");
    s.tmPrincipal = "tmDungeonRun";
    t.enable("tmDungeonRun");
    applyPause(s, t, 0);
    EXPECT_EQ(s.TimersLigados, QStringList{"tmDungeonRun"});
    applyResume(s, t);
    EXPECT_FALSE(t.isEnabled("tmCaminhoDungeon"));
    EXPECT_TRUE(t.isEnabled("tmDungeonRun"));
}

} // namespace
