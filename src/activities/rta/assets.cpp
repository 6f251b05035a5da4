#include "activities/rta/assets.h"

namespace qv::rta::assets {

QList<TemplateSearch> all()
{
    QList<TemplateSearch> out{
        kBackMAP, kSWBatalha, kSWDontShowAgain, kSWMasmorra, kBattleScreen, kBattleScreenb, kSLConfirm, kEnd, kOK,
        kEnter2vs2, kSL, kSLStart, kSLEnd, kSLEndOK, kSLStartInactive, kTelaPreBan, kNoMonsterToBan,
        kNoMonsterToBanb, kDisabledReady, kEnabledReady, k2vs2Cancel, kFimSegundoPlano, k2vs2QuickBattle,
        kAcceptSurrender, kTeamDismissed, kMovedTitleScreen, kBuilding, kMatch, kDefeat, kDefeat2, kVictory,
        kVictory2, kSelectLeader, kSelectMonster, kCantUseSameMonster, kExceededStar, kOKSelectMonster, kBan,
        kBanOK, kFailed, kFailLoad, kLeftWon, kErro, kSkill, kSkill1, kRunScreenb, kRunScreen, kRunArena, kAuto,
        kTalling, kRankings, kSupportRefreshed, kDrawBattle, kSkill2Disp, kSkill2Selec, kSkill2Usada,
        kAlvoMeuDeck, kCampoVazio, kLeaderAll, kLeaderPVP, kLeaderAllb, kLeaderPVPb, kOKSelectLeader,
    };
    for (const TemplateSearch &s : kAlvoFora)
        out << s;
    return out;
}

} // namespace qv::rta::assets
