// Experience farming on the demo phone through the real adb: monsters that reach their maximum
// level are replaced from the inventory or the monster storage, two in one run, an empty slot is
// filled, the farmer comes from the storage once the friend's representative is used up, the
// game's repeat battle farms the count, and the farm ends when its run count is used up, also on
// a slow or frozen game.
#include "support/demoscenario.h"
#include "support/enginesim.h"
#include "support/trace.h"

#include <QJsonObject>
#include <gtest/gtest.h>

#include <algorithm>

using enginetest::EngineSim;
using simtest::lastCounter;

namespace {

struct ExpRun {
    QString out;
    QList<QJsonObject> trace;
    simtest::RunSummary summary;
    bool neverStarted = false; // the run ended before the activity showed any of its screens
};

// A run launched from the phone's home screen starts the activity (it once could end at its
// first dispatch, when the watchdog's main-screen rule ticked before the activity's first step).
#define ASSERT_STARTED(r) ASSERT_FALSE((r).neverStarted) << "the run ended at its first dispatch, before the activity started"

const QStringList kAllTicked{"--set", "chkscen1=1", "--set", "chkscen2=1", "--set", "chkscen3=1"};
const QStringList kFromStorage = kAllTicked + QStringList{"--set", "cbExpOrigemMobs=1"};

int screensShown(const QList<QJsonObject> &trace, const char *name)
{
    int n = 0;
    for (const QJsonObject &o : trace)
        n += o["event"] == "screen" && o["name"] == name;
    return n;
}

// The program's numbers agree with the game's.
void expectAgreesWithGame(const ExpRun &r)
{
    EXPECT_EQ(r.summary.victories, std::max(0, lastCounter(r.trace, "wins")));
    EXPECT_EQ(r.summary.defeats, std::max(0, lastCounter(r.trace, "losses")));
    EXPECT_EQ(r.summary.sold, std::max(0, lastCounter(r.trace, "sold")));
    EXPECT_EQ(r.summary.kept, std::max(0, lastCounter(r.trace, "kept")));
    EXPECT_EQ(r.summary.refills, std::max(0, lastCounter(r.trace, "refills")));
}

// The phone's clock runs at `simScale` and the program's at `cliScale` (a phone scale above the
// program's is a slower game), with `faults` (JSON array text) added to the demo's.
struct Phone {
    double simScale = 0.02;
    double cliScale = 0.02;
    const char *faults = "[]";
};
// The demo's own pace (see docs/scenarios.md).
constexpr double kPace = 0.05;

::testing::AssertionResult run(const QJsonObject &counters, int runs, const QStringList &extra, ExpRun *r,
                               const Phone &phone = {})
{
    const QByteArray json = simtest::withFaults(simtest::demoScenario(counters), phone.faults);
    EngineSim sim;
    QString error;
    if (json.isEmpty() || !sim.start(json, phone.simScale, &error))
        return ::testing::AssertionFailure() << "simulator: " << qPrintable(error);
    const QStringList args = QStringList{"run", "--device", sim.serial(), "--module", "5", "--set", "cbExp=12",
                                         "--set", "cbExpLevel=2", "--set", QStringLiteral("edtExpRuns=%1").arg(runs),
                                         "--set", "rgClicks=1", "--set", "rgFinish=1", "--time-scale", QString::number(phone.cliScale),
                                         "--max-seconds", "300"} +
                             extra;
    const int code = sim.runCli(args, &r->out, 360000);
    r->trace = sim.trace();
    r->neverStarted = std::none_of(r->trace.begin(), r->trace.end(), [](const QJsonObject &o) {
        const QString name = o["name"].toString();
        return o["event"] == "screen" && (name.startsWith("exp-") || name.startsWith("rb-"));
    });
    if (code != 0 || !simtest::parseRunSummary(r->out, &r->summary) || r->summary.reason != "finished")
        return ::testing::AssertionFailure() << "exit " << code << "\n" << qPrintable(r->out.right(4000));
    return ::testing::AssertionSuccess();
}

} // namespace

TEST(ExpSim, FarmsTheRunCountAndSwapsEachMonsterThatMaxes)
{
    ExpRun r;
    ASSERT_TRUE(run({}, 4, kAllTicked, &r));
    EXPECT_EQ(r.summary.victories, 4);
    EXPECT_EQ(r.summary.victories, lastCounter(r.trace, "wins"));
    EXPECT_EQ(r.summary.sold, lastCounter(r.trace, "sold"));
    EXPECT_EQ(lastCounter(r.trace, "battles"), 4);
    EXPECT_EQ(lastCounter(r.trace, "exp_maxed_removed"), 2) << "slot 2 after run 2, slot 4 after run 3";
    EXPECT_EQ(lastCounter(r.trace, "exp_removed_early"), 0) << "a monster below its maximum stays";
    EXPECT_EQ(lastCounter(r.trace, "exp_added"), 2);
}

TEST(ExpSim, TwoMonstersMaxedInOneRunAreBothSwapped)
{
    ExpRun r;
    ASSERT_TRUE(run({{"exp_m1_lv", 16}, {"exp_m2_lv", 16}, {"exp_m3_lv", 1}}, 2, kAllTicked, &r));
    EXPECT_EQ(lastCounter(r.trace, "exp_maxed_removed"), 2);
    EXPECT_EQ(lastCounter(r.trace, "exp_added"), 2);
    EXPECT_EQ(r.summary.victories, 2);
}

TEST(ExpSim, AnEmptyTickedSlotIsFilledBeforeTheFirstBattle)
{
    ExpRun r;
    ASSERT_TRUE(run({{"exp_m3_in", 0}}, 1, kAllTicked, &r));
    EXPECT_EQ(lastCounter(r.trace, "exp_added"), 1);
    EXPECT_EQ(lastCounter(r.trace, "exp_m3_in"), 1);
    EXPECT_EQ(r.summary.victories, 1);
}

TEST(ExpSim, AnUntickedSlotKeepsItsMaxedMonster)
{
    ExpRun r;
    ASSERT_TRUE(run({{"exp_m1_lv", 16}}, 2, {}, &r));
    EXPECT_EQ(lastCounter(r.trace, "exp_maxed_removed"), 0);
    EXPECT_EQ(lastCounter(r.trace, "exp_added"), 0);
}

// Replacements from the monster storage: the storage is sorted by level as asked (the game shows it
// by grade), scrolled to its end, and its last monsters go into the emptied slots.
struct StorageCase {
    const char *name;
    QJsonObject counters;
    int runs;
    int maxedRemoved;
    int taken;
};

class ExpStorage : public ::testing::TestWithParam<StorageCase> {};

TEST_P(ExpStorage, EachEmptiedTickedSlotGetsAStorageMonster)
{
    const StorageCase &c = GetParam();
    ExpRun r;
    ASSERT_TRUE(run(c.counters, c.runs, kFromStorage, &r, {kPace, kPace}));
    ASSERT_STARTED(r);
    EXPECT_EQ(lastCounter(r.trace, "exp_maxed_removed"), c.maxedRemoved);
    EXPECT_EQ(lastCounter(r.trace, "exp_removed_early"), 0);
    EXPECT_EQ(lastCounter(r.trace, "exp_stor_taken"), c.taken);
    EXPECT_EQ(lastCounter(r.trace, "exp_added"), c.taken);
    EXPECT_EQ(lastCounter(r.trace, "exp_storage"), 6 - c.taken);
    EXPECT_EQ(lastCounter(r.trace, "exp_inventory"), 20) << "nothing taken from the inventory";
    EXPECT_EQ(lastCounter(r.trace, "exp_stor_order"), 1) << "sorted by level";
    EXPECT_EQ(lastCounter(r.trace, "exp_stor_sorts"), 1) << "sorted once, then kept";
    for (const char *in : {"exp_m1_in", "exp_m2_in", "exp_m3_in"})
        EXPECT_EQ(lastCounter(r.trace, in), 1) << in;
    EXPECT_EQ(r.summary.victories, c.runs);
    expectAgreesWithGame(r);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExpStorage,
    ::testing::Values(StorageCase{"two_maxed_in_one_run", {{"exp_m1_lv", 16}, {"exp_m2_lv", 16}, {"exp_m3_lv", 1}}, 2, 2, 2},
                      StorageCase{"empty_slot", {{"exp_m3_in", 0}}, 1, 0, 1}),
    [](const auto &info) { return std::string(info.param.name); });

// The friend's representative can no longer be taken: "From Storage" puts the farmer from storage
// position 1 in and the farm goes on; "Finish" ends the activity before any battle.
struct RepCase {
    const char *name;
    bool fromStorage;
};

class ExpRepEnded : public ::testing::TestWithParam<RepCase> {};

TEST_P(ExpRepEnded, FarmerFromTheStorageOrTheEnd)
{
    const RepCase &c = GetParam();
    ExpRun r;
    // Only the chosen button is set: the other one of the pair follows it.
    const QStringList how = c.fromStorage ? QStringList{"--set", "rgRepStorage=1"} : QStringList{"--set", "rgRepFinish=1"};
    ASSERT_TRUE(run({{"exp_rep_left", 0}}, 2, kAllTicked + how, &r, {kPace, kPace}));
    ASSERT_STARTED(r);
    EXPECT_EQ(std::max(0, lastCounter(r.trace, "exp_rep_uses")), 0);
    EXPECT_EQ(std::max(0, lastCounter(r.trace, "exp_farmers")), c.fromStorage ? 1 : 0);
    EXPECT_EQ(lastCounter(r.trace, "exp_storage"), c.fromStorage ? 5 : 6);
    EXPECT_EQ(r.summary.victories, c.fromStorage ? 2 : 0);
    EXPECT_EQ(std::max(0, lastCounter(r.trace, "battles")), c.fromStorage ? 2 : 0);
    if (!c.fromStorage)
        EXPECT_TRUE(r.out.contains("why=rep-ended")) << qPrintable(r.out.right(400));
    expectAgreesWithGame(r);
}

INSTANTIATE_TEST_SUITE_P(Cases, ExpRepEnded, ::testing::Values(RepCase{"from_storage", true}, RepCase{"finish", false}),
                         [](const auto &info) { return std::string(info.param.name); });

// "AutoFarm:" farms the count in the game's repeat battle through the island's portal: three runs
// (the phone's energy), counted from the result list, then the activity ends.
TEST(ExpSim, TheRepeatBattleFarmsTheRunCount)
{
    ExpRun r;
    ASSERT_TRUE(run({}, 3, kAllTicked + QStringList{"--set", "chkGatewayExp=1"}, &r, {kPace, kPace}));
    ASSERT_STARTED(r);
    EXPECT_EQ(lastCounter(r.trace, "rb_batches"), 1);
    EXPECT_EQ(lastCounter(r.trace, "rb_total"), 3);
    EXPECT_EQ(screensShown(r.trace, "exp-battle"), 0) << "no single battle";
    EXPECT_EQ(r.summary.victories, 3);
    expectAgreesWithGame(r);
}

// A slow or frozen game: the farm still uses up its count, ends at "When finish", and its numbers
// are the game's (a battle cut short by a game restart is not one of them).
struct ExpFaultCase {
    const char *name;
    Phone phone;
    QStringList extra;
};

class ExpFaults : public ::testing::TestWithParam<ExpFaultCase> {};

TEST_P(ExpFaults, TheCountIsUsedUpAndTheSummaryIsTheGames)
{
    const ExpFaultCase &c = GetParam();
    ExpRun r;
    ASSERT_TRUE(run({{"exp_m1_lv", 16}}, 3, kAllTicked + c.extra, &r, c.phone));
    ASSERT_STARTED(r);
    EXPECT_EQ(r.summary.victories, 3);
    EXPECT_EQ(lastCounter(r.trace, "exp_maxed_removed"), 1);
    EXPECT_EQ(lastCounter(r.trace, "exp_m1_in"), 1);
    expectAgreesWithGame(r);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExpFaults,
    ::testing::Values(
        ExpFaultCase{"slow_game", {3 * kPace, kPace, "[]"}, {}},
        ExpFaultCase{"slow_game_storage", {3 * kPace, kPace, "[]"}, {"--set", "cbExpOrigemMobs=1"}},
        // Frozen in a battle until the game is restarted: only the no-progress guard sees it.
        ExpFaultCase{"freeze_on_battle_until_restart", {kPace, kPace, R"([{"kind":"freeze","on_enter":"exp-battle"}])"}, {}},
        ExpFaultCase{"freeze_on_victory", {kPace, kPace, R"([{"kind":"freeze","on_enter":"exp-victory","ms":20000}])"}, {}},
        ExpFaultCase{"freeze_on_storage",
                     {kPace, kPace, R"([{"kind":"freeze","on_enter":"exp-storage","ms":15000}])"},
                     {"--set", "cbExpOrigemMobs=1"}}),
    [](const auto &info) { return std::string(info.param.name); });
