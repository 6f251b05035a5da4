#pragma once
// Named watchdog hooks: steps of the rule tables that belong to an activity (or to the steps the
// activities share) rather than to the engine. The owner registers each one under its name at
// start-up; the tables refer to it as hook("Name").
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

} // namespace qv
