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
Listener listener;
QSet<QString> seen;
constexpr qint64 kRotateBytes = 4 * 1024 * 1024;

void write(const char *level, const QString &message)
{
    QMutexLocker lock(&mutex);
    const QString stamp = Clock::now().toString("yyyy-MM-dd HH:mm:ss.zzz");
    const QString line = stamp + ' ' + level + ' ' + message;
    if (listener) {
        // Called outside the lock, so the listener may itself log.
        const Listener l = listener;
        lock.unlock();
        l(level[0], stamp, message);
        lock.relock();
    }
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
void error(const QString &message) { write("E", message); }

void setListener(Listener l)
{
    QMutexLocker lock(&mutex);
    listener = std::move(l);
}

QString currentFile()
{
    QMutexLocker lock(&mutex);
    return filePath;
}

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
