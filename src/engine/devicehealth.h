#pragma once
// Whether the device still answers: every capture reports here. While captures keep failing the
// run shows since when and how often it retried; once the failures have lasted longer than the
// limit the run is given up (the program's own reconnects happen inside that limit).
#include <QDateTime>
#include <QString>

namespace qv {

class DeviceHealth {
public:
    // How long failures may last before the run stops, in real milliseconds.
    void setLimitMs(qint64 ms) { limitMs_ = ms; }
    qint64 limitMs() const { return limitMs_; }

    // A picture came back (`nowMs` is a monotonic clock's reading).
    void answered(qint64 nowMs, int roundTripMs);
    // A capture failed at `wallNow`. True when the failures have now lasted beyond the limit.
    bool failed(qint64 nowMs, const QDateTime &wallNow);
    // Forget everything (a new run).
    void reset();

    bool lost() const { return failures_ > 0; }
    int failures() const { return failures_; }
    QDateTime lostSince() const { return since_; }
    // "Device not reachable since HH:MM:SS — retrying (N)"; empty while it answers.
    QString notice() const;
    // The last good capture (monotonic ms, -1 before the first) and its round trip.
    qint64 lastAnswerMs() const { return lastAnswerMs_; }
    int roundTripMs() const { return roundTripMs_; }

private:
    qint64 limitMs_ = 10 * 60 * 1000;
    qint64 firstFailMs_ = -1;
    qint64 lastAnswerMs_ = -1;
    int roundTripMs_ = -1;
    int failures_ = 0;
    QDateTime since_;
};

} // namespace qv
