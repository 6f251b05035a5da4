#pragma once
// Reads back the daily status files (engine/stats.h writes them) into totals per day and activity,
// for the statistics page. The files are for people to read, so the reader goes by their shape:
// an optional task line, the start and end lines, the duration line, then "Name: count" lines.
#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

namespace qv {

struct ActivityTotals {
    qint64 victories = 0, defeats = 0, runs = 0, refills = 0, kept = 0, sold = 0, minutes = 0;
    ActivityTotals &operator+=(const ActivityTotals &o);
};

using StatusHistory = QMap<QDate, QMap<QString, ActivityTotals>>;

// Activity name used for blocks without a task line (the pages that write none).
QString untitledActivity();
// One file's blocks, added into `into` under `day`.
void parseStatusFile(const QStringList &lines, const QDate &day, StatusHistory &into);
// Every "<y>-<m>-<d>.txt" of a device's status folder; other files are skipped.
StatusHistory readStatusHistory(const QString &folder);
// Sum over the activities of a day.
ActivityTotals dayTotal(const QMap<QString, ActivityTotals> &activities);

} // namespace qv
