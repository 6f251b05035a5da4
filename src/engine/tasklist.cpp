#include "engine/tasklist.h"

#include "engine/framework.h"

namespace qv {

int nextOrdem(const QList<TaskRow> &rowsByOrdem)
{
    return rowsByOrdem.isEmpty() ? 0 : rowsByOrdem.last().Ordem + kOrdemStep;
}

QString taskAmountText(const QString &amountText, const QString &unitWord)
{
    return amountText + " " + unitWord;
}

std::optional<int> moveTask(QList<TaskRow> &rows, int current, MoveDirection dir)
{
    const int other = dir == MoveDirection::Up ? current - 1 : current + 1;
    if (current < 0 || current >= rows.size() || other < 0 || other >= rows.size())
        return std::nullopt;
    // Equal positions would swap to the same order; spread them out first, keeping the order seen.
    if (rows[current].Ordem == rows[other].Ordem)
        for (int i = 0; i < rows.size(); ++i)
            rows[i].Ordem = i * kOrdemStep;
    const int movedIndice = rows[current].Indice;
    std::swap(rows[current].Ordem, rows[other].Ordem);
    std::stable_sort(rows.begin(), rows.end(), [](const TaskRow &a, const TaskRow &b) { return a.Ordem < b.Ordem; });
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].Indice == movedIndice)
            return i;
    return std::nullopt;
}

TaskButtons taskButtons(int currentRow, int rowCount)
{
    TaskButtons b;
    const bool valid = currentRow >= 1 && currentRow <= rowCount;
    b.remove = valid;
    b.down = valid && currentRow < rowCount;
    b.up = valid && currentRow > 1;
    return b;
}

const QList<TaskKind> &taskKinds()
{
    static const QList<TaskKind> kinds{
        {Tab::Dungeons, "cbDungeons", 24, 1, true},
        {Tab::RiftRaid, "cbRiftRaidElement", 24, 1, true},
        {Tab::TOA, "cbDificuldadeToa", 24, 1, true},
        {Tab::Beasts, "cbElements", 24, 1, true},
        {Tab::RTA, "", 92, 30, true},
        {Tab::EXP, "cbExp", 92, 50, true},
        {Tab::Dimension, "cbDimension", 92, 10, true},
        {Tab::Arena, "", 24, 0, true},
        {Tab::PowerUp, "", 24, 0, false},
    };
    return kinds;
}

DispatchPlan planDispatch(const DispatchInputs &in)
{
    DispatchPlan plan;
    plan.ModuloGuardado = in.ModuloGuardado;
    plan.statusMark = in.statusMark;
    auto &steps = plan.steps;
    // A side job remembers the page to come back to, unless one is remembered already.
    auto savePage = [&] {
        if (plan.ModuloGuardado == Tab::None)
            plan.ModuloGuardado = in.activePage;
    };

    steps << DispatchStep::LeaveWorldMap;
    if (in.chkEnergyExtractor)
        steps << DispatchStep::EnergyExtractor;
    if (in.activePage >= 0 && in.activePage < Tab::Tasks)
        steps << DispatchStep::WorldBossCheck << DispatchStep::GuildBattleCheck;

    if (in.HoraMagicShop) {
        plan.statusMark = 1;
        plan.clearMagicShop = true;
        savePage();
        steps << DispatchStep::MagicShop;
    }

    const bool giftDoneToday = in.DateSpecialGift.isValid() && in.DateSpecialGift == in.dailyQuestDate;
    if (!giftDoneToday && !in.SegundoPlano) {
        savePage();
        steps << DispatchStep::SpecialGift;
        return plan;
    }

    if (in.chkDailyQuest && in.DateDailyQuest != in.dailyQuestDate && !in.SegundoPlano) {
        savePage();
        steps << DispatchStep::DailyQuest;
        return plan;
    }
    if (in.SegundoPlano) {
        savePage();
        steps << DispatchStep::BackgroundRTA;
        return plan;
    }
    if (in.HoraArena) {
        if (in.chkArenaStatus)
            steps << DispatchStep::SaveStatus;
        plan.clearArena = true;
        savePage();
        plan.page = Tab::Arena;
        plan.pathTimer = pathTimerFor(Tab::Arena, in.expIndex);
        steps << DispatchStep::ArenaVisit;
        if (in.chkArenaStatus) {
            plan.statusMark = 0;
            steps << DispatchStep::ResetStatus;
        } else {
            plan.statusMark = 2;
        }
        return plan;
    }
    if (in.PararQuorvantix) {
        plan.clearParar = true;
        if (in.stopEnabled)
            steps << DispatchStep::ActionStop;
        return plan;
    }

    if (plan.ModuloGuardado == Tab::None || plan.ModuloGuardado == Tab::Tasks) {
        if (!in.firstTask) {
            steps << DispatchStep::NoTasksLeft;
            return plan;
        }
        const bool markSaves = plan.statusMark == 0 || plan.statusMark == 2;
        if (markSaves)
            steps << DispatchStep::SaveStatus;
        const TaskRow &row = *in.firstTask;
        const bool validModule = row.ID_Modulo >= Tab::Dungeons && row.ID_Modulo <= Tab::PowerUp;
        plan.page = validModule ? row.ID_Modulo : -1;
        plan.pathTimer = validModule ? pathTimerFor(row.ID_Modulo, row.ID_SubModulo) : QString();
        steps << DispatchStep::StartTask;
        if (markSaves)
            steps << DispatchStep::ResetStatus;
        else
            plan.statusMark = 0;
        steps << DispatchStep::EnableMinuteClock;
        return plan;
    }

    // Resume the activity a side job interrupted.
    if (plan.statusMark == 0)
        steps << DispatchStep::SaveStatus;
    steps << DispatchStep::EnableMinuteClock;
    plan.page = plan.ModuloGuardado;
    plan.pathTimer = pathTimerFor(plan.page, in.expIndex);
    plan.ModuloGuardado = Tab::None;
    steps << DispatchStep::ResumeSaved;
    if (plan.statusMark != 0)
        plan.statusMark = 0;
    else
        steps << DispatchStep::ResetStatus;
    return plan;
}

const char *dispatchStepName(DispatchStep step)
{
    switch (step) {
    case DispatchStep::LeaveWorldMap: return "LeaveWorldMap";
    case DispatchStep::EnergyExtractor: return "EnergyExtractor";
    case DispatchStep::WorldBossCheck: return "WorldBossCheck";
    case DispatchStep::GuildBattleCheck: return "GuildBattleCheck";
    case DispatchStep::MagicShop: return "MagicShop";
    case DispatchStep::SpecialGift: return "SpecialGift";
    case DispatchStep::DailyQuest: return "DailyQuest";
    case DispatchStep::BackgroundRTA: return "BackgroundRTA";
    case DispatchStep::SaveStatus: return "SaveStatus";
    case DispatchStep::ArenaVisit: return "ArenaVisit";
    case DispatchStep::ResetStatus: return "ResetStatus";
    case DispatchStep::ActionStop: return "ActionStop";
    case DispatchStep::NoTasksLeft: return "NoTasksLeft";
    case DispatchStep::StartTask: return "StartTask";
    case DispatchStep::ResumeSaved: return "ResumeSaved";
    case DispatchStep::EnableMinuteClock: return "EnableMinuteClock";
    }
    return "?";
}

} // namespace qv
