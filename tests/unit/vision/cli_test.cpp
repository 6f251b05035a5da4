// The command-line contract of "match" and "templates": exact output and exit status.
#include "vision/matcher.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct CliRun {
    int status;
    QString out, err;
};

CliRun cli(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(QV_BIN_DIR) + "/quorvantix-cli", args);
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

class CliTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QImage screen(1280, 720, QImage::Format_RGB32);
        screen.fill(qRgb(20, 30, 40));
        QImage tpl(6, 4, QImage::Format_RGB32);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x)
                tpl.setPixel(x, y, qRgb(200, 40 * y, 30 * x));
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 6; ++x)
                screen.setPixel(682 + x, 668 + y, tpl.pixel(x, y));
        ASSERT_TRUE(screen.save(path("screen.png")));
        ASSERT_TRUE(tpl.save(path("t.bmp")));
    }
    QString path(const QString &f) const { return dir.path() + "/" + f; }
    QTemporaryDir dir;
};

} // namespace

TEST_F(CliTest, MatchPrintsThePointOrZeroes)
{
    const QString s = path("screen.png"), t = path("t.bmp");
    struct Case { QStringList args; QString out; } cases[] = {
        {{s, t, "30", "677", "665", "758", "693"}, "682 668\n"},
        {{s, t, "30", "0", "0", "100", "100"}, "0 0\n"},
        {{s, t, "whole"}, "682 668\n"},
    };
    for (const auto &c : cases) {
        const CliRun r = cli(QStringList{"match"} + c.args);
        EXPECT_EQ(r.status, 0) << r.err.toStdString();
        EXPECT_EQ(r.out, c.out);
    }
}

TEST_F(CliTest, MatchRejectsBadArgumentsAndUnreadableFiles)
{
    const QString s = path("screen.png"), t = path("t.bmp");
    for (const QStringList &bad : {QStringList{s, t}, QStringList{s, t, "30", "1", "2", "3"}, QStringList{s, t, "x", "1", "2", "3", "4"},
                                   QStringList{s, t, "300", "1", "2", "3", "4"}, QStringList{s, t, "20", "1", "2", "3", "4.5"},
                                   QStringList{s, t, "Whole"},
                                   // coordinates near int's ends once overflowed the search
                                   QStringList{s, t, "10", "-2147483648", "0", "1279", "719"},
                                   QStringList{s, t, "10", "0", "-2147483648", "2147483647", "719"},
                                   QStringList{s, t, "10", "0", "0", "99999", "719"}}) {
        const CliRun r = cli(QStringList{"match"} + bad);
        EXPECT_EQ(r.status, 2) << bad.join(' ').toStdString();
        EXPECT_TRUE(r.out.isEmpty());
        EXPECT_TRUE(r.err.contains("usage")) << r.err.toStdString();
    }
    QFile junk(path("junk.png"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    for (const QStringList &unreadable : {QStringList{path("none.png"), t, "whole"}, QStringList{path("junk.png"), t, "whole"},
                                          QStringList{s, path("none.bmp"), "whole"}}) {
        const CliRun r = cli(QStringList{"match"} + unreadable);
        EXPECT_NE(r.status, 0);
        EXPECT_NE(r.status, 2);
        EXPECT_TRUE(r.err.contains("cannot read")) << r.err.toStdString();
    }
}

TEST_F(CliTest, TemplatesListAndGenerate)
{
    const CliRun list = cli({"templates", "list"});
    ASSERT_EQ(list.status, 0);
    EXPECT_TRUE(list.out.split('\n').contains("SW-Batalha.bmp\tt30 (677,665)-(758,693)"));

    QDir().mkpath(path("scen/sub"));
    QFile f(path("scen/sub/one.json"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"elements":[{"template":"Scenario-Only.bmp"},{"template":"../Escape.bmp"}]})");
    f.close();
    const CliRun gen = cli({"templates", "generate", path("out"), "--scenarios", path("scen")});
    EXPECT_EQ(gen.status, 1); // the path-like name is refused, the rest written
    EXPECT_TRUE(gen.err.contains("Escape.bmp"));
    EXPECT_FALSE(QFile::exists(path("Escape.bmp")));
    const QStringList written = QDir(path("out")).entryList(QDir::Files);
    EXPECT_EQ(written.size(), list.out.trimmed().split('\n').size() + 1);
    EXPECT_TRUE(written.contains("Scenario-Only.bmp"));
    QFile bmp(path("out/SW-Batalha.bmp"));
    ASSERT_TRUE(bmp.open(QIODevice::ReadOnly));
    const QByteArray head = bmp.read(30);
    EXPECT_EQ(head.left(2), "BM");
    EXPECT_EQ(quint8(head[28]), 24); // bits per pixel
    // the generated picture is found where the program looks for it
    const QImage img(path("out/SW-Batalha.bmp"));
    EXPECT_LE(img.width(), 81);
    EXPECT_LE(img.height(), 28);

    EXPECT_EQ(cli({"templates", "generate"}).status, 2);
    EXPECT_EQ(cli({"templates", "bogus"}).status, 2);
}
