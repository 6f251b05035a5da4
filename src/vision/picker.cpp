#include "vision/picker.h"

#include "platform/desktop.h"
#include "core/datadir.h"
#include "vision/pictures.h"
#include "vision/vision.h"

#include <QDir>
#include <QFileInfo>

namespace qv {

QImage CapturaTela(int x, int y, int width, int height)
{
    if (width <= 0 || height <= 0 || !desktop().available())
        return {};
    return desktop().capture(QRect(x, y, width, height));
}

QString pickerDebugPicture(const QString &name)
{
    const QString cleaned = LimpaNomeArquivo(name.trimmed());
    if (cleaned.isEmpty() || cleaned.startsWith(QLatin1Char('.')))
        return {};
    const QString path = dataDir() + QStringLiteral("Debug/") + cleaned + QStringLiteral(".bmp");
    return QFileInfo(path).isFile() ? path : QString();
}

QImage pickerPicture(Vision &vision, const QString &name)
{
    const QString debug = pickerDebugPicture(name);
    if (!debug.isEmpty()) {
        QImage img(debug);
        if (!img.isNull())
            return img;
    }
    vision.CapturarTelaADB();
    const QImage shot = vision.ImagemBS;
    if (!shot.isNull()) {
        QDir().mkpath(dataDir() + QStringLiteral("ADB"));
        shot.save(dataDir() + QStringLiteral("ADB/screen.bmp"), "BMP");
    }
    return shot;
}

QImage zoomAround(const QImage &picture, const QPoint &centre, int radius, int factor)
{
    radius = std::max(0, radius);
    factor = std::max(1, factor);
    const int side = 2 * radius + 1;
    QImage out(side * factor, side * factor, QImage::Format_RGB32);
    out.fill(0xff000000u);
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i) {
            const QPoint p(centre.x() - radius + i, centre.y() - radius + j);
            if (!picture.valid(p))
                continue;
            const QRgb c = picture.pixel(p) | 0xff000000u;
            for (int y = 0; y < factor; ++y) {
                auto *row = reinterpret_cast<QRgb *>(out.scanLine(j * factor + y));
                std::fill(row + i * factor, row + (i + 1) * factor, c);
            }
        }
    return out;
}

QString pickedRectangleText(const QPoint &first, const QPoint &second)
{
    return QStringLiteral("%1, %2, %3, %4").arg(first.x()).arg(first.y()).arg(second.x()).arg(second.y());
}

} // namespace qv
