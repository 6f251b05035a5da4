// The picture-making commands against the simulated phone: "capture" saves one file per distinct
// screen, and "templates check" tells stand-ins from pictures cut out of a real screenshot.
#include "support/simharness.h"
#include "vision/capture.h"
#include "vision/standin.h"

#include <QDir>
#include <QImageWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// The main screen shows one of the program's pictures where the program looks for it:
// "AC-AssassinsMission.bmp" is searched in (1080,10)-(1200,120).
const QByteArray kScenario = R"({
  "home": "home", "launch": "main", "initial": "main", "reboot_ms": 150000,
  "packages": {"com.com2us.smon.normal.freefull.google.kr.android.common": "1.0.0"},
  "screens": [
    {"name": "home", "background": "#000000"},
    {"name": "main", "background": "#204060",
     "elements": [{"template": "AC-AssassinsMission.bmp", "at": [1100, 30]}],
     "taps": [{"name": "battle", "rect": [677, 665, 758, 693], "goto": "battle"}]},
    {"name": "battle", "background": "#602020", "taps": [{"name": "leave", "rect": [0, 0, 99, 99], "goto": "main"}]}
  ]
})";
const QString kName = QStringLiteral("AC-AssassinsMission.bmp");
const QPoint kDrawnAt(1100, 30);

struct CliRun {
    int status;
    QString out, err;
};

class CaptureOnSim : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable("adb").isEmpty())
            GTEST_SKIP() << "adb is not installed";
        // The simulated phone draws the stand-in, as it does for the demo.
        ASSERT_TRUE(QDir().mkpath(sim.templatesDir()));
        ASSERT_TRUE(qv::makeStandIn(kName, qv::standInSize(kName, {})).save(sim.templatesDir() + "/" + kName, "BMP"));
        QString error;
        ASSERT_TRUE(sim.start(kScenario, 0.05, &error)) << qPrintable(error);
        dataDir = sim.dir() + "/data";
    }

    CliRun cli(const QStringList &args, int timeoutMs = 120000)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", sim.dir());
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(QV_BIN_DIR) + "/quorvantix-cli", QStringList{"--data-dir", dataDir} + args);
        EXPECT_TRUE(p.waitForFinished(timeoutMs));
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

    QImage screenshot()
    {
        const simtest::AdbResult r = sim.device({"exec-out", "screencap", "-p"});
        return qv::decodeScreenshot(r.out);
    }

    // The report's line for the picture in its group.
    static QString lineFor(const QString &report, const QString &name)
    {
        for (const QString &l : report.split('\n'))
            if (l.contains("  " + name + "  "))
                return l;
        return {};
    }

    simtest::SimHarness sim;
    QString dataDir;
};

} // namespace

TEST_F(CaptureOnSim, SavesOneFilePerDistinctScreen)
{
    const QString out = sim.dir() + "/screens";
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", sim.dir());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QV_BIN_DIR) + "/quorvantix-cli",
            {"--data-dir", dataDir, "capture", "--device", sim.serial(), "--every", "150", "--out", out, "--seconds", "6"});
    ASSERT_TRUE(p.waitForStarted());
    auto waitForFiles = [&](int n) {
        for (int i = 0; i < 100 && QDir(out).entryList({"*.png"}, QDir::Files).size() < n; ++i)
            QThread::msleep(50);
        QThread::msleep(600); // several more frames of the same screen
    };
    waitForFiles(1);
    sim.device({"shell", "input", "tap", "700", "680"}); // to the battle screen
    waitForFiles(2);
    sim.device({"shell", "input", "tap", "50", "50"}); // back to the main screen
    waitForFiles(3);
    ASSERT_TRUE(p.waitForFinished(60000));
    const QString said = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_EQ(p.exitCode(), 0) << qPrintable(said + p.readAllStandardError());

    const QStringList files = QDir(out).entryList({"*.png"}, QDir::Files, QDir::Name);
    ASSERT_EQ(files, (QStringList{"screen-0001.png", "screen-0002.png", "screen-0003.png"})) << qPrintable(said);
    EXPECT_TRUE(said.contains("3 screens saved")) << qPrintable(said);
    EXPECT_FALSE(said.contains(" 0 near-identical")) << qPrintable(said);
    const QImage first(out + "/screen-0001.png"), second(out + "/screen-0002.png"), third(out + "/screen-0003.png");
    EXPECT_EQ(first.size(), QSize(1280, 720));
    EXPECT_GT(qv::screenDifference(first, second), qv::kSameScreenDifference);
    EXPECT_LT(qv::screenDifference(first, third), qv::kSameScreenDifference);
}

TEST_F(CaptureOnSim, CheckTellsStandInsFromCutsAndFindsThemInScreenshots)
{
    CliRun gen = cli({"templates", "generate", dataDir + "/img"});
    ASSERT_EQ(gen.status, 0) << qPrintable(gen.err);

    CliRun before = cli({"templates", "check"});
    ASSERT_EQ(before.status, 0) << qPrintable(before.err);
    EXPECT_TRUE(lineFor(before.out, kName).trimmed().startsWith("stand-in")) << qPrintable(lineFor(before.out, kName));
    EXPECT_TRUE(before.out.contains(QRegularExpression("\nAll pictures: 0 of \\d+ ready\n"))) << qPrintable(before.out.right(200));

    // A cut one pixel inside the drawn picture: what a user makes with the capture tool.
    const QImage shot = screenshot();
    ASSERT_EQ(shot.size(), QSize(1280, 720));
    const QString screens = sim.dir() + "/shots";
    ASSERT_TRUE(QDir().mkpath(screens));
    ASSERT_TRUE(shot.save(screens + "/main.png"));
    const QImage cut = qv::CortarImagem(shot, QRect(kDrawnAt + QPoint(1, 1), QSize(40, 16)));
    QImageWriter w(dataDir + "/img/" + kName, "bmp");
    ASSERT_TRUE(w.write(cut.convertToFormat(QImage::Format_RGB888)));

    CliRun after = cli({"templates", "check", "--screens", screens});
    ASSERT_EQ(after.status, 0) << qPrintable(after.err);
    const QString line = lineFor(after.out, kName);
    EXPECT_TRUE(line.trimmed().startsWith("ready")) << qPrintable(line);
    EXPECT_TRUE(line.endsWith("found in: main.png")) << qPrintable(line);
    EXPECT_TRUE(after.out.contains(QRegularExpression("\nAll pictures: 1 of \\d+ ready\n"))) << qPrintable(after.out.right(200));
    // A stand-in is not on this screen: the report says so rather than claiming it.
    EXPECT_TRUE(lineFor(after.out, "AC-CollabEventBanner.bmp").endsWith("found in no screenshot"));

    CliRun bad = cli({"templates", "check", "--screens", sim.dir() + "/nowhere"});
    EXPECT_EQ(bad.status, 1);
    EXPECT_TRUE(bad.err.contains("no folder")) << qPrintable(bad.err);
}

TEST(ScreenSize, OtherSizesAreReportedWithTheCommandThatFixesThem)
{
    EXPECT_EQ(qv::screenSizeProblem(QSize(1280, 720), "127.0.0.1:5555"), QString());
    for (const QSize s : {QSize(1920, 1080), QSize(720, 1280), QSize(1280, 800)}) {
        const QString said = qv::screenSizeProblem(s, "127.0.0.1:5555");
        EXPECT_TRUE(said.contains(QStringLiteral("is %1x%2").arg(s.width()).arg(s.height()))) << qPrintable(said);
        EXPECT_TRUE(said.endsWith("adb -s 127.0.0.1:5555 shell wm size 1280x720")) << qPrintable(said);
    }
}
