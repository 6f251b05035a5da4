// Searches through the engine's Vision: run state, last-search globals, template files and the
// cache, remembered tap areas, and the capture with its failure path.
#include "core/datadir.h"
#include "core/runstate.h"
#include "core/timescale.h"
#include "device/adbcontroller.h"
#include "vision/vision.h"
#include "support/fakecontroller.h"
#include "unit/device/fakes.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

using namespace qv;

namespace {

QByteArray pngOf(const QImage &img)
{
    QByteArray bytes;
    QBuffer buf(&bytes);
    buf.open(QIODevice::WriteOnly);
    img.save(&buf, "PNG");
    return bytes;
}

class VisionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        setDataDir(dir.path() + "/");
        QDir().mkpath(dir.path() + "/img");
        RunState &rs = state;
        rs.Stoped = false;
        rs.ImgDir = dir.path() + "/img/";
        setTimeScale(0.01);

        screen = QImage(1280, 720, QImage::Format_RGB32);
        screen.fill(qRgb(30, 40, 50));
        // a 20x10 "button" at (690, 670)
        button = QImage(20, 10, QImage::Format_RGB32);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x)
                button.setPixel(x, y, qRgb(200, 8 * x, 20 * y));
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x)
                screen.setPixel(690 + x, 670 + y, button.pixel(x, y));
        writeTemplate("SW-Batalha.bmp", button);
        v.ImagemBS = screen;
    }
    void TearDown() override { setTimeScale(1); }

    void writeTemplate(const QString &name, const QImage &img)
    {
        ASSERT_TRUE(img.save(dir.path() + "/img/" + name, "BMP"));
    }

    QTemporaryDir dir;
    RunState state;
    Vision v{state};
    QImage screen, button;
};

} // namespace

TEST_F(VisionTest, RectangleSearchSetsTheLastSearchGlobals)
{
    RunState &rs = state;
    EXPECT_EQ(v.RastreiaPixelConf("SW-Batalha.bmp", 30, 677, 665, 758, 693), QPoint(690, 670));
    EXPECT_EQ(rs.UltimaImagem, "SW-Batalha.bmp");
    EXPECT_EQ(rs.FatorX, 20);
    EXPECT_EQ(rs.FatorY, 10);

    // Not found: (0, 0), the marker name, the previous size kept.
    EXPECT_EQ(v.RastreiaPixelConf("SW-Batalha.bmp", 30, 0, 0, 100, 100), QPoint(0, 0));
    EXPECT_EQ(rs.UltimaImagem, "SemImagem.bmp");
    EXPECT_EQ(rs.FatorX, 20);
    EXPECT_EQ(rs.FatorY, 10);

    // Through the manifest type.
    EXPECT_EQ(v.search({"SW-Batalha.bmp", 30, searchRect(677, 665, 758, 693)}), QPoint(690, 670));
}

TEST_F(VisionTest, WholeScreenSearchZeroesTheSizeFirst)
{
    RunState &rs = state;
    rs.FatorX = rs.FatorY = 33;
    EXPECT_EQ(v.RastreiaPixel("SW-Batalha.bmp"), QPoint(690, 670));
    EXPECT_EQ(rs.FatorX, 20);
    QImage other = screen;
    other.fill(qRgb(1, 1, 1));
    v.ImagemBS = other;
    EXPECT_EQ(v.RastreiaPixel("SW-Batalha.bmp"), QPoint(0, 0));
    EXPECT_EQ(rs.FatorX, 0);
    EXPECT_EQ(rs.FatorY, 0);
    EXPECT_EQ(rs.UltimaImagem, "SemImagem.bmp");
}

TEST_F(VisionTest, StoppedOrNoScreenshotAnswersNothingAndChangesNothing)
{
    RunState &rs = state;
    rs.UltimaImagem = "Previous.bmp";
    rs.FatorX = 7;
    rs.Stoped = true;
    EXPECT_EQ(v.RastreiaPixelConf("SW-Batalha.bmp", 30, 677, 665, 758, 693), QPoint(0, 0));
    EXPECT_EQ(v.RastreiaPixel("SW-Batalha.bmp"), QPoint(0, 0));
    EXPECT_EQ(rs.UltimaImagem, "Previous.bmp");
    EXPECT_EQ(rs.FatorX, 7);

    rs.Stoped = false;
    v.ImagemBS = QImage();
    QFile::remove(dir.path() + "/img/SW-Batalha.bmp"); // no template is even looked at
    QSignalSpy status(&v, &Vision::status);
    EXPECT_EQ(v.RastreiaPixelConf("SW-Batalha.bmp", 30, 677, 665, 758, 693), QPoint(0, 0));
    EXPECT_EQ(rs.UltimaImagem, "Previous.bmp");
    EXPECT_EQ(status.count(), 0);
}

TEST_F(VisionTest, MissingOrBrokenTemplateIsReportedOncePerNameAndNotFound)
{
    QSignalSpy status(&v, &Vision::status);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(v.RastreiaPixelConf("Nowhere-Missing.bmp", 20, 0, 0, 1280, 720), QPoint(0, 0));
    ASSERT_EQ(status.count(), 1);
    EXPECT_TRUE(status.at(0).at(0).toString().contains("Nowhere-Missing.bmp"));

    QFile junk(dir.path() + "/img/Junk-Broken.bmp");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("BM this is not a bitmap");
    junk.close();
    EXPECT_EQ(v.RastreiaPixel("Junk-Broken.bmp"), QPoint(0, 0));
    EXPECT_EQ(v.RastreiaPixel("Junk-Broken.bmp"), QPoint(0, 0));
    EXPECT_EQ(status.count(), 2);

    // A name that is a path is refused, never read.
    EXPECT_EQ(v.RastreiaPixel("../img/SW-Batalha.bmp"), QPoint(0, 0));
    EXPECT_TRUE(v.templatePath("../x.bmp").isEmpty());
}

TEST_F(VisionTest, ChangedTemplateFileIsReloaded)
{
    EXPECT_EQ(v.RastreiaPixelConf("SW-Batalha.bmp", 10, 677, 665, 758, 693), QPoint(690, 670));
    EXPECT_EQ(v.cache().size(), 1);
    // Same size on disk, different content: the cached picture must not be used.
    QImage changed = button;
    changed.setPixel(5, 5, qRgb(0, 255, 0));
    QThread::msleep(20);
    writeTemplate("SW-Batalha.bmp", changed);
    EXPECT_EQ(v.RastreiaPixelConf("SW-Batalha.bmp", 10, 677, 665, 758, 693), QPoint(0, 0));
    // Removed: reported, not found; put back: found again.
    QFile::remove(dir.path() + "/img/SW-Batalha.bmp");
    EXPECT_EQ(v.RastreiaPixelConf("SW-Batalha.bmp", 10, 677, 665, 758, 693), QPoint(0, 0));
    writeTemplate("SW-Batalha.bmp", button);
    EXPECT_EQ(v.RastreiaPixelConf("SW-Batalha.bmp", 10, 677, 665, 758, 693), QPoint(690, 670));
}

TEST_F(VisionTest, TestModeSavesTheSearchedArea)
{
    state.EhTeste = true;
    v.setDeviceFileName("127.0.0.1-5555");
    v.RastreiaPixelConf("SW-Batalha.bmp", 30, 677, 665, 758, 693);
    const QImage part(dir.path() + "/ADB/127.0.0.1-5555parte.bmp");
    EXPECT_EQ(part.size(), QSize(81, 28));
    EXPECT_EQ(part.pixel(13, 5), button.pixel(0, 0));
}

TEST(TapAreas, LookupIsCaseInsensitiveOnTheLineStart)
{
    RunState rs;
    Vision v(rs);
    const QString line = QString("SW-Batalha.bmp").leftJustified(50, ' ') + "##680##668##750##690";
    rs.lista = QStringList{QString("Other.bmp").leftJustified(50, ' ') + "####1####2####3####4", line};
    EXPECT_EQ(v.PesqImgHumanizada("sw-batalha.BMP"), line);
    EXPECT_EQ(v.PesqImgHumanizada("Absent.bmp"), "");
    EXPECT_EQ(tapAreaFromLine(line), searchRect(680, 668, 750, 690));
    // Columns that are not digits and '#' give no area instead of an error.
    EXPECT_EQ(tapAreaFromLine(QString("X.bmp").leftJustified(50, ' ') + "##6a0##668##750##690"), std::nullopt);
    EXPECT_EQ(tapAreaFromLine("short line"), std::nullopt);
    rs.lista.clear();
}

TEST(TapAreas, ListFileIsCreatedEmptyWhenMissing)
{
    QTemporaryDir dir;
    const QString img = dir.path() + "/img";
    EXPECT_TRUE(loadTapAreaList(img).isEmpty());
    EXPECT_TRUE(QFile::exists(img + "/config.txt"));
    QFile f(img + "/config.txt");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("A.bmp\nB.bmp\n");
    f.close();
    EXPECT_EQ(loadTapAreaList(img), (QStringList{"A.bmp", "B.bmp"}));
}

// The capture, with the device's answers put in by the test.
class CaptureTest : public VisionTest {
protected:
    void SetUp() override
    {
        VisionTest::SetUp();
        v.setController(&device);
    }
    qvtest::FakeController device;
};

TEST_F(CaptureTest, GoodPictureBecomesTheScreenshot)
{
    device.frames = {screen.convertToFormat(QImage::Format_ARGB32)};
    v.ImagemBS = QImage();
    v.CapturarTelaADB();
    EXPECT_EQ(device.calls, QStringList{"screencap"});
    ASSERT_FALSE(v.ImagemBS.isNull());
    EXPECT_EQ(v.ImagemBS.format(), QImage::Format_RGB32);
    EXPECT_EQ(v.ImagemBS.pixel(690, 670), button.pixel(0, 0));
    EXPECT_FALSE(state.ADBErro);
}

// Screenshots follow the device's pictures one by one, and a search sees the newest.
TEST_F(CaptureTest, EachCaptureShowsTheDevicesCurrentPicture)
{
    QImage empty = screen;
    empty.fill(qRgb(30, 40, 50));
    device.frames = {empty, screen};
    v.CapturarTelaADB();
    EXPECT_FALSE(found(v.RastreiaPixelConf("SW-Batalha.bmp", 30, 677, 665, 758, 693)));
    v.CapturarTelaADB();
    EXPECT_EQ(v.RastreiaPixelConf("SW-Batalha.bmp", 30, 677, 665, 758, 693), QPoint(690, 670));
    EXPECT_EQ(device.captures, 2);
    EXPECT_FALSE(device.calls.contains("reconnect"));
}

// The adb controller's side of a failed capture: the screenshot command, then this copy's server
// restarted and the device attached again, exactly once.
TEST(AdbCapture, FailedScreenshotRestartsTheServerAndReconnectsOnce)
{
    qvtest::FakeAdb fake;
    setTimeScale(0.01);
    qputenv("FAKE_ADB_OUT", "error: device offline");
    RunState st;
    AdbController device(Adb("15555", "127.0.0.1:5555"));
    Vision v(st);
    v.setController(&device);
    v.CapturarTelaADB();
    qunsetenv("FAKE_ADB_OUT");
    setTimeScale(1.0);
    EXPECT_TRUE(v.ImagemBS.isNull());
    EXPECT_TRUE(st.ADBErro);
    EXPECT_EQ(fake.calls(), (QList<QStringList>{{"-P", "15555", "-s", "127.0.0.1:5555", "exec-out", "screencap", "-p"},
                                                {"-P", "15555", "kill-server"},
                                                {"-P", "15555", "connect", "127.0.0.1:5555"}}));
}

TEST_F(CaptureTest, EveryKindOfFailureLeavesNoScreenshotAndRecoversOnce)
{
    const QByteArray good = pngOf(screen);
    struct Case {
        const char *what;
        QByteArray out, err;
        bool started = true, timedOut = false;
        const char *statusMentions;
    } cases[] = {
        {"error text", "", "error: device offline\n", true, false, "device offline"},
        {"error text on stdout", "error: device '127.0.0.1:5555' not found\n", "", true, false, "not found"},
        {"nothing", "", "", true, false, "no picture"},
        {"garbage", QByteArray(5000, '\x42'), "", true, false, "not a PNG"},
        {"cut short", good.left(good.size() / 2), "", true, false, "cut short"},
        {"damaged data", [&] { QByteArray b = good; for (int i = 100; i < 400; ++i) b[i] = char(i * 7); return b; }(), "",
         true, false, "damaged"},
        {"hung", "", "", true, true, "in time"},
        {"no adb", "", "", false, false, "started"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        state.ADBErro = false;
        device.calls.clear();
        device.answers = {qvtest::FakeController::failure(c.started, c.timedOut, c.out, c.err)};
        v.ImagemBS = screen;
        QSignalSpy status(&v, &Vision::status);
        v.CapturarTelaADB();
        EXPECT_TRUE(v.ImagemBS.isNull());
        EXPECT_TRUE(state.ADBErro);
        ASSERT_EQ(status.count(), 1);
        EXPECT_TRUE(status.at(0).at(0).toString().contains(c.statusMentions)) << status.at(0).at(0).toString().toStdString();
        EXPECT_EQ(device.calls, (QStringList{"screencap", "reconnect"}));
        // and the next search answers nothing without touching the template
        EXPECT_EQ(v.RastreiaPixelConf("SW-Batalha.bmp", 30, 677, 665, 758, 693), QPoint(0, 0));
    }
}
