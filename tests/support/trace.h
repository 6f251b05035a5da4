#pragma once
// Reads the simulated phone's trace (one JSON object per line, written with --trace) for tests:
// every event so far, the events of one kind, where the first match lies, and waiting until an
// event shows up. The simulator writes on its own time, so readers poll.
#include <QJsonObject>
#include <QList>
#include <QString>
#include <functional>

namespace simtest {

using TraceEvents = QList<QJsonObject>;
using EventMatch = std::function<bool(const QJsonObject &)>;

// Only the events whose "event" is `kind` ("tap", "screen", "command", ...).
TraceEvents filterKind(const TraceEvents &events, const QString &kind);
// The last value the phone reported for a counter, or -1 when it never changed.
int lastCounter(const TraceEvents &events, const char *name);
// Index of the first event at or after `from` that matches, or -1.
int indexOf(const TraceEvents &events, const EventMatch &match, int from = 0);

class TraceReader {
public:
    TraceReader() = default;
    explicit TraceReader(QString path) : path_(std::move(path)) {}

    QString path() const { return path_; }
    // Every complete event so far; empty while the file does not exist. A line still being written
    // (not yet valid JSON) is left for the next read.
    TraceEvents read() const;
    TraceEvents ofKind(const QString &kind) const { return filterKind(read(), kind); }
    // Reads until one event matches (true) or the time runs out (false), keeping Qt events flowing
    // so an engine in this thread goes on working meanwhile.
    bool waitFor(const EventMatch &match, int timeoutMs = 5000) const;

private:
    QString path_;
};

// Processes events until `pred` holds (true) or the time runs out (false).
bool waitUntil(const std::function<bool()> &pred, int timeoutMs);

} // namespace simtest
