#pragma once
// Starts the simulated phone and a private adb server (own port, own HOME), and ends both by
// their process id and port when the test is over.
#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

#include "support/trace.h"

namespace simtest {

struct AdbResult {
    QByteArray out;
    QByteArray err;
    int code = -1;
    QString text() const { return QString::fromUtf8(out + err); }
};

// A port nobody listens on now, looked for from a per-process base away from 5555-5585.
quint16 freePort(int offset = 0);

// Starts the simulated phone on a free port (its own choice) and answers the port it listens on, or
// 0 with the reason in `error`.
quint16 startSimulator(QProcess &sim, const QString &scenario, const QString &templates, const QString &trace,
                       double timeScale, QString *error);

class SimHarness {
public:
    SimHarness();
    ~SimHarness();

    // Writes the scenario, starts the simulator on a free port and connects the adb server to it.
    bool start(const QByteArray &scenarioJson, double timeScale = 0.01, QString *error = nullptr);
    QString serial() const { return QStringLiteral("127.0.0.1:%1").arg(simPort_); }
    quint16 simPort() const { return simPort_; }
    quint16 adbPort() const { return adbPort_; }
    QString dir() const { return dir_.path(); }
    QString templatesDir() const { return dir_.filePath(QStringLiteral("img")); }
    QString scenarioPath() const { return dir_.filePath(QStringLiteral("scenario.json")); }

    AdbResult adb(const QStringList &args, int timeoutMs = 20000);
    AdbResult device(const QStringList &args, int timeoutMs = 20000); // adds -s serial
    bool connect(int attempts = 20);

    TraceReader traceReader() const { return TraceReader(dir_.filePath(QStringLiteral("trace.jsonl"))); }
    QList<QJsonObject> trace() const;
    // Polls the trace until `pred` holds for one event (true) or the time runs out (false).
    bool waitTrace(const std::function<bool(const QJsonObject &)> &pred, int timeoutMs = 5000) const;
    bool simRunning() const { return sim_.state() == QProcess::Running; }
    QByteArray simStderr();

private:
    QTemporaryDir dir_;
    QProcess sim_;
    quint16 simPort_ = 0;
    quint16 adbPort_ = 0;
    bool adbStarted_ = false;
};

} // namespace simtest
