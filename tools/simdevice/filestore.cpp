#include "filestore.h"

#include <QSet>

namespace qv::sim {

QString FileStore::normalise(const QString &path)
{
    if (path.isEmpty())
        return {};
    QStringList out;
    for (const QString &part : path.split(u'/', Qt::SkipEmptyParts)) {
        if (part == u".")
            continue;
        if (part == u"..") {
            if (!out.isEmpty())
                out.removeLast();
            continue;
        }
        out.append(part);
    }
    return u'/' + out.join(u'/');
}

const FileStore::File *FileStore::file(const QString &path) const
{
    auto it = files_.constFind(normalise(path));
    return it == files_.cend() ? nullptr : &it.value();
}

bool FileStore::isDirectory(const QString &path) const
{
    const QString p = normalise(path);
    if (p == u"/")
        return true;
    const QString prefix = p + u'/';
    // Standard folders exist even when empty.
    static const QStringList builtIn = {QStringLiteral("/sdcard"), QStringLiteral("/data"),
                                        QStringLiteral("/data/local"), QStringLiteral("/data/local/tmp"),
                                        QStringLiteral("/sdcard/Android"), QStringLiteral("/sdcard/Android/data")};
    if (builtIn.contains(p))
        return true;
    auto it = files_.lowerBound(prefix);
    return it != files_.cend() && it.key().startsWith(prefix);
}

bool FileStore::write(const QString &path, const QByteArray &data, quint32 mode, quint32 mtime, QString *error)
{
    const QString p = normalise(path);
    if (p.isEmpty() || p == u"/" || isDirectory(p)) {
        if (error)
            *error = QStringLiteral("%1: Is a directory").arg(path);
        return false;
    }
    const qint64 old = files_.contains(p) ? files_.value(p).data.size() : 0;
    if (total_ - old + data.size() > kMaxTotal) {
        if (error)
            *error = QStringLiteral("%1: No space left on device").arg(path);
        return false;
    }
    total_ += data.size() - old;
    files_.insert(p, File{data, (mode & 0777) | 0100000, mtime});
    return true;
}

bool FileStore::remove(const QString &path)
{
    auto it = files_.find(normalise(path));
    if (it == files_.end())
        return false;
    total_ -= it->data.size();
    files_.erase(it);
    return true;
}

bool FileStore::move(const QString &from, const QString &to, QString *error)
{
    const QString src = normalise(from);
    QString dst = normalise(to);
    if (src.isEmpty() || dst.isEmpty()) {
        if (error)
            *error = QStringLiteral("mv: bad path");
        return false;
    }
    const bool srcIsFile = files_.contains(src);
    if (!srcIsFile && (!isDirectory(src) || src == u"/")) {
        if (error)
            *error = QStringLiteral("mv: %1: No such file or directory").arg(from);
        return false;
    }
    // Into an existing folder: keep the name.
    if (isDirectory(dst))
        dst = (dst == u"/" ? QString() : dst) + u'/' + src.section(u'/', -1);
    if (dst == src)
        return true;
    if (srcIsFile) {
        File f = files_.take(src);
        if (files_.contains(dst))
            total_ -= files_.value(dst).data.size();
        files_.insert(dst, f);
        return true;
    }
    if (dst.startsWith(src + u'/')) {
        if (error)
            *error = QStringLiteral("mv: cannot move %1 into itself").arg(from);
        return false;
    }
    const QString prefix = src + u'/';
    QList<QString> keys;
    for (auto it = files_.lowerBound(prefix); it != files_.end() && it.key().startsWith(prefix); ++it)
        keys.append(it.key());
    for (const QString &k : keys)
        files_.insert(dst + k.mid(src.size()), files_.take(k));
    return true;
}

QStringList FileStore::list(const QString &dir) const
{
    const QString d = normalise(dir);
    const QString prefix = d == u"/" ? QStringLiteral("/") : d + u'/';
    QStringList out;
    QSet<QString> seen;
    for (auto it = files_.lowerBound(prefix); it != files_.cend() && it.key().startsWith(prefix); ++it) {
        const QString name = it.key().mid(prefix.size()).section(u'/', 0, 0);
        if (!seen.contains(name)) {
            seen.insert(name);
            out.append(name);
        }
    }
    return out;
}

} // namespace qv::sim
