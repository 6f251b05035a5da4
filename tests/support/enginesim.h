#pragma once
// The engine against the simulated phone through the real adb: a temporary data folder with
// stand-in templates, the simulator on a free port, HOME in the temporary folder, and the engine's
// own adb server (the port the session derives). Everything started here is ended by process id
// and by port when the fixture goes away.
#include "settings/tdm.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

#include "support/enginefixture.h"
#include "support/trace.h"

namespace enginetest {

class EngineSim {
public:
    EngineSim();
    ~EngineSim();

    // Writes the scenario, generates the stand-ins (program templates and those the scenario
    // names), starts the simulator and points the process's session and data folder at it.
    bool start(const QByteArray &scenarioJson, double timeScale, QString *error);

    QString serial() const { return QStringLiteral("127.0.0.1:%1").arg(simPort_); }
    // The session record for this phone (start() also makes it the process's one).
    qv::Tdm session() const;
    QString dataDir() const { return dir_.filePath(QStringLiteral("data")) + QLatin1Char('/'); }
    QString homeDir() const { return dir_.filePath(QStringLiteral("home")); }
    QString adbPort() const { return adbPort_; }

    simtest::TraceReader traceReader() const { return simtest::TraceReader(dir_.filePath(QStringLiteral("trace.jsonl"))); }
    QList<QJsonObject> trace() const { return traceReader().read(); }
    bool waitTrace(const simtest::EventMatch &pred, int timeoutMs) const { return traceReader().waitFor(pred, timeoutMs); }
    static int indexOf(const QList<QJsonObject> &events, const simtest::EventMatch &pred, int from = 0)
    {
        return simtest::indexOf(events, pred, from);
    }

    // Runs quorvantix-cli with the test's data folder and HOME; stdout in `out`.
    int runCli(const QStringList &args, QString *out, int timeoutMs = 120000);

private:
    QTemporaryDir dir_;
    QProcess sim_;
    quint16 simPort_ = 0;
    QString adbPort_;
    QByteArray oldHome_;
    EngineGlobals globals_; // after dir_: put back before the folder goes
};

// Processes events until `pred` holds or the time runs out.
inline bool waitFor(const std::function<bool()> &pred, int timeoutMs) { return simtest::waitUntil(pred, timeoutMs); }

} // namespace enginetest
