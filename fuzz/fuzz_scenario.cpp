// The simulated phone's scenario file: any JSON is loaded or refused with a message, never with a
// crash or an allocation the size of a number in it.
#include "scenario.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray json(reinterpret_cast<const char *>(data), qsizetype(size));
    QString error;
    // Includes resolve against a folder that does not exist: only this input is read.
    const auto s = qv::sim::parseScenario(json, QStringLiteral("/nonexistent-fuzz-dir"), &error);
    if (!s && error.isEmpty())
        abort();
    return 0;
}
