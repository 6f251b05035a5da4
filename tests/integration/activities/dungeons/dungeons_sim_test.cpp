// Headless dungeon runs on the demo phone through the real adb: energy for three battles, refills
// within the allowance, drops judged by the user's filter (kept ones photographed, the others
// sold), a lost battle with the revive refused, and the run's summary agreeing with the phone.
#include "support/enginesim.h"
#include "support/trace.h"
#include "runes/filterstore.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using enginetest::EngineSim;

using simtest::lastCounter;

namespace {

// The shipped demo as it is (energy for three battles, crystals for several refills), plus the
// test's own counters (e.g. a lost battle). The demo includes its activities' files by paths
// relative to itself: they are copied to a folder of their own, each counter changed in the file
// that defines it, and the returned demo names them by absolute path.
QByteArray dungeonScenario(const QJsonObject &counters = {})
{
    static QTemporaryDir copies;
    static int calls = 0;
    const QDir shipped(QStringLiteral(QUORVANTIX_SOURCE_DIR "/data/scenarios"));
    const QDir copy(copies.filePath(QString::number(++calls)));
    if (!copies.isValid() || !QDir().mkpath(copy.path()))
        return {};
    QMap<QString, QJsonObject> files;
    for (const QString &name : shipped.entryList({"*.json"}, QDir::Files)) {
        QFile f(shipped.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        files[name] = QJsonDocument::fromJson(f.readAll()).object();
    }
    for (auto it = counters.begin(); it != counters.end(); ++it) {
        QString owner = "demo.json";
        for (auto file = files.begin(); file != files.end(); ++file)
            if (file.value()["counters"].toObject().contains(it.key()))
                owner = file.key();
        QJsonObject c = files[owner]["counters"].toObject();
        c[it.key()] = it.value();
        files[owner]["counters"] = c;
    }
    for (auto file = files.begin(); file != files.end(); ++file) {
        QFile f(copy.filePath(file.key()));
        if (!f.open(QIODevice::WriteOnly) || f.write(QJsonDocument(file.value()).toJson()) < 0)
            return {};
    }
    QJsonObject doc = files.value("demo.json");
    QJsonArray includes;
    for (const QJsonValue &v : doc["include"].toArray())
        includes.append(copy.absoluteFilePath(v.toString()));
    doc["include"] = includes;
    return QJsonDocument(doc).toJson();
}

QStringList runArgs(const EngineSim &sim, int refills, const QStringList &extra = {})
{
    return QStringList{"run", "--device", sim.serial(), "--module", "0", "--set", "cbDungeons=0", "--set",
                       QStringLiteral("edtRefilDungeon=%1").arg(refills), "--set", "rgClicks=1", "--set",
                       "rgFinish=1", "--time-scale", "0.02", "--max-seconds", "120"} +
           extra;
}

int countEvents(const QList<QJsonObject> &trace, const char *event, const char *key, const char *value)
{
    int n = 0;
    for (const QJsonObject &o : trace)
        if (o["event"] == event && o[key] == value)
            ++n;
    return n;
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
    QString why;
};
bool parseSummary(const QString &out, Summary *s)
{
    static const QRegularExpression re(
        "^summary: reason=finished victories=(\\d+) defeats=(\\d+) kept=(\\d+) sold=(\\d+) refills=(\\d+) minutes=\\d+ upgraded=0 why=([a-z-]+)$",
        QRegularExpression::MultilineOption);
    const auto m = re.match(out.trimmed().split('\n').last());
    if (!m.hasMatch())
        return false;
    *s = {m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt(),
          m.captured(5).toInt(), m.captured(6)};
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
    const int code = sim.runCli(runArgs(sim, refills), &out, 300000);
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
    // The drops alternate between a Legend and a Rare rune.
    EXPECT_EQ(countEvents(trace, "screen", "name", "drop-legend"), (battles + 1) / 2);
    EXPECT_EQ(countEvents(trace, "screen", "name", "drop-rare"), battles / 2);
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
    // The run ended because the dungeon's refills were used up, not merely because no task followed.
    EXPECT_EQ(s.why, "no-refills");
}

INSTANTIATE_TEST_SUITE_P(Allowance, DungeonRun, ::testing::Values(0, 2));

namespace {

// A one-filter database: six-star Legend runes of any set, slot and main stat.
bool writeLegendFilter(const QString &path, QString *error)
{
    if (!qv::runefilter::createDatabase(path, QString(), error))
        return false;
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "legend-filter");
        db.setDatabaseName(path);
        if (db.open()) {
            QStringList cols{"Nome", "Selecionado", "Raridade3", "Star6", "NumberGoodSubs"};
            QVariantList vals{"Legend 6", 1, 1, 1, 0};
            for (int i = 1; i <= 23; ++i)
                cols << QStringLiteral("Tipo%1").arg(i, 2, 10, QLatin1Char('0')), vals << 1;
            for (int i = 1; i <= 6; ++i)
                cols << QStringLiteral("Slot%1").arg(i), vals << 1;
            for (int i = 1; i <= 11; ++i)
                cols << QStringLiteral("Main%1").arg(i, 2, 10, QLatin1Char('0')), vals << 1;
            QSqlQuery q(db);
            q.prepare(QStringLiteral("INSERT INTO Filtro (%1) VALUES (%2)")
                          .arg(cols.join(','), QStringList(cols.size(), "?").join(',')));
            for (const QVariant &v : vals)
                q.addBindValue(v);
            ok = q.exec();
            if (!ok)
                *error = q.lastError().text();
        } else {
            *error = db.lastError().text();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("legend-filter");
    return ok;
}

QStringList picturesUnder(const QString &dir)
{
    QStringList files;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next().mid(dir.size());
    return files;
}

} // namespace

TEST(DungeonDrops, TheUsersFilterKeepsAndPhotographsTheLegendAndTheRareIsSold)
{
    EngineSim sim;
    QString error;
    ASSERT_TRUE(sim.start(dungeonScenario({{"energy", 2}}), 0.02, &error)) << qPrintable(error);
    const QString deviceFile = QString(sim.serial()).replace(':', '-');
    ASSERT_TRUE(writeLegendFilter(sim.dataDir() + deviceFile + "Filtro.db", &error)) << qPrintable(error);

    QString out;
    EXPECT_EQ(sim.runCli(runArgs(sim, 0, {"--set", "rgPrint=1"}), &out, 300000), 0) << qPrintable(out);
    const QList<QJsonObject> trace = sim.trace();
    Summary s;
    ASSERT_TRUE(parseSummary(out, &s)) << qPrintable(out) << qPrintable(tail(trace));
    EXPECT_EQ(s.victories, 2);
    EXPECT_EQ(s.kept, 1);
    EXPECT_EQ(s.sold, 1);

    // The Legend (first drop) was kept, the Rare (second) sold and the sale confirmed.
    const int legend = EngineSim::indexOf(trace, [](const QJsonObject &o) {
        return o["event"] == "screen" && o["name"] == "drop-legend";
    });
    const int rare = EngineSim::indexOf(trace, [](const QJsonObject &o) {
        return o["event"] == "screen" && o["name"] == "drop-rare";
    });
    ASSERT_GE(legend, 0);
    ASSERT_GT(rare, legend);
    const auto tapOn = [](const char *target) {
        return [target](const QJsonObject &o) { return o["event"] == "tap" && o["target"] == target; };
    };
    const int keep = EngineSim::indexOf(trace, tapOn("keep"), legend);
    EXPECT_TRUE(keep > legend && keep < rare) << qPrintable(tail(trace));
    EXPECT_GT(EngineSim::indexOf(trace, tapOn("yes-sell"), rare), rare);
    EXPECT_EQ(countEvents(trace, "tap", "target", "keep"), 1);

    // rgPrint=1: only the kept rune is photographed, under the device's folder of the day.
    const QStringList pictures = picturesUnder(sim.dataDir() + "Prints/");
    ASSERT_EQ(pictures.size(), 1) << qPrintable(pictures.join(' '));
    static const QRegularExpression where("^([^/]+)/\\d{4}-\\d{1,2}-\\d{1,2}/Recebidas/[^/]+\\.jpg$");
    const auto m = where.match(pictures.first());
    ASSERT_TRUE(m.hasMatch()) << qPrintable(pictures.first());
    EXPECT_EQ(m.captured(1), deviceFile);
}

TEST(DungeonDefeat, ALostBattleWithTheReviveRefusedCountsOneDefeat)
{
    EngineSim sim;
    QString error;
    // The second battle is lost; energy for three battles, no refill.
    ASSERT_TRUE(sim.start(dungeonScenario({{"defeats_left", 1}}), 0.02, &error)) << qPrintable(error);
    QString out;
    EXPECT_EQ(sim.runCli(runArgs(sim, 0), &out, 300000), 0) << qPrintable(out);
    const QList<QJsonObject> trace = sim.trace();
    Summary s;
    ASSERT_TRUE(parseSummary(out, &s)) << qPrintable(out) << qPrintable(tail(trace));

    EXPECT_EQ(countEvents(trace, "screen", "name", "defeat"), 1);
    EXPECT_EQ(countEvents(trace, "tap", "target", "no-revive"), 1);
    EXPECT_EQ(lastCounter(trace, "battles"), 3);
    EXPECT_EQ(s.defeats, 1);
    EXPECT_EQ(s.victories, 2);
    EXPECT_EQ(s.kept + s.sold, 2) << "no drop after the defeat";
    EXPECT_EQ(lastCounter(trace, "crystals"), 1000);
}
