#include "engine/dropjournal.h"

#include <QFileInfo>
#include <QDir>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace qv {
namespace {

bool fail(QString *error, const QString &what)
{
    if (error)
        *error = what;
    return false;
}

} // namespace

DropJournal::DropJournal(QString path)
    : path_(std::move(path)), connection_("qvDropJournal-" + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
}

DropJournal::~DropJournal()
{
    if (QSqlDatabase::contains(connection_)) {
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
    }
}

bool DropJournal::open(QString *error)
{
    if (ready_)
        return true;
    if (path_.isEmpty())
        return fail(error, QStringLiteral("no profile database"));
    QDir().mkpath(QFileInfo(path_).absolutePath());
    QSqlDatabase db = QSqlDatabase::contains(connection_) ? QSqlDatabase::database(connection_, false)
                                                          : QSqlDatabase::addDatabase("QSQLITE", connection_);
    db.setDatabaseName(path_);
    if (!db.isOpen() && !db.open())
        return fail(error, db.lastError().text());
    QSqlQuery q(db);
    // Other writers (the window's task list) use the same file: wait for them rather than fail.
    q.exec(QStringLiteral("PRAGMA busy_timeout = 3000"));
    if (!q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS drop_journal (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                               "time TEXT NOT NULL, activity TEXT, kind TEXT, descriptor TEXT, verdict TEXT, "
                               "rule TEXT, explanation TEXT, picture TEXT)"))
        || !q.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS run_events (id INTEGER PRIMARY KEY AUTOINCREMENT, "
                                  "time TEXT NOT NULL, activity TEXT, event TEXT)")))
        return fail(error, q.lastError().text());
    ready_ = true;
    return true;
}

bool DropJournal::record(const JournalEntry &e, QString *error)
{
    if (!open(error))
        return false;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.prepare(QStringLiteral("INSERT INTO drop_journal (time, activity, kind, descriptor, verdict, rule, explanation, "
                             "picture) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const QVariant &v : {QVariant(e.time.toString(Qt::ISODate)), QVariant(e.activity), QVariant(e.kind),
                              QVariant(e.descriptor), QVariant(e.verdict), QVariant(e.rule), QVariant(e.explanation),
                              QVariant(e.picture)})
        q.addBindValue(v);
    if (!q.exec())
        return fail(error, q.lastError().text());
    return true;
}

bool DropJournal::recordEvent(const QDateTime &time, const QString &activity, const QString &event, QString *error)
{
    if (!open(error))
        return false;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.prepare(QStringLiteral("INSERT INTO run_events (time, activity, event) VALUES (?, ?, ?)"));
    q.addBindValue(time.toString(Qt::ISODate));
    q.addBindValue(activity);
    q.addBindValue(event);
    if (!q.exec())
        return fail(error, q.lastError().text());
    return true;
}

QList<JournalEntry> DropJournal::search(const QString &text, int limit, QString *error)
{
    QList<JournalEntry> out;
    if (!open(error))
        return out;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    // LIKE's own wildcards in the user's text are taken literally. A drop sold without a deciding
    // filter has no rule (NULL), and NULL joined to text is NULL: every column counts as text.
    QString pattern = text;
    pattern.replace('\\', "\\\\").replace('%', "\\%").replace('_', "\\_");
    pattern = '%' + pattern + '%';
    q.prepare(QStringLiteral("SELECT time, activity, kind, descriptor, verdict, rule, explanation, picture FROM drop_journal "
                             "WHERE (IFNULL(descriptor, '') || ' ' || IFNULL(verdict, '') || ' ' || IFNULL(rule, '') "
                             "|| ' ' || IFNULL(explanation, '') || ' ' || IFNULL(activity, '') || ' ' || IFNULL(kind, '')) "
                             "LIKE ? ESCAPE '\\' ORDER BY id DESC LIMIT ?"));
    q.addBindValue(pattern);
    q.addBindValue(qMax(1, limit));
    if (!q.exec()) {
        fail(error, q.lastError().text());
        return out;
    }
    while (q.next()) {
        JournalEntry e;
        e.time = QDateTime::fromString(q.value(0).toString(), Qt::ISODate);
        e.activity = q.value(1).toString();
        e.kind = q.value(2).toString();
        e.descriptor = q.value(3).toString();
        e.verdict = q.value(4).toString();
        e.rule = q.value(5).toString();
        e.explanation = q.value(6).toString();
        e.picture = q.value(7).toString();
        out << e;
    }
    return out;
}

QMap<QDate, QMap<QString, int>> DropJournal::eventsPerDay(const QString &event, QString *error)
{
    QMap<QDate, QMap<QString, int>> out;
    if (!open(error))
        return out;
    QSqlQuery q(QSqlDatabase::database(connection_, false));
    q.prepare(QStringLiteral("SELECT time, activity FROM run_events WHERE event = ?"));
    q.addBindValue(event);
    if (!q.exec()) {
        fail(error, q.lastError().text());
        return out;
    }
    while (q.next()) {
        const QDateTime t = QDateTime::fromString(q.value(0).toString(), Qt::ISODate);
        if (t.isValid())
            ++out[t.date()][q.value(1).toString()];
    }
    return out;
}

} // namespace qv
