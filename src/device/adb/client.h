#pragma once
// A client of the adb server that speaks its host protocol on the server's TCP port, instead of
// starting the adb program for every command. Answers come back as the same results the program
// gives (started / timed out / exit code / output), so callers judge both paths alike: "started"
// means the server was reached. When no server listens, the adb program starts one once
// ("start-server"); everything after that goes over sockets.
#include "device/adb.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

class QTcpSocket;

namespace qv {

class AdbClient {
public:
    explicit AdbClient(Adb adb = Adb());
    void setAdb(const Adb &adb);
    const Adb &adb() const { return adb_; }
    // The server's TCP port: this copy's "-P" port, else ANDROID_ADB_SERVER_PORT, else 5037.
    quint16 serverPort() const { return port_; }

    // host:<request> answered with one payload (devices, version, get-state, connect...).
    AdbResult host(const QString &request, int timeoutMs);
    // host-serial:<serial>:<request> for this device.
    AdbResult hostSerial(const QString &request, int timeoutMs);
    // A command in the device's shell; `command` is one finished command line (quote its words).
    AdbResult shell(const QString &command, int timeoutMs);
    // exec:<command>: the command's raw output, nothing added (screenshots).
    AdbResult exec(const QString &command, int timeoutMs);
    // forward tcp:<local> to tcp:<remote> on this device.
    AdbResult forward(int localPort, int remotePort, int timeoutMs);
    // Asks the server to quit (the process path's kill-server).
    AdbResult killServer(int timeoutMs);
    // "connect <serial>" (the text says whether it worked, as with the program).
    AdbResult connectDevice(int timeoutMs);

    // Starts the server through the adb program ("start-server"). False when that failed.
    bool startServer();

private:
    // Connects to the server, starting it once when nothing listens. Null on failure.
    QTcpSocket *open(qint64 deadline, AdbResult &r);
    AdbResult request(const QByteArray &payload, bool withPayload, int timeoutMs);
    // host:transport:<serial>, then `service`; its stream read to the end.
    AdbResult stream(const QString &service, int timeoutMs, QByteArray *rawOut);
    bool usable(AdbResult &r) const;

    Adb adb_;
    quint16 port_ = 5037;
    bool shellV2 = true; // a device that refuses the second shell protocol gets plain "shell:"
};

} // namespace qv
