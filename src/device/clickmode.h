#pragma once
// The five ways a tap reaches the game and the ADB time windows of the scheduled and hybrid
// modes. Everything here is plain values in, decision out: the settings and the timer objects
// belong to the caller, the time comes from the caller (Clock::now() in the program).
#include <QString>
#include <QTime>

namespace qv {

struct RunState;
class DeviceEvents;

struct UserPrompts;

// Items of rgClicks. Unset: a fresh installation where nothing was chosen yet.
enum class ClickMode : int { Unset = -1, Mouse = 0, Adb = 1, AdbScheduled = 2, Hybrid = 3, Companion = 4 };
ClickMode clickModeFromIndex(int itemIndex);

struct AdbHours {
    QTime off{1, 0}; // tmDesligaADB
    QTime on{7, 0};  // tmLigaADB
};

// True inside the hours in which ADB must not be used. When on > off the window is
// off <= t <= on; otherwise it wraps past midnight: t >= off or t <= on.
bool insideClosedWindow(const QTime &t, const AdbHours &hours);

// Outcome of applying the click mode at Start and Resume (IniciaSistemaMododeClicks).
struct ClickModeStart {
    bool start = true;            // false: do not start
    bool usarMouse = false;       // taps go to the emulator window as mouse events
    bool enableTimer = false;     // tmClickMode runs (scheduled and hybrid modes)
    bool startCompanion = false;  // the caller brings up the companion service
    bool showSettingsPage = false;// no mode chosen yet: open the "Clicks" page instead
    int infoMessageKey = 0;       // translation entry to show as information (0 = none)
    int statusKey = 0;            // translation entry for the status bar (0 = none)
};
ClickModeStart IniciaSistemaMododeClicks(ClickMode mode, const AdbHours &hours, const QTime &now);

// The same, applied: writes the engine's UsarMouse, shows the message and the status. When mouse
// input is needed but the desktop offers none (no X11), refuses with mouseUnavailableReason.
ClickModeStart applyClickMode(RunState &state, ClickMode mode, const AdbHours &hours, const QTime &now,
                              const UserPrompts &prompts, bool mouseAvailable,
                              const QString &mouseUnavailableReason, DeviceEvents *events = nullptr);

// tmClickModeTimer: one tick every 30 s. After an action the next tick is skipped (tag 999,
// interval 60 s), so an action never repeats within its minute.
struct ClickModeTimerState {
    int tag = 0;
    int intervalMs = 30000;
};
enum class ClickModeTimerAction {
    None,
    SkippedAfterAction,
    AdbOn,          // scheduled mode, tmLigaADB minute: Continue on the Reroll page (else Start);
                    // elsewhere clear PararQuorvantix and press Start
    AdbOff,         // scheduled mode, tmDesligaADB minute: Pause on the Reroll page, else set
                    // PararQuorvantix (stop after the current activity)
    SwitchToAdb,    // hybrid mode, tmLigaADB minute: UsarMouse := false
    SwitchToMouse,  // hybrid mode, tmDesligaADB minute: UsarMouse := true, locate the window again
};
ClickModeTimerAction tmClickModeTimer(ClickMode mode, const AdbHours &hours, const QTime &now,
                                      ClickModeTimerState &state);

// Translation entry explaining a mode when the user picks it (0 when the item has none: the
// companion mode starts its service instead).
int clickModeExplanationKey(ClickMode mode);
// Shown at first show when no mode is chosen yet.
inline constexpr int kClickModeNotChosenKey = 20005;

} // namespace qv
