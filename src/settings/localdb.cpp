#include "settings/localdb.h"

#include "settings/tdm.h"
#include "core/log.h"
#include "settings/sqlguard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

namespace qv {

QString profileDatabasePath(const Tdm &session, const QString &suffix)
{
    return session.QuorvaDir + session.profileFileName() + suffix;
}

QStringList migrateEarlierDatabaseNames(const Tdm &session)
{
    QStringList moved;
    if (session.Instancia.isEmpty())
        return moved;
    for (const QString &suffix : {QStringLiteral(".db"), QStringLiteral("Filtro.db"), QStringLiteral("FiltroArtef.db")}) {
        const QString oldName = session.QuorvaDir + "127.0.0.1-" + session.PortaEmulador + suffix;
        const QString newName = session.QuorvaDir + session.Instancia + suffix;
        // An instance named like the earlier file would otherwise end up as its own ".bkp".
        if (QFileInfo(oldName).absoluteFilePath() == QFileInfo(newName).absoluteFilePath())
            continue;
        if (!QFile::exists(oldName))
            continue;
        if (QFile::exists(newName) && QFile::rename(newName, newName + ".bkp"))
            moved << newName + " -> " + newName + ".bkp";
        if (QFile::rename(oldName, newName))
            moved << oldName + " -> " + newName;
    }
    return moved;
}

bool copyFileAtomic(const QString &src, const QString &dst, QString *error)
{
    auto fail = [&](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    QFile in(src);
    if (!in.open(QIODevice::ReadOnly))
        return fail(QString("cannot read %1: %2").arg(src, in.errorString()));
    const QByteArray bytes = in.readAll();
    if (in.error() != QFile::NoError)
        return fail(QString("cannot read %1: %2").arg(src, in.errorString()));
    in.close();
    QSaveFile out(dst);
    if (!out.open(QIODevice::WriteOnly))
        return fail(QString("cannot write %1: %2").arg(dst, out.errorString()));
    if (out.write(bytes) != bytes.size() || !out.commit())
        return fail(QString("cannot write %1: %2").arg(dst, out.errorString()));
    return true;
}

namespace {

// Statements of the built-in schema, one per ';'.
QStringList schemaStatements()
{
    QFile f(":/data/schema/quorvadb.sql");
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines;
    for (const QString &line : QString::fromUtf8(f.readAll()).split('\n'))
        if (!line.trimmed().startsWith("--"))
            lines << line;
    QStringList statements;
    for (const QString &s : lines.join('\n').split(';'))
        if (!s.trimmed().isEmpty())
            statements << s.trimmed();
    return statements;
}

// A private connection for one job on one file, removed when the job is done.
template <typename Job>
bool withConnection(const QString &path, bool readOnly, QString *error, Job job)
{
    const QString name = "qv-aux-" + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", name);
        db.setDatabaseName(path);
        if (readOnly)
            db.setConnectOptions("QSQLITE_OPEN_READONLY");
        if (!db.open()) {
            if (error)
                *error = db.lastError().text();
        } else {
            ok = job(db);
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    return ok;
}

bool applySchema(QSqlDatabase &db, QString *error)
{
    const QStringList statements = schemaStatements();
    if (statements.isEmpty()) {
        if (error)
            *error = "the built-in database schema is missing";
        return false;
    }
    for (const QString &sql : statements) {
        QSqlQuery q(db);
        if (!q.exec(sql)) {
            if (error)
                *error = q.lastError().text();
            return false;
        }
    }
    return true;
}

bool hasSqliteHeader(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    return f.read(16) == QByteArray("SQLite format 3\0", 16);
}

} // namespace

bool isTaskDatabase(const QString &path, QString *error)
{
    if (!hasSqliteHeader(path)) {
        if (error)
            *error = path + " is not an SQLite database";
        return false;
    }
    return withConnection(path, true, error, [&](QSqlDatabase &db) {
        // A file from outside: a real table with every column the task list uses, a bounded
        // number of rows, read within a few seconds. Anything else is refused before it could
        // replace the user's tasks.
        const auto refuse = [&](const QString &why) {
            if (error)
                *error = path + ": " + why;
            return false;
        };
        const QString notTable = sqlguard::checkTable(db, "tarefas");
        if (!notTable.isEmpty())
            return refuse(notTable);
        const QString missing = sqlguard::missingColumn(
            sqlguard::columns(db, "tarefas"),
            {"Indice", "Ordem", "ID_Modulo", "TxtModulo", "ID_SubModulo", "TxtSubModulo", "Quantidade", "TxtQtd"});
        if (!missing.isEmpty())
            return refuse("the table tarefas has no column " + missing);
        const sqlguard::Deadline deadline(db);
        QSqlQuery q(db);
        if (!q.exec(QString("select count(*) from (select 1 from tarefas limit %1)").arg(sqlguard::kMaxRows + 1)) || !q.next())
            return refuse(deadline.expired() ? QString("reading it took too long") : q.lastError().text());
        if (q.value(0).toLongLong() > sqlguard::kMaxRows)
            return refuse(QString("it holds more than %1 tasks").arg(sqlguard::kMaxRows));
        return TaskRepository(db).readable(error);
    });
}

bool ensureTemplateDatabase(const QString &dir, QString *error)
{
    const QString target = dir + LocalDb::TemplateName;
    if (QFile::exists(target))
        return true;
    QDir().mkpath(dir);
    // Built beside the target and renamed into place, so a crash never leaves a half template.
    const QString temp = target + ".tmp-" + QUuid::createUuid().toString(QUuid::WithoutBraces).left(8);
    const bool built = withConnection(temp, false, error, [&](QSqlDatabase &db) { return applySchema(db, error); });
    if (!built || !QFile::rename(temp, target)) {
        QFile::remove(temp);
        if (QFile::exists(target))
            return true; // another copy made it meanwhile
        if (built && error)
            *error = "cannot create " + target;
        return false;
    }
    return true;
}

LocalDb &LocalDb::instance()
{
    static LocalDb db;
    return db;
}

bool LocalDb::openForSession(const Tdm &session, QString *error)
{
    for (const QString &line : migrateEarlierDatabaseNames(session))
        log::info("database renamed: " + line);
    close();
    const QString target = profileDatabasePath(session);
    if (!QFile::exists(target)) {
        QString why;
        if (!ensureTemplateDatabase(session.QuorvaDir, &why)
            || !copyFileAtomic(session.QuorvaDir + TemplateName, target, &why))
            log::warning("could not copy the database template: " + why);
        // open() creates the table itself when the copy failed.
    }
    return open(target, error);
}

bool LocalDb::open(const QString &path, QString *error)
{
    close();
    path_ = path;
    QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", ConnectionName);
    db.setDatabaseName(path);
    QString why;
    bool ok = db.open();
    if (!ok)
        why = db.lastError().text();
    else if (QFileInfo(path).size() > 0 && !hasSqliteHeader(path)) {
        ok = false;
        why = path + " is not an SQLite database";
    }
    if (ok)
        ok = applySchema(db, &why);
    if (ok)
        ok = TaskRepository(db).readable(&why);
    if (!ok) {
        log::warning(QString("local database %1: %2").arg(path, why));
        if (error)
            *error = why;
        return false;
    }
    Q_EMIT opened();
    return true;
}

void LocalDb::close()
{
    if (!QSqlDatabase::contains(ConnectionName))
        return;
    Q_EMIT aboutToClose();
    {
        QSqlDatabase db = QSqlDatabase::database(ConnectionName, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(ConnectionName);
}

bool LocalDb::isOpen() const
{
    return QSqlDatabase::contains(ConnectionName) && QSqlDatabase::database(ConnectionName, false).isOpen();
}

QSqlDatabase LocalDb::database() const { return QSqlDatabase::database(ConnectionName, false); }

} // namespace qv
