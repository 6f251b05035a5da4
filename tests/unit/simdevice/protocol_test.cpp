// Framing of ADB messages, the device shell's word splitting, sync requests and companion lines.
#include "adbmessage.h"
#include "companion.h"
#include "filestore.h"
#include "shellsplit.h"
#include "syncservice.h"

#include <gtest/gtest.h>

using namespace qv::sim;

TEST(AdbFraming, RoundTripsAcrossArbitraryCuts)
{
    const AdbMessage a{A_WRTE, 7, 9, QByteArray("hello\0world", 11)};
    const AdbMessage b{A_CLSE, 1, 2, {}};
    const QByteArray wire = encodeMessage(a) + encodeMessage(b);
    ASSERT_EQ(wire.size(), 24 + 11 + 24);
    // Byte sum and magic as the host expects them.
    EXPECT_EQ(readLe32(wire.constData() + 16), quint32(1084)); // sum of "hello\0world"
    EXPECT_EQ(readLe32(wire.constData() + 20), A_WRTE ^ 0xffffffffu);

    for (int cut : {1, 5, 23, 24, 30, 35, 50}) {
        AdbFrameReader r;
        AdbMessage m;
        r.append(wire.left(cut));
        QList<AdbMessage> got;
        while (r.next(m) == AdbFrameReader::Status::Message)
            got.append(m);
        r.append(wire.mid(cut));
        while (r.next(m) == AdbFrameReader::Status::Message)
            got.append(m);
        ASSERT_EQ(got.size(), 2) << "cut at " << cut;
        EXPECT_EQ(got[0].command, a.command);
        EXPECT_EQ(got[0].arg0, 7u);
        EXPECT_EQ(got[0].arg1, 9u);
        EXPECT_EQ(got[0].data, a.data);
        EXPECT_EQ(got[1].command, A_CLSE);
        EXPECT_EQ(r.buffered(), 0);
    }
}

TEST(AdbFraming, RejectsBadMagicAndOversizedPayload)
{
    QByteArray bad = encodeMessage({A_OPEN, 1, 0, "shell:ls"});
    bad[20] = char(bad[20] ^ 1);
    AdbFrameReader r;
    AdbMessage m;
    r.append(bad);
    QString err;
    EXPECT_EQ(r.next(m, &err), AdbFrameReader::Status::Error);
    EXPECT_TRUE(err.contains("magic"));

    QByteArray big;
    for (quint32 v : {quint32(A_WRTE), 1u, 1u, 2000u, 0u, A_WRTE ^ 0xffffffffu})
        appendLe32(big, v);
    AdbFrameReader small(1000);
    small.append(big);
    EXPECT_EQ(small.next(m), AdbFrameReader::Status::Error);
}

TEST(ShellSplit, SplitsLikeTheDeviceShell)
{
    struct Case {
        QString line;
        QList<QList<QStringList>> steps; // steps of pipelines of argv
    };
    const QList<Case> cases = {
        {"input tap 10 20", {{{"input", "tap", "10", "20"}}}},
        {"  input   swipe 1 2 1 2 90 ", {{{"input", "swipe", "1", "2", "1", "2", "90"}}}},
        {"input text 'a b;c'", {{{"input", "text", "a b;c"}}}},
        {"input text \"say \\\"hi\\\" \\$x \\n\"", {{{"input", "text", "say \"hi\" $x \\n"}}}},
        {"input text a\\ b\\;c", {{{"input", "text", "a b;c"}}}},
        {"input text 'it'\\''s'", {{{"input", "text", "it's"}}}},
        {"echo ''", {{{"echo", ""}}}},
        {"input keyevent 67; input keyevent 67;input keyevent 67",
         {{{"input", "keyevent", "67"}}, {{"input", "keyevent", "67"}}, {{"input", "keyevent", "67"}}}},
        {"pm list packages | grep x", {{{"pm", "list", "packages"}, {"grep", "x"}}}},
        {"a && b || c", {{{"a"}}, {{"b"}}, {{"c"}}}},
        {"echo a # comment", {{{"echo", "a"}}}},
        {"echo a#b", {{{"echo", "a#b"}}}},
        {"ls;", {{{"ls"}}}},
        {"", {}},
    };
    for (const Case &c : cases) {
        const ShellParse p = splitShellLine(c.line);
        ASSERT_TRUE(p.ok) << qPrintable(c.line) << ": " << qPrintable(p.error);
        ASSERT_EQ(p.steps.size(), c.steps.size()) << qPrintable(c.line);
        for (qsizetype i = 0; i < p.steps.size(); ++i)
            EXPECT_EQ(p.steps[i].pipeline, c.steps[i]) << qPrintable(c.line);
    }
    const ShellParse joins = splitShellLine("a && b || c ; d");
    ASSERT_EQ(joins.steps.size(), 4);
    EXPECT_EQ(joins.steps[1].join, ShellStep::Join::IfOk);
    EXPECT_EQ(joins.steps[2].join, ShellStep::Join::IfFailed);
    EXPECT_EQ(joins.steps[3].join, ShellStep::Join::Always);
}

TEST(ShellSplit, ReportsSyntaxErrors)
{
    for (const QString line : {"echo 'open", "echo \"open", "; ls", "ls | | x", "ls |", "ls &&"}) {
        const ShellParse p = splitShellLine(line);
        EXPECT_FALSE(p.ok) << qPrintable(line);
        EXPECT_TRUE(p.error.startsWith("syntax error")) << qPrintable(p.error);
        EXPECT_TRUE(p.steps.isEmpty());
    }
}

TEST(ShellSplit, QuoteRoundTrips)
{
    for (const QString w : {"plain", "a b", "it's", "$HOME;rm -rf /", "\"q\"", "back\\slash", ""}) {
        const ShellParse p = splitShellLine("echo " + shellQuote(w));
        ASSERT_TRUE(p.ok);
        EXPECT_EQ(p.steps.value(0).pipeline.value(0), (QStringList{"echo", w}));
    }
}

namespace {

QByteArray req(const char *id, const QByteArray &payload)
{
    QByteArray out(id, 4);
    appendLe32(out, quint32(payload.size()));
    return out + payload;
}

QByteArray done(quint32 mtime)
{
    QByteArray out("DONE");
    appendLe32(out, mtime);
    return out;
}

} // namespace

TEST(SyncService, PushThenPullWithRequestsSplitAnywhere)
{
    FileStore fs;
    const QByteArray content = QByteArray(70000, 'x') + "tail";
    QByteArray push = req("STAT", "/sdcard/dir/f.bin") + req("SEND", "/sdcard/dir/f.bin,33188")
                      + req("DATA", content.left(65536)) + req("DATA", content.mid(65536)) + done(1234)
                      + req("QUIT", {});
    SyncSession s(&fs);
    QByteArray answer;
    // Deliver in uneven pieces, as WRTE boundaries fall wherever they like.
    for (qsizetype pos = 0; pos < push.size(); pos += 977)
        answer += s.feed(push.mid(pos, 977));
    EXPECT_TRUE(s.finished());
    QByteArray expected("STAT");
    for (int i = 0; i < 3; ++i)
        appendLe32(expected, 0);
    expected += "OKAY";
    appendLe32(expected, 0);
    EXPECT_EQ(answer, expected);
    ASSERT_NE(fs.file("/sdcard/dir/f.bin"), nullptr);
    EXPECT_EQ(fs.file("/sdcard/dir/f.bin")->data, content);
    EXPECT_EQ(fs.file("/sdcard/dir/f.bin")->mtime, 1234u);

    SyncSession pull(&fs);
    const QByteArray got = pull.feed(req("RECV", "/sdcard/dir/f.bin"));
    QByteArray data;
    qsizetype pos = 0;
    while (got.mid(pos, 4) == "DATA") {
        const quint32 len = readLe32(got.constData() + pos + 4);
        EXPECT_LE(len, SyncSession::kMaxChunk);
        data += got.mid(pos + 8, len);
        pos += 8 + len;
    }
    EXPECT_EQ(got.mid(pos, 4), "DONE");
    EXPECT_EQ(data, content);

    SyncSession missing(&fs);
    EXPECT_TRUE(missing.feed(req("RECV", "/nope")).startsWith("FAIL"));
    SyncSession garbage(&fs);
    EXPECT_TRUE(garbage.feed("JUNKJUNKJUNK").startsWith("FAIL"));
    EXPECT_TRUE(garbage.finished());
}

TEST(FileStore, MovesFilesAndFoldersAndStaysInMemory)
{
    FileStore fs;
    QString err;
    ASSERT_TRUE(fs.write("/sdcard/Android/data/pkg/files/a.txt", "a", 0644, 0, &err));
    ASSERT_TRUE(fs.write("/sdcard/Android/data/pkg/b.txt", "b", 0644, 0, &err));
    EXPECT_TRUE(fs.move("/sdcard/Android/data/pkg", "/sdcard/Android/data/pkg.old", &err)) << qPrintable(err);
    EXPECT_EQ(fs.file("/sdcard/Android/data/pkg/b.txt"), nullptr);
    ASSERT_NE(fs.file("/sdcard/Android/data/pkg.old/files/a.txt"), nullptr);
    EXPECT_FALSE(fs.move("/sdcard/none", "/sdcard/x", &err));
    EXPECT_TRUE(err.contains("No such file"));
    EXPECT_EQ(FileStore::normalise("../../etc/../x//y/."), "/x/y");
    EXPECT_FALSE(fs.write("/sdcard", "x", 0644, 0, &err)); // a folder
}

TEST(Companion, ParsesOnlyWellFormedLines)
{
    QList<int> n;
    bool tap = false;
    EXPECT_TRUE(CompanionSession::parse("tap 10 20\r", &n, &tap));
    EXPECT_TRUE(tap);
    EXPECT_EQ(n, (QList<int>{10, 20}));
    EXPECT_TRUE(CompanionSession::parse("swipe 1 2 3 4 500", &n, &tap));
    EXPECT_FALSE(tap);
    EXPECT_EQ(n, (QList<int>{1, 2, 3, 4, 500}));
    for (const char *bad : {"tap 10", "tap x y", "swipe 1 2 3 4", "rm -rf /", "tap 1 2 3", ""})
        EXPECT_FALSE(CompanionSession::parse(bad, &n, &tap)) << bad;
}
