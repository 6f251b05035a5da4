#pragma once
// Run statistics: the counters the activities raise, the status panel's text per tab, the minute
// clock and the daily status files (dataDir() + "Status/<device>/<y>-<m>-<d>.txt").
#include "core/runstate.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

namespace qv {

class Timers;

// What the panel needs to know about the window at the moment it is built.
struct StatusContext {
    int activeTab = 0;
    QString tabCaption;        // caption of the active tab
    QString choiceText;        // text of the tab's choice list (tabs 0, 1, 3, 5, 6)
    bool arenaStatus = false;  // "Status da Arena": the arena keeps statistics of its own
    bool SegundoPlano = false; // a repeat battle runs minimised behind another activity
    bool AutoPlay = false;     // TOA auto play: floors and runs are not shown
    int FReroll = 0;           // reroll stage
    QString deviceFile;        // DispositivoFile, names the status folder
};

// "75%": Trunc(part x 100 / (part + other)). With nothing counted yet the rate shows "0%".
QString rateText(int part, int other);
// Duration after the label: "1h05m", "23h59m", "1d 00h00m".
QString durationText(int minutes);
// The panel's first line: translation 175 ("Duration:") followed by durationText.
QString durationLine(int minutes);
// Lines after the duration for a tab (English on every language).
QStringList tabStatusLines(const StatCounters &c, const StatusContext &ctx);
// The block a save appends: task line (tabs 0-7), start, end, the panel, one empty line.
QStringList statusBlock(const QStringList &panel, const QDateTime &start, const QDateTime &end,
                        const StatusContext &ctx);
// Local date and time in the locale's short date and long time format.
QString statusDateTime(const QDateTime &dt);
// Folder of a device's status files and the file of one day; a device name that could escape the
// folder is reduced to safe characters first.
QString statusFolder(const QString &deviceFile);
QString statusFilePath(const QString &deviceFile, const QDate &day);

// The statistics of the activity in front. One object for the window; the activities raise the
// counters and call AtualizarStatus.
class StatusBook : public QObject {
    Q_OBJECT
public:
    // `counters` are the engine's (the activities raise them there). `timers` provides
    // tmCalculaMinutos (its tag is the save mark read by the dispatcher); it may be null in tests
    // of the pure parts. `context` is asked each time a routine runs.
    StatusBook(StatCounters &counters, Timers *timers, std::function<StatusContext()> context,
               QObject *parent = nullptr);

    // The engine's counters hold the current run segment: the part since the last game restart
    // (or since the activity came to the front). The panel shows the activity's counts over all
    // its segments; the run's totals cover every segment since Start.
    const StatCounters &counters() const { return counters_; }
    StatCounters panelCounters() const;
    StatCounters runTotals() const;

    const QStringList &panel() const { return panel_; }
    int Tempo() const { return tempo_; }
    QDateTime DHInicial() const { return start_; }
    void setTempo(int minutes) { tempo_ = minutes; }

    void AtualizarStatus();
    void ResetarStatus();
    // Start: the run's totals begin again as well.
    void startRun();
    // The same activity goes on after a game restart: its segment is over (SalvaStatus wrote it),
    // the counters start again for the next one, and the panel and the run keep what it counted.
    void closeSegment();
    // Appends the block to the day's file. Returns false only when writing failed (the reason is
    // in lastError()); a save that has nothing to write succeeds.
    bool SalvaStatus();
    void AtualizaTempoStatus();
    void tmCalculaMinutosTimer();
    // Double click on the panel: reset, but leave the minute clock as it was.
    void resetFromPanel();
    QString lastError() const { return lastError_; }

Q_SIGNALS:
    void panelChanged(const QStringList &lines);

private:
    bool guardPasses(const StatusContext &ctx);
    void setMinuteClock(bool on);
    bool minuteClockOn() const;

    StatCounters &counters_;
    Timers *timers_;
    std::function<StatusContext()> context_;
    QStringList panel_;
    int tempo_ = 0;
    QDateTime start_;
    StatCounters carried_;    // earlier segments of the activity in front
    StatCounters runCarried_; // earlier segments of the whole run
    QDateTime segmentStart_;
    int segmentTempoStart_ = 0;
    QString lastError_;
};

} // namespace qv
