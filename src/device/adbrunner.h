#pragma once
// The program-named runners over Adb that the activities call, plus the tool-folder helpers.
//   ExecuteAndWait: waits about 10 s at most (event loop kept alive); a time-out bumps the
//                   caller's screenshot file number (`ContadorPNG`) when one is given, so the
//                   next temporary screenshot gets a new name.
//   GetDosOutput:   stdout + stderr of the command as text.
// Device commands get "-P port -s serial"; server commands only "-P port"; the start-up dialog's
// variants use the default server (no -P).
#include "device/adb.h"

#include <QString>
#include <QStringList>

namespace qv {

class DeviceEvents;

inline constexpr int kWaitingRunnerTimeoutMs = 10000;
// The waiting runner's limit (default kWaitingRunnerTimeoutMs); tests shorten it.
int waitingRunnerTimeoutMs();
void setWaitingRunnerTimeoutMs(int ms);
// The output runner had no limit at all; a hung adb froze the window. Half a minute is far more
// than any listing or query needs.
inline constexpr int kOutputRunnerTimeoutMs = 30000;

// The game's Android package.
inline const QString kGamePackage = QStringLiteral("com.com2us.smon.normal.freefull.google.kr.android.common");

// True only when adb ran to its end within the limit and reported success. A failure to start
// shows translation entry 191 in the status bar; a missing adb shows the install hint.
bool ExecuteAndWait(const Adb &adb, const QStringList &args, int *timeouts = nullptr);
bool ExecuteAndWaitServer(const Adb &adb, const QStringList &args, int *timeouts = nullptr);
// Runs a command in the device's shell (each word quoted) through the waiting runner.
bool ExecuteShellAndWait(const Adb &adb, const QStringList &argv, int *timeouts = nullptr);
// The waiting runner's verdict on a result already in hand (the controller times its commands).
// Problems go to `events` (nullptr: the process's channel).
bool acceptWaited(const AdbResult &r, const QStringList &args, int *timeouts = nullptr, DeviceEvents *events = nullptr);

QString GetDosOutput(const Adb &adb, const QStringList &args);
QString GetDosOutputServer(const Adb &adb, const QStringList &args);
QString GetDosOutputShell(const Adb &adb, const QStringList &argv);
// Start-up dialog: the default adb server (no -P). args are the whole command ("devices",
// "-s", serial, "shell", ...).
QString GetDosOutputLogin(const QStringList &args);

// Recovery pieces used after a failed capture and when the window closes.
void killServer(const Adb &adb);
// "connect <serial>" on this copy's server. adb exits 0 even when it fails, so its text decides.
bool connectDevice(const Adb &adb);
bool connectOutputSucceeded(const QString &output);

// Tool folder dataDir()+"ADB/": created when missing. Returns an empty text when adb is usable,
// else the message telling the user how to install it (replaces the download of a tool archive).
QString ArquivosADB();
QString toolDir();

// Removes a folder and everything below it (symbolic links are removed, never followed).
// False when the folder does not exist or anything could not be removed.
bool RecursiveDelete(const QString &dir);

// Our own filters over "pm list packages" and "dumpsys package" output (no grep on the PC).
bool packageListed(const QString &pmListOutput, const QString &package);
QString packageVersionName(const QString &dumpsysOutput);

} // namespace qv
