#include "fakes.h"

#include "device/adbcontroller.h"
#include "device/adbrunner.h"
#include "device/input.h"
#include "platform/launchers.h"
#include "platform/namedlock.h"
#include "core/runstate.h"
#include "core/timescale.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <gtest/gtest.h>

using namespace qv;

TEST(AdbRunner, CommandShapesReachAdbExactly)
{
    qvtest::FakeAdb fake;
    setTimeScale(0.001);
    const Adb adb("15555", "127.0.0.1:5555");
    EXPECT_TRUE(ExecuteAndWaitServer(adb, {"connect", "127.0.0.1:5555"}));
    RunState state;
    AdbController device(adb);
    Input input(state);
    input.setController(&device);
    input.KeyEventADB(111);
    input.InputTextADB("it's a; reboot -p");
    input.BackspaceADB();
    const QList<QStringList> calls = fake.calls();
    ASSERT_EQ(calls.size(), 5);
    EXPECT_EQ(calls[0], QStringList({"-P", "15555", "connect", "127.0.0.1:5555"}));
    EXPECT_EQ(calls[1], QStringList({"-P", "15555", "-s", "127.0.0.1:5555", "shell", "input keyevent 111"}));
    EXPECT_EQ(calls[2], QStringList({"-P", "15555", "-s", "127.0.0.1:5555", "shell", R"(input text 'it'\''s a; reboot -p')"}));
    QStringList ten;
    for (int i = 0; i < 10; ++i)
        ten << "input keyevent 67";
    EXPECT_EQ(calls[3], QStringList({"-P", "15555", "-s", "127.0.0.1:5555", "shell", ten.join("; ")}));
    EXPECT_EQ(calls[4], calls[3]);
    setTimeScale(1.0);
}

TEST(AdbRunner, FailuresAreNotSuccess)
{
    qvtest::FakeAdb fake;
    const Adb adb("15555", "emulator-5554");

    qputenv("FAKE_ADB_EXIT", "1");
    qputenv("FAKE_ADB_OUT", "error: device 'emulator-5554' not found");
    EXPECT_FALSE(ExecuteAndWait(adb, {"shell", "true"}));
    EXPECT_EQ(GetDosOutput(adb, {"devices"}), "error: device 'emulator-5554' not found");
    qunsetenv("FAKE_ADB_EXIT");
    qunsetenv("FAKE_ADB_OUT");

    // A command that never ends is stopped and bumps the screenshot file number.
    setWaitingRunnerTimeoutMs(300);
    qputenv("FAKE_ADB_SLEEP", "5");
    RunState state;
    const int before = state.ContadorPNG;
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(ExecuteAndWait(adb, {"shell", "sleep"}, &state.ContadorPNG));
    EXPECT_LT(t.elapsed(), 3000);
    EXPECT_EQ(state.ContadorPNG, before + 1);
    setWaitingRunnerTimeoutMs(kWaitingRunnerTimeoutMs);
    qunsetenv("FAKE_ADB_SLEEP");

    // A configured path that is not a program: nothing runs and the message says what to fix.
    store::setValue("Paths/adb", fake.dir.filePath("no-such-adb"));
    EXPECT_TRUE(Adb::program().isEmpty());
    EXPECT_FALSE(ExecuteAndWait(adb, {"devices"}));
    EXPECT_TRUE(Adb::missingMessage().contains("Paths/adb"));
    EXPECT_FALSE(ArquivosADB().isEmpty());
    EXPECT_TRUE(QDir(toolDir()).exists());
}

TEST(AdbRunner, ConnectOutputDecides)
{
    EXPECT_TRUE(connectOutputSucceeded("connected to 127.0.0.1:5555\n"));
    EXPECT_TRUE(connectOutputSucceeded("already connected to 127.0.0.1:5555\n"));
    EXPECT_FALSE(connectOutputSucceeded("failed to connect to '127.0.0.1:5555': Connection refused\n"));
    EXPECT_FALSE(connectOutputSucceeded("cannot connect to 127.0.0.1:5555: Connection refused (111)\n"));
    EXPECT_FALSE(connectOutputSucceeded(""));
}

TEST(AdbRunner, PackageFilters)
{
    const QString pm = "package:com.example.androidtouchservice2\npackage:com.android.settings\n";
    EXPECT_FALSE(packageListed(pm, "com.example.androidtouchservice"));
    EXPECT_TRUE(packageListed(pm + "package:com.example.androidtouchservice\r\n", "com.example.androidtouchservice"));
    EXPECT_EQ(packageVersionName("Packages:\n  Package [x]\n    versionCode=3 minSdk=21\n    versionName=2.0\r\n"), "2.0");
    EXPECT_EQ(packageVersionName("Unable to find package"), "");
}

TEST(ShellQuote, DeviceShellGetsBackTheExactWord)
{
    // What the device's sh makes of the quoted word is the word itself.
    const QStringList words{"plain", "two words", "it's", "a;reboot -p", "$(id) `id` $HOME", "\"q\"", "", "x'y'z", "tab\there", "*?[a]"};
    QProcess sh;
    QStringList printfArgs;
    for (const QString &w : words)
        printfArgs << shellQuote(w);
    sh.start("/bin/sh", {"-c", "printf '%s\\n' " + printfArgs.join(' ')});
    ASSERT_TRUE(sh.waitForFinished(5000));
    QStringList got = QString::fromUtf8(sh.readAllStandardOutput()).split('\n');
    got.removeLast();
    EXPECT_EQ(got, words);
}

TEST(RecursiveDelete, RemovesTreeButNotWhatLinksPointTo)
{
    QTemporaryDir tmp;
    EXPECT_FALSE(RecursiveDelete(tmp.filePath("missing")));
    QDir(tmp.path()).mkpath("tool/temp/deep");
    QDir(tmp.path()).mkpath("outside");
    QFile keep(tmp.filePath("outside/keep.txt"));
    keep.open(QIODevice::WriteOnly);
    keep.close();
    QFile ro(tmp.filePath("tool/temp/deep/ro.bin"));
    ro.open(QIODevice::WriteOnly);
    ro.close();
    ro.setPermissions(QFile::ReadOwner);
    QFile::link(tmp.filePath("outside"), tmp.filePath("tool/link"));
    EXPECT_TRUE(RecursiveDelete(tmp.filePath("tool")));
    EXPECT_FALSE(QDir(tmp.filePath("tool")).exists());
    EXPECT_TRUE(QFile::exists(tmp.filePath("outside/keep.txt")));
}

TEST(Launchers, DeletesOnlyMatchingLaunchersDirectlyInTheFolder)
{
    QTemporaryDir tmp;
    const QDir d(tmp.path());
    d.mkpath("sub");
    for (const char *name : {"VedirEvedudi.desktop", "vediREVEDUDI-2.desktop", "Other.desktop", "VedirEvedudi.txt",
                             "sub/VedirEvedudi.desktop"}) {
        QFile f(d.filePath(name));
        f.open(QIODevice::WriteOnly);
    }
    EXPECT_EQ(ApagarAtalhosDoApp("VedirEvedudi", {tmp.path(), tmp.filePath("missing")}), 2);
    EXPECT_TRUE(d.exists("Other.desktop"));
    EXPECT_TRUE(d.exists("VedirEvedudi.txt"));
    EXPECT_TRUE(d.exists("sub/VedirEvedudi.desktop"));
}

TEST(NamedLock, OneHolderAtATime)
{
    NamedLock a("Connections-test"), b("Connections-test");
    ASSERT_TRUE(a.lock());
    EXPECT_FALSE(b.tryLock());
    a.unlock();
    EXPECT_TRUE(b.tryLock());
    b.unlock();
}
