// The demo dungeon farm under the phone's faults: bad screenshots on each screen of a battle, a
// frozen game, cut adb connections, a reboot and a killed adb server. Whatever happens, the run
// reaches "When finish" and its summary agrees with what the game itself counted.
#include "support/enginesim.h"
#include "support/trace.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>

using enginetest::EngineSim;
using simtest::lastCounter;

namespace {

// The shipped demo with `faults` added, its included files copied beside it.
QByteArray demoWithFaults(const QJsonArray &faults)
{
    static QTemporaryDir copies;
    static int calls = 0;
    const QDir shipped(QStringLiteral(QUORVANTIX_SOURCE_DIR "/data/scenarios"));
    const QDir copy(copies.filePath(QString::number(++calls)));
    if (!copies.isValid() || !QDir().mkpath(copy.path()))
        return {};
    for (const QString &name : shipped.entryList({"*.json"}, QDir::Files))
        if (!QFile::copy(shipped.filePath(name), copy.filePath(name)))
            return {};
    QFile f(copy.filePath("demo.json"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QJsonObject doc = QJsonDocument::fromJson(f.readAll()).object();
    QJsonArray includes;
    for (const QJsonValue &v : doc["include"].toArray())
        includes.append(copy.absoluteFilePath(v.toString()));
    doc["include"] = includes;
    QJsonArray all = doc["faults"].toArray();
    for (const QJsonValue &v : faults)
        all.append(v);
    doc["faults"] = all;
    return QJsonDocument(doc).toJson();
}

enum class Outside { None, Reboot, KillAdbServer };

struct FaultCase {
    const char *name;
    const char *faults; // JSON array added to the demo's faults
    Outside outside = Outside::None;
};

void PrintTo(const FaultCase &c, std::ostream *os) { *os << c.name; }

// One bad screenshot (garbage, cut short or an error text) on each screen of a battle, and a long
// burst of them on the out-of-energy dialog.
const FaultCase kCases[] = {
    {"garbage_on_battle", R"([{"kind":"garbage","on_enter":"battle"}])"},
    {"garbage_on_victory", R"([{"kind":"garbage","on_enter":"victory","repeat":true}])"},
    {"truncated_on_chest", R"([{"kind":"truncated","on_enter":"chest","repeat":true}])"},
    {"garbage_on_drop", R"([{"kind":"garbage","on_enter":"drop-legend","repeat":true}])"},
    {"error_on_rare_drop", R"([{"kind":"error","on_enter":"drop-rare","text":"error: device offline\n","repeat":true}])"},
    {"truncated_on_sale", R"([{"kind":"truncated","on_enter":"sell-confirm","repeat":true}])"},
    {"error_on_result", R"([{"kind":"error","on_enter":"result","text":"screencap: failed\n"}])"},
    {"garbage_burst_out_of_energy", R"([{"kind":"garbage","on_enter":"no-energy","count":40}])"},
    // A game frozen in a battle until it is closed: the battle marker looks like a battle going
    // on, so only the no-progress guard sees it.
    {"freeze_on_battle_until_restart", R"([{"kind":"freeze","on_enter":"battle"}])"},
    {"freeze_on_drop_until_restart", R"([{"kind":"freeze","on_enter":"drop-rare"}])"},
    // A sale question frozen for 20 game-seconds: the sale is counted once the game took it.
    {"freeze_on_sale", R"([{"kind":"freeze","on_enter":"sell-confirm","ms":20000}])", Outside::None},
    // Every adb connection cut, once as a battle begins and once on a drop with new connections
    // refused for 15 game-seconds.
    {"connections_dropped_on_battle", R"([{"kind":"drop","on_enter":"battle"}])", Outside::None},
    {"connections_dropped_and_refused_on_drop", R"([{"kind":"drop","on_enter":"drop-legend","ms":15000}])", Outside::None},
    // From outside: the phone powered off (`reboot -p`) while a drop is frozen on screen, so
    // the game's counts cannot move between the moment chosen and the reboot (a win shown but not
    // yet seen would be a race, not a fault); the adb server killed once the second battle is on.
    {"reboot_power_off_on_frozen_drop", R"([{"kind":"freeze","on_enter":"drop-rare"}])", Outside::Reboot},
    {"adb_server_killed", "[]", Outside::KillAdbServer},
};

struct Summary {
    QString reason;
    int victories = -1, defeats = -1, kept = -1, sold = -1, refills = -1;
};

bool parseSummary(const QString &out, Summary *s)
{
    static const QRegularExpression re(
        "^summary: reason=(\\w+) victories=(\\d+) defeats=(\\d+) kept=(\\d+) sold=(\\d+) refills=(\\d+) minutes=\\d+( \\w+=\\S+)*$",
        QRegularExpression::MultilineOption);
    const auto m = re.match(out);
    if (!m.hasMatch())
        return false;
    *s = {m.captured(1), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt(), m.captured(5).toInt(),
          m.captured(6).toInt()};
    return true;
}

int counter(const QList<QJsonObject> &trace, const char *name) { return std::max(lastCounter(trace, name), 0); }

int screens(const QList<QJsonObject> &trace, const char *name)
{
    int n = 0;
    for (const QJsonObject &o : trace)
        n += o["event"] == "screen" && o["name"] == name;
    return n;
}

} // namespace

class FaultTable : public ::testing::TestWithParam<FaultCase> {};

TEST_P(FaultTable, SummaryAgreesWithTheGameAndTheRunFinishes)
{
    const FaultCase &c = GetParam();
    const QJsonArray faults = QJsonDocument::fromJson(c.faults).array();
    const QByteArray json = demoWithFaults(faults);
    ASSERT_FALSE(json.isEmpty());
    EngineSim sim;
    QString error;
    constexpr double kScale = 0.05;
    ASSERT_TRUE(sim.start(json, kScale, &error)) << qPrintable(error);

    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", sim.homeDir());
    cli.setProcessEnvironment(env);
    cli.setProcessChannelMode(QProcess::MergedChannels);
    cli.start(QStringLiteral(QV_BIN_DIR "/quorvantix-cli"),
              {"--data-dir", sim.dataDir(), "run", "--device", sim.serial(), "--module", "0", "--set", "cbDungeons=0",
               "--set", "edtRefilDungeon=1", "--set", "rgClicks=1", "--set", "rgFinish=1", "--time-scale",
               QString::number(kScale), "--max-seconds", "400"});
    ASSERT_TRUE(cli.waitForStarted(10000));

    if (c.outside != Outside::None) {
        // Once the row's fault fired, or (without one) once the second battle is on.
        const bool due = enginetest::waitFor(
            [&] {
                const QList<QJsonObject> t = sim.trace();
                if (!faults.isEmpty())
                    return std::any_of(t.begin(), t.end(), [](const QJsonObject &o) { return o["event"] == "fault"; });
                return screens(t, "battle") >= 2;
            },
            240000);
        EXPECT_TRUE(due);
        QProcess adb;
        if (c.outside == Outside::Reboot)
            adb.start("adb", {"-P", sim.adbPort(), "-s", sim.serial(), "shell", "reboot", "-p"});
        else
            adb.start("adb", {"-P", sim.adbPort(), "kill-server"});
        EXPECT_TRUE(adb.waitForFinished(30000));
    }

    const bool ended = cli.waitForFinished(460000);
    if (!ended) {
        cli.kill();
        cli.waitForFinished(5000);
    }
    const QString out = QString::fromUtf8(cli.readAll());
    ASSERT_TRUE(ended) << "the run did not end\n" << qPrintable(out.right(3000));
    const QList<QJsonObject> trace = sim.trace();
    Summary s;
    ASSERT_TRUE(parseSummary(out, &s)) << qPrintable(out.right(3000));
    EXPECT_EQ(s.reason, "finished") << qPrintable(out.right(3000));
    EXPECT_EQ(s.victories, counter(trace, "wins"));
    EXPECT_EQ(s.defeats, counter(trace, "losses"));
    EXPECT_EQ(s.kept, counter(trace, "kept"));
    EXPECT_EQ(s.sold, counter(trace, "sold"));
    EXPECT_EQ(s.refills, counter(trace, "refills"));
    // The farm went on through the fault (a battle cut short by a game restart is lost).
    EXPECT_GE(counter(trace, "wins"), 4) << "battles shown: " << screens(trace, "battle");
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultTable, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FaultCase> &i) { return std::string(i.param.name); });
