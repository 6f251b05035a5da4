#pragma once
// The task list's rows in the profile's local database (table `tarefas`): the one place that
// knows its SQL. Every value from outside is a bound parameter. On a connection that is missing,
// closed or unreadable, reads answer empty and writes answer false, each with the reason.
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <optional>

namespace qv {

struct TaskRow {
    int Indice = 0;   // row identity (assigned by the database)
    int Ordem = 0;    // position
    int ID_Modulo = 0;
    int ID_SubModulo = -1; // -1: no sub-choice
    int Quantidade = 0;
};

// A row as the Tasks page's editor writes it, before it has a position.
struct NewTask {
    int ID_Modulo = 0;
    QString TxtModulo;
    std::optional<int> ID_SubModulo; // empty: stored as NULL
    QString TxtSubModulo;
    int Quantidade = 0;
    QString TxtQtd;                  // "3 Refill"
    bool operator==(const NewTask &o) const = default;
};

class TaskRepository {
public:
    // Every column, in the grid's order, for models that show the rows.
    static constexpr const char *kGridQuery = "select * from tarefas order by Ordem, Indice";
    // The query a task database must answer (opening a profile, loading a task set).
    static constexpr const char *kAllRows = "select * from tarefas order by Ordem";

    explicit TaskRepository(const QSqlDatabase &db) : db_(db) {}
    // The profile's local database (LocalDb), open or not.
    static TaskRepository local();

    bool isOpen() const { return db_.isValid() && db_.isOpen(); }

    // Rows by position; rows that share a position keep the order in which they were added.
    QList<TaskRow> list(QString *error = nullptr) const;
    // The row the dispatcher takes next (the first of list()), or nullopt.
    std::optional<TaskRow> first(QString *error = nullptr) const;
    int count(QString *error = nullptr) const;
    // True when the table can be read (a file of another kind cannot).
    bool readable(QString *error = nullptr) const;

    // Returns the new row's Indice.
    std::optional<int> insert(int ordem, const NewTask &task, QString *error = nullptr);
    bool remove(int indice, QString *error = nullptr);
    // Writes each row's Ordem (found by its Indice), all of them or none.
    bool setOrder(const QList<TaskRow> &rows, QString *error = nullptr);

private:
    QSqlDatabase db_;
};

} // namespace qv
