#pragma once
// The reward pop-ups that close after a battle or a summon, and the "Repeat Battle x30" tick box of
// a repeat-battle preparation screen, as data with the routines that walk them. The engine reaches
// the tick box through the "RepeatBattlex30" watchdog hook.
#include "engine/framework.h"
#include "vision/manifest.h"

#include <QList>

namespace qv {

class Bot;

// --- Reward pop-ups (`ReceberRecompensa`) -------------------------------------------------------

struct RewardRule {
    QList<RectSearch> searches; // alternatives, in order
    bool clickFound;                // click the found template, else tap `tap`
    GamePoint tap;
};
// The 28 pop-ups in the order they are tried; the first found is dismissed and ends the routine.
const QList<RewardRule> &rewardRules();
// Clicked when present when none of the above was found (the routine then answers false).
const QList<RectSearch> &rewardFallbackClicks();

// --- "Repeat Battle x30" tick box (`VerificaRepeatBattlex30`) ------------------------------------

struct RepeatX30Variant {
    RectSearch ticked;
    RectSearch unticked;
    GamePoint tap;
};
// Rift raid (tab 1) and beasts (tab 3) have their own variant; every other tab the common one.
const RepeatX30Variant &repeatX30Variant(int tab);
// The box must be ticked when the setting is on, except while the daily quest drives the run.
bool repeatX30Wanted(bool chkRepeatBattlex30, bool ExecutandoDailyQuest);

// "Repeat Battle x30" on a repeat-battle preparation screen: ticks or unticks the box to match the
// setting (off while the daily quest drives the run). Returns true when it tapped.
bool VerificaRepeatBattlex30(Bot &bot);
// The repeat battle's preparation screen is showing: its x30 box is put right, the result list
// will be read from its first slot, and the activity's run step (`runTimer`) takes over.
void RepeatPrepOpened(Bot &bot, const QString &runTimer);
// Dismisses one reward pop-up; true when one of the known pop-ups was recognised.
bool ReceberRecompensa(Bot &bot);

// Every search of the tables above, for the template manifest.
QList<TemplateSearch> rewardAndRepeatBoxSearches();

} // namespace qv
