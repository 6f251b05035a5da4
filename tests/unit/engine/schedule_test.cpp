#include "core/clock.h"
#include "engine/schedule.h"

#include <gtest/gtest.h>

using namespace qv;

namespace {

QDateTime at(int h, int m, int s) { return QDateTime(QDate(2024, 5, 1), QTime(h, m, s)); }

ScheduleSettings startAt730(int page = 0)
{
    ScheduleSettings s;
    s.chkAgendamentoLigar = true;
    s.timeLiga = QTime(7, 30);
    s.cbTarefaProgramada = page;
    return s;
}

TEST(Schedule, StartsOnceInItsMinute)
{
    ScheduleMemory mem;
    const ScheduleSettings s = startAt730(3);
    ScheduleAction a = scheduleTick(mem, s, at(7, 29, 50), true);
    EXPECT_FALSE(a.pressStart);
    EXPECT_FALSE(a.PararQuorvantix.has_value());

    a = scheduleTick(mem, s, at(7, 30, 20), true);
    EXPECT_TRUE(a.pressStart);
    EXPECT_EQ(a.selectPage, 3);
    EXPECT_EQ(a.PararQuorvantix, false); // a scheduled start clears a pending stop request
    EXPECT_EQ(mem.tag, 999);

    a = scheduleTick(mem, s, at(7, 30, 50), true);
    EXPECT_TRUE(a.skipped);
    EXPECT_FALSE(a.pressStart);
    EXPECT_EQ(mem.tag, 0);
    EXPECT_FALSE(scheduleTick(mem, s, at(7, 31, 20), true).pressStart);
    // The next day it starts again.
    EXPECT_TRUE(scheduleTick(mem, s, QDateTime(QDate(2024, 5, 2), QTime(7, 30, 5)), true).pressStart);
}

TEST(Schedule, FastTicksNeverActTwiceInOneMinute)
{
    ScheduleMemory mem;
    const ScheduleSettings s = startAt730();
    int starts = 0;
    for (int sec = 0; sec < 60; ++sec)
        starts += scheduleTick(mem, s, at(7, 30, sec), true).pressStart ? 1 : 0;
    EXPECT_EQ(starts, 1);
}

TEST(Schedule, StartAndStopInTheSameMinuteBothAct)
{
    ScheduleMemory mem;
    ScheduleSettings s = startAt730(9); // "Tasks": Start runs the task list
    s.chkAgendamentoDesligar = true;
    s.timeDesliga = QTime(7, 30);
    const ScheduleAction a = scheduleTick(mem, s, at(7, 30, 0), true);
    EXPECT_TRUE(a.pressStart);
    EXPECT_EQ(a.selectPage, 9);
    EXPECT_EQ(a.PararQuorvantix, true);
}

TEST(Schedule, RunningAutomationOnlyGetsTheTabAndUntickedTimesAreIgnored)
{
    ScheduleMemory mem;
    ScheduleAction a = scheduleTick(mem, startAt730(5), at(7, 30, 0), false);
    EXPECT_FALSE(a.pressStart);
    EXPECT_EQ(a.selectPage, 5);

    ScheduleMemory fresh;
    ScheduleSettings off;
    off.timeLiga = QTime(7, 30);
    off.timeDesliga = QTime(7, 30);
    a = scheduleTick(fresh, off, at(7, 30, 0), true);
    EXPECT_FALSE(a.pressStart);
    EXPECT_FALSE(a.PararQuorvantix.has_value());
    EXPECT_EQ(fresh.tag, 0);
}

TEST(Schedule, StopOnlyRaisesTheRequestAndReadsTheClock)
{
    Clock::setFixed(at(22, 15, 40));
    ScheduleMemory mem;
    ScheduleSettings s;
    s.chkAgendamentoDesligar = true;
    s.timeDesliga = QTime(22, 15);
    const ScheduleAction a = scheduleTick(mem, s, true);
    Clock::reset();
    EXPECT_EQ(a.PararQuorvantix, true);
    EXPECT_FALSE(a.pressStart);
    EXPECT_FALSE(a.selectPage.has_value());
}

} // namespace
