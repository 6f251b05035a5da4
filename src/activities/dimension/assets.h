#pragma once
// The dimension hole unit's template searches, each written once. Screens other parts of the
// program also look for come from the shared game screens.
#include "vision/manifest.h"
#include "vision/screens.h"

#include <QList>

namespace qv::dimension::assets {

inline constexpr TemplateSearch kHome = screens::kSWBatalha;
inline constexpr TemplateSearch kRepeatPrep = screens::kAutoFarmRepeatBattle;
inline constexpr TemplateSearch kEndRepeat = screens::kAutoFarmEndRepeatBattle;
inline constexpr TemplateSearch kEndRepeatReserved = screens::kAutoFarmEndRepeatBattleReserved;
inline constexpr TemplateSearch kRepeatReplay = screens::kAutoFarmReplay;
inline constexpr TemplateSearch kChoiceWorldMap = screens::kAutoFarmChoiceScreenWorldMap;
inline constexpr TemplateSearch kChoiceDimension = screens::kAutoFarmChoiceScreenDimension;
inline constexpr TemplateSearch kBackMap = screens::kBackMAP;
inline constexpr TemplateSearch kBatalha = screens::kBatalha;
inline constexpr TemplateSearch kEnergyOffer{"DIM-Refil.bmp", 20, searchRect(583, 243, 628, 268)};
inline constexpr TemplateSearch kHoleYes{"Dim-HoleYes.bmp", 20, searchRect(491, 414, 531, 440)};
inline constexpr TemplateSearch kInside{"Dim-Inside.bmp", 20, searchRect(23, 637, 53, 689)};
inline constexpr TemplateSearch kMapKarzhan{"Dim-Karzhan.bmp", 20, searchRect(541, 222, 573, 251)};
inline constexpr TemplateSearch kMapEllunia = wholeScreen("Dim-Ellunia.bmp");
inline constexpr TemplateSearch kMapLumel{"Dim-Lumel.bmp", 20, searchRect(163, 193, 197, 223)};
inline constexpr TemplateSearch kMapKhalderun{"Dim-Khalderun.bmp", 20, searchRect(884, 202, 927, 229)};
inline constexpr TemplateSearch kMapSacreon{"Dim-Sacreon.bmp", 20, searchRect(169, 485, 213, 499)};
inline constexpr TemplateSearch kLevelButton{"Dim-LevelButton.bmp", 60, searchRect(1028, 480, 1065, 513)};
inline constexpr TemplateSearch kLevel1{"Dim-Level1.bmp", 60, searchRect(957, 479, 1000, 509)};
inline constexpr TemplateSearch kLevel2{"Dim-Level2.bmp", 60, searchRect(957, 479, 1000, 509)};
inline constexpr TemplateSearch kLevel3{"Dim-Level3.bmp", 60, searchRect(957, 479, 1000, 509)};
inline constexpr TemplateSearch kLevel4{"Dim-Level4.bmp", 60, searchRect(957, 479, 1000, 509)};
inline constexpr TemplateSearch kLevel5{"Dim-Level5.bmp", 60, searchRect(957, 479, 1000, 509)};
inline constexpr TemplateSearch kLevelLocked{"AutoFarm-OKLevelLocked.bmp", 20, searchRect(614, 414, 654, 441)};
inline constexpr TemplateSearch kLevelLockedb{"AutoFarm-OKLevelLockedb.bmp", 20, searchRect(614, 414, 654, 441)};
inline constexpr TemplateSearch kStartBattle{"Dim-StartBattle.bmp", 20, searchRect(865, 562, 903, 590)};
inline constexpr TemplateSearch kAfKarzhan{"AutoFarm-DimKarzhan.bmp", 20, searchRect(575, 47, 617, 78)};
inline constexpr TemplateSearch kAfEllunia{"AutoFarm-DimEllunia.bmp", 20, searchRect(586, 47, 632, 79)};
inline constexpr TemplateSearch kAfLumel{"AutoFarm-DimLumel.bmp", 20, searchRect(589, 47, 631, 76)};
inline constexpr TemplateSearch kAfKhalderun{"AutoFarm-DimKhalderun.bmp", 20, searchRect(562, 47, 608, 75)};
inline constexpr TemplateSearch kAfSacreon{"AutoFarm-DimSacreon.bmp", 20, searchRect(578, 47, 619, 77)};
inline constexpr TemplateSearch kRiftInventorySpace{"Rift-InventorySpace.bmp", 30, searchRect(676, 203, 765, 216)};
inline constexpr TemplateSearch kMax2ndAwak{"Dim-Max2ndAwak.bmp", 30, searchRect(425, 238, 468, 252)};
inline constexpr TemplateSearch kAfMax2ndAwak{"AutoFarm-Max2ndAwak.bmp", 30, searchRect(705, 481, 759, 505)};
inline constexpr TemplateSearch kAfMax2ndAwakb{"AutoFarm-Max2ndAwakb.bmp", 30, searchRect(705, 481, 759, 505)};
inline constexpr TemplateSearch kAfFullArt{"AutoFarm-FullArt.bmp", 30, searchRect(573, 482, 633, 504)};
inline constexpr TemplateSearch kInventorySpace = screens::kAutoFarmInventorySpace;
inline constexpr TemplateSearch kRewardsToSort{"SW-Rewardstosort.bmp", 10, searchRect(495, 263, 583, 282)};
inline constexpr TemplateSearch kNoRevive{"Dim-NoRevive.bmp", 20, searchRect(794, 446, 854, 473)};
inline constexpr TemplateSearch kRevive = wholeScreen("Dim-Revive.bmp");
inline constexpr TemplateSearch kVictory{"Dim-FimDimension.bmp", 20, searchRect(448, 332, 485, 360)};
inline constexpr TemplateSearch kSellRune1 = screens::kSellRune;
inline constexpr TemplateSearch kSellRune2 = screens::kSellRune2;
inline constexpr TemplateSearch kYesSellRune = screens::kYesSellRune;
inline constexpr TemplateSearch kYesSellGrind = screens::kYesSellGrind;
inline constexpr TemplateSearch kOkGrind{"Dim-OKGrind.bmp", 20, searchRect(724, 532, 765, 558)};
inline constexpr TemplateSearch kRiftRaidSell{"RiftRaidSell.bmp", 20, searchRect(506, 473, 546, 501)};
inline constexpr TemplateSearch kYesSellHeroEnchant = wholeScreen("Dim-YesSellHeroEnchant.bmp");
inline constexpr TemplateSearch kOk{"Dim-OK.bmp", 20, searchRect(616, 532, 669, 557)};
inline constexpr TemplateSearch kMaxSecAwakening = wholeScreen("Dim-MaxSecAwakening.bmp");
inline constexpr TemplateSearch kMaxSecAwakeningNo = wholeScreen("Dim-MaxSecAwakeningNo.bmp");
inline constexpr TemplateSearch kPrepare = wholeScreen("Dim-Prepare.bmp");
inline constexpr TemplateSearch kReplay{"Dim-Replay.bmp", 20, searchRect(452, 367, 476, 409)};
inline constexpr TemplateSearch kOkHalloween = screens::kOKHalloween;
inline constexpr TemplateSearch kPlayAuto{"PlayAuto.bmp", 20, searchRect(214, 649, 256, 694)};
inline constexpr TemplateSearch kRunArena{"SW-RunArena.bmp", 20, searchRect(216, 650, 257, 692)};

// AutoFarm-Run-N.bmp (N 1..10): the repeat battle's runs left.
TemplateSearch runsLeft(int n);

// Every search of the dimension unit, for the template manifest.
QList<TemplateSearch> all();

} // namespace qv::dimension::assets
