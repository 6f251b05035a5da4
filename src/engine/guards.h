#pragma once
// Decisions every battle activity and the error watchdog share: the low victory-rate guard, how a
// battle end is counted, the EXP run count, the stall decision per module and the game restart.
#include <QString>
#include <functional>

namespace qv {

struct RunState;
class Timers;

// --- Low victory rate (dungeon triad, before a repeat battle) ------------------------------------

constexpr int kGuardMinBattles = 6;
constexpr int kGuardMinRate = 30; // a truncated rate of 29 or less stops the activity

// True when at least six battles were counted and fewer than 30 % of them were won.
bool lowVictoryRateStop(int Vitoria, int Derrota);
// "PT" gets Portuguese, every other language English.
QString lowVictoryRateMessage(const QString &language);

// --- Counting a battle end ------------------------------------------------------------------------

struct BattleTally {
    int Vitoria = 0;
    int Derrota = 0;
    bool IsDead = false;
    int expRuns = 0;         // `edtExpRuns`, used on the EXP tab
    bool expFinishing = false; // tag 10 of tmExpRun: leave at the next battle end
};

// A refused revive: one defeat, `IsDead` set, and on the EXP tab one run used up.
void countDefeatNoRevive(BattleTally &t, bool expTab);
// The victory screen: one victory, unless it follows a refused revive (then `IsDead` is cleared
// and nothing is counted). Returns true when a victory was counted.
bool countVictoryScreen(BattleTally &t);

// The same on the run state's counters; the EXP count (a setting) and its finishing mark (the tag
// of tmExpRun) stay with the caller.
void countDefeatNoRevive(RunState &state, bool expTab, int &expRuns, bool &expFinishing);
bool countVictoryScreen(RunState &state);

// --- EXP run count ------------------------------------------------------------------------------

struct ExpRuns {
    int runs;
    bool finishing; // tmExpRun's tag becomes 10
};
// One counted battle on the EXP tab: the count goes down by one; below 1 the activity finishes.
ExpRuns useExpRun(int runs);
// A repeat battle fought `fought` battles: the count goes down by that many, not below 0.
int expRunsAfterRepeat(int runs, int fought);

// --- Error watchdog: stall decision ------------------------------------------------------------

enum class StallAction { None, Restart, GoHome };

struct StallInputs {
    int module = 0;
    int TempoParado = 0;
    bool riftPrivate = false;   // rift raid in private mode (`rPrivado`)
    bool emulatorHome = false;  // the emulator's home screen is showing
};

// Seconds without a tap after which a module counts as stalled (0: never, only the emulator's
// home screen counts). Rift raid: the public-mode limit.
int stallLimitSeconds(int module);
StallAction stallDecision(const StallInputs &in);

// The early stages of a watchdog tick, before any screen is looked at.
struct WatchdogGate {
    bool proceed = false;          // go on past the first checks
    bool rearmOnly = false;        // reroll module under 180 s: only re-arm tmErros
    bool enableReroll = false;     // reroll module from 180 s on: enable tmReroll when it is off
    bool reenablePrincipal = false; // re-enable the timer named in `tmPrincipal` when it is off
};
// TempoParado is the value after this tick's +20.
WatchdogGate watchdogGate(int module, int TempoParado, bool ExecutandoWorldBoss);

// --- Game restart (`AntiFreeze`) ------------------------------------------------------------------

struct AntiFreezeHooks {
    std::function<void()> clearSpecialLeague;          // the real-time arena's own flag
    std::function<void()> saveSettings;                // under the profile name
    std::function<void(const QString &)> showStatus;
    std::function<void()> restartGame;                 // close and launch the game
    std::function<void()> startMain;                   // the start loop; ends by enabling the watchdogs
};

QString restartingStatusText(const QString &language);
// Marks the restart for the activities, switches every non-exempt timer off, stops the run unless
// the mouse drives it, restarts the game and hands over to the start loop.
void AntiFreeze(RunState &state, Timers &timers, const AntiFreezeHooks &hooks, const QString &language);

} // namespace qv
