#include "fakes.h"

#include "device/adbcontroller.h"
#include "device/adbrunner.h"
#include "device/devicestatus.h"
#include "device/emulators.h"
#include "core/runstate.h"
#include "core/timescale.h"
#include "core/translations.h"
#include "support/fakescreen.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace qv;

namespace {
QString fixture(const char *name)
{
    QFile f(QString(QV_TEST_DATA) + "/device/" + name);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}
} // namespace

TEST(AdbListing, ParsesDevicesOutput)
{
    EXPECT_EQ(parseAdbDevices(fixture("devices.txt")), QStringList({"emulator-5554", "127.0.0.1:5565", "devicefarm-01"}));

    const QStringList titles{"Quorvantix 1.0 - 127.0.0.1:5565", "Terminal"};
    QStringList asked;
    const QList<DeviceEntry> e = adbDeviceEntries(fixture("devices.txt"), titles, [&](const QString &s) {
        asked << s;
        return QString("SM-G960\n");
    });
    ASSERT_EQ(e.size(), 2);
    EXPECT_EQ(e[0].serial, "emulator-5554");
    EXPECT_EQ(e[0].address, "127.0.0.1:5555");
    EXPECT_EQ(e[0].display, "emulator-5554-SM-G960");
    EXPECT_EQ(e[1].serial, "devicefarm-01");
    EXPECT_EQ(asked, QStringList({"emulator-5554", "devicefarm-01"})); // the driven one is not even asked
}

TEST(AdbListing, AddressForSerial)
{
    const struct {
        const char *serial, *address;
    } cases[] = {
        {"emulator-5554", "127.0.0.1:5555"},
        {"127.0.0.1:5565", "127.0.0.1:5565"},
        {"localhost:62001", "localhost:62001"},
        {"R58M12ABCDE", "127.0.0.1:5813"},
        {"ABCDEF", ""},
        {"99999999999999", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(addressForSerial(c.serial), QString(c.address)) << c.serial;
}

TEST(BlueStacks5, ConfigurationParser)
{
    const QList<BlueStacksInstance> got = parseBlueStacksConf(fixture("bluestacks.conf"));
    ASSERT_EQ(got.size(), 5);
    EXPECT_EQ(got[0].name, "Nougat64");
    EXPECT_EQ(got[0].displayName, "BlueStacks App Player");
    EXPECT_EQ(got[0].adbPort, "5555"); // "adb_port" alone is not the status port
    EXPECT_EQ(got[1].name, "Pie64_1");
    EXPECT_EQ(got[1].adbPort, "5565"); // later lines of a finished instance are skipped
    EXPECT_EQ(got[2].name, "Rvc64_2");
    EXPECT_EQ(got[2].displayName, ""); // no display name of its own: not Farm Pie's
    EXPECT_EQ(got[4].name, "Upper");
    EXPECT_EQ(got[4].displayName, "Upper Case");

    const QList<BlueStacksInstance> crlf = parseBlueStacksConf(fixture("bluestacks-crlf.conf"));
    ASSERT_EQ(crlf.size(), 1);
    EXPECT_EQ(crlf[0].displayName, "Windows Lines");
    EXPECT_EQ(crlf[0].adbPort, "5605");
}

TEST(BlueStacks5, ListsRunningInstancesNotDrivenElsewhere)
{
    const QList<BlueStacksInstance> all = parseBlueStacksConf(fixture("bluestacks.conf"));
    // Only Nougat64 has its window open.
    QList<DeviceEntry> e = blueStacks5Entries(all, {"BlueStacks App Player", "Editor"});
    ASSERT_EQ(e.size(), 1);
    EXPECT_EQ(e[0].instance, "Nougat64");
    EXPECT_EQ(e[0].address, "127.0.0.1:5555");
    EXPECT_EQ(e[0].display, "BlueStacks App Player");
    // Both open, Farm Pie driven by another copy; the unsafe instance name never gets through.
    e = blueStacks5Entries(all, {"BlueStacks App Player", "Farm Pie", "Quorvantix 1.0 - Farm Pie", "Evil"});
    ASSERT_EQ(e.size(), 1);
    EXPECT_EQ(e[0].instance, "Nougat64");

    qvtest::FakeAdb fake; // own data folder and store
    EXPECT_TRUE(blueStacksConfPath().isEmpty());
    store::setValue("Software/BlueStacks_nxt/UserDefinedDir", QString(QV_TEST_DATA) + "/device");
    EXPECT_EQ(listBlueStacks5Instances(blueStacksConfPath(), {"Upper Case"}).value(0).instance, "Upper");
    EXPECT_TRUE(listBlueStacks5Instances(fake.dir.filePath("none.conf"), {"Upper Case"}).isEmpty());
}

TEST(BlueStacks, StoreListingsProbeAndInstallDir)
{
    qvtest::FakeAdb fake;
    EXPECT_EQ(blueStacksGeneration(), "");
    EXPECT_TRUE(listBlueStacks4({}).isEmpty());
    store::setValue("Software/BlueStacks/Version", "4.280.0");
    EXPECT_EQ(blueStacksGeneration(), "4");
    store::setValue("Software/BlueStacks_nxt/Version", "5.21.0");
    EXPECT_EQ(blueStacksGeneration(), "5");

    store::setValue("Software/BlueStacks/Guests/Android/Config/DisplayName", "BlueStacks");
    store::setValue("Software/BlueStacks/Guests/Android/Config/BstAdbPort", 5555);
    store::setValue("Software/BlueStacks/Guests/Android_1/Config/DisplayName", "Second");
    store::setValue("Software/BlueStacks/Guests/Android_1/Config/BstAdbPort", 5565);
    store::setValue("Software/BlueStacks_bgp64/Guests/Android/Config/DisplayName", "Sixty Four");
    store::setValue("Software/BlueStacks_bgp64/Guests/Android/Config/BstAdbPort", 5575);
    const QList<DeviceEntry> e = listBlueStacks4({"QUORVANTIX - Second"});
    ASSERT_EQ(e.size(), 2); // running or not; the driven one left out
    EXPECT_EQ(e[0].display, "BlueStacks");
    EXPECT_EQ(e[0].address, "127.0.0.1:5555");
    EXPECT_EQ(e[1].display, "Sixty Four");
    EXPECT_EQ(e[1].address, "127.0.0.1:5575");

    EXPECT_EQ(AtualizaInstallDir().installDir, "");
    QDir(fake.dir.path()).mkpath("bs5");
    QFile player(fake.dir.filePath("bs5/HD-Player.exe"));
    player.open(QIODevice::WriteOnly);
    player.close();
    store::setValue("Software/BlueStacks_nxt/InstallDir", fake.dir.filePath("bs5"));
    const InstallInfo info = AtualizaInstallDir();
    EXPECT_EQ(info.installDir, fake.dir.filePath("bs5") + "/");
    EXPECT_TRUE(info.playerFound);
    store::setValue("Software/BlueStacks/InstallDir", "/opt/bs4/");
    EXPECT_FALSE(AtualizaInstallDir().playerFound);
}

TEST(LocateWindow, SizesSidebarAndMissingWindow)
{
    qvtest::FakeDesktop d;
    d.wins = {{1, "Quorvantix 1.0 - BlueStacks App Player"}, {2, "BlueStacks App Player"}};
    QStringList told, asked;
    UserPrompts prompts;
    prompts.inform = [&](const QString &t) { told << t; };
    bool answer = false;
    prompts.askYesNo = [&](const QString &t) {
        asked << t;
        return answer;
    };
    const auto noSidebar = [](const MouseGeometry &) { return false; };

    const struct {
        QRect rect;
        bool stop;
        qint64 prop;
        int titulo;
    } cases[] = {
        {QRect(10, 20, 1280, 720), false, 10000, 0},
        {QRect(10, 20, 1281, 720), true, 10008, 0},
        {QRect(10, 20, 960, 540), false, 7500, 0},
        {QRect(10, 20, 960, 573), false, 7500, 33},
    };
    for (const auto &c : cases) {
        d.rects[2] = c.rect;
        told.clear();
        const LocateResult r = LocalizaBS(d, "bluestacks app", false, noSidebar, prompts);
        EXPECT_EQ(r.stop, c.stop) << c.rect.width();
        EXPECT_EQ(r.geometry.window, 2u); // never our own window
        EXPECT_EQ(r.geometry.WProporcional, c.prop);
        EXPECT_EQ(r.geometry.Titulo, c.titulo);
        EXPECT_EQ(told.size(), c.stop ? 1 : 0);
        if (c.stop) {
            EXPECT_EQ(told.value(0), ListaTraducao(349));
        }
    }

    d.rects[2] = QRect(0, 0, 1280, 720);
    int checks = 0;
    const auto sidebarOpen = [&](const MouseGeometry &) {
        ++checks;
        return true;
    };
    EXPECT_TRUE(LocalizaBS(d, "BlueStacks App Player", false, sidebarOpen, prompts).stop);
    EXPECT_EQ(asked, QStringList({ListaTraducao(322)}));
    answer = true;
    EXPECT_FALSE(LocalizaBS(d, "BlueStacks App Player", false, sidebarOpen, prompts).stop);
    checks = 0;
    EXPECT_FALSE(LocalizaBS(d, "BlueStacks App Player", true, sidebarOpen, prompts).stop);
    EXPECT_EQ(checks, 0); // not after a game restart

    told.clear();
    const LocateResult none = LocalizaBS(d, "LDPlayer", false, noSidebar, prompts);
    EXPECT_TRUE(none.stop);
    EXPECT_FALSE(none.geometry.valid);
    EXPECT_EQ(told.size(), 1);
}

TEST(LocateWindow, SidebarStripIsTheRightEdge)
{
    qvtest::FakeDesktop d;
    const MouseGeometry g = geometryFromRect(2, QRect(100, 50, 1280, 720));
    QRect area;
    QSize seen;
    const bool open = BarraLateralBSAtiva(d, g, [&](const QImage &strip, const QString &name, int tol, const QRect &a) {
        EXPECT_EQ(name, "BS-BarraLateral.bmp");
        EXPECT_EQ(tol, 10);
        area = a;
        seen = strip.size();
        return QPoint(5, 0);
    });
    EXPECT_FALSE(open); // y = 0 is "not found"
    ASSERT_EQ(d.captured.size(), 1);
    EXPECT_EQ(d.captured[0], QRect(1360, 100, 20, 670));
    EXPECT_EQ(seen, QSize(20, 670));
    EXPECT_EQ(area, QRect(QPoint(1, 1), QPoint(20, 670)));
}

TEST(Game, StartAndClose)
{
    qvtest::FakeAdb fake;
    setTimeScale(0.0001);
    RunState state;
    state.Stoped = false;
    AdbController device(Adb("15555", "emulator-5554"));
    GameControl game(state);
    game.setController(&device);
    EXPECT_TRUE(game.ExecutaSW());
    ASSERT_EQ(fake.calls().size(), 1);
    EXPECT_EQ(fake.calls()[0].last(), "monkey -p " + QString(kGamePackage) + " -c android.intent.category.LAUNCHER 1");

    qvtest::FakeScreen screen;
    game.setFinder(&screen);
    int found = 0;
    QStringList names;
    screen.onLocate = [&](const QString &n) {
        names << n;
        return found && names.size() >= found ? QPoint(3, 3) : QPoint();
    };
    fake.clear();
    game.FechaSW(); // the home screen never shows
    EXPECT_EQ(game.lastCloseRounds(), 30);
    EXPECT_EQ(screen.captures, 30);
    EXPECT_EQ(fake.calls().value(0).last(), "am force-stop " + QString(kGamePackage));
    EXPECT_EQ(names.mid(0, 5), QStringList({"BS5-TelaInicial.bmp", "BS5-TelaInicialb.bmp", "BS5-TelaInicialc.bmp",
                                             "BS-TelaInicial.bmp", "BS5-TelaIniciald.bmp"}));

    names.clear();
    found = 12; // the second round's second template
    game.FechaSW();
    EXPECT_EQ(game.lastCloseRounds(), 3);

    state.Stoped = true;
    game.FechaSW();
    EXPECT_EQ(game.lastCloseRounds(), 0);
    state.Stoped = false;

    // Close the emulator with the game: power off, unless on the Reroll page.
    fake.clear();
    game.setOptions({"Pie64", true, QString(), 0});
    game.FechaSW();
    EXPECT_EQ(fake.calls().value(0).last(), "reboot -p");
    fake.clear();
    game.setOptions({"Pie64", true, QString(), 10});
    found = 1;
    names.clear();
    game.FechaSW();
    EXPECT_EQ(fake.calls().value(0).last(), "am force-stop " + QString(kGamePackage));
    setTimeScale(1.0);
}
