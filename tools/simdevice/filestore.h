#pragma once
// The phone's small file system, kept in memory: enough for push, pull, mv, cat and rm.
// Nothing here ever touches a path of the host.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace qv::sim {

class FileStore {
public:
    struct File {
        QByteArray data;
        quint32 mode = 0100644;
        quint32 mtime = 0;
    };

    static constexpr qint64 kMaxTotal = 64ll << 20;

    // "/a//b/./c" -> "/a/b/c"; ".." goes up; relative paths start at "/". Empty for "".
    static QString normalise(const QString &path);

    const File *file(const QString &path) const;
    bool isDirectory(const QString &path) const;
    // False (and nothing stored) when the total would exceed kMaxTotal or the path is a folder.
    bool write(const QString &path, const QByteArray &data, quint32 mode, quint32 mtime, QString *error);
    bool remove(const QString &path);
    // Moves a file or a whole folder; false with a shell-like message when the source is missing.
    bool move(const QString &from, const QString &to, QString *error);
    QStringList list(const QString &dir) const; // direct children (names), folders included
    qint64 totalSize() const { return total_; }

private:
    QMap<QString, File> files_;
    qint64 total_ = 0;
};

} // namespace qv::sim
