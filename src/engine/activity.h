#pragma once
// The interface each activity unit implements, the registry that finds the unit of a tab, and the
// step protocol they share. An activity is a triad of timer steps (path, run, chest); each step
// disables its own timer first and hands over by enabling exactly one timer (or by going home).
#include <QList>
#include <QString>
#include <functional>
#include <map>
#include <memory>

namespace qv {

class Bot;

enum class StepRole { Path, Run, Chest };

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

// Which unit serves which tab. Tabs without a registered unit get a NotBuiltActivity.
class ActivityRegistry {
public:
    ActivityRegistry();
    void registerActivity(int module, std::shared_ptr<Activity> activity);
    Activity &activity(int module);
    bool isBuilt(int module) const;

    // Timer name -> (module, role) for every activity timer of every tab. The dungeon triad also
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

// "Repeat Battle x30" on a repeat-battle preparation screen: ticks or unticks the box to match the
// setting (off while the daily quest drives the run). Returns true when it tapped.
bool VerificaRepeatBattlex30(Bot &bot);
// Dismisses one reward pop-up; true when one of the known pop-ups was recognised.
bool ReceberRecompensa(Bot &bot);

// The safe-point exit: true when an interruption is pending (arena, magic shop, scheduled stop,
// or the EXP count used up when `expFinishing`), so the step leaves instead of replaying.
bool interruptPending(const Bot &bot, bool expFinishing = false);
// Leaves at a safe point: taps the activity's leave point, clears AutoFarmAberto and walks home.
void leaveAtSafePoint(Bot &bot, int x, int y);

} // namespace qv
