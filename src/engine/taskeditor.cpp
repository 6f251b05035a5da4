#include "engine/taskeditor.h"

#include "settings/controls.h"
#include "settings/settings.h"
#include "core/translations.h"

#include <algorithm>

namespace qv::taskeditor {

EditorView editorView(int task, const Settings &settings)
{
    EditorView v;
    const QList<TaskKind> &kinds = taskKinds();
    if (task < 0 || task >= kinds.size())
        return v; // nothing chosen: only the activity list is shown
    const TaskKind &kind = kinds.at(task);
    v.task = task;
    v.subShown = true;
    v.addEnabled = true;
    v.amountShown = kind.amountShown;
    v.unitShown = kind.amountShown;
    v.unitWord = ListaTraducao(kind.unitKey);
    v.defaultAmount = kind.defaultAmount;
    const QString list = QString::fromLatin1(kind.subChoiceList);
    v.subEnabled = !list.isEmpty();
    if (v.subEnabled)
        if (const auto id = findControl(list))
            v.subChoices = settings.items(*id);
    if (v.subEnabled && !v.subChoices.isEmpty())
        v.subIndex = 0;
    return v;
}

EditorView CriaSubTarefas(Settings &s)
{
    const EditorView v = editorView(s.index(Ctl::cbTasks), s);
    s.setItems(Ctl::cbSubTask, v.subChoices);
    s.setIndex(Ctl::cbSubTask, v.subIndex);
    s.setEnabled(Ctl::cbSubTask, v.subEnabled);
    s.setVisible(Ctl::cbSubTask, v.subShown);
    if (v.task >= 0)
        s.setNumber(Ctl::edUnTaks, v.defaultAmount);
    s.setVisible(Ctl::edUnTaks, v.amountShown);
    return v;
}

EditorChoice choiceFrom(const Settings &s, const QString &amountText, const QString &unitWord)
{
    EditorChoice c;
    c.task = s.index(Ctl::cbTasks);
    c.taskText = s.currentItem(Ctl::cbTasks);
    c.subEnabled = s.enabled(Ctl::cbSubTask);
    c.subIndex = s.index(Ctl::cbSubTask);
    c.subText = s.currentItem(Ctl::cbSubTask);
    c.amountText = amountText;
    c.unitWord = unitWord;
    return c;
}

BuildResult buildTask(const EditorChoice &c)
{
    BuildResult r;
    if (c.task < 0 || c.task >= taskKinds().size()) {
        r.error = ListaTraducao(Text::TableError);
        return r;
    }
    const QString amount = c.amountText.trimmed();
    bool ok = false;
    const int value = amount.toInt(&ok);
    // The box only takes whole numbers 0..65000; anything else is treated as no amount at all.
    if (amount.isEmpty() || !ok || value < 0 || value > kMaxAmount) {
        r.error = ListaTraducao(Text::EnterQuantity);
        return r;
    }
    NewTask t;
    t.ID_Modulo = c.task;
    t.TxtModulo = c.taskText;
    if (c.subEnabled && c.subIndex >= 0) {
        t.ID_SubModulo = c.subIndex;
        t.TxtSubModulo = c.subText;
    }
    t.Quantidade = value;
    t.TxtQtd = taskAmountText(amount, c.unitWord);
    r.task = t;
    return r;
}

// --- The table -----------------------------------------------------------------------------------

QList<TaskRow> loadTasks(const QSqlDatabase &db, QString *error) { return TaskRepository(db).list(error); }

std::optional<int> addTask(const QSqlDatabase &db, const NewTask &t, QString *error)
{
    TaskRepository tasks(db);
    QString why;
    const QList<TaskRow> rows = tasks.list(&why);
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return std::nullopt;
    }
    return tasks.insert(nextOrdem(rows), t, error);
}

bool deleteTask(const QSqlDatabase &db, int indice, QString *error) { return TaskRepository(db).remove(indice, error); }

std::optional<int> moveTaskRow(const QSqlDatabase &db, int indice, MoveDirection dir, QString *error)
{
    TaskRepository tasks(db);
    QString why;
    const QList<TaskRow> before = tasks.list(&why);
    if (!why.isEmpty()) {
        if (error)
            *error = why;
        return std::nullopt;
    }
    int current = -1;
    for (int i = 0; i < before.size(); ++i)
        if (before[i].Indice == indice)
            current = i;
    QList<TaskRow> after = before;
    const std::optional<int> moved = moveTask(after, current, dir);
    if (!moved)
        return std::nullopt;

    // Only the rows whose position changed are written; both (or, after renumbering, every one)
    // change together or not at all.
    QList<TaskRow> changed;
    for (const TaskRow &row : after) {
        const auto old = std::find_if(before.begin(), before.end(),
                                      [&](const TaskRow &b) { return b.Indice == row.Indice; });
        if (old == before.end() || old->Ordem != row.Ordem)
            changed << row;
    }
    if (!tasks.setOrder(changed, error))
        return std::nullopt;
    return moved;
}

} // namespace qv::taskeditor
