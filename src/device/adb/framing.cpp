#include "device/adb/framing.h"

#include <QtEndian>

namespace qv::adbwire {

QByteArray encodeRequest(const QByteArray &request)
{
    if (request.size() > 0xffff)
        return {};
    return QByteArray::number(request.size(), 16).rightJustified(4, '0') + request;
}

int parseHex4(const char *p)
{
    int v = 0;
    for (int i = 0; i < 4; ++i) {
        const char c = p[i];
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else
            return -1;
        v = v * 16 + d;
    }
    return v;
}

ReplyParser::State ReplyParser::fail(const char *why)
{
    payload_ = why;
    return state_ = State::Malformed;
}

ReplyParser::State ReplyParser::feed(const QByteArray &bytes)
{
    if (state_ != State::Pending) {
        rest_ += bytes;
        return state_;
    }
    buf_ += bytes;
    if (buf_.size() < 4)
        return state_;
    const QByteArray word = buf_.left(4);
    if (word == "OKAY")
        failing_ = false;
    else if (word == "FAIL")
        failing_ = true;
    else
        return fail("the adb server answered neither OKAY nor FAIL");
    if (!failing_ && !withPayload_) {
        rest_ = buf_.mid(4);
        buf_.clear();
        return state_ = State::Okay;
    }
    if (buf_.size() < 8)
        return state_;
    const int len = parseHex4(buf_.constData() + 4);
    if (len < 0)
        return fail("the adb server sent a length that is not four hex digits");
    if (buf_.size() < 8 + len)
        return state_;
    payload_ = buf_.mid(8, len);
    rest_ = buf_.mid(8 + len);
    buf_.clear();
    return state_ = failing_ ? State::Failed : State::Okay;
}

bool ShellV2Parser::feed(const QByteArray &bytes)
{
    // One packet is never larger than the transport's largest message; a bigger length is noise.
    constexpr quint32 kMaxPacket = 16u << 20;
    buf_ += bytes;
    qsizetype pos = 0;
    while (!malformed_ && buf_.size() - pos >= 5) {
        const quint8 id = quint8(buf_[pos]);
        const quint32 len = qFromLittleEndian<quint32>(buf_.constData() + pos + 1);
        if (len > kMaxPacket) {
            malformed_ = true;
            break;
        }
        if (buf_.size() - pos - 5 < qsizetype(len))
            break;
        const QByteArray data = buf_.mid(pos + 5, len);
        if (id == 1)
            out += data;
        else if (id == 2)
            err += data;
        else if (id == 3)
            exitCode = data.isEmpty() ? 0 : quint8(data[0]);
        pos += 5 + len;
    }
    buf_.remove(0, pos);
    return !malformed_;
}

} // namespace qv::adbwire
