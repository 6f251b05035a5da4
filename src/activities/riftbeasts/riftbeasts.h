#pragma once
// Rift beasts: the walk to the rift and the chosen elemental beast (or its repeat battle through
// the portal), the beast battles, whose ends know no defeat, and the reward of each single battle
// (a rune, a grind or gem, or something else), judged and sold or kept.
#include "engine/activity.h"
#include "engine/framework.h"

#include <QString>

namespace qv {

namespace beasts {
constexpr int Fire = 0, Ice = 1, Wind = 2, Light = 3, Dark = 4;
// Where the element is tapped: on the rift map, and on the portal's beast list.
GamePoint riftMapPoint(int element);
GamePoint beastListPoint(int element);
} // namespace beasts

class RiftBeasts : public Activity {
public:
    QString name() const override { return QStringLiteral("Beasts"); }
    void pathStep(Bot &bot) override;  // tmCaminhoBeastTimer
    void runStep(Bot &bot) override;   // tmBeastRunTimer
    void chestStep(Bot &bot) override; // tmBeastChestTimer

private:
    void walkAgain(Bot &bot);
    void runAgain(Bot &bot);
    void chestAgain(Bot &bot);
    bool leftWithInventoryFull(Bot &bot);
    void runRepeat(Bot &bot);
    void runSingle(Bot &bot);
    bool chestRune(Bot &bot);
    bool chestGrindGem(Bot &bot);
    // `TotalEndBeast`: the chest has handled a reward of the current battle end.
    bool TotalEndBeast_ = false;
    bool inRunStep_ = false;
    bool inPathStep_ = false;
};

} // namespace qv
