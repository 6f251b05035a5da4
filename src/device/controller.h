#pragma once
// One device, as the engine drives it: a screenshot, taps and drags, keys and text, starting and
// stopping the game, the odd shell command, and how well the link is doing. The adb program (a
// process per command) is one implementation; tests drive a fake. Pictures come back as the bytes
// the device sent: decoding them is the vision layer's job.
#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>
#include <QVector>

namespace qv {

// How the bytes of a screenshot are laid out.
enum class PictureEncoding {
    Png, // one complete PNG stream (`screencap -p`)
    Raw, // `screencap` without -p: a small header, then the pixel rows
};

// The round trips a link keeps medians of.
enum class RoundTrip { Capture, Input };

// What a screenshot request brought back.
struct CaptureData {
    bool started = false;  // the request reached the device link at all
    bool timedOut = false; // the device did not answer in time
    PictureEncoding encoding = PictureEncoding::Png;
    QByteArray picture;    // the picture as sent (may be an error text instead)
    QByteArray said;       // what the link reported beside it (adb's standard error)
};

struct CommandResult {
    bool ok = false;
    QString output; // standard output and error, as text
};

enum class LinkState {
    Unknown,   // nothing sent yet
    Connected, // the last command reached the device
    Lost,      // the last command could not be run or did not answer
};

class Controller {
public:
    virtual ~Controller() = default;

    virtual QString serial() const = 0;
    virtual CaptureData screencap(int timeoutMs) = 0;
    virtual bool tap(int x, int y) = 0;
    virtual bool swipe(int x1, int y1, int x2, int y2, int durationMs) = 0;
    virtual bool key(int keyCode) = 0;
    // The same key `times` times, in as few round trips as the link allows.
    virtual bool keyRepeat(int keyCode, int times) = 0;
    virtual bool text(const QString &text) = 0;
    virtual bool startApp(const QString &package) = 0;
    virtual bool stopApp(const QString &package) = 0;
    // One command in the device's shell, each word quoted for it.
    virtual CommandResult shell(const QStringList &argv) = 0;
    // Restarts the link and attaches the device again (after a failed screenshot).
    virtual void reconnect() = 0;

    // How commands travel right now ("process", "socket", ...), for the status bar and the log.
    virtual QString linkName() const = 0;

    LinkState linkState() const { return state_; }
    // Moving average of the last commands' durations, in milliseconds; 0 before the first.
    double latencyMs() const { return latency_; }
    // Median of the last round trips of one kind (a screenshot to its bytes, an input command to
    // its answer), in milliseconds; 0 before the first. Every so often the log shows both.
    double medianMs(RoundTrip kind) const;

protected:
    // Implementations report every command they ran.
    void measured(qint64 ms, bool reached)
    {
        state_ = reached ? LinkState::Connected : LinkState::Lost;
        // Exponential average: recent commands count most, one slow command does not dominate.
        latency_ = samples_++ == 0 ? double(ms) : latency_ * 0.8 + double(ms) * 0.2;
    }
    // A finished round trip of one kind (only those that answered in time).
    void measuredTrip(RoundTrip kind, qint64 ms);

private:
    LinkState state_ = LinkState::Unknown;
    double latency_ = 0;
    int samples_ = 0;
    QVector<qint64> trips_[2];
    int tripsSinceLog_ = 0;
};

} // namespace qv
