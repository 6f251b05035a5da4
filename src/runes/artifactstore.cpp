#include "runes/artifactstore.h"

#include "core/datadir.h"
#include "core/log.h"
#include "runes/filterstore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <atomic>
#include <filesystem>
#include <system_error>

namespace qv::artfilter {
namespace {

QString readResource(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll());
}

struct Schema {
    QStringList names;
    QString create;
};

const Schema &schema()
{
    static const Schema s = [] {
        Schema out;
        QStringList defs;
        bool inside = false;
        for (QString line : readResource(QStringLiteral(":/data/schema/filterart.sql")).split(QLatin1Char('\n'))) {
            line = line.trimmed();
            if (line.startsWith(QLatin1String("CREATE TABLE Filtro"))) {
                inside = true;
                continue;
            }
            if (!inside || line.isEmpty() || line.startsWith(QLatin1String("--")))
                continue;
            if (line.startsWith(QLatin1Char(')')))
                break;
            if (line.endsWith(QLatin1Char(',')))
                line.chop(1);
            out.names << line.left(line.indexOf(QLatin1Char(' ')));
            defs << line;
        }
        out.create = QStringLiteral("CREATE TABLE Filtro (") + defs.join(QStringLiteral(", ")) + QLatin1Char(')');
        if (out.names.size() != 62)
            log::warning(QStringLiteral("artifact filter schema resource has %1 columns, expected 62").arg(out.names.size()));
        return out;
    }();
    return s;
}

bool setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

class Connection {
public:
    Connection(const QString &path, bool readOnly)
    {
        static std::atomic<int> counter{0};
        name_ = QStringLiteral("qv-artfilter-%1").arg(++counter);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        db.setConnectOptions(readOnly ? QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000")
                                      : QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        ok_ = db.open();
        if (!ok_)
            error_ = db.lastError().text();
    }
    ~Connection()
    {
        {
            QSqlDatabase db = QSqlDatabase::database(name_, false);
            db.close();
        }
        QSqlDatabase::removeDatabase(name_);
    }
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;
    bool ok() const { return ok_; }
    QString error() const { return error_; }
    QSqlDatabase db() const { return QSqlDatabase::database(name_, false); }

private:
    QString name_;
    bool ok_ = false;
    QString error_;
};

bool exec(QSqlDatabase db, const QString &sql, QString *error)
{
    QSqlQuery q(db);
    if (q.exec(sql))
        return true;
    return setError(error, q.lastError().text());
}

QStringList tableColumns(QSqlDatabase db)
{
    QSqlQuery q(db);
    QStringList names;
    if (q.exec(QStringLiteral("PRAGMA table_info(Filtro)")))
        while (q.next())
            names << q.value(1).toString();
    return names;
}

bool replaceFile(const QString &from, const QString &to, QString *error)
{
    std::error_code ec;
    std::filesystem::rename(QFile::encodeName(from).toStdString(), QFile::encodeName(to).toStdString(), ec);
    if (ec) {
        QFile::remove(from);
        return setError(error, QStringLiteral("cannot replace %1: %2").arg(to, QString::fromStdString(ec.message())));
    }
    return true;
}

QString quoted(const QString &column) { return QLatin1Char('"') + column + QLatin1Char('"'); }

} // namespace

const QStringList &columns() { return schema().names; }
bool isKnownColumn(const QString &name) { return columns().contains(name, Qt::CaseInsensitive); }
QString subsColumn(int code) { return QStringLiteral("Subs%1").arg(code, 2, 10, QLatin1Char('0')); }

QString databasePath(const QString &profileFile) { return dataDir() + profileFile + QStringLiteral("FiltroArtef.db"); }
QString templatePath() { return runefilter::repositoryDir() + QStringLiteral("FilterArt"); }

const QStringList &presetNames()
{
    static const QStringList names{QStringLiteral("startart"), QStringLiteral("midart"), QStringLiteral("endart"),
                                   QStringLiteral("proart")};
    return names;
}

QString presetPath(const QString &name) { return runefilter::repositoryDir() + name; }

bool createDatabase(const QString &path, const QString &preset, QString *error)
{
    QString rows;
    if (!preset.isEmpty()) {
        if (!presetNames().contains(preset))
            return setError(error, QStringLiteral("unknown preset \"%1\"").arg(preset));
        rows = readResource(QStringLiteral(":/data/schema/filterart_preset_%1.sql").arg(preset));
        if (rows.isEmpty())
            return setError(error, QStringLiteral("the preset \"%1\" is missing from the program").arg(preset));
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString temp = path + QStringLiteral(".new-tmp");
    QFile::remove(temp);
    bool ok = false;
    {
        Connection c(temp, false);
        if (!c.ok())
            return setError(error, c.error());
        QSqlDatabase db = c.db();
        ok = exec(db, schema().create, error) && db.transaction();
        QString statement;
        for (const QString &line : rows.split(QLatin1Char('\n'))) {
            if (!ok)
                break;
            if (line.trimmed().startsWith(QLatin1String("--")))
                continue;
            statement += line + QLatin1Char('\n');
            if (line.trimmed().endsWith(QLatin1Char(';'))) {
                ok = exec(db, statement, error);
                statement.clear();
            }
        }
        ok = ok && db.commit();
    }
    if (!ok) {
        QFile::remove(temp);
        return false;
    }
    return replaceFile(temp, path, error);
}

bool installRepository(QString *error)
{
    QDir().mkpath(runefilter::repositoryDir());
    if (!QFile::exists(templatePath()) && !createDatabase(templatePath(), QStringLiteral("startart"), error))
        return false;
    for (const QString &name : presetNames())
        if (!QFile::exists(presetPath(name)) && !createDatabase(presetPath(name), name, error))
            return false;
    return true;
}

bool ensureDatabase(const QString &path, QString *error)
{
    if (QFile::exists(path))
        return true;
    if (!QFile::exists(templatePath()) && !installRepository(error))
        return false;
    return replaceDatabase(templatePath(), path, error);
}

QString checkFilterFile(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return QStringLiteral("the file %1 does not exist").arg(path);
    Connection c(path, true);
    if (!c.ok())
        return QStringLiteral("not a database: %1").arg(c.error());
    QSqlDatabase db = c.db();
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("PRAGMA integrity_check")))
            return QStringLiteral("not an artifact filter database: %1").arg(q.lastError().text());
        if (!q.next() || q.value(0).toString() != QLatin1String("ok"))
            return QStringLiteral("the database is damaged: %1").arg(q.value(0).toString());
    }
    const QStringList names = tableColumns(db);
    if (names.isEmpty())
        return QStringLiteral("not an artifact filter database: the file has no table Filtro");
    if (names.size() != columns().size())
        return QStringLiteral("the table Filtro is not an artifact filter (%1 columns)").arg(names.size());
    for (int i = 0; i < names.size(); ++i)
        if (names[i].compare(columns()[i], Qt::CaseInsensitive) != 0)
            return QStringLiteral("the table Filtro is not an artifact filter (column %1 is %2)").arg(i).arg(names[i]);
    return {};
}

bool replaceDatabase(const QString &source, const QString &target, QString *error)
{
    const QString why = checkFilterFile(source);
    if (!why.isEmpty())
        return setError(error, why);
    QDir().mkpath(QFileInfo(target).absolutePath());
    const QString temp = target + QStringLiteral(".import-tmp");
    QFile::remove(temp);
    if (!QFile::copy(source, temp))
        return setError(error, QStringLiteral("cannot copy %1").arg(source));
    QFile(temp).setPermissions(QFile(temp).permissions() | QFileDevice::WriteOwner);
    return replaceFile(temp, target, error);
}

std::optional<qint64> duplicateFilter(const QString &path, qint64 id, QString *error)
{
    Connection c(path, false);
    if (!c.ok()) {
        setError(error, c.error());
        return std::nullopt;
    }
    QSqlDatabase db = c.db();
    QSqlQuery read(db);
    read.prepare(QStringLiteral("SELECT * FROM Filtro WHERE ID = ?"));
    read.addBindValue(id);
    if (!read.exec() || !read.next()) {
        setError(error, read.lastError().isValid() ? read.lastError().text()
                                                   : QStringLiteral("no filter with ID %1").arg(id));
        return std::nullopt;
    }
    // Column names come from the schema only, never from the file; values are bound.
    const QSqlRecord rec = read.record();
    QStringList names, marks;
    QVariantList values;
    for (const QString &col : columns()) {
        if (col == QLatin1String("ID") || rec.indexOf(col) < 0)
            continue;
        names << quoted(col);
        marks << QStringLiteral("?");
        values << read.value(rec.indexOf(col));
    }
    QSqlQuery insert(db);
    insert.prepare(QStringLiteral("INSERT INTO Filtro (%1) VALUES (%2)")
                       .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))));
    for (const QVariant &v : values)
        insert.addBindValue(v);
    if (!insert.exec()) {
        setError(error, insert.lastError().text());
        return std::nullopt;
    }
    return insert.lastInsertId().toLongLong();
}

std::optional<QList<ArtifactFilterRow>> loadRows(const QString &path, QString *error)
{
    if (!QFile::exists(path)) {
        setError(error, QStringLiteral("the artifact filter database %1 does not exist").arg(path));
        return std::nullopt;
    }
    Connection c(path, true);
    if (!c.ok()) {
        setError(error, c.error());
        return std::nullopt;
    }
    QList<ArtifactFilterRow> rows;
    QSqlQuery q(c.db());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("select * from Filtro order by Nome"))) {
        setError(error, QStringLiteral("cannot read the filters of %1: %2").arg(path, q.lastError().text()));
        return std::nullopt;
    }
    const QSqlRecord rec = q.record();
    while (q.next()) {
        ArtifactFilterRow r;
        const auto flag = [&](const QString &name, bool &out) {
            const int i = rec.indexOf(name);
            if (i >= 0)
                out = !q.isNull(i) && q.value(i).toInt() != 0;
        };
        const auto number = [&](const QString &name, int &out) {
            const int i = rec.indexOf(name);
            if (i >= 0)
                out = q.isNull(i) ? 0 : q.value(i).toInt();
        };
        r.id = q.value(rec.indexOf(QStringLiteral("ID"))).toLongLong();
        r.nome = q.value(rec.indexOf(QStringLiteral("Nome"))).toString();
        flag(QStringLiteral("Selecionado"), r.selecionado);
        for (int t = 1; t <= 9; ++t)
            flag(QStringLiteral("Tipo%1").arg(t, 2, 10, QLatin1Char('0')), r.tipo[t]);
        for (int k = 1; k <= 3; ++k)
            flag(QStringLiteral("Raridade%1").arg(k), r.raridade[k]);
        for (int m = 1; m <= 3; ++m)
            flag(QStringLiteral("Main%1").arg(m, 2, 10, QLatin1Char('0')), r.main[m]);
        number(QStringLiteral("MSub1"), r.msub1);
        number(QStringLiteral("MSub2"), r.msub2);
        number(QStringLiteral("NumberGoodSubs"), r.numberGoodSubs);
        for (int s = 1; s <= 40; ++s)
            flag(subsColumn(s), r.subs[s]);
        flag(QStringLiteral("ApenasSelecionados"), r.apenasSelecionados);
        rows << r;
    }
    return rows;
}

std::optional<QList<ArtifactFilterRow>> openForJudging(const QString &path, QString *error)
{
    if (!ensureDatabase(path, error))
        return std::nullopt;
    return loadRows(path, error);
}

} // namespace qv::artfilter
