#pragma once
// The program's log: one file per profile in the data folder, rotated by size, plus stderr when
// asked. Secrets are never passed here.
#include <QString>
#include <functional>

namespace qv::log {

// Opens (or switches to) the log file of a profile: <dataDir>/Logs/<profile>.log.
void openForProfile(const QString &profileFileName);
void setEchoToStderr(bool on);

void info(const QString &message);
void warning(const QString &message);
void error(const QString &message);

// Receives every line written, with its level ('I', 'W' or 'E') and its time stamp, on the thread
// that wrote it (the window's log panel). Unset with an empty function.
using Listener = std::function<void(char level, const QString &stamp, const QString &message)>;
void setListener(Listener listener);
// The current log file ("" before a profile is open).
QString currentFile();
// Writes the message only the first time this key is seen in the process (missing templates,
// features not built yet, ...). Returns true when it was written.
bool once(const QString &key, const QString &message);

} // namespace qv::log
