// The rune power-up loop on the demo phone through the real adb: each rune of the inventory is
// powered up to its target (by rarity), the runes already there are left alone, a failed power-up
// is tried again, a rune that turns out bad at +12 is sold, a result that cannot be read is neither
// counted nor sold, and running out of mana ends the loop. The summary agrees with the phone.
#include "support/demoscenario.h"
#include "support/enginesim.h"
#include "support/trace.h"

#include <QJsonObject>
#include <QRegularExpression>
#include <gtest/gtest.h>

using enginetest::EngineSim;
using simtest::lastCounter;

namespace {

struct Summary {
    QString reason;
    int sold = -1, upgraded = -1;
};

bool parseSummary(const QString &out, Summary *s)
{
    static const QRegularExpression re("^summary: reason=(\\w+) victories=\\d+ defeats=\\d+ kept=\\d+ sold=(\\d+) "
                                       "refills=\\d+ minutes=\\d+ upgraded=(\\d+) why=[a-z-]+$");
    const auto m = re.match(out.trimmed().split('\n').last());
    if (!m.hasMatch())
        return false;
    *s = {m.captured(1), m.captured(2).toInt(), m.captured(3).toInt()};
    return true;
}

QString tail(const QList<QJsonObject> &trace)
{
    QString t;
    int shown = 0;
    for (qsizetype i = trace.size() - 1; i >= 0 && shown < 40; --i) {
        const QJsonObject &o = trace[i];
        if (o["event"] == "command")
            continue;
        ++shown;
        t.prepend(QStringLiteral("\n%1 %2 %3 %4,%5 %6").arg(o["event"].toString(), o["name"].toString(), o["target"].toString())
                      .arg(o["x"].toInt()).arg(o["y"].toInt()).arg(o["value"].toInt()));
    }
    return t;
}

struct UpCase {
    const char *name;
    QJsonObject counters;
    QStringList sets;
    int upgraded;      // what the summary says
    int done;          // power-ups the game carried out
    int failed;        // power-ups that failed
    int sold;
    int levels[7];     // cell 1..6 at the end (index 0 unused); -1: sold
};

class PowerUpLoop : public ::testing::TestWithParam<UpCase> {};

TEST_P(PowerUpLoop, PowersUpToTheTargetsAndAgreesWithThePhone)
{
    const UpCase c = GetParam();
    const QByteArray json = simtest::demoScenario(c.counters);
    ASSERT_FALSE(json.isEmpty());
    EngineSim sim;
    QString error;
    ASSERT_TRUE(sim.start(json, 0.1, &error)) << qPrintable(error);
    QStringList args{"run", "--device", sim.serial(), "--module", "8", "--set", "rgClicks=1", "--set", "rgFinish=1",
                     "--set", "rgPowerUpFiltroRunas=0", "--time-scale", "0.1", "--max-seconds", "400"};
    for (const QString &s : c.sets)
        args << "--set" << s;
    QString out;
    const int code = sim.runCli(args, &out, 520000);
    const QList<QJsonObject> trace = sim.trace();
    Summary s;
    ASSERT_TRUE(parseSummary(out, &s)) << qPrintable(out) << qPrintable(tail(trace));
    EXPECT_EQ(s.reason, "finished") << qPrintable(tail(trace));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(s.upgraded, c.upgraded);
    EXPECT_EQ(std::max(0, lastCounter(trace, "pu_done")), c.done);
    EXPECT_EQ(std::max(0, lastCounter(trace, "pu_failed")), c.failed);
    EXPECT_EQ(std::max(0, lastCounter(trace, "mana_spent")), 1000 * (c.done + c.failed)) << "one charge per power-up";
    EXPECT_EQ(s.sold, std::max(0, lastCounter(trace, "sold")));
    EXPECT_EQ(s.sold, c.sold);
    for (int cell = 1; cell <= 6; ++cell) {
        const QByteArray r = QStringLiteral("u%1_r").arg(cell).toLatin1();
        const QByteArray l = QStringLiteral("u%1_l").arg(cell).toLatin1();
        if (c.levels[cell] < 0)
            EXPECT_EQ(lastCounter(trace, r.constData()), 0) << "cell " << cell << " sold";
        else
            EXPECT_EQ(lastCounter(trace, l.constData()), c.levels[cell]) << "cell " << cell;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inventory, PowerUpLoop,
    ::testing::Values(
        // Legend +0 -> +12, Hero +0 -> +9, Rare +3 -> +6; Rare +6 and the equipped Hero +9 are there already.
        UpCase{"by_rarity", {}, {}, 4, 4, 0, 0, {0, 12, 9, 6, 6, 9, 12}},
        UpCase{"failure_then_success", {{"pu_fail", 1}}, {}, 4, 4, 1, 0, {0, 12, 9, 6, 6, 9, 12}},
        UpCase{"fixed_plus_3", {}, {"rbConfigFixo=1", "cbUpRuna=0"}, 3, 3, 0, 0, {0, 3, 3, 3, 6, 9, 3}},
        // Judged by the fixed filter after the power-up: the weak Legend is sold at +12.
        UpCase{"bad_at_12_sold", {}, {"rgFiltroAposUpar=0"}, 4, 4, 0, 1, {0, 12, 9, 6, 6, 9, -1}},
        // The result panel cannot be read: nothing counts as powered up and nothing is sold.
        UpCase{"unreadable_result", {{"pu_blank", 1}}, {"rgFiltroAposUpar=0"}, 0, 4, 0, 0, {0, 12, 9, 6, 6, 9, 12}},
        // Mana for one power-up: the loop ends at the out-of-mana notice.
        UpCase{"out_of_mana", {{"mana", 1500}}, {}, 1, 1, 0, 0, {0, 12, 0, 3, 6, 9, 0}}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
