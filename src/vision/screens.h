#pragma once
// The game screens and buttons more than one part of the program looks for, each written once.
// Activity-specific pictures live in their activity's asset table.
#include "vision/manifest.h"

#include <QList>

namespace qv::screens {

inline constexpr TemplateSearch kBackMAP{"Back-MAP.bmp", 50, searchRect(1177, 633, 1246, 698)};
inline constexpr TemplateSearch kSWPegarEnergy{"SW-PegarEnergy.bmp", 50, searchRect(119, 130, 1189, 578)};
inline constexpr TemplateSearch kSWPerfilWindow{"SW-PerfilWindow.bmp", 30, searchRect(598, 46, 641, 57)};
inline constexpr TemplateSearch kBatalha{"Batalha.bmp", 30, searchRect(1031, 516, 1080, 532)};
inline constexpr TemplateSearch kAutoFarmRepeatBattle{"AutoFarm-RepeatBattle.bmp", 20, searchRect(1038, 555, 1093, 567)};
inline constexpr TemplateSearch kSWBatalha{"SW-Batalha.bmp", 30, searchRect(677, 665, 758, 693)};
inline constexpr TemplateSearch kFimDungeon{"FimDungeon.bmp", 20, searchRect(227, 344, 282, 383)};
inline constexpr TemplateSearch kFimDungeon2{"FimDungeon.bmp", 30, searchRect(267, 342, 300, 379)};
inline constexpr TemplateSearch kTOADefeated{"TOADefeated.bmp", 20, searchRect(412, 80, 449, 137)};
inline constexpr TemplateSearch kTOADefeated2{"TOADefeated.bmp", 20, searchRect(412, 277, 449, 334)};
inline constexpr TemplateSearch kNoRevive{"NoRevive.bmp", 20, searchRect(794, 446, 857, 471)};
inline constexpr TemplateSearch kTelaRefil{"TelaRefil.bmp", 30, searchRect(486, 431, 520, 451)};
inline constexpr TemplateSearch kAutoFarmReplay{"AutoFarm-Replay.bmp", 20, searchRect(637, 605, 675, 632)};
inline constexpr TemplateSearch kAutoFarmEndRepeatBattle{"AutoFarm-EndRepeatBattle.bmp", 20, searchRect(585, 605, 623, 631)};
inline constexpr TemplateSearch kAutoFarmEndRepeatBattleReserved{"AutoFarm-EndRepeatBattleReserved.bmp", 20, searchRect(523, 607, 567, 631)};
inline constexpr TemplateSearch kSiegeFinish{"SiegeFinish.bmp", 20, searchRect(435, 79, 473, 108)};
inline constexpr TemplateSearch kSiegeFinish2{"SiegeFinish.bmp", 20, searchRect(435, 321, 473, 350)};
inline constexpr TemplateSearch kSiegeFinish3{"SiegeFinish.bmp", 20, searchRect(435, 276, 473, 305)};
inline constexpr TemplateSearch kSWFullRuneScreen{"SW-FullRuneScreen.bmp", 20, searchRect(363, 288, 424, 304)};
inline constexpr TemplateSearch kSWFullArtefScreen{"SW-FullArtefScreen.bmp", 20, searchRect(737, 290, 794, 303)};
inline constexpr TemplateSearch kSWFullArtefScreenWB{"SW-FullArtefScreenWB.bmp", 20, searchRect(388, 207, 436, 219)};
inline constexpr TemplateSearch kSWDontShowAgain{"SW-DontShowAgain.bmp", 20, searchRect(569, 364, 613, 375)};
inline constexpr TemplateSearch kRRLevelUp{"RR-LevelUp.bmp", 30, searchRect(719, 301, 745, 343)};
inline constexpr TemplateSearch kAutoFarmYesSellHighGrade{"AutoFarm-YesSellHighGrade.bmp", 20, searchRect(491, 414, 532, 439)};
inline constexpr TemplateSearch kTOAOKCrystal{"TOA-OKCrystal.bmp", 30, searchRect(613, 533, 664, 566)};
inline constexpr TemplateSearch kOKRainbowmon{"OK-Rainbowmon.bmp", 20, searchRect(615, 528, 654, 552)};
inline constexpr TemplateSearch kOKRainbowmon2{"OK-Rainbowmon.bmp", 20, searchRect(615, 573, 654, 597)};
inline constexpr TemplateSearch kOKPerg{"OK-Perg.bmp", 20, searchRect(615, 562, 654, 587)};
inline constexpr TemplateSearch kOKPieces{"OK-Pieces.bmp", 20, searchRect(724, 487, 762, 512)};
inline constexpr TemplateSearch kOKHalloween{"OK-Halloween.bmp", 20, searchRect(723, 517, 761, 541)};
inline constexpr TemplateSearch kClosePurchase{"ClosePurchase.bmp", 20, searchRect(600, 602, 635, 629)};
inline constexpr TemplateSearch kSWEndCrystalScreen{"SW-EndCrystalScreen.bmp", 20, searchRect(676, 243, 736, 268)};
inline constexpr TemplateSearch kYesPurchase{"YesPurchase.bmp", 20, searchRect(494, 422, 533, 449)};
inline constexpr TemplateSearch kRTABattle{"RTA-Battle.bmp", 20, searchRect(1000, 314, 1039, 339)};
inline constexpr TemplateSearch kRiftScreen{"RiftScreen.bmp", 30, searchRect(71, 8, 128, 32)};
inline constexpr TemplateSearch kRiftMakeParty{"Rift-MakeParty.bmp", 20, searchRect(874, 467, 906, 495)};
inline constexpr TemplateSearch kRunaMainScreen{"Runa-MainScreen.bmp", 20, searchRect(802, 66, 839, 82)};
inline constexpr TemplateSearch kArtefMainScreen{"Artef-MainScreen.bmp", 20, searchRect(940, 62, 977, 78)};
inline constexpr TemplateSearch kOpenBeforeMain{"Open-BeforeMain.bmp", 20, searchRect(629, 300, 659, 332)};
inline constexpr TemplateSearch kDownloadDadosb{"DownloadDadosb.bmp", 20, searchRect(425, 291, 488, 303)};
inline constexpr TemplateSearch kRaidEnchant{"Raid-Enchant.bmp", 20, searchRect(721, 497, 774, 509)};
inline constexpr TemplateSearch kRaidSell{"Raid-Sell.bmp", 20, searchRect(509, 478, 543, 496)};
inline constexpr TemplateSearch kSWMasmorra{"SW-Masmorra.bmp", 20, searchRect(617, 641, 650, 667)};
inline constexpr TemplateSearch kRiftLostBattle{"RiftLostBattle.bmp", 20, searchRect(412, 81, 443, 127)};
inline constexpr TemplateSearch kRiftWinBattle{"RiftWinBattle.bmp", 20, searchRect(435, 58, 474, 130)};
inline constexpr TemplateSearch kAutoFarmChoiceScreenWorldMap{"AutoFarm-ChoiceScreenWorldMap.bmp", 20, searchRect(842, 149, 884, 175)};
inline constexpr TemplateSearch kAutoFarmChoiceScreenDimension{"AutoFarm-ChoiceScreenDimension.bmp", 20, searchRect(1029, 150, 1066, 177)};
inline constexpr TemplateSearch kArenaClose{"Arena-Close.bmp", 20, searchRect(1133, 40, 1162, 69)};
inline constexpr TemplateSearch kArenaClose2{"Arena-Close.bmp", 20, searchRect(1110, 85, 1139, 114)};
inline constexpr TemplateSearch kPredatorScreen{"Predator-Screen.bmp", 30, searchRect(362, 358, 422, 370)};
inline constexpr TemplateSearch kExpOKSlotsFull{"ExpOKSlotsFull.bmp", 20, searchRect(614, 414, 648, 440)};
inline constexpr TemplateSearch kArenaLeagueRewardScreen{"Arena-LeagueRewardScreen.bmp", 20, searchRect(499, 70, 553, 95)};
inline constexpr TemplateSearch kArenaWeeklyRewardScreen{"Arena-WeeklyRewardScreen.bmp", 20, searchRect(478, 64, 524, 90)};
inline constexpr TemplateSearch kAutoFarmInventorySpace{"AutoFarm-InventorySpace.bmp", 30, searchRect(442, 526, 522, 546)};
inline constexpr TemplateSearch kSWPFailedScreenOK{"SW-PFailedScreenOK.bmp", 20, searchRect(614, 414, 654, 439)};
inline constexpr TemplateSearch kClosePurchaseItemYes{"ClosePurchaseItemYes.bmp", 20, searchRect(491, 456, 532, 484)};
inline constexpr TemplateSearch kClosePurchaseItemScreen{"ClosePurchaseItemScreen.bmp", 20, searchRect(347, 217, 381, 245)};
inline constexpr TemplateSearch kCancelToa{"Cancel-Toa.bmp", 20, searchRect(1084, 627, 1139, 641)};
inline constexpr TemplateSearch kCancelToab{"Cancel-Toab.bmp", 20, searchRect(1085, 649, 1140, 662)};
inline constexpr TemplateSearch kTOAClose{"TOA-Close.bmp", 20, searchRect(1074, 45, 1101, 72)};
inline constexpr TemplateSearch kTOAClose2{"TOA-Close.bmp", 20, searchRect(1105, 45, 1132, 72)};
inline constexpr TemplateSearch kAutoFarmSellRune{"AutoFarm-SellRune.bmp", 20, searchRect(506, 502, 556, 528)};
inline constexpr TemplateSearch kRunaCloseButtonPowerUp{"Runa-CloseButtonPowerUp.bmp", 20, searchRect(597, 646, 634, 672)};
inline constexpr TemplateSearch kArtefCloseButtonPowerUp{"Artef-CloseButtonPowerUp.bmp", 20, searchRect(597, 646, 630, 674)};
inline constexpr TemplateSearch kRunaUpResultOK{"Runa-UpResultOK.bmp", 20, searchRect(758, 621, 797, 647)};
inline constexpr TemplateSearch kYesSellRune{"YesSellRune.bmp", 20, searchRect(516, 468, 558, 481)};
inline constexpr TemplateSearch kYesSellGrind{"YesSellGrind.bmp", 20, searchRect(491, 414, 530, 439)};
inline constexpr TemplateSearch kSellRune{"SellRune.bmp", 20, searchRect(506, 547, 550, 573)};
inline constexpr TemplateSearch kSellRune2{"SellRune.bmp", 20, searchRect(506, 502, 550, 528)};

// Every search above, for the template manifest.
const QList<TemplateSearch> &all();

} // namespace qv::screens
