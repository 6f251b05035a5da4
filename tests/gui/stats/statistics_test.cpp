// The statistics page: a day's totals read back from the daily status files (with the refills of
// the run events), the chart over the days, and the drop journal with its search; then the same
// page after a demo farm on the simulated phone, whose judged drops and refill are in the profile's
// journal.
#include "engine/dropjournal.h"
#include "engine/stats.h"
#include "engine/statushistory.h"
#include "settings/localdb.h"
#include "ui/stats/statisticswindow.h"

#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/demoscenario.h"
#include "support/enginesim.h"

using namespace qv;
using namespace qv::ui;

namespace {

int findRow(const QTableWidget *t, const QString &day, const QString &activity)
{
    for (int r = 0; r < t->rowCount(); ++r)
        if (t->item(r, 0)->text() == day && t->item(r, 1)->text() == activity)
            return r;
    return -1;
}

QStringList rowTexts(const QTableWidget *t, int r)
{
    QStringList l;
    for (int c = 0; c < t->columnCount(); ++c)
        l << (t->item(r, c) ? t->item(r, c)->text() : QString());
    return l;
}

void writeFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

} // namespace

TEST(StatisticsPage, ShowsADaysTotalsFromStatusFilesAndSearchesTheJournal)
{
    QTemporaryDir dir;
    const QString folder = dir.filePath("Status/dev");
    ASSERT_TRUE(QDir().mkpath(folder));
    // Two dungeon segments and a page without a task line, as the status book writes them; a
    // file of another name is not a day.
    writeFile(folder + "/2026-3-7.txt",
              "Task performed: Dungeon Giant\nStart: 07/03/2026 09:00:00\nEnd: 07/03/2026 10:05:00\n"
              "Duration: 1h05m\nRunes Rec: 2\nRunes Sold: 1\nRate Runes: 66%\nWins: 4\nLoses: 1\nRate Runs: 80%\n\n"
              "Task performed: Dungeon Giant\nStart: 07/03/2026 11:00:00\nEnd: 07/03/2026 11:10:00\n"
              "Duration: 0h10m\nRunes Rec: 1\nRunes Sold: 0\nRate Runes: 100%\nWins: 1\nLoses: 0\nRate Runs: 100%\n\n"
              "Start: 07/03/2026 12:00:00\nEnd: 07/03/2026 12:30:00\nDuration: 0h30m\nRunes Rec: 0\n"
              "Runes Sold: 5\nRate Runes: 0%\nCrafted runes: 5\n\n");
    writeFile(folder + "/2026-3-8.txt", "Task performed: TOA\nStart: x\nEnd: y\nDuration: 1d 02h00m\nFloors: 9\n"
                                        "Failures: 2\nRuns: 11\n\n");
    writeFile(folder + "/notes.txt", "Task performed: X\nStart: a\nEnd: b\nDuration: 0h01m\nWins: 99\n");

    DropJournal journal(dir.filePath("profile.db"));
    const QDateTime t0(QDate(2026, 3, 7), QTime(9, 30));
    ASSERT_TRUE(journal.recordEvent(t0, "Dungeon Giant", "refill"));
    ASSERT_TRUE(journal.record({t0, "Dungeon Giant", "rune", "6*|Legend|Violent|2|SPD+42|...", "kept", "Speed",
                                "kept by filter \"Speed\"", dir.filePath("a.jpg")}));
    ASSERT_TRUE(journal.record({t0.addSecs(60), "Dungeon Giant", "rune", "5*|Rare|Energy|4|HP+10", "sold", "",
                                "no filter keeps it", ""}));

    StatisticsWindow page(folder, &journal);
    const QTableWidget *days = page.daysTable();
    const int giant = findRow(days, "2026-03-07", "Dungeon Giant");
    ASSERT_GE(giant, 0);
    // Day, activity, victories, defeats, runs, refills, kept, sold, time.
    EXPECT_EQ(rowTexts(days, giant), QStringList({"2026-03-07", "Dungeon Giant", "5", "1", "6", "1", "3", "1", "1h15m"}));
    EXPECT_EQ(rowTexts(days, findRow(days, "2026-03-07", "All")),
              QStringList({"2026-03-07", "All", "5", "1", "6", "1", "3", "6", "1h45m"}));
    EXPECT_EQ(rowTexts(days, findRow(days, "2026-03-08", "TOA")),
              QStringList({"2026-03-08", "TOA", "9", "2", "11", "0", "0", "0", "1d 02h00m"}));
    EXPECT_EQ(findRow(days, "2026-03-07", "X"), -1);
    EXPECT_EQ(days->item(0, 0)->text(), "2026-03-08") << "newest day first";

    // The chart: one bar set per measure, one category per day.
    ASSERT_NE(page.chartView()->chart(), nullptr);
    const auto series = page.chartView()->chart()->series();
    ASSERT_EQ(series.size(), 1);
    const auto *bars = qobject_cast<QBarSeries *>(series.first());
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->count(), 4);
    EXPECT_EQ(bars->barSets().first()->count(), 2);

    const QTableWidget *rows = page.journalTable();
    EXPECT_EQ(rows->rowCount(), 2);
    EXPECT_EQ(rows->item(0, 4)->text(), "sold") << "newest first";
    EXPECT_EQ(rows->item(1, 5)->text(), "kept by filter \"Speed\"");
    page.searchBox()->setText("Violent");
    EXPECT_EQ(rows->rowCount(), 1);
    // The search text is a value, never SQL or a pattern of its own.
    for (const char *text : {"%", "_", "' OR 1=1 --", "\\"}) {
        page.searchBox()->setText(text);
        EXPECT_EQ(rows->rowCount(), 0) << text;
    }
    page.searchBox()->clear();
    EXPECT_EQ(rows->rowCount(), 2);
}

TEST(StatisticsPage, ADropWithoutRuleOrPictureIsListedAndFound)
{
    // As the drop handler writes a sale that no filter decided: no rule, no explanation, no picture.
    QTemporaryDir dir;
    DropJournal journal(dir.filePath("profile.db"));
    JournalEntry sold;
    sold.time = QDateTime(QDate(2026, 3, 7), QTime(9, 30));
    sold.activity = "Dungeons Giant";
    sold.kind = "rune";
    sold.descriptor = "Tipo03Raridade1Slot4Star5Main05Sub1604Sub2703";
    sold.verdict = "sold";
    ASSERT_TRUE(journal.record(sold));
    EXPECT_EQ(journal.search("").size(), 1);
    EXPECT_EQ(journal.search("sold").size(), 1);
    EXPECT_EQ(journal.search("Tipo03").size(), 1);
    EXPECT_EQ(journal.search("kept").size(), 0);
}

TEST(StatisticsPage, WithoutAProfileTheJournalSaysSo)
{
    QTemporaryDir dir;
    StatisticsWindow page(dir.filePath("none"), nullptr);
    EXPECT_EQ(page.daysTable()->rowCount(), 0);
    EXPECT_EQ(page.journalTable()->rowCount(), 0);
    EXPECT_TRUE(page.findChild<QLabel *>("lblJournal")->text().contains("No profile"));
}

TEST(StatisticsPage, ADemoFarmFillsTheJournalAndTheDay)
{
    enginetest::EngineSim sim;
    QString error;
    constexpr double kScale = 0.05;
    ASSERT_TRUE(sim.start(simtest::demoScenario(), kScale, &error)) << qPrintable(error);
    QString out;
    const int code = sim.runCli({"run", "--device", sim.serial(), "--module", "0", "--set", "cbDungeons=0", "--set",
                                 "edtRefilDungeon=1", "--set", "rgClicks=1", "--set", "rgFinish=1", "--set", "rgPrint=2", "--time-scale",
                                 QString::number(kScale), "--max-seconds", "400"},
                                &out, 460000);
    ASSERT_EQ(code, 0) << qPrintable(out.right(3000));
    simtest::RunSummary s;
    ASSERT_TRUE(simtest::parseRunSummary(out, &s)) << qPrintable(out.right(2000));

    DropJournal journal(profileDatabasePath(sim.session(), ".db"));
    StatisticsWindow page(statusFolder(sim.session().DispositivoFile), &journal);
    const QTableWidget *rows = page.journalTable();
    int kept = 0, sold = 0;
    for (int r = 0; r < rows->rowCount(); ++r) {
        kept += rows->item(r, 4)->text() == "kept";
        sold += rows->item(r, 4)->text() == "sold";
        EXPECT_FALSE(rows->item(r, 3)->text().isEmpty()) << "row " << r << " has no descriptor";
        EXPECT_FALSE(rows->item(r, 5)->text().isEmpty()) << "row " << r << " has no deciding filter";
    }
    // The journal holds judgements, not confirmed outcomes: a sale the game did not confirm is
    // judged again when the drop shows again, so a verdict may have more rows than the run counted.
    EXPECT_GE(kept, s.kept);
    EXPECT_GE(sold, s.sold);
    EXPECT_GT(s.sold, 0) << "the demo sells its Rare runes";
    // The run's refill is on today's row of the activity, from the run events.
    const int today = findRow(page.daysTable(), QDate::currentDate().toString(Qt::ISODate), "Dungeons Giant");
    ASSERT_GE(today, 0) << "no row for today's dungeon";
    EXPECT_EQ(rowTexts(page.daysTable(), today)[5].toInt(), s.refills);
}
