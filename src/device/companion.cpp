#include "device/companion.h"

#include "device/adbrunner.h"
#include "core/delay.h"
#include "device/devicestatus.h"
#include "platform/launchers.h"
#include "core/log.h"
#include "core/translations.h"

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpSocket>
#include <QTemporaryFile>

namespace qv {

Companion::Companion(Adb adb, int port, DeviceEvents *events) : adb_(std::move(adb)), port_(port), events_(events) {}

QString Companion::findApk(QString *problem)
{
    const QString dir = toolDir();
    const QString apk = dir + QStringLiteral("VedirEvedudi.apk");
    if (QFileInfo(apk).isFile())
        return apk;
    const QString zip = dir + QStringLiteral("VedirEvedudi.zip");
    if (!QFileInfo(zip).isFile()) {
        if (problem)
            *problem = QStringLiteral("The click service app is missing: put \"VedirEvedudi.zip\" (or the "
                                      "\"VedirEvedudi.apk\" it holds) into the folder %1.")
                           .arg(dir);
        return {};
    }
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    if (unzip.isEmpty()) {
        if (problem)
            *problem = QStringLiteral("\"%1\" cannot be unpacked: the unzip program is missing (sudo apt-get "
                                      "install unzip), or unpack \"VedirEvedudi.apk\" into that folder yourself.")
                           .arg(zip);
        return {};
    }
    QProcess p;
    // -j: only the file itself, never paths stored in the archive.
    p.start(unzip, {QStringLiteral("-o"), QStringLiteral("-j"), zip, QStringLiteral("VedirEvedudi.apk"),
                    QStringLiteral("-d"), dir});
    p.waitForFinished(30000);
    if (QFileInfo(apk).isFile())
        return apk;
    if (problem)
        *problem = QStringLiteral("\"%1\" does not hold \"VedirEvedudi.apk\".").arg(zip);
    return {};
}

QString Companion::StartVedirEvedudi()
{
    DeviceEvents::of(events_).setStatus(ListaTraducao(355));
    const QString listed =
        GetDosOutputShell(adb_, {QStringLiteral("pm"), QStringLiteral("list"), QStringLiteral("packages"), kCompanionPackage});
    const QString version = packageVersionName(
        GetDosOutputShell(adb_, {QStringLiteral("dumpsys"), QStringLiteral("package"), kCompanionPackage}));
    if (!packageListed(listed, kCompanionPackage) || version != kCompanionVersion) {
        QString problem;
        const QString apk = findApk(&problem);
        if (apk.isEmpty()) {
            DeviceEvents::of(events_).reportError(QStringLiteral("companion"), problem);
            return problem;
        }
        const AdbResult r = adb_.run({QStringLiteral("install"), QStringLiteral("-r"), apk}, 120000);
        if (!r.ok()) {
            const QString why = QStringLiteral("The click service app could not be installed: %1")
                                    .arg(QString::fromLocal8Bit(r.err + r.out).trimmed());
            DeviceEvents::of(events_).reportError(QStringLiteral("companion"), why);
            return why;
        }
        Delay(3000);
        ApagarAtalhosDoApp(QStringLiteral("VedirEvedudi"));
    }

    // The port goes over as a file; a unique temporary name keeps copies from overwriting each other.
    QTemporaryFile portFile(QDir::tempPath() + QStringLiteral("/quorvantix-port-XXXXXX.txt"));
    if (!portFile.open()) {
        const QString why = QStringLiteral("Cannot write the click service port file: %1").arg(portFile.errorString());
        DeviceEvents::of(events_).reportError(QStringLiteral("companion"), why);
        return why;
    }
    portFile.write(QByteArray::number(port_) + "\r\n");
    portFile.flush();
    if (!ExecuteAndWait(adb_, {QStringLiteral("push"), portFile.fileName(), kCompanionPortFile})) {
        const QString why = QStringLiteral("The click service port could not be sent to the device.");
        DeviceEvents::of(events_).reportError(QStringLiteral("companion"), why);
        return why;
    }
    if (!StartaAcessibilidade()) {
        const QString why = QStringLiteral("The click service could not be switched on.");
        DeviceEvents::of(events_).reportError(QStringLiteral("companion"), why);
        return why;
    }
    ApagarAtalhosDoApp(QStringLiteral("VedirEvedudi"));
    DeviceEvents::of(events_).setStatus(ListaTraducao(356));
    return {};
}

bool Companion::StartaAcessibilidade()
{
    bool ok = ExecuteShellAndWait(adb_, {QStringLiteral("settings"), QStringLiteral("put"), QStringLiteral("secure"),
                                         QStringLiteral("enabled_accessibility_services"), kCompanionService});
    ok = ExecuteShellAndWait(adb_, {QStringLiteral("settings"), QStringLiteral("put"), QStringLiteral("secure"),
                                    QStringLiteral("accessibility_enabled"), QStringLiteral("1")}) && ok;
    const QString tcp = QStringLiteral("tcp:%1").arg(port_);
    ok = ExecuteAndWait(adb_, {QStringLiteral("forward"), tcp, tcp}) && ok;
    return ok;
}

Companion::~Companion() = default;

bool Companion::EnviarComandoTCP(const QString &command)
{
    // One connection serves every command: opening one through the forward costs more than the
    // line itself. A connection the far side has closed is replaced once.
    const QByteArray line = command.toUtf8() + "\r\n";
    bool ok = false;
    for (int attempt = 0; attempt < 2 && !ok; ++attempt) {
        if (socket_) {
            // The service never answers: anything readable is the end of the connection.
            socket_->waitForReadyRead(0);
            socket_->readAll();
        }
        if (!socket_ || socket_->state() != QAbstractSocket::ConnectedState) {
            socket_ = std::make_unique<QTcpSocket>();
            socket_->connectToHost(QStringLiteral("127.0.0.1"), quint16(port_));
            if (!socket_->waitForConnected(3000))
                break;
        }
        socket_->write(line);
        ok = socket_->waitForBytesWritten(3000);
        if (!ok)
            lastError_ = socket_->errorString();
    }
    if (!ok) {
        if (socket_)
            lastError_ = socket_->errorString();
        socket_.reset();
        DeviceEvents::of(events_).reportError(QStringLiteral("companion-send"),
                                             QStringLiteral("Erro ao enviar comando: ") + lastError_);
        return false;
    }
    Delay(100);
    lastError_.clear();
    return true;
}

} // namespace qv
