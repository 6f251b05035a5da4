// Rune and artifact descriptors (text read from the screen by OCR): parsed or refused, and a
// parsed rune descriptor writes back to text that parses the same.
#include "runes/artifact.h"
#include "runes/descriptor.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    if (const auto d = qv::RuneDescriptor::parse(text)) {
        (void)d->setState(), (void)d->rarityState(), (void)d->slotState(), (void)d->starState(), (void)d->mainState();
        for (int line = 0; line <= 5; ++line)
            if (const qv::RuneSubEntry *e = d->line(line))
                (void)e->number();
        const auto again = qv::RuneDescriptor::parse(d->toString());
        if (!again || again->toString() != d->toString())
            abort();
    }
    QString why;
    (void)qv::artifactCodes(text, &why);
    (void)qv::explainArtifact(text, {});
    (void)qv::artifactVerdictLine(qv::judgeArtifact(text, {}));
    return 0;
}
