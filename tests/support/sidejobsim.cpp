#include "support/sidejobsim.h"

#include "app/compose/activities.h"
#include "engine/bot.h"
#include "settings/tdm.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QThread>

namespace enginetest {

QByteArray demoScenario(const QJsonObject &counters)
{
    static QTemporaryDir copies;
    static int calls = 0;
    const QDir shipped(QStringLiteral(QUORVANTIX_SOURCE_DIR "/data/scenarios"));
    const QDir copy(copies.filePath(QString::number(++calls)));
    if (!copies.isValid() || !QDir().mkpath(copy.path()))
        return {};
    QMap<QString, QJsonObject> files;
    for (const QString &name : shipped.entryList({"*.json"}, QDir::Files)) {
        QFile f(shipped.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        files[name] = QJsonDocument::fromJson(f.readAll()).object();
    }
    for (auto it = counters.begin(); it != counters.end(); ++it) {
        QString owner = "demo.json";
        for (auto file = files.begin(); file != files.end(); ++file)
            if (file.value()["counters"].toObject().contains(it.key()))
                owner = file.key();
        QJsonObject c = files[owner]["counters"].toObject();
        c[it.key()] = it.value();
        files[owner]["counters"] = c;
    }
    for (auto file = files.begin(); file != files.end(); ++file) {
        QFile f(copy.filePath(file.key()));
        if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(file.value()).toJson()) < 0)
            return {};
    }
    QJsonObject doc = files.value("demo.json");
    QJsonArray includes;
    for (const QJsonValue &v : doc["include"].toArray())
        includes.append(copy.absoluteFilePath(v.toString()));
    doc["include"] = includes;
    return QJsonDocument(doc).toJson();
}

bool SideJobRun::start(const QJsonObject &counters, double timeScale, QString *error)
{
    const QByteArray json = demoScenario(counters);
    if (json.isEmpty()) {
        *error = QStringLiteral("cannot copy the demo scenario");
        return false;
    }
    if (!sim.start(json, timeScale, error))
        return false;
    bot = qv::makeEngine();
    bot->timers().rescale();
    bot->setSession(qv::dm());
    bot->settings().setIndex(qv::Ctl::rgClicks, 1); // adb input
    bot->settings().setIndex(qv::Ctl::rgFinish, 1); // stop
    bot->setShutdownAction([] {});
    bot->setMonitorPower([](bool) {});
    bot->setMouseAvailable(false, QStringLiteral("no desktop in tests"));
    QObject::connect(bot.get(), &qv::Bot::statusText, [this](const QString &t) { statuses << t; });
    QObject::connect(bot.get(), &qv::Bot::finishReached, [this](int) { finished = true; });
    for (int i = 0; i < 20; ++i) {
        const qv::AdbResult r = bot->adb().runServer({QStringLiteral("connect"), sim.serial()}, 20000);
        if (QString::fromLocal8Bit(r.out).contains(QLatin1String("connected to")))
            return waitFor([&] { return bot->adb().run({QStringLiteral("get-state")}).out.trimmed() == "device"; }, 10000);
        QThread::msleep(200);
    }
    *error = QStringLiteral("the engine's adb server cannot reach the simulator");
    return false;
}

bool SideJobRun::waitFinished(int timeoutMs)
{
    return waitFor([&] { return finished || bot->phase() == qv::RunPhase::Stopped; }, timeoutMs);
}

QStringList SideJobRun::screens() const
{
    QStringList out;
    for (const QJsonObject &o : sim.trace())
        if (o["event"] == "screen")
            out << o["name"].toString();
    return out;
}

int SideJobRun::count(const char *event, const char *key, const QString &value) const
{
    int n = 0;
    for (const QJsonObject &o : sim.trace())
        if (o["event"] == QLatin1String(event) && o[QLatin1String(key)] == value)
            ++n;
    return n;
}

int SideJobRun::counter(const char *name) const { return simtest::lastCounter(sim.trace(), name); }

QString SideJobRun::tail(int n) const
{
    const QList<QJsonObject> trace = sim.trace();
    QString t;
    int shown = 0;
    for (qsizetype i = trace.size() - 1; i >= 0 && shown < n; --i) {
        const QJsonObject &o = trace[i];
        if (o["event"] == "command")
            continue;
        ++shown;
        t.prepend(QStringLiteral("\n%1 %2 %3 %4 %5,%6 value=%7")
                      .arg(o["t"].toInteger())
                      .arg(o["event"].toString(), o["name"].toString(), o["target"].toString())
                      .arg(o["x"].toInt())
                      .arg(o["y"].toInt())
                      .arg(o["value"].toInt()));
    }
    return t + QStringLiteral("\nstatus: ") + statuses.join(QStringLiteral(" | ")).right(800);
}

SideJobRun::~SideJobRun()
{
    if (bot && bot->phase() != qv::RunPhase::Stopped)
        bot->Parar();
    bot.reset();
}

} // namespace enginetest
