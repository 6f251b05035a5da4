#pragma once
// The shipped demo scenario with some of its counters changed, for tests that run activities on
// the simulated phone, and the headless run's summary line.
#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace simtest {

// The demo as shipped, each counter in `counters` given its new start value in the file that
// defines it; the included files are copied beside each other and named by absolute path.
QByteArray demoScenario(const QJsonObject &counters = {});
// A scenario (as demoScenario gives it) with `faults` (JSON array text) added to its own.
QByteArray withFaults(const QByteArray &scenario, const char *faults);

struct RunSummary {
    QString reason;
    int victories = -1, defeats = -1, kept = -1, sold = -1, refills = -1;
};
// The last line of a headless run: "summary: reason=... victories=... ...". False when missing.
bool parseRunSummary(const QString &out, RunSummary *s);

} // namespace simtest
