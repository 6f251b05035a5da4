#pragma once
// Run control without widgets: the four run states and what the window shows in each, the
// engine side of Stop / Pause / Continue / stand-by, the "When finish" decision, the hot keys, and
// the cancellable shutdown notice. The window applies the results to its buttons and tray.
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>
#include <optional>

class QRandomGenerator;

namespace qv {

struct RunState;
class Timers;

enum class RunPhase { Stopped, Running, Paused, StandBy };

// std::nullopt = "unchanged": the state leaves that property as it was.
using Tri = std::optional<bool>;

struct RunPhaseRow {
    RunPhase phase;
    const char *name;
    Tri Stoped;
    Tri startVisible, startEnabled;
    Tri pauseEnabled, continueEnabled, stopEnabled;
    Tri pagesEnabled;        // the activity tabs (pageMain)
    Tri otherButtonsEnabled; // craft, mock battle, magic-shop refill
};

// The table of run states, one row per phase, in the order of RunPhase.
const QList<RunPhaseRow> &runPhaseTable();
const RunPhaseRow &runPhaseRow(RunPhase phase);

// One property of one control of the window. Controls are named as the window names them; the
// hot-key labels by their text ("Alt+F5"), the tray items by their menu name ("Executar1").
struct ControlState {
    QString control;
    enum Property { Visible, Enabled } property;
    bool value;
    bool operator==(const ControlState &o) const
    {
        return control == o.control && property == o.property && value == o.value;
    }
};

// Everything a phase sets, with the hot-key labels and tray items mirroring their buttons.
// Properties the phase leaves unchanged are absent.
QList<ControlState> controlStates(RunPhase phase);

// Global hot keys (ids 1..5: Start, Pause, Continue, Stop, hide/restore).
enum class HotKeyAction { None, Start, Pause, Continue, Stop, Hide, Restore };
struct ButtonsEnabled {
    bool start = false, pause = false, cont = false, stop = false, hide = true;
};
HotKeyAction hotKeyAction(int id, const ButtonsEnabled &buttons);

// --- Engine side of the run transitions -------------------------------------------------------

// The module Start runs: the Settings page runs Dungeons, the Filter Settings page Power-Up.
int startModule(int activePage);
// Start's reset of the run state: running, the start loop on, the module to resume, the repeat
// battle and background state cleared, the stall counter zeroed. (The statistics reset separately.)
void applyStart(RunState &state, int module);

// Stop (`Parar`) minus saving the settings and showing status 63: flags and timers. The exempt
// clocks keep running, except the minute clock, which Stop halts explicitly.
void applyStop(RunState &state, Timers &timers);
// Pause: `Stoped` := true and the running timers are remembered and switched off.
void applyPause(RunState &state, Timers &timers, int activeModule);
// Continue: `Stoped` := false and the remembered timers come back. Returns the module to select.
int applyResume(RunState &state, Timers &timers);

// --- "When finish" (`ActionStop`) --------------------------------------------------------------

enum class FinishChoice { Shutdown = 0, Stop = 1, StandBy = 2 };

struct FinishInputs {
    int rgFinish = 1;          // selected item of " When finish: "
    int activeModule = 0;      // on the Reroll page (10) stand-by acts as Stop
    bool chkFecharAoParar = false;
    bool chkStandBy = true;    // "Fechar jogo" of the stand-by box
    bool chkMonitor = true;    // "Desligar monitor"
    int cbStandbyhours = 0;    // item index; the wait is (index + 1) hours plus up to 30 minutes
};

struct FinishPlan {
    FinishChoice choice = FinishChoice::Stop;
    std::optional<int> newRgFinish; // the radio group is switched to this item
    bool closeGame = false;
    bool monitorOff = false;
    int standByIntervalMs = 0;      // game milliseconds, for tmStandBy
};

constexpr int kStandByJitterMs = 1800000;
constexpr int kHourMs = 3600000;

// Stand-by wait: a random number in [0, 1800000) plus (hours index + 1) x 3600000 ms. A negative
// index counts as the first item.
int standByIntervalMs(int cbStandbyhours, QRandomGenerator &rng);
// An unknown "When finish" item (none selected) is handled as "Stop", so a run never ends up
// running without any timer and without telling anyone.
FinishPlan decideFinish(const FinishInputs &in, QRandomGenerator &rng);

// Enters stand-by: `Stoped`, every non-exempt timer off, tmStandBy armed with the interval.
void applyStandBy(RunState &state, Timers &timers, int standByIntervalMs);

struct WakeUpInputs {
    int cbStandBy = 0;      // "Dungeon", "Rift Raid", "TOA", "Beast", "EXP"
    int cbStandbyhours = 0;
    int edtExpRuns = 0;
    bool chkStandBy = true; // the game was closed: launch it and run the start loop
    bool chkMonitor = true;
};

struct WakeUpPlan {
    std::optional<int> page; // page to select; nullopt leaves the current page
    int edtExpRuns = 0;      // EXP run count after the wake-up
    bool monitorOn = false;
    bool relaunchGame = false; // else enable tmErros and walk home
};

// Item 4 ("EXP") selects page 5 and raises the EXP run count to at least (hours index x 2 + 2),
// enough for the hours slept; any other item selects the page with that index.
WakeUpPlan standByWakeUp(const WakeUpInputs &in);

// --- Cancellable pending action (the shutdown notice) --------------------------------------------

// An action that runs after a notice period unless cancelled. The period is in game milliseconds
// and follows the process time scale; `remainingChanged` reports whole seconds left for the
// window's countdown.
class PendingAction : public QObject {
    Q_OBJECT
public:
    explicit PendingAction(std::function<void()> action, QObject *parent = nullptr);

    void start(int noticeGameMs = 60000);
    void cancel();
    bool isPending() const { return fire_.isActive(); }
    int remainingSeconds() const; // game seconds, rounded up; 0 when not pending

Q_SIGNALS:
    void remainingChanged(int seconds);
    void fired();
    void cancelled();

private:
    void onFire();
    void onTick();

    std::function<void()> action_;
    QTimer fire_;
    QTimer tick_;
    qint64 deadlineGameMs_ = 0;
    qint64 startedRealMs_ = 0;
    int noticeGameMs_ = 0;
};

// Text of the shutdown notice ("PT" gets Portuguese, every other language English).
QString shutdownNoticeText(const QString &language, int seconds);

} // namespace qv
