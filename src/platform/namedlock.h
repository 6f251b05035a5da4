#pragma once
// A lock shared by every running copy of the program on this desktop (mouse mode holds
// "Connections" while it moves the one shared mouse). It is an flock() on a lock file in the
// user's runtime folder, so a copy that dies releases it with its last file descriptor.
#include <QString>

namespace qv {

class NamedLock {
public:
    explicit NamedLock(const QString &name);
    ~NamedLock();
    NamedLock(const NamedLock &) = delete;
    NamedLock &operator=(const NamedLock &) = delete;

    // Waits until the lock is ours; the event loop keeps running meanwhile.
    // False only when the lock file cannot be opened at all.
    bool lock();
    bool tryLock();
    void unlock();
    bool isLocked() const { return locked_; }
    QString filePath() const { return path_; }

private:
    QString path_;
    int fd_ = -1;
    bool locked_ = false;
};

// Holds a NamedLock for a scope.
class NamedLockGuard {
public:
    explicit NamedLockGuard(NamedLock &lock) : lock_(lock), held_(lock.lock()) {}
    ~NamedLockGuard()
    {
        if (held_)
            lock_.unlock();
    }
    bool held() const { return held_; }

private:
    NamedLock &lock_;
    bool held_;
};

} // namespace qv
