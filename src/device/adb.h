#pragma once
// The device link: every command goes to the system's adb, started directly with an argument list
// (never through a shell on the PC). Each running copy talks to its own adb server port.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace qv {

struct AdbResult {
    bool started = false;   // adb could be started at all
    bool timedOut = false;  // killed after the time limit
    int exitCode = -1;
    QByteArray out, err;
    bool ok() const { return started && !timedOut && exitCode == 0; }
};

class Adb {
public:
    explicit Adb(QString port = {}, QString serial = {}); // Porta (server port, "-P") and Dispositivo ("-s")
    static QString program();         // adb path: settings override (settings.ini key "Paths/adb") else `adb` on PATH; empty if none
    static QString missingMessage();  // clear text: adb is not installed, how to install it (apt-get install adb)
    // adb [-P port] [-s serial] args...  Started directly with an argument list (QProcess, never a shell on the PC);
    // keeps the event loop running in 10 ms slices while it waits; kills adb after timeoutMs.
    AdbResult run(const QStringList &args, int timeoutMs = 10000) const;
    // adb [-P port] args...  (server-level commands: connect, disconnect, kill-server, devices, forward)
    AdbResult runServer(const QStringList &args, int timeoutMs = 10000) const;
    // adb [-P port] -s serial shell <argv, each quoted for the device's sh, joined by spaces>
    AdbResult shell(const QStringList &argv, int timeoutMs = 10000) const;
    QString port() const;
    QString serial() const;

    // The full argument list run() / runServer() / shell() hand to adb (tests check the shapes).
    QStringList deviceArgs(const QStringList &args) const;
    QStringList serverArgs(const QStringList &args) const;
    QStringList shellArgs(const QStringList &argv) const;

    // Starts adb with exactly these arguments (no -P / -s added).
    static AdbResult runRaw(const QStringList &fullArgs, int timeoutMs);

private:
    QString port_, serial_;
};

// Quotes one word for the device's POSIX sh: 'it'\''s' style; the device runs exactly the one command meant.
QString shellQuote(const QString &word);
// The words quoted one by one and joined by spaces: one command line for the device's shell.
QString shellJoin(const QStringList &argv);

} // namespace qv
