// The rule-table walker with a fake screen, and the shape of the watchdog tables.
#include "vision/manifest.h"
#include "engine/rulehooks.h"
#include "engine/watchdog_rules.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace qv;

namespace {

// A screen that shows some templates at fixed points; every action is written down.
struct FakeEnv : RuleEnv {
    QHash<QString, QPoint> shown; // "file@x1,y1" or "file" for any rectangle
    QSet<RuleGuard> guards;
    QSet<QString> namedGuards;
    QSet<RuleHook> endingHooks;
    QSet<QString> endingNamedHooks;
    QStringList log;
    bool isStopped = false;
    std::function<void()> onCapture;

    static QString key(const TemplateSearch &s)
    {
        return QString::fromLatin1(s.file) + (s.whole() ? QString() : QStringLiteral("@%1,%2").arg(s.area.x()).arg(s.area.y()));
    }
    Match find(const TemplateSearch &s) override
    {
        log << "find " + key(s);
        Match m;
        m.pos = shown.value(key(s), shown.value(QString::fromLatin1(s.file)));
        return m;
    }
    void tapFound(const QPoint &p) override { log << QStringLiteral("tap found %1,%2").arg(p.x()).arg(p.y()); }
    void tapFixed(int x, int y) override { log << QStringLiteral("tap %1,%2").arg(x).arg(y); }
    void plainTap(int x, int y) override { log << QStringLiteral("plain %1,%2").arg(x).arg(y); }
    void wait(int ms) override { log << QStringLiteral("wait %1").arg(ms); }
    void capture() override
    {
        log << "capture";
        if (onCapture)
            onCapture();
    }
    bool guard(RuleGuard g) override { return guards.contains(g); }
    bool namedGuard(const char *name) override { return namedGuards.contains(QLatin1String(name)); }
    bool hook(RuleHook h) override
    {
        log << QStringLiteral("hook %1").arg(int(h));
        return endingHooks.contains(h);
    }
    bool namedHook(const char *name) override
    {
        log << QStringLiteral("hook ") + QLatin1String(name);
        return endingNamedHooks.contains(QLatin1String(name));
    }
    bool stopped() const override { return isStopped; }
    QStringList actions() const
    {
        QStringList a;
        for (const QString &l : log)
            if (!l.startsWith("find "))
                a << l;
        return a;
    }
};

const TemplateSearch kA{"A.bmp", 20, searchRect(10, 10, 50, 50)};
const TemplateSearch kB{"B.bmp", 20, searchRect(60, 60, 90, 90)};
const TemplateSearch kC = wholeScreen("C.bmp");

} // namespace

TEST(RuleWalker, AppliesTheFirstFoundAlternativeAndItsSteps)
{
    struct Case {
        const char *name;
        ScreenRule rule;
        QHash<QString, QPoint> shown;
        QSet<RuleGuard> guards;
        QStringList expected;
        QSet<QString> namedGuards = {};
    };
    const QList<Case> cases{
        {"nothing on screen", {"r", {kA, kB}, {tapFound()}}, {}, {}, {}},
        {"second alternative taps where it was found", {"r", {kA, kB}, {tapFound()}}, {{"B.bmp", {70, 71}}}, {},
         {"tap found 70,71"}},
        {"fixed taps and a wait in order", {"r", {kA}, {tapAt(1, 2), waitMs(2000), tapAt(3, 4)}}, {{"A.bmp", {20, 20}}},
         {}, {"tap 1,2", "wait 2000", "tap 3,4"}},
        {"guard not met", {"r", {kA}, {tapFound()}, guardNamed("RerollOnly")}, {{"A.bmp", {20, 20}}}, {}, {},
         {"RiftRaidOnly"}},
        {"guard met", {"r", {kA}, {tapFound()}, guardNamed("RerollOnly")}, {{"A.bmp", {20, 20}}}, {},
         {"tap found 20,20"}, {"RerollOnly"}},
        {"engine guard not met", {"r", {kA}, {tapFound()}, RuleGuard::UpdateSW}, {{"A.bmp", {20, 20}}}, {}, {},
         {"UpdateSW"}},
        {"engine guard met", {"r", {kA}, {tapFound()}, RuleGuard::UpdateSW}, {{"A.bmp", {20, 20}}}, {RuleGuard::UpdateSW},
         {"tap found 20,20"}},
        {"an 'unless' screen skips the rule", {"r", {kA}, {tapFound()}, RuleGuard::Always, {kB}},
         {{"A.bmp", {20, 20}}, {"B.bmp", {70, 70}}}, {}, {}},
        {"follow-up found: tapped", {"r", {kA}, {findTap(kC), tapAt(5, 5)}}, {{"A.bmp", {20, 20}}, {"C.bmp", {300, 400}}},
         {}, {"tap found 300,400", "tap 5,5"}},
        {"follow-up missing: the rule stops there", {"r", {kA}, {findTap(kC), tapAt(5, 5)}}, {{"A.bmp", {20, 20}}}, {}, {}},
        {"rule without a search always acts", {"r", {}, {plainTap(39, 574), plainTap(39, 574)}}, {}, {},
         {"plain 39,574", "plain 39,574"}},
        {"(0, y) is not found", {"r", {kA}, {tapFound()}}, {{"A.bmp", {0, 20}}}, {}, {}},
    };
    for (const Case &c : cases) {
        FakeEnv env;
        env.shown = c.shown;
        env.guards = c.guards;
        env.namedGuards = c.namedGuards;
        EXPECT_FALSE(applyRule(c.rule, env)) << c.name;
        EXPECT_EQ(env.actions(), c.expected) << c.name;
    }
}

TEST(RuleWalker, RecheckNeedsASecondSighting)
{
    const ScreenRule rule{"r", {kA}, {recheck(10000), tapFound()}};
    FakeEnv gone;
    gone.shown = {{"A.bmp", {20, 20}}};
    gone.onCapture = [&gone] { gone.shown.clear(); };
    applyRule(rule, gone);
    EXPECT_EQ(gone.actions(), (QStringList{"wait 10000", "capture"}));

    FakeEnv stays;
    stays.shown = {{"A.bmp", {20, 20}}};
    stays.onCapture = [&stays] { stays.shown = {{"A.bmp", {22, 21}}}; };
    applyRule(rule, stays);
    EXPECT_EQ(stays.actions(), (QStringList{"wait 10000", "capture", "tap found 22,21"}));
}

TEST(RuleWalker, EndAndEndingHooksStopTheWalkOthersGoOn)
{
    const QList<ScreenRule> rules{
        {"first", {kA}, {tapFound(), hook(RuleHook::ZeroStall)}},
        {"second", {kB}, {tapAt(1, 1), hook(RuleHook::Home), endTick()}},
        {"third", {}, {tapAt(9, 9)}},
    };
    FakeEnv env;
    env.shown = {{"A.bmp", {20, 20}}, {"B.bmp", {70, 70}}};
    EXPECT_EQ(walkRules(rules, env), WalkResult::Ended);
    EXPECT_EQ(env.actions(), (QStringList{"tap found 20,20", QStringLiteral("hook %1").arg(int(RuleHook::ZeroStall)), "tap 1,1",
                                          QStringLiteral("hook %1").arg(int(RuleHook::Home))}));

    FakeEnv ending;
    ending.shown = {{"A.bmp", {20, 20}}};
    ending.endingHooks = {RuleHook::ZeroStall};
    EXPECT_EQ(walkRules(rules, ending), WalkResult::Ended);
    EXPECT_FALSE(ending.actions().contains("tap 9,9"));

    FakeEnv quiet;
    EXPECT_EQ(walkRules(rules, quiet), WalkResult::Done);
    EXPECT_EQ(quiet.actions(), QStringList{"tap 9,9"});

    FakeEnv stopped;
    stopped.isStopped = true;
    stopped.shown = {{"A.bmp", {20, 20}}};
    EXPECT_EQ(walkRules(rules, stopped), WalkResult::Done);
    EXPECT_TRUE(stopped.log.isEmpty()) << "nothing is even searched while stopped";
}

TEST(WatchdogTables, EverySearchIsWellFormedAndListedInTheManifest)
{
    const QRect screen(0, -5, 1280, 725);
    QSet<QString> manifestNames;
    for (const QString &n : manifestTemplateNames())
        manifestNames.insert(n);
    const QList<TemplateSearch> all = allRuleSearches();
    EXPECT_GT(all.size(), 150);
    for (const TemplateSearch &s : all) {
        const QString name = QString::fromLatin1(s.file);
        EXPECT_TRUE(name.endsWith(".bmp")) << qPrintable(name);
        EXPECT_TRUE(manifestNames.contains(name)) << qPrintable(name);
        EXPECT_GT(s.tolerance, 0) << qPrintable(name);
        if (!s.whole()) {
            EXPECT_FALSE(s.area.isEmpty()) << qPrintable(name);
            EXPECT_TRUE(screen.contains(s.area)) << qPrintable(name);
        }
    }
}

TEST(WatchdogTables, RulesThatGoHomeEndTheTick)
{
    // After the walk home the dispatcher is in charge; a tick that went on tapping would fight it.
    const QList<const QList<ScreenRule> *> tables{&watchdogTableA(), &watchdogTableB(), &watchdogTableC(),
                                                  &watchdogTableD(), &watchdogTableE(), &bannerRules()};
    for (const auto *table : tables)
        for (const ScreenRule &r : *table)
            for (int i = 0; i < r.steps.size(); ++i)
                if (r.steps[i].op == RuleOp::Hook && r.steps[i].hook == RuleHook::Home) {
                    ASSERT_LT(i + 1, r.steps.size()) << r.name;
                    EXPECT_EQ(r.steps[i + 1].op, RuleOp::End) << r.name;
                }
    // Spot checks of order where it matters: the login-expired stop comes first in table C, and
    // the reroll closer comes last among the banners.
    EXPECT_STREQ(watchdogTableC().first().name, "SW-LoginExpired");
    EXPECT_STREQ(bannerRules().last().name, "BannersReroll");
}

namespace {

TEST(RuleWalker, NamedHooksGoToTheRegisteredOwnerAndMayEndTheTick)
{
    const QList<ScreenRule> rules{
        {"refill", {kA}, {hook("PreRefil"), tapAt(3, 3)}},
        {"after", {}, {tapAt(9, 9)}},
    };
    FakeEnv env;
    env.shown = {{"A.bmp", {20, 20}}};
    EXPECT_EQ(walkRules(rules, env), WalkResult::Done);
    EXPECT_EQ(env.actions(), (QStringList{"hook PreRefil", "tap 3,3", "tap 9,9"}));

    FakeEnv ending;
    ending.shown = {{"A.bmp", {20, 20}}};
    ending.endingNamedHooks = {"PreRefil"};
    EXPECT_EQ(walkRules(rules, ending), WalkResult::Ended);
    EXPECT_EQ(ending.actions(), QStringList{"hook PreRefil"});
}

TEST(RuleTables, EveryNamedHookAndGuardOfTheTablesIsRegistered)
{
    // The program registers its hooks and guards at start (the test entry does the same); a table
    // naming a hook nobody registered would silently skip that step, an unknown guard the rule.
    const QList<const QList<ScreenRule> *> tables{&watchdogTableA(), &watchdogTableB(), &watchdogTableC(),
                                                  &watchdogTableD(), &watchdogTableE(), &bannerRules()};
    int named = 0;
    QSet<QString> guardNames;
    for (const auto *table : tables)
        for (const ScreenRule &r : *table) {
            for (const RuleStep &s : r.steps)
                if (s.op == RuleOp::Hook && s.hook == RuleHook::Named) {
                    ++named;
                    EXPECT_NE(findRuleHook(s.hookName), nullptr) << r.name << ": " << s.hookName;
                }
            if (r.guard.kind == RuleGuard::Named) {
                guardNames.insert(QLatin1String(r.guard.name));
                EXPECT_NE(findRuleGuard(r.guard.name), nullptr) << r.name << ": " << r.guard.name;
            }
        }
    EXPECT_GE(named, 10);
    EXPECT_EQ(guardNames, (QSet<QString>{"RiftRaidOnly", "RerollOnly", "ExpRunTagZero"}));
    // Run by the engine outside the tables (the start loop, the main check).
    EXPECT_NE(findRuleHook("RepeatBattlex30"), nullptr);
}

} // namespace

