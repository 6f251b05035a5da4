#pragma once
// The task editor of the Tasks page without its widgets: what the editor shows for each activity
// (sub-choices, unit word, default amount), the row that "Add" writes, and the changes to the
// task table (add, delete, move). The window only shows the results and asks the user.
#include "engine/tasklist.h"

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

namespace qv {

class Settings;

namespace taskeditor {

// Entries of the texts this editor shows (beside the captions of its catalogued controls).
namespace Text {
constexpr int UnitRefill = 24;      // "Refill"
constexpr int UnitRuns = 92;        // "Runs"
constexpr int ColumnTask = 5101;    // grid titles
constexpr int ColumnSubtask = 5102;
constexpr int ColumnAmount = 5103;
constexpr int Add = 5104;
constexpr int Delete = 5105;
constexpr int EnterQuantity = 5106; // "Please enter a quantity before proceeding"
constexpr int MoveDown = 5107;      // "▼" and its hint
constexpr int MoveUp = 5108;        // "▲" and its hint
constexpr int TableError = 5109;    // the task list could not be changed
} // namespace Text

constexpr int kMaxAmount = 65000;

// What the editor shows for the chosen activity (-1: none chosen).
struct EditorView {
    int task = -1;
    QStringList subChoices;   // copied from the activity's own list
    bool subEnabled = true;   // false for activities without a sub-choice
    bool subShown = false;    // list and its label; shown only when an activity is chosen
    int subIndex = -1;        // first item when the list is enabled and not empty
    bool amountShown = false; // amount box
    bool unitShown = false;   // unit word beside it
    QString unitWord;         // in the current language
    int defaultAmount = 0;
    bool addEnabled = false;
};

// The view for activity `task` (index of the task list) with the sub-choices taken from the
// current items of the activity's list in `settings`.
EditorView editorView(int task, const Settings &settings);
// Rebuilds the editor from the chosen activity (`cbTasks`): fills `cbSubTask` and its state,
// sets `edUnTaks` to the default amount and shows or hides it. Returns what was applied, for the
// widgets that live outside the settings (unit word, "Add").
EditorView CriaSubTarefas(Settings &settings);

// The row "Add" writes, without its position (kept beside the table's SQL).
using qv::NewTask;

struct EditorChoice {
    int task = -1;
    QString taskText;
    bool subEnabled = false;
    int subIndex = -1;
    QString subText;
    QString amountText; // as typed in the amount box
    QString unitWord;
};

struct BuildResult {
    std::optional<NewTask> task;
    QString error; // message for the user when task is empty
};

// The row for the editor's choices, or the message that refuses them (an empty or unreadable
// amount, an amount outside 0..65000, no activity).
BuildResult buildTask(const EditorChoice &choice);
// The same, read from the settings (the amount text is the box's text when given).
EditorChoice choiceFrom(const Settings &settings, const QString &amountText, const QString &unitWord);

// --- The table -----------------------------------------------------------------------------------

// Rows in the grid's order (Ordem, then Indice for rows that share a position).
QList<TaskRow> loadTasks(const QSqlDatabase &db, QString *error = nullptr);
// Appends the row after the last one (see nextOrdem). Returns its Indice, or nullopt.
std::optional<int> addTask(const QSqlDatabase &db, const NewTask &task, QString *error = nullptr);
bool deleteTask(const QSqlDatabase &db, int indice, QString *error = nullptr);
// Moves the row with this Indice one place; returns its new 0-based position, or nullopt when it
// has no neighbour on that side (or the table could not be written; then `error` says why).
std::optional<int> moveTaskRow(const QSqlDatabase &db, int indice, MoveDirection dir, QString *error = nullptr);

} // namespace taskeditor
} // namespace qv
