#pragma once
// The battle-end vocabulary (engine/framework.h) on the device: look for one of its screens, or
// answer it the way the table says (its fixed taps, else a tap on the picture found).
#include "engine/framework.h"
#include "vision/screen.h"

namespace qv {

class Bot;

// The first of the screen's searches on the current screenshot (not found: none is).
Match findBattleScreen(Bot &bot, BattleScreen screen);
// When the screen shows, taps its answer and returns true.
bool answerBattleScreen(Bot &bot, BattleScreen screen);

} // namespace qv
