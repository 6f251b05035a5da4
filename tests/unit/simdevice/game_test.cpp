// Scenario files and the game they describe: screens, taps, counters, timers, overlays and faults.
#include "game.h"
#include "renderer.h"
#include "scenario.h"
#include "shell.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>

using namespace qv::sim;

namespace {

// A small game: a title screen, a main screen with a battle costing energy, a battle that ends
// by itself, and a pop-up on entering the main screen.
const char *kScenario = R"({
  "home": "home", "launch": "title", "initial": "home",
  "counters": {"energy": 5, "runs": 0},
  "props": {"ro.product.model": "Tester"},
  "screens": [
    {"name": "home", "background": "#000010", "taps": [{"name": "icon", "rect": [0, 0, 99, 99], "launch": true}]},
    {"name": "title", "after": {"ms": 1000, "goto": "main"}},
    {"name": "main", "background": "#102030",
     "elements": [{"template": "Btn.bmp", "at": [100, 200]}, {"text": "E {energy}", "rect": [0, 0, 200, 40]}],
     "taps": [{"name": "battle", "rect": [100, 200, 139, 219], "if": "energy >= 3", "goto": "battle",
               "add": {"energy": -3}, "else": {"goto": "refill"}}],
     "back": {"goto": "title"}},
    {"name": "battle", "after": [{"ms": 500, "if": "runs > 100", "goto": "main"},
                                 {"ms": 2000, "goto": "main", "add": {"runs": 1}}]},
    {"name": "refill", "taps": [{"name": "ok", "rect": [0, 0, 1279, 719], "goto": "main", "set": {"energy": 5}}]}
  ],
  "overlays": [
    {"name": "banner", "on_enter": "main", "screens": ["main"],
     "elements": [{"box": [1000, 0, 1279, 100], "color": "red"}],
     "taps": [{"name": "close", "rect": [1240, 0, 1279, 40], "close": true}]}
  ],
  "faults": [
    {"kind": "garbage", "after_screencaps": 3},
    {"kind": "error", "after_screencaps": 4, "text": "boom\n"},
    {"kind": "freeze", "on_enter": "refill"}
  ]
})";

Scenario load(const char *json = kScenario)
{
    QString err;
    auto s = parseScenario(json, ".", &err);
    EXPECT_TRUE(s.has_value()) << qPrintable(err);
    return s.value_or(Scenario{});
}

struct GameFixture : ::testing::Test {
    QTemporaryDir dir;
    std::unique_ptr<TemplateStore> templates;
    Trace trace;
    std::unique_ptr<Game> game;
    QImage button;
    bool manualClock = false;
    // The game's time moves only when the test says so.
    void holdClock()
    {
        game->useManualClock();
        manualClock = true;
    }

    void SetUp() override
    {
        button = QImage(40, 20, QImage::Format_RGB32);
        button.fill(QColor(10, 200, 30));
        ASSERT_TRUE(button.save(dir.filePath("Btn.bmp"), "BMP"));
        templates = std::make_unique<TemplateStore>(dir.path());
        ASSERT_TRUE(trace.open(dir.filePath("trace.jsonl"), nullptr));
        // 1 real ms = 1000 game ms, so timers fire within a few real milliseconds.
        game = std::make_unique<Game>(load(), templates.get(), &trace, 0.001);
    }
    void waitGame(qint64 gameMs)
    {
        if (manualClock) {
            game->advanceClock(gameMs);
            game->update();
            return;
        }
        const qint64 until = game->now() + gameMs;
        while (game->now() < until)
            QThread::usleep(200);
        game->update();
    }
    void toMain()
    {
        ASSERT_EQ(game->tap(50, 50), "icon");
        ASSERT_EQ(game->screenName(), "title");
        waitGame(1100);
        ASSERT_EQ(game->screenName(), "main");
    }
    QString traceText()
    {
        QFile f(dir.filePath("trace.jsonl"));
        f.open(QIODevice::ReadOnly);
        return QString::fromUtf8(f.readAll());
    }
};

} // namespace

TEST(Scenario, RejectsMistakesWithTheirPlace)
{
    struct Case {
        const char *json;
        const char *message;
    };
    const Case cases[] = {
        {"[]", "expected an object"},
        {"{\"screens\": []}", "at least one screen"},
        {"{\"screens\": [{\"name\": \"a\", \"colour\": \"red\"}]}", "screens[0]: unknown key \"colour\""},
        {"{\"screens\": [{\"name\": \"a\"}, {\"name\": \"a\"}]}", "unique"},
        {"{\"screens\": [{\"name\": \"a\", \"taps\": [{\"rect\": [5, 5, 1, 1]}]}]}", "screens[0].taps[0].rect"},
        {"{\"screens\": [{\"name\": \"a\", \"taps\": [{\"rect\": [0, 0, 1, 1], \"goto\": \"b\"}]}]}",
         "no screen named \"b\""},
        {"{\"screens\": [{\"name\": \"a\", \"taps\": [{\"rect\": [0, 0, 1, 1], \"if\": \"energy ~ 3\"}]}]}",
         "taps[0].if"},
        {"{\"screens\": [{\"name\": \"a\", \"elements\": [{\"template\": \"../x.bmp\", \"at\": [0, 0]}]}]}",
         "plain file name"},
        {"{\"screens\": [{\"name\": \"a\", \"elements\": [{\"template\": \"x.bmp\"}]}]}", "exactly one of"},
        {"{\"screens\": [{\"name\": \"a\"}], \"faults\": [{\"kind\": \"melt\", \"at\": 1}]}", "faults[0].kind"},
        {"{\"screens\": [{\"name\": \"a\"}], \"overlays\": [{\"at\": 1, \"every\": 2}]}", "exactly one of"},
        {"{\"screens\": [{\"name\": \"a\"}], \"home\": \"nowhere\"}", "home: no screen"},
        {"{\"screens\": [{\"name\": \"a\"", "not valid JSON"},
        {"{\"screens\": [{\"name\": \"a\", \"taps\": [{\"rect\": [0, 0, 1, 1], \"goto\": \"@previous\"}]}]}",
         "screens[0].taps[0]: \"@previous\" is only for the screens marked \"dialog\": true"},
        {"{\"screens\": [{\"name\": \"a\"}], \"overlays\": [{\"at\": 1, \"taps\": [{\"rect\": [0, 0, 1, 1], \"goto\": \"@previous\"}]}]}",
         "overlays[0].taps[0]: \"@previous\" is only for"},
        {"{\"screens\": [{\"name\": \"@previous\", \"dialog\": true}]}", "screens[0].name: names starting with \"@\" are reserved"},
        // Sizes and counts that would make the phone allocate or loop without end.
        {"{\"screens\": [{\"name\": \"a\", \"elements\": [{\"template\": \"x.bmp\", \"at\": [0, 0], \"size\": [100000, 100000]}]}]}",
         "screens[0].elements[0].size: must be at most 4096 x 4096"},
        {"{\"screens\": [{\"name\": \"a\", \"elements\": [{\"template\": \"x.bmp\", \"in\": [0, 0, 99999, 99999]}]}]}",
         "screens[0].elements[0].in: is larger than"},
        {"{\"screens\": [{\"name\": \"a\"}], \"faults\": [{\"kind\": \"garbage\", \"at\": 1, \"count\": -2147483648}]}",
         "faults[0].count: must be at least 1"},
        {"{\"screens\": [{\"name\": \"a\"}], \"faults\": [{\"kind\": \"garbage\", \"at\": 1, \"count\": 4294967297}]}",
         "faults[0].count: must be at most"},
        {"{\"screens\": [{\"name\": \"a\", \"taps\": [{\"rect\": [0, 0, 1e20, 1]}]}]}", "expected a whole number"},
        {"{\"screens\": [{\"name\": \"a\", \"after\": {\"ms\": 1, \"clock\": \"\"}}]}", "after[0].clock: must not be empty"},
        {"{\"screens\": [{\"name\": \"a\", \"taps\": [{\"rect\": [-2147483648, 0, 2147483647, 1]}]}]}",
         "must be at least -100000"},
    };
    for (const Case &c : cases) {
        QString err;
        EXPECT_FALSE(parseScenario(c.json, ".", &err).has_value()) << c.json;
        EXPECT_TRUE(err.contains(QString::fromUtf8(c.message))) << c.json << " -> " << qPrintable(err);
    }
}

TEST(Scenario, DefaultsAndTheShippedDemoLoad)
{
    const Scenario s = load("{\"screens\": [{\"name\": \"only\"}]}");
    EXPECT_EQ(s.props.value("ro.build.version.release"), "9");
    EXPECT_EQ(s.props.value("ro.product.model"), "SimPhone");
    EXPECT_TRUE(s.packages.contains(kGamePackage));
    EXPECT_EQ(s.initial, "only");
    EXPECT_EQ(s.launch, "only");

    QString err;
    const auto demo = loadScenarioFile(QStringLiteral(QUORVANTIX_SOURCE_DIR "/data/scenarios/demo.json"), &err);
    ASSERT_TRUE(demo.has_value()) << qPrintable(err);
    EXPECT_EQ(demo->initial, demo->home);
    EXPECT_EQ(demo->package, "com.com2us.smon.normal.freefull.google.kr.android.common");
    // The dungeon comes from the included dungeons.json, whose way in is added to the shared
    // battle menu.
    ASSERT_TRUE(demo->screen("battle-menu"));
    const QList<TapArea> &menu = demo->screen("battle-menu")->taps;
    const auto cairos = std::find_if(menu.begin(), menu.end(), [](const TapArea &t) { return t.name == "cairos"; });
    ASSERT_NE(cairos, menu.end());
    EXPECT_EQ(cairos->action.gotoScreen, "cairos");
    EXPECT_TRUE(demo->screen("cairos"));
    // The shared counters start as the demo file says; every included file adds its own, and the
    // demo's counters are exactly the union of them all.
    const QMap<QString, qint64> shared{{"energy", 3}, {"crystals", 1000}, {"mana", 100000}, {"runs", 0}, {"battles", 0}, {"wins", 0},
                                       {"losses", 0}, {"refills", 0}, {"kept", 0}, {"sold", 0}};
    const auto countersOf = [](const QString &file) {
        QFile f(QStringLiteral(QUORVANTIX_SOURCE_DIR "/data/scenarios/") + file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(file);
        const QJsonObject doc = QJsonDocument::fromJson(f.readAll()).object();
        QMap<QString, qint64> counters;
        const QJsonObject c = doc.value("counters").toObject();
        for (auto it = c.begin(); it != c.end(); ++it)
            counters.insert(it.key(), it.value().toInteger());
        return std::pair{doc, counters};
    };
    const auto [demoDoc, demoCounters] = countersOf("demo.json");
    EXPECT_EQ(demoCounters, shared);
    QMap<QString, qint64> all = demoCounters;
    const QJsonArray includes = demoDoc.value("include").toArray();
    EXPECT_TRUE(includes.contains(QJsonValue("dungeons.json")));
    for (const QJsonValue &inc : includes) {
        const QMap<QString, qint64> own = countersOf(inc.toString()).second;
        for (auto it = own.begin(); it != own.end(); ++it) {
            EXPECT_FALSE(all.contains(it.key())) << "counter defined twice: " << qPrintable(it.key());
            all.insert(it.key(), it.value());
        }
    }
    EXPECT_EQ(all.value("dropturn", -1), 0);
    EXPECT_EQ(all.value("defeats_left", -1), 0);
    EXPECT_EQ(demo->counters, all);
    // A wipe of the game's data leaves a fresh account behind.
    EXPECT_EQ(demo->clearedCounters, (QMap<QString, qint64>{{"rr_fresh", 1}}));
}

// A wipe of the game's data (`pm clear`) puts the counters back to their initial values, except
// those the scenario gives a value after a wipe.
TEST(GameWipe, ClearedCountersTakeTheirValueAfterAWipeOfTheGameData)
{
    QString err;
    const auto s = parseScenario(R"({"counters": {"energy": 5, "wiped": 0}, "cleared_counters": {"wiped": 1},
        "screens": [{"name": "main", "taps": [{"name": "spend", "rect": [0, 0, 9, 9], "add": {"energy": -3, "other": 2}}]}]})",
                                 ".", &err);
    ASSERT_TRUE(s.has_value()) << qPrintable(err);
    TemplateStore templates(QStringLiteral("."));
    Game game(*s, &templates, nullptr, 0.001);
    ASSERT_EQ(game.tap(5, 5), "spend");
    EXPECT_EQ(game.counters().value("energy"), 2);
    EXPECT_EQ(game.counters().value("wiped"), 0) << "before a wipe the initial value holds";
    ASSERT_TRUE(game.clearData(kGamePackage));
    EXPECT_EQ(game.counters().value("energy"), 5);
    EXPECT_EQ(game.counters().value("other"), 0);
    EXPECT_EQ(game.counters().value("wiped"), 1);
}

TEST_F(GameFixture, TapsFollowAreasConditionsAndOverlays)
{
    // Each step is checked within the battle's 2000 game ms, which is 2 real ms here: the clock is
    // held so that a busy machine cannot end the battle between two checks.
    holdClock();
    EXPECT_FALSE(game->isRunning());
    EXPECT_EQ(game->tap(500, 500), ""); // nothing there on the home screen
    toMain();
    EXPECT_EQ(game->activeOverlay(), "banner");
    // The banner is modal: the battle button cannot be reached until it is closed.
    EXPECT_EQ(game->tap(110, 210), "");
    EXPECT_EQ(game->screenName(), "main");
    EXPECT_EQ(game->tap(1250, 10), "close");
    EXPECT_EQ(game->activeOverlay(), "");

    EXPECT_EQ(game->tap(110, 210), "battle");
    EXPECT_EQ(game->screenName(), "battle");
    EXPECT_EQ(game->counters().value("energy"), 2);
    // The first timer's condition fails; the second one ends the battle.
    waitGame(2100);
    EXPECT_EQ(game->screenName(), "main");
    EXPECT_EQ(game->counters().value("runs"), 1);
    EXPECT_EQ(game->activeOverlay(), "banner"); // shown again on entering
    game->keyevent(4);                           // BACK closes the pop-up first
    EXPECT_EQ(game->activeOverlay(), "");

    // Not enough energy: the "else" branch.
    EXPECT_EQ(game->tap(139, 219), "battle");
    EXPECT_EQ(game->screenName(), "refill");

    const QString t = traceText();
    EXPECT_TRUE(t.contains(R"({"event":"tap","t":)") || t.contains(R"("target":"battle")"));
    EXPECT_TRUE(t.contains(R"("name":"energy")") && t.contains(R"("value":2)"));
    EXPECT_TRUE(t.contains(R"("event":"screen")") && t.contains(R"("name":"battle")"));
    EXPECT_TRUE(t.contains(R"("target":null)"));
}

TEST_F(GameFixture, ScreencapFaultsAndFreezeAndRestart)
{
    toMain();
    const QByteArray good = game->screencap(true);
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(good, "PNG"));
    EXPECT_EQ(decoded.size(), QSize(1280, 720));
    EXPECT_EQ(decoded.pixelColor(100, 200), QColor(10, 200, 30)); // the template, drawn at its point
    EXPECT_EQ(decoded.pixelColor(1100, 50), QColor(Qt::red));    // the pop-up's box
    EXPECT_EQ(game->screencap(true), good);                       // cached until something changes
    EXPECT_EQ(game->screencap(true), good);

    const QByteArray garbage = game->screencap(true); // fourth: garbage
    EXPECT_TRUE(QImage::fromData(garbage, "PNG").isNull());
    EXPECT_EQ(game->screencap(true), "boom\n"); // fifth: the error text
    EXPECT_EQ(game->screencap(true), good);     // back to normal

    // Raw form: 12-byte header then RGBA rows.
    const QByteArray raw = game->screencap(false);
    ASSERT_EQ(raw.size(), 12 + 1280 * 720 * 4);
    EXPECT_EQ(raw.left(12), QByteArray("\x00\x05\x00\x00\xd0\x02\x00\x00\x01\x00\x00\x00", 12));
    const qsizetype px = 12 + (200 * 1280 + 100) * 4;
    EXPECT_EQ(raw.mid(px, 4), QByteArray("\x0a\xc8\x1e\xff", 4));

    // Entering "refill" freezes the game: taps go nowhere and the picture stays.
    game->tap(1250, 10);           // close the pop-up
    ASSERT_EQ(game->tap(110, 210), "battle"); // energy 5 -> 2
    waitGame(2100);
    game->tap(1250, 10);
    ASSERT_EQ(game->tap(110, 210), "battle"); // too little energy now
    ASSERT_EQ(game->screenName(), "refill");
    ASSERT_TRUE(game->isFrozen());
    const QByteArray frozen = game->screencap(true);
    EXPECT_EQ(game->tap(10, 10), "");
    EXPECT_EQ(game->screenName(), "refill");
    EXPECT_EQ(game->screencap(true), frozen);

    // Closing the game ends the freeze; relaunching starts from the first screen.
    game->forceStop(kGamePackage);
    EXPECT_FALSE(game->isFrozen());
    EXPECT_EQ(game->screenName(), "home");
    EXPECT_TRUE(game->launch(kGamePackage));
    EXPECT_EQ(game->screenName(), "title");
    EXPECT_FALSE(game->launch("com.not.installed"));
    EXPECT_TRUE(traceText().contains(R"({"event":"fault","kind":"freeze")") || traceText().contains(R"("kind":"freeze")"));
}

TEST_F(GameFixture, ShellCommandsReachTheGame)
{
    FileStore fs;
    Shell sh(game.get(), &fs);
    struct Case {
        QString line;
        QByteArray out;
        QByteArray err;
        int code;
    };
    const QList<Case> cases = {
        {"getprop ro.product.model", "Tester\n", "", 0},
        {"getprop ro.build.version.release", "9\n", "", 0},
        {"getprop no.such.prop", "\n", "", 0},
        {"monkey -p " + kGamePackage + " -c android.intent.category.LAUNCHER 1", "Events injected: 1\n", "", 0},
        {"pm list packages | grep smon", "package:" + kGamePackage.toUtf8() + "\n", "", 0},
        {"pm list packages | grep androidtouchservice", "", "", 1},
        {"dumpsys package " + kGamePackage + " | grep versionName", "    versionName=1.0.0\n", "", 0},
        {"settings put secure accessibility_enabled 1; settings get secure accessibility_enabled", "1\n", "", 0},
        {"frobnicate now", "", "/system/bin/sh: frobnicate: not found\n", 127},
        {"false && echo no || echo yes", "yes\n", "", 0},
        {"input tap x 1", "", "Error: Invalid arguments for command: tap\n", 1},
        {"echo 'unterminated", "", "/system/bin/sh: syntax error: unterminated quoted string\n", 1},
        {"mv /sdcard/nothing /sdcard/else", "", "mv: /sdcard/nothing: No such file or directory\n", 1},
    };
    for (const Case &c : cases) {
        const ShellResult r = sh.run(c.line);
        EXPECT_EQ(r.out, c.out) << qPrintable(c.line);
        EXPECT_EQ(r.err, c.err) << qPrintable(c.line);
        EXPECT_EQ(r.code, c.code) << qPrintable(c.line);
    }
    EXPECT_TRUE(game->isRunning());
    EXPECT_EQ(sh.run("am force-stop " + kGamePackage).code, 0);
    EXPECT_FALSE(game->isRunning());
    EXPECT_TRUE(sh.run("reboot -p").powerOff);
    EXPECT_EQ(sh.run("pm clear " + kGamePackage).out, "Success\n");
}

// A shared pop-up chain (out of energy, then the shop with its confirmation) returns to whichever
// screen opened it, also through BACK; dialogs opened from a dialog keep the opener.
TEST(GameDialogs, PreviousReturnsToTheScreenTheDialogsWereOpenedFrom)
{
    const Scenario s = load(R"({"screens": [
        {"name": "result", "taps": [{"name": "replay", "rect": [0, 0, 9, 9], "goto": "no-energy"},
                                    {"name": "to-prep", "rect": [10, 0, 19, 9], "goto": "prep"}]},
        {"name": "prep", "taps": [{"name": "start", "rect": [0, 0, 9, 9], "goto": "no-energy"}]},
        {"name": "no-energy", "dialog": true,
         "taps": [{"name": "to-shop", "rect": [0, 0, 9, 9], "goto": "shop"},
                  {"name": "close-refill", "rect": [10, 0, 19, 9], "goto": "@previous"}]},
        {"name": "shop", "dialog": true,
         "taps": [{"name": "buy", "rect": [0, 0, 9, 9], "goto": "shop-ok"},
                  {"name": "close-shop", "rect": [10, 0, 19, 9], "goto": "@previous"}],
         "back": {"goto": "@previous"}},
        {"name": "shop-ok", "dialog": true, "taps": [{"name": "ok", "rect": [0, 0, 9, 9], "goto": "shop"}]}
    ]})");
    TemplateStore none;
    Game game(s, &none, nullptr, 1.0);
    const auto taps = [&](std::initializer_list<QPoint> points) {
        QStringList screens;
        for (const QPoint &p : points) {
            game.tap(p.x(), p.y());
            screens << game.screenName();
        }
        return screens;
    };
    const QPoint first(5, 5), second(15, 5);
    EXPECT_EQ(taps({first, first, first, first, second}), QStringList({"no-energy", "shop", "shop-ok", "shop", "result"}));
    EXPECT_EQ(taps({second, first, second}), QStringList({"prep", "no-energy", "prep"}));
    EXPECT_EQ(taps({first, first}), QStringList({"no-energy", "shop"}));
    game.keyevent(4);
    EXPECT_EQ(game.screenName(), "prep");

    // Started on a dialog, there is nothing to go back to: it stays.
    const Scenario alone = load(R"({"initial": "shop", "screens": [
        {"name": "shop", "dialog": true, "taps": [{"name": "close-shop", "rect": [0, 0, 9, 9], "goto": "@previous"}]}]})");
    Game lone(alone, &none, nullptr, 1.0);
    EXPECT_EQ(lone.tap(5, 5), "close-shop");
    EXPECT_EQ(lone.screenName(), "shop");
}

TEST(GameClock, AFreezeHoldsTimersAndTheClockFollowsTheScale)
{
    const Scenario s = load(R"({"screens": [{"name": "a", "after": {"ms": 10000, "goto": "b"}}, {"name": "b"}],
                               "faults": [{"kind": "freeze", "at": 5000, "ms": 10000}]})");
    TemplateStore none;
    Game game(s, &none, nullptr, 0.01); // 1 real ms = 100 game ms
    EXPECT_EQ(game.realMs(10000), 100);
    auto waitUntil = [&](qint64 t) {
        while (game.now() < t)
            QThread::usleep(500);
        game.update();
    };
    waitUntil(7000);
    EXPECT_TRUE(game.isFrozen());
    waitUntil(17000); // would have left "a" at 10000 without the freeze
    EXPECT_FALSE(game.isFrozen());
    EXPECT_EQ(game.screenName(), "a");
    waitUntil(21000);
    EXPECT_EQ(game.screenName(), "b");
}

// A room whose partners come one second apart whether the player is ready or not: the join timer
// keeps the room's clock across the ready tap and its withdrawal, while a screen's own timer (the
// start) still counts from its showing. Leaving the room starts the room's clock again.
TEST(GameClock, ASharedClockRunsAcrossTheScreensThatUseIt)
{
    const Scenario s = load(R"({"counters": {"partners": 0}, "screens": [
      {"name": "lobby", "taps": [{"name": "enter", "rect": [0, 0, 99, 99], "goto": "room"}]},
      {"name": "room",
       "taps": [{"name": "ready", "rect": [0, 0, 99, 99], "goto": "waiting"},
                {"name": "leave", "rect": [200, 0, 299, 99], "goto": "lobby"}],
       "after": [{"ms": 1000, "clock": "room", "if": "partners < 2", "goto": "room", "add": {"partners": 1}}]},
      {"name": "waiting",
       "taps": [{"name": "cancel", "rect": [0, 0, 99, 99], "goto": "room"}],
       "after": [{"ms": 1000, "if": "partners >= 2", "goto": "fight"},
                 {"ms": 1000, "clock": "room", "if": "partners < 2", "goto": "waiting", "add": {"partners": 1}}]},
      {"name": "fight"}]})");
    TemplateStore none;
    Game game(s, &none, nullptr, 1.0);
    game.useManualClock();
    auto step = [&](qint64 ms) {
        game.advanceClock(ms);
        game.update();
    };
    ASSERT_EQ(game.tap(50, 50), "enter");
    // Ready and withdrawn every 400 ms: no screen is shown for a whole second.
    for (int i = 0; i < 3; ++i) {
        step(400);
        game.tap(50, 50);
    }
    EXPECT_EQ(game.counters().value("partners"), 1) << "the first partner came at 1000";
    for (int i = 0; i < 3; ++i) {
        step(400);
        game.tap(50, 50);
    }
    EXPECT_EQ(game.counters().value("partners"), 2) << "the second partner came a second later";
    ASSERT_EQ(game.screenName(), "room");
    // The start counts from the ready tap, not from the room's clock.
    ASSERT_EQ(game.tap(50, 50), "ready");
    step(900);
    EXPECT_EQ(game.screenName(), "waiting");
    step(100);
    EXPECT_EQ(game.screenName(), "fight");

    // A room left and entered again starts its clock anew.
    Game again(s, &none, nullptr, 1.0);
    again.useManualClock();
    again.tap(50, 50);
    for (int i = 0; i < 2; ++i) {
        again.advanceClock(900);
        again.update();
        again.tap(250, 50);
        again.tap(50, 50);
    }
    again.advanceClock(999);
    again.update();
    EXPECT_EQ(again.counters().value("partners"), 0);
    again.advanceClock(1);
    again.update();
    EXPECT_EQ(again.counters().value("partners"), 1);
}
