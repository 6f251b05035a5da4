// Scenarios composed of several files: "include" lists, the merge, and the mistakes named with
// their files.
#include "scenario.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace qv::sim;

namespace {

using Files = std::map<std::string, std::string>;

// Writes the files (paths relative to the folder) and loads "top.json".
std::optional<Scenario> loadFiles(const QTemporaryDir &dir, const Files &files, QString *error)
{
    for (const auto &[name, text] : files) {
        const QString path = dir.filePath(QString::fromStdString(name));
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(text.c_str()) != qint64(text.size()))
            return std::nullopt;
    }
    return loadScenarioFile(dir.filePath("top.json"), error);
}

// The top file's screen taps into the activity's, whose timer comes back; the activity includes a
// file of its own folder that in turn refers to the top file's screen.
const Files kWorld = {
    {"top.json", R"({
      "name": "top", "home": "home", "launch": "island", "initial": "home",
      "include": ["acts/raid.json"],
      "counters": {"energy": 3},
      "props": {"ro.product.model": "Top"},
      "packages": {"game.pkg": "1.0.0"},
      "screens": [
        {"name": "home", "taps": [{"rect": [0, 0, 9, 9], "launch": true}]},
        {"name": "island", "taps": [{"name": "to-raid", "rect": [0, 0, 9, 9], "goto": "raid"}]}
      ],
      "overlays": [{"name": "banner", "on_enter": "island", "elements": [], "taps": []}]
    })"},
    {"acts/raid.json", R"({
      "name": "raid", "reboot_ms": 5000,
      "include": ["boss.json"],
      "counters": {"raids": 0},
      "props": {"ro.product.name": "raidphone"},
      "screens": [{"name": "raid", "after": {"ms": 100, "goto": "boss", "add": {"raids": 1}}}],
      "overlays": [{"name": "raid-tip", "on_enter": "raid", "elements": [], "taps": []}],
      "faults": [{"kind": "freeze", "on_enter": "boss", "ms": 10}]
    })"},
    {"acts/boss.json", R"({
      "reboot_ms": 7000, "package": "game.pkg",
      "counters": {"boss_hp": 50},
      "packages": {"companion.pkg": "2.0"},
      "screens": [{"name": "boss", "taps": [{"rect": [0, 0, 9, 9], "goto": "island"}]}],
      "faults": [{"kind": "garbage", "after_screencaps": 3}]
    })"},
};

} // namespace

TEST(ScenarioInclude, MergesNestedFilesAndResolvesScreensAcrossThem)
{
    QTemporaryDir dir;
    QString err;
    const auto s = loadFiles(dir, kWorld, &err);
    ASSERT_TRUE(s.has_value()) << qPrintable(err);

    QStringList screens;
    for (const Screen &sc : s->screens)
        screens << sc.name;
    EXPECT_EQ(screens, QStringList({"home", "island", "raid", "boss"})) << "the includer's first, then depth first";
    EXPECT_EQ(s->counters, (QMap<QString, qint64>{{"energy", 3}, {"raids", 0}, {"boss_hp", 50}}));
    ASSERT_EQ(s->overlays.size(), 2);
    EXPECT_EQ(s->overlays[1].name, "raid-tip");
    ASSERT_EQ(s->faults.size(), 2);
    EXPECT_EQ(s->faults[0].onEnter, "boss");
    EXPECT_EQ(s->props.value("ro.product.model"), "Top");
    EXPECT_EQ(s->props.value("ro.product.name"), "raidphone");
    EXPECT_EQ(s->props.value("ro.build.version.release"), "9") << "defaults stay under the files' props";
    EXPECT_EQ(s->packages, (QMap<QString, QString>{{"game.pkg", "1.0.0"}, {"companion.pkg", "2.0"}}));

    // Single values: the includer's own, otherwise the first included file that gives one.
    EXPECT_EQ(s->name, "top");
    EXPECT_EQ(s->rebootMs, 5000);
    EXPECT_EQ(s->package, "game.pkg");
    EXPECT_EQ(s->launch, "island");
    EXPECT_EQ(s->screen("island")->taps[0].action.gotoScreen, "raid");
}

TEST(ScenarioInclude, RefusesMistakesNamingTheFiles)
{
    struct Case {
        const char *what;
        Files changes; // replaces or adds files of kWorld
        QStringList message;
    };
    const Case cases[] = {
        {"screen in two files",
         {{"acts/boss.json", R"({"screens": [{"name": "island"}]})"}},
         {R"(screen "island" defined in acts/boss.json and in top.json)"}},
        {"counter in two files",
         {{"acts/boss.json", R"({"counters": {"energy": 9}, "screens": [{"name": "boss"}]})"}},
         {R"(counter "energy" defined in acts/boss.json and in top.json)"}},
        {"overlay in two files",
         {{"acts/boss.json", R"({"screens": [{"name": "boss"}], "overlays": [{"name": "raid-tip", "at": 1}]})"}},
         {R"(overlay "raid-tip" defined in acts/boss.json and in acts/raid.json)"}},
        {"prop in two files",
         {{"acts/boss.json", R"({"screens": [{"name": "boss"}], "props": {"ro.product.model": "X"}})"}},
         {R"(prop "ro.product.model" defined in acts/boss.json and in top.json)"}},
        {"missing include",
         {{"acts/boss.json", R"({"include": ["gone.json"], "screens": [{"name": "boss"}]})"}},
         {R"(include "gone.json" in acts/boss.json: cannot read )", "acts/gone.json"}},
        {"include cycle",
         {{"acts/boss.json", R"({"include": ["../top.json"], "screens": [{"name": "boss"}]})"}},
         {"include cycle: top.json -> acts/raid.json -> acts/boss.json -> top.json"}},
        {"longer include cycle",
         {{"acts/boss.json", R"({"include": ["more.json"], "screens": [{"name": "boss"}]})"},
          {"acts/more.json", R"({"include": ["boss.json"]})"}},
         {"include cycle: top.json -> acts/raid.json -> acts/boss.json -> acts/more.json -> acts/boss.json"}},
        {"same file from two includers",
         {{"acts/raid.json", R"({"include": ["boss.json", "../shared.json"], "screens": [{"name": "raid"}]})"},
          {"acts/boss.json", R"({"include": ["../shared.json"], "screens": [{"name": "boss"}]})"},
          {"shared.json", R"({"counters": {"gold": 1}})"}},
         {"shared.json is included twice: by acts/boss.json and by acts/raid.json"}},
        {"unknown screen in an included file: place in that file",
         {{"acts/boss.json", R"({"screens": [{"name": "boss", "taps": [{"rect": [0, 0, 1, 1], "goto": "nowhere"}]}]})"}},
         {R"(acts/boss.json: screens[0].taps[0]: no screen named "nowhere")"}},
        {"mistake inside an included file",
         {{"acts/boss.json", R"({"screens": [{"name": "boss", "colour": "red"}]})"}},
         {R"(acts/boss.json: screens[0]: unknown key "colour")"}},
        {"broken JSON in an included file",
         {{"acts/boss.json", R"({"screens": [)"}},
         {"acts/boss.json: not valid JSON"}},
        {"extension of an unknown screen: named with its file",
         {{"acts/boss.json", R"({"screens": [{"name": "boss"}], "extend": [{"screen": "isle", "taps": []}]})"}},
         {R"(acts/boss.json: extend[0].screen: no screen named "isle")"}},
        {"extension leading nowhere",
         {{"acts/boss.json", R"({"screens": [{"name": "boss"}],
                                 "extend": [{"screen": "island", "taps": [{"rect": [0, 0, 1, 1], "goto": "lair"}]}]})"}},
         {R"(acts/boss.json: extend[0].taps[0]: no screen named "lair")"}},
        {"an extension only adds: no replacing a screen's settings",
         {{"acts/boss.json", R"({"screens": [{"name": "boss"}], "extend": [{"screen": "island", "back": {"goto": "boss"}}]})"}},
         {R"(acts/boss.json: extend[0]: unknown key "back")"}},
        {"include is not a list of names",
         {{"acts/boss.json", R"({"include": "x.json", "screens": [{"name": "boss"}]})"}},
         {"acts/boss.json: include: expected a list"}},
    };
    for (const Case &c : cases) {
        Files files = kWorld;
        for (const auto &[name, text] : c.changes)
            files[name] = text;
        QTemporaryDir dir;
        QString err;
        EXPECT_FALSE(loadFiles(dir, files, &err).has_value()) << c.what;
        for (const QString &part : c.message)
            EXPECT_TRUE(err.contains(part)) << c.what << " -> " << qPrintable(err);
    }
}

// Each activity adds its way in to a shared screen from its own file; the additions follow the
// screen's own entries, the including file's first, then its includes' in the order listed.
TEST(ScenarioInclude, ExtensionsAppendToScreensOfOtherFiles)
{
    const Files files = {
        {"top.json", R"({
          "include": ["raid.json", "arena.json"],
          "extend": [{"screen": "menu", "elements": [{"text": "Menu", "rect": [0, 50, 99, 69]}]}],
          "screens": [{"name": "menu", "elements": [{"box": [0, 0, 9, 9]}],
                       "taps": [{"name": "back", "rect": [0, 0, 9, 9], "goto": "menu"}], "back": {"goto": "menu"}}]
        })"},
        {"raid.json", R"({
          "screens": [{"name": "raid"}],
          "extend": [{"screen": "menu", "elements": [{"template": "Raid.bmp", "in": [10, 0, 19, 9]}],
                      "taps": [{"name": "to-raid", "rect": [10, 0, 19, 9], "goto": "raid"}]}]
        })"},
        {"arena.json", R"({
          "screens": [{"name": "arena"}],
          "extend": [{"screen": "menu", "taps": [{"name": "to-arena", "rect": [20, 0, 29, 9], "goto": "arena"}]},
                     {"screen": "raid", "taps": [{"name": "raid-to-arena", "rect": [0, 0, 9, 9], "goto": "arena"}]}]
        })"},
    };
    QTemporaryDir dir;
    QString err;
    const auto s = loadFiles(dir, files, &err);
    ASSERT_TRUE(s.has_value()) << qPrintable(err);

    const Screen *menu = s->screen("menu");
    ASSERT_TRUE(menu);
    QStringList taps;
    for (const TapArea &t : menu->taps)
        taps << t.name;
    EXPECT_EQ(taps, QStringList({"back", "to-raid", "to-arena"}));
    ASSERT_EQ(menu->elements.size(), 3);
    EXPECT_EQ(menu->elements[0].kind, Element::Kind::Box);
    EXPECT_EQ(menu->elements[1].text, "Menu");
    EXPECT_EQ(menu->elements[2].templateName, "Raid.bmp");
    EXPECT_TRUE(menu->back.has_value()) << "the screen's own settings stay";
    ASSERT_EQ(s->screen("raid")->taps.size(), 1) << "an included file may extend its sibling's screen";
    EXPECT_EQ(s->screen("raid")->taps[0].action.gotoScreen, "arena");
}
