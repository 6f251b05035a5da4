#include "engine/runcontrol.h"

#include "core/runstate.h"
#include "engine/timers.h"
#include "core/timescale.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <cmath>

namespace qv {

const QList<RunPhaseRow> &runPhaseTable()
{
    // Stoped, start visible/enabled, pause, continue, stop, pages, other buttons.
    static const QList<RunPhaseRow> table{
        {RunPhase::Stopped, "Stopped", true, true, true, false, false, false, true, true},
        {RunPhase::Running, "Running", false, false, false, true, false, true, false, false},
        {RunPhase::Paused, "Paused", true, false, std::nullopt, false, true, true, true, std::nullopt},
        {RunPhase::StandBy, "Stand-by", true, false, std::nullopt, true, false, true, false, std::nullopt},
    };
    return table;
}

const RunPhaseRow &runPhaseRow(RunPhase phase)
{
    return runPhaseTable().at(int(phase));
}

QList<ControlState> controlStates(RunPhase phase)
{
    const RunPhaseRow &row = runPhaseRow(phase);
    QList<ControlState> out;
    auto put = [&out](const char *control, ControlState::Property p, Tri v) {
        if (v)
            out.append({QString::fromLatin1(control), p, *v});
    };
    // Each button with its hot-key label and tray item, which follow the button's enabled state.
    struct Mirror {
        const char *button, *label, *tray;
        Tri enabled;
    };
    const Mirror mirrors[] = {
        {"btStart", "Alt+F5", "Executar1", row.startEnabled},
        {"btnPause", "Alt+F6", "Pausar1", row.pauseEnabled},
        {"btnContinue", "Alt+F7", "Continuar1", row.continueEnabled},
        {"btstop", "Alt+F8", "Parar1", row.stopEnabled},
    };
    put("btStart", ControlState::Visible, row.startVisible);
    put("Alt+F5", ControlState::Visible, row.startVisible);
    for (const Mirror &m : mirrors) {
        put(m.button, ControlState::Enabled, m.enabled);
        put(m.label, ControlState::Enabled, m.enabled);
        put(m.tray, ControlState::Enabled, m.enabled);
    }
    put("pageMain", ControlState::Enabled, row.pagesEnabled);
    for (const char *other : {"btnCraft", "btnMockBattle", "btnRefilMagicShop"})
        put(other, ControlState::Enabled, row.otherButtonsEnabled);
    return out;
}

HotKeyAction hotKeyAction(int id, const ButtonsEnabled &b)
{
    switch (id) {
    case 1: return b.start ? HotKeyAction::Start : HotKeyAction::None;
    case 2: return b.pause ? HotKeyAction::Pause : HotKeyAction::None;
    case 3: return b.cont ? HotKeyAction::Continue : HotKeyAction::None;
    case 4: return b.stop ? HotKeyAction::Stop : HotKeyAction::None;
    case 5: return b.hide ? HotKeyAction::Hide : HotKeyAction::Restore;
    default: return HotKeyAction::None;
    }
}

int startModule(int activePage)
{
    if (activePage == 12)
        return 0;
    if (activePage == 13)
        return 8;
    return activePage;
}

void applyStart(RunState &state, int module)
{
    state.Stoped = false;
    state.Starting = true;
    state.ModuloGuardado = module;
    state.AutoFarmAberto = false;
    state.SegundoPlano = false;
    state.ExecutandoDailyQuest = false;
    state.ContadorGeral = 0;
    state.SlotAutoFarm = 1;
    state.RunasUpadas = 0;
    state.TempoParado = 0;
    // Every Start begins a reroll account from the beginning.
    state.FReroll = 10;
    state.Introducao = true;
    state.LDScroll = false;
    state.ComLS = false;
    state.RerollFreshStart = 999;
}

void applyStop(RunState &state, Timers &timers)
{
    state.Stoped = true;
    timers.setTag("tmCraft", 0);
    timers.setAllEnabled(false);
    timers.disable("tmCalculaMinutos");
}

void applyPause(RunState &state, Timers &timers, int activeModule)
{
    state.Stoped = true;
    timers.Pausar(state, activeModule);
}

int applyResume(RunState &state, Timers &timers)
{
    state.Stoped = false;
    return timers.Continuar(state);
}

int standByIntervalMs(int cbStandbyhours, QRandomGenerator &rng)
{
    const int hours = qBound(0, cbStandbyhours, 100) + 1;
    return int(rng.bounded(kStandByJitterMs)) + hours * kHourMs;
}

FinishPlan decideFinish(const FinishInputs &in, QRandomGenerator &rng)
{
    FinishPlan plan;
    int item = in.rgFinish;
    if (item < 0 || item > 2) {
        item = 1;
        plan.newRgFinish = 1;
    }
    if (in.activeModule == 10 && item == 2) {
        item = 1;
        plan.newRgFinish = 1;
    }
    plan.choice = FinishChoice(item);
    switch (plan.choice) {
    case FinishChoice::Shutdown:
        break;
    case FinishChoice::Stop:
        plan.closeGame = in.chkFecharAoParar;
        break;
    case FinishChoice::StandBy:
        plan.standByIntervalMs = standByIntervalMs(in.cbStandbyhours, rng);
        plan.closeGame = in.chkStandBy;
        plan.monitorOff = in.chkMonitor;
        break;
    }
    return plan;
}

void applyStandBy(RunState &state, Timers &timers, int intervalMs)
{
    state.Stoped = true;
    timers.setAllEnabled(false);
    timers.disable("tmStandBy");
    timers.setInterval("tmStandBy", intervalMs);
    timers.enable("tmStandBy");
}

WakeUpPlan standByWakeUp(const WakeUpInputs &in)
{
    WakeUpPlan plan;
    plan.edtExpRuns = in.edtExpRuns;
    plan.monitorOn = in.chkMonitor;
    plan.relaunchGame = in.chkStandBy;
    if (in.cbStandBy == 4) {
        plan.page = 5;
        plan.edtExpRuns = qMax(in.edtExpRuns, qMax(0, in.cbStandbyhours) * 2 + 2);
    } else if (in.cbStandBy >= 0 && in.cbStandBy < 4) {
        plan.page = in.cbStandBy;
    }
    return plan;
}

PendingAction::PendingAction(std::function<void()> action, QObject *parent)
    : QObject(parent), action_(std::move(action))
{
    fire_.setSingleShot(true);
    connect(&fire_, &QTimer::timeout, this, &PendingAction::onFire);
    connect(&tick_, &QTimer::timeout, this, &PendingAction::onTick);
}

void PendingAction::start(int noticeGameMs)
{
    noticeGameMs_ = qMax(0, noticeGameMs);
    startedRealMs_ = QDateTime::currentMSecsSinceEpoch();
    fire_.start(scaledMs(noticeGameMs_));
    tick_.start(scaledMs(1000));
    Q_EMIT remainingChanged(remainingSeconds());
}

void PendingAction::cancel()
{
    if (!fire_.isActive())
        return;
    fire_.stop();
    tick_.stop();
    Q_EMIT cancelled();
}

int PendingAction::remainingSeconds() const
{
    if (!fire_.isActive())
        return 0;
    const double elapsedReal = double(QDateTime::currentMSecsSinceEpoch() - startedRealMs_);
    const double elapsedGame = elapsedReal / timeScale();
    const double left = double(noticeGameMs_) - elapsedGame;
    return left <= 0 ? 0 : int(std::ceil(left / 1000.0));
}

void PendingAction::onTick()
{
    Q_EMIT remainingChanged(remainingSeconds());
}

void PendingAction::onFire()
{
    tick_.stop();
    if (action_)
        action_();
    Q_EMIT fired();
}

QString shutdownNoticeText(const QString &language, int seconds)
{
    if (language == QLatin1String("PT"))
        return QString("O computador será desligado em %1 segundos. Clique em Cancelar para impedir.")
            .arg(seconds);
    return QString("The computer will shut down in %1 seconds. Click Cancel to prevent it.").arg(seconds);
}

} // namespace qv
