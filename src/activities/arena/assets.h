#pragma once
// The arena unit's template searches, each written once. Screens other parts of the program also
// look for come from the shared game screens.
#include "vision/manifest.h"
#include "vision/screens.h"

#include <QList>

namespace qv::arena::assets {

using screens::kBackMAP;
using screens::kBatalha;
using screens::kCancelToa;
using screens::kCancelToab;
using screens::kClosePurchaseItemYes;
using screens::kSWBatalha;
using screens::kSWDontShowAgain;
using screens::kSWMasmorra;
using screens::kTelaRefil;
using screens::kArenaLeagueRewardScreen;

// Lobby and its wings.
inline constexpr TemplateSearch kWing0{"Arena-wing0.bmp", 30, searchRect(1174, 64, 1209, 90)};
inline constexpr TemplateSearch kWing10{"Arena-wing10.bmp", 30, searchRect(1169, 66, 1189, 86)};
inline constexpr TemplateSearch kEntrar{"Arena-Entrar.bmp", 50, searchRect(397, 344, 424, 362)};
inline constexpr TemplateSearch kEntrarb{"Arena-Entrarb.bmp", 50, searchRect(397, 344, 424, 362)};
inline constexpr TemplateSearch kCurrentRank{"Arena-CurrentRank.bmp", 20, searchRect(624, 134, 657, 160)};
inline constexpr TemplateSearch kTalling{"Arena-Talling.bmp", 30, searchRect(372, 327, 431, 350)};
inline constexpr TemplateSearch kTallingb{"Arena-Tallingb.bmp", 30, searchRect(679, 229, 743, 243)};
inline constexpr TemplateSearch kServerCountdown{"Arena-ServerBattleContagem.bmp", 20, searchRect(930, 129, 1056, 153)};
inline constexpr TemplateSearch kTelaEscolha{"Arena-TelaEscolha.bmp", 20, searchRect(100, 34, 127, 43)};
inline constexpr TemplateSearch kComRival{"Arena-ComRival.bmp", 20, searchRect(1204, 386, 1257, 414)};
inline constexpr TemplateSearch kMudardeRTA{"Arena-MudardeRTA.bmp", 30, searchRect(162, 45, 214, 57)};
inline constexpr TemplateSearch kInterserverResult{"Arena-InterserverResult.bmp", 30, searchRect(544, 489, 583, 502)};
inline constexpr TemplateSearch kInterserverAviso{"Arena-InterserverAviso.bmp", 30, searchRect(376, 249, 426, 260)};
inline constexpr TemplateSearch kTelaPrincipal{"Arena-TelaPrincipal.bmp", 20, searchRect(624, 80, 654, 114)};
inline constexpr TemplateSearch kAutoFarmMainButton{"AutoFarm-MainButton.bmp", 30, searchRect(721, 624, 757, 642)};
inline constexpr TemplateSearch kAutoFarmTeleport{"AutoFarm-TeleportButton.bmp", 30, searchRect(809, 672, 851, 687)};

// The opponent lists.
inline constexpr TemplateSearch kServerBattle{"Arena-ServerBattle.bmp", 30, searchRect(583, 143, 629, 161)};
inline constexpr TemplateSearch kTabRival{"Arena-Rival.bmp", 30, searchRect(182, 237, 210, 254)};
inline constexpr TemplateSearch kTabHistory{"Arena-History.bmp", 30, searchRect(166, 317, 209, 338)};
inline constexpr TemplateSearch kTabMatch{"Arena-Match.bmp", 30, searchRect(156, 156, 201, 178)};
inline constexpr int kListTop = 145;    // `EixoYArena` after any list change
inline constexpr int kListLimit = 500;  // the search start never goes below this
inline constexpr int kListBottom = 624;
constexpr TemplateSearch attackButton(int fromY) { return {"Arena-Asinha.bmp", 75, searchRect(1009, fromY, 1031, kListBottom)}; }
constexpr TemplateSearch attackButtonb(int fromY) { return {"Arena-Asinhab.bmp", 75, searchRect(1009, fromY, 1031, kListBottom)}; }
constexpr TemplateSearch amirOnRow(int rowY) { return {"Arena-Amir.bmp", 75, searchRect(857, rowY + 15, 879, rowY + 35)}; }
constexpr TemplateSearch amirbOnRow(int rowY) { return {"Arena-Amirb.bmp", 75, searchRect(857, rowY + 15, 879, rowY + 35)}; }
inline constexpr TemplateSearch kRivalUltimo{"Arena-RivalUltimo.bmp", 30, searchRect(344, 532, 397, 588)};
inline constexpr TemplateSearch kBattleUltimo{"Arena-BattleUltimo.bmp", 30, searchRect(347, 526, 384, 617)};
inline constexpr TemplateSearch kRefresh{"Arena-Refresh.bmp", 20, searchRect(926, 165, 946, 185)};
inline constexpr TemplateSearch kRefreshWait{"Arena-RefreshWait.bmp", 20, searchRect(514, 374, 552, 400)};
inline constexpr TemplateSearch kRefresh2{"Arena-Refresh2.bmp", 20, searchRect(561, 374, 600, 400)};

// The opponent's preparation screen and its defence.
inline constexpr TemplateSearch kLeaderSkillMsg{"RiftLeaderskillmsg.bmp", 20, searchRect(770, 238, 825, 261)};
inline constexpr TemplateSearch kYesStartBattle{"RiftYesStartBattle.bmp", 20, searchRect(491, 414, 531, 438)};
inline constexpr TemplateSearch kOKColabEvent{"OKColabEvent.bmp", 20, searchRect(616, 493, 667, 509)};
inline constexpr TemplateSearch kSlotVazio[4] = {
    {"SlotVazio.bmp", 30, searchRect(942, 155, 965, 171)},
    {"SlotVazio.bmp", 30, searchRect(815, 226, 834, 241)},
    {"SlotVazio.bmp", 30, searchRect(1076, 226, 1095, 242)},
    {"SlotVazio.bmp", 30, searchRect(942, 296, 965, 311)},
};
inline constexpr TemplateSearch kLv40[4] = {
    {"Exp-Lv40.bmp", 60, searchRect(968, 215, 1003, 243)},
    {"Exp-Lv40.bmp", 60, searchRect(837, 286, 875, 314)},
    {"Exp-Lv40.bmp", 60, searchRect(1098, 286, 1134, 313)},
    {"Exp-Lv40.bmp", 60, searchRect(969, 358, 1004, 384)},
};

// The server battle.
inline constexpr TemplateSearch kServerBattleButton{"ArenaServer-Battle.bmp", 30, searchRect(966, 601, 1000, 615)};
inline constexpr TemplateSearch kScreenServerBattle{"Arena-ScreenServerBattle.bmp", 30, searchRect(641, 80, 665, 93)};
inline constexpr TemplateSearch kServerBattleList{"ArenaServer-BattleList.bmp", 70, searchRect(948, 200, 958, 628)};
inline constexpr TemplateSearch kServerEndList[4] = {
    {"ArenaServer-EndList.bmp", 15, searchRect(244, 599, 271, 617)},
    {"ArenaServer-EndListb.bmp", 15, searchRect(244, 599, 271, 617)},
    {"ArenaServer-EndListc.bmp", 15, searchRect(244, 599, 271, 617)},
    {"ArenaServer-EndListd.bmp", 15, searchRect(244, 599, 271, 617)},
};
inline constexpr TemplateSearch kServerBattleStart{"ArenaServer-BattleStart.bmp", 30, searchRect(1129, 500, 1171, 511)};
inline constexpr TemplateSearch kServerAtackVictory{"ArenaServer-AtackVictory.bmp", 30, searchRect(580, 248, 634, 260)};
inline constexpr TemplateSearch kServerBattleInactive{"ArenaServer-BattleInactive.bmp", 30, searchRect(966, 601, 1000, 615)};

// Battles and their ends.
inline constexpr TemplateSearch kRivalFightIn{"Arena-RivalFightIn.bmp", 20, searchRect(1176, 34, 1208, 68)};
inline constexpr TemplateSearch kRivalFightOut{"Arena-RivalFightOut.bmp", 20, searchRect(1004, 27, 1034, 56)};
inline constexpr TemplateSearch kTelaBattle{"Arena-TelaBattle.bmp", 20, searchRect(1201, 3, 1231, 35)};
inline constexpr TemplateSearch kTelaBattlec{"Arena-TelaBattlec.bmp", 20, searchRect(1201, 3, 1231, 35)};
inline constexpr TemplateSearch kVictory{"RTA-Victory.bmp", 20, searchRect(434, 321, 472, 396)};
inline constexpr TemplateSearch kVictory2{"RTA-Victory.bmp", 20, searchRect(434, 79, 472, 154)};
inline constexpr TemplateSearch kDefeat{"TOADefeated.bmp", 20, searchRect(412, 80, 449, 137)};
inline constexpr TemplateSearch kDefeat2{"TOADefeated.bmp", 20, searchRect(412, 277, 449, 334)};
inline constexpr TemplateSearch kDrawBattle{"Arena-DrawBattle.bmp", 20, searchRect(520, 81, 553, 155)};
inline constexpr TemplateSearch kDraw{"Arena-Draw.bmp", 20, searchRect(55, 100, 122, 125)};
inline constexpr TemplateSearch kFailLoad{"RTA-FailLoad.bmp", 20, searchRect(405, 249, 425, 270)};
inline constexpr TemplateSearch kRtaOK{"RTA-OK.bmp", 20, searchRect(614, 414, 648, 439)};
inline constexpr TemplateSearch kSkill{"Arena-Skill.bmp", 50, searchRect(903, 603, 1011, 612)};
inline constexpr TemplateSearch kSkill1{"Arena-Skill1.bmp", 50, searchRect(903, 603, 1011, 612)};
inline constexpr TemplateSearch kPlayAuto{"PlayAuto.bmp", 20, searchRect(214, 649, 256, 694)};
inline constexpr TemplateSearch kPlayAuto2{"PlayAuto2.bmp", 20, searchRect(119, 649, 162, 694)};
inline constexpr TemplateSearch kRunArena{"SW-RunArena.bmp", 20, searchRect(214, 650, 254, 690)};
inline constexpr TemplateSearch kSpd1x{"SW-Spd1x.bmp", 30, searchRect(145, 652, 157, 685)};
inline constexpr TemplateSearch kSpd2x{"SW-Spd2x.bmp", 30, searchRect(138, 657, 159, 687)};
inline constexpr TemplateSearch kTargetG{"Arena-TargetG.bmp", 40, searchRect(200, 2, 1052, 266)};
inline constexpr TemplateSearch kTargetY{"Arena-TargetY.bmp", 40, searchRect(200, 2, 1052, 266)};
inline constexpr TemplateSearch kTargetR{"Arena-TargetR.bmp", 40, searchRect(200, 2, 1052, 266)};

// Every search of the arena unit, for the template manifest.
QList<TemplateSearch> all();

} // namespace qv::arena::assets
