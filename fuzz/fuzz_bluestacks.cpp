// bluestacks.conf as the emulator writes it (or anything else found under that name).
#include "device/emulators.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto instances = qv::parseBlueStacksConf(text);
    (void)qv::blueStacks5Entries(instances, {QStringLiteral("BlueStacks App Player"), QStringLiteral("Pie64")});
    return 0;
}
