#pragma once
// The dungeon unit's template searches, each written once. Screens other parts of the program also
// look for come from the shared game screens.
#include "vision/manifest.h"
#include "vision/screens.h"

#include <QList>

namespace qv::dungeon::assets {

inline constexpr TemplateSearch kExpSlotsFull = screens::kExpOKSlotsFull;
inline constexpr TemplateSearch kHome = screens::kSWBatalha;
inline constexpr TemplateSearch kRepeatPrep = screens::kAutoFarmRepeatBattle;
inline constexpr TemplateSearch kEndRepeat = screens::kAutoFarmEndRepeatBattle;
inline constexpr TemplateSearch kRepeatReplay = screens::kAutoFarmReplay;
inline constexpr TemplateSearch kChoiceWorldMap = screens::kAutoFarmChoiceScreenWorldMap;
inline constexpr TemplateSearch kChoiceDimension = screens::kAutoFarmChoiceScreenDimension;
inline constexpr TemplateSearch kMasmorra = screens::kSWMasmorra;
inline constexpr TemplateSearch kBackMap = screens::kBackMAP;
inline constexpr TemplateSearch kBatalha = screens::kBatalha;
inline constexpr TemplateSearch kMasmorraEscolha{"SW-MasmorraEscolha.bmp", 20, searchRect(524, 48, 564, 75)};
inline constexpr TemplateSearch kCancelToa = screens::kCancelToa;
inline constexpr TemplateSearch kCancelToab = screens::kCancelToab;
inline constexpr TemplateSearch kSecret{"DG-SD.bmp", 60, searchRect(168, 199, 282, 677)};
inline constexpr TemplateSearch kCloseOffer{"CloseOffer.bmp", 20, searchRect(1090, 16, 1118, 43)};
inline constexpr TemplateSearch kClosePurchaseItem = screens::kClosePurchaseItemScreen;
inline constexpr TemplateSearch kClosePurchaseItemYes = screens::kClosePurchaseItemYes;
inline constexpr TemplateSearch kTelaRefil = screens::kTelaRefil;
inline constexpr TemplateSearch kArenaClose1 = screens::kArenaClose;
inline constexpr TemplateSearch kArenaClose2 = screens::kArenaClose2;
inline constexpr TemplateSearch kPrevStage{"DG-PrevStageScreen.bmp", 20, searchRect(626, 264, 669, 288)};
inline constexpr TemplateSearch kPrevStageOk = wholeScreen("DG-OKPrevStage.bmp");
inline constexpr TemplateSearch kClosedStage{"Dungeon-ClosedStage.bmp", 20, searchRect(550, 291, 599, 303)};
inline constexpr TemplateSearch kToaClose1 = screens::kTOAClose;
inline constexpr TemplateSearch kToaClose2 = screens::kTOAClose2;
inline constexpr TemplateSearch kLeaderSkill{"LeaderSkillScreen.bmp", 10, searchRect(681, 248, 754, 263)};
inline constexpr TemplateSearch kExpStartYes{"ExpStartYes.bmp", 20, searchRect(491, 414, 531, 439)};
inline constexpr TemplateSearch kReplayDG{"ReplayDG.bmp", 60, searchRect(437, 370, 477, 415)};
inline constexpr TemplateSearch kReplayDGb{"ReplayDGb.bmp", 50, searchRect(445, 371, 472, 410)};
inline constexpr TemplateSearch kDefeat1 = screens::kTOADefeated;
inline constexpr TemplateSearch kDefeatAny = wholeScreen("TOADefeated.bmp");
inline constexpr TemplateSearch kReplaySD = wholeScreen("ReplaySD.bmp");
inline constexpr TemplateSearch kDGPrepare = wholeScreen("DGPrepare.bmp");
inline constexpr TemplateSearch kReplayDG0 = wholeScreen("ReplayDG0.bmp");
inline constexpr TemplateSearch kReplayDGb10{"ReplayDGb10.bmp", 50, searchRect(437, 370, 475, 408)};
inline constexpr TemplateSearch kClosePurchase = screens::kClosePurchase;
inline constexpr TemplateSearch kOkHalloween = screens::kOKHalloween;
inline constexpr TemplateSearch kPlayAuto{"PlayAuto.bmp", 20, searchRect(205, 642, 267, 703)};
inline constexpr TemplateSearch kRunning{"SW-Run.bmp", 20, searchRect(214, 649, 256, 694)};
inline constexpr TemplateSearch kRunningb{"SW-Runb.bmp", 20, searchRect(214, 649, 256, 694)};
inline constexpr TemplateSearch kUpResultOk = screens::kRunaUpResultOK;
inline constexpr TemplateSearch kRuneClosePowerUp = screens::kRunaCloseButtonPowerUp;
inline constexpr TemplateSearch kArtefClosePowerUp = screens::kArtefCloseButtonPowerUp;
inline constexpr TemplateSearch kSellHighGradeUp{"AutoFarm-YesSellHighGrade.bmp", 20, searchRect(491, 414, 530, 439)};
inline constexpr TemplateSearch kYesSellGrind = screens::kYesSellGrind;
inline constexpr TemplateSearch kAutoFarmSellRune = screens::kAutoFarmSellRune;
inline constexpr TemplateSearch kInventorySpace = screens::kAutoFarmInventorySpace;
inline constexpr TemplateSearch kStopUpRune{"AutoFarm-StopUpRune.bmp", 30, searchRect(539, 447, 607, 468)};
inline constexpr TemplateSearch kRewardsToSort{"SW-Rewardstosort.bmp", 10, searchRect(495, 263, 583, 282)};
inline constexpr TemplateSearch kSellRune1 = screens::kSellRune;
inline constexpr TemplateSearch kSellRune2 = screens::kSellRune2;
inline constexpr TemplateSearch kChestReplayDG{"ReplayDG.bmp", 40, searchRect(441, 365, 473, 416)};
inline constexpr TemplateSearch kChestReplayDGb = kReplayDGb;
inline constexpr TemplateSearch kChestReplayDGb10{"ReplayDGb10.bmp", 30, searchRect(437, 370, 475, 408)};
inline constexpr TemplateSearch kBatalhaAny = wholeScreen("Batalha.bmp");
inline constexpr TemplateSearch kMarkerB1{"Dungeon-B1.bmp", 60, searchRect(670, 212, 719, 246)};
inline constexpr TemplateSearch kMarkerB5{"Dungeon-B5.bmp", 60, searchRect(670, 212, 719, 246)};
inline constexpr TemplateSearch kMarkerB9{"Dungeon-B9.bmp", 60, searchRect(670, 230, 723, 279)};
inline constexpr TemplateSearch kMarkerB7{"Dungeon-B7.bmp", 60, searchRect(670, 242, 723, 279)};
// The dungeon list's entry pictures are searched in this column.
inline constexpr QRect kEntryColumn = searchRect(168, 199, 282, 677);

// Every search of the dungeon unit, for the template manifest.
QList<TemplateSearch> all();

} // namespace qv::dungeon::assets
