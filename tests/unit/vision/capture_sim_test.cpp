// A real capture: the simulated phone through the real adb (a private server on its own port,
// HOME in a temporary folder). Skipped where adb or the simulator is missing.
#include "core/datadir.h"
#include "device/adbcontroller.h"
#include "core/runstate.h"
#include "core/timescale.h"
#include "vision/standin.h"
#include "vision/vision.h"

#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include "support/simharness.h"

using namespace qv;

namespace {

using simtest::freePort;

class CaptureOnSim : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable("adb").isEmpty())
            GTEST_SKIP() << "adb is not installed";
        const QString simBin = QString(QV_BIN_DIR) + "/quorvantix-simdevice";
        if (!QFile::exists(simBin))
            GTEST_SKIP() << "quorvantix-simdevice is not built";
        setDataDir(dir.path() + "/");
        oldHome = qgetenv("HOME");
        qputenv("HOME", dir.path().toLocal8Bit());
        QDir(dir.path()).mkpath("img");
        // the program and the simulator use the same stand-in picture
        ASSERT_TRUE(makeStandIn("SW-Batalha.bmp", standInSize("SW-Batalha.bmp", manifest()))
                        .save(dir.filePath("img/SW-Batalha.bmp"), "BMP"));
        QFile sc(dir.filePath("scenario.json"));
        ASSERT_TRUE(sc.open(QIODevice::WriteOnly));
        sc.write(R"({"home": "main", "launch": "main", "initial": "main",
            "screens": [{"name": "main", "background": "#2a9d8f",
                         "elements": [{"template": "SW-Batalha.bmp", "in": [677, 665, 758, 693]}]}]})");
        sc.close();
        simPort = freePort();
        adbPort = freePort();
        sim.start(simBin, {"--port", QString::number(simPort), "--scenario", sc.fileName(), "--templates",
                           dir.filePath("img"), "--time-scale", "0.01"});
        ASSERT_TRUE(sim.waitForStarted(5000));
        adb = Adb(QString::number(adbPort), QStringLiteral("127.0.0.1:%1").arg(simPort));
        bool ready = false;
        for (int i = 0; i < 50 && !ready; ++i) {
            adb.runServer({"connect", adb.serial()});
            ready = adb.runServer({"devices"}).out.contains(QStringLiteral("%1\tdevice").arg(adb.serial()).toUtf8());
            if (!ready)
                QThread::msleep(100);
        }
        ASSERT_TRUE(ready) << sim.readAllStandardError().constData();
        state.Stoped = false;
        state.ImgDir = dir.filePath("img") + "/";
        setTimeScale(0.01);
        device.setAdb(adb);
        v.setController(&device);
    }
    void TearDown() override
    {
        setTimeScale(1.0);
        if (adbPort)
            Adb::runRaw({"-P", QString::number(adbPort), "kill-server"}, 10000);
        if (sim.state() != QProcess::NotRunning) {
            sim.kill();
            sim.waitForFinished(5000);
        }
        if (!oldHome.isEmpty())
            qputenv("HOME", oldHome);
    }
    QTemporaryDir dir;
    QByteArray oldHome;
    QProcess sim;
    quint16 simPort = 0, adbPort = 0;
    Adb adb;
    AdbController device;
    RunState state;
    Vision v{state};
};

} // namespace

TEST_F(CaptureOnSim, ScreenshotArrivesWholeAndTheTemplateIsFoundInItsRectangle)
{
    v.CapturarTelaADB();
    ASSERT_FALSE(v.ImagemBS.isNull());
    EXPECT_EQ(v.ImagemBS.size(), QSize(1280, 720));
    EXPECT_FALSE(state.ADBErro);
    EXPECT_TRUE(found(v.RastreiaPixelConf("SW-Batalha.bmp", 30, 677, 665, 758, 693)));
    EXPECT_EQ(state.UltimaImagem, "SW-Batalha.bmp");

    // The device goes away: no screenshot, the error flag, a status, and the searches answer nothing.
    sim.kill();
    sim.waitForFinished(5000);
    QSignalSpy status(&v, &Vision::status);
    v.CapturarTelaADB();
    EXPECT_TRUE(v.ImagemBS.isNull());
    EXPECT_TRUE(state.ADBErro);
    EXPECT_GE(status.count(), 1);
    EXPECT_EQ(v.RastreiaPixelConf("SW-Batalha.bmp", 30, 677, 665, 758, 693), QPoint(0, 0));
}
