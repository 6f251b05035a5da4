// The engine on the simulated phone through the real adb: the start loop, the watchdogs, the
// return-home walk, the game restart, pause and continue, and the headless run command.
#include "support/enginesim.h"
#include "app/compose/activities.h"

#include "activities/common/rewards.h"

#include "engine/activity.h"
#include "engine/bot.h"
#include "core/runstate.h"
#include "settings/tdm.h"
#include "core/timescale.h"
#include "engine/watchdog.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>
#include <gtest/gtest.h>

using namespace enginetest;
using simtest::indexOf;

namespace {

// The island and one menu behind its battle button, a "stage" screen nothing knows, and the
// emulator's home screen with the game's icon.
QByteArray scenario(const QByteArray &initial, const QByteArray &overlays = "[]", const QByteArray &faults = "[]")
{
    return R"({
  "home": "home", "launch": "loading", "initial": ")" + initial + R"(",
  "screens": [
    {"name": "home", "background": "#1d3557",
     "elements": [{"template": "BS5-TelaInicial.bmp", "at": [40, 40]}],
     "taps": [{"name": "game-icon", "rect": [560, 260, 720, 420], "launch": true}]},
    {"name": "loading", "background": "#000000", "after": {"ms": 2000, "goto": "main"}},
    {"name": "main", "background": "#2a9d8f",
     "elements": [{"template": "SW-Batalha.bmp", "in": [677, 665, 758, 693]}],
     "taps": [{"name": "battle", "rect": [677, 665, 758, 693], "goto": "battle-menu"},
              {"name": "stage", "rect": [100, 300, 200, 400], "goto": "stage"}]},
    {"name": "battle-menu", "background": "#3d405b",
     "elements": [{"template": "Back-MAP.bmp", "in": [1177, 633, 1246, 698]}],
     "taps": [{"name": "back", "rect": [1177, 633, 1246, 698], "goto": "main"}]},
    {"name": "stage", "background": "#6d597a"}
  ],
  "overlays": )" + overlays + R"(,
  "faults": )" + faults + R"(
})";
}

bool isTap(const QJsonObject &o, const char *target) { return o["event"] == "tap" && o["target"] == target; }
bool isCommand(const QJsonObject &o, const char *word)
{
    return o["event"] == "command" && o["argv"].toArray().contains(QString::fromLatin1(word));
}
bool isScreen(const QJsonObject &o, const char *name) { return o["event"] == "screen" && o["name"] == name; }

struct FakeActivity : qv::Activity {
    std::function<void(qv::Bot &)> path;
    std::function<void(qv::Bot &)> run;
    QString name() const override { return QStringLiteral("Test activity"); }
    void pathStep(qv::Bot &bot) override { path(bot); }
    void runStep(qv::Bot &bot) override
    {
        if (run)
            run(bot);
    }
};

struct EngineRun : ::testing::Test {
    EngineSim sim;
    std::unique_ptr<qv::Bot> bot;
    std::shared_ptr<FakeActivity> fake = std::make_shared<FakeActivity>();
    int shutdowns = 0;

    void startWith(const QByteArray &json, double scale)
    {
        QString error;
        ASSERT_TRUE(sim.start(json, scale, &error)) << qPrintable(error);
        bot = qv::makeEngine();
        bot->timers().rescale();
        bot->setSession(qv::dm());
        bot->settings().setIndex(qv::Ctl::rgClicks, 1); // adb input
        bot->settings().setIndex(qv::Ctl::rgFinish, 1); // stop
        bot->setShutdownAction([this] { ++shutdowns; });
        bot->setMonitorPower([](bool) {});
        bot->setMouseAvailable(false, QStringLiteral("no desktop in tests"));
        ASSERT_TRUE(connectEngine()) << "the engine's adb server cannot reach the simulator";
    }
    bool connectEngine()
    {
        for (int i = 0; i < 20; ++i) {
            const qv::AdbResult r = bot->adb().runServer({QStringLiteral("connect"), sim.serial()}, 20000);
            if (QString::fromLocal8Bit(r.out).contains(QLatin1String("connected to")))
                return waitFor([&] { return bot->adb().run({QStringLiteral("get-state")}).out.trimmed() == "device"; },
                               10000);
            QThread::msleep(200);
        }
        return false;
    }
    void TearDown() override
    {
        if (bot && bot->phase() != qv::RunPhase::Stopped)
            bot->Parar();
        bot.reset();
    }
};

} // namespace

TEST_F(EngineRun, StartLaunchesTheGameAndTheWatchdogClosesBannerAndNetworkError)
{
    // Module 11 has no activity: after the start the watchdogs are the only ones working.
    startWith(scenario("home", R"([
        {"name": "start-banner", "on_enter": "main", "screens": ["main"],
         "elements": [{"template": "SW-Start-Close.bmp", "in": [1137, 90, 1171, 129]}],
         "taps": [{"name": "close-banner", "rect": [1137, 90, 1171, 129], "close": true}]},
        {"name": "network-error", "at": 30000, "screens": ["main"],
         "elements": [{"template": "ErroRedeScreen.bmp", "in": [400, 250, 880, 300]},
                      {"template": "ErroRedeYes.bmp", "in": [600, 400, 680, 440]}],
         "taps": [{"name": "retry", "rect": [600, 400, 680, 440], "close": true}]}])"),
              0.01);
    bot->setActivePage(qv::ModExtra);
    bot->start();
    EXPECT_EQ(bot->phase(), qv::RunPhase::Running);
    EXPECT_TRUE(bot->timers().isEnabled("tmMain"));
    EXPECT_TRUE(bot->timers().isEnabled("tmErros"));

    ASSERT_TRUE(sim.waitTrace([](const QJsonObject &o) { return isTap(o, "close-banner"); }, 60000));
    ASSERT_TRUE(sim.waitTrace([](const QJsonObject &o) { return isTap(o, "retry"); }, 60000));
    const auto events = sim.trace();
    const int launch = indexOf(events, [](const QJsonObject &o) { return isCommand(o, "monkey"); });
    const int island = indexOf(events, [](const QJsonObject &o) { return isScreen(o, "main"); });
    ASSERT_GE(launch, 0) << "the game was never launched from the home screen";
    EXPECT_GT(island, launch);
    EXPECT_EQ(bot->phase(), qv::RunPhase::Running);
    EXPECT_FALSE(bot->state().Stoped);
}

TEST_F(EngineRun, AnActivityEndsThroughTheWalkHomeFromAMenuAndTheEmptyListFinishes)
{
    startWith(scenario("main"), 0.01);
    int steps = 0;
    fake->path = [&](qv::Bot &b) {
        if (!qv::beginStep(b, QStringLiteral("tmCaminhoDungeon"), qv::StepRole::Path))
            return;
        ++steps;
        if (b.sees({"SW-Batalha.bmp", 30, qv::searchRect(677, 665, 758, 693)}) && steps == 1) {
            b.tapFixed(700, 670); // into the battle menu (fixed taps land up to 18 px right and below)
            b.timers().enable(QStringLiteral("tmCaminhoDungeon"));
            return;
        }
        b.watchdog().VoltarInicio(); // done: home, then the dispatcher
    };
    bot->activities().registerActivity(qv::ModDungeons, fake);
    QStringList statuses;
    QObject::connect(bot.get(), &qv::Bot::statusText, [&statuses](const QString &t) { statuses << t; });
    bot->start();
    ASSERT_TRUE(waitFor([&] { return bot->phase() == qv::RunPhase::Stopped; }, 60000));
    EXPECT_EQ(bot->endReason(), qv::EndReason::Finished);
    QStringList taps;
    for (const QJsonObject &o : sim.trace())
        if (o["event"] == "tap" || isCommand(o, "input"))
            taps << QJsonDocument(o).toJson(QJsonDocument::Compact);
    SCOPED_TRACE(qPrintable(statuses.join(" | ") + "\n" + taps.join("\n")));
    // The simulator writes its trace on its own time: wait for the tap into the menu and the one out.
    EXPECT_TRUE(waitFor(
        [&] {
            const auto events = sim.trace();
            const int into = indexOf(events, [](const QJsonObject &o) { return isTap(o, "battle"); });
            return into >= 0 && indexOf(events, [](const QJsonObject &o) { return isTap(o, "back"); }, into) > into;
        },
        10000));
    EXPECT_GE(bot->watchdog().lastHomePasses(), 2);
    EXPECT_EQ(steps, 2);
}

TEST_F(EngineRun, AFrozenGameIsRestartedAndTheActivityGoesOn)
{
    startWith(scenario("main", "[]", R"([{"kind": "freeze", "on_enter": "stage"}])"), 0.01);
    bool restarting = false;
    int stepsAfterRestart = 0;
    QObject::connect(bot.get(), &qv::Bot::statusText, [&restarting](const QString &text) {
        if (text.startsWith("Restarting"))
            restarting = true;
    });
    fake->path = [&](qv::Bot &b) {
        if (!qv::beginStep(b, QStringLiteral("tmCaminhoDungeon"), qv::StepRole::Path))
            return;
        if (qv::afterFreezeEnds(b))
            return;
        if (restarting) {
            ++stepsAfterRestart;
            b.watchdog().VoltarInicio(); // done
            return;
        }
        if (b.sees({"SW-Batalha.bmp", 30, qv::searchRect(677, 665, 758, 693)}))
            b.tapFixed(150, 350); // to a screen that then freezes
        // Waiting for a screen that never comes: no taps, the step only re-arms itself.
        b.timers().enable(QStringLiteral("tmCaminhoDungeon"));
    };
    bot->activities().registerActivity(qv::ModDungeons, fake);
    bot->start();
    ASSERT_TRUE(waitFor([&] { return bot->phase() == qv::RunPhase::Stopped; }, 90000));
    int frozen = -1, stop = -1, launch = -1, island = -1;
    waitFor(
        [&] {
            const auto events = sim.trace();
            frozen = indexOf(events, [](const QJsonObject &o) { return isScreen(o, "stage"); });
            stop = indexOf(events, [](const QJsonObject &o) { return isCommand(o, "force-stop"); }, frozen);
            launch = indexOf(events, [](const QJsonObject &o) { return isCommand(o, "monkey"); }, stop);
            island = indexOf(events, [](const QJsonObject &o) { return isScreen(o, "main"); }, launch);
            return frozen >= 0 && stop > frozen && launch > stop && island > launch;
        },
        10000);
    ASSERT_GE(frozen, 0);
    ASSERT_GT(stop, frozen) << "the frozen game was not closed";
    EXPECT_GT(launch, stop) << "the game was not launched again";
    EXPECT_GT(island, launch);
    // Since the side jobs were built, the return home after the resumed step may start the dungeon
    // path once more before the run ends; the resume itself is what this checks.
    EXPECT_GE(stepsAfterRestart, 1) << "the activity that froze was not resumed";
    EXPECT_EQ(bot->endReason(), qv::EndReason::Finished);
}

TEST_F(EngineRun, PauseInTheMiddleOfAStepAndContinueResumesThatStep)
{
    startWith(scenario("main"), 0.01);
    int started = 0, finished = 0;
    QStringList enabledWhilePaused;
    fake->path = [&](qv::Bot &b) {
        if (!qv::beginStep(b, QStringLiteral("tmCaminhoDungeon"), qv::StepRole::Path))
            return;
        ++started;
        if (started == 1) // pause while this step waits
            QTimer::singleShot(qv::scaledMs(3000), &b, [&b] { b.pause(); });
        b.wait(10000);
        ++finished;
        if (b.state().Stoped)
            return; // paused or stopped: hand over nothing
        if (started >= 2) {
            b.stop();
            return;
        }
        b.timers().enable(QStringLiteral("tmCaminhoDungeon"));
    };
    bot->activities().registerActivity(qv::ModDungeons, fake);
    bot->start();
    ASSERT_TRUE(waitFor([&] { return bot->phase() == qv::RunPhase::Paused && finished == 1; }, 60000));
    for (const QString &name : bot->timers().enabledNames())
        if (!bot->timers().isExempt(name))
            enabledWhilePaused << name;
    EXPECT_TRUE(enabledWhilePaused.isEmpty()) << qPrintable(enabledWhilePaused.join(' '));
    waitFor([] { return false; }, 300); // nothing runs while paused
    EXPECT_EQ(started, 1);
    EXPECT_EQ(bot->state().tmPrincipal, "tmCaminhoDungeon");

    bot->resume();
    EXPECT_EQ(bot->phase(), qv::RunPhase::Running);
    ASSERT_TRUE(waitFor([&] { return started == 2; }, 30000)) << "the paused step did not come back";
    EXPECT_EQ(bot->activePage(), qv::ModDungeons);
    ASSERT_TRUE(waitFor([&] { return bot->phase() == qv::RunPhase::Stopped; }, 30000));
}

TEST_F(EngineRun, HeadlessRunOnTheTasksPageWithAnEmptyListFinishes)
{
    QString error;
    // No banner here: whether the error watchdog's banner pass comes before the empty list ends the
    // run depends on the machine's load; closing banners has its own test above.
    ASSERT_TRUE(sim.start(scenario("home"), 0.02, &error)) << qPrintable(error);
    QString out;
    const int code = sim.runCli({"run", "--device", sim.serial(), "--module", "9", "--set", "rgFinish=0",
                                 "--time-scale", "0.02", "--max-seconds", "90"},
                                &out);
    EXPECT_EQ(code, 0) << qPrintable(out);
    const QStringList lines = out.trimmed().split('\n');
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.filter(QRegularExpression("^summary: ")).size(), 1);
    EXPECT_TRUE(QRegularExpression("^summary: reason=finished victories=0 defeats=0 kept=0 sold=0 refills=0 minutes=\\d+ upgraded=0 why=[a-z-]+$")
                    .match(lines.last())
                    .hasMatch())
        << qPrintable(out);
    // "When finish" = shut down: a headless run reports it and leaves the machine alone.
    EXPECT_TRUE(out.contains("shutdown skipped: headless run")) << qPrintable(out);
    EXPECT_TRUE(sim.waitTrace([](const QJsonObject &o) { return isCommand(o, "monkey"); }, 1000));
}

TEST_F(EngineRun, HeadlessRunRefusesBadSettingsBeforeAnythingStarts)
{
    QString error;
    ASSERT_TRUE(sim.start(scenario("main"), 0.02, &error)) << qPrintable(error);
    const struct {
        QStringList args;
        const char *why;
    } cases[] = {
        {{"--set", "chkNoSuchThing=1"}, "unknown name"},
        {{"--set", "rgFinish=7"}, "value out of range"},
        {{"--set", "rgFinish"}, "no value"},
        {{"--module", "14"}, "no such page"},
        {{"--time-scale", "0"}, "zero time scale"},
    };
    for (const auto &c : cases) {
        QString out;
        const int code = sim.runCli(QStringList{"run", "--device", sim.serial()} + c.args, &out);
        EXPECT_NE(code, 0) << c.why;
        EXPECT_FALSE(out.contains("summary:")) << c.why;
    }
    EXPECT_EQ(indexOf(sim.trace(), [](const QJsonObject &o) { return o["event"] == "tap"; }), -1);
}

TEST_F(EngineRun, StartOnABattleScreenHandsStraightToTheRunStep)
{
    // The game already shows a battle preparation: the start loop stops there and the main-screen
    // watchdog hands the battle to the module's run step, counting it.
    QByteArray json = scenario("prep");
    json.replace(R"({"name": "stage", "background": "#6d597a"})",
                 R"({"name": "stage", "background": "#6d597a"},
    {"name": "prep", "background": "#403d39",
     "elements": [{"template": "Batalha.bmp", "in": [1031, 516, 1080, 532]}]})");
    startWith(json, 0.01);
    int runSteps = 0;
    struct RunOnly : qv::Activity {
        int *count;
        QString name() const override { return QStringLiteral("Run only"); }
        void pathStep(qv::Bot &) override {}
        void runStep(qv::Bot &b) override
        {
            ++*count;
            EXPECT_EQ(b.state().tmPrincipal, "tmDungeonRun");
            EXPECT_TRUE(b.state().Contar);
            b.stop();
        }
    };
    auto unit = std::make_shared<RunOnly>();
    unit->count = &runSteps;
    bot->activities().registerActivity(qv::ModDungeons, unit);
    bot->start();
    ASSERT_TRUE(waitFor([&] { return bot->phase() == qv::RunPhase::Stopped; }, 30000));
    EXPECT_EQ(runSteps, 1);
    EXPECT_EQ(indexOf(sim.trace(), [](const QJsonObject &o) { return o["event"] == "tap"; }), -1)
        << "nothing needed a tap";
}

TEST_F(EngineRun, RewardPopUpsAndTheRepeatBattleTickBox)
{
    // Three screens side by side: a monster reward, a rune-OK button only, and a ticked "x30" box.
    QByteArray json = scenario("reward");
    json.replace(R"({"name": "stage", "background": "#6d597a"})",
                 R"({"name": "stage", "background": "#6d597a"},
    {"name": "reward", "background": "#403d39",
     "elements": [{"template": "Chest-Monster.bmp", "in": [444, 298, 500, 320]}],
     "taps": [{"name": "reward-ok", "rect": [630, 580, 670, 620], "goto": "rune-ok"}]},
    {"name": "rune-ok", "background": "#403d39",
     "elements": [{"template": "AutoFarm-OKRune.bmp", "in": [616, 521, 665, 538]}],
     "taps": [{"name": "rune-ok", "rect": [600, 510, 690, 560], "goto": "repeat"}]},
    {"name": "repeat", "background": "#403d39",
     "elements": [{"template": "RepeatBattlex30Checked.bmp", "in": [999, 439, 1014, 456]}],
     "taps": [{"name": "x30-box", "rect": [1005, 450, 1035, 480], "goto": "stage"}]})");
    startWith(json, 0.01);
    bot->state().Stoped = false;
    bot->capture();
    EXPECT_TRUE(qv::ReceberRecompensa(*bot));
    ASSERT_TRUE(sim.waitTrace([](const QJsonObject &o) { return isTap(o, "reward-ok"); }, 10000));

    bot->capture();
    EXPECT_FALSE(qv::ReceberRecompensa(*bot)) << "the rune OK button is clicked, but it is no reward pop-up";
    ASSERT_TRUE(sim.waitTrace([](const QJsonObject &o) { return isTap(o, "rune-ok"); }, 10000));

    // "Repeat Battle x30" off: the ticked box is unticked; with the setting on nothing is tapped.
    bot->capture();
    bot->settings().setChecked(qv::Ctl::chkRepeatBattlex30, true);
    EXPECT_FALSE(qv::VerificaRepeatBattlex30(*bot));
    bot->settings().setChecked(qv::Ctl::chkRepeatBattlex30, false);
    EXPECT_TRUE(qv::VerificaRepeatBattlex30(*bot));
    EXPECT_TRUE(sim.waitTrace([](const QJsonObject &o) { return isTap(o, "x30-box"); }, 10000));
}

TEST_F(EngineRun, HeadlessRunStopsCleanlyWhenItsTimeIsUp)
{
    // The Extra page has no activity: the run would idle for ever under the watchdogs.
    QString error;
    ASSERT_TRUE(sim.start(scenario("main"), 0.02, &error)) << qPrintable(error);
    QString out;
    const int code = sim.runCli({"run", "--device", sim.serial(), "--module", "11", "--time-scale", "0.02",
                                 "--max-seconds", "3"},
                                &out);
    EXPECT_NE(code, 0);
    const QStringList lines = out.trimmed().split('\n');
    EXPECT_TRUE(lines.last().startsWith("summary: reason=timeout ")) << qPrintable(out);
    EXPECT_EQ(lines.filter(QRegularExpression("^summary: ")).size(), 1);
    EXPECT_TRUE(lines.contains("Stoped")) << "the run is stopped before the summary";
}

// A restart asked for by a step that started inside another step's wait runs only after the
// waiting step has returned (the waiting step is dropped), never inside it; the activity is then
// resumed after the restart.
TEST_F(EngineRun, ARestartAskedForInsideAWaitingStepRunsAfterTheStepReturned)
{
    startWith(scenario("main"), 0.01);
    QStringList order;
    bool pathSawItsEnd = false;
    int paths = 0;
    QObject::connect(bot.get(), &qv::Bot::statusText, [&order](const QString &text) {
        if (text.startsWith("Restarting") && !order.contains("restart"))
            order << "restart";
    });
    fake->path = [&](qv::Bot &b) {
        if (!qv::beginStep(b, QStringLiteral("tmCaminhoDungeon"), qv::StepRole::Path))
            return;
        if (qv::afterFreezeEnds(b))
            return;
        ++paths;
        if (paths == 1) {
            order << "path-begin";
            b.timers().enable(QStringLiteral("tmDungeonRun")); // runs inside the wait below
            b.wait(8000);
            pathSawItsEnd = b.stopped();
            order << "path-end";
            return;
        }
        order << "path-again";
        b.watchdog().VoltarInicio(); // done
    };
    fake->run = [&](qv::Bot &b) {
        order << "run";
        b.watchdog().AntiFreeze();
        order << "run-end";
    };
    bot->activities().registerActivity(qv::ModDungeons, fake);
    bot->start();
    ASSERT_TRUE(waitFor([&] { return bot->phase() == qv::RunPhase::Stopped; }, 120000)) << qPrintable(order.join(' '));
    EXPECT_EQ(order.mid(0, 4).join(' ').toStdString(), "path-begin run run-end path-end") << qPrintable(order.join(' '));
    EXPECT_TRUE(pathSawItsEnd) << "the waiting step was not told that it is over";
    const int restart = order.indexOf("restart");
    EXPECT_GT(restart, order.indexOf("path-end")) << qPrintable(order.join(' '));
    EXPECT_GT(order.indexOf("path-again"), restart) << "the activity was not resumed after the restart";
    EXPECT_EQ(bot->endReason(), qv::EndReason::Finished);
}

// A step that re-arms its own timer and then waits is not run a second time inside that wait.
TEST_F(EngineRun, AStepDoesNotRunAgainInsideItsOwnWait)
{
    startWith(scenario("main"), 0.01);
    int depth = 0, deepest = 0, passes = 0;
    fake->path = [&](qv::Bot &b) {
        if (!qv::beginStep(b, QStringLiteral("tmCaminhoDungeon"), qv::StepRole::Path))
            return;
        ++depth;
        deepest = std::max(deepest, depth);
        ++passes;
        if (passes == 1) {
            b.timers().enable(QStringLiteral("tmCaminhoDungeon"));
            b.wait(3000); // the timer's interval is far shorter
        } else {
            b.watchdog().VoltarInicio();
        }
        --depth;
    };
    bot->activities().registerActivity(qv::ModDungeons, fake);
    bot->start();
    ASSERT_TRUE(waitFor([&] { return bot->phase() == qv::RunPhase::Stopped; }, 120000));
    EXPECT_EQ(deepest, 1);
    EXPECT_GE(passes, 1);
}

// An activity that ended itself, on a screen the walk home cannot leave, is not brought back by
// the watchdog: the run reaches the dispatcher and stops with the activity's own reason.
TEST_F(EngineRun, AnActivityThatEndedItselfIsNotBroughtBack)
{
    startWith(scenario("main"), 0.01);
    int steps = 0;
    fake->path = [&](qv::Bot &b) {
        if (!qv::beginStep(b, QStringLiteral("tmCaminhoDungeon"), qv::StepRole::Path))
            return;
        ++steps;
        if (b.sees({"SW-Batalha.bmp", 30, qv::searchRect(677, 665, 758, 693)}))
            b.tapFixed(150, 350); // to a screen nothing knows how to leave
        b.noteActivityEnd(QStringLiteral("test-end"), QStringLiteral("Stopped: the test activity is done"));
        b.watchdog().VoltarInicio();
    };
    bot->activities().registerActivity(qv::ModDungeons, fake);
    bot->start();
    ASSERT_TRUE(waitFor([&] { return bot->phase() == qv::RunPhase::Stopped; }, 240000));
    EXPECT_EQ(steps, 1) << "the ended activity ran again";
    EXPECT_EQ(bot->stopWhy(), "test-end");
}
