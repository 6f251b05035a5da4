#pragma once
// The registry of the automation's timers. All automation runs as repeating timers on the GUI
// thread; a step handler disables its own timer first and enables its successor. Each timer has
// a name (the one the rest of the program uses), an interval in game milliseconds (the process
// time scale turns it into real milliseconds), a tag with a per-timer meaning, and an exempt flag:
// the exempt timers are the clocks (arena, magic shop, stand-by, minutes, click mode, schedule)
// that keep running through Stop and Pause.
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

class QTimer;

namespace qv {

struct RunState;

struct TimerDef {
    const char *name;
    int intervalMs;     // as loaded; handlers may change it
    bool exempt;        // survives Stop and Pause
    bool enabledAtLoad; // only the schedule clock
};

// Every timer of the main window, in a fixed order.
const QList<TimerDef> &timerTable();
bool isExemptTimer(const QString &name);

class Timers : public QObject {
    Q_OBJECT
public:
    // Creates one QTimer per entry of timerTable(); only the ones enabled at load are started.
    explicit Timers(QObject *parent = nullptr);
    ~Timers() override;

    // A timer declared after this object was made (an activity registered later); no-op when known.
    void add(const TimerDef &def);
    bool contains(const QString &name) const { return timers_.contains(name); }
    QStringList names() const { return order_; }
    // The underlying timer, or nullptr for an unknown name.
    QTimer *timer(const QString &name) const;
    bool isExempt(const QString &name) const { return isExemptTimer(name); }

    // Interval in game milliseconds (unscaled). Changing it restarts a running timer, as before.
    int interval(const QString &name) const;
    void setInterval(const QString &name, int gameMs);
    // Re-applies the process time scale to every timer (after the scale changed).
    void rescale();

    int tag(const QString &name) const;
    void setTag(const QString &name, int tag);

    bool isEnabled(const QString &name) const;
    // Enabling a running timer leaves its countdown alone; enabling a stopped one starts a full
    // interval. Unknown names are logged once and ignored.
    void setEnabled(const QString &name, bool on);
    void enable(const QString &name) { setEnabled(name, true); }
    void disable(const QString &name) { setEnabled(name, false); }
    QStringList enabledNames() const;

    // Connects a step handler to the timer's tick. Returns false for an unknown name.
    bool connectHandler(const QString &name, std::function<void()> handler);

    // The program's `Timers(Action)`: every timer except the exempt ones := Action.
    void setAllEnabled(bool Action);
    void operator()(bool Action) { setAllEnabled(Action); }

    // Pause: remembers the active module and the running non-exempt timers in the run state
    // and switches those timers off.
    void Pausar(RunState &state, int activeModule);
    // Resume: switches the remembered timers back on, plus the timer named in `tmPrincipal`
    // (so a pause taken between two hand-overs still resumes the activity), and empties the list
    // so later pauses do not resurrect timers from earlier ones. Returns the module to select.
    int Continuar(RunState &state);

private:
    struct Entry {
        QTimer *timer = nullptr;
        int gameInterval = 0;
        int tag = 0;
    };
    const Entry *find(const QString &name) const;
    Entry *find(const QString &name);

    QHash<QString, Entry> timers_;
    QStringList order_;
};

} // namespace qv
