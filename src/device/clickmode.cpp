#include "device/clickmode.h"

#include "device/devicestatus.h"
#include "core/runstate.h"
#include "core/translations.h"

namespace qv {

ClickMode clickModeFromIndex(int itemIndex)
{
    if (itemIndex < 0 || itemIndex > 4)
        return ClickMode::Unset;
    return ClickMode(itemIndex);
}

bool insideClosedWindow(const QTime &t, const AdbHours &hours)
{
    if (hours.on > hours.off)
        return hours.off <= t && t <= hours.on;
    return t >= hours.off || t <= hours.on;
}

ClickModeStart IniciaSistemaMododeClicks(ClickMode mode, const AdbHours &hours, const QTime &now)
{
    ClickModeStart r;
    switch (mode) {
    case ClickMode::Unset:
        r.start = false;
        r.showSettingsPage = true;
        break;
    case ClickMode::Mouse:
        r.usarMouse = true;
        break;
    case ClickMode::Adb:
        break;
    case ClickMode::AdbScheduled:
        r.enableTimer = true;
        if (insideClosedWindow(now, hours)) {
            r.start = false;
            r.infoMessageKey = 329;
            r.statusKey = 169;
        }
        break;
    case ClickMode::Hybrid:
        r.enableTimer = true;
        r.usarMouse = insideClosedWindow(now, hours);
        break;
    case ClickMode::Companion:
        r.startCompanion = true;
        break;
    }
    return r;
}

ClickModeStart applyClickMode(RunState &state, ClickMode mode, const AdbHours &hours, const QTime &now,
                              const UserPrompts &prompts, bool mouseAvailable,
                              const QString &mouseUnavailableReason, DeviceEvents *events)
{
    ClickModeStart r = IniciaSistemaMododeClicks(mode, hours, now);
    if (r.usarMouse && !mouseAvailable) {
        // Starting anyway would send every tap nowhere; say why instead.
        r.start = false;
        r.usarMouse = false;
        prompts.tell(mouseUnavailableReason);
    }
    state.UsarMouse = r.usarMouse;
    if (r.infoMessageKey)
        prompts.tell(ListaTraducao(r.infoMessageKey));
    if (r.statusKey)
        DeviceEvents::of(events).setStatus(ListaTraducao(r.statusKey));
    return r;
}

ClickModeTimerAction tmClickModeTimer(ClickMode mode, const AdbHours &hours, const QTime &now,
                                      ClickModeTimerState &state)
{
    if (state.tag == 999) {
        state.tag = 0;
        state.intervalMs = 30000;
        return ClickModeTimerAction::SkippedAfterAction;
    }
    if (mode != ClickMode::AdbScheduled && mode != ClickMode::Hybrid)
        return ClickModeTimerAction::None;
    const auto sameMinute = [&](const QTime &a) { return a.hour() == now.hour() && a.minute() == now.minute(); };
    const bool onMinute = sameMinute(hours.on);
    const bool offMinute = sameMinute(hours.off);
    if (!onMinute && !offMinute)
        return ClickModeTimerAction::None;
    state.tag = 999;
    state.intervalMs = 60000;
    if (mode == ClickMode::AdbScheduled)
        return onMinute ? ClickModeTimerAction::AdbOn : ClickModeTimerAction::AdbOff;
    return onMinute ? ClickModeTimerAction::SwitchToAdb : ClickModeTimerAction::SwitchToMouse;
}

int clickModeExplanationKey(ClickMode mode)
{
    switch (mode) {
    case ClickMode::Mouse: return 20001;
    case ClickMode::Adb: return 20002;
    case ClickMode::AdbScheduled: return 20003;
    case ClickMode::Hybrid: return 20004;
    default: return 0;
    }
}

} // namespace qv
