#include "engine/framework.h"
#include "engine/datahelpers.h"
#include "engine/guards.h"
#include "core/runstate.h"
#include "engine/timers.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

TEST(VictoryRateGuard, StopsBelowThirtyPercentOnlyAfterSixBattles)
{
    const struct {
        int wins, losses;
        bool stop;
    } cases[] = {
        {2, 5, true},   // 28 %
        {3, 7, false},  // exactly 30 %
        {0, 5, false},  // five battles: never applies
        {1, 4, false},
        {1, 5, true},   // six battles, 16 %
        {29, 71, true}, // 29 %
        {0, 0, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(lowVictoryRateStop(c.wins, c.losses), c.stop) << c.wins << "/" << c.losses;
    EXPECT_EQ(lowVictoryRateMessage("EN"),
              "For security reasons, after many failures in a row, your Dungeon was closed.");
    EXPECT_EQ(lowVictoryRateMessage("ES"), lowVictoryRateMessage("EN"));
    EXPECT_EQ(lowVictoryRateMessage("PT"),
              "Por motivos de segurança, após muitas falhas seguidas, sua Dungeon foi encerrada.");
}

TEST(BattleCount, RefusedReviveCountsOneDefeatAndNoVictory)
{
    BattleTally t;
    t.expRuns = 2;
    countDefeatNoRevive(t, true);
    EXPECT_EQ(t.Derrota, 1);
    EXPECT_TRUE(t.IsDead);
    EXPECT_EQ(t.expRuns, 1);
    EXPECT_FALSE(t.expFinishing);
    EXPECT_FALSE(countVictoryScreen(t)); // the victory template after the refused revive
    EXPECT_EQ(t.Vitoria, 0);
    EXPECT_FALSE(t.IsDead);
    EXPECT_TRUE(countVictoryScreen(t));
    EXPECT_EQ(t.Vitoria, 1);

    countDefeatNoRevive(t, true);
    EXPECT_EQ(t.expRuns, 0);
    EXPECT_TRUE(t.expFinishing);

    BattleTally other;
    other.expRuns = 5;
    countDefeatNoRevive(other, false); // other tabs leave the EXP count alone
    EXPECT_EQ(other.expRuns, 5);
}

TEST(BattleCount, RunStateCountersFollowTheSameRule)
{
    RunState s;
    int runs = 1;
    bool finishing = false;
    countDefeatNoRevive(s, true, runs, finishing);
    EXPECT_EQ(s.Derrota, 1);
    EXPECT_TRUE(finishing);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(countVictoryScreen(s));
    EXPECT_TRUE(countVictoryScreen(s));
    EXPECT_EQ(s.Vitoria, 1);
}

TEST(ExpRunCount, UsedUpBelowOneAndNeverNegativeAfterARepeatBattle)
{
    EXPECT_EQ(useExpRun(3).runs, 2);
    EXPECT_FALSE(useExpRun(3).finishing);
    EXPECT_EQ(useExpRun(1).runs, 0);
    EXPECT_TRUE(useExpRun(1).finishing);
    EXPECT_TRUE(useExpRun(0).finishing);
    EXPECT_EQ(expRunsAfterRepeat(10, 4), 6);
    EXPECT_EQ(expRunsAfterRepeat(3, 30), 0);
    EXPECT_EQ(expRunsAfterRepeat(3, -2), 3);
}

TEST(Stall, DecisionPerModule)
{
    const struct {
        int module, seconds;
        bool riftPrivate, home;
        StallAction expected;
    } cases[] = {
        {0, 400, false, false, StallAction::None},
        {0, 420, false, false, StallAction::Restart},
        {3, 420, false, false, StallAction::Restart},
        {4, 420, false, false, StallAction::Restart},
        {5, 420, false, false, StallAction::Restart},
        {10, 420, false, false, StallAction::Restart},
        {6, 880, false, false, StallAction::None},
        {6, 900, false, false, StallAction::Restart},
        {7, 900, false, false, StallAction::Restart},
        {2, 1780, false, false, StallAction::None},
        {2, 1800, false, false, StallAction::Restart},
        {8, 1800, false, false, StallAction::Restart},
        {1, 420, false, false, StallAction::Restart},
        {1, 420, true, false, StallAction::None},
        {1, 1800, true, false, StallAction::GoHome},
        {9, 100000, false, false, StallAction::None},
        {11, 100000, false, false, StallAction::None},
        {9, 60, false, true, StallAction::Restart}, // the emulator's home screen: any module
        {1, 60, true, true, StallAction::Restart},
    };
    for (const auto &c : cases) {
        StallInputs in;
        in.module = c.module;
        in.TempoParado = c.seconds;
        in.riftPrivate = c.riftPrivate;
        in.emulatorHome = c.home;
        EXPECT_EQ(stallDecision(in), c.expected) << "module " << c.module << " at " << c.seconds;
    }
}

TEST(Stall, WatchdogGateStages)
{
    WatchdogGate g = watchdogGate(0, 20, false); // first tick after a tap: counters only
    EXPECT_FALSE(g.proceed);
    EXPECT_FALSE(g.rearmOnly);
    g = watchdogGate(0, 40, false);
    EXPECT_TRUE(g.proceed);
    EXPECT_FALSE(g.reenablePrincipal);
    g = watchdogGate(0, 60, false);
    EXPECT_TRUE(g.reenablePrincipal);
    EXPECT_FALSE(watchdogGate(0, 60, true).reenablePrincipal); // world boss pauses that stage
    g = watchdogGate(10, 160, false);
    EXPECT_TRUE(g.rearmOnly);
    EXPECT_FALSE(g.proceed);
    g = watchdogGate(10, 180, false);
    EXPECT_TRUE(g.proceed);
    EXPECT_TRUE(g.enableReroll);
}

TEST(AntiFreezeRestart, MarksTheRestartAndHandsOverToTheStartLoop)
{
    Timers t;
    RunState s;
    s.Stoped = false;
    s.TempoParado = 440;
    s.UpdateSW = true;
    t.enable("tmDungeonRun");
    t.enable("tmErros");
    t.enable("tmHoraArena");
    QStringList calls;
    AntiFreezeHooks hooks;
    hooks.clearSpecialLeague = [&] { calls << "league"; };
    hooks.saveSettings = [&] { calls << "save"; };
    hooks.showStatus = [&](const QString &text) { calls << text; };
    hooks.restartGame = [&] {
        calls << "restart";
        EXPECT_TRUE(s.Stoped); // loops of other handlers see the stop while the game restarts
    };
    hooks.startMain = [&] {
        calls << "startMain";
        EXPECT_TRUE(s.Starting);
    };
    AntiFreeze(s, t, hooks, "EN");
    EXPECT_EQ(calls, (QStringList{"league", "save", "Restarting Summoners War. Please wait...", "restart", "startMain"}));
    EXPECT_TRUE(s.AfterFreeze);
    EXPECT_EQ(s.TempoParado, 0);
    EXPECT_FALSE(s.UpdateSW);
    EXPECT_EQ(t.enabledNames(), (QStringList{"tmHoraArena", "tmHorarioProgramado"}));

    // In mouse mode the run is not stopped during the restart.
    RunState mouse;
    mouse.Stoped = false;
    mouse.UsarMouse = true;
    AntiFreeze(mouse, t, {}, "PT");
    EXPECT_FALSE(mouse.Stoped);
}

TEST(Framework, TimersOfEachTab)
{
    EXPECT_EQ(pathTimerFor(0, -1), "tmCaminhoDungeon");
    EXPECT_EQ(pathTimerFor(4, -1), "tmRTA");
    EXPECT_EQ(pathTimerFor(5, 2), "tmCaminhoDungeon"); // Cairos EXP locations run on the dungeon timers
    EXPECT_EQ(pathTimerFor(5, 5), "tmCaminhoExp");
    EXPECT_EQ(pathTimerFor(5, -1), "tmCaminhoExp");
    EXPECT_EQ(pathTimerFor(10, -1), "tmReroll");
    EXPECT_EQ(pathTimerFor(9, -1), "");
    EXPECT_EQ(pathTimerFor(42, -1), "");
    EXPECT_EQ(runTimerFor(5, 2), "tmDungeonRun");
    EXPECT_EQ(runTimerFor(5, 4), "tmExpRun");
    EXPECT_EQ(runTimerFor(4, 0), "tmRTA");
    EXPECT_EQ(runTimerFor(8, 0), "tmUpRune");
    // Every timer the tables name exists in the registry.
    Timers t;
    for (const ActivityRow &row : activityTable())
        for (const char *name : {row.pathTimer, row.runTimer, row.chestTimer}) {
            if (*name) {
                EXPECT_TRUE(t.contains(name)) << name;
            }
        }
}

TEST(Framework, VocabularyTableIsWellFormed)
{
    auto valid = [](const RectSearch &s) {
        return QString(s.file).endsWith(".bmp") && s.tolerance > 0 && s.x1 < s.x2 && s.y1 < s.y2 && s.x1 >= 0 &&
               s.y1 >= 0 && s.x2 <= 1280 && s.y2 <= 720;
    };
    for (const BattleScreenRule &r : battleEndVocabulary())
        for (const RectSearch &s : r.searches)
            EXPECT_TRUE(valid(s)) << r.name << " " << s.file;
    EXPECT_EQ(battleScreenRule(BattleScreen::ReviveOffer).searches.first().file, std::string("NoRevive.bmp"));
    EXPECT_EQ(battleScreenRule(BattleScreen::InventoryFull).taps.first().x, 748);
}

} // namespace

// Only a version is the device's answer at login: adb's own failure text in the same output is none.
TEST(AndroidRelease, OnlyAVersionCountsAsTheDevicesAnswer)
{
    EXPECT_EQ(startup::androidReleaseFromOutput("9\n"), "9");
    EXPECT_EQ(startup::androidReleaseFromOutput(" 7.1.2\r\n"), "7.1.2");
    EXPECT_EQ(startup::androidReleaseFromOutput("error: device '127.0.0.1:39491' not found"), "");
    EXPECT_EQ(startup::androidReleaseFromOutput("* daemon not running; starting now at tcp:19491\n"), "");
    EXPECT_EQ(startup::androidReleaseFromOutput(""), "");
}
