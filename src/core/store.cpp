#include "core/store.h"

#include "core/clock.h"
#include "core/datadir.h"
#include "core/log.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <memory>

namespace qv::store {
namespace {
std::unique_ptr<QSettings> settings;
QString openedPath;

QSettings &ini()
{
    const QString path = filePath();
    if (!settings || openedPath != path) {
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
    QSettings probe(path, QSettings::IniFormat);
    probe.allKeys();
    QFile file(path);
    const bool readable = file.open(QIODevice::ReadOnly);
    file.close();
    if (probe.status() == QSettings::NoError && readable)
        return {};
    settings.reset();
    const QString aside = path + ".corrupt-" + Clock::now().toString("yyyyMMdd-HHmmss");
    QFile::remove(aside);
    if (!QFile::rename(path, aside))
        QFile::remove(path);
    const QString msg = QString("The settings file %1 could not be read. It was kept as %2 and the program "
                                "starts with default settings.")
                            .arg(path, aside);
    log::warning(msg);
    return msg;
}

} // namespace qv::store
