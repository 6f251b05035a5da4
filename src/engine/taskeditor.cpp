#include "engine/taskeditor.h"

#include "settings/controls.h"
#include "settings/settings.h"
#include "core/translations.h"

#include <QSqlError>
#include <algorithm>
#include <QSqlQuery>
#include <QVariant>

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

namespace {

bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why;
    return false;
}

} // namespace

QList<TaskRow> loadTasks(const QSqlDatabase &db, QString *error)
{
    QList<TaskRow> rows;
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("select Indice, Ordem, ID_Modulo, ID_SubModulo, Quantidade from tarefas "
                               "order by Ordem, Indice"))) {
        fail(error, q.lastError().text());
        return rows;
    }
    while (q.next()) {
        TaskRow r;
        r.Indice = q.value(0).toInt();
        r.Ordem = q.value(1).toInt();
        r.ID_Modulo = q.value(2).toInt();
        r.ID_SubModulo = q.value(3).isNull() ? -1 : q.value(3).toInt();
        r.Quantidade = q.value(4).toInt();
        rows << r;
    }
    return rows;
}

std::optional<int> addTask(const QSqlDatabase &db, const NewTask &t, QString *error)
{
    QString why;
    const QList<TaskRow> rows = loadTasks(db, &why);
    if (!why.isEmpty()) {
        fail(error, why);
        return std::nullopt;
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("insert into tarefas (Ordem, ID_Modulo, TxtModulo, ID_SubModulo, TxtSubModulo, "
                             "Quantidade, TxtQtd) values (?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(nextOrdem(rows));
    q.addBindValue(t.ID_Modulo);
    q.addBindValue(t.TxtModulo);
    q.addBindValue(t.ID_SubModulo ? QVariant(*t.ID_SubModulo) : QVariant(QMetaType(QMetaType::Int)));
    q.addBindValue(t.ID_SubModulo ? QVariant(t.TxtSubModulo) : QVariant(QMetaType(QMetaType::QString)));
    q.addBindValue(t.Quantidade);
    q.addBindValue(t.TxtQtd);
    if (!q.exec()) {
        fail(error, q.lastError().text());
        return std::nullopt;
    }
    return q.lastInsertId().toInt();
}

bool deleteTask(const QSqlDatabase &db, int indice, QString *error)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("delete from tarefas where Indice = ?"));
    q.addBindValue(indice);
    if (!q.exec())
        return fail(error, q.lastError().text());
    return true;
}

std::optional<int> moveTaskRow(const QSqlDatabase &db, int indice, MoveDirection dir, QString *error)
{
    QString why;
    const QList<TaskRow> before = loadTasks(db, &why);
    if (!why.isEmpty()) {
        fail(error, why);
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

    // Both rows (or, after renumbering, every row) change together or not at all.
    QSqlDatabase conn = db;
    if (!conn.transaction()) {
        fail(error, conn.lastError().text());
        return std::nullopt;
    }
    for (const TaskRow &row : after) {
        const auto old = std::find_if(before.begin(), before.end(),
                                      [&](const TaskRow &b) { return b.Indice == row.Indice; });
        if (old != before.end() && old->Ordem == row.Ordem)
            continue;
        QSqlQuery q(conn);
        q.prepare(QStringLiteral("update tarefas set Ordem = ? where Indice = ?"));
        q.addBindValue(row.Ordem);
        q.addBindValue(row.Indice);
        if (!q.exec()) {
            fail(error, q.lastError().text());
            conn.rollback();
            return std::nullopt;
        }
    }
    if (!conn.commit()) {
        fail(error, conn.lastError().text());
        conn.rollback();
        return std::nullopt;
    }
    return moved;
}

} // namespace qv::taskeditor
