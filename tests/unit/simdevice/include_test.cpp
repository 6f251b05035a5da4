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
