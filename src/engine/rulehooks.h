#pragma once
// Named watchdog hooks and guards: steps and conditions of the rule tables that belong to an
// activity (or to the steps the activities share) rather than to the engine. The owner registers
// each one under its name at start-up; the tables refer to it as hook("Name") / guardNamed("Name").
#include <QByteArray>
#include <QList>
#include <QPoint>
#include <functional>

namespace qv {

class Bot;

// Carries out the hook; `lastHit` is where the rule's last search was found. Returns true when
// the hook ends the watchdog's tick.
using NamedRuleHook = std::function<bool(Bot &bot, const QPoint &lastHit)>;

// Registers (or replaces) the hook of that name.
void registerRuleHook(const char *name, NamedRuleHook hook);
// The hook of that name, or nullptr.
const NamedRuleHook *findRuleHook(const char *name);
// Carries out the hook of that name outside a rule (the start loop, a watchdog step); a name
// nobody registered is said once in the log and does nothing. Returns what the hook returned.
bool runRuleHook(const char *name, Bot &bot, const QPoint &at = QPoint());

// Whether a rule is tried at all.
using NamedRuleGuard = std::function<bool(Bot &bot)>;

// Registers (or replaces) the guard of that name.
void registerRuleGuard(const char *name, NamedRuleGuard guard);
// The guard of that name, or nullptr.
const NamedRuleGuard *findRuleGuard(const char *name);

// Handlers of the engine's own timers that a unit serves (tmDailyQuest, tmHoraMagicShop,
// tmHoraArena, tmCraft, ...). The engine connects each registered handler to its timer; a timer
// without one does nothing when it fires. Unlike an activity step, the timer is not switched off
// first: a clock that re-arms itself stays on unless its handler turns it off.
using TimerHandler = std::function<void(Bot &bot)>;
void registerTimerHandler(const char *timer, TimerHandler handler);
const TimerHandler *findTimerHandler(const char *timer);
// Every registered timer name.
QList<QByteArray> timerHandlerNames();

} // namespace qv
