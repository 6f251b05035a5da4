#include "adbmessage.h"

namespace qv::sim {

quint32 readLe32(const char *p)
{
    const auto *u = reinterpret_cast<const uchar *>(p);
    return quint32(u[0]) | (quint32(u[1]) << 8) | (quint32(u[2]) << 16) | (quint32(u[3]) << 24);
}

void appendLe32(QByteArray &out, quint32 v)
{
    const char b[4] = {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff)};
    out.append(b, 4);
}

QByteArray encodeMessage(const AdbMessage &m)
{
    QByteArray out;
    out.reserve(kAdbHeaderSize + m.data.size());
    quint32 sum = 0;
    for (char c : m.data)
        sum += uchar(c);
    appendLe32(out, m.command);
    appendLe32(out, m.arg0);
    appendLe32(out, m.arg1);
    appendLe32(out, quint32(m.data.size()));
    appendLe32(out, sum);
    appendLe32(out, m.command ^ 0xffffffffu);
    out.append(m.data);
    return out;
}

QString commandName(quint32 command)
{
    switch (command) {
    case A_SYNC: return QStringLiteral("SYNC");
    case A_CNXN: return QStringLiteral("CNXN");
    case A_AUTH: return QStringLiteral("AUTH");
    case A_OPEN: return QStringLiteral("OPEN");
    case A_OKAY: return QStringLiteral("OKAY");
    case A_CLSE: return QStringLiteral("CLSE");
    case A_WRTE: return QStringLiteral("WRTE");
    default: return QStringLiteral("0x%1").arg(command, 8, 16, QLatin1Char('0'));
    }
}

AdbFrameReader::Status AdbFrameReader::next(AdbMessage &out, QString *error)
{
    if (buf_.size() < qsizetype(kAdbHeaderSize))
        return Status::NeedMore;
    const char *p = buf_.constData();
    const quint32 command = readLe32(p);
    const quint32 length = readLe32(p + 12);
    const quint32 magic = readLe32(p + 20);
    if (magic != (command ^ 0xffffffffu)) {
        if (error)
            *error = QStringLiteral("bad magic for command %1").arg(commandName(command));
        return Status::Error;
    }
    if (length > maxPayload_) {
        if (error)
            *error = QStringLiteral("payload of %1 bytes is too large").arg(length);
        return Status::Error;
    }
    if (buf_.size() < qsizetype(kAdbHeaderSize + length))
        return Status::NeedMore;
    out.command = command;
    out.arg0 = readLe32(p + 4);
    out.arg1 = readLe32(p + 8);
    out.data = buf_.mid(kAdbHeaderSize, length);
    buf_.remove(0, kAdbHeaderSize + length);
    return Status::Message;
}

} // namespace qv::sim
