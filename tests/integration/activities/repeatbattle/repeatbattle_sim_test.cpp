// Dungeons farmed in the game's repeat battle through the island's portal, on the demo phone
// through the real adb: the portal searched and remembered, the "x30" box set as asked, every drop
// of every result list judged, the runs counted as the game counted them, and what happens when the
// portal is missing or the inventory fills up.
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
    int victories = -1, defeats = -1, kept = -1, sold = -1, refills = -1, upgraded = -1;
};

bool parseSummary(const QString &out, Summary *s)
{
    static const QRegularExpression re("^summary: reason=(\\w+) victories=(\\d+) defeats=(\\d+) kept=(\\d+) sold=(\\d+) "
                                       "refills=(\\d+) minutes=\\d+ upgraded=(\\d+) why=[a-z-]+$");
    const auto m = re.match(out.trimmed().split('\n').last());
    if (!m.hasMatch())
        return false;
    *s = {m.captured(1), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt(), m.captured(5).toInt(),
          m.captured(6).toInt(), m.captured(7).toInt()};
    return true;
}

int countEvents(const QList<QJsonObject> &trace, const char *event, const char *key, const char *value)
{
    int n = 0;
    for (const QJsonObject &o : trace)
        if (o["event"] == event && o[key] == value)
            ++n;
    return n;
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

struct FarmRun {
    Summary summary;
    QList<QJsonObject> trace;
    QString out;
    int code = -1;
};

FarmRun runDungeon(const QJsonObject &counters, const QStringList &sets, int refills, int maxSeconds = 400)
{
    FarmRun r;
    const QByteArray json = simtest::demoScenario(counters);
    EngineSim sim;
    QString error;
    if (json.isEmpty() || !sim.start(json, 0.05, &error)) {
        r.out = QStringLiteral("the simulator did not start: ") + error;
        return r;
    }
    QStringList args{"run", "--device", sim.serial(), "--module", "0", "--set", "cbDungeons=0", "--set",
                     QStringLiteral("edtRefilDungeon=%1").arg(refills), "--set", "rgClicks=1", "--set", "rgFinish=1",
                     "--set", "chkGatewayDungeon=1", "--time-scale", "0.05", "--max-seconds", QString::number(maxSeconds)};
    for (const QString &s : sets)
        args << "--set" << s;
    r.code = sim.runCli(args, &r.out, (maxSeconds + 120) * 1000);
    r.trace = sim.trace();
    parseSummary(r.out, &r.summary);
    return r;
}

// The numbers the program printed agree with what the phone counted.
void expectAgreesWithPhone(const FarmRun &r)
{
    EXPECT_EQ(r.summary.victories, lastCounter(r.trace, "wins")) << qPrintable(tail(r.trace));
    EXPECT_EQ(r.summary.defeats, std::max(0, lastCounter(r.trace, "losses")));
    EXPECT_EQ(r.summary.kept, std::max(0, lastCounter(r.trace, "kept")));
    EXPECT_EQ(r.summary.sold, std::max(0, lastCounter(r.trace, "sold")));
    EXPECT_EQ(r.summary.refills, std::max(0, lastCounter(r.trace, "refills")));
}

struct FarmCase {
    const char *name;
    bool x30;
    int lose;
};

class RepeatBattleFarm : public ::testing::TestWithParam<FarmCase> {};

TEST_P(RepeatBattleFarm, FarmsThroughThePortalAndJudgesEveryDrop)
{
    const FarmCase c = GetParam();
    const FarmRun r = runDungeon({{"rb_lose", c.lose}}, {QStringLiteral("chkRepeatBattlex30=%1").arg(c.x30 ? 1 : 0)}, 1);
    ASSERT_EQ(r.summary.reason, "finished") << qPrintable(r.out) << qPrintable(tail(r.trace));
    EXPECT_EQ(r.code, 0);
    // Energy for three runs, one refill: two repeat battles of three runs each.
    EXPECT_EQ(lastCounter(r.trace, "rb_batches"), 2);
    EXPECT_EQ(lastCounter(r.trace, "rb_total"), 6);
    EXPECT_EQ(lastCounter(r.trace, "rb_x30"), c.x30 ? 1 : 0) << "the game's box follows the setting";
    EXPECT_GE(countEvents(r.trace, "tap", "target", "portal"), 1);
    expectAgreesWithPhone(r);
    EXPECT_EQ(r.summary.victories + r.summary.defeats, 6);
    EXPECT_EQ(r.summary.defeats, c.lose);
    // Every drop was opened once and either kept or sold.
    EXPECT_EQ(countEvents(r.trace, "screen", "name", "rb-drop"), 6 - c.lose);
    EXPECT_EQ(r.summary.kept + r.summary.sold, 6 - c.lose);
    EXPECT_EQ(r.summary.upgraded, 0);
}

INSTANTIATE_TEST_SUITE_P(Layouts, RepeatBattleFarm,
                         // The x30 lost-run pictures overlap the lost-runs label on the phone's
                         // screen, so only the older layout's lost run can be shown there.
                         ::testing::Values(FarmCase{"x30", true, 0}, FarmCase{"no_x30", false, 0},
                                           FarmCase{"no_x30_lost_run", false, 1}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(RepeatBattle, FullInventoryEndsTheRepeatBattleAndTheActivity)
{
    const FarmRun r = runDungeon({{"rb_space", 2}}, {}, 1);
    ASSERT_EQ(r.summary.reason, "finished") << qPrintable(r.out) << qPrintable(tail(r.trace));
    EXPECT_EQ(lastCounter(r.trace, "rb_batches"), 1);
    EXPECT_EQ(r.summary.victories, 2);
    EXPECT_EQ(r.summary.kept + r.summary.sold, 2);
    EXPECT_EQ(countEvents(r.trace, "tap", "target", "rb-leave"), 1) << "left the result list at (1187,89)";
    EXPECT_EQ(r.summary.refills, 0);
    expectAgreesWithPhone(r);
}

struct MissingPortalCase {
    const char *name;
    int rgAutoFarm;
};

class MissingPortal : public ::testing::TestWithParam<MissingPortalCase> {};

TEST_P(MissingPortal, EachChoiceDoesWhatItSays)
{
    const MissingPortalCase c = GetParam();
    const FarmRun r = runDungeon({{"portal", 0}}, {QStringLiteral("rgAutoFarm=%1").arg(c.rgAutoFarm)}, 0, 60);
    EXPECT_EQ(countEvents(r.trace, "screen", "name", "portal-menu"), 0);
    switch (c.rgAutoFarm) {
    case 0: // the game is restarted, again and again, until the run's time is up
        EXPECT_EQ(r.summary.reason, "timeout") << qPrintable(r.out);
        EXPECT_GE(countEvents(r.trace, "screen", "name", "loading"), 2) << qPrintable(tail(r.trace));
        break;
    case 1: // AutoFarm is switched off: the dungeon is walked to and fought in single battles
        ASSERT_EQ(r.summary.reason, "finished") << qPrintable(r.out) << qPrintable(tail(r.trace));
        EXPECT_EQ(r.summary.victories, 3);
        EXPECT_EQ(countEvents(r.trace, "screen", "name", "battle"), 3);
        expectAgreesWithPhone(r);
        break;
    default: // stop
        EXPECT_EQ(r.summary.reason, "stopped") << qPrintable(r.out);
        EXPECT_EQ(r.summary.victories, 0);
        EXPECT_EQ(countEvents(r.trace, "screen", "name", "battle"), 0);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Choices, MissingPortal,
                         ::testing::Values(MissingPortalCase{"restart", 0}, MissingPortalCase{"switch_off", 1},
                                           MissingPortalCase{"stop", 2}),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
