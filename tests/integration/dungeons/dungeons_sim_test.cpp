// A headless dungeon run on the simulated phone through the real adb: energy for three battles,
// refills within the allowance, every battle won, its drop judged, and the run's summary agreeing
// with what the phone saw.
#include "integration/engine/enginesim.h"

#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <gtest/gtest.h>

using enginetest::EngineSim;

namespace {

QByteArray dungeonScenario()
{
    QFile f(QStringLiteral(QV_TEST_DATA "/../../data/scenarios/dungeons.json"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int countEvents(const QList<QJsonObject> &trace, const char *event, const char *key, const char *value)
{
    int n = 0;
    for (const QJsonObject &o : trace)
        if (o["event"] == event && o[key] == value)
            ++n;
    return n;
}

int lastCounter(const QList<QJsonObject> &trace, const char *name)
{
    int v = -1;
    for (const QJsonObject &o : trace)
        if (o["event"] == "counter" && o["name"] == name)
            v = o["value"].toInt();
    return v;
}

// The phone's last events, for a failure message.
QString tail(const QList<QJsonObject> &trace)
{
    QString t;
    int shown = 0;
    for (qsizetype i = trace.size() - 1; i >= 0 && shown < 30; --i) {
        const QJsonObject &o = trace[i];
        if (o["event"] == "command")
            continue;
        ++shown;
        t.prepend(QStringLiteral("\n%1 %2 %3 %4,%5").arg(o["event"].toString(), o["name"].toString(), o["target"].toString())
                      .arg(o["x"].toInt()).arg(o["y"].toInt()));
    }
    return t;
}

struct Summary {
    int victories = -1, defeats = -1, kept = -1, sold = -1, refills = -1;
};
bool parseSummary(const QString &out, Summary *s)
{
    static const QRegularExpression re(
        "^summary: reason=finished victories=(\\d+) defeats=(\\d+) kept=(\\d+) sold=(\\d+) refills=(\\d+) minutes=\\d+$",
        QRegularExpression::MultilineOption);
    const auto m = re.match(out.trimmed().split('\n').last());
    if (!m.hasMatch())
        return false;
    *s = {m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt(),
          m.captured(5).toInt()};
    return true;
}

} // namespace

class DungeonRun : public ::testing::TestWithParam<int> {};

TEST_P(DungeonRun, FightsThreeBattlesPerEnergyFillAndSpendsExactlyTheAllowance)
{
    const int refills = GetParam();
    const QByteArray json = dungeonScenario();
    ASSERT_FALSE(json.isEmpty());
    EngineSim sim;
    QString error;
    ASSERT_TRUE(sim.start(json, 0.02, &error)) << qPrintable(error);
    QString out;
    const int code = sim.runCli({"run", "--device", sim.serial(), "--module", "0", "--set", "cbDungeons=0", "--set",
                                 QStringLiteral("edtRefilDungeon=%1").arg(refills), "--set", "rgClicks=1", "--set",
                                 "rgFinish=1", "--time-scale", "0.02", "--max-seconds", "120"},
                                &out, 300000);
    EXPECT_EQ(code, 0) << qPrintable(out);
    const QList<QJsonObject> trace = sim.trace();
    Summary s;
    ASSERT_TRUE(parseSummary(out, &s)) << qPrintable(out) << qPrintable(tail(trace));

    const int battles = 3 * (refills + 1);
    EXPECT_EQ(countEvents(trace, "screen", "name", "battle"), battles);
    EXPECT_EQ(lastCounter(trace, "battles"), battles);
    EXPECT_EQ(lastCounter(trace, "wins"), battles);
    EXPECT_EQ(lastCounter(trace, "refills"), refills);
    EXPECT_EQ(lastCounter(trace, "crystals"), 1000 - 90 * refills) << "the 90-crystal pack, once per refill";
    EXPECT_EQ(lastCounter(trace, "energy"), 0);

    EXPECT_EQ(s.victories, battles);
    EXPECT_EQ(s.defeats, 0);
    EXPECT_EQ(s.refills, refills);
    EXPECT_EQ(s.kept + s.sold, battles) << "every drop was either kept or sold";
    EXPECT_EQ(s.kept, std::max(lastCounter(trace, "kept"), 0));
    EXPECT_EQ(s.sold, std::max(lastCounter(trace, "sold"), 0));
    // With the allowance used up the shop is left without a purchase and the run goes home.
    EXPECT_EQ(countEvents(trace, "tap", "target", "yes-purchase"), refills);
    EXPECT_EQ(countEvents(trace, "tap", "target", "pack-90"), refills);
}

INSTANTIATE_TEST_SUITE_P(Allowance, DungeonRun, ::testing::Values(0, 2));
