// The world boss on the demo phone through the real adb, inside a dungeon farm: fought once at the
// first dispatch and not again the same game day; due again once the game day changes; and a boss
// the game says is over without a fight of ours is not written down as fought.
#include "support/sidejobsim.h"

#include "activities/worldboss/worldboss.h"
#include "core/clock.h"
#include "core/runstate.h"
#include "core/store.h"
#include "engine/dropjournal.h"
#include "engine/bot.h"
#include "engine/framework.h"
#include "settings/tdm.h"

#include <QTimeZone>
#include <gtest/gtest.h>

using enginetest::SideJobRun;

namespace {

constexpr double kScale = 0.05;

// Local time in UTC, so the game day is the local one minus an hour.
struct FixedClock {
    explicit FixedClock(const QDateTime &at)
    {
        qv::Clock::setZone(QTimeZone::utc());
        qv::Clock::setFixed(at);
    }
    ~FixedClock() { qv::Clock::reset(); }
};

const QDate kDay(2026, 3, 10);

void farmWithWorldBoss(qv::Bot &bot)
{
    qv::Settings &s = bot.settings();
    s.setIndex(qv::Ctl::cbDungeons, 0);
    s.setText(qv::Ctl::edtRefilDungeon, "0");
    s.setChecked(qv::Ctl::chkWB, true);
    bot.setActivePage(qv::Tab::Dungeons);
}

int indexOf(const QStringList &list, const QString &value, int from = 0) { return list.indexOf(value, from); }

} // namespace

TEST(WorldBossRun, FoughtOnceAtTheFirstDispatchAndNotAgainTheSameGameDay)
{
    FixedClock clock(QDateTime(kDay, QTime(10, 0), QTimeZone::utc()));
    SideJobRun run;
    QString error;
    ASSERT_TRUE(run.start({}, kScale, &error)) << qPrintable(error);
    farmWithWorldBoss(*run.bot);
    const QString device = run.bot->session().Dispositivo;
    ASSERT_TRUE(qv::worldboss::isDue(device, qv::GetDateSW().date()));
    run.bot->start();
    ASSERT_TRUE(run.waitFinished(300000)) << qPrintable(run.tail());

    EXPECT_EQ(run.counter("wb_fights"), 1) << qPrintable(run.tail());
    EXPECT_EQ(run.count("screen", "name", "wb-building"), 2) << "in once to fight, back once to see it is over";
    // Both grid runes were opened and judged: sold or kept, the grid is empty.
    EXPECT_EQ(run.counter("wb_runes_sold") + run.counter("wb_runes_kept"), 2);
    EXPECT_EQ(run.counter("wb_rune_1"), 0);
    EXPECT_EQ(run.counter("wb_rune_5"), 0);
    // Each judged rune is in the drop journal under the world boss, with its verdict and the
    // words of its judgement.
    qv::DropJournal *journal = run.bot->dropJournal();
    ASSERT_NE(journal, nullptr);
    int kept = 0, sold = 0;
    for (const qv::JournalEntry &e : journal->search("World Boss")) {
        if (e.activity != "World Boss")
            continue;
        EXPECT_EQ(e.kind, "rune");
        EXPECT_FALSE(e.descriptor.isEmpty());
        EXPECT_FALSE(e.explanation.isEmpty()) << qPrintable(e.descriptor);
        if (e.verdict == "sold")
            EXPECT_TRUE(e.rule.isEmpty()) << "a sale names no keeping filter: " << qPrintable(e.rule);
        kept += e.verdict == "kept";
        sold += e.verdict == "sold";
    }
    EXPECT_EQ(kept, run.counter("wb_runes_kept"));
    EXPECT_EQ(sold, run.counter("wb_runes_sold"));
    const QStringList screens = run.screens();
    EXPECT_LT(indexOf(screens, "wb-fight"), indexOf(screens, "battle")) << "the boss comes before the farm";
    EXPECT_EQ(run.counter("wins"), 3) << "the farm ran after it";
    EXPECT_EQ(qv::worldboss::lastFightDay(device), qv::GetDateSW().date());
    EXPECT_FALSE(run.bot->state().ExecutandoWorldBoss);
}

TEST(WorldBossRun, TheNextGameDayMakesItDueAgain)
{
    FixedClock clock(QDateTime(kDay, QTime(10, 0), QTimeZone::utc()));
    SideJobRun run;
    QString error;
    ASSERT_TRUE(run.start({}, kScale, &error)) << qPrintable(error);
    farmWithWorldBoss(*run.bot);
    const QString device = run.bot->session().Dispositivo;
    // Fought today already: the first dispatch leaves it alone.
    qv::store::setValue(qv::worldboss::dateKey(device), qv::GetDateSW().date().toString(Qt::ISODate));
    run.bot->start();
    ASSERT_TRUE(run.sim.waitTrace([](const QJsonObject &o) { return o["event"] == "screen" && o["name"] == "battle"; },
                                  240000))
        << qPrintable(run.tail());
    EXPECT_EQ(run.count("screen", "name", "wb-building"), 0);
    // Midnight passes during the farm (01:00 local is the game's new day here).
    qv::Clock::setFixed(QDateTime(kDay.addDays(1), QTime(1, 30), QTimeZone::utc()));
    ASSERT_TRUE(run.waitFinished(300000)) << qPrintable(run.tail());

    EXPECT_EQ(run.counter("wb_fights"), 1) << qPrintable(run.tail());
    const QStringList screens = run.screens();
    EXPECT_GT(indexOf(screens, "wb-fight"), indexOf(screens, "battle")) << "fought at the dispatch after the farm";
    EXPECT_EQ(qv::worldboss::lastFightDay(device), kDay.addDays(1));
}

TEST(WorldBossRun, ABossAlreadyOverWithoutOurFightIsNotWrittenDownAndNotRetriedThatDay)
{
    FixedClock clock(QDateTime(kDay, QTime(10, 0), QTimeZone::utc()));
    SideJobRun run;
    QString error;
    ASSERT_TRUE(run.start({{"wb_done", 1}}, kScale, &error)) << qPrintable(error);
    farmWithWorldBoss(*run.bot);
    const QString device = run.bot->session().Dispositivo;
    qv::store::remove(qv::worldboss::dateKey(device));
    run.bot->start();
    ASSERT_TRUE(run.waitFinished(300000)) << qPrintable(run.tail());

    EXPECT_EQ(run.counter("wb_fights"), 0);
    EXPECT_EQ(run.count("screen", "name", "wb-building"), 1) << "looked once; the later dispatch skipped it";
    EXPECT_FALSE(qv::worldboss::lastFightDay(device).isValid()) << "no fight, nothing written";
    EXPECT_EQ(run.counter("wins"), 3);
}

TEST(WorldBossGrid, NinePointsRowByRow)
{
    const QList<QPoint> p = qv::worldboss::SetaPontos();
    ASSERT_EQ(p.size(), 9);
    EXPECT_EQ(p.first(), QPoint(444, 231));
    EXPECT_EQ(p[4], QPoint(590, 355));
    EXPECT_EQ(p.last(), QPoint(736, 478));
}
