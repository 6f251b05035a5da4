#pragma once
// Appends one JSON object per line to the trace file, flushed at once so tests can read it live.
#include <QFile>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace qv::sim {

class Trace {
public:
    Trace() = default;
    bool open(const QString &path, QString *error);
    bool isOpen() const { return file_.isOpen(); }

    void screen(qint64 t, const QString &name);
    void tap(qint64 t, int x, int y, const QString &target); // empty target = nothing hit
    void swipe(qint64 t, int x1, int y1, int x2, int y2, int ms);
    void command(qint64 t, const QStringList &argv);
    void counter(qint64 t, const QString &name, qint64 value);
    void fault(qint64 t, const QString &kind);
    void write(qint64 t, const QString &event, QJsonObject fields);

private:
    QFile file_;
};

} // namespace qv::sim
