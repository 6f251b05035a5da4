// The device layer against the simulated phone through the real adb: a private adb server on its
// own port, HOME in a temporary folder; the simulator and the server are ended by pid and port.
#include "device/adbcontroller.h"
#include "device/adbrunner.h"
#include "device/companion.h"
#include "device/emulators.h"
#include "device/input.h"
#include "core/datadir.h"
#include "core/runstate.h"
#include "core/store.h"
#include "core/timescale.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include "support/simharness.h"
#include "support/trace.h"

using namespace qv;

namespace {

const QByteArray kScenario = R"({
  "home": "home", "launch": "main", "initial": "main", "reboot_ms": 150000,
  "packages": {"com.com2us.smon.normal.freefull.google.kr.android.common": "1.0.0",
               "com.example.androidtouchservice": "2.0"},
  "screens": [
    {"name": "home", "background": "#000000"},
    {"name": "main", "background": "#204060",
     "taps": [{"name": "battle", "rect": [677, 665, 758, 693], "goto": "battle"}]},
    {"name": "battle", "background": "#602020", "taps": [{"name": "leave", "rect": [0, 0, 99, 99], "goto": "main"}]}
  ]
})";

using simtest::freePort;

class DeviceOnSim : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable("adb").isEmpty())
            GTEST_SKIP() << "adb is not installed";
        const QString simBin = QString(QV_BIN_DIR) + "/quorvantix-simdevice";
        if (!QFile::exists(simBin))
            GTEST_SKIP() << "quorvantix-simdevice is not built";
        setDataDir(dir.path());
        oldHome = qgetenv("HOME");
        qputenv("HOME", dir.path().toLocal8Bit()); // adb keeps its keys and state there
        QFile sc(dir.filePath("scenario.json"));
        sc.open(QIODevice::WriteOnly);
        sc.write(kScenario);
        sc.close();
        QDir(dir.path()).mkpath("img");
        simPort = freePort();
        adbPort = freePort();
        sim.start(simBin, {"--port", QString::number(simPort), "--scenario", sc.fileName(), "--templates",
                           dir.filePath("img"), "--trace", dir.filePath("trace.jsonl"), "--time-scale", "0.01"});
        ASSERT_TRUE(sim.waitForStarted(5000));
        adb = Adb(QString::number(adbPort), QStringLiteral("127.0.0.1:%1").arg(simPort));
        bool connected = false;
        for (int i = 0; i < 40 && !connected; ++i) {
            connected = connectDevice(adb);
            if (!connected)
                QThread::msleep(100);
        }
        ASSERT_TRUE(connected) << sim.readAllStandardError().constData();
        // The server marks a fresh connection "device" a moment later.
        for (int i = 0; i < 40; ++i) {
            if (parseAdbDevices(GetDosOutputServer(adb, {"devices"})).contains(adb.serial()))
                break;
            QThread::msleep(100);
        }
        state = RunState();
        state.Stoped = false;
        device.setAdb(adb);
        setTimeScale(0.01);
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
    bool waitTrace(const simtest::EventMatch &pred) const { return traceFile.waitFor(pred, 5000); }

    QTemporaryDir dir;
    simtest::TraceReader traceFile{dir.filePath("trace.jsonl")};
    QByteArray oldHome;
    QProcess sim;
    quint16 simPort = 0, adbPort = 0;
    Adb adb;
    AdbController device;
    RunState state;
};

} // namespace

TEST_F(DeviceOnSim, TapsDragsTextAndGameControlReachThePhone)
{
    Input input(state);
    input.setController(&device);
    input.ClickADB(700, 670);
    EXPECT_TRUE(waitTrace([](const QJsonObject &o) {
        return o["event"] == "tap" && o["target"] == "battle" && o["x"].toInt() >= 700 && o["x"].toInt() <= 709;
    }));

    input.ArrastarADB(121, 300, 680, 300);
    EXPECT_TRUE(waitTrace([](const QJsonObject &o) {
        return o["event"] == "swipe" && o["x2"].toInt() - o["x1"].toInt() == 559 && o["ms"].toInt() >= 300;
    }));

    // The hostile text stays one argument of `input text`; nothing else runs on the device.
    input.InputTextADB("it's a; reboot -p");
    EXPECT_TRUE(waitTrace([](const QJsonObject &o) {
        return o["event"] == "command" && o["argv"].toArray() == QJsonArray({"input", "text", "it's a; reboot -p"});
    }));
    for (const QJsonObject &o : traceFile.ofKind("command"))
        EXPECT_NE(o["argv"].toArray().first().toString(), "reboot");

    GameControl game(state);
    game.setController(&device);
    state.Stoped = true; // close without waiting for a home-screen picture
    game.FechaSW();
    EXPECT_TRUE(waitTrace([](const QJsonObject &o) { return o["event"] == "screen" && o["name"] == "home"; }));
    state.Stoped = false;
    EXPECT_TRUE(game.ExecutaSW());
    // The game shows again after the home screen.
    bool afterHome = false;
    EXPECT_TRUE(waitTrace([&](const QJsonObject &o) {
        if (o["event"] == "screen" && o["name"] == "home")
            afterHome = true;
        return afterHome && o["event"] == "screen" && o["name"] == "main";
    }));
}

TEST_F(DeviceOnSim, ClickServiceOverTheForwardedPort)
{
    const int port = freePort();
    Companion companion(adb, port);
    EXPECT_EQ(companion.StartVedirEvedudi(), ""); // installed at 2.0: push, settings, forward
    EXPECT_TRUE(waitTrace([](const QJsonObject &o) {
        return o["event"] == "command" && o["argv"].toArray().contains("accessibility_enabled");
    }));
    EXPECT_TRUE(companion.EnviarComandoTCP("tap 710 675"));
    EXPECT_TRUE(waitTrace([](const QJsonObject &o) {
        return o["event"] == "tap" && o["x"] == 710 && o["y"] == 675 && o["target"] == "battle";
    }));
    // The same connection carries the next commands.
    EXPECT_TRUE(companion.EnviarComandoTCP("tap 50 50"));
    EXPECT_TRUE(companion.EnviarComandoTCP("tap 711 676"));
    EXPECT_TRUE(waitTrace([](const QJsonObject &o) { return o["event"] == "tap" && o["x"] == 711 && o["y"] == 676; }));
}
