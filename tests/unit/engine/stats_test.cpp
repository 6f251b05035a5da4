#include "core/clock.h"
#include "core/datadir.h"
#include "engine/timers.h"
#include "engine/stats.h"
#include "core/translations.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qv;

namespace {

TEST(StatusTexts, Rates)
{
    EXPECT_EQ(rateText(3, 1), "75%");
    EXPECT_EQ(rateText(2, 1), "66%"); // cut off, not rounded
    EXPECT_EQ(rateText(0, 0), "0%");  // nothing counted yet
    EXPECT_EQ(rateText(0, 5), "0%");
    EXPECT_EQ(rateText(7, 0), "100%");
    EXPECT_EQ(rateText(2000000000, 2000000000), "50%"); // no overflow on large counts
}

TEST(StatusTexts, Durations)
{
    const struct {
        int minutes;
        const char *text;
    } cases[] = {{0, "0h00m"}, {65, "1h05m"}, {1439, "23h59m"}, {1440, "1d 00h00m"}, {1500, "1d 01h00m"},
                 {2 * 1440 + 13 * 60 + 7, "2d 13h07m"}};
    for (const auto &c : cases)
        EXPECT_EQ(durationText(c.minutes), c.text) << c.minutes;
    Translations::instance().setLanguage("EN");
    EXPECT_EQ(durationLine(65), "Duration:1h05m");
}

TEST(StatusTexts, EngineTextsExistInEveryLanguage)
{
    auto &tr = Translations::instance();
    for (const QString &lang : languageCodes())
        for (int key : {169, 175, 178, 180, 181, 182, 190})
            EXPECT_FALSE(tr.text(key, lang).isEmpty()) << lang.toStdString() << " " << key;
    EXPECT_EQ(tr.text(175, "EN"), "Duration:");
    EXPECT_EQ(tr.text(178, "EN"), "Task performed");
    EXPECT_EQ(tr.text(169, "PT"), "Modo espera...");
}

TEST(StatusTexts, LinesPerTab)
{
    StatCounters c;
    c.RunaRec = 3;
    c.RunaVend = 1;
    c.Vitoria = 2;
    c.Derrota = 1;
    c.Grinds = 4;
    c.Gems = 5;
    c.VarGeral = 6;
    StatusContext ctx;
    ctx.activeTab = 0;
    EXPECT_EQ(tabStatusLines(c, ctx), (QStringList{"Runes Rec: 3", "Runes Sold: 1", "Rate Runes: 75%", "Wins: 2",
                                                   "Loses: 1", "Rate Runs: 66%"}));
    ctx.activeTab = 2;
    EXPECT_EQ(tabStatusLines(c, ctx), (QStringList{"Floors: 2", "Failures: 1", "Runs: 3"}));
    ctx.AutoPlay = true;
    EXPECT_EQ(tabStatusLines(c, ctx), QStringList{"Failures: 1"});
    ctx.activeTab = 7;
    EXPECT_EQ(tabStatusLines(c, ctx),
              (QStringList{"Battle : 4", "Rival : 5", "Wins: 2", "Loses: 1", "Rate: 66%"}));
    ctx.activeTab = 8;
    EXPECT_EQ(tabStatusLines(c, ctx), (QStringList{"Uped Rare rune : 6", "Uped Hero rune: 4", "Uped Legend rune: 5",
                                                   "Total Uped Rune: 15", "Deleted runes: 1"}));
    ctx.activeTab = 10;
    ctx.FReroll = 10;
    EXPECT_EQ(tabStatusLines(c, ctx), (QStringList{"Checking Step...", "Starting..."}));
    ctx.FReroll = 4;
    EXPECT_EQ(tabStatusLines(c, ctx), (QStringList{"Step : 4/9", "Scenario : 4"}));
    ctx.FReroll = 0;
    EXPECT_EQ(tabStatusLines(c, ctx), (QStringList{"Step : 0/9", "Reseting..."}));
    ctx.activeTab = 11;
    EXPECT_EQ(tabStatusLines(c, ctx).last(), "Crafted runes: 4");
    for (int tab : {9, 12, 13}) {
        ctx.activeTab = tab;
        EXPECT_TRUE(tabStatusLines(c, ctx).isEmpty()) << tab;
    }
}

TEST(StatusTexts, DeviceNamesCannotLeaveTheStatusFolder)
{
    setDataDir("/tmp/qv-data");
    EXPECT_EQ(statusFolder("127.0.0.1-5555"), "/tmp/qv-data/Status/127.0.0.1-5555/");
    EXPECT_EQ(statusFolder("../../etc"), "/tmp/qv-data/Status/..-..-etc/");
    EXPECT_EQ(statusFolder(".."), "/tmp/qv-data/Status/device/");
    EXPECT_EQ(statusFilePath("emu", QDate(2024, 3, 7)), "/tmp/qv-data/Status/emu/2024-3-7.txt");
}

class StatusBookTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        setDataDir(dir.path());
        Translations::instance().setLanguage("EN");
        QLocale::setDefault(QLocale::c());
        Clock::setFixed(QDateTime(QDate(2024, 3, 7), QTime(10, 0, 0)));
        counters = {};
        ctx.deviceFile = "emulator-5554";
        ctx.tabCaption = "Dungeons";
        ctx.choiceText = "Giant's Keep";
    }
    void TearDown() override
    {
        Clock::reset();
        QLocale::setDefault(QLocale::system());
        counters = {};
    }
    QString fileText() const
    {
        QFile f(statusFilePath("emulator-5554", QDate(2024, 3, 7)));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString("<missing>");
    }

    QTemporaryDir dir;
    Timers timers;
    StatusContext ctx;
    StatCounters counters;
    StatusBook book{counters, &timers, [this] { return ctx; }};
};

TEST_F(StatusBookTest, SavesAppendBlocksToTheDaysFile)
{
    book.ResetarStatus();
    EXPECT_TRUE(timers.isEnabled("tmCalculaMinutos"));
    StatCounters c;
    c.RunaRec = 3;
    c.RunaVend = 1;
    c.Vitoria = 2;
    c.Derrota = 1;
    counters = c;
    book.setTempo(65);
    book.AtualizarStatus();
    Clock::setFixed(QDateTime(QDate(2024, 3, 7), QTime(11, 5, 0)));
    ASSERT_TRUE(book.SalvaStatus());
    ASSERT_TRUE(book.SalvaStatus());

    const QString start = statusDateTime(QDateTime(QDate(2024, 3, 7), QTime(10, 0, 0)));
    const QString end = statusDateTime(QDateTime(QDate(2024, 3, 7), QTime(11, 5, 0)));
    const QString block = "Task performed: Dungeons Giant's Keep\n"
                          "Start: " + start + "\n"
                          "End: " + end + "\n"
                          "Duration:1h05m\n"
                          "Runes Rec: 3\nRunes Sold: 1\nRate Runes: 75%\nWins: 2\nLoses: 1\nRate Runs: 66%\n"
                          "\n";
    EXPECT_EQ(fileText(), block + block);
}

// A game restart closes a run segment: the day's file gets one block per segment with that
// segment's own counts (so the blocks add up, nothing twice), while the panel and the run's totals
// keep counting across it. A new activity starts its panel again but stays in the run's totals.
TEST_F(StatusBookTest, RestartsCloseSegmentsWithoutLosingOrDoublingCounts)
{
    book.startRun();
    book.ResetarStatus();
    counters.Vitoria = 2;
    counters.RunaRec = 1;
    book.setTempo(10);
    ASSERT_TRUE(book.SalvaStatus());
    Clock::setFixed(QDateTime(QDate(2024, 3, 7), QTime(10, 10, 0)));
    book.closeSegment();
    EXPECT_EQ(counters.Vitoria, 0) << "the next segment counts from zero";
    EXPECT_TRUE(book.panel().contains("Wins: 2")) << book.panel().join('|').toStdString();

    counters.Vitoria = 3;
    counters.RunaVend = 2;
    book.setTempo(25);
    book.AtualizarStatus();
    EXPECT_TRUE(book.panel().contains("Wins: 5")) << book.panel().join('|').toStdString();
    EXPECT_TRUE(book.panel().contains("Duration:0h25m"));
    ASSERT_TRUE(book.SalvaStatus());
    EXPECT_EQ(book.runTotals().Vitoria, 5);
    EXPECT_EQ(book.runTotals().RunaRec, 1);
    EXPECT_EQ(book.runTotals().RunaVend, 2);

    const QString text = fileText();
    EXPECT_EQ(text.count("Wins: 2\n"), 1) << text.toStdString();
    EXPECT_EQ(text.count("Wins: 3\n"), 1) << text.toStdString();
    EXPECT_FALSE(text.contains("Wins: 5")) << "a block holds its own segment only";
    EXPECT_TRUE(text.contains("Start: " + statusDateTime(QDateTime(QDate(2024, 3, 7), QTime(10, 10, 0))) + "\n"));
    EXPECT_TRUE(text.contains("Duration:0h15m\n")) << "the second segment's own time";

    // The next task: its panel starts at zero, the run keeps every count; Start clears the run.
    book.ResetarStatus();
    EXPECT_TRUE(book.panel().contains("Wins: 0"));
    counters.Vitoria = 1;
    EXPECT_EQ(book.runTotals().Vitoria, 6);
    book.startRun();
    EXPECT_EQ(book.runTotals().Vitoria, 0);
}

TEST_F(StatusBookTest, PowerUpBlockHasNoTaskLineAndEmptyCountersWriteNothing)
{
    ctx.activeTab = 8;
    book.ResetarStatus();
    ASSERT_TRUE(book.SalvaStatus());
    EXPECT_FALSE(QFile::exists(statusFilePath("emulator-5554", QDate(2024, 3, 7))));

    StatCounters c;
    c.Grinds = 1;
    counters = c;
    book.AtualizarStatus();
    ASSERT_TRUE(book.SalvaStatus());
    EXPECT_TRUE(fileText().startsWith("Start: "));
    EXPECT_TRUE(fileText().contains("Uped Hero rune: 1\n"));
}

TEST_F(StatusBookTest, ArenaWithoutItsOwnStatisticsOnlyStopsTheClock)
{
    book.ResetarStatus();
    const QStringList before = book.panel();
    ctx.activeTab = 7;
    StatCounters c;
    c.Vitoria = 9;
    counters = c;
    book.AtualizarStatus();
    EXPECT_EQ(book.panel(), before);
    EXPECT_FALSE(timers.isEnabled("tmCalculaMinutos"));
    ASSERT_TRUE(book.SalvaStatus());
    EXPECT_FALSE(QFile::exists(statusFilePath("emulator-5554", QDate(2024, 3, 7))));

    ctx.arenaStatus = true;
    book.AtualizarStatus();
    EXPECT_EQ(book.panel().at(1), "Battle : 0");
}

TEST_F(StatusBookTest, MinuteClockCountsExceptOnTheArenaTab)
{
    book.ResetarStatus();
    book.tmCalculaMinutosTimer();
    book.tmCalculaMinutosTimer();
    EXPECT_EQ(book.Tempo(), 2);
    EXPECT_EQ(book.panel().first(), "Duration:0h02m");

    ctx.activeTab = 7;
    ctx.SegundoPlano = true; // a background repeat battle keeps the clock going
    book.tmCalculaMinutosTimer();
    EXPECT_EQ(book.Tempo(), 3);
    ctx.SegundoPlano = false;
    timers.enable("tmCalculaMinutos");
    book.tmCalculaMinutosTimer();
    EXPECT_EQ(book.Tempo(), 3);
    EXPECT_FALSE(timers.isEnabled("tmCalculaMinutos"));
}

TEST_F(StatusBookTest, PanelResetWhileStoppedLeavesTheClockStopped)
{
    StatCounters c;
    c.Vitoria = 4;
    counters = c;
    book.setTempo(30);
    timers.disable("tmCalculaMinutos");
    book.resetFromPanel();
    EXPECT_EQ(counters.total(), 0);
    EXPECT_EQ(book.Tempo(), 0);
    EXPECT_FALSE(timers.isEnabled("tmCalculaMinutos"));

    timers.enable("tmCalculaMinutos");
    book.resetFromPanel();
    EXPECT_TRUE(timers.isEnabled("tmCalculaMinutos"));
}

TEST_F(StatusBookTest, RerollStageIsKeptInTheGeneralCounter)
{
    ctx.activeTab = 10;
    ctx.FReroll = 7;
    book.AtualizarStatus();
    EXPECT_EQ(counters.VarGeral, 7);
    EXPECT_EQ(book.panel().mid(1), (QStringList{"Step : 7/9", "Scenario : 7"}));
}

TEST_F(StatusBookTest, UnwritableFolderIsReportedNotHidden)
{
    // A plain file where the status folder should be.
    QDir().mkpath(dir.path() + "/Status");
    QFile blocker(dir.path() + "/Status/emulator-5554");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    StatCounters c;
    c.Vitoria = 1;
    counters = c;
    EXPECT_FALSE(book.SalvaStatus());
    EXPECT_FALSE(book.lastError().isEmpty());
}

} // namespace
