#include "platform/namedlock.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace qv {

NamedLock::NamedLock(const QString &name)
{
    QString dir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (dir.isEmpty() || !QDir(dir).exists())
        dir = QDir::tempPath();
    QString clean = name;
    clean.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")), QStringLiteral("_"));
    path_ = dir + QStringLiteral("/quorvantix-%1-%2.lock").arg(uint(getuid())).arg(clean);
}

NamedLock::~NamedLock()
{
    unlock();
    if (fd_ >= 0)
        ::close(fd_);
}

bool NamedLock::tryLock()
{
    if (locked_)
        return true;
    if (fd_ < 0) {
        fd_ = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0)
            return false;
    }
    locked_ = ::flock(fd_, LOCK_EX | LOCK_NB) == 0;
    return locked_;
}

bool NamedLock::lock()
{
    while (!tryLock()) {
        if (fd_ < 0)
            return false;
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
        QThread::msleep(5);
    }
    return true;
}

void NamedLock::unlock()
{
    if (locked_ && fd_ >= 0)
        ::flock(fd_, LOCK_UN);
    locked_ = false;
}

} // namespace qv
