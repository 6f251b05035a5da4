// The clocks that keep running while the automation is stopped or paused: the daily schedule
// (start and stop at set times) and the click-mode hours (ADB switched off at night, or mouse
// and ADB taking turns). Both decide in pure functions; this file carries out what they decide.
#include "engine/bot.h"

#include "core/clock.h"
#include "core/runstate.h"
#include "core/log.h"

namespace qv {

void Bot::tmHorarioProgramadoTimer()
{
    ScheduleSettings s;
    s.chkAgendamentoLigar = settings_.checked(Ctl::chkAgendamentoLigar);
    s.timeLiga = settings_.time(Ctl::timeLiga);
    s.chkAgendamentoDesligar = settings_.checked(Ctl::chkAgendamentoDesligar);
    s.timeDesliga = settings_.time(Ctl::timeDesliga);
    s.cbTarefaProgramada = settings_.index(Ctl::cbTarefaProgramada);

    const ScheduleAction action = scheduleTick(schedule_, s, phase_ == RunPhase::Stopped);
    if (action.PararQuorvantix)
        state().PararQuorvantix = *action.PararQuorvantix;
    if (action.PararQuorvantix && *action.PararQuorvantix && phase_ != RunPhase::Stopped)
        setStopReason(QStringLiteral("schedule"), QStringLiteral("Stopped at the scheduled time"));
    if (action.selectPage)
        setActivePage(*action.selectPage);
    if (action.pressStart) {
        log::info("schedule: starting at the scheduled time");
        btStartClick();
    }
}

void Bot::tmClickModeTimer()
{
    const ClickMode mode = clickModeFromIndex(settings_.index(Ctl::rgClicks));
    AdbHours hours;
    hours.off = settings_.time(Ctl::tmDesligaADB);
    hours.on = settings_.time(Ctl::tmLigaADB);
    const ClickModeTimerAction action = qv::tmClickModeTimer(mode, hours, Clock::now().time(), clickModeTimer_);
    timers_.setInterval(QStringLiteral("tmClickMode"), clickModeTimer_.intervalMs);
    timers_.setTag(QStringLiteral("tmClickMode"), clickModeTimer_.tag);

    constexpr int kRerollPage = 10;
    switch (action) {
    case ClickModeTimerAction::AdbOn:
        if (activePage_ == kRerollPage) {
            btnContinueClick();
        } else {
            state().PararQuorvantix = false;
            if (phase_ == RunPhase::Stopped)
                btStartClick();
        }
        break;
    case ClickModeTimerAction::AdbOff:
        if (activePage_ == kRerollPage)
            btnPauseClick();
        else {
            setStopReason(QStringLiteral("schedule"), QStringLiteral("Stopped: ADB is off at this hour"));
            state().PararQuorvantix = true;
        }
        break;
    case ClickModeTimerAction::SwitchToAdb:
        state().UsarMouse = false;
        log::info("click mode: ADB hours begin, taps go through ADB");
        break;
    case ClickModeTimerAction::SwitchToMouse:
        state().UsarMouse = true;
        log::info("click mode: ADB hours end, taps go to the emulator window");
        break;
    case ClickModeTimerAction::None:
    case ClickModeTimerAction::SkippedAfterAction:
        break;
    }
}

} // namespace qv
