#pragma once
// The watchdog steps the battle activities share (the repeat-battle replay and preparation, the
// refill, the arena tally, the dungeon screen, a battle's end, the repeat-battle choices, the
// reroll's banners and rewards, the dimension's second-awakening notice), registered by name, with
// the guards that keep a rule to its activity (rift raid only, reroll only, ...).

namespace qv {

// Registers every shared hook and guard with the engine (once per process is enough; later calls replace).
void registerCommonRuleHooks();

} // namespace qv
