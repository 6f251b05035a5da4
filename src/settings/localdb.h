#pragma once
// The profile's local database: one SQLite file per profile holding the task list (`tarefas`).
// Files lie in the data folder: <Instancia>.db, or <DispositivoFile>.db without an instance; the
// rune and artifact filter databases use the same naming with "Filtro.db" / "FiltroArtef.db".
#include "settings/taskrepository.h"

#include <QObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace qv {

class Tdm;

// Data folder + profile file name + suffix (".db", "Filtro.db", "FiltroArtef.db").
QString profileDatabasePath(const Tdm &session, const QString &suffix = ".db");

// With an instance name, files of the earlier naming "127.0.0.1-<port><suffix>" take the instance
// name. An existing file of the new name is first kept as "<name>.bkp"; a rename whose target
// exists fails and leaves both files where they are. Returns a line per file moved (for the log).
QStringList migrateEarlierDatabaseNames(const Tdm &session);

// Writes dst from src's bytes through a temporary file renamed into place, so dst is either the
// old file or the complete copy, never half of one. Replaces dst when it exists.
bool copyFileAtomic(const QString &src, const QString &dst, QString *error = nullptr);

// True when the file starts with the SQLite header and holds a readable `tarefas` table.
bool isTaskDatabase(const QString &path, QString *error = nullptr);

// The empty template "QuorvaDB.db" in dir, created from the built-in schema when missing.
bool ensureTemplateDatabase(const QString &dir, QString *error = nullptr);

class LocalDb : public QObject {
    Q_OBJECT
public:
    static constexpr const char *ConnectionName = "conexaoDBLOCAL";
    static constexpr const char *SQL_Tarefas = TaskRepository::kAllRows;
    static constexpr const char *TemplateName = "QuorvaDB.db";

    static LocalDb &instance();

    // First show of the main window: earlier names, the template copy for a missing file, then
    // connect. False (with the reason) when the task query cannot be run.
    bool openForSession(const Tdm &session, QString *error = nullptr);
    // Connects to a file (created with the task table when missing) and checks the task query.
    bool open(const QString &path, QString *error = nullptr);
    void close();

    bool isOpen() const;
    QString path() const { return path_; }
    QSqlDatabase database() const;

Q_SIGNALS:
    // Models on the task query drop it before the file is closed or replaced, and rebuild after.
    void aboutToClose();
    void opened();

private:
    LocalDb() = default;
    QString path_;
};

} // namespace qv
