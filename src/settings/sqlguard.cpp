#include "settings/sqlguard.h"

#include <QFile>
#include <QSqlDriver>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>
#include <sqlite3.h>

namespace qv::sqlguard {

QString checkTable(const QSqlDatabase &db, const QString &table)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("select type from sqlite_master where lower(name) = lower(?)"));
    q.addBindValue(table);
    if (!q.exec())
        return QStringLiteral("the file cannot be read as a database");
    if (!q.next())
        return QStringLiteral("the file has no table %1").arg(table);
    const QString type = q.value(0).toString();
    if (type != QLatin1String("table"))
        return QStringLiteral("%1 is a %2, not a table").arg(table, type);
    return {};
}

QStringList columns(const QSqlDatabase &db, const QString &table)
{
    QSqlQuery q(db);
    // The name was checked to be a table: quoted, it cannot change the statement.
    QString quoted = table;
    quoted.replace(QLatin1Char('"'), QLatin1String("\"\""));
    if (!q.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(quoted)))
        return {};
    QStringList names;
    while (q.next() && names.size() < 10000)
        names << q.value(1).toString();
    return names;
}

QString missingColumn(const QStringList &have, const QStringList &required)
{
    for (const QString &r : required)
        if (!have.contains(r, Qt::CaseInsensitive))
            return r;
    return {};
}

Deadline::Deadline(const QSqlDatabase &db, int ms) : ms_(ms)
{
    const QVariant v = db.driver() ? db.driver()->handle() : QVariant();
    if (v.isValid() && qstrcmp(v.typeName(), "sqlite3*") == 0)
        handle_ = *static_cast<sqlite3 *const *>(v.constData());
    if (handle_) {
        clock_.start();
        // Called every few thousand virtual-machine steps: cheap, and soon after the limit.
        sqlite3_progress_handler(handle_, 4000, &Deadline::progress, this);
    }
}

Deadline::~Deadline()
{
    if (handle_)
        sqlite3_progress_handler(handle_, 0, nullptr, nullptr);
}

int Deadline::progress(void *self)
{
    auto *d = static_cast<Deadline *>(self);
    if (d->clock_.elapsed() <= d->ms_)
        return 0;
    d->expired_ = true;
    return 1; // interrupts the statement
}

void readOnlyWithoutSideFiles(QSqlDatabase &db, const QString &path)
{
    // A -wal file beside means another program has it open: its latest rows may be there, so it
    // is read the ordinary way then.
    const bool walInUse = QFile::exists(path + QStringLiteral("-wal"));
    QUrl url = QUrl::fromLocalFile(path);
    url.setQuery(walInUse ? QStringLiteral("mode=ro") : QStringLiteral("mode=ro&immutable=1"));
    db.setDatabaseName(url.toString(QUrl::FullyEncoded));
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
}

} // namespace qv::sqlguard
