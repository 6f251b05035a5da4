#pragma once
// The interface each activity unit implements, the registry that finds the unit of a tab, and the
// step protocol they share. An activity is a triad of timer steps (path, run, chest); each step
// disables its own timer first and hands over by enabling exactly one timer (or by going home).
#include "vision/manifest.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>

namespace qv {

class Bot;
class Settings;
struct RunState;
class Activity;

enum class StepRole { Path, Run, Chest };

// One timer of an activity: its name, the step it drives and its interval in game milliseconds.
struct ActivityTimer {
    const char *name;
    StepRole role;
    int intervalMs = 1000;
};

// A settings rule of an activity's page: after the user changes `control`, `apply` brings the
// settings that depend on it back in line (a floor list that depends on the dungeon, ...).
struct SettingsRule {
    const char *control;
    std::function<void(Settings &, RunState &)> apply; // the engine's state keeps what a rule remembers
};

// Everything the program needs to know about an activity, declared by the activity itself.
struct ActivityDescriptor {
    int module = -1;            // the tab index, stored in tasks and settings
    const char *name = "";
    QList<ActivityTimer> timers; // path, run and (optionally) chest
    int settingsPage = -1;      // the window page holding its settings
    // The timer the watchdog enables when it finds this activity's battle on screen (empty: the
    // run timer).
    const char *reentryTimer = "";
    std::function<QList<TemplateSearch>()> assets; // its template searches, for the manifest
    QList<SettingsRule> settingsRules;
    std::function<std::shared_ptr<Activity>()> make; // empty: not built yet

    QString timer(StepRole role) const;
};

// The activities the program knows, one per module: the engine's table of not-yet-built
// placeholders, overridden by each activity that registers its own descriptor.
class ActivityCatalog {
public:
    static ActivityCatalog &instance();
    // Replaces the placeholder (or an earlier descriptor) of the same module.
    void add(ActivityDescriptor descriptor);
    const ActivityDescriptor *find(int module) const;
    // By module, placeholders included.
    QList<const ActivityDescriptor *> all() const;
    // Changes with every add, so derived tables know when to rebuild.
    int version() const { return version_; }

private:
    ActivityCatalog();
    std::map<int, ActivityDescriptor> byModule_;
    int version_ = 0;
};

class Activity {
public:
    virtual ~Activity() = default;
    virtual QString name() const = 0;
    // The three step handlers. The registry has already disabled the timer that fired.
    virtual void pathStep(Bot &bot) = 0;
    virtual void runStep(Bot &bot) = 0;
    virtual void chestStep(Bot &bot) { runStep(bot); }
};

// An activity whose unit does not exist yet: it says so once in the log and ends at once through
// the return-home walk, so the task list moves on and nothing pretends to have run.
class NotBuiltActivity : public Activity {
public:
    explicit NotBuiltActivity(QString name) : name_(std::move(name)) {}
    QString name() const override { return name_; }
    void pathStep(Bot &bot) override { end(bot); }
    void runStep(Bot &bot) override { end(bot); }

private:
    void end(Bot &bot);
    QString name_;
};

// The tabs whose activity is not built yet: their timers exist and their unit is a NotBuiltActivity.
// An activity that registers its own descriptor replaces its placeholder.
const QList<ActivityDescriptor> &notBuiltActivities();

// Which unit serves which tab. Tabs without a registered unit get a NotBuiltActivity.
class ActivityRegistry {
public:
    ActivityRegistry();
    void registerActivity(int module, std::shared_ptr<Activity> activity);
    // Creates the unit of every built activity of the catalog.
    void adopt(const ActivityCatalog &catalog);
    Activity &activity(int module);
    bool isBuilt(int module) const;

    // Timer name -> (module, role) for every activity timer of the catalog. The dungeon triad also
    // serves EXP locations 0-3, which the dungeon unit tells apart by the active tab.
    struct TimerUse {
        int module;
        StepRole role;
    };
    static const std::map<QString, TimerUse> &timerUses();

private:
    std::map<int, std::shared_ptr<Activity>> units_;
    std::map<int, std::shared_ptr<Activity>> placeholders_;
};

// The beginning every step shares, in order: own timer off (done by the caller), `tmPrincipal`,
// `Main` / `Starting` / tmMain for path steps, the `Stoped` test, a screenshot, the status text.
// Returns false when the step must end at once (stopped). `AfterFreeze` is left to the step,
// since path steps test it after their screen checks and run steps before them.
bool beginStep(Bot &bot, const QString &timerName, StepRole role, int statusKey = 0, const QString &statusSuffix = {});
// The `AfterFreeze` test: clears it and answers true when the step must end without re-arming.
bool afterFreezeEnds(Bot &bot);

// The safe-point exit: true when an interruption is pending (arena, magic shop, scheduled stop,
// or the EXP count used up when `expFinishing`), so the step leaves instead of replaying.
bool interruptPending(const Bot &bot, bool expFinishing = false);
// Leaves at a safe point: taps the activity's leave point, clears AutoFarmAberto and walks home.
void leaveAtSafePoint(Bot &bot, int x, int y);

// Small pieces the activity steps share.
namespace kit {

// A search answers a point inside the screen; (0,0) or a negative point means "not found".
inline bool hit(const QPoint &p) { return p.x() > 0 && p.y() > 0; }
// The first of several searches that finds its picture, tried in the order given.
QPoint findFirst(Bot &bot, std::initializer_list<TemplateSearch> searches);

// A step that waits with events running (a portal search, a result list) can be called again by
// its own timer meanwhile; a second pass inside the first would tap over it. The guard marks the
// step busy for its lifetime and answers false to the nested call.
class ReentryGuard {
public:
    explicit ReentryGuard(bool &busy) : busy_(busy), entered_(!busy) { busy_ = true; }
    ~ReentryGuard()
    {
        if (entered_)
            busy_ = false;
    }
    ReentryGuard(const ReentryGuard &) = delete;
    ReentryGuard &operator=(const ReentryGuard &) = delete;
    explicit operator bool() const { return entered_; }

private:
    bool &busy_;
    bool entered_;
};

} // namespace kit

} // namespace qv
