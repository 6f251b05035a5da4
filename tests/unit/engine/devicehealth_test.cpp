// The device health: failures counted from the first one, the notice that says since when, the
// limit measured from the first failure, and a good capture forgetting all of it.
#include "engine/devicehealth.h"

#include <gtest/gtest.h>

using qv::DeviceHealth;

TEST(DeviceHealth, CountsFailuresFromTheFirstAndStopsAtTheLimit)
{
    DeviceHealth h;
    h.setLimitMs(10000);
    const QDateTime first(QDate(2026, 1, 2), QTime(3, 4, 5));
    EXPECT_TRUE(h.notice().isEmpty());
    EXPECT_FALSE(h.failed(1000, first));
    EXPECT_FALSE(h.failed(6000, first.addSecs(5)));
    EXPECT_EQ(h.failures(), 2);
    // The time shown is the first failure's, not the latest.
    EXPECT_EQ(h.notice(), QString("Device not reachable since 03:04:05 — retrying (2)"));
    EXPECT_FALSE(h.failed(10999, first.addSecs(9)));
    EXPECT_TRUE(h.failed(11000, first.addSecs(10)));
}

TEST(DeviceHealth, AnAnswerStartsTheCountAgain)
{
    DeviceHealth h;
    h.setLimitMs(10000);
    h.failed(0, QDateTime(QDate(2026, 1, 2), QTime(1, 0)));
    h.answered(9000, 120);
    EXPECT_FALSE(h.lost());
    EXPECT_TRUE(h.notice().isEmpty());
    EXPECT_EQ(h.roundTripMs(), 120);
    EXPECT_EQ(h.lastAnswerMs(), 9000);
    // A new failure long after the first one is measured from itself.
    EXPECT_FALSE(h.failed(15000, QDateTime(QDate(2026, 1, 2), QTime(1, 1))));
    EXPECT_EQ(h.failures(), 1);
    h.reset();
    EXPECT_FALSE(h.lost());
    EXPECT_EQ(h.limitMs(), 10000) << "the limit is a setting, kept across runs";
}
