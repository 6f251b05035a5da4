#include "core/store.h"

#include "core/clock.h"
#include "core/datadir.h"
#include "core/log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <memory>

namespace qv::store {
namespace {
std::unique_ptr<QSettings> settings;
QString openedPath;

// Larger than any settings file the program writes by far.
constexpr qint64 kMaxFileBytes = 16 * 1024 * 1024;

// Why the file at `path` is not read at all (a FIFO or a device would block the reader, a huge
// file would fill the memory), or empty.
QString unusableReason(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    if (!info.isFile())
        return QStringLiteral("is not a regular file");
    if (info.size() > kMaxFileBytes)
        return QStringLiteral("is larger than %1 MiB").arg(kMaxFileBytes / (1024 * 1024));
    return {};
}

// Keeps the file aside and answers the message for the user; empty when nothing was done.
QString setAside(const QString &path, const QString &why)
{
    settings.reset();
    const QString aside = path + ".corrupt-" + Clock::now().toString("yyyyMMdd-HHmmss");
    QFile::remove(aside);
    if (!QFile::rename(path, aside))
        QFile::remove(path);
    const QString msg = QString("The settings file %1 %2. It was kept as %3 and the program "
                                "starts with default settings.")
                            .arg(path, why, aside);
    log::warning(msg);
    return msg;
}

QSettings &ini()
{
    const QString path = filePath();
    if (!settings || openedPath != path) {
        const QString why = unusableReason(path);
        if (!why.isEmpty())
            setAside(path, why);
        QDir().mkpath(dataDir());
        settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
        openedPath = path;
    }
    return *settings;
}
} // namespace

QString filePath() { return dataDir() + "settings.ini"; }

QVariant value(const QString &key, const QVariant &fallback) { return ini().value(key, fallback); }
void setValue(const QString &key, const QVariant &v) { ini().setValue(key, v); }
bool contains(const QString &key) { return ini().contains(key); }
void remove(const QString &key) { ini().remove(key); }

QStringList childGroups(const QString &keyPath)
{
    QSettings &s = ini();
    s.beginGroup(keyPath);
    const QStringList groups = s.childGroups();
    s.endGroup();
    return groups;
}

QStringList childKeys(const QString &keyPath)
{
    QSettings &s = ini();
    s.beginGroup(keyPath);
    const QStringList keys = s.childKeys();
    s.endGroup();
    return keys;
}

void sync() { ini().sync(); }

QString recoverIfCorrupt()
{
    const QString path = filePath();
    if (!QFile::exists(path))
        return {};
    const QString why = unusableReason(path);
    if (!why.isEmpty())
        return setAside(path, why);
    QSettings probe(path, QSettings::IniFormat);
    probe.allKeys();
    QFile file(path);
    const bool readable = file.open(QIODevice::ReadOnly);
    file.close();
    if (probe.status() == QSettings::NoError && readable)
        return {};
    return setAside(path, QStringLiteral("could not be read"));
}

} // namespace qv::store
