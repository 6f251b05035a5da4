#include "filter_fixture.h"
#include "runes/judge.h"

#include <QProcess>

namespace {
struct CliRun {
    int status;
    QString out, err;
};
CliRun cli(const QStringList &args)
{
    QProcess p;
    p.start(QString(QV_BIN_DIR) + "/quorvantix-cli", args);
    p.waitForFinished(30000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}
} // namespace

TEST_F(FilterFiles, CommandLineJudgeEfficiencyExplain)
{
    const QString db = file("cliFiltro.db");
    ASSERT_TRUE(qv::runefilter::createDatabase(db, ""));
    addFilter(db, {{"Nome", "speed"}, {"Tipo11", 1}, {"Raridade3", 1}, {"Slot2", 1}, {"Star6", 1}, {"Main01", 1}});
    const QStringList base{"--data-dir", dir.path(), "rune"};
    const struct {
        QStringList args;
        int status;
        const char *out;
    } cases[] = {
        {{"judge", "--db", db, "Tipo11Raridade3Slot2Star6Main01Sub1504"}, 0, "keep speed\n"},
        {{"judge", "--db", db, "Tipo11Raridade2Slot2Star6Main01"}, 0, "sell\n"},
        {{"judge", "--db", db, "Tipo11RaridadeXSlot2Star6Main01"}, 0, "keep\n"},
        {{"judge", "--db", db, "--world-boss", "Tipo11RaridadeXSlot2Star6Main01"}, 0, "sell\n"},
        {{"efficiency", "SPD +6", "CRI Rate +5%", "ATK +8%", "HP +250"}, 0, "25\n"},
        {{"judge", "--db", db, "Tipo11Raridade3SlotStar6Main01"}, 2, ""},             // malformed
        {{"judge", "--db", file("nothere.db"), "Tipo11Raridade3Slot2Star6Main01"}, 1, ""}, // unreadable
        {{"judge", "Tipo11Raridade3Slot2Star6Main01"}, 2, ""},                       // no --db
    };
    for (const auto &c : cases) {
        const CliRun r = cli(base + c.args);
        EXPECT_EQ(r.status, c.status) << c.args.join(' ').toStdString() << r.err.toStdString();
        EXPECT_EQ(r.out, c.out) << c.args.join(' ').toStdString();
        if (c.status != 0)
            EXPECT_FALSE(r.err.isEmpty());
    }
    const CliRun explain = cli(base + QStringList{"explain", "--db", db, "Tipo11Raridade3Slot3Star6Main01"});
    EXPECT_EQ(explain.status, 0);
    EXPECT_TRUE(explain.out.contains("filter 1 \"speed\": rejects")) << explain.out.toStdString();
    EXPECT_TRUE(explain.out.contains("slot 3 (Slot3): NO"));
    EXPECT_TRUE(explain.out.endsWith("sell\n"));
}

// "-": descriptors from standard input, one verdict a line; a bad line answers with an error line
// in its place so the answers stay beside their questions.
TEST_F(FilterFiles, CommandLineJudgesDescriptorsFromStandardInput)
{
    const QString db = file("bulkFiltro.db");
    ASSERT_TRUE(qv::runefilter::createDatabase(db, ""));
    addFilter(db, {{"Nome", "speed"}, {"Tipo11", 1}, {"Raridade3", 1}, {"Slot2", 1}, {"Star6", 1}, {"Main01", 1}});
    auto judge = [&](const QByteArray &input) {
        QProcess p;
        p.start(QString(QV_BIN_DIR) + "/quorvantix-cli", {"--data-dir", dir.path(), "rune", "judge", "--db", db, "-"});
        p.write(input);
        p.closeWriteChannel();
        p.waitForFinished(30000);
        return CliRun{p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    };
    const CliRun good = judge("Tipo11Raridade3Slot2Star6Main01Sub1504\nTipo11Raridade2Slot2Star6Main01\n"
                              "Tipo11RaridadeXSlot2Star6Main01");
    EXPECT_EQ(good.status, 0) << good.err.toStdString();
    EXPECT_EQ(good.out, "keep speed\nsell\nkeep\n");

    const CliRun mixed = judge("Tipo11Raridade2Slot2Star6Main01\nTipo11Raridade3SlotStar6Main01\n\n"
                               "Tipo11Raridade3Slot2Star6Main01Sub1504\n");
    EXPECT_EQ(mixed.status, 1);
    const QStringList lines = mixed.out.split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4) << mixed.out.toStdString();
    EXPECT_EQ(lines[0], "sell");
    EXPECT_TRUE(lines[1].startsWith("error: malformed rune descriptor")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("error: empty line"));
    EXPECT_EQ(lines[3], "keep speed");
    EXPECT_FALSE(mixed.err.isEmpty());
}

// A foreign database's filter names reach the terminal escaped: no escape sequence runs, no line
// break splits the verdict.
TEST_F(FilterFiles, CommandLinePrintsFilterNamesEscaped)
{
    const QString db = file("evilFiltro.db");
    ASSERT_TRUE(qv::runefilter::createDatabase(db, ""));
    const QString evil = QString("a\x1b]0;owned\x07" "b\nkeep c") + QChar(0x202E);
    addFilter(db, {{"Nome", evil}, {"Tipo11", 1}, {"Raridade3", 1}, {"Slot2", 1}, {"Star6", 1}, {"Main01", 1}});
    const QStringList base{"--data-dir", dir.path(), "rune"};
    for (const char *sub : {"judge", "explain"}) {
        SCOPED_TRACE(sub);
        const CliRun r = cli(base + QStringList{sub, "--db", db, "Tipo11Raridade3Slot2Star6Main01Sub1504"});
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_FALSE(r.out.contains(QChar(0x1b)));
        EXPECT_FALSE(r.out.contains(QChar(0x07)));
        EXPECT_FALSE(r.out.contains(QChar(0x202E)));
        EXPECT_FALSE(r.out.contains("\nkeep c")) << r.out.toStdString();
    }
    const CliRun judge = cli(base + QStringList{"judge", "--db", db, "Tipo11Raridade3Slot2Star6Main01Sub1504"});
    EXPECT_EQ(judge.out.count('\n'), 1) << judge.out.toStdString();
    EXPECT_EQ(qv::printableName(evil), "a\\x1b]0;owned\\x07b\\x0akeep c\\u{202e}");
}
