#pragma once
// The asynchronous arena: the walk to the lobby, the choice of opponent list (rivals, revenge
// history, normal matches, the interserver server battle), opponents picked from the list by its
// attack buttons, battles played automatically or by the user's six-step skill combo, wins and
// losses counted, wing refills within the allowance, and the clock that makes a visit due every
// few hours.
#include "engine/activity.h"

#include <QList>
#include <QPoint>
#include <QString>

namespace qv {

class Settings;

namespace arena {

// `StartaTimerArena`'s interval: the chosen hours (cbArenaTime index + 1) plus a random part of
// up to 45 minutes, drawn by the caller in [0, 2,700,000).
int clockIntervalMs(int cbArenaTimeIndex, int randomMs);
constexpr int kClockRandomMs = 2700000;

// One step of the skill combo: the tap of its action (none for "OFF") and its target.
enum class ComboTarget { Rival, Mob1, Mob2, Mob3, Mob4 };
struct ComboStep {
    int step;             // 1..6
    QPoint action;        // the skill's button
    ComboTarget target;
};
// The steps the combo plays, in order. An "OFF" step plays nothing and also gives up the step
// after it, as the combo has always done.
QList<ComboStep> comboPlan(const Settings &s);
QPoint targetPoint(ComboTarget t); // Mob1..Mob4; Rival is chosen on screen

// `VerificaSlotsArena`'s count from what the detail screen shows: per slot, empty or not and
// level 40 or not. With the level test on and nothing counted the answer is 1 (farm defence).
int defenceCount(const bool empty[4], const bool level40[4], bool countLevel40Only);

// Interval clock of the arena, for the dispatcher's side job and the engine's timer.
void StartaTimerArena(Bot &bot);
void tmHoraArenaTimer(Bot &bot);

} // namespace arena

class Arena : public Activity {
public:
    QString name() const override { return QStringLiteral("Arena"); }
    void pathStep(Bot &bot) override;  // tmCaminhoArena
    void runStep(Bot &bot) override;   // tmArenaRun
    void chestStep(Bot &bot) override; // tmArenaBattle

    // The run state of a visit (the program's own names).
    bool ArenaRival = false;
    bool ArenaRevenge = false;
    int ArenaRolarRevenge = 0;
    bool ArenaServerBattle = false;
    int IndexArenaInterServer = 0;
    bool AtacarAmir = false;
    int EixoYArena = 145;
    int EixoYArenaTemp = 0;

    // Steps on the device, public for tests.
    bool VerificaConviteArena(Bot &bot);
    int VerificaSlotsArena(Bot &bot);
    void ClicaTarget(Bot &bot);
    void SpdFixArena(Bot &bot);
    void ActionSkills(Bot &bot);
    void FazerRefresh(Bot &bot);
    void SobeListaRival(Bot &bot);
    void InicioListaRival(Bot &bot);
    void SobeListaInterserver(Bot &bot);
    void FecharInterServer(Bot &bot);
    // Counts the started battle once (win or loss), when the arena keeps statistics.
    void countResult(Bot &bot, bool win);

private:
    bool ownTabActive(Bot &bot) const;
    void home(Bot &bot);
    bool battleEnded(Bot &bot);
    void workList(Bot &bot, bool &endTick);
    void outOfWings(Bot &bot, const QPoint &at, bool &endTick);
    bool serverBattle(Bot &bot);
    void runAgain(Bot &bot);
};

} // namespace qv
