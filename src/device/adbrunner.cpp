#include "device/adbrunner.h"

#include "device/devicestatus.h"
#include "device/serial.h"
#include "core/datadir.h"
#include "core/log.h"
#include "core/translations.h"

#include <QDir>
#include <QFileInfo>

namespace qv {
namespace {
int waitLimitMs = kWaitingRunnerTimeoutMs;

QString output(const AdbResult &r)
{
    if (!r.started && Adb::program().isEmpty())
        DeviceEvents::instance().reportError(QStringLiteral("adb-missing"), Adb::missingMessage());
    return QString::fromLocal8Bit(r.out + r.err);
}

} // namespace

bool acceptWaited(const AdbResult &r, const QStringList &args, int *timeouts, DeviceEvents *events)
{
    if (!r.started) {
        if (Adb::program().isEmpty())
            DeviceEvents::of(events).reportError(QStringLiteral("adb-missing"), Adb::missingMessage());
        else
            DeviceEvents::of(events).setStatus(ListaTraducao(191));
        return false;
    }
    if (r.timedOut) {
        if (timeouts)
            ++*timeouts;
        log::warning(QStringLiteral("adb %1: no answer within %2 ms, stopped")
                         .arg(args.join(QLatin1Char(' ')))
                         .arg(waitLimitMs));
        return false;
    }
    if (r.exitCode != 0) {
        log::once(QStringLiteral("adb-fail|") + args.value(0) + QString::fromUtf8(r.err.left(200)),
                  QStringLiteral("adb %1 failed (%2): %3")
                      .arg(args.join(QLatin1Char(' ')))
                      .arg(r.exitCode)
                      .arg(QString::fromUtf8(r.err + r.out).trimmed().left(300)));
        return false;
    }
    return true;
}

int waitingRunnerTimeoutMs() { return waitLimitMs; }
void setWaitingRunnerTimeoutMs(int ms) { waitLimitMs = ms > 0 ? ms : kWaitingRunnerTimeoutMs; }

bool ExecuteAndWait(const Adb &adb, const QStringList &args, int *timeouts)
{
    return acceptWaited(adb.run(args, waitLimitMs), args, timeouts);
}

bool ExecuteAndWaitServer(const Adb &adb, const QStringList &args, int *timeouts)
{
    return acceptWaited(adb.runServer(args, waitLimitMs), args, timeouts);
}

bool ExecuteShellAndWait(const Adb &adb, const QStringList &argv, int *timeouts)
{
    return acceptWaited(adb.shell(argv, waitLimitMs), QStringList{QStringLiteral("shell")} + argv, timeouts);
}

QString GetDosOutput(const Adb &adb, const QStringList &args)
{
    return output(adb.run(args, kOutputRunnerTimeoutMs));
}

QString GetDosOutputServer(const Adb &adb, const QStringList &args)
{
    return output(adb.runServer(args, kOutputRunnerTimeoutMs));
}

QString GetDosOutputShell(const Adb &adb, const QStringList &argv)
{
    return output(adb.shell(argv, kOutputRunnerTimeoutMs));
}

QString GetDosOutputLogin(const QStringList &args)
{
    return output(Adb::runRaw(args, kOutputRunnerTimeoutMs));
}

void killServer(const Adb &adb) { GetDosOutputServer(adb, {QStringLiteral("kill-server")}); }

bool connectOutputSucceeded(const QString &output)
{
    const QString t = output.toLower();
    return (t.contains(QLatin1String("connected to")) && !t.contains(QLatin1String("failed")) &&
            !t.contains(QLatin1String("unable")) && !t.contains(QLatin1String("cannot")));
}

bool connectDevice(const Adb &adb)
{
    if (!isValidSerial(adb.serial()))
        return false;
    const AdbResult r = adb.runServer({QStringLiteral("connect"), adb.serial()}, waitLimitMs);
    if (!acceptWaited(r, {QStringLiteral("connect"), adb.serial()}))
        return false;
    // USB devices and emulator-NNNN serials need no connect; adb answers with an error text for
    // them but the device is reachable all the same.
    if (!adb.serial().contains(QLatin1Char(':')))
        return true;
    return connectOutputSucceeded(QString::fromLocal8Bit(r.out + r.err));
}

QString toolDir() { return dataDir() + QStringLiteral("ADB/"); }

QString ArquivosADB()
{
    QDir().mkpath(toolDir());
    if (Adb::program().isEmpty())
        return Adb::missingMessage();
    return {};
}

bool RecursiveDelete(const QString &dir)
{
    const QFileInfo fi(dir);
    if (dir.isEmpty() || !fi.exists() || !fi.isDir() || fi.isSymLink())
        return false;
    return QDir(fi.absoluteFilePath()).removeRecursively();
}

bool packageListed(const QString &pmListOutput, const QString &package)
{
    if (package.isEmpty())
        return false;
    const QStringList lines = pmListOutput.split(QLatin1Char('\n'));
    for (QString line : lines) {
        line = line.trimmed();
        if (line.startsWith(QLatin1String("package:")))
            line = line.mid(8);
        if (line == package)
            return true;
    }
    return false;
}

QString packageVersionName(const QString &dumpsysOutput)
{
    const QStringList lines = dumpsysOutput.split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const int at = line.indexOf(QLatin1String("versionName="));
        if (at >= 0)
            return line.mid(at + 12).trimmed();
    }
    return {};
}

} // namespace qv
