#pragma once
// The program's log: one file per profile in the data folder, rotated by size, plus stderr when
// asked. Secrets are never passed here.
#include <QString>

namespace qv::log {

// Opens (or switches to) the log file of a profile: <dataDir>/Logs/<profile>.log.
void openForProfile(const QString &profileFileName);
void setEchoToStderr(bool on);

void info(const QString &message);
void warning(const QString &message);
// Writes the message only the first time this key is seen in the process (missing templates,
// features not built yet, ...). Returns true when it was written.
bool once(const QString &key, const QString &message);

} // namespace qv::log
