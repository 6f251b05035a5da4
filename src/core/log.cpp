#include "core/log.h"

#include "core/clock.h"
#include "core/datadir.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QSet>
#include <QTextStream>
#include <cstdio>

namespace qv::log {
namespace {
QMutex mutex;
QString filePath;
bool echo = false;
QSet<QString> seen;
constexpr qint64 kRotateBytes = 4 * 1024 * 1024;

void write(const char *level, const QString &message)
{
    QMutexLocker lock(&mutex);
    const QString line = Clock::now().toString("yyyy-MM-dd HH:mm:ss.zzz") + ' ' + level + ' ' + message;
    if (echo)
        std::fprintf(stderr, "%s\n", qPrintable(line));
    if (filePath.isEmpty())
        return;
    QFile f(filePath);
    if (f.size() > kRotateBytes) {
        QFile::remove(filePath + ".1");
        QFile::rename(filePath, filePath + ".1");
    }
    if (f.open(QIODevice::Append | QIODevice::Text))
        QTextStream(&f) << line << '\n';
}
} // namespace

void openForProfile(const QString &profileFileName)
{
    QMutexLocker lock(&mutex);
    const QString dir = dataDir() + "Logs";
    QDir().mkpath(dir);
    filePath = dir + '/' + profileFileName + ".log";
}

void setEchoToStderr(bool on) { echo = on; }

void info(const QString &message) { write("I", message); }
void warning(const QString &message) { write("W", message); }

bool once(const QString &key, const QString &message)
{
    {
        QMutexLocker lock(&mutex);
        if (seen.contains(key))
            return false;
        seen.insert(key);
    }
    warning(message);
    return true;
}

} // namespace qv::log
