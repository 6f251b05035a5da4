#pragma once
// The real-time arena's template searches, each written once.
#include "vision/manifest.h"
#include "vision/screens.h"

#include <QList>

namespace qv::rta::assets {

using screens::kBackMAP;
using screens::kSWBatalha;
using screens::kSWDontShowAgain;
using screens::kSWMasmorra;

inline constexpr TemplateSearch kBattleScreen{"RTA-BattleScreen.bmp", 30, searchRect(996, 32, 1007, 41)};
inline constexpr TemplateSearch kBattleScreenb{"RTA-BattleScreenb.bmp", 30, searchRect(1161, 39, 1177, 49)};
inline constexpr TemplateSearch kSLConfirm{"RTA-SL-Confirm.bmp", 30, searchRect(999, 315, 1049, 338)};
inline constexpr TemplateSearch kEnd{"RTA-End.bmp", 20, searchRect(402, 258, 438, 283)};
inline constexpr TemplateSearch kOK{"RTA-OK.bmp", 20, searchRect(614, 414, 648, 439)};
inline constexpr TemplateSearch kEnter2vs2{"RTA-Enter2vs2Battle.bmp", 20, searchRect(621, 143, 653, 160)};
inline constexpr TemplateSearch kSL{"RTA-SL.bmp", 30, searchRect(605, 164, 660, 176)};
inline constexpr TemplateSearch kSLStart{"RTA-SL-Start.bmp", 20, searchRect(957, 601, 1007, 619)};
inline constexpr TemplateSearch kSLEnd{"RTA-SL-End.bmp", 30, searchRect(444, 267, 518, 283)};
inline constexpr TemplateSearch kSLEndOK{"RTA-SL-EndOK.bmp", 20, searchRect(614, 414, 655, 439)};
inline constexpr TemplateSearch kSLStartInactive{"RTA-SL-StartButtonInnactive.bmp", 20, searchRect(957, 599, 989, 616)};
inline constexpr TemplateSearch kTelaPreBan{"RTA-TelaPreBan.bmp", 20, searchRect(154, 80, 189, 104)};
inline constexpr TemplateSearch kNoMonsterToBan{"RTA-SL-NoMonsterToBan.bmp", 20, searchRect(847, 264, 909, 287)};
inline constexpr TemplateSearch kNoMonsterToBanb{"RTA-SL-NoMonsterToBan.bmp", 20, searchRect(608, 264, 670, 287)};
inline constexpr TemplateSearch kDisabledReady{"RTA-DisabledReady.bmp", 20, searchRect(400, 558, 432, 572)};
inline constexpr TemplateSearch kEnabledReady{"RTA-EnabledReady.bmp", 20, searchRect(400, 558, 432, 572)};
inline constexpr TemplateSearch k2vs2Cancel{"RTA-2vs2Cancel.bmp", 20, searchRect(397, 557, 431, 570)};
inline constexpr TemplateSearch kFimSegundoPlano{"AutoFarm-FimSegundoPlanod.bmp", 10, searchRect(52, 196, 69, 220)};
inline constexpr TemplateSearch k2vs2QuickBattle{"RTA-2vs2QuickBattle.bmp", 20, searchRect(960, 607, 993, 617)};
inline constexpr TemplateSearch kAcceptSurrender{"RTA-AcceptSurrender.bmp", 20, searchRect(519, 174, 562, 186)};
inline constexpr TemplateSearch kTeamDismissed{"RTA-TeamDismissed.bmp", 20, searchRect(674, 291, 718, 303)};
inline constexpr TemplateSearch kMovedTitleScreen{"RTA-MovedTitleScreen.bmp", 20, searchRect(579, 290, 628, 304)};
inline constexpr TemplateSearch kBuilding{"RTA.bmp", 20, searchRect(828, 329, 857, 364)};
inline constexpr TemplateSearch kMatch{"RTA-Battle.bmp", 30, searchRect(1000, 314, 1039, 339)};
inline constexpr TemplateSearch kDefeat{"TOADefeated.bmp", 20, searchRect(412, 80, 449, 137)};
inline constexpr TemplateSearch kDefeat2{"TOADefeated.bmp", 20, searchRect(412, 277, 449, 334)};
inline constexpr TemplateSearch kVictory{"RTA-Victory.bmp", 20, searchRect(434, 321, 472, 396)};
inline constexpr TemplateSearch kVictory2{"RTA-Victory.bmp", 20, searchRect(434, 79, 472, 154)};
inline constexpr TemplateSearch kSelectLeader{"RTA-SelectLeader.bmp", 30, searchRect(527, 28, 573, 44)};
inline constexpr TemplateSearch kSelectMonster{"RTA-SelectMonster.bmp", 30, searchRect(577, 22, 647, 43)};
inline constexpr TemplateSearch kCantUseSameMonster{"RTA-CantUseSameMonster.bmp", 30, searchRect(446, 249, 513, 261)};
inline constexpr TemplateSearch kExceededStar{"RTA-Exceededstar.bmp", 30, searchRect(699, 289, 800, 307)};
inline constexpr TemplateSearch kOKSelectMonster{"RTA-OKSelectMonster.bmp", 30, searchRect(758, 21, 802, 42)};
inline constexpr TemplateSearch kBan{"RTA-Ban.bmp", 30, searchRect(391, 27, 417, 40)};
inline constexpr TemplateSearch kBanOK{"RTA-BanOK.bmp", 30, searchRect(804, 23, 848, 42)};
inline constexpr TemplateSearch kFailed = wholeScreen("RTA-Failed.bmp");
inline constexpr TemplateSearch kFailLoad{"RTA-FailLoad.bmp", 20, searchRect(405, 249, 425, 270)};
inline constexpr TemplateSearch kLeftWon{"RTA-LeftWon.bmp", 30, searchRect(571, 289, 637, 304)};
inline constexpr TemplateSearch kErro = wholeScreen("RTA-Erro.bmp");
inline constexpr TemplateSearch kSkill{"Arena-Skill.bmp", 50, searchRect(903, 603, 1011, 612)};
inline constexpr TemplateSearch kSkill1{"Arena-Skill1.bmp", 50, searchRect(903, 603, 1011, 612)};
inline constexpr TemplateSearch kRunScreenb{"RTA-RunScreenb.bmp", 30, searchRect(0, 124, 15, 168)};
inline constexpr TemplateSearch kRunScreen{"RTA-RunScreen.bmp", 30, searchRect(1213, 151, 1232, 170)};
inline constexpr TemplateSearch kRunArena{"SW-RunArena.bmp", 30, searchRect(113, 646, 169, 700)};
inline constexpr TemplateSearch kAuto{"RTA-Auto.bmp", 30, searchRect(113, 646, 169, 700)};
inline constexpr TemplateSearch kTalling = wholeScreen("RTA-Talling.bmp");
inline constexpr TemplateSearch kRankings{"Arena-Rankings.bmp", 20, searchRect(185, 325, 221, 336)};
inline constexpr TemplateSearch kSupportRefreshed{"RTA-SupportMonsterRefreshed.bmp", 20, searchRect(420, 270, 474, 281)};
inline constexpr TemplateSearch kDrawBattle{"Arena-DrawBattle.bmp", 20, searchRect(520, 81, 553, 155)};

// The manual battle screen.
inline constexpr TemplateSearch kSkill2Disp{"RTA-Skill2Disp.bmp", 20, searchRect(1030, 600, 1140, 613)};
inline constexpr TemplateSearch kSkill2Selec{"RTA-Skill2Selec.bmp", 20, searchRect(1030, 600, 1140, 613)};
inline constexpr TemplateSearch kSkill2Usada{"RTA-Skill2Usada.bmp", 20, searchRect(1030, 600, 1140, 613)};
inline constexpr TemplateSearch kAlvoMeuDeck{"RTA-AlvoMeuDeck.bmp", 20, searchRect(135, 251, 1010, 361)};
inline constexpr TemplateSearch kAlvoFora[4] = {
    {"RTA-Alvo1Fora.bmp", 20, searchRect(378, 222, 408, 244)},
    {"RTA-Alvo2Fora.bmp", 20, searchRect(586, 208, 635, 224)},
    {"RTA-Alvo3Fora.bmp", 20, searchRect(780, 215, 818, 232)},
    {"RTA-Alvo4Fora.bmp", 20, searchRect(987, 260, 1013, 276)},
};

// Leader choice.
inline constexpr TemplateSearch kCampoVazio{"RTA-CampoVazio.bmp", 10, searchRect(152, 143, 238, 185)};
inline constexpr TemplateSearch kLeaderAll{"RTA-LeaderAll.bmp", 10, searchRect(54, 94, 92, 124)};
inline constexpr TemplateSearch kLeaderPVP{"RTA-LeaderPVP.bmp", 10, searchRect(59, 98, 83, 123)};
inline constexpr TemplateSearch kLeaderAllb{"RTA-LeaderAllb.bmp", 10, searchRect(54, 94, 92, 124)};
inline constexpr TemplateSearch kLeaderPVPb{"RTA-LeaderPVPb.bmp", 10, searchRect(59, 98, 83, 123)};
inline constexpr TemplateSearch kOKSelectLeader{"RTA-OKSelectLeader.bmp", 30, searchRect(783, 24, 827, 41)};

// Every search of the real-time arena, for the template manifest.
QList<TemplateSearch> all();

} // namespace qv::rta::assets
