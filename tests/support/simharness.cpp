#include "simharness.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTcpServer>
#include <QThread>
#include <unistd.h>

namespace simtest {

quint16 freePort(int offset)
{
    static int next = 0;
    const int base = 40000 + int(getpid() % 10000) * 2;
    for (int i = 0; i < 400; ++i) {
        int p = base + offset + next++;
        if (p > 65000)
            p = 40000 + (p % 25000);
        if (p >= 5555 && p <= 5585)
            continue;
        QTcpServer probe;
        if (probe.listen(QHostAddress::LocalHost, quint16(p))) {
            probe.close();
            return quint16(p);
        }
    }
    return 0;
}

quint16 startSimulator(QProcess &sim, const QString &scenario, const QString &templates, const QString &trace,
                       double timeScale, QString *error)
{
    auto fail = [error](const QString &m) -> quint16 {
        if (error)
            *error = m;
        return 0;
    };
    sim.setProgram(QStringLiteral(QV_BIN_DIR "/quorvantix-simdevice"));
    sim.setArguments({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--scenario"), scenario,
                      QStringLiteral("--templates"), templates, QStringLiteral("--trace"), trace,
                      QStringLiteral("--time-scale"), QString::number(timeScale)});
    sim.start();
    if (!sim.waitForStarted(5000))
        return fail(QStringLiteral("simulator did not start: ") + sim.errorString());
    static const QRegularExpression re(QStringLiteral("listening on 127\\.0\\.0\\.1:(\\d+)"));
    QByteArray out;
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < 10000) {
        sim.waitForReadyRead(200);
        out += sim.readAllStandardOutput();
        const auto m = re.match(QString::fromUtf8(out));
        if (m.hasMatch())
            return quint16(m.captured(1).toUInt());
        if (sim.state() != QProcess::Running)
            return fail(QStringLiteral("simulator ended: ") + QString::fromUtf8(sim.readAllStandardError()));
    }
    return fail(QStringLiteral("simulator never said where it listens"));
}

SimHarness::SimHarness() = default;

SimHarness::~SimHarness()
{
    if (adbStarted_) {
        QProcess kill;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), dir_.path());
        kill.setProcessEnvironment(env);
        kill.start(QStringLiteral("adb"), {QStringLiteral("-P"), QString::number(adbPort_), QStringLiteral("kill-server")});
        kill.waitForFinished(10000);
    }
    if (sim_.state() != QProcess::NotRunning) {
        sim_.kill(); // by its own pid
        sim_.waitForFinished(5000);
    }
}

bool SimHarness::start(const QByteArray &scenarioJson, double timeScale, QString *error)
{
    auto fail = [error](const QString &m) {
        if (error)
            *error = m;
        return false;
    };
    if (!dir_.isValid())
        return fail(QStringLiteral("no temporary folder"));
    QDir().mkpath(templatesDir());
    QFile f(scenarioPath());
    if (!f.open(QIODevice::WriteOnly) || f.write(scenarioJson) != scenarioJson.size())
        return fail(QStringLiteral("cannot write the scenario"));
    f.close();

    QString why;
    simPort_ = startSimulator(sim_, scenarioPath(), templatesDir(), dir_.filePath(QStringLiteral("trace.jsonl")),
                              timeScale, &why);
    if (!simPort_)
        return fail(why);
    adbPort_ = freePort(5000);
    adbStarted_ = true;
    if (!connect())
        return fail(QStringLiteral("adb could not connect"));
    return true;
}

AdbResult SimHarness::adb(const QStringList &args, int timeoutMs)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), dir_.path()); // keys and state of this test only
    env.remove(QStringLiteral("ANDROID_SDK_HOME"));
    env.remove(QStringLiteral("ADB_VENDOR_KEYS"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("adb"), QStringList{QStringLiteral("-P"), QString::number(adbPort_)} + args);
    AdbResult r;
    if (!p.waitForStarted(5000))
        return r;
    p.closeWriteChannel();
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(2000);
        return r;
    }
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    return r;
}

AdbResult SimHarness::device(const QStringList &args, int timeoutMs)
{
    return adb(QStringList{QStringLiteral("-s"), serial()} + args, timeoutMs);
}

bool SimHarness::connect(int attempts)
{
    for (int i = 0; i < attempts; ++i) {
        const AdbResult r = adb({QStringLiteral("connect"), serial()});
        if (r.text().contains(QStringLiteral("connected to"))) {
            // The first command after connecting may find the device still "connecting".
            for (int j = 0; j < 50; ++j) {
                if (adb({QStringLiteral("devices")}).text().contains(serial() + QStringLiteral("\tdevice")))
                    return true;
                QThread::msleep(100);
            }
        }
        QThread::msleep(200);
    }
    return false;
}

QList<QJsonObject> SimHarness::trace() const { return traceReader().read(); }

bool SimHarness::waitTrace(const std::function<bool(const QJsonObject &)> &pred, int timeoutMs) const
{
    return traceReader().waitFor(pred, timeoutMs);
}

QByteArray SimHarness::simStderr() { return sim_.readAllStandardError(); }

} // namespace simtest
