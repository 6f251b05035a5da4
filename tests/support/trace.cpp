#include "support/trace.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QThread>

namespace simtest {

TraceEvents TraceReader::read() const
{
    TraceEvents events;
    QFile f(path_);
    if (path_.isEmpty() || !f.open(QIODevice::ReadOnly))
        return events;
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.trimmed().isEmpty())
            continue;
        const QJsonDocument doc = QJsonDocument::fromJson(line);
        if (doc.isObject())
            events.append(doc.object());
    }
    return events;
}

bool TraceReader::waitFor(const EventMatch &match, int timeoutMs) const
{
    return waitUntil([&] { return indexOf(read(), match) >= 0; }, timeoutMs);
}

TraceEvents filterKind(const TraceEvents &events, const QString &kind)
{
    TraceEvents out;
    for (const QJsonObject &o : events)
        if (o.value(QLatin1String("event")).toString() == kind)
            out.append(o);
    return out;
}

int indexOf(const TraceEvents &events, const EventMatch &match, int from)
{
    for (int i = qMax(0, from); i < events.size(); ++i)
        if (match(events.at(i)))
            return i;
    return -1;
}

bool waitUntil(const std::function<bool()> &pred, int timeoutMs)
{
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

int lastCounter(const TraceEvents &events, const char *name)
{
    int v = -1;
    for (const QJsonObject &o : events)
        if (o["event"] == "counter" && o["name"] == name)
            v = o["value"].toInt();
    return v;
}

} // namespace simtest
