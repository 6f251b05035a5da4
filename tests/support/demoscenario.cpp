#include "support/demoscenario.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace simtest {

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
        QString owner = QStringLiteral("demo.json");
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
    QJsonObject doc = files.value(QStringLiteral("demo.json"));
    QJsonArray includes;
    for (const QJsonValue &v : doc["include"].toArray())
        includes.append(copy.absoluteFilePath(v.toString()));
    doc["include"] = includes;
    return QJsonDocument(doc).toJson();
}

QByteArray withFaults(const QByteArray &scenario, const char *faults)
{
    if (scenario.isEmpty())
        return {};
    QJsonObject doc = QJsonDocument::fromJson(scenario).object();
    QJsonArray all = doc["faults"].toArray();
    for (const QJsonValue &v : QJsonDocument::fromJson(faults).array())
        all.append(v);
    doc["faults"] = all;
    return QJsonDocument(doc).toJson();
}

bool parseRunSummary(const QString &out, RunSummary *s)
{
    static const QRegularExpression re(
        "^summary: reason=(\\w+) victories=(\\d+) defeats=(\\d+) kept=(\\d+) sold=(\\d+) refills=(\\d+) minutes=\\d+( \\w+=\\S+)*$");
    const auto m = re.match(out.trimmed().split('\n').last().trimmed());
    if (!m.hasMatch())
        return false;
    *s = {m.captured(1), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt(), m.captured(5).toInt(),
          m.captured(6).toInt()};
    return true;
}

} // namespace simtest
