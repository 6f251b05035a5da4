#pragma once
// The screen watchdogs' rule tables as data, and the one routine that walks them. A rule is a
// list of alternative searches ("A else B"), an optional guard and "unless" searches, and a short
// list of steps (taps, waits, follow-up searches, hooks). Everything that is not a plain tap or
// wait is a named hook the owner of the tables carries out (switching timers, going home, ...).
#include "vision/manifest.h"
#include "vision/screen.h"

#include <QList>
#include <QPoint>
#include <QString>

namespace qv {

// When a rule is tried at all (the condition is asked of the environment). These are the engine's
// own; a condition that belongs to an activity ("rift raid only", ...) is named instead, registered
// by its owner (registerRuleGuard) and written guardNamed("Name") in the tables.
enum class RuleGuard {
    Always,
    UpdateSW,           // while the game is being updated
    MainCheckDue,       // TempoParado a multiple of 40 with no request pending, or above 59
    Named,              // a registered guard, by the condition's name
};

// A rule's guard: one of the engine's, or a registered one by name.
struct RuleCondition {
    RuleGuard kind = RuleGuard::Always;
    const char *name = nullptr; // RuleGuard::Named
    constexpr RuleCondition(RuleGuard g = RuleGuard::Always) : kind(g) {}
    constexpr RuleCondition(RuleGuard g, const char *n) : kind(g), name(n) {}
};
constexpr RuleCondition guardNamed(const char *name) { return {RuleGuard::Named, name}; }

// What a rule may do beyond tapping and waiting: the engine's own hooks, carried out by the
// environment. Hooks that belong to an activity (the refill, the repeat-battle replay, the arena
// tally, ...) are named instead: the activity registers them (registerRuleHook) and the tables
// refer to them by name, so a new activity adds rules without touching the watchdog.
enum class RuleHook {
    None,
    Home,                  // the return-home walk
    ZeroStall,             // TempoParado := 0
    AllOffWatchdogs,       // every non-exempt timer off, tmErros and tmMain on
    LoginExpired,          // Stop and close the game
    ClearAutoFarm,         // AutoFarmAberto := false
    ClearAutoFarmFarming,  // AutoFarmAberto := false on modules 0, 1, 3, 5, 6
    SetUpdateSW,
    ClearUpdateSW,
    Named,                 // a registered hook, by the step's name
};

enum class RuleOp {
    TapFound,   // tap inside the template found (the rule's own or the last follow-up search)
    Tap,        // tap near a fixed point
    PlainTap,   // one tap at the point, no offset and no wait
    Wait,       // ms in x
    Recheck,    // wait x ms, new screenshot, search the rule again; not found: the rule stops
    FindTap,    // follow-up search; found: tap it; not found: the rule stops
    Hook,       // may end the tick
    End,        // the tick ends
};

struct RuleStep {
    RuleOp op;
    int x = 0, y = 0;
    TemplateSearch search{nullptr, 0, QRect()};
    RuleHook hook = RuleHook::None;
    const char *hookName = nullptr; // RuleHook::Named
};

struct ScreenRule {
    const char *name;                // for the log and tests
    QList<TemplateSearch> find;      // alternatives; empty: the rule always applies
    QList<RuleStep> steps;
    RuleCondition guard = RuleGuard::Always;
    QList<TemplateSearch> unless = {}; // the rule is skipped when any of these is on screen
};

// Step builders, so tables read like the rules they hold.
inline RuleStep tapFound() { return {RuleOp::TapFound}; }
inline RuleStep tapAt(int x, int y) { return {RuleOp::Tap, x, y}; }
inline RuleStep plainTap(int x, int y) { return {RuleOp::PlainTap, x, y}; }
inline RuleStep waitMs(int ms) { return {RuleOp::Wait, ms}; }
inline RuleStep recheck(int ms) { return {RuleOp::Recheck, ms}; }
inline RuleStep findTap(const TemplateSearch &s) { return {RuleOp::FindTap, 0, 0, s}; }
inline RuleStep hook(RuleHook h) { return {RuleOp::Hook, 0, 0, TemplateSearch{nullptr, 0, QRect()}, h}; }
inline RuleStep hook(const char *name)
{
    return {RuleOp::Hook, 0, 0, TemplateSearch{nullptr, 0, QRect()}, RuleHook::Named, name};
}
inline RuleStep endTick() { return {RuleOp::End}; }

// What the walker needs from the engine: the screen (searches, taps, waits, captures, stopped)
// and the owner's guards and hooks. Tests give a fake.
class RuleEnv : public Screen {
public:
    virtual bool guard(RuleGuard g) = 0;
    // A registered guard by name. Unknown names do not hold, so the rule is skipped.
    virtual bool namedGuard(const char *name) { return false; }
    // Returns true when the hook ends the tick.
    virtual bool hook(RuleHook h) = 0;
    // A registered hook by name; true when it ends the tick. Unknown names do nothing.
    virtual bool namedHook(const char *name) { return false; }
};

enum class WalkResult { Done, Ended };

// Tries the rules in order on the current screenshot. A rule applies when its guard holds, none of
// its "unless" searches is found and one of its searches is found (or it has none); its steps then
// run in order. An End step or a hook that ends stops the walk.
WalkResult walkRules(const QList<ScreenRule> &rules, RuleEnv &env);
// One rule; returns true when it ended the tick. `applied` (optional) tells whether it acted.
bool applyRule(const ScreenRule &rule, RuleEnv &env, bool *applied = nullptr);

// The tables.
const QList<ScreenRule> &watchdogTableA(); // no tap for more than 240 s
const QList<ScreenRule> &watchdogTableB(); // no tap for more than 60 s
const QList<ScreenRule> &watchdogTableC(); // always
const QList<ScreenRule> &watchdogTableD(); // while an activity step ran last
const QList<ScreenRule> &watchdogTableE(); // always, last
const QList<ScreenRule> &bannerRules();    // the banner closer
// The return-home walk's taps, in the order of one pass.
const QList<ScreenRule> &homeWalkCloseRules();  // back and close buttons
const QList<ScreenRule> &homeWalkRiftRules();   // on the rift screen
const QList<ScreenRule> &homeWalkResultRules(); // result screens, arena and rune closers
const QList<ScreenRule> &homeWalkMenuRules();   // rune menus, refill and repeat-battle choices

// The emulator's home screen, in the order it is looked for.
const QList<TemplateSearch> &emulatorHomeSearches();

// Every search of every table (the template manifest lists them).
QList<TemplateSearch> allRuleSearches();

} // namespace qv
