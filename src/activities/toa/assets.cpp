#include "activities/toa/assets.h"

namespace qv::toa::assets {

QList<TemplateSearch> all()
{
    return {
        kHome, kMasmorra, kBackMap, kBatalha, kTelaRefil, kCancelToa, kCancelToab, kChoice, kFloorList,
        kDifficulty[0], kDifficulty[1], kLevelButton, kHard, kNormal, kReady, kReady5, kCleared, kNext, kNext1,
        kBossFloor, kLeaderSkill, kExpStartYes, kTeamScreen, kTeamsButton, kOkFimDungeon, kRewardAutoPlay,
        kPlayAuto, kPlayAuto2, kPlayAuto3, kRunArena, kBossButton, kBackgroundEnded, kTowerCleared, kDefeated1,
        kDefeated2, kSpd1x, kSpd1xRR, kSpd2x, kSpd2xRR, kRun, kRunb, kRunReroll,
    };
}

} // namespace qv::toa::assets
