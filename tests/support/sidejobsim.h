#pragma once
// The demo phone with its counters changed where they are defined, and an engine made by the
// composition root that drives it through the real adb, for the side jobs' runs (magic shop,
// world boss, daily quest). Collects the status texts the engine shows.
#include "support/enginesim.h"

#include <QJsonObject>
#include <QStringList>
#include <memory>

namespace qv {
class Bot;
}

namespace enginetest {

// The shipped demo with `counters` changed in the file that defines each of them; the files are
// copied to a folder of their own and the demo names them by absolute path.
QByteArray demoScenario(const QJsonObject &counters = {});

struct SideJobRun {
    EngineSim sim;
    std::unique_ptr<qv::Bot> bot;
    QStringList statuses;
    bool finished = false;

    // Starts the phone and an engine with adb input and "When finish" = stop.
    bool start(const QJsonObject &counters, double timeScale, QString *error);
    // Waits for the run to reach "When finish" (or to stop).
    bool waitFinished(int timeoutMs);
    // Screens entered, in order.
    QStringList screens() const;
    int count(const char *event, const char *key, const QString &value) const;
    int counter(const char *name) const;
    // The phone's last events, for a failure message.
    QString tail(int n = 40) const;
    ~SideJobRun();
};

} // namespace enginetest
