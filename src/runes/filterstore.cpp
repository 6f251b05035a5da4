#include "runes/filterstore.h"

#include "core/datadir.h"
#include "core/store.h"
#include "core/log.h"
#include "settings/sqlguard.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <atomic>
#include <filesystem>
#include <system_error>

namespace qv::runefilter {
namespace {

struct Schema {
    QStringList names;
    QHash<QString, QString> declarations; // by upper-case name
    QHash<QString, QString> canonical;    // upper-case name -> name as in the schema
};

QString readResource(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(f.readAll());
}

const Schema &schema()
{
    static const Schema s = [] {
        Schema out;
        bool inside = false;
        const QStringList lines = readResource(QStringLiteral(":/data/schema/filter.sql")).split(QLatin1Char('\n'));
        for (QString line : lines) {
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
            const int space = line.indexOf(QLatin1Char(' '));
            const QString name = line.left(space);
            out.names << name;
            out.declarations.insert(name.toUpper(), line.mid(space + 1));
            out.canonical.insert(name.toUpper(), name);
        }
        if (out.names.size() != 119)
            log::warning(QStringLiteral("rune filter schema resource has %1 columns, expected 119").arg(out.names.size()));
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

// One uniquely named connection, removed when it goes out of scope. Queries must not outlive it.
class Connection {
public:
    Connection(const QString &path, bool readOnly)
    {
        static std::atomic<int> counter{0};
        name_ = QStringLiteral("qv-runefilter-%1").arg(++counter);
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        if (readOnly) {
            // Reading leaves nothing beside the file, whatever its journal mode.
            sqlguard::readOnlyWithoutSideFiles(db, path);
        } else {
            db.setDatabaseName(path);
            db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
        }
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

QStringList tableColumns(QSqlDatabase db, QString *error)
{
    // Only a real table: a view named Filtro may recurse without end.
    const QString notTable = sqlguard::checkTable(db, QStringLiteral("Filtro"));
    if (!notTable.isEmpty()) {
        setError(error, notTable);
        return {};
    }
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("PRAGMA table_info(Filtro)"))) {
        setError(error, q.lastError().text());
        return {};
    }
    QStringList names;
    while (q.next())
        names << q.value(1).toString();
    if (names.isEmpty())
        setError(error, QStringLiteral("the file has no table Filtro"));
    return names;
}

QString quoted(const QString &column) { return QLatin1Char('"') + column + QLatin1Char('"'); }

QString createStatement(const QStringList &cols)
{
    QStringList defs;
    for (const QString &c : cols)
        defs << c + QLatin1Char(' ') + columnDeclaration(c);
    return QStringLiteral("CREATE TABLE Filtro (") + defs.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Rebuilds Filtro with the given layout, copying every column the old table shares with it.
bool rebuild(QSqlDatabase db, const QStringList &newCols, QString *error)
{
    const QStringList oldCols = tableColumns(db, error);
    if (oldCols.isEmpty())
        return false;
    QStringList oldUpper;
    for (const QString &c : oldCols)
        oldUpper << c.toUpper();
    QStringList shared;
    for (const QString &c : newCols)
        if (oldUpper.contains(c.toUpper()))
            shared << quoted(c);
    const QString list = shared.join(QStringLiteral(", "));
    if (!db.transaction())
        return setError(error, db.lastError().text());
    const bool ok = exec(db, QStringLiteral("DROP TABLE IF EXISTS sqlitestudio_temp_table"), error) &&
                    exec(db, QStringLiteral("CREATE TABLE sqlitestudio_temp_table AS SELECT * FROM Filtro"), error) &&
                    exec(db, QStringLiteral("DROP TABLE Filtro"), error) && exec(db, createStatement(newCols), error) &&
                    exec(db,
                         QStringLiteral("INSERT INTO Filtro (%1) SELECT %1 FROM sqlitestudio_temp_table").arg(list),
                         error) &&
                    exec(db, QStringLiteral("DROP TABLE sqlitestudio_temp_table"), error);
    if (!ok) {
        db.rollback();
        return false;
    }
    if (!db.commit())
        return setError(error, db.lastError().text());
    return true;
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

QString tempBeside(const QString &path, const char *tag)
{
    return path + QStringLiteral(".%1-tmp").arg(QLatin1String(tag));
}

} // namespace

const QStringList &columns() { return schema().names; }

const QStringList &layout2Columns()
{
    static const QStringList cols = columns().mid(0, columns().indexOf(QStringLiteral("RSubs8")) + 1);
    return cols;
}

const QStringList &layout1Columns()
{
    static const QStringList cols = [] {
        QStringList c = columns().mid(0, columns().indexOf(QStringLiteral("MSubs6")) + 1);
        c.removeAll(QStringLiteral("Tipo22"));
        c.removeAll(QStringLiteral("Tipo23"));
        return c;
    }();
    return cols;
}

bool isKnownColumn(const QString &name) { return schema().declarations.contains(name.toUpper()); }
QString columnDeclaration(const QString &name) { return schema().declarations.value(name.toUpper()); }

Layout layoutOfColumns(const QStringList &names)
{
    const auto same = [&](const QStringList &layout) {
        if (layout.size() != names.size())
            return false;
        for (int i = 0; i < names.size(); ++i)
            if (layout[i].compare(names[i], Qt::CaseInsensitive) != 0)
                return false;
        return true;
    };
    if (same(columns()))
        return Layout::Current;
    if (same(layout2Columns()))
        return Layout::V2;
    if (same(layout1Columns()))
        return Layout::V1;
    return Layout::Unknown;
}

QString profileFileName(const QString &instancia, const QString &dispositivo)
{
    if (!instancia.isEmpty())
        return instancia;
    QString file = dispositivo;
    return file.replace(QLatin1Char(':'), QLatin1Char('-'));
}

QString databasePath(const QString &profileFile) { return dataDir() + profileFile + QStringLiteral("Filtro.db"); }
QString repositoryDir() { return dataDir() + QStringLiteral("Repository/"); }
QString templatePath() { return repositoryDir() + QStringLiteral("Filter"); }

const QStringList &presetNames()
{
    static const QStringList names{QStringLiteral("start"), QStringLiteral("mid"), QStringLiteral("end"),
                                   QStringLiteral("pro")};
    return names;
}

QString presetPath(const QString &name) { return repositoryDir() + name; }

bool createDatabase(const QString &path, const QString &preset, QString *error)
{
    QString rows;
    if (!preset.isEmpty()) {
        if (!presetNames().contains(preset))
            return setError(error, QStringLiteral("unknown preset \"%1\"").arg(preset));
        rows = readResource(QStringLiteral(":/data/schema/filter_preset_%1.sql").arg(preset));
        if (rows.isEmpty())
            return setError(error, QStringLiteral("the preset \"%1\" is missing from the program").arg(preset));
    }
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString temp = tempBeside(path, "new");
    QFile::remove(temp);
    bool ok = false;
    {
        Connection c(temp, false);
        if (!c.ok())
            return setError(error, c.error());
        QSqlDatabase db = c.db();
        ok = exec(db, createStatement(columns()), error) && db.transaction();
        // Statements end with ";" at a line end; the rows hold no semicolons of their own.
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
    QDir().mkpath(repositoryDir());
    if (!QFile::exists(templatePath()) && !createDatabase(templatePath(), QStringLiteral("start"), error))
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
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString temp = tempBeside(path, "new");
    QFile::remove(temp);
    if (!QFile::copy(templatePath(), temp))
        return setError(error, QStringLiteral("cannot copy the template %1 to %2").arg(templatePath(), path));
    QFile(temp).setPermissions(QFile(temp).permissions() | QFileDevice::WriteOwner);
    return replaceFile(temp, path, error);
}

QString markerKey(const QString &dispositivo)
{
    return QStringLiteral("Software/Quorvantix/Configs/") + dispositivo + QStringLiteral("/FiltroRuna3");
}

int upgradeMarker(const QString &dispositivo) { return store::value(markerKey(dispositivo), 0).toInt(); }

void setUpgradeMarker(const QString &dispositivo, int value)
{
    store::setValue(markerKey(dispositivo), value);
    store::sync();
}

Layout layoutOfFile(const QString &path, QString *error)
{
    if (!QFile::exists(path)) {
        setError(error, QStringLiteral("%1 does not exist").arg(path));
        return Layout::Unknown;
    }
    Connection c(path, true);
    if (!c.ok()) {
        setError(error, c.error());
        return Layout::Unknown;
    }
    const QStringList names = tableColumns(c.db(), error);
    return names.isEmpty() ? Layout::Unknown : layoutOfColumns(names);
}

bool AtualizaFiltroRuna(const QString &path, const QString &dispositivo, QString *error)
{
    if (!dispositivo.isEmpty() && !store::contains(markerKey(dispositivo)))
        setUpgradeMarker(dispositivo, 0);
    if (!QFile::exists(path))
        return true;
    Connection c(path, false);
    if (!c.ok())
        return setError(error, c.error());
    QSqlDatabase db = c.db();
    const QStringList names = tableColumns(db, error);
    if (names.isEmpty())
        return false;
    const auto has = [&](const char *col) { return names.contains(QLatin1String(col), Qt::CaseInsensitive); };
    if (!has("Tipo23") && !rebuild(db, layout2Columns(), error))
        return false;
    if (!has("CampoExtra20") && !rebuild(db, columns(), error))
        return false;
    return true;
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
    const sqlguard::Deadline deadline(db);
    {
        QSqlQuery q(db);
        if (!q.exec(QStringLiteral("PRAGMA integrity_check")))
            return QStringLiteral("not a filter database: %1").arg(q.lastError().text());
        if (!q.next() || q.value(0).toString() != QLatin1String("ok"))
            return QStringLiteral("the database is damaged: %1").arg(q.value(0).toString());
    }
    QString why;
    const QStringList names = tableColumns(db, &why);
    if (names.isEmpty())
        return QStringLiteral("not a filter database: %1").arg(why);
    if (layoutOfColumns(names) == Layout::Unknown)
        return QStringLiteral("the table Filtro has an unknown layout (%1 columns)").arg(names.size());
    return {};
}

bool replaceDatabase(const QString &source, const QString &target, QString *error)
{
    const QString why = checkFilterFile(source);
    if (!why.isEmpty())
        return setError(error, why);
    QDir().mkpath(QFileInfo(target).absolutePath());
    const QString temp = tempBeside(target, "import");
    QFile::remove(temp);
    if (!QFile::copy(source, temp))
        return setError(error, QStringLiteral("cannot copy %1").arg(source));
    QFile(temp).setPermissions(QFile(temp).permissions() | QFileDevice::WriteOwner);
    if (!AtualizaFiltroRuna(temp, QString(), error)) {
        QFile::remove(temp);
        return false;
    }
    return replaceFile(temp, target, error);
}

bool exportDatabase(const QString &source, const QString &target, QString *error)
{
    if (!QFile::exists(source))
        return setError(error, QStringLiteral("the file %1 does not exist").arg(source));
    const QString temp = tempBeside(target, "export");
    QFile::remove(temp);
    if (!QFile::copy(source, temp))
        return setError(error, QStringLiteral("cannot write %1").arg(target));
    return replaceFile(temp, target, error);
}

FilterRow::FilterRow()
{
    tipo[22] = tipo[23] = true;
    minCheck.fill(true);
    minCheck[0] = false;
    for (int s = 1; s <= 8; ++s)
        minValor[s] = std::array<int, 9>{0, 18, 24, 24, 24, 18, 21, 24, 24}[s];
}

std::optional<QList<FilterRow>> loadFilterRows(const QString &path, QString *error)
{
    if (!QFile::exists(path)) {
        setError(error, QStringLiteral("the filter database %1 does not exist").arg(path));
        return std::nullopt;
    }
    Connection c(path, true);
    if (!c.ok()) {
        setError(error, c.error());
        return std::nullopt;
    }
    QList<FilterRow> rows;
    QString notTable;
    if (tableColumns(c.db(), &notTable).isEmpty()) {
        setError(error, QStringLiteral("cannot read the filters of %1: %2").arg(path, notTable));
        return std::nullopt;
    }
    {
        const sqlguard::Deadline deadline(c.db());
        QSqlQuery q(c.db());
        q.setForwardOnly(true);
        if (!q.exec(QStringLiteral("select * from Filtro limit %1").arg(sqlguard::kMaxRows + 1))) {
            setError(error, deadline.expired()
                                ? QStringLiteral("reading the filters of %1 took too long").arg(path)
                                : QStringLiteral("cannot read the filters of %1: %2").arg(path, q.lastError().text()));
            return std::nullopt;
        }
        const QSqlRecord rec = q.record();
        // A column of an older layout that the file lacks keeps its default, as after the upgrade.
        const auto index = [&](const QString &name) { return rec.indexOf(name); };
        while (q.next()) {
            FilterRow r;
            const auto flag = [&](const QString &name, bool &out) {
                const int i = index(name);
                if (i >= 0)
                    out = !q.isNull(i) && q.value(i).toInt() != 0;
            };
            const auto number = [&](const QString &name, int &out) {
                const int i = index(name);
                if (i >= 0)
                    out = q.isNull(i) ? 0 : q.value(i).toInt();
            };
            r.id = q.value(index(QStringLiteral("ID"))).toLongLong();
            r.nome = q.value(index(QStringLiteral("Nome"))).toString();
            flag(QStringLiteral("Selecionado"), r.selecionado);
            for (int t = 1; t <= 23; ++t)
                flag(QStringLiteral("Tipo%1").arg(t, 2, 10, QLatin1Char('0')), r.tipo[t]);
            for (int s = 1; s <= 6; ++s)
                flag(QStringLiteral("Slot%1").arg(s), r.slot[s]);
            for (int k = 1; k <= 3; ++k)
                flag(QStringLiteral("Raridade%1").arg(k), r.raridade[k]);
            flag(QStringLiteral("Star5"), r.star[5]);
            flag(QStringLiteral("Star6"), r.star[6]);
            for (int m = 1; m <= 11; ++m)
                flag(QStringLiteral("Main%1").arg(m, 2, 10, QLatin1Char('0')), r.main[m]);
            for (int s = 1; s <= 8; ++s) {
                flag(QStringLiteral("Subs%1").arg(s), r.subs[s]);
                number(QStringLiteral("VSubs%1").arg(s), r.vsubs[s]);
            }
            number(QStringLiteral("NumberGoodSubs"), r.numberGoodSubs);
            for (int s = 1; s <= 6; ++s)
                flag(QStringLiteral("MSubs%1").arg(s), r.msubs[s]);
            flag(QStringLiteral("CalculaEficiencia"), r.calculaEficiencia);
            number(QStringLiteral("MinEficiencia"), r.minEficiencia);
            flag(QStringLiteral("SubsFixoEficiencia"), r.subsFixoEficiencia);
            flag(QStringLiteral("VerificaMinValores"), r.verificaMinValores);
            static const char *checks[] = {nullptr, "MinSpd", "MinHP", "MinDEF", "MinATK",
                                           "MinCRate", "MinCDmg", "MinAcc", "MinRes"};
            for (int s = 1; s <= 8; ++s) {
                flag(QLatin1String(checks[s]), r.minCheck[s]);
                number(QLatin1String(checks[s]) + QStringLiteral("Valor"), r.minValor[s]);
            }
            rows << r;
            if (rows.size() > sqlguard::kMaxRows) {
                setError(error, QStringLiteral("%1 holds more than %2 filters; it is not read").arg(path).arg(sqlguard::kMaxRows));
                return std::nullopt;
            }
        }
        if (deadline.expired() || q.lastError().isValid()) {
            setError(error, deadline.expired() ? QStringLiteral("reading the filters of %1 took too long").arg(path)
                                               : QStringLiteral("cannot read the filters of %1: %2").arg(path, q.lastError().text()));
            return std::nullopt;
        }
    }
    return rows;
}

std::optional<QList<FilterRow>> AbreBDFiltro(const QString &path, const QString &dispositivo, QString *error)
{
    if (!ensureDatabase(path, error))
        return std::nullopt;
    if (upgradeMarker(dispositivo) != 1) {
        if (!AtualizaFiltroRuna(path, dispositivo, error))
            return std::nullopt;
        setUpgradeMarker(dispositivo, 1);
    }
    return loadFilterRows(path, error);
}

} // namespace qv::runefilter
