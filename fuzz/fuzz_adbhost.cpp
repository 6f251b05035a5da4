// The adb server's answers as the in-process client reads them, and raw screenshots: replies and
// shell packets arriving in arbitrary pieces parse to the same result as in one piece, and a raw
// picture is either refused or converted into an image of the size its header states.
#include "device/adb/framing.h"
#include "device/adb/rawpicture.h"

#include <cstdlib>

using namespace qv;

namespace {

void reply(const QByteArray &bytes, qsizetype piece, bool withPayload)
{
    adbwire::ReplyParser whole(withPayload), pieces(withPayload);
    whole.feed(bytes);
    for (qsizetype at = 0; at < bytes.size() && pieces.state() == adbwire::ReplyParser::State::Pending; at += piece)
        pieces.feed(bytes.mid(at, piece));
    if (whole.state() != pieces.state())
        abort();
    if (whole.state() != adbwire::ReplyParser::State::Pending && whole.state() != adbwire::ReplyParser::State::Malformed
        && whole.payload() != pieces.payload())
        abort();
}

void shell(const QByteArray &bytes, qsizetype piece)
{
    adbwire::ShellV2Parser whole, pieces;
    whole.feed(bytes);
    for (qsizetype at = 0; at < bytes.size() && !pieces.malformed(); at += piece)
        pieces.feed(bytes.mid(at, piece));
    if (whole.malformed() != pieces.malformed())
        abort();
    if (!whole.malformed() && (whole.out != pieces.out || whole.err != pieces.err || whole.exitCode != pieces.exitCode))
        abort();
}

void raw(const QByteArray &bytes)
{
    rawpicture::Header h;
    const rawpicture::Check c = rawpicture::inspect(bytes, &h);
    const QImage img = rawpicture::toImage(bytes);
    if (c == rawpicture::Check::Ok && (img.isNull() || img.width() != int(h.width) || img.height() != int(h.height)))
        abort();
    if (c != rawpicture::Check::Ok && !img.isNull())
        abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the parser and the piece size; the rest is what the server sent.
    const QByteArray bytes(reinterpret_cast<const char *>(data) + 1, qsizetype(size - 1));
    const qsizetype piece = 1 + (data[0] >> 2) % 32;
    switch (data[0] & 3) {
    case 0: reply(bytes, piece, false); break;
    case 1: reply(bytes, piece, true); break;
    case 2: shell(bytes, piece); break;
    default: raw(bytes); break;
    }
    return 0;
}
