#include "engine/guards.h"

#include "engine/framework.h"
#include "core/runstate.h"
#include "engine/timers.h"

namespace qv {

bool lowVictoryRateStop(int Vitoria, int Derrota)
{
    const qint64 fought = qint64(Vitoria) + Derrota;
    if (fought < kGuardMinBattles)
        return false;
    const qint64 rate = qint64(Vitoria) * 100 / fought;
    return rate < kGuardMinRate;
}

QString lowVictoryRateMessage(const QString &language)
{
    if (language == QLatin1String("PT"))
        return QStringLiteral("Por motivos de segurança, após muitas falhas seguidas, sua Dungeon foi encerrada.");
    return QStringLiteral("For security reasons, after many failures in a row, your Dungeon was closed.");
}

ExpRuns useExpRun(int runs)
{
    const int left = runs - 1;
    return {left, left < 1};
}

int expRunsAfterRepeat(int runs, int fought)
{
    return qMax(0, runs - qMax(0, fought));
}

void countDefeatNoRevive(BattleTally &t, bool expTab)
{
    ++t.Derrota;
    t.IsDead = true;
    if (expTab) {
        const ExpRuns r = useExpRun(t.expRuns);
        t.expRuns = r.runs;
        t.expFinishing = t.expFinishing || r.finishing;
    }
}

bool countVictoryScreen(BattleTally &t)
{
    if (t.IsDead) {
        t.IsDead = false;
        return false;
    }
    ++t.Vitoria;
    return true;
}

void countDefeatNoRevive(RunState &state, bool expTab, int &expRuns, bool &expFinishing)
{
    BattleTally t{state.Vitoria, state.Derrota, state.IsDead, expRuns, expFinishing};
    countDefeatNoRevive(t, expTab);
    state.Derrota = t.Derrota;
    state.IsDead = t.IsDead;
    expRuns = t.expRuns;
    expFinishing = t.expFinishing;
}

bool countVictoryScreen(RunState &state)
{
    BattleTally t{state.Vitoria, state.Derrota, state.IsDead, 0, false};
    const bool counted = countVictoryScreen(t);
    state.Vitoria = t.Vitoria;
    state.IsDead = t.IsDead;
    return counted;
}

int stallLimitSeconds(int module)
{
    switch (module) {
    case Tab::TOA:
    case Tab::PowerUp:
        return 1800;
    case Tab::Dimension:
    case Tab::Arena:
        return 900;
    case Tab::Dungeons:
    case Tab::RiftRaid:
    case Tab::Beasts:
    case Tab::RTA:
    case Tab::EXP:
    case Tab::Reroll:
        return 420;
    default:
        return 0;
    }
}

StallAction stallDecision(const StallInputs &in)
{
    if (in.emulatorHome)
        return StallAction::Restart;
    if (in.module == Tab::RiftRaid && in.riftPrivate)
        return in.TempoParado >= 1800 ? StallAction::GoHome : StallAction::None;
    const int limit = stallLimitSeconds(in.module);
    return limit > 0 && in.TempoParado >= limit ? StallAction::Restart : StallAction::None;
}

WatchdogGate watchdogGate(int module, int TempoParado, bool ExecutandoWorldBoss)
{
    WatchdogGate g;
    if (TempoParado < 30)
        return g; // the tick after a tap only counts
    if (module == Tab::Reroll) {
        if (TempoParado < 180) {
            g.rearmOnly = true;
            return g;
        }
        g.enableReroll = true;
    }
    g.proceed = true;
    g.reenablePrincipal = TempoParado > 59 && !ExecutandoWorldBoss;
    return g;
}

QString restartingStatusText(const QString &language)
{
    if (language == QLatin1String("PT"))
        return QStringLiteral("Reiniciando Summoners War. Por favor, aguarde...");
    return QStringLiteral("Restarting Summoners War. Please wait...");
}

void AntiFreeze(RunState &state, Timers &timers, const AntiFreezeHooks &hooks, const QString &language)
{
    state.AfterFreeze = true;
    // The game closes: a drop whose keep or sale was never seen taken is not counted.
    state.DropPending = RunState::PendingDrop::None;
    if (hooks.clearSpecialLeague)
        hooks.clearSpecialLeague();
    timers.setAllEnabled(false);
    if (!state.UsarMouse)
        state.Stoped = true;
    if (hooks.saveSettings)
        hooks.saveSettings();
    state.TempoParado = 0;
    state.UpdateSW = false;
    if (hooks.showStatus)
        hooks.showStatus(restartingStatusText(language));
    if (hooks.restartGame)
        hooks.restartGame();
    state.Starting = true;
    if (hooks.startMain)
        hooks.startMain();
}

} // namespace qv
