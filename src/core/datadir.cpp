#include "core/datadir.h"

#include <QDir>
#include <QStandardPaths>

namespace qv {
namespace {
QString current;

QString withSlash(QString dir)
{
    dir = QDir::cleanPath(QDir(dir).absolutePath());
    if (!dir.endsWith('/'))
        dir += '/';
    return dir;
}
} // namespace

QString resolveDataDir(const QString &commandLineDir, bool testMode)
{
    if (testMode)
        return withSlash(QDir::homePath() + "/QuorvantixWar");
    if (!commandLineDir.isEmpty())
        return withSlash(commandLineDir);
    const QString env = qEnvironmentVariable("QUORVANTIX_DIR");
    if (!env.isEmpty())
        return withSlash(env);
    return withSlash(QDir::homePath() + "/.local/share/Quorvantix");
}

const QString &dataDir()
{
    if (current.isEmpty())
        current = resolveDataDir(QString(), false);
    return current;
}

void setDataDir(const QString &dir) { current = withSlash(dir); }

} // namespace qv
