#pragma once
// The replay buttons of a battle's result screen as data, walked by one routine. Each button says
// where leaving at a safe point taps and, in order, which case decides what to do: the first case
// that holds wins.
#include "engine/framework.h"
#include "vision/manifest.h"

#include <QList>
#include <functional>
#include <utility>

namespace qv {

class Bot;

enum class ReplayCase {
    Finishing, // an EXP run whose count is used up
    Interrupt, // arena, magic shop or a scheduled stop is due
    Prepare,   // the EXP tab prepares its team before the next battle
    ExpTab,
    Defeat,    // a defeat banner is on screen
    Always,
};

enum class ReplayMove {
    Leave,          // leave at the button's safe point
    LeaveEndingExp, // the same, and the EXP run's finishing mark is cleared
    TapPrepare,     // the preparation button instead of the replay
    MarkPrepare,    // remember to prepare, then the preparation button
    Replay,         // tap the replay button: one more battle counted
};

struct ReplayButton {
    const char *name;
    QList<TemplateSearch> searches; // alternatives
    GamePoint exit;                 // where leaving taps
    bool refind;                    // look for the button again right before tapping it
    QList<std::pair<ReplayCase, ReplayMove>> cases;
};

// What the activity knows about its run.
struct ReplayContext {
    bool finishing = false;
    bool prepare = false;
    bool expTab = false;
    GamePoint preparePoint{749, 569};
    QList<TemplateSearch> defeat;    // the banners that make ReplayCase::Defeat hold
    std::function<void()> endingExp; // clears the EXP run's finishing mark
};

enum class ReplayResult {
    NoButton, // none of the buttons is on screen
    Again,    // tapped (replay or preparation); the step runs again
    Left,     // left at a safe point through the return-home walk
};

// The first button found decides; after a tap it waits a second.
ReplayResult walkReplayButtons(Bot &bot, const QList<ReplayButton> &buttons, const ReplayContext &ctx);

} // namespace qv
