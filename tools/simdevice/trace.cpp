#include "trace.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace qv::sim {

bool Trace::open(const QString &path, QString *error)
{
    file_.setFileName(path);
    if (!file_.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        if (error)
            *error = QStringLiteral("cannot open trace file %1: %2").arg(path, file_.errorString());
        return false;
    }
    return true;
}

void Trace::write(qint64 t, const QString &event, QJsonObject fields)
{
    if (!file_.isOpen())
        return;
    fields.insert(QStringLiteral("t"), double(t));
    fields.insert(QStringLiteral("event"), event);
    file_.write(QJsonDocument(fields).toJson(QJsonDocument::Compact));
    file_.write("\n");
    file_.flush();
}

void Trace::screen(qint64 t, const QString &name)
{
    write(t, QStringLiteral("screen"), {{QStringLiteral("name"), name}});
}

void Trace::tap(qint64 t, int x, int y, const QString &target)
{
    write(t, QStringLiteral("tap"),
          {{QStringLiteral("x"), x}, {QStringLiteral("y"), y},
           {QStringLiteral("target"), target.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(target)}});
}

void Trace::swipe(qint64 t, int x1, int y1, int x2, int y2, int ms)
{
    write(t, QStringLiteral("swipe"),
          {{QStringLiteral("x1"), x1}, {QStringLiteral("y1"), y1}, {QStringLiteral("x2"), x2},
           {QStringLiteral("y2"), y2}, {QStringLiteral("ms"), ms}});
}

void Trace::command(qint64 t, const QStringList &argv)
{
    write(t, QStringLiteral("command"), {{QStringLiteral("argv"), QJsonArray::fromStringList(argv)}});
}

void Trace::counter(qint64 t, const QString &name, qint64 value)
{
    write(t, QStringLiteral("counter"), {{QStringLiteral("name"), name}, {QStringLiteral("value"), double(value)}});
}

void Trace::fault(qint64 t, const QString &kind)
{
    write(t, QStringLiteral("fault"), {{QStringLiteral("kind"), kind}});
}

} // namespace qv::sim
