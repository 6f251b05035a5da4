#include "engine/dispatcher.h"
#include "vision/screens.h"

#include "engine/activity.h"
#include "engine/framework.h"
#include "engine/bot.h"
#include "engine/rulehooks.h"
#include "engine/runcontrol.h"
#include "settings/taskrepository.h"
#include "core/runstate.h"
#include "settings/tdm.h"
#include "core/log.h"

#include <QScopeGuard>
#include <map>


namespace qv {

namespace {

bool hit(const QPoint &p) { return p.x() > 0 && p.y() > 0; }
} // namespace

QList<TemplateSearch> dispatcherSearches() { return {screens::kBackMAP, screens::kSWPegarEnergy, screens::kSWPerfilWindow}; }

// --- Side jobs ----------------------------------------------------------------------------------

namespace {
std::map<SideJob, SideJobHandler> &sideJobHandlers()
{
    static std::map<SideJob, SideJobHandler> map;
    return map;
}
} // namespace

void registerSideJob(SideJob job, SideJobHandler handler)
{
    if (handler)
        sideJobHandlers()[job] = std::move(handler);
}

const SideJobHandler *findSideJob(SideJob job)
{
    const auto it = sideJobHandlers().find(job);
    return it == sideJobHandlers().end() ? nullptr : &it->second;
}

bool SideJobs::hasDailyQuest() const { return findTimerHandler("tmDailyQuest") != nullptr; }

bool dailyQuestMayRun(Bot &bot)
{
    // The unit may let the quest rest (nothing doable left for now).
    const NamedRuleGuard *g = findRuleGuard("DailyQuestMayRun");
    return !g || (*g)(bot);
}

bool specialGiftMayRun(Bot &bot)
{
    // The gift may rest after a failed try (its shop entrance was not found), until later today.
    const NamedRuleGuard *g = findRuleGuard("SpecialGiftMayRun");
    return !g || (*g)(bot);
}

void SideJobs::notBuilt(const char *job)
{
    log::once(QStringLiteral("side-job:") + QLatin1String(job),
              QStringLiteral("%1 is not built yet; skipped.").arg(QLatin1String(job)));
}

void SideJobs::run(SideJob job, Bot &bot, int arg, const char *label)
{
    if (const SideJobHandler *h = findSideJob(job))
        (*h)(bot, arg);
    else
        notBuilt(label);
}

// --- Task table ----------------------------------------------------------------------------------

std::optional<TaskRow> Dispatcher::firstTask() const
{
    const TaskRepository tasks = TaskRepository::local();
    if (!tasks.isOpen())
        return std::nullopt;
    QString why;
    const std::optional<TaskRow> row = tasks.first(&why);
    if (!why.isEmpty())
        log::once(QStringLiteral("tasks-unreadable"), QStringLiteral("The task list cannot be read: ") + why);
    return row;
}

int Dispatcher::taskCount() const { return TaskRepository::local().count(); }

bool Dispatcher::deleteTask(int indice)
{
    TaskRepository tasks = TaskRepository::local();
    if (!tasks.isOpen())
        return false;
    QString why;
    if (!tasks.remove(indice, &why)) {
        log::warning(QStringLiteral("A task could not be removed from the list: ") + why);
        return false;
    }
    return true;
}

void Dispatcher::applyTaskRow(const TaskRow &row)
{
    Settings &s = bot_.settings();
    const int sub = row.ID_SubModulo;
    const int qty = row.Quantidade;
    // A sub-choice beyond the end of today's list leaves that list without a selection.
    auto choose = [&s](Ctl list, int index) {
        s.setIndex(list, index >= 0 && index < s.items(list).size() ? index : -1);
    };
    switch (row.ID_Modulo) {
    case ModDungeons:
        choose(Ctl::cbDungeons, sub);
        s.setText(Ctl::edtRefilDungeon, QString::number(qty));
        break;
    case ModRiftRaid:
        choose(Ctl::cbRiftRaidElement, sub);
        s.setText(Ctl::edtRefilRaid, QString::number(qty));
        break;
    case ModTOA:
        choose(Ctl::cbDificuldadeToa, sub);
        s.setText(Ctl::edtRefilTOA, QString::number(qty));
        break;
    case ModBeasts:
        choose(Ctl::cbElements, sub);
        s.setText(Ctl::edtRefilBeasts, QString::number(qty));
        break;
    case ModRTA:
        s.setNumber(Ctl::edRTATimes, qty);
        break;
    case ModEXP:
        choose(Ctl::cbExp, sub);
        s.setNumber(Ctl::edtExpRuns, qty);
        if (s.checked(Ctl::chkRep) && s.index(Ctl::cbExp) > 3)
            bot_.state().Prepare = true;
        break;
    case ModDimension:
        choose(Ctl::cbDimension, sub);
        s.setNumber(Ctl::edtDimensionRuns, qty);
        break;
    case ModArena:
        s.setText(Ctl::edtRefilArena, QString::number(qty));
        break;
    default:
        break;
    }
}

// --- The dispatcher ------------------------------------------------------------------------------

void Dispatcher::startActivity(const QString &pathTimer)
{
    bot_.timers().enable(pathTimer);
    justStarted_ = pathTimer;
}

bool Dispatcher::activityJustStarted() const
{
    return !justStarted_.isEmpty() && bot_.timers().isEnabled(justStarted_);
}

DispatchInputs Dispatcher::inputs() const
{
    const RunState &rs = bot_.state();
    const Settings &s = bot_.settings();
    const SideJobs &jobs = const_cast<Bot &>(bot_).sideJobs();
    DispatchInputs in;
    in.activePage = bot_.activePage();
    in.ModuloGuardado = rs.ModuloGuardado;
    in.statusMark = const_cast<Bot &>(bot_).timers().tag(QStringLiteral("tmCalculaMinutos"));
    in.chkEnergyExtractor = s.checked(Ctl::chkEnergyExtractor);
    in.HoraMagicShop = rs.HoraMagicShop && jobs.hasMagicShop();
    in.HoraArena = rs.HoraArena;
    in.PararQuorvantix = rs.PararQuorvantix;
    in.SegundoPlano = rs.SegundoPlano && jobs.hasBackgroundRta();
    in.chkDailyQuest = s.checked(Ctl::chkDailyQuest) && jobs.hasDailyQuest() && dailyQuestMayRun(const_cast<Bot &>(bot_));
    in.chkArenaStatus = s.checked(Ctl::chkArenaStatus);
    in.stopEnabled = bot_.stopEnabled();
    in.dailyQuestDate = GetDateDailyQuest().date();
    in.DateDailyQuest = rs.DateDailyQuest.date();
    // A job that does not exist is never due: the gift counts as received today; so does a gift
    // that rests until its retry time.
    in.DateSpecialGift = jobs.hasSpecialGift() && specialGiftMayRun(const_cast<Bot &>(bot_)) ? rs.DateSpecialGift.date()
                                                                                              : in.dailyQuestDate;
    in.firstTask = firstTask();
    in.expIndex = s.index(Ctl::cbExp);
    return in;
}

void Dispatcher::ProcessarTarefas()
{
    Bot &b = bot_;
    RunState &rs = b.state();
    b.capture();
    b.pump();
    if (rs.Stoped)
        return;
    const DispatchInputs in = inputs();
    const DispatchPlan plan = planDispatch(in);
    QStringList stepNames;
    for (DispatchStep step : plan.steps)
        stepNames << QLatin1String(dispatchStepName(step));
    log::info(QStringLiteral("Dispatch: page %1, saved %2, tasks %3: %4%5")
                  .arg(in.activePage)
                  .arg(in.ModuloGuardado)
                  .arg(in.firstTask ? QStringLiteral("some") : QStringLiteral("none"))
                  .arg(stepNames.join(QStringLiteral(", ")))
                  .arg(plan.pathTimer.isEmpty() ? QString() : QStringLiteral(" -> ") + plan.pathTimer));
    if (plan.clearMagicShop)
        rs.HoraMagicShop = false;
    if (plan.clearArena)
        rs.HoraArena = false;
    if (plan.clearParar)
        rs.PararQuorvantix = false;
    rs.ModuloGuardado = plan.ModuloGuardado;
    // Starting an activity from its path step on the main screen is the restart a game restart
    // asks for; a mark left for steps that were in flight would only stop it again.
    if (!plan.pathTimer.isEmpty())
        rs.AfterFreeze = false;
    Timers &t = b.timers();
    const QString minutes = QStringLiteral("tmCalculaMinutos");
    const QString outerStarting = startingPathTimer_;
    startingPathTimer_ = plan.pathTimer.isEmpty() ? outerStarting : plan.pathTimer;
    const auto restore = qScopeGuard([this, outerStarting] { startingPathTimer_ = outerStarting; });

    for (DispatchStep step : plan.steps) {
        if (rs.Stoped && step != DispatchStep::ActionStop && step != DispatchStep::NoTasksLeft)
            return;
        switch (step) {
        case DispatchStep::LeaveWorldMap: {
            const QPoint p = b.find(screens::kBackMAP);
            if (hit(p))
                b.tapFound(p);
            break;
        }
        case DispatchStep::EnergyExtractor: {
            const QPoint p = b.find(screens::kSWPegarEnergy);
            if (hit(p))
                b.tapFound(p);
            if (hit(b.find(screens::kSWPerfilWindow)))
                b.tapFixed(648, 629);
            break;
        }
        case DispatchStep::WorldBossCheck: b.sideJobs().WorldBoss(b); break;
        case DispatchStep::GuildBattleCheck: b.sideJobs().GVGPVE(b); break;
        case DispatchStep::MagicShop:
            t.setTag(minutes, 1);
            b.sideJobs().ComprarMagicShop(b, 1);
            b.sideJobs().StartaTimerMagicShop(b);
            break;
        case DispatchStep::SpecialGift: b.sideJobs().SpecialGift(b); return;
        case DispatchStep::DailyQuest: t.enable(QStringLiteral("tmDailyQuest")); return;
        case DispatchStep::BackgroundRTA: b.sideJobs().ExecutaRTASegundoPlano(b); return;
        case DispatchStep::SaveStatus: b.stats().SalvaStatus(); break;
        case DispatchStep::ArenaVisit:
            b.setActivePage(ModArena);
            startActivity(plan.pathTimer);
            b.sideJobs().StartaTimerArena(b);
            break;
        case DispatchStep::ResetStatus:
            // The activity in front going on (after a game restart, say) only closes a segment:
            // its counts stay on the panel and in the run's totals.
            if (plan.page == in.activePage && plan.steps.contains(DispatchStep::ResumeSaved))
                b.stats().closeSegment();
            else
                b.stats().ResetarStatus();
            break;
        case DispatchStep::ActionStop: b.ActionStop(); return;
        case DispatchStep::NoTasksLeft: {
            // A dispatch nested in one that is starting an activity but has not yet enabled its
            // timer (it already took the saved page, so this one sees none) must not stop the run.
            if (!startingPathTimer_.isEmpty())
                return;
            // The run is over: the last activity's counts go to the day's status file, as they
            // would before a next task. A run that stands by goes on after its rest, and the
            // dispatch that resumes it writes them then (once).
            const bool standsBy = b.settings().index(Ctl::rgFinish) == int(FinishChoice::StandBy)
                                  && b.activePage() != Tab::Reroll;
            if ((in.statusMark == 0 || in.statusMark == 2) && !standsBy && !b.stats().SalvaStatus())
                log::warning(b.stats().lastError());
            const QPoint p = b.find(screens::kBackMAP);
            if (hit(p))
                b.tapFound(p);
            // The last activity's own end (its refills used up, say) says more than "nothing left".
            if (!b.activityEndWhy().isEmpty())
                b.setStopReason(b.activityEndWhy(), b.activityEndText());
            else
                b.setStopReason(QStringLiteral("empty-list"), QStringLiteral("Stopped: the task list is done"));
            b.ActionStop();
            return;
        }
        case DispatchStep::StartTask: {
            const TaskRow row = *in.firstTask;
            b.clearActivityEnd();
            if (plan.page >= 0) {
                b.setActivePage(plan.page);
                applyTaskRow(row);
            } else {
                log::warning(QStringLiteral("Task %1 names no known activity (%2); it is skipped.")
                                 .arg(row.Indice)
                                 .arg(row.ID_Modulo));
            }
            deleteTask(row.Indice);
            b.pump();
            if (!plan.pathTimer.isEmpty())
                startActivity(plan.pathTimer);
            else
                t.enable(QStringLiteral("tmMain")); // nothing to start: look again
            break;
        }
        case DispatchStep::ResumeSaved:
            b.clearActivityEnd();
            b.setActivePage(plan.page);
            if (!plan.pathTimer.isEmpty())
                startActivity(plan.pathTimer);
            break;
        case DispatchStep::EnableMinuteClock: t.enable(minutes); break;
        }
    }
    t.setTag(minutes, plan.statusMark);
}

} // namespace qv
