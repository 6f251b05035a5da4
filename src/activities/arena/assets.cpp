#include "activities/arena/assets.h"

namespace qv::arena::assets {

QList<TemplateSearch> all()
{
    QList<TemplateSearch> out{
        kBackMAP, kBatalha, kCancelToa, kCancelToab, kClosePurchaseItemYes, kSWBatalha, kSWDontShowAgain,
        kSWMasmorra, kTelaRefil, kArenaLeagueRewardScreen, kWing0, kWing10, kEntrar, kEntrarb, kCurrentRank,
        kTalling, kTallingb, kServerCountdown, kTelaEscolha, kComRival, kMudardeRTA, kInterserverResult,
        kInterserverAviso, kTelaPrincipal, kAutoFarmMainButton, kAutoFarmTeleport, kServerBattle, kTabRival,
        kTabHistory, kTabMatch, attackButton(kListTop), attackButtonb(kListTop), amirOnRow(kListTop),
        amirbOnRow(kListTop), kRivalUltimo, kBattleUltimo, kRefresh, kRefreshWait, kRefresh2, kLeaderSkillMsg,
        kYesStartBattle, kOKColabEvent, kServerBattleButton, kScreenServerBattle, kServerBattleList,
        kServerBattleStart, kServerAtackVictory, kServerBattleInactive, kRivalFightIn, kRivalFightOut,
        kTelaBattle, kTelaBattlec, kVictory, kVictory2, kDefeat, kDefeat2, kDrawBattle, kDraw, kFailLoad, kRtaOK,
        kSkill, kSkill1, kPlayAuto, kPlayAuto2, kRunArena, kSpd1x, kSpd2x, kTargetG, kTargetY, kTargetR,
    };
    for (const TemplateSearch &s : kSlotVazio)
        out << s;
    for (const TemplateSearch &s : kLv40)
        out << s;
    for (const TemplateSearch &s : kServerEndList)
        out << s;
    return out;
}

} // namespace qv::arena::assets
