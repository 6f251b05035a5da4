#include "support/enginesim.h"

#include "support/simharness.h"

#include "settings/tdm.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcessEnvironment>
#include <QRegularExpression>

namespace enginetest {

EngineSim::EngineSim() : oldHome_(qgetenv("HOME")) {}

EngineSim::~EngineSim()
{
    if (!adbPort_.isEmpty()) {
        QProcess kill;
        kill.start(QStringLiteral("adb"), {QStringLiteral("-P"), adbPort_, QStringLiteral("kill-server")});
        kill.waitForFinished(10000);
    }
    if (sim_.state() != QProcess::NotRunning) {
        sim_.kill(); // by its own process id
        sim_.waitForFinished(5000);
    }
    qputenv("HOME", oldHome_);
}

bool EngineSim::start(const QByteArray &scenarioJson, double timeScale, QString *error)
{
    auto fail = [error](const QString &m) {
        *error = m;
        return false;
    };
    if (!dir_.isValid())
        return fail(QStringLiteral("no temporary folder"));
    QDir().mkpath(dir_.filePath(QStringLiteral("scenarios")));
    QDir().mkpath(homeDir());
    QDir().mkpath(dataDir() + QStringLiteral("img"));
    const QString scenario = dir_.filePath(QStringLiteral("scenarios/test.json"));
    QFile f(scenario);
    if (!f.open(QIODevice::WriteOnly) || f.write(scenarioJson) != scenarioJson.size())
        return fail(QStringLiteral("cannot write the scenario"));
    f.close();
    // The shipped world files beside it, so a scenario built from the demo finds what it includes.
    const QDir shipped(QStringLiteral(QUORVANTIX_SOURCE_DIR "/data/scenarios"));
    for (const QString &name : shipped.entryList({QStringLiteral("*.json")}, QDir::Files))
        QFile::copy(shipped.filePath(name), dir_.filePath(QStringLiteral("scenarios/") + name));

    // adb keeps its keys and state under HOME: this test's own.
    qputenv("HOME", homeDir().toLocal8Bit());
    QString out;
    if (runCli({QStringLiteral("templates"), QStringLiteral("generate"), dataDir() + QStringLiteral("img"),
                QStringLiteral("--scenarios"), dir_.filePath(QStringLiteral("scenarios"))},
               &out, 60000)
        != 0)
        return fail(QStringLiteral("templates generate failed: ") + out);

    QString why;
    simPort_ = simtest::startSimulator(sim_, scenario, dataDir() + QStringLiteral("img"),
                                       dir_.filePath(QStringLiteral("trace.jsonl")), timeScale, &why);
    if (!simPort_)
        return fail(why);

    globals_.pointAt(dataDir(), serial(), timeScale);
    adbPort_ = qv::dm().Porta;
    return true;
}

qv::Tdm EngineSim::session() const
{
    qv::Tdm s;
    s.QuorvaDir = dataDir();
    s.setDevice(serial());
    return s;
}

int EngineSim::runCli(const QStringList &args, QString *out, int timeoutMs)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), homeDir());
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral(QV_BIN_DIR "/quorvantix-cli"), QStringList{QStringLiteral("--data-dir"), dataDir()} + args);
    if (!p.waitForStarted(5000))
        return -1;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished(2000);
        *out = QString::fromUtf8(p.readAll());
        return -2;
    }
    *out = QString::fromUtf8(p.readAll());
    return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
}

} // namespace enginetest
