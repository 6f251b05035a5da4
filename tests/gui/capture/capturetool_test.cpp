// The template capture tool on screenshots of the simulated phone: a cut is saved as a 24-bit BMP
// that the program's search finds where it was cut, a box outside the search rectangle is
// reported as such, and magenta paint lets a picture match over a background that changes.
#include "settings/settings.h"
#include "support/simharness.h"
#include "ui/capture/capturetool.h"
#include "ui/main/tfrmmain.h"
#include "vision/capture.h"
#include "vision/coverage.h"
#include "vision/standin.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QRegularExpression>
#include <gtest/gtest.h>

using qv::ui::CaptureTool;

namespace {

// The picture is drawn on two screens of different backgrounds; a second one lies far outside
// the first one's search rectangle (1080,10)-(1200,120).
const QByteArray kScenario = R"({
  "home": "home", "launch": "main", "initial": "main", "reboot_ms": 150000,
  "packages": {"com.com2us.smon.normal.freefull.google.kr.android.common": "1.0.0"},
  "screens": [
    {"name": "home", "background": "#000000"},
    {"name": "main", "background": "#204060",
     "elements": [{"template": "AC-AssassinsMission.bmp", "at": [1100, 30]},
                  {"template": "AC-CollabEventBanner.bmp", "at": [300, 300]}],
     "taps": [{"name": "battle", "rect": [677, 665, 758, 693], "goto": "battle"}]},
    {"name": "battle", "background": "#602020",
     "elements": [{"template": "AC-AssassinsMission.bmp", "at": [1100, 30]}]}
  ]
})";
const QString kName = QStringLiteral("AC-AssassinsMission.bmp");
const QString kOther = QStringLiteral("AC-CollabEventBanner.bmp");
const QRect kDrawn(1100, 30, 48, 20); // where the stand-in is drawn, at its size

class CaptureToolOnSim : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable("adb").isEmpty())
            GTEST_SKIP() << "adb is not installed";
        ASSERT_TRUE(QDir().mkpath(sim.templatesDir()));
        for (const QString &n : {kName, kOther})
            ASSERT_TRUE(qv::makeStandIn(n, kDrawn.size()).save(sim.templatesDir() + "/" + n, "BMP"));
        QString error;
        ASSERT_TRUE(sim.start(kScenario, 0.05, &error)) << qPrintable(error);
        main = shot();
        sim.device({"shell", "input", "tap", "700", "680"});
        for (int i = 0; i < 50 && qv::screenDifference(battle = shot(), main) < 0.5; ++i)
            ;
        ASSERT_EQ(main.size(), QSize(1280, 720));
        ASSERT_GT(qv::screenDifference(main, battle), 0.5) << "the battle screen never showed";
        tool.setImgDir(img.path());
        tool.setScreenshot(main);
        ASSERT_TRUE(tool.selectTemplate(kName));
    }

    QImage shot() { return qv::decodeScreenshot(sim.device({"exec-out", "screencap", "-p"}).out); }
    QImage saved() const { return QImage(img.filePath(kName)); }

    simtest::SimHarness sim;
    QTemporaryDir img;
    QImage main, battle;
    CaptureTool tool{QString()};
};

} // namespace

TEST_F(CaptureToolOnSim, SavesTheCutAsA24BitBmpTheSearchFindsWhereItWasCut)
{
    tool.setBox(QRect(kDrawn.topLeft() + QPoint(1, 1), QSize(40, 16)));
    ASSERT_TRUE(tool.saveCut()) << qPrintable(tool.resultText());
    EXPECT_TRUE(tool.resultText().endsWith("found at 1101,31")) << qPrintable(tool.resultText());

    QFile f(img.filePath(kName));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray head = f.read(30);
    EXPECT_TRUE(head.startsWith("BM"));
    EXPECT_EQ(quint8(head[28]), 24); // bits per pixel
    EXPECT_EQ(saved().size(), QSize(40, 16));
    EXPECT_FALSE(QFile::exists(img.filePath(kName + ".bak")));

    // A second cut keeps the first picture as .bak.
    const QByteArray first = [&] { QFile g(img.filePath(kName)); g.open(QIODevice::ReadOnly); return g.readAll(); }();
    tool.setBox(QRect(kDrawn.topLeft() + QPoint(2, 2), QSize(30, 12)));
    ASSERT_TRUE(tool.saveCut());
    QFile bak(img.filePath(kName + ".bak"));
    ASSERT_TRUE(bak.open(QIODevice::ReadOnly));
    EXPECT_EQ(bak.readAll(), first);
    EXPECT_EQ(qv::trySearch(main, saved(), tool.selectedSearch()).at, QPoint(1102, 32));
}

TEST_F(CaptureToolOnSim, ReportsWhyASearchMisses)
{
    // Cut where the other picture lies: far outside this one's rectangle.
    tool.setBox(QRect(301, 301, 40, 16));
    ASSERT_TRUE(tool.saveCut());
    EXPECT_TRUE(tool.resultText().endsWith("outside the rectangle (1080,10)-(1200,120): found at 301,301"))
        << qPrintable(tool.resultText());

    // Taller than the rectangle (110 high) can never be found.
    tool.setBox(QRect(1090, 20, 60, 200));
    ASSERT_TRUE(tool.saveCut());
    EXPECT_TRUE(tool.resultText().contains("larger than its rectangle (1080,10)-(1200,120): 60 x 200 for 120 x 110"))
        << qPrintable(tool.resultText());

    // Nothing selected, no box: nothing is written.
    CaptureTool empty{QString()};
    empty.setImgDir(img.path() + "/other");
    empty.setScreenshot(main);
    EXPECT_FALSE(empty.saveCut());
    EXPECT_TRUE(empty.resultText().contains("Choose the picture"));
    EXPECT_FALSE(QDir(img.path() + "/other").exists());
}

TEST_F(CaptureToolOnSim, MagentaPaintMatchesOverAChangingBackground)
{
    // A box with a margin of background right of and below the picture.
    const QRect box = kDrawn.adjusted(0, 0, 6, 6);
    tool.setBox(box);
    ASSERT_TRUE(tool.saveCut());
    EXPECT_FALSE(qv::trySearch(battle, saved(), tool.selectedSearch()).found) << "the margin's colour must stop it";

    // Paint the margin transparent: the picture alone decides.
    tool.paintTransparent(box);
    tool.paintTransparent(kDrawn, /*erase=*/true);
    ASSERT_TRUE(tool.saveCut());
    const QImage cut = saved();
    EXPECT_EQ(cut.pixel(50, 22) & 0xffffff, 0xff00ffu);
    EXPECT_NE(cut.pixel(0, 0) & 0xffffff, 0xff00ffu);
    const qv::SearchVerdict v = qv::trySearch(battle, cut, tool.selectedSearch());
    EXPECT_TRUE(v.found) << qPrintable(v.text);
    EXPECT_EQ(v.at, box.topLeft());
    EXPECT_TRUE(tool.resultText().endsWith("found at 1100,30")) << qPrintable(tool.resultText());

    // The search tests the top-left pixel before anything else: painting it is explained.
    tool.paintTransparent(QRect(box.topLeft(), QSize(1, 1)));
    ASSERT_TRUE(tool.saveCut());
    EXPECT_TRUE(tool.resultText().contains("top-left pixel is magenta")) << qPrintable(tool.resultText());
}

TEST_F(CaptureToolOnSim, CoverageViewCountsTheCutAsReady)
{
    tool.setBox(QRect(kDrawn.topLeft() + QPoint(1, 1), QSize(40, 16)));
    ASSERT_TRUE(tool.saveCut());
    ASSERT_TRUE(qv::makeStandIn(kOther, kDrawn.size()).save(img.filePath(kOther), "BMP"));
    QTemporaryDir screens;
    ASSERT_TRUE(main.save(screens.filePath("main.png")));
    tool.refreshCoverage(screens.path());

    QTreeWidgetItem *mine = nullptr, *other = nullptr;
    for (int g = 0; g < tool.coverageTree()->topLevelItemCount(); ++g)
        for (int i = 0; i < tool.coverageTree()->topLevelItem(g)->childCount(); ++i) {
            QTreeWidgetItem *it = tool.coverageTree()->topLevelItem(g)->child(i);
            if (it->text(0) == kName)
                mine = it;
            if (it->text(0) == kOther)
                other = it;
        }
    ASSERT_TRUE(mine && other);
    EXPECT_EQ(mine->text(1), "ready");
    EXPECT_EQ(mine->text(3), "main.png");
    EXPECT_EQ(other->text(1), "stand-in");
    EXPECT_TRUE(mine->parent()->text(0).contains(QRegularExpression(": [1-9]\\d* of \\d+ ready$"))) << qPrintable(mine->parent()->text(0));
}

TEST(CaptureToolWindow, OpensFromTheMainWindowsToolsMenu)
{
    qv::Settings settings;
    qv::ui::TfrmMain w(settings);
    QAction *open = w.findChild<QAction *>("actCaptureTool");
    ASSERT_TRUE(open);
    open->trigger();
    auto *tool = w.findChild<CaptureTool *>("frmCaptureTool");
    ASSERT_TRUE(tool);
    EXPECT_TRUE(tool->isVisible());
    EXPECT_GT(tool->findChild<QTreeWidget *>("lstTemplates")->topLevelItemCount(), 10);
    w.findChild<QAction *>("actCoverage")->trigger();
    EXPECT_EQ(w.findChildren<CaptureTool *>().size(), 1); // the same window, on its coverage tab
    EXPECT_EQ(tool->tabs()->currentIndex(), 1);
    tool->close();
}
