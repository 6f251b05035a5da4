#pragma once
// The engine context: one object per driven device that owns the settings, the timers, the device
// link (adb, screenshots, input, game control), the statistics, the watchdogs, the task dispatcher
// and the activity units, and carries out Start / Pause / Continue / Stop. It has no widgets: the
// window (or the headless runner, or a test) connects to its signals and calls its slots.
#include "core/runstate.h"
#include "device/adb.h"
#include "device/adbcontroller.h"
#include "device/devicestatus.h"
#include "device/emulators.h"
#include "device/clickmode.h"
#include "device/input.h"
#include "engine/devicehealth.h"
#include "engine/runcontrol.h"
#include "settings/settings.h"
#include "settings/tdm.h"
#include "engine/timers.h"
#include "engine/schedule.h"
#include "engine/stats.h"
#include "engine/stuckguard.h"
#include "vision/manifest.h"
#include "vision/screen.h"
#include "vision/vision.h"

#include <QElapsedTimer>
#include <QObject>
#include <QPoint>
#include <QSet>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

namespace qv {

class Watchdog;
class Dispatcher;
class ActivityRegistry;
class SideJobs;
class Companion;

// How a run ended, for the headless summary.
enum class EndReason {
    None,     // still running (or never started)
    Finished, // the "When finish" action was reached
    Stopped,  // stopped for any other reason (Stop pressed, wrong language, login expired, ...)
};

class DropJournal;

class Bot : public QObject, public Screen {
    Q_OBJECT
public:
    explicit Bot(QObject *parent = nullptr);
    ~Bot() override;

    // Session: device, ports and language. The engine keeps its own copy and sets up adb,
    // screenshots, input and game control for that device.
    void setSession(const Tdm &session);
    const Tdm &session() const { return session_; }
    QString profileName() const { return session_.profileName(); }

    Settings &settings() { return settings_; }
    const Settings &settings() const { return settings_; }
    Timers &timers() { return timers_; }
    RunState &state() { return state_; }
    const RunState &state() const { return state_; }
    Vision &vision() { return vision_; }
    Input &input() { return input_; }
    GameControl &game() { return game_; }
    DeviceEvents &deviceEvents() { return events_; }
    StatusBook &stats() { return stats_; }
    Watchdog &watchdog() { return *watchdog_; }
    Dispatcher &dispatcher() { return *dispatcher_; }
    ActivityRegistry &activities() { return *activities_; }
    SideJobs &sideJobs() { return *sideJobs_; }
    void setSideJobs(std::unique_ptr<SideJobs> jobs);
    const Adb &adb() const { return controller_.adb(); }
    // The device this engine drives (adb by default; tests may put in their own).
    Controller &controller() { return *controllerInUse_; }
    void setController(Controller *c);

    // The active page of pageMain (module index). The window mirrors it through pageChanged.
    int activePage() const { return activePage_; }
    void setActivePage(int page);
    RunPhase phase() const { return phase_; }
    EndReason endReason() const { return endReason_; }
    // True when Stop is enabled in the current phase (Running, Paused, Stand-by).
    bool stopEnabled() const { return phase_ != RunPhase::Stopped; }
    // Refills bought since Start (the refill unit counts them).
    int refillsUsed() const { return refills_; }
    // Also notes the refill in the drop journal's run events (the status files do not hold it).
    void countRefill();
    // The profile's drop journal; null before a session names the profile.
    DropJournal *dropJournal();
    // The caption of the active page's activity, as the status files name it.
    QString activityName() const;
    // Why the last run stopped, as one word (`user`, `finished`, `empty-list`, `device-lost`,
    // `language`, `schedule`, `login-expired`, `stopped`, ...) and as a sentence for the status bar
    // and the log. Whoever stops a run for a reason of its own says it first; the first reason
    // given since Start is the one kept.
    QString stopWhy() const { return stopWhy_; }
    QString stopText() const { return stopText_; }
    void setStopReason(const QString &why, const QString &text = {});
    // Why the activity in front went home for good (`no-refills`, `low-rate`): the run itself goes
    // on to the next task, and only when the task list turns out empty is this the run's reason.
    // Cleared at Start and whenever the dispatcher starts or resumes an activity.
    void noteActivityEnd(const QString &why, const QString &text);
    void clearActivityEnd();
    QString activityEndWhy() const { return activityEndWhy_; }
    QString activityEndText() const { return activityEndText_; }
    // Whether the device answers captures (its notice, last answer and round trip).
    const DeviceHealth &deviceHealth() const { return health_; }

    // --- Host hooks ---------------------------------------------------------------------------
    // Modal questions and messages; unset: logged only.
    void setPrompts(const UserPrompts &prompts) { prompts_ = prompts; }
    const UserPrompts &prompts() const { return prompts_; }
    // The real-time arena's PRE - BAN button: asks the host's picker and keeps the answer in
    // `PreBanSlot`; a picker closed without a choice is kept as such and said in the status bar.
    // False (and the choice unchanged) when the host has no picker or answers no cell of the grid.
    bool askPreBan();
    // The system shutdown of "When finish" = shut down. Default: `shutdown -h +1` (one minute's
    // notice, cancellable with cancelShutdown()). Tests and headless runs put in their own.
    void setShutdownAction(std::function<void()> action) { shutdownAction_ = std::move(action); }
    void setShutdownCancel(std::function<void()> cancel) { shutdownCancel_ = std::move(cancel); }
    // Monitor power (off = true). Default: `xset dpms force off|on`.
    void setMonitorPower(std::function<void(bool off)> power) { monitorPower_ = std::move(power); }
    // Whether the emulator window can receive mouse events here (mouse click mode).
    void setMouseAvailable(bool available, const QString &reason = {});

    // --- What steps use -----------------------------------------------------------------------
    // Screen
    void capture() override;                          // CapturarTelaADB
    Match find(const TemplateSearch &s) override;     // (0, 0): not found
    void tapFound(const QPoint &p) override;          // ClicaMouse: wait 500 ms, new screenshot
    void tapFixed(int x, int y) override;             // ClicaMouseFixo: wait 1000 ms, new screenshot
    void plainTap(int x, int y) override;             // ClickADB
    void wait(int ms) override;                       // Delay
    bool stopped() const override;                    // `Stoped`
    void waitAdb();                                   // tmADB's interval
    void pump();                                      // let pending events run
    void showStatus(const QString &text);
    void showStatusKey(int key, const QString &suffix = {});
    void tell(const QString &message);                // a message box
    void saveSettings();                              // under the profile name
    QString pathTimer(int module) const;              // by the EXP location for tab 5
    QString runTimer(int module) const;
    // Every non-exempt timer off with the `Stoped` pulse, so loops of an interrupted handler end.
    void allOff();
    // A game restart happened: a step whose wait it ran inside is dropped when the wait returns.
    void countRecovery() { ++recoveries_; }
    // A retry loop of the game's own rules (at most `taps` taps on an unchanged screen) runs
    // while the returned object lives: the too-many-taps guard lets it finish.
    class RepeatAllowance {
    public:
        RepeatAllowance(ClickGuard &g, int taps) : g_(g) { g_.allow(taps); }
        ~RepeatAllowance() { g_.allow(0); }
        RepeatAllowance(const RepeatAllowance &) = delete;
        RepeatAllowance &operator=(const RepeatAllowance &) = delete;

    private:
        ClickGuard &g_;
    };
    [[nodiscard]] RepeatAllowance allowRepeats(int taps) { return RepeatAllowance(clickGuard_, taps); }
    // Creates and connects the timers of activities registered after this engine was made.
    void bindActivityTimers();
    // Steps and timer handlers nest: a step's wait lets other timers run. A walk home or a game
    // restart asked for by a handler running inside a step's wait (or by a step running inside
    // another's) would run the whole recovery, and the steps it starts, inside that wait, and the
    // waiting step would go on afterwards over it. Such a recovery waits instead: every timer goes
    // off, the steps below are dropped, and it runs once all of them have returned.
    bool recoveryMustWait() const { return stepDepth_ > 0 && stepDepth_ + outsideDepth_ > 1; }
    void deferRecovery(const QString &what, std::function<void()> recovery);
    // Handlers (steps and watchdog ticks) running now, nested ones included.
    int handlerDepth() const { return stepDepth_ + outsideDepth_; }

    // --- Run control (the window's buttons call these) --------------------------------------
    void btStartClick();
    // Starts a routine run from its own button (the rune craft) instead of Start: the click mode
    // as at Start, statistics reset, a first screenshot. False, with nothing started, when no
    // click mode is chosen (that page is asked for) or the input cannot start.
    bool startRoutine();
    void StartMain();
    void Parar();
    void btstopClick();        // saves the statistics, then Parar
    void btnPauseClick();
    void btnContinueClick();
    void ActionStop();
    void tmStandByTimer();
    // The two clocks that run beside the automation: the daily schedule and the click-mode hours.
    void tmHorarioProgramadoTimer();
    void tmClickModeTimer();
    bool shutdownPending() const;
    void cancelShutdown();

public Q_SLOTS:
    void start() { btStartClick(); }
    void pause() { btnPauseClick(); }
    void resume() { btnContinueClick(); }
    void stop() { btstopClick(); }

Q_SIGNALS:
    void statusText(const QString &text);           // status bar panel 0
    void countersChanged(const QStringList &panel); // the statistics panel
    void phaseChanged(qv::RunPhase phase);
    void pageChanged(int page);
    void message(const QString &text);              // to be shown in a message box
    void tapped(const QString &label);              // developer label
    void finishReached(int choice);                 // "When finish" ran (0 shut down, 1 stop, 2 stand-by)
    void shutdownNotice(int secondsLeft);           // the cancellable shutdown countdown
    void settingsPageWanted(int configPage);        // Start without a click mode: show that page
    // Every capture the engine takes (no extra ones are taken for these): the picture and its
    // round trip; and each template found on it.
    void captured(const QImage &picture, int roundTripMs);
    void matched(const QString &templateName, const QRect &rect);
    // The device stopped answering (the notice to show) or answers again (empty notice).
    void deviceHealthChanged(const QString &notice);
    // A run ended: its one-word reason and the sentence that says it.
    void runEnded(const QString &why, const QString &text);

private:
    void setPhase(RunPhase p);
    bool applyClickModeAtStart();
    StatusContext statusContext() const;
    void bindTimers();
    void onActivityTimer(const QString &timerName);
    void runOutsideStep(const std::function<void()> &handler);
    void onTapSent(const QString &foundBy, const QPoint &at);
    void checkProgress();
    // A stuck run: the running step is dropped and the game restarts, as after a stall.
    void recoverStuck(const QString &why);
    void queueRecovery();
    // After the outermost handler returned: a recovery that waited for it runs now.
    void afterHandlers();
    void defaultShutdown();
    void onCaptureFailed(const QString &why);

    Settings settings_;
    Timers timers_;
    RunState state_;
    DeviceEvents events_; // this engine's device status texts
    Tdm session_;
    AdbController controller_;
    Controller *controllerInUse_ = &controller_;
    Vision vision_;
    Input input_;
    GameControl game_;
    StatusBook stats_;
    std::unique_ptr<Watchdog> watchdog_;
    std::unique_ptr<Dispatcher> dispatcher_;
    std::unique_ptr<ActivityRegistry> activities_;
    std::unique_ptr<SideJobs> sideJobs_;
    std::unique_ptr<Companion> companion_;
    bool shutdownPending_ = false;
    bool stepTakenOver_ = false; // the running step was dropped for a recovery, not for a picture
    int recoveries_ = 0;
    ClickGuard clickGuard_;
    ProgressGuard progressGuard_;
    QTimer progressClock_; // not one of the window's timers: nothing a step does switches it off
    bool recoveryQueued_ = false;
    int outsideDepth_ = 0;         // timer handlers running outside a step (they nest in waits)
    bool recoveryDeferred_ = false; // a recovery waits for those handlers to return
    int stepDepth_ = 0;             // activity steps running (they nest in waits)
    QSet<QString> runningSteps_;    // their timers
    std::function<void()> waitingRecovery_; // asked for inside a waiting step; runs after it
    UserPrompts prompts_;
    std::function<void()> shutdownAction_;
    std::function<void()> shutdownCancel_;
    std::function<void(bool)> monitorPower_;
    bool mouseAvailable_ = true;
    QString mouseUnavailableReason_;
    int activePage_ = 0;
    RunPhase phase_ = RunPhase::Stopped;
    EndReason endReason_ = EndReason::None;
    int refills_ = 0;
    std::unique_ptr<DropJournal> journal_;
    QString stopWhy_, stopText_;
    QString activityEndWhy_, activityEndText_;
    DeviceHealth health_;
    QElapsedTimer monotonic_;
    QSet<QString> boundActivityTimers_;
    ScheduleMemory schedule_;
    ClickModeTimerState clickModeTimer_;
};

} // namespace qv
