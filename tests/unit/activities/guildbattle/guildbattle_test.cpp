// The guild rival battle's battle day and its done-marker.
#include "activities/guildbattle/guildbattle.h"

#include <gtest/gtest.h>

using namespace qv::guildbattle;

namespace {
QDateTime at(int day, int hour, int minute = 0) { return QDateTime(QDate(2026, 3, day), QTime(hour, minute)); }
}

TEST(GuildBattleDay, ANewBattleDayBeginsAtTheConfiguredHour)
{
    const struct {
        QDateTime now;
        int hour;
        QDate want;
    } cases[] = {
        {at(10, 8), 7, QDate(2026, 3, 10)},
        {at(11, 3), 7, QDate(2026, 3, 10)},
        {at(11, 6, 59), 7, QDate(2026, 3, 10)},
        {at(11, 7), 7, QDate(2026, 3, 11)},
        {at(11, 0), 0, QDate(2026, 3, 11)},
        {at(11, 23, 59), 0, QDate(2026, 3, 11)},
        {at(1, 2), 7, QDate(2026, 2, 28)},
    };
    for (const auto &c : cases)
        EXPECT_EQ(battleDay(c.now, c.hour), c.want) << qPrintable(c.now.toString(Qt::ISODate)) << " at " << c.hour << "h";
}

TEST(GuildBattleDay, TheMarkerHoldsTheSameShiftedDayItIsComparedWith)
{
    // Done on day 10 at 08:00 with "7h": not due at 03:00 on day 11, due again from 07:00.
    const QString marker = markerText(battleDay(at(10, 8), 7));
    EXPECT_FALSE(isDue(marker, battleDay(at(11, 3), 7)));
    EXPECT_TRUE(isDue(marker, battleDay(at(11, 7), 7)));
    // Done at 03:00 on day 11 (still battle day 10): not due again at 05:00, nor repeated every
    // dispatch until 07:00 as when the unshifted date was stored.
    const QString early = markerText(battleDay(at(11, 3), 7));
    EXPECT_FALSE(isDue(early, battleDay(at(11, 5), 7)));
    EXPECT_TRUE(isDue(early, battleDay(at(11, 7, 1), 7)));
    // No marker (first run on this device) or an unreadable one: due at once.
    EXPECT_TRUE(isDue(QString(), battleDay(at(11, 3), 7)));
    EXPECT_TRUE(isDue(QStringLiteral("yesterday"), battleDay(at(11, 3), 7)));
}

TEST(GuildBattleDay, OnlyNoAttacksLeftOrNoGuildMarkTheDayDone)
{
    EXPECT_TRUE(marksDayDone(Outcome::NoAttacksLeft));
    EXPECT_TRUE(marksDayDone(Outcome::NoGuild));
    EXPECT_FALSE(marksDayDone(Outcome::NotEnterable)) << "a closed entrance is tried again later";
    EXPECT_FALSE(marksDayDone(Outcome::AttacksLeft));
    EXPECT_FALSE(marksDayDone(Outcome::Stopped));
    EXPECT_EQ(markerKey(QStringLiteral("127.0.0.1:5555")), QStringLiteral("Software/Quorvantix/Configs/127.0.0.1:5555/GVG"));
    EXPECT_EQ(markerKey(QStringLiteral("a/../b")), QStringLiteral("Software/Quorvantix/Configs/a-..-b/GVG"));
}
