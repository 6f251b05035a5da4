#pragma once
// The drop journal: every judged rune, artifact, grind or gem of a run (what it was, the verdict,
// the filter that decided, the activity, the time and the picture), plus the run events the daily
// status files do not hold (refills). It lives in the profile's database file, table
// `drop_journal` and `run_events`, so a profile's history moves with its other data.
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>

namespace qv {

struct JournalEntry {
    QDateTime time;
    QString activity;
    QString kind;        // "rune", "artifact", "grind", "gem"
    QString descriptor;  // as read from the screen ("" when nothing could be read)
    QString verdict;     // "kept" or "sold"
    QString rule;        // the filter that decided (its name), "" when none
    QString explanation; // what `rune explain` prints for it
    QString picture;     // the saved picture, "" when none was saved
};

class DropJournal {
public:
    // `path` is the profile's database file; the tables are made on first use.
    explicit DropJournal(QString path);
    ~DropJournal();
    DropJournal(const DropJournal &) = delete;
    DropJournal &operator=(const DropJournal &) = delete;

    QString path() const { return path_; }
    bool record(const JournalEntry &e, QString *error = nullptr);
    bool recordEvent(const QDateTime &time, const QString &activity, const QString &event,
                     QString *error = nullptr);
    // Newest first. `text` (may be empty) is looked for in the descriptor, verdict, rule,
    // explanation, activity and kind; it is a bound value, never part of the statement.
    QList<JournalEntry> search(const QString &text, int limit = 2000, QString *error = nullptr);
    // Count of an event per day and activity (for the statistics page): day -> activity -> count.
    QMap<QDate, QMap<QString, int>> eventsPerDay(const QString &event, QString *error = nullptr);

private:
    bool open(QString *error);

    QString path_;
    QString connection_;
    bool ready_ = false;
};

} // namespace qv
