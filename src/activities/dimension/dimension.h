#pragma once
// The dimension hole: the walk into the hole (or to its repeat battle through the portal), the
// region, dungeon and level, single battles with replay, their drops judged by the dimension's
// rune, grind and gem rules, the dimension energy and its refill (three at most), and the run
// count `edtDimensionRuns` that ends the activity.
#include "engine/activity.h"
#include "engine/framework.h"

#include <QList>
#include <QString>
#include <optional>

namespace qv {

struct RunState;

namespace dimension {
enum class Region { Karzhan, Ellunia, Lumel, Khalderun, Sacreon };
constexpr int kDungeons = 20;
constexpr int kMaxRefills = 3; // "Use refill automatically (3 Max)"
constexpr int kLeaving = 10;   // tag of tmDimensionRun: leave at the next battle end

Region regionOf(int dungeon);
// The region's entry inside the hole; Sacreon is reached by a sideways drag first.
GamePoint holeRegionPoint(Region r);
// On the region's map: the dungeon's own point, or the map's second position.
GamePoint regionMapPoint(int dungeon);
// The dungeon's column above the level button; none for the indices the map already opened.
std::optional<GamePoint> levelColumnPoint(int dungeon);
// The level list's point for cbLevel index 0..4 on the hole, and on the repeat-battle stage list
// (which has no first level; index 0 is played as index 1).
GamePoint levelPoint(int level);
int autoFarmLevel(int level);
GamePoint autoFarmLevelPoint(int level);
// The repeat battle's region entry and the dungeon on its stage list. A drag before the tap when
// `drag` is set (Khalderun Grim Reaper).
GamePoint autoFarmRegionPoint(int dungeon);
struct StageTap {
    GamePoint tap;
    bool drag = false;
};
StageTap autoFarmStageTap(int dungeon);
// Dungeons whose repeat battle keeps its drop list to the end (the guardians and a few others).
bool processesRemainingSlots(int dungeon);

// `ContabilizaWin`: one victory for a battle this activity started and did not count yet. True
// when it counted; `runs` goes down by one and `leaving` is set when it reaches 0.
bool ContabilizaWin(RunState &rs, int &runs, bool &leaving);
// A refused revive: one defeat for a battle not counted yet, and one run used.
bool countDefeat(RunState &rs, int &runs, bool &leaving);
// Whether the energy offer may be bought: the option is on and fewer than three were bought.
bool mayBuyEnergy(bool optionOn, int boughtThisRun);
} // namespace dimension

class DimensionHole : public Activity {
public:
    QString name() const override { return QStringLiteral("Dimension"); }
    void pathStep(Bot &bot) override; // tmCaminhoDimensionTimer
    void runStep(Bot &bot) override;  // tmDimensionRunTimer
    void chestStep(Bot &bot) override { runStep(bot); }

private:
    void walkAgain(Bot &bot);
    void runAgain(Bot &bot);
    bool energyOffer(Bot &bot, bool fromPath); // true: the step ends
    void EscolheLevelAutoFarm(Bot &bot);
    bool walkIn(Bot &bot); // true: the step ends
    bool leaveInventoryFull(Bot &bot);
    void runRepeat(Bot &bot);
    void runSingle(Bot &bot);
    void win(Bot &bot);
    void endRepeatBattle(Bot &bot);
    int refillsBought_ = 0;   // dimension energy bought since this activity started
    int refillsSeen_ = 0;     // the engine's refill count then (lower after a new Start)
    bool inRunStep_ = false;
    bool inPathStep_ = false;
};

} // namespace qv
