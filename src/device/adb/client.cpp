#include "device/adb/client.h"

#include "device/adb/framing.h"
#include "device/serial.h"
#include "core/log.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QTcpSocket>
#include <memory>

namespace qv {

namespace {

// Waiting slices: short enough that a window stays responsive during a slow command.
constexpr int kSliceMs = 10;

quint16 portOf(const Adb &adb)
{
    bool ok = false;
    int p = adb.port().toInt(&ok);
    if (!ok || p <= 0 || p > 65535)
        p = qEnvironmentVariableIntValue("ANDROID_ADB_SERVER_PORT", &ok);
    if (!ok || p <= 0 || p > 65535)
        p = 5037;
    return quint16(p);
}

// Waits for more bytes until the deadline; false when the peer closed or time ran out.
bool waitMore(QTcpSocket &s, const QDeadlineTimer &deadline, bool *timedOut)
{
    for (;;) {
        if (s.bytesAvailable() > 0)
            return true;
        if (s.state() != QAbstractSocket::ConnectedState)
            return false;
        const qint64 left = deadline.remainingTime();
        if (left == 0) {
            *timedOut = true;
            return false;
        }
        if (s.waitForReadyRead(int(qMin<qint64>(kSliceMs, left < 0 ? kSliceMs : left))))
            return true;
        if (s.state() != QAbstractSocket::ConnectedState)
            return s.bytesAvailable() > 0;
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
    }
}

// Moves what the socket holds to the end of `out` (its first `used` bytes are data). A screenshot
// is megabytes: appending each piece as a new array cost three times the transfer itself, so the
// buffer grows by doubling and the socket reads straight into it.
void drainInto(QTcpSocket &s, QByteArray &out, qint64 &used)
{
    for (qint64 avail = s.bytesAvailable(); avail > 0; avail = s.bytesAvailable()) {
        if (used + avail > out.size())
            out.resize(qMax(used + avail, qMax<qint64>(out.size() * 2, 64 * 1024)));
        const qint64 got = s.read(out.data() + used, avail);
        if (got <= 0)
            break;
        used += got;
    }
}

// Reads one answer into `p`; false (with the reason in r) when it did not finish.
bool readReply(QTcpSocket &s, adbwire::ReplyParser &p, const QDeadlineTimer &deadline, AdbResult &r)
{
    while (p.state() == adbwire::ReplyParser::State::Pending) {
        if (!waitMore(s, deadline, &r.timedOut)) {
            if (!r.timedOut)
                r.err = "the adb server closed the connection before it answered";
            return false;
        }
        p.feed(s.readAll());
    }
    switch (p.state()) {
    case adbwire::ReplyParser::State::Okay:
        return true;
    case adbwire::ReplyParser::State::Failed:
        r.exitCode = 1;
        r.err = p.payload();
        return false;
    default:
        r.err = p.payload();
        return false;
    }
}

bool sendRequest(QTcpSocket &s, const QByteArray &request, AdbResult &r)
{
    const QByteArray wire = adbwire::encodeRequest(request);
    if (wire.isEmpty()) {
        r.err = "request too long for the adb server";
        return false;
    }
    s.write(wire);
    if (!s.flush() && s.bytesToWrite() > 0 && !s.waitForBytesWritten(1000)) {
        r.err = s.errorString().toUtf8();
        return false;
    }
    return true;
}

} // namespace

AdbClient::AdbClient(Adb adb) { setAdb(adb); }

void AdbClient::setAdb(const Adb &adb)
{
    adb_ = adb;
    port_ = portOf(adb);
    shellV2 = true;
}

bool AdbClient::usable(AdbResult &r) const
{
    if (!adb_.serial().isEmpty() && !isValidSerial(adb_.serial())) {
        r.err = "unusable device serial";
        log::once(QStringLiteral("adbclient-bad-serial|") + adb_.serial(),
                  QStringLiteral("adb request not sent: unusable device \"%1\"").arg(adb_.serial()));
        return false;
    }
    return true;
}

bool AdbClient::startServer()
{
    const AdbResult r = adb_.runServer({QStringLiteral("start-server")}, 10000);
    if (!r.ok())
        log::warning(QStringLiteral("adb start-server on port %1 failed: %2")
                         .arg(port_)
                         .arg(QString::fromLocal8Bit(r.err + r.out).trimmed()));
    return r.ok();
}

QTcpSocket *AdbClient::open(qint64 deadlineMs, AdbResult &r)
{
    QDeadlineTimer deadline(deadlineMs);
    for (int attempt = 0; attempt < 2; ++attempt) {
        auto s = std::make_unique<QTcpSocket>();
        s->connectToHost(QHostAddress::LocalHost, port_);
        const qint64 left = deadline.remainingTime();
        if (s->waitForConnected(int(qBound<qint64>(qint64(1), left < 0 ? qint64(2000) : left, qint64(2000))))) {
            r.started = true;
            return s.release();
        }
        r.err = s->errorString().toUtf8();
        // Only a port nobody listens on means "no server": start it, once per request.
        if (attempt > 0 || s->error() != QAbstractSocket::ConnectionRefusedError || !startServer())
            break;
    }
    return nullptr;
}

AdbResult AdbClient::request(const QByteArray &payload, bool withPayload, int timeoutMs)
{
    AdbResult r;
    QDeadlineTimer deadline(timeoutMs);
    std::unique_ptr<QTcpSocket> s(open(timeoutMs, r));
    if (!s)
        return r;
    if (!sendRequest(*s, payload, r))
        return r;
    adbwire::ReplyParser p(withPayload);
    if (!readReply(*s, p, deadline, r))
        return r;
    r.exitCode = 0;
    r.out = p.payload();
    return r;
}

AdbResult AdbClient::host(const QString &req, int timeoutMs)
{
    return request(QByteArrayLiteral("host:") + req.toUtf8(), true, timeoutMs);
}

AdbResult AdbClient::hostSerial(const QString &req, int timeoutMs)
{
    AdbResult r;
    if (!usable(r))
        return r;
    return request("host-serial:" + adb_.serial().toUtf8() + ':' + req.toUtf8(), true, timeoutMs);
}

AdbResult AdbClient::connectDevice(int timeoutMs) { return host(QStringLiteral("connect:") + adb_.serial(), timeoutMs); }

AdbResult AdbClient::killServer(int timeoutMs)
{
    // The server answers OKAY and goes; nothing else follows.
    return request("host:kill", false, timeoutMs);
}

AdbResult AdbClient::forward(int localPort, int remotePort, int timeoutMs)
{
    AdbResult r;
    if (!usable(r))
        return r;
    QDeadlineTimer deadline(timeoutMs);
    std::unique_ptr<QTcpSocket> s(open(timeoutMs, r));
    if (!s)
        return r;
    const QByteArray req = "host-serial:" + adb_.serial().toUtf8() + ":forward:tcp:" + QByteArray::number(localPort)
                           + ";tcp:" + QByteArray::number(remotePort);
    if (!sendRequest(*s, req, r))
        return r;
    // The first OKAY accepts the request, the second says the forward is in place.
    adbwire::ReplyParser first;
    if (!readReply(*s, first, deadline, r))
        return r;
    adbwire::ReplyParser second;
    second.feed(first.rest());
    if (!readReply(*s, second, deadline, r))
        return r;
    r.exitCode = 0;
    return r;
}

AdbResult AdbClient::stream(const QString &service, int timeoutMs, QByteArray *raw)
{
    AdbResult r;
    if (!usable(r))
        return r;
    QDeadlineTimer deadline(timeoutMs);
    std::unique_ptr<QTcpSocket> s(open(timeoutMs, r));
    if (!s)
        return r;
    const QByteArray target = adb_.serial().isEmpty() ? QByteArray("host:transport-any")
                                                       : "host:transport:" + adb_.serial().toUtf8();
    if (!sendRequest(*s, target, r))
        return r;
    adbwire::ReplyParser switched;
    if (!readReply(*s, switched, deadline, r))
        return r;
    if (!sendRequest(*s, service.toUtf8(), r))
        return r;
    adbwire::ReplyParser opened;
    opened.feed(switched.rest());
    if (!readReply(*s, opened, deadline, r))
        return r;
    // The service's output runs until the device closes the stream.
    *raw = opened.rest();
    qint64 used = raw->size();
    while (waitMore(*s, deadline, &r.timedOut))
        drainInto(*s, *raw, used);
    drainInto(*s, *raw, used);
    raw->truncate(used);
    if (r.timedOut)
        return r;
    r.exitCode = 0;
    return r;
}

AdbResult AdbClient::exec(const QString &command, int timeoutMs)
{
    QByteArray raw;
    AdbResult r = stream(QStringLiteral("exec:") + command, timeoutMs, &raw);
    r.out = raw;
    return r;
}

AdbResult AdbClient::shell(const QString &command, int timeoutMs)
{
    QByteArray raw;
    if (shellV2) {
        AdbResult r = stream(QStringLiteral("shell,v2,raw:") + command, timeoutMs, &raw);
        // A device without the second protocol refuses the service: plain shell from then on.
        const bool refused = r.started && !r.timedOut && r.exitCode == 1 && r.err.contains("closed");
        if (!refused) {
            if (r.exitCode == 0) {
                adbwire::ShellV2Parser p;
                p.feed(raw);
                r.out = p.out;
                r.err = p.err;
                if (p.malformed() || !p.exited())
                    r.exitCode = -1, r.err += "the device's shell ended without an exit code";
                else
                    r.exitCode = p.exitCode;
            }
            return r;
        }
        shellV2 = false;
    }
    AdbResult r = stream(QStringLiteral("shell:") + command, timeoutMs, &raw);
    r.out = raw;
    return r;
}

} // namespace qv
