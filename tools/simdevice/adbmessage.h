#pragma once
// ADB transport framing: the 24-byte little-endian header plus payload.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace qv::sim {

enum AdbCommand : quint32 {
    A_SYNC = 0x434e5953,
    A_CNXN = 0x4e584e43,
    A_AUTH = 0x48545541,
    A_OPEN = 0x4e45504f,
    A_OKAY = 0x59414b4f,
    A_CLSE = 0x45534c43,
    A_WRTE = 0x45545257,
};

constexpr quint32 kAdbVersion = 0x01000001;
constexpr quint32 kAdbHeaderSize = 24;

struct AdbMessage {
    quint32 command = 0;
    quint32 arg0 = 0;
    quint32 arg1 = 0;
    QByteArray data;
};

QByteArray encodeMessage(const AdbMessage &m);
QString commandName(quint32 command);

// Accumulates bytes from a socket and cuts them into messages. A bad magic or an oversized
// payload is a protocol error: the caller drops the connection.
class AdbFrameReader {
public:
    enum class Status { NeedMore, Message, Error };

    explicit AdbFrameReader(quint32 maxPayload = 16u << 20) : maxPayload_(maxPayload) {}
    void append(const QByteArray &bytes) { buf_.append(bytes); }
    Status next(AdbMessage &out, QString *error = nullptr);
    qsizetype buffered() const { return buf_.size(); }

private:
    QByteArray buf_;
    quint32 maxPayload_;
};

// Little-endian helpers shared by the services.
quint32 readLe32(const char *p);
void appendLe32(QByteArray &out, quint32 v);

} // namespace qv::sim
