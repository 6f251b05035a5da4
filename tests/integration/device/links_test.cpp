// Both device links (the adb server's socket and the adb program) against the simulated phone
// through the real adb server: every case runs on each, and both must behave alike.
#include "device/adb/rawpicture.h"
#include "device/adbcontroller.h"
#include "device/adbrunner.h"
#include "device/link.h"
#include "device/socketcontroller.h"
#include "core/datadir.h"
#include "core/timescale.h"
#include "vision/capture.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStandardPaths>
#include <QThread>
#include <gtest/gtest.h>
#include <memory>

#include "support/simharness.h"

using namespace qv;

namespace {

const QByteArray kScenario = R"({
  "home": "home", "launch": "main", "initial": "main", "reboot_ms": 150000,
  "packages": {"com.com2us.smon.normal.freefull.google.kr.android.common": "1.0.0"},
  "screens": [
    {"name": "home", "background": "#000000"},
    {"name": "main", "background": "#204060",
     "taps": [{"name": "battle", "rect": [677, 665, 758, 693], "goto": "battle"}]},
    {"name": "battle", "background": "#602020", "taps": [{"name": "leave", "rect": [0, 0, 99, 99], "goto": "main"}]}
  ]FAULTS
})";

class LinkOnSim : public ::testing::TestWithParam<DeviceLink> {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable("adb").isEmpty())
            GTEST_SKIP() << "adb is not installed";
        oldHome = qgetenv("HOME");
        setTimeScale(0.01);
    }
    // Starts the phone with these faults and makes the controller of the link under test.
    void start(const QByteArray &faults = {})
    {
        QByteArray json = kScenario;
        json.replace("FAULTS", faults.isEmpty() ? QByteArray() : ",\n  \"faults\": " + faults);
        QString error;
        ASSERT_TRUE(sim.start(json, 0.01, &error)) << error.toStdString();
        setDataDir(sim.dir() + "/");
        qputenv("HOME", sim.dir().toLocal8Bit()); // a server we start keeps its keys there
        const Adb adb(QString::number(sim.adbPort()), sim.serial());
        process.setAdb(adb);
        if (GetParam() == DeviceLink::Socket) {
            socket = std::make_unique<SocketController>(process);
            socket->setAdb(adb);
            device = socket.get();
        } else {
            device = &process;
        }
    }
    void TearDown() override
    {
        setTimeScale(1.0);
        if (!oldHome.isEmpty())
            qputenv("HOME", oldHome);
    }
    QImage capture(QString *why = nullptr)
    {
        const CaptureData d = device->screencap(kCaptureTimeoutMs);
        EXPECT_EQ(d.encoding, socket ? PictureEncoding::Raw : PictureEncoding::Png);
        return decodeCapture(d, why);
    }
    // The server needs a moment after a restart before the device answers again.
    bool captureWithin(int ms)
    {
        for (int waited = 0; waited < ms; waited += 200) {
            if (!capture().isNull())
                return true;
            QThread::msleep(200);
            connectDevice(process.adb());
        }
        return false;
    }

    QByteArray oldHome;
    simtest::SimHarness sim;
    AdbController process;
    std::unique_ptr<SocketController> socket;
    Controller *device = nullptr;
};

std::string linkName(const ::testing::TestParamInfo<DeviceLink> &info)
{
    return deviceLinkName(info.param).toStdString();
}

} // namespace

TEST_P(LinkOnSim, CapturesTapsTextAndGameControl)
{
    start();
    QString why;
    const QImage img = capture(&why);
    ASSERT_FALSE(img.isNull()) << why.toStdString();
    EXPECT_EQ(img.size(), QSize(1280, 720));
    EXPECT_EQ(img.format(), QImage::Format_RGB32);
    EXPECT_EQ(img.pixel(640, 100), qRgb(0x20, 0x40, 0x60));

    EXPECT_TRUE(device->tap(700, 670));
    EXPECT_TRUE(sim.waitTrace([](const QJsonObject &o) { return o["event"] == "tap" && o["target"] == "battle"; }));
    EXPECT_TRUE(device->swipe(121, 300, 680, 300, 300));
    EXPECT_TRUE(sim.waitTrace([](const QJsonObject &o) { return o["event"] == "swipe" && o["x2"] == 680; }));
    EXPECT_TRUE(device->keyRepeat(67, 12));

    // Hostile text stays one argument of `input text`; nothing else runs on the device.
    const QString hostile = QStringLiteral("it's a; reboot -p $(id) `id` \"q\" \\ && echo x");
    EXPECT_TRUE(device->text(hostile));
    EXPECT_TRUE(sim.waitTrace([&](const QJsonObject &o) {
        return o["event"] == "command" && o["argv"].toArray() == QJsonArray({"input", "text", hostile});
    }));
    for (const QJsonObject &o : sim.trace())
        if (o["event"] == "command") {
            EXPECT_NE(o["argv"].toArray().first().toString(), "reboot");
            EXPECT_NE(o["argv"].toArray().first().toString(), "echo");
        }

    EXPECT_TRUE(device->stopApp(kGamePackage));
    EXPECT_TRUE(sim.waitTrace([](const QJsonObject &o) { return o["event"] == "screen" && o["name"] == "home"; }));
    EXPECT_TRUE(device->startApp(kGamePackage));
    EXPECT_TRUE(sim.waitTrace([](const QJsonObject &o) { return o["event"] == "screen" && o["name"] == "main"; }));

    // A failing command is a failure, with its output kept.
    const CommandResult missing = device->shell({"no-such-command"});
    EXPECT_FALSE(missing.ok);
    EXPECT_TRUE(missing.output.contains("not found")) << missing.output.toStdString();
    const CommandResult listed = device->shell({"pm", "list", "packages"});
    EXPECT_TRUE(listed.ok);
    EXPECT_TRUE(packageListed(listed.output, kGamePackage));

    EXPECT_EQ(device->linkState(), LinkState::Connected);
    if (socket)
        EXPECT_GE(socket->medianMs(RoundTrip::Input), 0.0);
}

TEST_P(LinkOnSim, GarbageAndCutPicturesAreFailedCaptures)
{
    start(R"([{"kind": "garbage", "after_screencaps": 1},
              {"kind": "truncated", "after_screencaps": 2}])");
    EXPECT_FALSE(capture().isNull());
    QString why;
    EXPECT_TRUE(capture(&why).isNull());
    EXPECT_FALSE(why.isEmpty());
    why.clear();
    EXPECT_TRUE(capture(&why).isNull());
    EXPECT_TRUE(why.contains("cut short")) << why.toStdString();
    // The link itself is fine, and the format did not change: the next picture is whole.
    EXPECT_FALSE(capture().isNull());
    if (socket)
        EXPECT_FALSE(socket->pngOnly());
}

TEST_P(LinkOnSim, DeviceGoneFailsEveryCommand)
{
    start();
    ASSERT_FALSE(capture().isNull());
    sim.adb({"disconnect", sim.serial()});
    QString why;
    EXPECT_TRUE(capture(&why).isNull());
    EXPECT_FALSE(device->tap(10, 10));
    EXPECT_FALSE(device->shell({"true"}).ok);
    if (socket)
        EXPECT_FALSE(socket->fellBack()); // the server answered: that is no reason to change paths
}

TEST_P(LinkOnSim, RecoversWhenTheAdbServerIsKilledMidRun)
{
    start();
    ASSERT_FALSE(capture().isNull());
    sim.adb({"kill-server"});
    // The first capture after may fail (a new server knows no device yet); the recovery brings it back.
    if (capture().isNull())
        device->reconnect();
    EXPECT_TRUE(captureWithin(10000));
    EXPECT_TRUE(device->tap(700, 670));
    if (socket)
        EXPECT_FALSE(socket->fellBack());
}

INSTANTIATE_TEST_SUITE_P(Links, LinkOnSim, ::testing::Values(DeviceLink::Socket, DeviceLink::Process), linkName);
