#pragma once
// Trial of Ascension: the walk into the tower at the chosen difficulty, the floor-by-floor climb
// (with the game's auto-play or by tapping), the prepared teams for boss floors and after
// defeats, and the end when the tower is cleared or too many floors in a row are lost. In front
// of a minimised repeat battle it moves from normal to hard by itself and records the month.
#include "engine/activity.h"

#include <array>

namespace qv {

namespace toa {
// `MudaTimeTOA`: the next of the three following teams (cyclic) whose box is ticked, or -1 when
// none of them is. Teams are 0..3.
int nextTeam(int current, const std::array<bool, 4> &ticked);
// `SelecionaTimeTOA`'s row of a team (0..3) on the prepared-teams screen.
int teamRowY(int team);
// Whether the floor counts as a defeat: the "defeated" banner showed on the result.
enum class FloorResult { Victory, Defeat };
} // namespace toa

class Toa : public Activity {
public:
    QString name() const override { return QStringLiteral("TOA"); }
    void pathStep(Bot &bot) override; // tmCaminhoTOATimer
    void runStep(Bot &bot) override;  // tmTOARunTimer

    // Successive defeats; zeroed at start by the unit being new and by every victory.
    int TOAFails = 0;
    bool AutoPlay = false;
    bool UltimaRolagem = false;
    bool PararTOA = false;

    void SelecionaTimeTOA(Bot &bot);
    void MudaTimeTOA(Bot &bot);
    void TrataDefeated(Bot &bot);

private:
    void walkAgain(Bot &bot);
    void runAgain(Bot &bot);
    void towerCleared(Bot &bot, bool fromRun);
    bool inRunStep_ = false;
};

// In battle: the game speed and auto-play (the reroll play-through uses it too).
void SpdFix(Bot &bot);

} // namespace qv
