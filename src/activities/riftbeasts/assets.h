#pragma once
// The rift beast unit's template searches, each written once. Screens other parts of the program
// also look for come from the shared game screens.
#include "vision/manifest.h"
#include "vision/screens.h"

#include <QList>

namespace qv::beasts::assets {

inline constexpr TemplateSearch kHome = screens::kSWBatalha;
inline constexpr TemplateSearch kRepeatPrepBeast{"AutoFarm-RepeatBattleBeast.bmp", 20, searchRect(978, 546, 1032, 557)};
inline constexpr TemplateSearch kRepeatPrep = screens::kAutoFarmRepeatBattle;
inline constexpr TemplateSearch kEndRepeat = screens::kAutoFarmEndRepeatBattle;
inline constexpr TemplateSearch kEndRepeatReserved = screens::kAutoFarmEndRepeatBattleReserved;
inline constexpr TemplateSearch kRepeatReplay = screens::kAutoFarmReplay;
inline constexpr TemplateSearch kChoiceWorldMap = screens::kAutoFarmChoiceScreenWorldMap;
inline constexpr TemplateSearch kChoiceDimension = screens::kAutoFarmChoiceScreenDimension;
inline constexpr TemplateSearch kBeastStart{"Beast-Batalha.bmp", 30, searchRect(1000, 520, 1046, 533)};
inline constexpr TemplateSearch kBeastList{"BeastBattle.bmp", 20, searchRect(920, 572, 976, 597)};
inline constexpr TemplateSearch kRiftMap{"Rift.bmp", 20, searchRect(622, 252, 652, 278)};
inline constexpr TemplateSearch kYesEnterRift{"YesEnterRift.bmp", 20, searchRect(491, 414, 536, 442)};
inline constexpr TemplateSearch kMasmorra = screens::kSWMasmorra;
inline constexpr TemplateSearch kBackMap = screens::kBackMAP;
inline constexpr TemplateSearch kReplayElement{"ReplayElement.bmp", 20, searchRect(449, 370, 472, 412)};
inline constexpr TemplateSearch kDamage1{"ElementDamage1.bmp", 20, searchRect(91, 314, 118, 348)};
inline constexpr TemplateSearch kDamage2{"ElementDamage2.bmp", 20, searchRect(91, 314, 117, 348)};
inline constexpr TemplateSearch kDamage3{"ElementDamage3.bmp", 20, searchRect(91, 314, 123, 341)};
inline constexpr TemplateSearch kEndOk{"ElementOKEnd.bmp", 20, searchRect(616, 573, 649, 599)};
inline constexpr TemplateSearch kRewardsToSort{"SW-Rewardstosort.bmp", 10, searchRect(495, 263, 583, 282)};
inline constexpr TemplateSearch kInventorySpace = screens::kAutoFarmInventorySpace;
inline constexpr TemplateSearch kRiftInventorySpace{"Rift-InventorySpace.bmp", 30, searchRect(676, 203, 765, 216)};
inline constexpr TemplateSearch kSellRune1 = screens::kSellRune;
inline constexpr TemplateSearch kSellRune2 = screens::kSellRune2;
inline constexpr TemplateSearch kYesSellGrind = screens::kYesSellGrind;
inline constexpr TemplateSearch kRaidEnchant{"Raid-Enchant.bmp", 20, searchRect(721, 497, 774, 509)};
inline constexpr TemplateSearch kRaidSell{"Raid-Sell.bmp", 20, searchRect(509, 478, 543, 496)};
inline constexpr TemplateSearch kRiftRaidSell{"RiftRaidSell.bmp", 20, searchRect(506, 473, 546, 501)};
inline constexpr TemplateSearch kOkColabEvent{"OKColabEvent.bmp", 20, searchRect(616, 493, 667, 509)};
inline constexpr TemplateSearch kOkHalloween = screens::kOKHalloween;
inline constexpr TemplateSearch kPlayAuto{"PlayAuto.bmp", 20, searchRect(214, 649, 256, 694)};
inline constexpr TemplateSearch kRunning{"SW-Run.bmp", 20, searchRect(214, 649, 256, 694)};
inline constexpr TemplateSearch kRunningb{"SW-Runb.bmp", 20, searchRect(214, 649, 256, 694)};
inline constexpr TemplateSearch kBatalha = screens::kBatalha;
inline constexpr TemplateSearch kTelaRefil = screens::kTelaRefil;

// Every search of the beast unit, for the template manifest.
QList<TemplateSearch> all();

} // namespace qv::beasts::assets
