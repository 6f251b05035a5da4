#pragma once
// The device side of the ADB transport on a TCP port: one connection object per client, each with
// its table of streams. One WRTE in flight per stream until the host's OKAY; every stream ends
// with CLSE. A client that misbehaves loses its own connection only.
#include "adbmessage.h"
#include "companion.h"
#include "filestore.h"
#include "game.h"
#include "shell.h"
#include "syncservice.h"

#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <memory>

namespace qv::sim {

class AdbServer;

class AdbConnection : public QObject {
    Q_OBJECT
public:
    AdbConnection(QTcpSocket *socket, AdbServer *server);
    void abort();

    static constexpr quint32 kOurMaxData = 1024 * 1024;

Q_SIGNALS:
    void closed(AdbConnection *self);

private:
    struct Stream {
        enum class Kind { Shell, ShellV2, Exec, Sync, Companion };
        Kind kind = Kind::Shell;
        quint32 localId = 0;
        quint32 remoteId = 0;
        QByteArray pending;
        bool awaitingOkay = false;
        bool closeWhenDrained = false;
        std::unique_ptr<SyncSession> sync;
        std::unique_ptr<CompanionSession> companion;
    };

    void onReadyRead();
    void handle(const AdbMessage &m);
    void open(quint32 remoteId, const QString &service);
    void send(quint32 command, quint32 arg0, quint32 arg1, const QByteArray &data = {});
    void pump(Stream &s);
    void closeStream(quint32 localId);
    QByteArray banner() const;

    QTcpSocket *socket_;
    AdbServer *server_;
    AdbFrameReader reader_;
    bool online_ = false;
    quint32 maxData_ = 4096;
    quint32 nextId_ = 1;
    std::map<quint32, Stream> streams_;
    bool dead_ = false;
};

class AdbServer : public QObject {
    Q_OBJECT
public:
    AdbServer(Game *game, FileStore *files, QObject *parent = nullptr);
    bool listen(quint16 port, QString *error);
    quint16 port() const { return port_; }
    Game *game() const { return game_; }
    Shell *shell() { return &shell_; }
    FileStore *files() const { return files_; }
    int connectionCount() const { return int(connections_.size()); }
    void schedulePowerOff();

private:
    void onNewConnection();
    void dropAll(qint64 refuseGameMs);
    void relisten();

    Game *game_;
    FileStore *files_;
    Shell shell_;
    QTcpServer server_;
    quint16 port_ = 0;
    QList<AdbConnection *> connections_;
    bool powerOffPending_ = false;
};

} // namespace qv::sim
