#include "vision/capture.h"

#include "device/adb/rawpicture.h"

#include <QtEndian>
#include <cstring>

namespace qv {

namespace {

const char kPngSignature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};

// Walks the chunk list: a stream that ends before IEND was cut short (adb killed, device gone).
bool completePng(const QByteArray &data, QString *why)
{
    if (data.size() < 8 || std::memcmp(data.constData(), kPngSignature, 8) != 0) {
        *why = QStringLiteral("not a PNG picture");
        return false;
    }
    qsizetype pos = 8;
    bool first = true;
    while (pos + 12 <= data.size()) {
        const quint32 len = qFromBigEndian<quint32>(data.constData() + pos);
        const QByteArray type = data.mid(pos + 4, 4);
        if (first && type != "IHDR") {
            *why = QStringLiteral("damaged PNG picture");
            return false;
        }
        first = false;
        if (qint64(len) > data.size() - pos - 12) {
            *why = QStringLiteral("PNG picture cut short");
            return false;
        }
        pos += 12 + qsizetype(len);
        if (type == "IEND")
            return true;
    }
    *why = QStringLiteral("PNG picture cut short");
    return false;
}

} // namespace

QImage PngToBmp(const QImage &picture)
{
    QImage img = picture;
    switch (img.format()) {
    case QImage::Format_RGB32:
        return img;
    case QImage::Format_ARGB32: {
        // Screencaps are RGBA with every alpha 255; drop alpha without touching the colours.
        for (int y = 0; y < img.height(); ++y) {
            auto *row = reinterpret_cast<quint32 *>(img.scanLine(y));
            for (int x = 0, w = img.width(); x < w; ++x)
                row[x] |= 0xff000000u;
        }
        img.reinterpretAsFormat(QImage::Format_RGB32);
        return img;
    }
    default:
        img.convertTo(QImage::Format_RGB32);
        return img;
    }
}

QImage decodeScreenshot(const QByteArray &png, QString *error)
{
    QString why;
    if (png.isEmpty()) {
        why = QStringLiteral("no picture received");
    } else if (completePng(png, &why)) {
        QImage img;
        if (img.loadFromData(png, "PNG") && !img.isNull())
            return PngToBmp(img);
        why = QStringLiteral("damaged PNG picture");
    }
    if (error)
        *error = why;
    return {};
}

QImage CortarImagem(const QImage &source, const QRect &rect)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return {};
    QImage out(rect.size(), QImage::Format_RGB32);
    out.fill(0xff000000u);
    const QImage src = PngToBmp(source);
    const QRect part = rect.intersected(src.rect());
    for (int y = part.top(); y <= part.bottom(); ++y)
        std::memcpy(out.scanLine(y - rect.top()) + (part.left() - rect.left()) * 4,
                    src.constScanLine(y) + part.left() * 4, size_t(part.width()) * 4);
    return out;
}

double screenDifference(const QImage &a, const QImage &b)
{
    if (a.isNull() || b.isNull() || a.size() != b.size())
        return 1.0;
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    constexpr int kNoise = 24; // per channel: below this a pixel counts as unchanged
    qint64 changed = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const QRgb *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            if (p[col] != q[col]
                && (qAbs(qRed(p[col]) - qRed(q[col])) > kNoise || qAbs(qGreen(p[col]) - qGreen(q[col])) > kNoise
                    || qAbs(qBlue(p[col]) - qBlue(q[col])) > kNoise))
                ++changed;
    }
    return double(changed) / (double(x.width()) * x.height());
}

QString screenSizeProblem(const QSize &size, const QString &serial)
{
    if (size == QSize(1280, 720))
        return {};
    return QStringLiteral("the screen of %1 is %2x%3, but every picture search is made for 1280x720 and would find "
                          "nothing; set the size with: adb -s %1 shell wm size 1280x720")
        .arg(serial).arg(size.width()).arg(size.height());
}

} // namespace qv

namespace qv {

QImage decodeCapture(const CaptureData &capture, QString *error)
{
    return capture.encoding == PictureEncoding::Raw ? rawpicture::toImage(capture.picture, error)
                                                    : decodeScreenshot(capture.picture, error);
}

} // namespace qv
