// Saved task sets (.tsk, a copy of a profile's database): checked before anything is replaced,
// then read row by row. Any bytes end with the rows or a reason.
#include "settings/localdb.h"
#include "settings/taskrepository.h"

#include <QCoreApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QTemporaryDir>
#include <cstdlib>

namespace {
QTemporaryDir *dir;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv); // the SQL driver is a plugin
    dir = new QTemporaryDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = dir->filePath(QStringLiteral("set.tsk"));
    QFile::remove(path);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        abort();
    f.write(reinterpret_cast<const char *>(data), qint64(size));
    f.close();
    QString error;
    if (!qv::isTaskDatabase(path, &error)) {
        if (error.isEmpty())
            abort();
        return 0;
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fuzz"));
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            const qv::TaskRepository repo(db);
            (void)repo.list(&error);
            (void)repo.first(&error);
            (void)repo.count(&error);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("fuzz"));
    return 0;
}
