// img/config.txt: the remembered tap areas, one line per picture, edited by users by hand.
#include "device/input.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList lines = text.split(QLatin1Char('\n'));
    // Look up the name each line starts with, and one no line has.
    for (const QString &line : lines.mid(0, 8)) {
        const QString name = line.section(QLatin1Char(';'), 0, 0).section(QLatin1Char(','), 0, 0);
        (void)qv::rememberedTapArea(lines, name);
    }
    (void)qv::rememberedTapArea(lines, QStringLiteral("SW-Batalha.bmp"));
    return 0;
}
