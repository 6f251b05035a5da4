// The simulated phone's shell splitter: any command line is split or refused with a syntax
// error, and a word quoted by shellQuote comes back unchanged.
#include "shellsplit.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString line = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const qv::sim::ShellParse p = qv::sim::splitShellLine(line);
    if (!p.ok && p.error.isEmpty())
        abort();
    // Quoting round-trips for words without NUL (the shell cannot carry those).
    if (!line.contains(QChar(0))) {
        const qv::sim::ShellParse q = qv::sim::splitShellLine(qv::sim::shellQuote(line));
        if (!q.ok || q.steps.size() != 1 || q.steps[0].pipeline.size() != 1 || q.steps[0].pipeline[0] != QStringList{line})
            abort();
    }
    return 0;
}
