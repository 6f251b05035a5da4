#include "engine/statushistory.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace qv {

ActivityTotals &ActivityTotals::operator+=(const ActivityTotals &o)
{
    victories += o.victories;
    defeats += o.defeats;
    runs += o.runs;
    refills += o.refills;
    kept += o.kept;
    sold += o.sold;
    minutes += o.minutes;
    return *this;
}

QString untitledActivity() { return QStringLiteral("Other"); }

void parseStatusFile(const QStringList &lines, const QDate &day, StatusHistory &into)
{
    static const QRegularExpression duration(QStringLiteral("(?:(\\d+)d )?(\\d+)h(\\d{2})m\\s*$"));
    static const QRegularExpression counter(QStringLiteral("^(.+?)\\s*:\\s*(\\d+)\\s*$"));
    QList<QStringList> blocks(1);
    for (const QString &line : lines) {
        if (line.trimmed().isEmpty()) {
            if (!blocks.last().isEmpty())
                blocks.append(QStringList());
        } else {
            blocks.last() << line;
        }
    }
    for (const QStringList &b : blocks) {
        int d = -1;
        QRegularExpressionMatch m;
        for (int i = 2; i < b.size() && d < 0; ++i) {
            m = duration.match(b[i]);
            if (m.hasMatch())
                d = i;
        }
        if (d < 0)
            continue; // not a block this program wrote
        QString activity = untitledActivity();
        if (d >= 3) {
            const int colon = b[0].indexOf(':');
            const QString task = colon >= 0 ? b[0].mid(colon + 1).trimmed() : b[0].trimmed();
            if (!task.isEmpty())
                activity = task;
        }
        ActivityTotals t;
        t.minutes = m.captured(1).toLongLong() * 1440 + m.captured(2).toLongLong() * 60 + m.captured(3).toLongLong();
        bool explicitRuns = false;
        for (int i = d + 1; i < b.size(); ++i) {
            const QRegularExpressionMatch c = counter.match(b[i]);
            if (!c.hasMatch())
                continue;
            const QString key = c.captured(1).trimmed().toLower();
            const qint64 n = c.captured(2).toLongLong();
            if (key == "wins" || key == "floors")
                t.victories += n;
            else if (key == "loses" || key == "failures")
                t.defeats += n;
            else if (key == "runs") {
                t.runs = n;
                explicitRuns = true;
            } else if (key == "runes rec" || key == "runes")
                t.kept += n;
            else if (key == "runes sold" || key == "deleted runes")
                t.sold += n;
        }
        if (!explicitRuns)
            t.runs = t.victories + t.defeats;
        into[day][activity] += t;
    }
}

StatusHistory readStatusHistory(const QString &folder)
{
    StatusHistory out;
    static const QRegularExpression name(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})\\.txt$"));
    const QDir dir(folder);
    for (const QString &f : dir.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        const QRegularExpressionMatch m = name.match(f);
        if (!m.hasMatch())
            continue;
        const QDate day(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt());
        if (!day.isValid())
            continue;
        QFile file(dir.filePath(f));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        parseStatusFile(QString::fromUtf8(file.readAll()).split('\n'), day, out);
    }
    return out;
}

ActivityTotals dayTotal(const QMap<QString, ActivityTotals> &activities)
{
    ActivityTotals t;
    for (const ActivityTotals &a : activities)
        t += a;
    return t;
}

} // namespace qv
