#pragma once
// The simulated game: current screen, counters, overlays, timed transitions and faults, on a
// game clock that runs 1/S times as fast as real time (game_ms = real_ms / S).
#include "renderer.h"
#include "scenario.h"
#include "trace.h"

#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QRandomGenerator>
#include <QTimer>
#include <limits>

namespace qv::sim {

class Game : public QObject {
    Q_OBJECT
public:
    Game(Scenario scenario, TemplateStore *templates, Trace *trace, double timeScale, QObject *parent = nullptr);

    qint64 now() const; // game milliseconds since start
    // Tests: the game clock stands still and moves only by advanceClock, so what a test sees does
    // not depend on how busy the machine is.
    void useManualClock() { manual_ = now(); }
    void advanceClock(qint64 gameMs) { if (manual_ >= 0) manual_ += gameMs; }
    double timeScale() const { return scale_; }
    int realMs(qint64 gameMs) const;

    // Applies everything that fell due up to now.
    void update();

    const Scenario &scenario() const { return scenario_; }
    QString screenName() const;
    bool isRunning() const { return running_; }
    bool isFrozen() const;
    QString activeOverlay() const;
    const QMap<QString, qint64> &counters() const { return counters_; }
    Trace *trace() const { return trace_; }

    // What the screen shows now, as the device would render it (no faults applied).
    QImage image();
    QByteArray png();
    QByteArray raw();
    // One screencap call: counts towards faults and may answer garbage, a cut PNG or an error text.
    QByteArray screencap(bool asPng);
    static QByteArray rawScreencap(const QImage &img);

    QString tap(int x, int y); // returns the tap area hit, empty for none
    void swipe(int x1, int y1, int x2, int y2, int ms);
    void keyevent(int code);
    bool launch(const QString &package); // false when the package is not installed
    void forceStop(const QString &package);
    bool clearData(const QString &package);
    void powerOff(); // reboot -p: connections drop, the phone comes back after reboot_ms

Q_SIGNALS:
    // Drop every connection now and refuse new ones for `refuseGameMs` game milliseconds.
    void dropConnections(qint64 refuseGameMs);

private:
    struct OverlayState {
        bool pending = false;
        bool fired = false;
        qint64 nextDue = 0;
        QRandomGenerator rng;
    };
    struct CaptureFault {
        Fault::Kind kind;
        int remaining;
        QString text;
    };

    const Screen *current() const;
    void enter(const QString &name, qint64 at);
    void apply(const Action &a, qint64 at);
    void setCounter(const QString &name, qint64 value, qint64 at);
    void fireFault(int index, qint64 at);
    void closeGame(qint64 at);
    void showPendingOverlay(qint64 at);
    void hideOverlay(qint64 at);
    bool overlayAllowedHere(const Overlay &o) const;
    bool tapAreas(const QList<TapArea> &areas, int x, int y, QString *target, qint64 at);
    void invalidate();
    void schedule();
    qint64 dueAt(const TimedTransition &tt) const;

    Scenario scenario_;
    Screen fallbackHome_;
    TemplateStore *templates_;
    Trace *trace_;
    Renderer renderer_;
    double scale_;
    QElapsedTimer clock_;
    qint64 manual_ = -1; // the manual clock's time; -1: the real one runs
    QTimer timer_;

    bool running_ = false;
    QString screen_;
    QString opener_; // the screen the dialog screens now showing were opened from
    qint64 enteredAt_ = 0;
    QList<int> afterFired_;
    QHash<QString, qint64> clocks_; // when each shared clock of the screen showing started
    QMap<QString, qint64> counters_;
    QList<OverlayState> overlays_;
    int activeOverlay_ = -1;
    QList<bool> faultFired_;
    QList<CaptureFault> captureFaults_;
    qint64 frozenUntil_ = -1; // -1: not frozen
    qint64 frozenSince_ = 0;
    QImage frozenImage_;
    QByteArray frozenPng_, frozenRaw_;
    int screencaps_ = 0;
    QRandomGenerator garbage_{20240611};

    bool dirty_ = true;
    QImage image_;
    QByteArray png_, raw_;
    bool updating_ = false;
};

} // namespace qv::sim
