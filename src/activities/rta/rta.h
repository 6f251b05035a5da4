#pragma once
// The real-time arena: the walk to its building, matches until the user's number is used up, the
// pick phase (picks from a fixed grid of cells, the ban, the leader), the battle on auto-play or on
// the manual battle screen (the second skill, or the next while it cools down, on the first enemy
// still in play), the results, the Special League with the pre-ban chosen in advance in the
// picker window, and the 2 vs 2 mode.
#include "engine/activity.h"

#include <QDate>
#include <QPoint>
#include <QString>

namespace qv {

namespace rta {

// A pre-ban choice (`PreBanSlot`): element digit then two-digit cell, 211 = Water, cell 11.
struct PreBanTaps {
    bool touch = false;   // anything to do on the ban screen at all (false: a cancelled picker)
    QPoint elementTab;    // (0, 0): no element tab
    QPoint cell;          // (0, 0): no cell
    bool confirm = false; // the confirm tap at (640, 671)
};
PreBanTaps preBanTaps(int preBanSlot);
// Cell n (1..32) of the ban grid and element tab e (1..5); (0, 0) outside.
QPoint preBanCell(int n);
QPoint elementTab(int e);

// `edRTATimes` and the counters after a result; background and 2 vs 2 results count nothing.
enum class Result { Win, Loss, Draw };

// The background real-time arena (the dispatcher's side job).
void ExecutaRTASegundoPlano(Bot &bot);

} // namespace rta

class Rta : public Activity {
public:
    QString name() const override { return QStringLiteral("RTA"); }
    void pathStep(Bot &bot) override; // tmRTA
    void runStep(Bot &bot) override;  // tmRTABattle

    // The run state (the program's own names).
    int MobRTA = 1;
    QDate DateRTA;           // game-server day on which the RTA was finished; memory only
    bool SpecialLeague = false;
    bool RTA2vs2 = false;

    void countResult(Bot &bot, rta::Result r);
    void SelecionarLider(Bot &bot);
    void UsaSkill(Bot &bot);
    void preBan(Bot &bot);

private:
    bool ownTabActive(Bot &bot) const;
    void finishDay(Bot &bot); // DateRTA := today, walk home
    bool twoVsTwoSwitch(Bot &bot);
    void pickPhase(Bot &bot);
};

} // namespace qv
