// Pictures from outside: a screenshot's PNG bytes from the device, and template files (BMP or
// PNG) users put in img/. Decoded or refused; a decoded template searches a screen safely.
#include "vision/capture.h"
#include "vision/matcher.h"
#include "vision/templates.h"

#include <QGuiApplication>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>
#include <cstdlib>

namespace {
QTemporaryDir *dir;
QImage *screen;
}

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv); // image format plugins
    QImageReader::setAllocationLimit(64); // MB: the fuzzer's memory limit is for finding our faults
    dir = new QTemporaryDir;
    screen = new QImage(64, 48, QImage::Format_RGB32);
    screen->fill(0xff336699u);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    const QImage shot = qv::decodeScreenshot(bytes, &error);
    if (shot.isNull() && error.isEmpty())
        abort();

    // A fresh name each time: the cache keys on size and modification time.
    static int n = 0;
    const QString path = dir->filePath(QStringLiteral("t%1.bmp").arg(++n % 2));
    QFile::remove(path);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        abort();
    f.write(bytes);
    f.close();
    qv::TemplateCache cache;
    if (const auto tpl = cache.get(path, &error)) {
        if (tpl->width() <= 256 && tpl->height() <= 256) {
            (void)qv::findTemplate(*screen, *tpl, 10, screen->rect());
            (void)qv::findTemplate(*screen, *tpl, 200, QRect(-5, -5, 30, 30));
        }
    }
    return 0;
}
