#include "device/adb.h"
#include "core/delay.h"
#include "core/timescale.h"

#include <QElapsedTimer>
#include <QTimer>
#include <gtest/gtest.h>

using namespace qv;

TEST(AdbArgs, PortThenSerialThenCommand)
{
    const Adb adb("15555", "127.0.0.1:5555");
    EXPECT_EQ(adb.deviceArgs({"exec-out", "screencap", "-p"}),
              QStringList({"-P", "15555", "-s", "127.0.0.1:5555", "exec-out", "screencap", "-p"}));
    EXPECT_EQ(adb.serverArgs({"connect", "127.0.0.1:5555"}),
              QStringList({"-P", "15555", "connect", "127.0.0.1:5555"}));
    // The start-up dialog's default server: no -P at all.
    EXPECT_EQ(Adb({}, "emulator-5554").deviceArgs({"shell", "getprop"}),
              QStringList({"-s", "emulator-5554", "shell", "getprop"}));
    EXPECT_EQ(Adb().serverArgs({"devices"}), QStringList({"devices"}));
}

TEST(AdbArgs, ShellCommandIsOneQuotedWord)
{
    const Adb adb("15555", "emulator-5554");
    EXPECT_EQ(adb.shellArgs({"input", "swipe", "10", "20", "10", "20", "7"}),
              QStringList({"-P", "15555", "-s", "emulator-5554", "shell", "input swipe 10 20 10 20 7"}));
    EXPECT_EQ(adb.shellArgs({"input", "text", "it's a; reboot -p"}),
              QStringList({"-P", "15555", "-s", "emulator-5554", "shell", R"(input text 'it'\''s a; reboot -p')"}));
}

TEST(ShellQuote, Table)
{
    const struct {
        const char *in, *out;
    } cases[] = {
        {"abc", "abc"},
        {"com.example.app", "com.example.app"},
        {"/sdcard/Android/data/x/files/port.txt", "/sdcard/Android/data/x/files/port.txt"},
        {"", "''"},
        {"two words", "'two words'"},
        {"it's", R"('it'\''s')"},
        {"a;rm -rf /", "'a;rm -rf /'"},
        {"$(id)`id`", "'$(id)`id`'"},
        {"\"dq\"", "'\"dq\"'"},
        {"'", R"(''\''')"},
        {"a\nb", "'a\nb'"},
        {"*", "'*'"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(shellQuote(QString::fromUtf8(c.in)), QString::fromUtf8(c.out)) << c.in;
}

TEST(Delay, ZeroReturnsAtOnceAndTimersFireDuringAWait)
{
    setTimeScale(1.0);
    QElapsedTimer t;
    t.start();
    Delay(0);
    Delay(-5);
    EXPECT_LT(t.elapsed(), 50);

    bool fired = false;
    QTimer::singleShot(10, [&] { fired = true; });
    t.restart();
    Delay(120);
    EXPECT_TRUE(fired);
    EXPECT_GE(t.elapsed(), 110);
}

TEST(Delay, FollowsTheTimeScale)
{
    setTimeScale(0.01);
    QElapsedTimer t;
    t.start();
    Delay(5000); // 50 real ms
    EXPECT_LT(t.elapsed(), 2000);
    EXPECT_GE(t.elapsed(), 40);
    setTimeScale(1.0);
}

TEST(AdbArgs, UnusableTargetsNeverReachAdb)
{
    // Nothing is started at all, whatever adb is installed.
    for (const auto &[port, serial] : {std::pair<QString, QString>{"15555", "-s evil"}, {"15555", "a b"},
                                       {"15555", "x;reboot"}, {"99999", "emulator-5554"}, {"-P", "emulator-5554"}}) {
        const AdbResult r = Adb(port, serial).shell({"input", "tap", "1", "1"});
        EXPECT_FALSE(r.started) << port.toStdString() << " " << serial.toStdString();
    }
}
