// Must not compile: core is the lowest layer and cannot see the engine's headers.
#include "core/clock.h"
#include "engine/bot.h"
