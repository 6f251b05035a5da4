#pragma once
// The EXP unit's template searches, each written once. Screens other parts of the program also
// look for come from the shared game screens.
#include "vision/manifest.h"
#include "vision/screens.h"

#include <QList>

namespace qv::expfarm::assets {

inline constexpr TemplateSearch kHome = screens::kSWBatalha;
inline constexpr TemplateSearch kBackMap = screens::kBackMAP;
inline constexpr TemplateSearch kBatalha = screens::kBatalha;
inline constexpr TemplateSearch kTelaRefil = screens::kTelaRefil;
inline constexpr TemplateSearch kSlotsFull = screens::kExpOKSlotsFull;
inline constexpr TemplateSearch kRepeatPrep = screens::kAutoFarmRepeatBattle;
inline constexpr TemplateSearch kRepeatReplay = screens::kAutoFarmReplay;
inline constexpr TemplateSearch kEndRepeat = screens::kAutoFarmEndRepeatBattle;
inline constexpr TemplateSearch kChoiceWorldMap = screens::kAutoFarmChoiceScreenWorldMap;
inline constexpr TemplateSearch kChoiceDimension = screens::kAutoFarmChoiceScreenDimension;
inline constexpr TemplateSearch kInventorySpace = screens::kAutoFarmInventorySpace;
inline constexpr TemplateSearch kExpLevel{"ExpLevel.bmp", 60, searchRect(1000, 123, 1064, 148)};
inline constexpr TemplateSearch kCloseOffer{"CloseOffer.bmp", 20, searchRect(1090, 16, 1118, 43)};
inline constexpr TemplateSearch kClosePurchaseItem = screens::kClosePurchaseItemScreen;
inline constexpr TemplateSearch kClosePurchaseItemYes = screens::kClosePurchaseItemYes;
inline constexpr TemplateSearch kPredator{"Predator-Screen.bmp", 30, searchRect(362, 358, 422, 370)};
inline constexpr TemplateSearch kLeaderSkill{"LeaderSkillScreen.bmp", 10, searchRect(681, 248, 754, 263)};
inline constexpr TemplateSearch kExpStartYes{"ExpStartYes.bmp", 20, searchRect(491, 414, 531, 439)};
inline constexpr TemplateSearch kExpPrepare = wholeScreen("ExpPrepare.bmp");
inline constexpr TemplateSearch kReplayDG{"ReplayDG.bmp", 60, searchRect(445, 369, 475, 410)};
inline constexpr TemplateSearch kReplayDGb{"ReplayDGb.bmp", 50, searchRect(445, 371, 472, 410)};
inline constexpr TemplateSearch kReplayDG0 = wholeScreen("ReplayDG0.bmp");
inline constexpr TemplateSearch kDefeated = screens::kTOADefeated;
inline constexpr TemplateSearch kClosePurchase = screens::kClosePurchase;
inline constexpr TemplateSearch kPlayAuto{"PlayAuto.bmp", 20, searchRect(214, 649, 256, 694)};
inline constexpr TemplateSearch kOkHalloween = screens::kOKHalloween;
inline constexpr TemplateSearch kRun{"SW-Run.bmp", 10, searchRect(214, 649, 256, 694)};
inline constexpr TemplateSearch kRunb{"SW-Runb.bmp", 20, searchRect(214, 649, 256, 694)};
inline constexpr TemplateSearch kSellRune1 = screens::kSellRune;
inline constexpr TemplateSearch kSellRune2 = screens::kSellRune2;
inline constexpr TemplateSearch kYesSellRune = screens::kYesSellRune;
inline constexpr TemplateSearch kYesSellGrind = screens::kYesSellGrind;
inline constexpr TemplateSearch kBeastBatalha{"Beast-Batalha.bmp", 30, searchRect(1000, 520, 1046, 533)};
inline constexpr TemplateSearch kEndRep1{"Exp-EndRep.bmp", 30, searchRect(352, 258, 396, 282)};
inline constexpr TemplateSearch kEndRep2{"Exp-EndRep.bmp", 30, searchRect(394, 255, 444, 291)};
inline constexpr TemplateSearch kMonsterStorage{"ExpMonsterStorage.bmp", 50, searchRect(131, 460, 147, 469)};
inline constexpr TemplateSearch kMonsterStorageb{"ExpMonsterStorageb.bmp", 50, searchRect(132, 487, 151, 499)};
inline constexpr TemplateSearch kStorage{"ExpStorage.bmp", 20, searchRect(643, 66, 680, 92)};
inline constexpr TemplateSearch kStorLevel{"ExpStorLevel.bmp", 20, searchRect(370, 139, 420, 153)};
inline constexpr TemplateSearch kStorGrade{"ExpStorGrade.bmp", 20, searchRect(372, 138, 410, 149)};
inline constexpr TemplateSearch kOkMonsterStorage{"ExpOKMonsterStorage.bmp", 20, searchRect(615, 609, 649, 634)};
inline constexpr TemplateSearch kEndInventory{"EndInventory.bmp", 10, searchRect(848, 500, 885, 507)};
inline constexpr TemplateSearch kEndStorage{"EndStorage.bmp", 10, searchRect(1035, 190, 1041, 581)};
inline constexpr TemplateSearch kEndStorageb{"EndStorageb.bmp", 10, searchRect(1035, 190, 1041, 581)};
inline constexpr TemplateSearch kOkRainbowmon = screens::kOKRainbowmon;
inline constexpr TemplateSearch kOkRainbowmon2 = screens::kOKRainbowmon2;
inline constexpr TemplateSearch kOk2SameMonster{"Exp-OK2SameMonster.bmp", 20, searchRect(448, 249, 517, 258)};

// AutoFarm-Run-N.bmp (N 1..10): the runs the repeat battle has fought.
TemplateSearch repeatRunsFought(int n);

// The searches built from a name and a rectangle (location, level, grade marks, slot marks).
QList<TemplateSearch> all();

} // namespace qv::expfarm::assets
