#include "device/adb.h"

#include "device/serial.h"
#include "core/datadir.h"
#include "core/store.h"
#include "core/log.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

namespace qv {

Adb::Adb(QString port, QString serial) : port_(std::move(port)), serial_(std::move(serial)) {}

QString Adb::port() const { return port_; }
QString Adb::serial() const { return serial_; }

QString Adb::program()
{
    const QString configured = store::value(QStringLiteral("Paths/adb")).toString().trimmed();
    if (!configured.isEmpty()) {
        const QFileInfo fi(configured);
        if (fi.isFile() && fi.isExecutable())
            return fi.absoluteFilePath();
        // A configured path wins even when broken: silently running another adb would hide it.
        return {};
    }
    return QStandardPaths::findExecutable(QStringLiteral("adb"));
}

QString Adb::missingMessage()
{
    const QString configured = store::value(QStringLiteral("Paths/adb")).toString().trimmed();
    if (!configured.isEmpty())
        return QStringLiteral("The Android Debug Bridge configured in settings.ini (Paths/adb = \"%1\") "
                              "is not an executable file. Correct the path, or remove the key to use "
                              "the adb found on the PATH.")
            .arg(configured);
    return QStringLiteral("The Android Debug Bridge (adb) is not installed, so Quorvantix cannot reach "
                          "the device. Install it with \"sudo apt-get install adb\" (or set the key "
                          "Paths/adb in settings.ini to its full path) and start Quorvantix again.");
}

QStringList Adb::serverArgs(const QStringList &args) const
{
    QStringList full;
    if (!port_.isEmpty())
        full << QStringLiteral("-P") << port_;
    full << args;
    return full;
}

QStringList Adb::deviceArgs(const QStringList &args) const
{
    QStringList full;
    if (!port_.isEmpty())
        full << QStringLiteral("-P") << port_;
    if (!serial_.isEmpty())
        full << QStringLiteral("-s") << serial_;
    full << args;
    return full;
}

QStringList Adb::shellArgs(const QStringList &argv) const
{
    // adb joins everything after "shell" with blanks and the device's sh splits it again, so the
    // command goes over as one pre-quoted word.
    return deviceArgs({QStringLiteral("shell"), shellJoin(argv)});
}

namespace {
// A serial or port that is not plain text never reaches adb (a leading '-' would read as an option).
bool usable(const QString &port, const QString &serial)
{
    bool ok = true;
    if (!port.isEmpty()) {
        const int p = port.toInt(&ok);
        ok = ok && p > 0 && p <= 65535;
    }
    if (ok && !serial.isEmpty())
        ok = isValidSerial(serial);
    if (!ok)
        log::once(QStringLiteral("adb-bad-target|") + port + QLatin1Char('|') + serial,
                  QStringLiteral("adb not run: unusable server port \"%1\" or device \"%2\"").arg(port, serial));
    return ok;
}
} // namespace

AdbResult Adb::run(const QStringList &args, int timeoutMs) const
{
    return usable(port_, serial_) ? runRaw(deviceArgs(args), timeoutMs) : AdbResult{};
}

AdbResult Adb::runServer(const QStringList &args, int timeoutMs) const
{
    return usable(port_, {}) ? runRaw(serverArgs(args), timeoutMs) : AdbResult{};
}

AdbResult Adb::shell(const QStringList &argv, int timeoutMs) const
{
    return usable(port_, serial_) ? runRaw(shellArgs(argv), timeoutMs) : AdbResult{};
}

AdbResult Adb::runRaw(const QStringList &fullArgs, int timeoutMs)
{
    AdbResult r;
    const QString exe = program();
    if (exe.isEmpty()) {
        log::once(QStringLiteral("adb-missing"), missingMessage());
        return r;
    }
    QProcess proc;
    const QString toolDir = dataDir() + QStringLiteral("ADB/");
    if (QFileInfo(toolDir).isDir())
        proc.setWorkingDirectory(toolDir);
    proc.setProgram(exe);
    proc.setArguments(fullArgs);
    proc.start(QIODevice::ReadWrite);
    if (!proc.waitForStarted(5000)) {
        log::warning(QStringLiteral("adb could not be started (%1): %2").arg(exe, proc.errorString()));
        return r;
    }
    r.started = true;
    proc.closeWriteChannel(); // adb never reads our stdin; an open pipe could keep "shell" waiting

    QElapsedTimer clock;
    clock.start();
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
    while (!proc.waitForFinished(10)) {
        if (proc.state() == QProcess::NotRunning)
            break;
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
        if (timeoutMs >= 0 && clock.elapsed() >= timeoutMs) {
            r.timedOut = true;
            proc.kill();
            proc.waitForFinished(2000);
            break;
        }
    }
    r.out = proc.readAllStandardOutput();
    r.err = proc.readAllStandardError();
    if (!r.timedOut)
        r.exitCode = proc.exitStatus() == QProcess::NormalExit ? proc.exitCode() : -1;
    return r;
}

QString shellQuote(const QString &word)
{
    static const QRegularExpression plain(QStringLiteral(R"(^[A-Za-z0-9_@%+=:,./\-]+$)"));
    if (plain.match(word).hasMatch())
        return word;
    QString q = word;
    q.replace(QLatin1Char('\''), QStringLiteral("'\\''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}

QString shellJoin(const QStringList &argv)
{
    QStringList quoted;
    quoted.reserve(argv.size());
    for (const QString &w : argv)
        quoted << shellQuote(w);
    return quoted.join(QLatin1Char(' '));
}

} // namespace qv
