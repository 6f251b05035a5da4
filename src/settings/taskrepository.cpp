#include "settings/taskrepository.h"

#include "settings/localdb.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace qv {

namespace {

constexpr const char *kRows = "select Indice, Ordem, ID_Modulo, ID_SubModulo, Quantidade from tarefas "
                              "order by Ordem, Indice";

// A failed statement always says why: callers tell failure from success by a non-empty reason.
bool fail(QString *error, const QString &why)
{
    if (error)
        *error = why.trimmed().isEmpty() ? QStringLiteral("the task list cannot be used") : why;
    return false;
}

bool failQuery(QString *error, const QSqlQuery &q) { return fail(error, q.lastError().text()); }

TaskRow rowFrom(const QSqlQuery &q)
{
    TaskRow r;
    r.Indice = q.value(0).toInt();
    r.Ordem = q.value(1).toInt();
    r.ID_Modulo = q.value(2).toInt();
    r.ID_SubModulo = q.value(3).isNull() ? -1 : q.value(3).toInt();
    r.Quantidade = q.value(4).toInt();
    return r;
}

} // namespace

TaskRepository TaskRepository::local() { return TaskRepository(LocalDb::instance().database()); }

QList<TaskRow> TaskRepository::list(QString *error) const
{
    QList<TaskRow> rows;
    if (!isOpen()) {
        fail(error, QStringLiteral("no task database is open"));
        return rows;
    }
    QSqlQuery q(db_);
    if (!q.exec(QString::fromLatin1(kRows))) {
        failQuery(error, q);
        return rows;
    }
    while (q.next())
        rows << rowFrom(q);
    return rows;
}

std::optional<TaskRow> TaskRepository::first(QString *error) const
{
    if (!isOpen()) {
        fail(error, QStringLiteral("no task database is open"));
        return std::nullopt;
    }
    QSqlQuery q(db_);
    if (!q.exec(QString::fromLatin1(kRows) + QStringLiteral(" limit 1"))) {
        failQuery(error, q);
        return std::nullopt;
    }
    if (!q.next())
        return std::nullopt;
    return rowFrom(q);
}

int TaskRepository::count(QString *error) const
{
    if (!isOpen()) {
        fail(error, QStringLiteral("no task database is open"));
        return 0;
    }
    QSqlQuery q(db_);
    if (!q.exec(QStringLiteral("select count(*) from tarefas")) || !q.next()) {
        failQuery(error, q);
        return 0;
    }
    return q.value(0).toInt();
}

bool TaskRepository::readable(QString *error) const
{
    if (!isOpen())
        return fail(error, QStringLiteral("no task database is open"));
    QSqlQuery q(db_);
    if (!q.exec(QString::fromLatin1(kAllRows)))
        return failQuery(error, q);
    return true;
}

std::optional<int> TaskRepository::insert(int ordem, const NewTask &t, QString *error)
{
    if (!isOpen()) {
        fail(error, QStringLiteral("no task database is open"));
        return std::nullopt;
    }
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("insert into tarefas (Ordem, ID_Modulo, TxtModulo, ID_SubModulo, TxtSubModulo, "
                             "Quantidade, TxtQtd) values (?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(ordem);
    q.addBindValue(t.ID_Modulo);
    q.addBindValue(t.TxtModulo);
    q.addBindValue(t.ID_SubModulo ? QVariant(*t.ID_SubModulo) : QVariant(QMetaType(QMetaType::Int)));
    q.addBindValue(t.ID_SubModulo ? QVariant(t.TxtSubModulo) : QVariant(QMetaType(QMetaType::QString)));
    q.addBindValue(t.Quantidade);
    q.addBindValue(t.TxtQtd);
    if (!q.exec()) {
        failQuery(error, q);
        return std::nullopt;
    }
    return q.lastInsertId().toInt();
}

bool TaskRepository::remove(int indice, QString *error)
{
    if (!isOpen())
        return fail(error, QStringLiteral("no task database is open"));
    QSqlQuery q(db_);
    q.prepare(QStringLiteral("delete from tarefas where Indice = ?"));
    q.addBindValue(indice);
    if (!q.exec())
        return failQuery(error, q);
    return true;
}

bool TaskRepository::setOrder(const QList<TaskRow> &rows, QString *error)
{
    if (!isOpen())
        return fail(error, QStringLiteral("no task database is open"));
    if (!db_.transaction())
        return fail(error, db_.lastError().text());
    for (const TaskRow &row : rows) {
        QSqlQuery q(db_);
        q.prepare(QStringLiteral("update tarefas set Ordem = ? where Indice = ?"));
        q.addBindValue(row.Ordem);
        q.addBindValue(row.Indice);
        if (!q.exec()) {
            failQuery(error, q);
            db_.rollback();
            return false;
        }
    }
    if (!db_.commit()) {
        fail(error, db_.lastError().text());
        db_.rollback();
        return false;
    }
    return true;
}

} // namespace qv
