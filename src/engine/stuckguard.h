#pragma once
// Two guards beside the error watchdog that catch a run going nowhere, whatever its steps and
// timers are doing:
//  - too many clicks: the same tap target hit again and again, or two targets hit in turn, while
//    the screen does not move on;
//  - no progress: no tap sent and the screen unchanged for the module's stall limit (the error
//    watchdog normally acts first; this one also acts when the watchdog itself is not running).
#include <QImage>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

namespace qv {

// How often the no-progress guard looks, in game seconds.
constexpr int kProgressTickSeconds = 20;

// A coarse fingerprint of a screenshot: equal for the same screen, different once anything
// visible moved on (a counter, a dialog). 0 for no picture.
quint64 screenKey(const QImage &screen);

// The target a tap counts for: the template it was found by, otherwise its point on a coarse grid
// (fixed taps land a few pixels apart each time).
QString tapTarget(const QString &templateName, const QPoint &at);

class ClickGuard {
public:
    // `sameLimit`: taps on one target; two alternating targets need sameLimit / 2 taps each.
    explicit ClickGuard(int sameLimit = 12) { setLimit(sameLimit); }
    void setLimit(int sameLimit);
    int limit() const { return allowance_ > limit_ ? allowance_ : limit_; }
    // A loop that retries a known number of times is not stuck until it has used them up:
    // `taps` on one target (or two in turn) are allowed while it runs. 0 ends the allowance.
    void allow(int taps) { allowance_ = taps > 0 ? taps + 1 : 0; }

    // A tap was sent on `target` while `screen` showed. True when the run is stuck: the caller
    // recovers and the guard starts counting again.
    bool tapSent(const QString &target, quint64 screen);
    void reset() { taps_.clear(); }
    // The targets of the stuck sequence, for the log (the last ones, oldest first).
    QStringList lastTargets() const;

private:
    struct Tap {
        QString target;
        quint64 screen;
    };
    QList<Tap> taps_;
    int limit_ = 12;
    int allowance_ = 0;
};

class ProgressGuard {
public:
    // One look every `tickSeconds`: `tapsSent` is a running count of sent taps and drags,
    // `screen` the fingerprint of the latest screenshot, `limitSeconds` the module's stall limit
    // (0: never). True when nothing happened for longer than the limit; the count starts again.
    bool tick(int tickSeconds, quint64 tapsSent, quint64 screen, int limitSeconds);
    void reset();
    int idleSeconds() const { return idle_; }

private:
    quint64 taps_ = 0;
    quint64 screen_ = 0;
    bool first_ = true;
    int idle_ = 0;
};

} // namespace qv
