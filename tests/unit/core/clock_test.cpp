#include "core/clock.h"
#include "core/datadir.h"
#include "core/timescale.h"

#include <gtest/gtest.h>

TEST(Clock, FixedTimeAndZone)
{
    const QDateTime fixed(QDate(2026, 3, 1), QTime(12, 0));
    qv::Clock::setFixed(fixed);
    qv::Clock::setZone(QTimeZone(QByteArray("America/Sao_Paulo")));
    EXPECT_EQ(qv::Clock::now(), fixed);
    EXPECT_EQ(qv::Clock::standardOffsetSeconds(), -3 * 3600);
    qv::Clock::reset();
}

TEST(TimeScale, ScalesAndKeepsPositive)
{
    qv::setTimeScale(0.1);
    EXPECT_EQ(qv::scaledMs(1000), 100);
    EXPECT_EQ(qv::scaledMs(1), 1);
    EXPECT_EQ(qv::scaledMs(0), 0);
    qv::setTimeScale(-3); // refused
    EXPECT_DOUBLE_EQ(qv::timeScale(), 0.1);
    qv::setTimeScale(1);
}

TEST(DataDir, OptionBeatsEnvironment)
{
    qputenv("QUORVANTIX_DIR", "/tmp/qv-env");
    EXPECT_EQ(qv::resolveDataDir("/tmp/qv-opt", false), "/tmp/qv-opt/");
    EXPECT_EQ(qv::resolveDataDir("", false), "/tmp/qv-env/");
    EXPECT_TRUE(qv::resolveDataDir("/tmp/qv-opt", true).endsWith("/QuorvantixWar/"));
    qunsetenv("QUORVANTIX_DIR");
    EXPECT_TRUE(qv::resolveDataDir("", false).endsWith("/.local/share/Quorvantix/"));
}
