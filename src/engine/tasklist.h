#pragma once
// Task-list arithmetic and the dispatcher's order, without the database or the screen. The table
// `tarefas` keeps the rows; these functions decide their positions and what the dispatcher runs
// next, so the window and the engine only carry the decisions out.
#include "settings/taskrepository.h"

#include <QDate>
#include <QList>
#include <QString>
#include <optional>

namespace qv {

// --- Rows and their order -----------------------------------------------------------------------

// TaskRow (Indice, Ordem, ID_Modulo, ID_SubModulo, Quantidade) lives with the table's SQL.

constexpr int kOrdemStep = 100;

// `Ordem` of a new row: 0 for an empty list, else the last row's value + 100.
int nextOrdem(const QList<TaskRow> &rowsByOrdem);
// "3 Refill": the amount as typed, one blank, the unit word.
QString taskAmountText(const QString &amountText, const QString &unitWord);

enum class MoveDirection { Up, Down };

// Moves the row at `current` (0-based, rows sorted by Ordem) one place by swapping its Ordem with
// its neighbour's. Rows that share one Ordem are first renumbered 0, 100, 200... in their current
// order, so a move always changes the order. Returns the moved row's new position (found again by
// its Indice), or std::nullopt when there is no neighbour on that side (nothing changes).
std::optional<int> moveTask(QList<TaskRow> &rowsByOrdem, int current, MoveDirection dir);

struct TaskButtons {
    bool remove = false, down = false, up = false;
    bool operator==(const TaskButtons &o) const { return remove == o.remove && down == o.down && up == o.up; }
};
// "Delete" when a row is current; "▼" when it is above the last row; "▲" when below the first.
// `currentRow` is 1-based, 0 when no row is current.
TaskButtons taskButtons(int currentRow, int rowCount);

// Sub-choice, unit word and default amount of each task activity (index of the task list).
struct TaskKind {
    int module;
    const char *subChoiceList; // control whose items become the sub-choices; empty: none
    int unitKey;               // translation entry of the unit word (24 "Refill", 92 "Runs")
    int defaultAmount;
    bool amountShown;
};
const QList<TaskKind> &taskKinds();

// --- Dispatcher order --------------------------------------------------------------------------

// What the dispatcher needs to know when it runs on the main screen.
struct DispatchInputs {
    int activePage = 0;
    int ModuloGuardado = 99;
    int statusMark = 0;            // tag of tmCalculaMinutos: 0, 1 (magic shop), 2 (arena)
    bool chkEnergyExtractor = false;
    bool HoraMagicShop = false;
    bool HoraArena = false;
    bool PararQuorvantix = false;
    bool SegundoPlano = false;
    bool chkDailyQuest = false;
    bool chkArenaStatus = false;
    bool stopEnabled = true;
    QDate DateSpecialGift;         // whole dates are compared
    QDate DateDailyQuest;
    QDate dailyQuestDate;          // today's daily-quest date (game clock)
    std::optional<TaskRow> firstTask; // lowest Ordem; nullopt when the list is empty
    int expIndex = -1;             // current EXP location (for resuming tab 5)
};

enum class DispatchStep {
    LeaveWorldMap,     // tap "Back-MAP.bmp" when seen
    EnergyExtractor,   // collect the extractor's energy
    WorldBossCheck,    // only on activity pages
    GuildBattleCheck,
    MagicShop,         // buy and re-arm the magic-shop clock
    SpecialGift,       // walks home itself: the dispatcher runs again afterwards
    DailyQuest,        // enable tmDailyQuest
    BackgroundRTA,     // real-time arena (or background TOA) during a minimised repeat battle
    SaveStatus,
    ArenaVisit,        // select the Arena page, enable tmCaminhoArena, re-arm the arena clock
    ResetStatus,
    ActionStop,        // the "When finish" action (scheduled stop)
    NoTasksLeft,       // tap "Back-MAP.bmp" when seen, then the "When finish" action
    StartTask,         // apply the first row to its page, delete it, enable the page's path timer
    ResumeSaved,       // select the saved page, enable its path timer
    EnableMinuteClock,
};

struct DispatchPlan {
    QList<DispatchStep> steps; // in the order they run
    int ModuloGuardado = 99;   // after the dispatch
    int statusMark = 0;
    bool clearMagicShop = false, clearArena = false, clearParar = false;
    int page = -1;             // page selected for the activity that starts (-1: none)
    QString pathTimer;         // the timer that starts it (empty: none)
};

// The dispatcher's decision: side jobs in their fixed order, then the saved activity or the next
// task, or the "When finish" action when nothing is left.
DispatchPlan planDispatch(const DispatchInputs &in);
const char *dispatchStepName(DispatchStep step);

} // namespace qv
