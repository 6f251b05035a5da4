// Rune and artifact filter databases: files users import, export and share. Whatever the bytes
// (a damaged page, a recursive view, rows of any type), reading them ends with rows or a reason.
#include "runes/artifactstore.h"
#include "runes/filterstore.h"

#include <QCoreApplication>
#include <QFile>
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
    const QString path = dir->filePath(QStringLiteral("Filtro.db"));
    QFile::remove(path);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        abort();
    f.write(reinterpret_cast<const char *>(data), qint64(size));
    f.close();
    QString error;
    if (!qv::runefilter::loadFilterRows(path, &error) && error.isEmpty())
        abort();
    error.clear();
    (void)qv::runefilter::checkFilterFile(path);
    if (!qv::artfilter::loadRows(path, &error) && error.isEmpty())
        abort();
    return 0;
}
