#include "engine/bot.h"

#include "device/companion.h"
#include "core/clock.h"
#include "core/delay.h"
#include "engine/activity.h"
#include "engine/framework.h"
#include "engine/guards.h"
#include "core/timescale.h"
#include "engine/dispatcher.h"
#include "engine/dropjournal.h"
#include "engine/statushistory.h"
#include "settings/localdb.h"
#include "engine/rulehooks.h"
#include "settings/config.h"
#include "core/log.h"
#include "core/translations.h"
#include "engine/watchdog.h"
#include "device/link.h"
#include "device/socketcontroller.h"

#include <QCoreApplication>
#include <QProcess>

namespace qv {

Bot::Bot(QObject *parent)
    : QObject(parent), vision_(state_), input_(state_), game_(state_),
      stats_(state_.counters(), &timers_, [this] { return statusContext(); }), watchdog_(std::make_unique<Watchdog>(*this)),
      dispatcher_(std::make_unique<Dispatcher>(*this)), activities_(std::make_unique<ActivityRegistry>()),
      sideJobs_(std::make_unique<SideJobs>())
{
    controller_.setTimeoutCounter(&state_.ContadorPNG);
    controller_.setEvents(&events_);
    input_.setEvents(&events_);
    game_.setEvents(&events_);
    setController(&controller_);
    input_.setFinder(&vision_);
    game_.setFinder(&vision_);

    connect(&vision_, &Vision::status, this, &Bot::statusText);
    monotonic_.start();
    connect(&vision_, &Vision::captured, this, [this](const QImage &picture, int ms) {
        const bool wasLost = health_.lost();
        health_.answered(monotonic_.elapsed(), ms);
        if (wasLost) {
            log::info(QStringLiteral("Device answers again"));
            Q_EMIT deviceHealthChanged(QString());
        }
        Q_EMIT captured(picture, ms);
    });
    connect(&vision_, &Vision::captureFailed, this, &Bot::onCaptureFailed);
    connect(&vision_, &Vision::matched, this, &Bot::matched);
    // Its own device texts, and those of the process (start-up, adb found missing, ...).
    connect(&events_, &DeviceEvents::status, this, &Bot::statusText);
    connect(&DeviceEvents::instance(), &DeviceEvents::status, this, &Bot::statusText);
    connect(&input_, &Input::tapped, this, &Bot::tapped);
    connect(&stats_, &StatusBook::panelChanged, this, &Bot::countersChanged);

    input_.setTapObserver([this](const QString &foundBy, const QPoint &at) { onTapSent(foundBy, at); });
    connect(&progressClock_, &QTimer::timeout, this, [this] { checkProgress(); });

    shutdownAction_ = [this] { defaultShutdown(); };
    shutdownCancel_ = [] { QProcess::startDetached(QStringLiteral("shutdown"), {QStringLiteral("-c")}); };
    monitorPower_ = [](bool off) {
        QProcess::startDetached(QStringLiteral("xset"),
                                {QStringLiteral("dpms"), QStringLiteral("force"), off ? QStringLiteral("off") : QStringLiteral("on")});
    };
    bindTimers();
}

Bot::~Bot() = default;

void Bot::setController(Controller *c)
{
    controllerInUse_ = c ? c : &controller_;
    vision_.setController(controllerInUse_);
    input_.setController(controllerInUse_);
    game_.setController(controllerInUse_);
}

void Bot::setSession(const Tdm &session)
{
    session_ = session;
    journal_.reset(); // the next use opens the new profile's file
    const Adb adb(session.Porta, session.Dispositivo);
    controller_.setAdb(adb);
    // The socket link lives beside the process controller, which it falls back on.
    auto *link = findChild<SocketLink *>(QString(), Qt::FindDirectChildrenOnly);
    if (!link) {
        link = new SocketLink(controller_, this);
        link->controller.setTimeoutCounter(&state_.ContadorPNG);
        link->controller.setEvents(&events_);
    }
    link->controller.setAdb(adb);
    // The configured link, unless a test put its own controller in.
    if (controllerInUse_ == &controller_ || controllerInUse_ == &link->controller)
        setController(configuredDeviceLink() == DeviceLink::Socket ? static_cast<Controller *>(&link->controller)
                                                                   : &controller_);
    vision_.setDeviceFileName(session.DispositivoFile);
    GameOptions o = game_.options();
    o.instancia = session.Instancia;
    game_.setOptions(o);
    bool portOk = false;
    const int companionPort = session.PortaVedirEvedudi.toInt(&portOk);
    companion_ = std::make_unique<Companion>(adb, portOk ? companionPort : 0, &events_);
    input_.setCompanion(companion_.get());
}

void Bot::setSideJobs(std::unique_ptr<SideJobs> jobs)
{
    if (jobs)
        sideJobs_ = std::move(jobs);
}

void Bot::setActivePage(int page)
{
    if (page < 0 || page >= ModuloCount || page == activePage_)
        return;
    activePage_ = page;
    GameOptions o = game_.options();
    o.activePage = page;
    game_.setOptions(o);
    Q_EMIT pageChanged(page);
}

void Bot::setMouseAvailable(bool available, const QString &reason)
{
    mouseAvailable_ = available;
    mouseUnavailableReason_ = reason;
}

void Bot::setPhase(RunPhase p)
{
    if (phase_ == p)
        return;
    phase_ = p;
    if (p == RunPhase::Running) {
        clickGuard_.setLimit(settings_.number(Ctl::edtMaxClicks));
        progressGuard_.reset();
        progressClock_.start(qMax(1, scaledMs(kProgressTickSeconds * 1000)));
    } else {
        progressClock_.stop();
        clickGuard_.reset();
    }
    Q_EMIT phaseChanged(p);
}

// --- What steps use ------------------------------------------------------------------------

void Bot::capture() { vision_.CapturarTelaADB(); }
Match Bot::find(const TemplateSearch &s)
{
    Match m;
    m.pos = vision_.search(s);
    if (m.found()) {
        const RunState &st = state();
        m.size = QSize(st.FatorX, st.FatorY);
        m.name = s.file;
    }
    return m;
}
bool Bot::stopped() const { return state().Stoped || state().StepAbandoned; }
void Bot::tapFound(const QPoint &p) { input_.ClicaMouse(p.x(), p.y()); }
void Bot::tapFixed(int x, int y) { input_.ClicaMouseFixo(x, y); }
void Bot::plainTap(int x, int y) { input_.ClickADB(x, y); }
// A step being dropped has nothing left to wait for.
void Bot::wait(int ms)
{
    if (state_.StepAbandoned)
        pump();
    else
        Delay(ms);
}
void Bot::waitAdb() { wait(timers_.interval(QStringLiteral("tmADB"))); }
void Bot::pump() { QCoreApplication::processEvents(); }

void Bot::showStatus(const QString &text) { Q_EMIT statusText(text); }

void Bot::setStopReason(const QString &why, const QString &text)
{
    if (!stopWhy_.isEmpty())
        return;
    stopWhy_ = why;
    stopText_ = text;
}

void Bot::noteActivityEnd(const QString &why, const QString &text)
{
    activityEndWhy_ = why;
    activityEndText_ = text;
    log::info(QStringLiteral("Activity ended: why=%1: %2").arg(why, text));
}

void Bot::clearActivityEnd()
{
    activityEndWhy_.clear();
    activityEndText_.clear();
}

void Bot::onCaptureFailed(const QString &)
{
    // Only a running automation gives up on the device; captures at other times (the picker, a
    // routine's own button) report their failure and nothing more.
    if (phase_ != RunPhase::Running)
        return;
    health_.setLimitMs(scaledMs(qint64(qMax(1, settings_.number(Ctl::edtDeviceLostMinutes))) * 60000));
    const bool overLimit = health_.failed(monotonic_.elapsed(), Clock::now());
    const QString notice = health_.notice();
    if (health_.failures() == 1)
        log::warning(notice);
    Q_EMIT deviceHealthChanged(notice);
    showStatus(notice);
    if (!overLimit)
        return;
    const int minutes = qMax(1, settings_.number(Ctl::edtDeviceLostMinutes));
    setStopReason(QStringLiteral("device-lost"),
                  QStringLiteral("Stopped: the device has not answered since %1 (%2 min)")
                      .arg(health_.lostSince().toString(QStringLiteral("HH:mm:ss")))
                      .arg(minutes));
    log::error(stopText_);
    // Every loop waiting on a picture ends; the stop itself runs once the capture has returned.
    state_.Stoped = true;
    QTimer::singleShot(0, this, [this] {
        if (phase_ != RunPhase::Stopped)
            Parar();
    });
}

void Bot::showStatusKey(int key, const QString &suffix) { showStatus(ListaTraducao(key) + suffix); }

void Bot::tell(const QString &text)
{
    log::info(text);
    Q_EMIT message(text);
    prompts_.tell(text);
}

void Bot::saveSettings()
{
    const QString slot = profileName();
    if (config::isUsableSlot(slot))
        config::SaveConfig(settings_, slot);
}

QString Bot::pathTimer(int module) const { return pathTimerFor(module, settings_.index(Ctl::cbExp)); }
QString Bot::runTimer(int module) const { return runTimerFor(module, settings_.index(Ctl::cbExp)); }

void Bot::allOff()
{
    RunState &s = state();
    s.Stoped = true;
    timers_.setAllEnabled(false);
    pump();
    s.Stoped = false;
}

void Bot::countRefill()
{
    ++refills_;
    if (DropJournal *j = dropJournal()) {
        QString error;
        if (!j->recordEvent(Clock::now(), activityName(), QStringLiteral("refill"), &error))
            log::warning(QStringLiteral("Drop journal: refill not recorded: ") + error);
    }
}

DropJournal *Bot::dropJournal()
{
    if (!journal_ && !session_.profileFileName().isEmpty())
        journal_ = std::make_unique<DropJournal>(profileDatabasePath(session_, QStringLiteral(".db")));
    return journal_.get();
}

QString Bot::activityName() const
{
    // The same words the day's status file puts on its task line, so both sources add up.
    const StatusContext c = statusContext();
    const int tab = c.activeTab;
    QString name;
    if (tab == 0 || tab == 1 || tab == 3 || tab == 5 || tab == 6)
        name = (c.tabCaption + ' ' + c.choiceText).trimmed();
    else if (tab == 2 || tab == 4 || tab == 7)
        name = c.tabCaption.trimmed();
    return name.isEmpty() ? untitledActivity() : name;
}

StatusContext Bot::statusContext() const
{
    StatusContext c;
    c.activeTab = activePage_;
    c.tabCaption = moduleCaptions().value(activePage_);
    switch (activePage_) {
    case 0: c.choiceText = settings_.currentItem(Ctl::cbDungeons); break;
    case 1: c.choiceText = settings_.currentItem(Ctl::cbRiftRaidElement); break;
    case 3: c.choiceText = settings_.currentItem(Ctl::cbElements); break;
    case 5: c.choiceText = settings_.currentItem(Ctl::cbExp); break;
    case 6: c.choiceText = settings_.currentItem(Ctl::cbDimension); break;
    default: break;
    }
    c.arenaStatus = settings_.checked(Ctl::chkArenaStatus);
    c.SegundoPlano = state().SegundoPlano;
    c.FReroll = state().FReroll;
    c.deviceFile = session_.DispositivoFile;
    return c;
}

void Bot::bindTimers()
{
    // The watchdogs may tick inside a step's wait; they work on their own screenshots.
    // The main-screen dispatcher does not start inside a step's wait: it stays on and runs at its
    // next tick after the step.
    // Neither runs while a recovery waits for the steps below it to return.
    timers_.connectHandler(QStringLiteral("tmMain"), [this] {
        if (stepDepth_ == 0 && !waitingRecovery_)
            runOutsideStep([this] { watchdog_->tmMainTimer(); });
    });
    timers_.connectHandler(QStringLiteral("tmErros"), [this] {
        if (!waitingRecovery_)
            runOutsideStep([this] { watchdog_->tmErrosTimer(); });
    });
    timers_.connectHandler(QStringLiteral("tmStandBy"), [this] { tmStandByTimer(); });
    timers_.connectHandler(QStringLiteral("tmCalculaMinutos"), [this] { stats_.tmCalculaMinutosTimer(); });
    timers_.connectHandler(QStringLiteral("tmHorarioProgramado"), [this] { tmHorarioProgramadoTimer(); });
    timers_.connectHandler(QStringLiteral("tmClickMode"), [this] { tmClickModeTimer(); });
    bindActivityTimers();
}

void Bot::bindActivityTimers()
{
    for (const TimerDef &def : timerTable())
        timers_.add(def);
    for (const auto &[name, use] : ActivityRegistry::timerUses()) {
        if (boundActivityTimers_.contains(name))
            continue;
        const QString timerName = name;
        if (timers_.connectHandler(timerName, [this, timerName] { onActivityTimer(timerName); }))
            boundActivityTimers_.insert(timerName);
    }
    // The engine timers that a unit serves.
    for (const QByteArray &name : timerHandlerNames()) {
        const QString timerName = QString::fromLatin1(name);
        if (boundActivityTimers_.contains(timerName))
            continue;
        // The routines that walk screens of their own (daily quest, craft) wait for a running step
        // to return, as the main-screen dispatcher does.
        const bool waitsForSteps = timerName == QLatin1String("tmDailyQuest") || timerName == QLatin1String("tmCraft");
        if (timers_.connectHandler(timerName, [this, name, waitsForSteps] {
                if (waitsForSteps && stepDepth_ > 0)
                    return;
                if (const TimerHandler *h = findTimerHandler(name.constData()))
                    (*h)(*this);
            }))
            boundActivityTimers_.insert(timerName);
    }
}

void Bot::onActivityTimer(const QString &timerName)
{
    // The step protocol: the timer that fired is off before anything else happens.
    timers_.disable(timerName);
    const auto &uses = ActivityRegistry::timerUses();
    const auto it = uses.find(timerName);
    if (it == uses.end())
        return;
    RunState &s = state();
    // A step that re-armed itself and then waits is not run again inside that wait: the second
    // pass would tap over the first.
    if (runningSteps_.contains(timerName))
        return;
    // Nothing new starts while a recovery waits for the running steps to return.
    if (waitingRecovery_)
        return;
    dispatcher_->stepRan();
    // A step may start inside the wait of a running one (two of an activity's timers on at once):
    // the running one goes on afterwards as it always did, with its own state.
    const bool nested = s.InStep, outerAbandoned = s.StepAbandoned, outerTakenOver = stepTakenOver_;
    const int recoveries = recoveries_;
    const QStringList before = timers_.enabledNames();
    s.InStep = true;
    s.StepAbandoned = false;
    stepTakenOver_ = false;
    // Each step works from its own fresh screenshot; taps held back after an earlier failed one
    // are not owed to this step.
    s.ADBErro = false;
    s.tmPrincipal = timerName;
    Activity &a = activities_->activity(it->second.module);
    ++stepDepth_;
    runningSteps_.insert(timerName);
    switch (it->second.role) {
    case StepRole::Path: a.pathStep(*this); break;
    case StepRole::Run: a.runStep(*this); break;
    case StepRole::Chest: a.chestStep(*this); break;
    }
    runningSteps_.remove(timerName);
    --stepDepth_;
    if (waitingRecovery_) {
        // Dropped for a recovery that waits: it is not started again.
        s.StepAbandoned = true;
        stepTakenOver_ = true;
    }
    const bool abandoned = s.StepAbandoned;
    const bool takenOver = stepTakenOver_;
    s.InStep = false;
    s.StepAbandoned = false;
    stepTakenOver_ = false;
    if (abandoned && !takenOver && phase_ == RunPhase::Running && !s.Stoped) {
        // The screenshot failed half-way: the step runs again from a fresh one, with the timers
        // as they were when it began (it may have armed its successor or walked home blind).
        s.ADBErro = false;
        log::info(QStringLiteral("A screenshot failed during %1; the step starts again.").arg(timerName));
        for (const QString &name : timers_.enabledNames())
            if (!timers_.isExempt(name) && !before.contains(name))
                timers_.disable(name);
        for (const QString &name : before)
            timers_.enable(name);
        timers_.enable(timerName);
    }
    if (nested) {
        s.InStep = true;
        s.StepAbandoned = outerAbandoned;
        stepTakenOver_ = outerTakenOver;
        if (recoveries_ != recoveries || waitingRecovery_) {
            // The game was restarted meanwhile (or is about to be): the outer step is over.
            s.StepAbandoned = true;
            stepTakenOver_ = true;
        }
    }
    afterHandlers();
}

void Bot::runOutsideStep(const std::function<void()> &handler)
{
    RunState &s = state();
    const bool inStep = s.InStep, abandoned = s.StepAbandoned, takenOver = stepTakenOver_;
    const int recoveries = recoveries_;
    s.InStep = false;
    s.StepAbandoned = false;
    ++outsideDepth_;
    handler();
    --outsideDepth_;
    s.InStep = inStep;
    s.StepAbandoned = abandoned;
    stepTakenOver_ = takenOver;
    if (inStep && (recoveries_ != recoveries || waitingRecovery_)) {
        // The game was restarted inside the step's wait (or will be once it returned): the step
        // is over, the restart's timers are in charge.
        s.StepAbandoned = true;
        stepTakenOver_ = true;
    }
    afterHandlers();
}

void Bot::deferRecovery(const QString &what, std::function<void()> recovery)
{
    if (waitingRecovery_)
        return; // one recovery at a time: the first asked for runs
    log::info(QStringLiteral("A %1 was asked for inside a running step or watchdog tick; it runs once they have returned.")
                  .arg(what));
    waitingRecovery_ = std::move(recovery);
    timers_.setAllEnabled(false);
    // The asking handler ends too: its own waits return at once.
    state_.StepAbandoned = true;
}

void Bot::afterHandlers()
{
    if (handlerDepth() > 0)
        return;
    if (waitingRecovery_) {
        // Run from the event loop, once every handler frame has unwound.
        QTimer::singleShot(0, this, [this] {
            if (phase_ == RunPhase::Paused || handlerDepth() > 0)
                return; // Continue (or the handler now running) asks again
            std::function<void()> recovery = std::move(waitingRecovery_);
            waitingRecovery_ = nullptr;
            if (!recovery || phase_ != RunPhase::Running || state().Stoped)
                return;
            runOutsideStep(recovery);
        });
        return;
    }
    if (recoveryDeferred_) {
        recoveryDeferred_ = false;
        queueRecovery();
    }
}

void Bot::onTapSent(const QString &foundBy, const QPoint &at)
{
    if (phase_ != RunPhase::Running)
        return;
    const QString target = tapTarget(foundBy, at);
    if (!clickGuard_.tapSent(target, screenKey(vision_.ImagemBS)))
        return;
    const QStringList targets = clickGuard_.lastTargets();
    clickGuard_.reset();
    recoverStuck(QStringLiteral("Too many taps on a screen that does not change (%1 taps: %2)")
                     .arg(targets.size())
                     .arg(targets.join(QStringLiteral(", "))));
}

void Bot::checkProgress()
{
    if (phase_ != RunPhase::Running) {
        progressGuard_.reset();
        return;
    }
    // The error watchdog restarts a stalled game at the module's limit; this acts a minute later,
    // when that did not happen.
    const int limit = stallLimitSeconds(activePage_);
    const bool stuck = progressGuard_.tick(kProgressTickSeconds, input_.tapsSent(), screenKey(vision_.ImagemBS),
                                           limit > 0 ? limit + 60 : 0);
    if (stuck)
        recoverStuck(QStringLiteral("No tap and no change on the screen for %1 s").arg(limit + 60));
}

void Bot::recoverStuck(const QString &why)
{
    if (recoveryQueued_ || waitingRecovery_)
        return;
    const QString picture = vision_.ImagemBS.isNull() ? QString() : vision_.ScreenShotCaminho(QStringLiteral("Stuck"));
    log::warning(why + (picture.isEmpty() ? QStringLiteral("; the game is restarted.")
                                          : QStringLiteral("; the game is restarted (screenshot: %1).").arg(picture)));
    if (handlerDepth() > 0) {
        // Noticed inside a step or a watchdog tick: every handler running unwinds first.
        RunState &s = state();
        if (s.InStep)
            stepTakenOver_ = true;
        deferRecovery(QStringLiteral("game restart"), [this] { watchdog_->AntiFreeze(); });
        return;
    }
    queueRecovery();
}

void Bot::queueRecovery()
{
    // The restart runs once the tap that noticed it has returned. A watchdog or side-job handler
    // still running (its waits let timers in) finishes first: a restart inside it would let the
    // restarted timers run that handler again inside itself, without end.
    recoveryQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        if (phase_ != RunPhase::Running || state().Stoped) {
            recoveryQueued_ = false;
            return;
        }
        if (handlerDepth() > 0) {
            recoveryDeferred_ = true;
            return;
        }
        recoveryQueued_ = false;
        runOutsideStep([this] { watchdog_->AntiFreeze(); });
    });
}

void Bot::defaultShutdown()
{
    // One minute's notice that the user can still cancel ("shutdown -c"), never an immediate
    // forced power-off that would lose other programs' unsaved work.
    if (!QProcess::startDetached(QStringLiteral("shutdown"), {QStringLiteral("-h"), QStringLiteral("+1")}))
        QProcess::startDetached(QStringLiteral("systemctl"), {QStringLiteral("poweroff"), QStringLiteral("--when=+1min")});
}

bool Bot::shutdownPending() const { return shutdownPending_; }

void Bot::cancelShutdown()
{
    if (!shutdownPending_)
        return;
    shutdownPending_ = false;
    if (shutdownCancel_)
        shutdownCancel_();
    log::info(QStringLiteral("Shutdown cancelled."));
    Q_EMIT shutdownNotice(0);
}

bool Bot::askPreBan()
{
    if (!prompts_.choosePreBan) {
        log::info(QStringLiteral("No pre-ban picker here; the pre-ban is left as it was"));
        return false;
    }
    const std::optional<int> answer = prompts_.choosePreBan();
    if (!answer) {
        state_.PreBanSlot = kPreBanCancelled;
        showStatus(ptOrEn(QString::fromUtf8("Pré-ban cancelado: nada será banido."),
                          QStringLiteral("Pre-ban cancelled: nothing will be banned.")));
        return true;
    }
    const int element = *answer / 100, cell = *answer % 100;
    if (element < 1 || element > 5 || cell < 1 || cell > 32) {
        tell(ptOrEn(QStringLiteral("Pré-ban inválido: %1").arg(*answer), QStringLiteral("Invalid pre-ban: %1").arg(*answer)));
        return false;
    }
    state_.PreBanSlot = *answer;
    return true;
}

} // namespace qv
