#include "adbserver.h"

#include <QTimer>
#include <cstdio>

namespace qv::sim {

AdbConnection::AdbConnection(QTcpSocket *socket, AdbServer *server)
    : QObject(server), socket_(socket), server_(server), reader_(kOurMaxData + 4096)
{
    socket_->setParent(this);
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    connect(socket_, &QTcpSocket::readyRead, this, &AdbConnection::onReadyRead);
    connect(socket_, &QTcpSocket::disconnected, this, [this] {
        if (!dead_) {
            dead_ = true;
            Q_EMIT closed(this);
        }
    });
}

void AdbConnection::abort()
{
    if (dead_)
        return;
    dead_ = true;
    socket_->abort();
    Q_EMIT closed(this);
}

QByteArray AdbConnection::banner() const
{
    const auto &props = server_->game()->scenario().props;
    return QStringLiteral("device::ro.product.name=%1;ro.product.model=%2;ro.product.device=%3;features=shell_v2")
        .arg(props.value(QStringLiteral("ro.product.name")), props.value(QStringLiteral("ro.product.model")),
             props.value(QStringLiteral("ro.product.device")))
        .toUtf8()
        .left(4096);
}

void AdbConnection::send(quint32 command, quint32 arg0, quint32 arg1, const QByteArray &data)
{
    if (dead_)
        return;
    socket_->write(encodeMessage(AdbMessage{command, arg0, arg1, data}));
}

void AdbConnection::onReadyRead()
{
    if (dead_)
        return;
    reader_.append(socket_->readAll());
    AdbMessage m;
    QString err;
    for (;;) {
        const auto st = reader_.next(m, &err);
        if (st == AdbFrameReader::Status::NeedMore)
            return;
        if (st == AdbFrameReader::Status::Error) {
            std::fprintf(stderr, "simdevice: dropping a client: %s\n", qPrintable(err));
            abort();
            return;
        }
        handle(m);
        if (dead_)
            return;
    }
}

void AdbConnection::handle(const AdbMessage &m)
{
    switch (m.command) {
    case A_CNXN: {
        // Lower version and smaller payload win; no AUTH.
        maxData_ = qBound<quint32>(256, qMin(m.arg1, kOurMaxData), kOurMaxData);
        online_ = true;
        streams_.clear();
        send(A_CNXN, qMin(m.arg0, kAdbVersion), kOurMaxData, banner());
        return;
    }
    case A_AUTH:
        return; // we never asked for it
    case A_OPEN:
        if (!online_) {
            abort();
            return;
        }
        open(m.arg0, QString::fromUtf8(m.data.endsWith('\0') ? m.data.chopped(1) : m.data));
        return;
    case A_OKAY: {
        auto it = streams_.find(m.arg1);
        if (it == streams_.end())
            return;
        it->second.awaitingOkay = false;
        pump(it->second);
        return;
    }
    case A_WRTE: {
        auto it = streams_.find(m.arg1);
        if (it == streams_.end())
            return;
        Stream &s = it->second;
        send(A_OKAY, s.localId, s.remoteId);
        if (s.kind == Stream::Kind::Sync && s.sync) {
            s.pending += s.sync->feed(m.data);
            if (s.sync->finished())
                s.closeWhenDrained = true;
            pump(s);
        } else if (s.kind == Stream::Kind::Companion && s.companion) {
            s.companion->feed(m.data);
        }
        // Shell stdin (v2 packets such as close-stdin) is read and dropped: commands here take no input.
        return;
    }
    case A_CLSE: {
        auto it = streams_.find(m.arg1);
        if (it == streams_.end())
            return;
        const quint32 local = it->second.localId, remote = it->second.remoteId;
        streams_.erase(it);
        send(A_CLSE, local, remote);
        return;
    }
    default:
        return; // SYNC and unknown commands are ignored
    }
}

namespace {

QByteArray v2Packet(char id, const QByteArray &data)
{
    QByteArray out;
    out.append(id);
    appendLe32(out, quint32(data.size()));
    out.append(data);
    return out;
}

} // namespace

void AdbConnection::open(quint32 remoteId, const QString &service)
{
    if (remoteId == 0)
        return;
    Stream s;
    s.remoteId = remoteId;
    s.localId = nextId_++;
    if (nextId_ == 0)
        nextId_ = 1;
    QString command;
    bool power = false;
    if (service.startsWith(QStringLiteral("shell,")) || service.startsWith(QStringLiteral("shell:"))) {
        const qsizetype colon = service.indexOf(u':');
        const QStringList opts = service.left(colon).split(u',');
        s.kind = opts.contains(QStringLiteral("v2")) ? Stream::Kind::ShellV2 : Stream::Kind::Shell;
        command = colon < 0 ? QString() : service.mid(colon + 1);
    } else if (service.startsWith(QStringLiteral("exec:"))) {
        s.kind = Stream::Kind::Exec;
        command = service.mid(5);
    } else if (service == u"sync:") {
        s.kind = Stream::Kind::Sync;
        s.sync = std::make_unique<SyncSession>(server_->files());
    } else if (service.startsWith(QStringLiteral("tcp:"))) {
        bool ok = false;
        const uint port = service.mid(4).section(u':', 0, 0).toUInt(&ok);
        if (!ok || port == 0 || port > 65535) {
            send(A_CLSE, 0, remoteId);
            return;
        }
        s.kind = Stream::Kind::Companion;
        s.companion = std::make_unique<CompanionSession>(server_->game());
    } else if (service.startsWith(QStringLiteral("reboot:"))) {
        s.kind = Stream::Kind::Exec;
        command = QStringLiteral("reboot");
    } else {
        send(A_CLSE, 0, remoteId);
        return;
    }
    send(A_OKAY, s.localId, remoteId);

    if (s.kind == Stream::Kind::Shell || s.kind == Stream::Kind::ShellV2 || s.kind == Stream::Kind::Exec) {
        const ShellResult r = server_->shell()->run(command);
        power = r.powerOff;
        if (s.kind == Stream::Kind::ShellV2) {
            if (!r.out.isEmpty())
                s.pending += v2Packet(1, r.out);
            if (!r.err.isEmpty())
                s.pending += v2Packet(2, r.err);
            s.pending += v2Packet(3, QByteArray(1, char(r.code & 0xff)));
        } else {
            s.pending = r.out + r.err;
        }
        s.closeWhenDrained = true;
    }
    const quint32 local = s.localId;
    streams_.emplace(local, std::move(s));
    pump(streams_.at(local));
    if (power)
        server_->schedulePowerOff();
}

void AdbConnection::pump(Stream &s)
{
    if (s.awaitingOkay || dead_)
        return;
    if (!s.pending.isEmpty()) {
        const QByteArray chunk = s.pending.left(maxData_);
        s.pending.remove(0, chunk.size());
        s.awaitingOkay = true;
        send(A_WRTE, s.localId, s.remoteId, chunk);
        return;
    }
    if (s.closeWhenDrained)
        closeStream(s.localId);
}

void AdbConnection::closeStream(quint32 localId)
{
    auto it = streams_.find(localId);
    if (it == streams_.end())
        return;
    send(A_CLSE, it->second.localId, it->second.remoteId);
    streams_.erase(it);
}

AdbServer::AdbServer(Game *game, FileStore *files, QObject *parent)
    : QObject(parent), game_(game), files_(files), shell_(game, files)
{
    connect(&server_, &QTcpServer::newConnection, this, &AdbServer::onNewConnection);
    connect(game_, &Game::dropConnections, this, &AdbServer::dropAll, Qt::QueuedConnection);
}

bool AdbServer::listen(quint16 port, QString *error)
{
    if (!server_.listen(QHostAddress::LocalHost, port)) {
        if (error)
            *error = server_.errorString();
        return false;
    }
    port_ = server_.serverPort();
    return true;
}

void AdbServer::onNewConnection()
{
    while (QTcpSocket *s = server_.nextPendingConnection()) {
        auto *c = new AdbConnection(s, this);
        connections_.append(c);
        connect(c, &AdbConnection::closed, this, [this](AdbConnection *conn) {
            connections_.removeAll(conn);
            conn->deleteLater();
        });
    }
}

void AdbServer::schedulePowerOff()
{
    if (powerOffPending_)
        return;
    powerOffPending_ = true;
    // Let the answer to "reboot" reach the host before the line goes dead.
    QTimer::singleShot(200, this, [this] {
        powerOffPending_ = false;
        game_->powerOff();
    });
}

void AdbServer::dropAll(qint64 refuseGameMs)
{
    const auto conns = connections_;
    for (AdbConnection *c : conns)
        c->abort();
    if (refuseGameMs > 0 && server_.isListening()) {
        server_.close();
        QTimer::singleShot(game_->realMs(refuseGameMs), this, &AdbServer::relisten);
    }
}

void AdbServer::relisten()
{
    if (server_.isListening())
        return;
    if (!server_.listen(QHostAddress::LocalHost, port_)) {
        std::fprintf(stderr, "simdevice: cannot listen again on port %u: %s; retrying\n", port_,
                     qPrintable(server_.errorString()));
        QTimer::singleShot(500, this, &AdbServer::relisten);
    }
}

} // namespace qv::sim
