#pragma once
// Limits for databases that come from outside (a task set or a filter file someone sent): the
// program reads real tables only (a view can recurse without end), a bounded number of rows, and
// no statement may run longer than a few seconds.
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

struct sqlite3;

namespace qv::sqlguard {

// Rows the program reads from one such table at most; more is refused as not a file of ours.
constexpr int kMaxRows = 10000;
// Real time a statement may take on such a file.
constexpr int kQueryMs = 5000;

// Empty when `table` is a real table of `db` (not a view, not missing); otherwise why not.
QString checkTable(const QSqlDatabase &db, const QString &table);
// The table's column names, in order (empty when it has none or cannot be read).
QStringList columns(const QSqlDatabase &db, const QString &table);
// The first of `required` that the table lacks, or empty.
QString missingColumn(const QStringList &have, const QStringList &required);

// While it lives, every statement on the connection is interrupted after `ms` real milliseconds.
class Deadline {
public:
    explicit Deadline(const QSqlDatabase &db, int ms = kQueryMs);
    ~Deadline();
    Deadline(const Deadline &) = delete;
    Deadline &operator=(const Deadline &) = delete;
    // True when a statement was interrupted for taking too long.
    bool expired() const { return expired_; }

private:
    static int progress(void *self);
    sqlite3 *handle_ = nullptr;
    QElapsedTimer clock_;
    int ms_;
    bool expired_ = false;
};

// Sets `db` up to read `path` without leaving anything beside it (no -wal or -shm): read-only,
// and immutable unless another program has it open in WAL mode.
void readOnlyWithoutSideFiles(QSqlDatabase &db, const QString &path);

} // namespace qv::sqlguard
