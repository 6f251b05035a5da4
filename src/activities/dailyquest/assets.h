#pragma once
// The daily quest's template searches: the island's mission button, the mission window and its
// missions, the friends list, the summonhenge and the shop notices the missions meet.
#include "vision/manifest.h"
#include "vision/screens.h"

#include <QList>

namespace qv::dailyquest::assets {

inline constexpr TemplateSearch kHome = screens::kSWBatalha;
inline constexpr TemplateSearch kMissionStart{"DQ-MissionStart.bmp", 30, searchRect(949, 677, 977, 689)};
inline constexpr TemplateSearch kCollect{"DQ-Collect.bmp", 30, searchRect(1118, 333, 1157, 365)};
inline constexpr TemplateSearch kGO{"DQ-GO.bmp", 30, searchRect(617, 499, 664, 530)};
inline constexpr TemplateSearch kCollectPeaceTrans{"DQ-CollectPeaceTrans.bmp", 30, searchRect(1120, 227, 1156, 242)};
inline constexpr TemplateSearch kGet{"DQ-Get.bmp", 30, searchRect(635, 504, 667, 520)};
inline constexpr TemplateSearch kComplete{"DQ-Complete.bmp", 30, searchRect(1074, 227, 1118, 241)};
inline constexpr TemplateSearch kCompleteb{"DQ-Completeb.bmp", 30, searchRect(1074, 227, 1118, 241)};
inline constexpr TemplateSearch kFriendship{"DQ-BuildingFriendship.bmp", 30, searchRect(372, 437, 401, 453)};
inline constexpr TemplateSearch kFriendship2{"DQ-BuildingFriendship.bmp", 30, searchRect(367, 331, 400, 367)};
inline constexpr TemplateSearch kArena{"DQ-Arena.bmp", 30, searchRect(166, 292, 199, 662)};
inline constexpr TemplateSearch kArenab{"DQ-Arenab.bmp", 30, searchRect(166, 292, 199, 662)};
inline constexpr TemplateSearch kEnergyBeast{"DQ-EnergyBeast.bmp", 40, searchRect(723, 190, 764, 675)};
inline constexpr TemplateSearch kBeastb{"DQ-Beastb.bmp", 30, searchRect(167, 545, 214, 557)};
inline constexpr TemplateSearch kBeast{"DQ-Beast.bmp", 30, searchRect(159, 644, 214, 651)};
inline constexpr TemplateSearch kSummonersDuty{"DQ-SummonersDuty.bmp", 30, searchRect(374, 292, 406, 662)};
inline constexpr TemplateSearch kSummonersDutyb{"DQ-SummonersDutyb.bmp", 30, searchRect(374, 292, 406, 662)};
inline constexpr TemplateSearch kDungeonRune{"DQ-DungeonRune.bmp", 30, searchRect(732, 640, 749, 656)};
inline constexpr TemplateSearch kDungeonRuneb{"DQ-DungeonRuneb.bmp", 30, searchRect(731, 537, 748, 553)};
inline constexpr TemplateSearch kDungeonRunec{"DQ-DungeonRunec.bmp", 40, searchRect(724, 190, 740, 673)};
inline constexpr TemplateSearch kDungeonRuned{"DQ-DungeonRuned.bmp", 40, searchRect(724, 190, 740, 657)};
inline constexpr TemplateSearch kSellRune = screens::kSellRune2;
inline constexpr TemplateSearch kEngraveSummon{"DQ-EngraveSummon.bmp", 30, searchRect(532, 34, 587, 48)};
inline constexpr TemplateSearch kEngraveSummonReset{"DQ-EngraveSummonReset.bmp", 30, searchRect(745, 73, 797, 84)};
inline constexpr TemplateSearch kEngraveSummonResetEvent{"DQ-EngraveSummonResetEvent.bmp", 30, searchRect(488, 73, 554, 87)};
inline constexpr TemplateSearch kExclusiveSummonScreen{"DQ-ExclusiveSummonScreen.bmp", 30, searchRect(744, 73, 797, 86)};
inline constexpr TemplateSearch kTranscedencePeaces{"DQ-TranscedencePeaces.bmp", 30, searchRect(590, 318, 674, 334)};
inline constexpr TemplateSearch kMissionScreen{"DQ-MissionScreen.bmp", 30, searchRect(104, 206, 130, 226)};
// Friends and gifts.
inline constexpr TemplateSearch kFriend{"DQ-Friend.bmp", 30, searchRect(170, 105, 219, 118)};
inline constexpr TemplateSearch kCheckIn{"DQ-CheckIn.bmp", 30, searchRect(217, 621, 236, 644)};
inline constexpr TemplateSearch kCheckInCollect{"DQ-CheckInCollect.bmp", 30, searchRect(626, 597, 659, 607)};
inline constexpr TemplateSearch kCheckInCollectOK{"DQ-CheckInCollectOK.bmp", 30, searchRect(615, 509, 653, 527)};
inline constexpr TemplateSearch kCheckInCollectInactive{"DQ-CheckInCollectInactive.bmp", 30, searchRect(626, 597, 659, 607)};
inline constexpr TemplateSearch kGiftOn{"DQ-GiftOn.bmp", 30, searchRect(985, 294, 1028, 319)};
inline constexpr TemplateSearch kGiftOff{"DQ-GiftOff.bmp", 30, searchRect(985, 294, 1028, 319)};
inline constexpr TemplateSearch kSendAll{"DQ-SendAll.bmp", 30, searchRect(535, 200, 576, 213)};
inline constexpr TemplateSearch kSendGiftOK{"DQ-SendGiftOK.bmp", 30, searchRect(615, 418, 655, 438)};
inline constexpr TemplateSearch kMaxSocialPoint{"DQ-MaxSocialPoint.bmp", 30, searchRect(882, 229, 928, 240)};
// The summonhenge and the shop of the summoner's duty.
inline constexpr TemplateSearch kSummonhenge{"RR-SummonhengeScreen.bmp", 30, searchRect(895, 45, 1023, 67)};
inline constexpr TemplateSearch kUSScrollSummon{"DQ-USScrollSummon.bmp", 60, searchRect(759, 119, 782, 599)};
inline constexpr TemplateSearch kOKSummonResult{"DQ-OKSummonResult.bmp", 30, searchRect(1002, 566, 1039, 581)};
inline constexpr TemplateSearch kMaxMonster{"DQ-MaxMonster.bmp", 30, searchRect(722, 179, 752, 194)};
inline constexpr TemplateSearch kOkMaxMonster{"DQ-OkMaxMonster.bmp", 30, searchRect(616, 463, 652, 480)};
inline constexpr TemplateSearch kBau{"Loja-Bau.bmp", 50, searchRect(454, 197, 678, 456)};
inline constexpr TemplateSearch kBaub{"Loja-Baub.bmp", 50, searchRect(454, 197, 678, 456)};
inline constexpr TemplateSearch kBauc{"Loja-Bauc.bmp", 50, searchRect(391, 145, 582, 323)};
inline constexpr TemplateSearch kPurchaseMagicShop{"DQ-PurchaseMagicShop.bmp", 30, searchRect(928, 677, 955, 687)};
inline constexpr TemplateSearch kShopScreen{"Loja-MagicShopScreen.bmp", 20, searchRect(907, 38, 950, 69)};

QList<TemplateSearch> all();

} // namespace qv::dailyquest::assets
