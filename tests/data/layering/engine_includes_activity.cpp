// Must not compile: the engine never knows an activity; activities register themselves.
#include "engine/bot.h"
#include "activities/dungeons/dungeons.h"
