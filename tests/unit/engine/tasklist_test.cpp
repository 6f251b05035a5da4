#include "engine/tasklist.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

QList<TaskRow> rows(std::initializer_list<std::pair<int, int>> indiceOrdem)
{
    QList<TaskRow> out;
    for (auto [indice, ordem] : indiceOrdem) {
        TaskRow r;
        r.Indice = indice;
        r.Ordem = ordem;
        out << r;
    }
    return out;
}

QList<int> indices(const QList<TaskRow> &rs)
{
    QList<int> out;
    for (const TaskRow &r : rs)
        out << r.Indice;
    return out;
}

TEST(TaskOrder, NewRowsGoHundredApartAfterTheLast)
{
    EXPECT_EQ(nextOrdem({}), 0);
    EXPECT_EQ(nextOrdem(rows({{1, 0}})), 100);
    EXPECT_EQ(nextOrdem(rows({{1, 0}, {7, 300}})), 400);
    EXPECT_EQ(taskAmountText("3", "Refill"), "3 Refill");
}

TEST(TaskOrder, MovesSwapWithTheNeighbourAndKeepTheRowSelected)
{
    QList<TaskRow> list = rows({{1, 0}, {2, 100}, {3, 200}});
    EXPECT_EQ(moveTask(list, 1, MoveDirection::Up), 0);
    EXPECT_EQ(indices(list), (QList<int>{2, 1, 3}));
    EXPECT_EQ(list[0].Ordem, 0);
    EXPECT_EQ(list[1].Ordem, 100);

    EXPECT_EQ(moveTask(list, 1, MoveDirection::Down), 2);
    EXPECT_EQ(indices(list), (QList<int>{2, 3, 1}));

    // No neighbour on that side: nothing changes.
    EXPECT_FALSE(moveTask(list, 0, MoveDirection::Up).has_value());
    EXPECT_FALSE(moveTask(list, 2, MoveDirection::Down).has_value());
    EXPECT_FALSE(moveTask(list, 7, MoveDirection::Up).has_value());
    EXPECT_EQ(indices(list), (QList<int>{2, 3, 1}));
}

TEST(TaskOrder, RowsSharingAPositionStillMove)
{
    QList<TaskRow> list = rows({{4, 100}, {5, 100}, {6, 250}});
    EXPECT_EQ(moveTask(list, 1, MoveDirection::Up), 0);
    EXPECT_EQ(indices(list), (QList<int>{5, 4, 6}));
    EXPECT_LT(list[0].Ordem, list[1].Ordem);
    EXPECT_LT(list[1].Ordem, list[2].Ordem);
}

TEST(TaskOrder, ButtonsAtTheEnds)
{
    EXPECT_EQ(taskButtons(0, 3), (TaskButtons{false, false, false}));
    EXPECT_EQ(taskButtons(1, 3), (TaskButtons{true, true, false}));
    EXPECT_EQ(taskButtons(2, 3), (TaskButtons{true, true, true}));
    EXPECT_EQ(taskButtons(3, 3), (TaskButtons{true, false, true}));
    EXPECT_EQ(taskButtons(1, 1), (TaskButtons{true, false, false}));
}

TEST(TaskOrder, KindsDefaults)
{
    ASSERT_EQ(taskKinds().size(), 9);
    const TaskKind &rta = taskKinds().at(4);
    EXPECT_STREQ(rta.subChoiceList, "");
    EXPECT_EQ(rta.unitKey, 92);
    EXPECT_EQ(rta.defaultAmount, 30);
    EXPECT_EQ(taskKinds().at(5).defaultAmount, 50);
    EXPECT_FALSE(taskKinds().at(8).amountShown);
}

// --- Dispatcher ---------------------------------------------------------------------------------

using S = DispatchStep;

DispatchInputs quietDay()
{
    DispatchInputs in;
    in.dailyQuestDate = QDate(2024, 5, 1);
    in.DateSpecialGift = in.dailyQuestDate; // gift already collected today
    in.DateDailyQuest = in.dailyQuestDate;
    return in;
}

TaskRow task(int module, int sub, int amount)
{
    TaskRow r;
    r.Indice = 1;
    r.ID_Modulo = module;
    r.ID_SubModulo = sub;
    r.Quantidade = amount;
    return r;
}

QStringList names(const DispatchPlan &p)
{
    QStringList out;
    for (S s : p.steps)
        out << dispatchStepName(s);
    return out;
}

TEST(Dispatcher, SideJobsComeInTheirFixedOrder)
{
    // Every side job due at once: the magic shop runs and the special gift ends this dispatch.
    DispatchInputs in = quietDay();
    in.activePage = 0;
    in.ModuloGuardado = 99;
    in.chkEnergyExtractor = true;
    in.HoraMagicShop = true;
    in.HoraArena = true;
    in.PararQuorvantix = true;
    in.chkDailyQuest = true;
    in.DateSpecialGift = QDate(2024, 4, 30);
    in.DateDailyQuest = QDate(2024, 4, 30);
    DispatchPlan p = planDispatch(in);
    EXPECT_EQ(names(p), (QStringList{"LeaveWorldMap", "EnergyExtractor", "WorldBossCheck", "GuildBattleCheck",
                                     "MagicShop", "SpecialGift"}));
    EXPECT_EQ(p.ModuloGuardado, 0);
    EXPECT_EQ(p.statusMark, 1);
    EXPECT_TRUE(p.clearMagicShop);
    EXPECT_FALSE(p.clearArena);

    // Gift done: the daily quest is next; the page saved by the magic shop is kept.
    in.DateSpecialGift = in.dailyQuestDate;
    in.HoraMagicShop = false;
    in.ModuloGuardado = 0;
    in.activePage = 11;
    p = planDispatch(in);
    EXPECT_EQ(names(p), (QStringList{"LeaveWorldMap", "EnergyExtractor", "DailyQuest"}));
    EXPECT_EQ(p.ModuloGuardado, 0);

    // Daily quest done: the arena visit, then the scheduled stop on a later dispatch.
    in.DateDailyQuest = in.dailyQuestDate;
    in.chkEnergyExtractor = false;
    p = planDispatch(in);
    EXPECT_EQ(names(p), (QStringList{"LeaveWorldMap", "ArenaVisit"}));
    EXPECT_EQ(p.page, 7);
    EXPECT_EQ(p.pathTimer, "tmCaminhoArena");
    EXPECT_EQ(p.statusMark, 2); // the arena keeps no statistics of its own
    EXPECT_TRUE(p.clearArena);

    in.HoraArena = false;
    p = planDispatch(in);
    EXPECT_EQ(names(p), (QStringList{"LeaveWorldMap", "ActionStop"}));
    EXPECT_TRUE(p.clearParar);
    in.stopEnabled = false;
    EXPECT_EQ(names(planDispatch(in)), QStringList{"LeaveWorldMap"});
}

TEST(Dispatcher, BackgroundModeSkipsGiftAndDailyQuest)
{
    DispatchInputs in = quietDay();
    in.activePage = 3;
    in.SegundoPlano = true;
    in.chkDailyQuest = true;
    in.DateSpecialGift = QDate();
    in.DateDailyQuest = QDate();
    const DispatchPlan p = planDispatch(in);
    EXPECT_EQ(names(p), (QStringList{"LeaveWorldMap", "WorldBossCheck", "GuildBattleCheck", "BackgroundRTA"}));
    EXPECT_EQ(p.ModuloGuardado, 3);
}

TEST(Dispatcher, ArenaWithItsOwnStatisticsSavesAndResets)
{
    DispatchInputs in = quietDay();
    in.activePage = 0;
    in.HoraArena = true;
    in.chkArenaStatus = true;
    const DispatchPlan p = planDispatch(in);
    EXPECT_EQ(names(p), (QStringList{"LeaveWorldMap", "WorldBossCheck", "GuildBattleCheck", "SaveStatus",
                                     "ArenaVisit", "ResetStatus"}));
    EXPECT_EQ(p.statusMark, 0);
    EXPECT_EQ(p.ModuloGuardado, 0);
}

TEST(Dispatcher, ResumesTheSavedActivityThenTakesTasksThenFinishes)
{
    // Started on Dungeons: the first dispatch resumes it.
    DispatchInputs in = quietDay();
    in.activePage = 0;
    in.ModuloGuardado = 0;
    DispatchPlan p = planDispatch(in);
    EXPECT_EQ(names(p).mid(3), (QStringList{"SaveStatus", "EnableMinuteClock", "ResumeSaved", "ResetStatus"}));
    EXPECT_EQ(p.page, 0);
    EXPECT_EQ(p.pathTimer, "tmCaminhoDungeon");
    EXPECT_EQ(p.ModuloGuardado, 99);

    // Back from the arena without its own statistics: the dungeon's statistics continue.
    in.activePage = 7;
    in.statusMark = 2;
    p = planDispatch(in);
    EXPECT_EQ(names(p).mid(3), (QStringList{"EnableMinuteClock", "ResumeSaved"}));
    EXPECT_EQ(p.statusMark, 0);

    // Nothing saved: the next task, an EXP row on a Cairos location.
    in.activePage = 0;
    in.ModuloGuardado = 99;
    in.statusMark = 0;
    in.firstTask = task(5, 2, 50);
    p = planDispatch(in);
    EXPECT_EQ(names(p).mid(3), (QStringList{"SaveStatus", "StartTask", "ResetStatus", "EnableMinuteClock"}));
    EXPECT_EQ(p.page, 5);
    EXPECT_EQ(p.pathTimer, "tmCaminhoDungeon");
    in.firstTask = task(5, 6, 50);
    EXPECT_EQ(planDispatch(in).pathTimer, "tmCaminhoExp");

    // Interrupted by the magic shop: that save and reset are skipped once.
    in.statusMark = 1;
    p = planDispatch(in);
    EXPECT_EQ(names(p).mid(3), (QStringList{"StartTask", "EnableMinuteClock"}));
    EXPECT_EQ(p.statusMark, 0);

    // Empty list: the "When finish" action.
    in.firstTask.reset();
    EXPECT_EQ(names(planDispatch(in)).mid(3), QStringList{"NoTasksLeft"});
}

TEST(Dispatcher, TasksPageTakesTheNextRowEvenAfterAnInterruption)
{
    DispatchInputs in = quietDay();
    in.activePage = 7; // the arena task that just ended
    in.ModuloGuardado = 9;
    in.firstTask = task(7, -1, 2);
    DispatchPlan p = planDispatch(in);
    EXPECT_EQ(p.page, 7);
    EXPECT_EQ(p.pathTimer, "tmCaminhoArena");
    EXPECT_EQ(p.ModuloGuardado, 9);

    // A row with an activity this list cannot hold starts nothing.
    in.firstTask = task(10, -1, 1);
    p = planDispatch(in);
    EXPECT_EQ(p.page, -1);
    EXPECT_TRUE(p.pathTimer.isEmpty());
}

} // namespace
