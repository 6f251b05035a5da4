#include "engine/startloop.h"
#include "vision/screens.h"

#include "device/companion.h"
#include "engine/activity.h"
#include "engine/dispatcher.h"
#include "engine/bot.h"
#include "engine/rulehooks.h"
#include "core/clock.h"
#include "core/runstate.h"
#include "settings/tdm.h"
#include "core/log.h"
#include "core/translations.h"
#include "platform/desktop.h"
#include "engine/watchdog.h"

#include <QRandomGenerator>

namespace qv {

namespace startloop {

const QList<TemplateSearch> &knownScreens()
{
    static const QList<TemplateSearch> s{
        screens::kRTABattle,
        screens::kRiftScreen,
        screens::kRiftMakeParty,
        screens::kBatalha,
        screens::kRunaMainScreen,
        screens::kArtefMainScreen,
        screens::kAutoFarmRepeatBattle,
    };
    return s;
}

QString startingText(const QString &language)
{
    return language == QLatin1String("PT") ? QStringLiteral("Por favor, aguarde enquanto o programa inicia...")
                                           : QStringLiteral("Please wait while the program starts...");
}

QString wrongLanguageText(const QString &language)
{
    return language == QLatin1String("PT")
               ? QString::fromUtf8("Linguagem do Summoners War está errada.\nColoque o jogo em inglês antes de iniciar.")
               : QStringLiteral("Summoners Wars language is wrong.\nPut the game in English before starting.");
}

QList<TemplateSearch> searches()
{
    return QList<TemplateSearch>{kMainScreen, kOpenBeforeMain, kWrongLanguage, kRerollArrow} + knownScreens();
}

} // namespace startloop

using namespace startloop;

bool Bot::applyClickModeAtStart()
{
    const ClickMode mode = clickModeFromIndex(settings_.index(Ctl::rgClicks));
    AdbHours hours;
    if (settings_.time(Ctl::tmDesligaADB).isValid())
        hours.off = settings_.time(Ctl::tmDesligaADB);
    if (settings_.time(Ctl::tmLigaADB).isValid())
        hours.on = settings_.time(Ctl::tmLigaADB);
    const ClickModeStart r =
        applyClickMode(state(), mode, hours, Clock::now().time(), prompts_, mouseAvailable_, mouseUnavailableReason_, &events_);
    if (r.statusKey)
        showStatusKey(r.statusKey);
    if (!r.start)
        return false;
    input_.setClickMode(mode);
    input_.setHumanization(settings_.checked(Ctl::chkhumanization));
    if (r.enableTimer)
        timers_.enable(QStringLiteral("tmClickMode"));

    RunState &s = state();
    s.Stoped = false;
    if (s.UsarMouse) {
        const LocateResult loc = LocalizaBS(desktop(), session_.NomeEmulador, s.AfterFreeze, {}, prompts_);
        if (loc.stop) {
            if (!loc.message.isEmpty())
                tell(loc.message);
            s.Stoped = true;
        } else {
            input_.setGeometry(loc.geometry);
        }
    }
    if (!s.Stoped && r.startCompanion && companion_ && !companion_->StartaAcessibilidade()) {
        tell(companion_->lastError());
        s.Stoped = true;
    }
    return true;
}

void Bot::btStartClick()
{
    if (phase_ != RunPhase::Stopped)
        return;
    if (shutdownPending_)
        cancelShutdown(); // someone is back at the machine and wants it running
    if (settings_.index(Ctl::rgClicks) < 0) {
        // Nothing chosen yet: the user is shown the page where the click mode is picked.
        Q_EMIT settingsPageWanted(CfgClicks);
        return;
    }
    if (!applyClickModeAtStart())
        return;
    RunState &s = state();
    if (s.Stoped) {
        Parar();
        return;
    }

    if (activePage_ == ModReroll) {
        for (Ctl c : {Ctl::chkWB, Ctl::chkDailyQuest, Ctl::chkMagicShop, Ctl::chkGVGPVE})
            settings_.setChecked(c, false);
    }
    setActivePage(startModule(activePage_));
    if (activePage_ == ModEXP)
        s.Prepare = true;

    stats_.startRun();
    stats_.ResetarStatus();
    applyStart(s, activePage_);
    endReason_ = EndReason::None;
    refills_ = 0;
    stopWhy_.clear();
    stopText_.clear();
    clearActivityEnd();
    health_.reset();
    log::info(QStringLiteral("Run started on page %1").arg(activePage_));
    showStatus(startingText(session_.Idioma));
    setPhase(RunPhase::Running);

    capture();
    sideJobs_->StartaTimerArena(*this);
    sideJobs_->StartaTimerMagicShop(*this);
    saveSettings();
    pump();
    StartMain();
}

bool Bot::startRoutine()
{
    if (phase_ != RunPhase::Stopped)
        return false;
    if (settings_.index(Ctl::rgClicks) < 0) {
        Q_EMIT settingsPageWanted(CfgClicks);
        return false;
    }
    if (!applyClickModeAtStart())
        return false;
    if (state().Stoped) {
        Parar();
        return false;
    }
    stats_.ResetarStatus();
    endReason_ = EndReason::None;
    stopWhy_.clear();
    stopText_.clear();
    clearActivityEnd();
    health_.reset();
    setPhase(RunPhase::Running);
    capture();
    return true;
}

void Bot::StartMain()
{
    RunState &s = state();
    quint8 I = 1;
    s.Stoped = false;
    if (phase_ == RunPhase::Stopped)
        return; // the Start button is showing: nothing is running

    while (s.Starting && !s.Stoped && phase_ != RunPhase::Stopped) {
        if (sees(kMainScreen))
            break;
        if (sees(kOpenBeforeMain)) {
            wait(10000);
            capture();
            if (sees(kOpenBeforeMain))
                break;
        }
        if (I % kLaunchEvery == 0) {
            pump();
            game_.ExecutaSW();
        }
        if (I > kMaxPasses)
            s.Starting = false;
        if (sees(kWrongLanguage)) {
            setStopReason(QStringLiteral("language"), QStringLiteral("Stopped: the game is not in the chosen language"));
            Parar();
            tell(wrongLanguageText(session_.Idioma));
            break;
        }
        bool known = false;
        for (const TemplateSearch &t : knownScreens()) {
            if (sees(t)) {
                known = true;
                break;
            }
        }
        if (known)
            break;
        runRuleHook("RepeatBattlex30", *this);
        if (activePage_ == ModReroll) {
            if (sees(kRerollArrow))
                break;
            sideJobs_->Reroll(*this);
        }
        watchdog_->Banners();
        if (I == 1)
            game_.ExecutaSW();
        ++I;
        waitAdb();
        capture();
    }
    // A loop closed by Stop leaves the watchdogs off; any other end hands over to them.
    if (phase_ == RunPhase::Stopped || s.Stoped)
        return;
    timers_.enable(QStringLiteral("tmMain"));
    timers_.enable(QStringLiteral("tmErros"));
}

void Bot::Parar()
{
    RunState &s = state();
    s.Stoped = true;
    waitingRecovery_ = nullptr;
    recoveryDeferred_ = false;
    saveSettings();
    applyStop(s, timers_);
    if (endReason_ == EndReason::None)
        endReason_ = EndReason::Stopped;
    const bool wasRunning = phase_ != RunPhase::Stopped;
    setPhase(RunPhase::Stopped);
    if (stopWhy_.isEmpty())
        setStopReason(endReason_ == EndReason::Finished ? QStringLiteral("finished") : QStringLiteral("stopped"));
    if (stopText_.isEmpty())
        stopText_ = ListaTraducao(63) + QStringLiteral(" (") + stopWhy_ + QLatin1Char(')');
    showStatusKey(63);
    if (wasRunning)
        showStatus(stopText_);
    if (wasRunning) {
        log::info(QStringLiteral("Run stopped: why=%1: %2").arg(stopWhy_, stopText_));
        Q_EMIT runEnded(stopWhy_, stopText_);
    }
    pump();
}

void Bot::btstopClick()
{
    if (phase_ == RunPhase::Stopped)
        return;
    if (!stats_.SalvaStatus())
        log::warning(stats_.lastError());
    setStopReason(QStringLiteral("user"), QStringLiteral("Stopped by the user"));
    Parar();
}

void Bot::btnPauseClick()
{
    if (phase_ != RunPhase::Running && phase_ != RunPhase::StandBy)
        return;
    pump();
    applyPause(state(), timers_, activePage_);
    setPhase(RunPhase::Paused);
}

void Bot::btnContinueClick()
{
    if (phase_ != RunPhase::Paused)
        return;
    pump();
    if (!applyClickModeAtStart())
        return;
    if (state().Stoped) {
        // The emulator window or the click service could not be reached: stay paused.
        return;
    }
    setPhase(RunPhase::Running);
    const int page = applyResume(state(), timers_);
    setActivePage(page);
    afterHandlers(); // a recovery that waited through the pause
}

void Bot::ActionStop()
{
    FinishInputs in;
    in.rgFinish = settings_.index(Ctl::rgFinish);
    in.activeModule = activePage_;
    in.chkFecharAoParar = settings_.checked(Ctl::chkFecharAoParar);
    in.chkStandBy = settings_.checked(Ctl::chkStandBy);
    in.chkMonitor = settings_.checked(Ctl::chkMonitor);
    in.cbStandbyhours = settings_.index(Ctl::cbStandbyhours);
    const FinishPlan plan = decideFinish(in, *QRandomGenerator::global());
    if (plan.newRgFinish)
        settings_.setIndex(Ctl::rgFinish, *plan.newRgFinish);

    endReason_ = EndReason::Finished;
    Q_EMIT finishReached(int(plan.choice));
    switch (plan.choice) {
    case FinishChoice::Shutdown:
        // The run is over either way; the machine goes down after a minute's notice the user can
        // still cancel.
        Parar();
        shutdownPending_ = true;
        log::info(QStringLiteral("Shutting down in one minute; Start or \"shutdown -c\" cancels it."));
        if (shutdownAction_)
            shutdownAction_();
        Q_EMIT shutdownNotice(60);
        break;
    case FinishChoice::Stop:
        if (plan.closeGame)
            game_.FechaSW();
        Parar();
        break;
    case FinishChoice::StandBy:
        applyStandBy(state(), timers_, plan.standByIntervalMs);
        setPhase(RunPhase::StandBy);
        showStatusKey(169);
        if (plan.closeGame)
            game_.FechaSW();
        if (plan.monitorOff && monitorPower_)
            monitorPower_(true);
        break;
    }
}

void Bot::tmStandByTimer()
{
    timers_.disable(QStringLiteral("tmStandBy"));
    RunState &s = state();
    if (phase_ != RunPhase::StandBy)
        return;
    s.Stoped = false;
    WakeUpInputs in;
    in.cbStandBy = settings_.index(Ctl::cbStandBy);
    in.cbStandbyhours = settings_.index(Ctl::cbStandbyhours);
    in.edtExpRuns = settings_.number(Ctl::edtExpRuns);
    in.chkStandBy = settings_.checked(Ctl::chkStandBy);
    in.chkMonitor = settings_.checked(Ctl::chkMonitor);
    const WakeUpPlan plan = standByWakeUp(in);
    if (plan.monitorOn && monitorPower_) {
        monitorPower_(false);
        wait(2000);
    }
    if (plan.page)
        setActivePage(*plan.page);
    settings_.setNumber(Ctl::edtExpRuns, plan.edtExpRuns);
    s.ModuloGuardado = activePage_;
    endReason_ = EndReason::None;
    // A reason given before the stand-by belongs to that rest, not to the run waking up now.
    stopWhy_.clear();
    stopText_.clear();
    clearActivityEnd();
    health_.reset();
    setPhase(RunPhase::Running);
    capture();
    watchdog_->Banners();
    if (plan.relaunchGame) {
        pump();
        game_.ExecutaSW();
        s.Starting = true;
        StartMain();
    } else {
        timers_.enable(QStringLiteral("tmErros"));
        watchdog_->VoltarInicio();
    }
}

} // namespace qv
