#pragma once
// The rift raid unit's template searches, each written once. Screens other parts of the program
// also look for come from the shared game screens.
#include "vision/manifest.h"
#include "vision/screens.h"

#include <QList>

namespace qv::riftraid::assets {

inline constexpr TemplateSearch kHome = screens::kSWBatalha;
inline constexpr TemplateSearch kMasmorra = screens::kSWMasmorra;
inline constexpr TemplateSearch kBackMap = screens::kBackMAP;
inline constexpr TemplateSearch kTelaRefil = screens::kTelaRefil;
inline constexpr TemplateSearch kRiftScreen = screens::kRiftScreen;
inline constexpr TemplateSearch kMakeParty = screens::kRiftMakeParty;
inline constexpr TemplateSearch kMakePartyAny = wholeScreen("Rift-MakeParty.bmp");
inline constexpr TemplateSearch kWin = screens::kRiftWinBattle;
inline constexpr TemplateSearch kLost = screens::kRiftLostBattle;
inline constexpr TemplateSearch kLevelUp = screens::kRRLevelUp;
inline constexpr TemplateSearch kOkHalloween = screens::kOKHalloween;
inline constexpr TemplateSearch kYesSellGrind = screens::kYesSellGrind;
inline constexpr TemplateSearch kEndRepeat = screens::kAutoFarmEndRepeatBattle;
inline constexpr TemplateSearch kRepeatReplay = screens::kAutoFarmReplay;
inline constexpr TemplateSearch kChoiceWorldMap = screens::kAutoFarmChoiceScreenWorldMap;
inline constexpr TemplateSearch kChoiceDimension = screens::kAutoFarmChoiceScreenDimension;

// The walk in and the party.
inline constexpr TemplateSearch kYesEnterRift{"YesEnterRift.bmp", 20, searchRect(491, 414, 536, 442)};
inline constexpr TemplateSearch kRift{"Rift.bmp", 20, searchRect(622, 260, 652, 278)};
inline constexpr TemplateSearch kRiftWide{"Rift.bmp", 20, searchRect(622, 252, 652, 278)};
inline constexpr TemplateSearch kMakePartyScreen{"Rift-MakePartyScreen.bmp", 20, searchRect(926, 579, 986, 590)};
inline constexpr TemplateSearch kMakePartyScreenTop{"Rift-MakePartyScreen.bmp", 20, searchRect(556, 105, 618, 132)};
inline constexpr TemplateSearch kInviteExclamation{"RiftRaid-ExclamacaoInvite.bmp", 30, searchRect(45, 25, 66, 50)};
inline constexpr TemplateSearch kAcceptInviteChat{"RiftRaid-AcceptInviteChat.bmp", 60, searchRect(338, 94, 857, 356)};
inline constexpr TemplateSearch kUnavailable{"Rift-UnavailableScreen.bmp", 20, searchRect(460, 222, 501, 251)};
inline constexpr TemplateSearch kUnavailableAny = wholeScreen("Rift-UnavailableScreen.bmp");
inline constexpr TemplateSearch kFullGrind{"SW-FullGrindScreen.bmp", 20, searchRect(653, 223, 718, 246)};
inline constexpr TemplateSearch kFullGrindNo = wholeScreen("SW-FullGrindNo.bmp");
inline constexpr TemplateSearch kAutoFarmBattle{"Rift-AutoFarmBattle.bmp", 20, searchRect(929, 573, 971, 596)};
inline constexpr TemplateSearch kReadyOn{"Rift-AutoFarm-RiftReadyOn.bmp", 30, searchRect(1091, 639, 1130, 660)};
inline constexpr TemplateSearch kReadyOff{"Rift-AutoFarm-RiftReadyOff.bmp", 30, searchRect(1091, 639, 1130, 660)};
// Level markers, searched by name (RiftRaidLv<n>[a].bmp).
inline constexpr QRect kLevelRect = searchRect(1000, 397, 1024, 426);
inline constexpr QRect kLevelRectAutoFarm = searchRect(998, 482, 1027, 512);

// The room.
inline constexpr TemplateSearch kLeaderSkillMsg{"RiftLeaderskillmsg.bmp", 20, searchRect(770, 238, 825, 261)};
inline constexpr TemplateSearch kYesStartBattle{"RiftYesStartBattle.bmp", 20, searchRect(491, 414, 531, 438)};
inline constexpr TemplateSearch kRaidRefill{"Rift-AutoFarm-Refil.bmp", 20, searchRect(481, 452, 518, 476)};
inline constexpr TemplateSearch kStartSolo{"Rift-AutoFarm-StartSolo.bmp", 30, searchRect(1062, 674, 1110, 685)};
inline constexpr TemplateSearch kStartSolob{"Rift-AutoFarm-StartSolob.bmp", 30, searchRect(1063, 673, 1101, 687)};
inline constexpr TemplateSearch kInventorySpace{"Rift-InventorySpace.bmp", 30, searchRect(676, 203, 765, 216)};
inline constexpr TemplateSearch kNeed6Mobs{"Rift-AutoFarm-Need6mobs.bmp", 20, searchRect(424, 243, 475, 267)};
inline constexpr TemplateSearch kTimerEnd{"Rift-TimerFim.bmp", 30, searchRect(1112, 8, 1149, 27)};
inline constexpr TemplateSearch kRunning{"Rift-Run.bmp", 20, searchRect(117, 57, 151, 86)};
inline constexpr TemplateSearch kInviteSearch{"RiftRaid-InviteSearch.bmp", 20, searchRect(988, 176, 1031, 201)};
inline constexpr TemplateSearch kAdditPlaceLeft{"Rift-AdditPlace.bmp", 30, searchRect(53, 239, 72, 266)};
inline constexpr TemplateSearch kAdditPlaceRight{"Rift-AdditPlace.bmp", 30, searchRect(883, 239, 900, 264)};
inline constexpr TemplateSearch kPublicOn = wholeScreen("Rift-PublicoAtivado.bmp");
inline constexpr TemplateSearch kButtonPrivate = wholeScreen("Rift-ButtonPrivate.bmp");
inline constexpr TemplateSearch kButtonPublic = wholeScreen("Rift-ButtonPublic.bmp");
inline constexpr TemplateSearch kConfPublicScreen = wholeScreen("Rift-ConfPublicScreen.bmp");
inline constexpr TemplateSearch kConfPublicYes = wholeScreen("Rift-ConfPublicYes.bmp");
inline constexpr TemplateSearch kPlacemLider{"Rift-PlacemLider.bmp", 20, searchRect(782, 315, 813, 343)};
inline constexpr TemplateSearch kEditDeck{"Rift-EditDeck.bmp", 50, searchRect(340, 126, 836, 158)};
inline constexpr TemplateSearch kMainInvite{"RiftRaid-MainInvite.bmp", 30, searchRect(181, 368, 1094, 400)};
inline constexpr TemplateSearch kMainInviteLoose{"RiftRaid-MainInvite.bmp", 50, searchRect(181, 368, 1094, 400)};
inline constexpr TemplateSearch kInvitationSent{"RiftRaid-InvitationSent.bmp", 20, searchRect(614, 414, 658, 439)};
inline constexpr TemplateSearch kDoneButton{"RiftRaid-DoneButton.bmp", 50, searchRect(1051, 18, 1108, 35)};
inline constexpr TemplateSearch kReady{"RiftReady.bmp", 20, searchRect(1087, 636, 1126, 664)};
inline constexpr TemplateSearch kCloseMob{"RiftCloseMob.bmp", 20, searchRect(1158, 0, 1186, 22)};
inline constexpr TemplateSearch kCloseChat = wholeScreen("RiftCloseChat.bmp");
inline constexpr TemplateSearch kAccept = wholeScreen("RiftAccept.bmp");
inline constexpr TemplateSearch kNewSession{"RiftNewSession.bmp", 20, searchRect(454, 243, 512, 267)};
inline constexpr TemplateSearch kNoNewSession{"RiftNoNewSession.bmp", 20, searchRect(724, 414, 771, 442)};
inline constexpr TemplateSearch kNoNewSessionAny = wholeScreen("RiftNoNewSession.bmp");
inline constexpr TemplateSearch kYesNewSession{"RiftYesNewSession.bmp", 20, searchRect(491, 414, 532, 440)};
inline constexpr TemplateSearch kOkKick{"RiftOkKick.bmp", 20, searchRect(614, 456, 654, 481)};
inline constexpr TemplateSearch kOkKickb{"RiftOkKickb.bmp", 20, searchRect(614, 414, 648, 439)};
inline constexpr TemplateSearch kPartyCancelled = wholeScreen("RiftPartyCancelledScreen.bmp");
inline constexpr TemplateSearch kOkPartyCancelled = wholeScreen("RiftOkPartyCancelled.bmp");
inline constexpr TemplateSearch kOkGrind{"RiftOKGrind.bmp", 10, searchRect(716, 488, 779, 522)};
inline constexpr TemplateSearch kCancelStart{"RiftCancelStartBattle.bmp", 20, searchRect(1086, 636, 1124, 663)};
inline constexpr TemplateSearch kCancelStartAutoFarm = wholeScreen("Rift-AutoFarm-CancelStartBattle.bmp");
inline constexpr TemplateSearch kMainScreenClose{"Rift-MainScreenClose.bmp", 20, searchRect(1224, 0, 1252, 22)};
inline constexpr TemplateSearch kScreenCloseYes = wholeScreen("Rift-ScreenCloseYes.bmp");
inline constexpr TemplateSearch kFailedStart = wholeScreen("Rift-FailedStartBattle.bmp");
inline constexpr TemplateSearch kExcludeLongTime = wholeScreen("RiftRaid-ExcludeLongTime.bmp");
inline constexpr TemplateSearch kPlaying1{"Rift-Playing.bmp", 60, searchRect(976, 361, 1023, 388)};
inline constexpr TemplateSearch kPlaying2{"Rift-Playing.bmp", 60, searchRect(560, 361, 610, 388)};
inline constexpr TemplateSearch kPlaying3{"Rift-Playing.bmp", 60, searchRect(160, 361, 210, 388)};
inline constexpr TemplateSearch kYesExpel = wholeScreen("RiftRaid-YesExpel.bmp");

// The party's repeat battle.
inline constexpr TemplateSearch kRepeatReward{"Rift-AutoFarm-Reward.bmp", 30, searchRect(1096, 177, 1134, 187)};
inline constexpr TemplateSearch kRepeatChest{"Rift-AutoFarm-Bau.bmp", 30, searchRect(956, 655, 1004, 686)};
inline constexpr TemplateSearch kRepeatResults{"Rift-AutoFarm-RepeatResults.bmp", 30, searchRect(149, 149, 199, 167)};
inline constexpr TemplateSearch kRepeatInventory{"AutoFarm-RiftInventorySpace.bmp", 30, searchRect(544, 528, 626, 541)};
inline constexpr TemplateSearch kRepeatLost = wholeScreen("Rift-AutoFarm-Lost.bmp");
inline constexpr TemplateSearch kOkEndRuns{"Rift-AutoFarm-OkEndRuns.bmp", 30, searchRect(617, 612, 664, 633)};
inline constexpr TemplateSearch kRewardsToSort = wholeScreen("SW-Rewardstosort.bmp");
inline constexpr TemplateSearch kRepeatSiege = wholeScreen("SiegeFinish.bmp");
inline constexpr TemplateSearch kRepeatDefeat = wholeScreen("TOADefeated.bmp");

// The reward.
inline constexpr TemplateSearch kRaidSell{"RiftRaidSell.bmp", 20, searchRect(506, 473, 546, 501)};
inline constexpr TemplateSearch kOkRainbow = wholeScreen("RiftOKRainbow.bmp");
inline constexpr TemplateSearch kOkMana = wholeScreen("RiftOkMana.bmp");
inline constexpr TemplateSearch kOkShapeshift = wholeScreen("RiftOKShapeshift.bmp");

// Every search of the rift raid unit, for the template manifest.
QList<TemplateSearch> all();

} // namespace qv::riftraid::assets
