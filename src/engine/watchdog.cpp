#include "engine/watchdog.h"
#include "vision/screens.h"

#include "engine/activity.h"
#include "engine/framework.h"
#include "engine/guards.h"
#include "engine/rulehooks.h"
#include "core/log.h"
#include "engine/dispatcher.h"
#include "engine/bot.h"
#include "core/runstate.h"
#include "engine/startloop.h"
#include "settings/tdm.h"
#include "core/translations.h"

namespace qv {

namespace {

bool hit(const QPoint &p) { return p.x() > 0 && p.y() > 0; }

constexpr TemplateSearch kMainScreen = startloop::kMainScreen;
constexpr TemplateSearch kOpenBeforeMain = startloop::kOpenBeforeMain;
constexpr TemplateSearch kDownload{"DownloadDados.bmp", 20, searchRect(426, 291, 484, 302)};
constexpr TemplateSearch kDownloadYes{"DownloadDadosYes.bmp", 20, searchRect(491, 477, 531, 502)};
constexpr TemplateSearch kDownloadC{"DownloadDadosc.bmp", 20, searchRect(426, 270, 487, 284)};
constexpr TemplateSearch kRerollArrow = startloop::kRerollArrow;


} // namespace

QList<TemplateSearch> watchdogSearches()
{
    return {screens::kBatalha, screens::kRiftScreen, screens::kRiftMakeParty, screens::kRTABattle, screens::kRunaMainScreen, screens::kArtefMainScreen, screens::kAutoFarmRepeatBattle,
            screens::kAutoFarmReplay,  kDownload,   kDownloadYes,   screens::kDownloadDadosb, kDownloadC,  screens::kSWPegarEnergy,         screens::kSWPerfilWindow};
}

// --- RuleEnv ---------------------------------------------------------------------------------

Match Watchdog::find(const TemplateSearch &s)
{
    const Match m = bot_.find(s);
    lastHit_ = m.pos;
    return m;
}
void Watchdog::tapFound(const QPoint &p) { bot_.tapFound(p); }
void Watchdog::tapFixed(int x, int y) { bot_.tapFixed(x, y); }
void Watchdog::plainTap(int x, int y) { bot_.plainTap(x, y); }
void Watchdog::wait(int ms) { bot_.wait(ms); }
void Watchdog::capture() { bot_.capture(); }
bool Watchdog::stopped() const { return bot_.state().Stoped; }

bool Watchdog::guard(RuleGuard g)
{
    const RunState &s = bot_.state();
    switch (g) {
    case RuleGuard::Always: return true;
    case RuleGuard::UpdateSW: return s.UpdateSW;
    case RuleGuard::MainCheckDue:
        // An activity the dispatcher has just started is still on the main screen until its first
        // step runs; handing back to tmMain then would find nothing saved and end the run.
        if (bot_.dispatcher().activityJustStarted())
            return false;
        return (s.TempoParado % 40 == 0 && !s.HoraArena && !s.HoraMagicShop && !s.PararQuorvantix)
               || s.TempoParado > 59;
    case RuleGuard::Named: return false; // through namedGuard
    }
    return false;
}

bool Watchdog::namedGuard(const char *name)
{
    const NamedRuleGuard *g = findRuleGuard(name);
    if (!g) {
        log::once(QStringLiteral("rule-guard:") + QLatin1String(name),
                  QStringLiteral("No watchdog guard \"%1\" is registered; its rule is skipped").arg(QLatin1String(name)));
        return false;
    }
    return (*g)(bot_);
}

void Watchdog::enableWatchdogs()
{
    bot_.timers().enable(QStringLiteral("tmErros"));
    bot_.timers().enable(QStringLiteral("tmMain"));
}

bool Watchdog::hook(RuleHook h)
{
    RunState &s = bot_.state();
    const int m = bot_.activePage();
    switch (h) {
    case RuleHook::None: return false;
    case RuleHook::Home: VoltarInicio(); return false;
    case RuleHook::ZeroStall: s.TempoParado = 0; return false;
    case RuleHook::AllOffWatchdogs:
        bot_.allOff();
        enableWatchdogs();
        return false;
    case RuleHook::LoginExpired:
        bot_.setStopReason(QStringLiteral("login-expired"), QStringLiteral("Stopped: the game's login expired"));
        bot_.Parar();
        bot_.game().FechaSW();
        return true;
    case RuleHook::ClearAutoFarm: s.AutoFarmAberto = false; return false;
    case RuleHook::ClearAutoFarmFarming:
        if (farmingWithRepeat(m) || m == ModEXP)
            s.AutoFarmAberto = false;
        return false;
    case RuleHook::SetUpdateSW: s.UpdateSW = true; return false;
    case RuleHook::ClearUpdateSW: s.UpdateSW = false; return false;
    case RuleHook::Named: return false; // through namedHook
    }
    return false;
}

bool Watchdog::namedHook(const char *name)
{
    const NamedRuleHook *h = findRuleHook(name);
    if (!h) {
        log::once(QStringLiteral("rule-hook:") + QLatin1String(name),
                  QStringLiteral("No watchdog hook \"%1\" is registered; the step is skipped").arg(QLatin1String(name)));
        return false;
    }
    return (*h)(bot_, lastHit_);
}

// --- Banners, emulator home ------------------------------------------------------------------

WalkResult Watchdog::Banners() { return walkRules(bannerRules(), *this); }

bool Watchdog::emulatorHomeVisible()
{
    for (const TemplateSearch &s : emulatorHomeSearches())
        if (hit(find(s)))
            return true;
    return false;
}

// --- tmMain ------------------------------------------------------------------------------------

void Watchdog::tmMainTimer()
{
    RunState &s = bot_.state();
    Timers &t = bot_.timers();
    t.disable(QStringLiteral("tmMain"));
    s.tmPrincipal = QStringLiteral("tmMain");
    s.Main = true;
    s.AutoFarmAberto = false;
    if (s.Stoped || bot_.phase() == RunPhase::Stopped)
        return;

    bot_.showStatusKey(70);
    bot_.pump();
    bot_.capture();
    const int m = bot_.activePage();
    if (m != ModReroll && Banners() == WalkResult::Ended)
        return;

    if (hit(find(kMainScreen))) {
        onMainScreen();
        return;
    }
    if (hit(find(screens::kBatalha))) {
        s.Contar = true;
        if (m == ModTasks)
            VoltarInicio();
        else if ((m >= ModDungeons && m <= ModPowerUp && m != ModRTA) || m == ModReroll)
            t.enable(bot_.runTimer(m));
        return;
    }
    if (hit(find(screens::kRiftScreen))) {
        if (m == ModTasks)
            VoltarInicio();
        else
            t.enable(QStringLiteral("tmRiftRun"));
        return;
    }
    if (hit(find(screens::kRiftMakeParty))) {
        if (m == ModTasks)
            VoltarInicio();
        else
            t.enable(QStringLiteral("tmCaminhoRift"));
        return;
    }
    if (m == ModRTA && bot_.settings().number(Ctl::edRTATimes) < 1) {
        VoltarInicio();
        return;
    }
    if (hit(find(screens::kRTABattle))) {
        t.enable(QStringLiteral("tmRTA"));
        s.Contar = true;
        return;
    }
    if (hit(find(screens::kRunaMainScreen)) || hit(find(screens::kArtefMainScreen))) {
        t.enable(QStringLiteral("tmCaminhoUpRune"));
        return;
    }

    if (hit(find(screens::kAutoFarmRepeatBattle))) {
        runRuleHook("RepeatBattlex30", bot_);
        static const std::map<int, const char *> repeatRun{
            {ModDungeons, "tmDungeonRun"}, {ModBeasts, "tmBeastRun"}, {ModEXP, "tmExpRun"}, {ModDimension, "tmDimensionRun"}};
        const auto it = repeatRun.find(m);
        if (it != repeatRun.end()) {
            s.SlotAutoFarm = 1;
            s.AutoFarmAberto = true;
            t.enable(QString::fromLatin1(it->second));
            return;
        }
    }
    if (hit(find(kOpenBeforeMain))) {
        bot_.wait(10000);
        bot_.capture();
        const QPoint p = find(kOpenBeforeMain);
        if (hit(p))
            bot_.tapFound(p);
    }
    if (hit(find(kDownload))) {
        const QPoint p = find(kDownloadYes);
        if (hit(p))
            bot_.tapFound(p);
    }
    if (hit(find(screens::kDownloadDadosb)))
        bot_.tapFixed(531, 502);
    if (hit(find(kDownloadC)))
        bot_.tapFixed(531, 499);
    if (emulatorHomeVisible())
        bot_.game().ExecutaSW();
    if (m == ModReroll) {
        const QPoint p = find(kRerollArrow);
        if (hit(p)) {
            bot_.tapFound(p);
            t.enable(QStringLiteral("tmReroll"));
            return;
        }
        bot_.sideJobs().Reroll(bot_);
    }
    if (!s.Stoped)
        t.enable(QStringLiteral("tmMain"));
}

void Watchdog::onMainScreen()
{
    RunState &s = bot_.state();
    Settings &st = bot_.settings();
    const int m = bot_.activePage();

    if (st.checked(Ctl::chkMagicShop)) {
        static const std::map<int, Ctl> gateway{{ModDungeons, Ctl::chkGatewayDungeon},
                                                {ModRiftRaid, Ctl::chkGatewayRift},
                                                {ModBeasts, Ctl::chkGatewayBeasts},
                                                {ModEXP, Ctl::chkGatewayExp},
                                                {ModDimension, Ctl::chkGatewayDim}};
        const auto g = gateway.find(m);
        // A repeat battle left running while PvP plays must not be disturbed by a shop visit.
        const bool skip = g != gateway.end() && st.checked(g->second)
                          && (st.checked(Ctl::chkAutoFarmArena) || st.checked(Ctl::chkAutoFarmRTA)
                              || st.checked(Ctl::chkAutoFarmTOA));
        if (!skip)
            bot_.sideJobs().ComprarMagicShop(bot_, 1);
        bot_.sideJobs().StartaTimerMagicShop(bot_);
    }
    if (st.checked(Ctl::chkEnergyExtractor)) {
        const QPoint p = find(screens::kSWPegarEnergy);
        if (hit(p))
            bot_.tapFound(p);
        if (hit(find(screens::kSWPerfilWindow)))
            bot_.tapFixed(648, 629);
    }
    if (m == ModReroll || m == ModExtra || m == ModSettings) {
        const bool questDue = st.checked(Ctl::chkDailyQuest) && bot_.sideJobs().hasDailyQuest()
                              && s.DateDailyQuest.date() != GetDateDailyQuest().date() && dailyQuestMayRun(bot_);
        if (questDue) {
            bot_.timers().enable(QStringLiteral("tmDailyQuest"));
            return;
        }
        if (m == ModReroll)
            bot_.timers().enable(QStringLiteral("tmReroll"));
        return;
    }
    VoltarInicio();
}

// --- tmErros -----------------------------------------------------------------------------------

void Watchdog::tmErrosTimer()
{
    RunState &s = bot_.state();
    Timers &t = bot_.timers();
    const int m = bot_.activePage();
    s.TempoParado += 20;
    s.TempoExecucao += 20;
    s.ADBErro = false;
    if (s.TempoParado < 30)
        return; // the tick right after a tap only counts

    bot_.pump();
    t.disable(QStringLiteral("tmErros"));
    if (s.Stoped || !bot_.stopEnabled())
        return;
    const WatchdogGate gate = watchdogGate(m, s.TempoParado, s.ExecutandoWorldBoss);
    if (gate.rearmOnly) {
        t.enable(QStringLiteral("tmErros"));
        return;
    }
    if (gate.enableReroll && !t.isEnabled(QStringLiteral("tmReroll")))
        t.enable(QStringLiteral("tmReroll"));
    // An activity that ended itself (its refills used up, the friend's representative gone with
    // "Finish", ...) is not brought back: the walk home or a restart leads to the dispatcher.
    const bool activityEnded = !bot_.activityEndWhy().isEmpty();
    if (gate.reenablePrincipal && !activityEnded && t.contains(s.tmPrincipal) && !t.isEnabled(s.tmPrincipal))
        t.enable(s.tmPrincipal);

    // A fresh picture: the last one may be minutes old when nothing has been tapped.
    bot_.capture();
    StallInputs in;
    in.module = m;
    in.TempoParado = s.TempoParado;
    in.riftPrivate = bot_.settings().checked(Ctl::rPrivado);
    in.emulatorHome = emulatorHomeVisible();
    switch (stallDecision(in)) {
    case StallAction::GoHome:
        VoltarInicio();
        return;
    case StallAction::Restart:
        if (s.SegundoPlano)
            bot_.setActivePage(s.AutoFarmAtual);
        AntiFreeze();
        return;
    case StallAction::None:
        break;
    }

    if (s.TempoParado > 240) {
        bot_.capture();
        if (walkRules(watchdogTableA(), *this) == WalkResult::Ended)
            return;
    }
    if (s.TempoParado > 60 && !s.ExecutandoWorldBoss) {
        bot_.capture();
        if (walkRules(watchdogTableB(), *this) == WalkResult::Ended)
            return;
    }
    if (walkRules(watchdogTableC(), *this) == WalkResult::Ended)
        return;
    if (!s.Main && walkRules(watchdogTableD(), *this) == WalkResult::Ended)
        return;
    if (walkRules(watchdogTableE(), *this) == WalkResult::Ended)
        return;
    if (!s.Stoped && bot_.stopEnabled())
        t.enable(QStringLiteral("tmErros"));
}

// --- Return home -------------------------------------------------------------------------------

void Watchdog::VoltarInicio()
{
    if (inHomeWalk_)
        return; // one walk at a time; the running one ends in the dispatcher
    if (bot_.recoveryMustWait()) {
        bot_.deferRecovery(QStringLiteral("walk home"), [this] { VoltarInicio(); });
        return;
    }
    RunState &s = bot_.state();
    Timers &t = bot_.timers();
    t.setAllEnabled(false);
    inHomeWalk_ = true;
    quint8 pass = 1;
    homePasses_ = 0;
    bool finished = false;
    while (!finished && !s.Stoped && !s.StepAbandoned) {
        bot_.waitAdb();
        bot_.capture();
        if (hit(find(kMainScreen))) {
            bot_.pump();
            t.enable(QStringLiteral("tmErros"));
            homePasses_ = pass;
            inHomeWalk_ = false;
            bot_.dispatcher().ProcessarTarefas();
            return;
        }
        walkRules(homeWalkCloseRules(), *this);
        if (hit(find(screens::kRiftScreen)))
            walkRules(homeWalkRiftRules(), *this);
        walkRules(homeWalkResultRules(), *this);
        walkRules(homeWalkMenuRules(), *this);
        Banners();
        ++pass;
        homePasses_ = pass;
        const bool replayShowing = pass >= 10 && hit(find(screens::kAutoFarmReplay));
        if (replayShowing || pass >= 30) {
            // The activity stopped re-arming itself: the watchdog brings it back (or recovers).
            if (t.contains(s.tmPrincipal) && !t.isEnabled(s.tmPrincipal)) {
                t.setAllEnabled(false);
                t.enable(QStringLiteral("tmErros"));
                finished = true;
            }
        }
        if (!finished && pass >= 60) {
            t.setAllEnabled(false);
            enableWatchdogs();
            finished = true;
        }
    }
    inHomeWalk_ = false;
}

// --- Restart -------------------------------------------------------------------------------------

void Watchdog::AntiFreeze()
{
    if (bot_.recoveryMustWait()) {
        bot_.deferRecovery(QStringLiteral("game restart"), [this] { AntiFreeze(); });
        return;
    }
    // The activity that froze is resumed after the restart. Without this the dispatcher, finding
    // nothing saved, would take the next task, and a single-activity run would end as if its
    // work were done.
    RunState &s = bot_.state();
    const int page = bot_.activePage();
    const auto &uses = ActivityRegistry::timerUses();
    const auto it = uses.find(s.tmPrincipal);
    // Also when the main-screen dispatcher ran last (it re-arms itself on an unknown screen): the
    // activity of the page is the one to resume, not "nothing left to do".
    const bool activityRan = it != uses.end() || s.tmPrincipal == QLatin1String("tmMain");
    const bool endedItself = !bot_.activityEndWhy().isEmpty();
    if (s.ModuloGuardado == ModNenhum && activityRan && !endedItself && !bot_.pathTimer(page).isEmpty())
        s.ModuloGuardado = page;

    AntiFreezeHooks hooks;
    hooks.saveSettings = [this] { bot_.saveSettings(); };
    hooks.showStatus = [this](const QString &text) { bot_.showStatus(text); };
    hooks.restartGame = [this] { bot_.game().RestartSW(); };
    hooks.startMain = [this] {
        bot_.capture();
        bot_.StartMain();
    };
    bot_.countRecovery();
    qv::AntiFreeze(bot_.state(), bot_.timers(), hooks, Translations::instance().language());
}

} // namespace qv
