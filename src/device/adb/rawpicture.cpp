#include "device/adb/rawpicture.h"

#include <QtEndian>

namespace qv::rawpicture {

namespace {
// Larger than any phone screen; a header claiming more is noise, not a picture.
constexpr quint32 kMaxSide = 16384;

Check say(Check c, QString *why, const QString &text)
{
    if (why)
        *why = text;
    return c;
}
} // namespace

bool supportedFormat(quint32 format) { return format == RGBA_8888 || format == RGBX_8888; }

Check inspect(const QByteArray &data, Header *h, QString *why)
{
    if (data.size() < 12)
        return say(Check::CutShort, why, QStringLiteral("raw picture cut short"));
    const char *p = data.constData();
    h->width = qFromLittleEndian<quint32>(p);
    h->height = qFromLittleEndian<quint32>(p + 4);
    h->format = qFromLittleEndian<quint32>(p + 8);
    if (h->width == 0 || h->height == 0 || h->width > kMaxSide || h->height > kMaxSide)
        return say(Check::WrongSize, why, QStringLiteral("raw picture with an impossible size"));
    const qint64 size = data.size();
    if (!supportedFormat(h->format)) {
        // Only a whole picture in another layout asks for PNG; noise that merely looks like a
        // header stays a failed capture.
        const qint64 area = qint64(h->width) * h->height;
        for (int bytes = 1; bytes <= 8; ++bytes)
            if (size == 12 + area * bytes || size == 16 + area * bytes)
                return say(Check::UnknownFormat, why, QStringLiteral("raw picture in pixel format %1").arg(h->format));
        return say(Check::WrongSize, why, QStringLiteral("raw picture of the wrong size"));
    }
    const qint64 pixels = qint64(h->width) * h->height * 4;
    if (size == 16 + pixels) {
        h->version = 1;
        h->headerSize = 16;
    } else if (size == 12 + pixels) {
        h->version = 0;
        h->headerSize = 12;
    } else if (size < 12 + pixels) {
        return say(Check::CutShort, why, QStringLiteral("raw picture cut short"));
    } else {
        return say(Check::WrongSize, why, QStringLiteral("raw picture of the wrong size"));
    }
    return Check::Ok;
}

QImage toImage(const QByteArray &data, QString *why)
{
    Header h;
    if (data.isEmpty()) {
        if (why)
            *why = QStringLiteral("no picture received");
        return {};
    }
    if (inspect(data, &h, why) != Check::Ok)
        return {};
    // Alpha is ignored either way (screens are opaque), as the PNG path drops it.
    const QImage view(reinterpret_cast<const uchar *>(data.constData()) + h.headerSize, int(h.width), int(h.height),
                      qsizetype(h.width) * 4, QImage::Format_RGBX8888);
    return view.convertToFormat(QImage::Format_RGB32);
}

} // namespace qv::rawpicture
