#pragma once
// The key/value store that stands in for the system registry: one INI file, dataDir() +
// "settings.ini", shared by every running copy. Keys keep the registry's paths with '/' as the
// separator, e.g. "Software/Quorvantix/Login/port" or "Software/Quorvantix/Configs/<profile>/chkX".
// QSettings locks the file while it syncs and replaces it atomically, so copies never see half a file.
#include <QString>
#include <QStringList>
#include <QVariant>

namespace qv::store {

QVariant value(const QString &key, const QVariant &fallback = {});
void setValue(const QString &key, const QVariant &value);
bool contains(const QString &key);
void remove(const QString &key);
// Names of the sub-keys / values directly under a key path.
QStringList childGroups(const QString &keyPath);
QStringList childKeys(const QString &keyPath);
// Writes pending changes to disk now (and re-reads what other copies wrote).
void sync();

// Path of the INI file (for messages and tests).
QString filePath();

// Checks that the file can be read. When it cannot be parsed at all it is kept aside as
// "settings.ini.corrupt-<yyyyMMdd-HHmmss>" and the store starts empty; the returned text then
// explains what happened (empty when all was well).
QString recoverIfCorrupt();

} // namespace qv::store
