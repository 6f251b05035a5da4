#pragma once
// What `screencap` without -p sends: a little-endian header (width, height, pixel format, and on
// newer systems a colour space), then the rows of pixels with nothing between them. The header
// has no version field: its layout shows in the total size (16 bytes with the colour space,
// 12 without).
#include <QByteArray>
#include <QImage>
#include <QString>

namespace qv::rawpicture {

// Pixel formats of the Android graphics headers that we read.
enum Format : quint32 { RGBA_8888 = 1, RGBX_8888 = 2 };

struct Header {
    quint32 width = 0, height = 0, format = 0;
    int version = -1;   // 1: with colour space (16 bytes), 0: without (12 bytes)
    int headerSize = 0; // where the pixels start
};

enum class Check {
    Ok,
    UnknownFormat, // a layout we do not read: ask for PNG instead
    CutShort,      // fewer bytes than the header promises
    WrongSize,     // more bytes, or a size no header layout explains
};

// Reads the header and checks the size against it.
Check inspect(const QByteArray &data, Header *header, QString *why = nullptr);
bool supportedFormat(quint32 format);
// The picture as Format_RGB32 (what the PNG path gives); null, with the reason, when it fails the
// checks (any failure, UnknownFormat included, is a failed capture here).
QImage toImage(const QByteArray &data, QString *why = nullptr);

} // namespace qv::rawpicture
