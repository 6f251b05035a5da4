#pragma once
// The reroll unit's template searches. The play-through of a fresh account looks at more screens
// than any other activity, so the searches are kept as data: named constants for those the steps
// test one by one, and tables (speakers, small screens, rewards, map markers, mentors, the event
// banners) for those handled alike. Screens other parts also look for come from the shared ones.
#include "engine/framework.h"
#include "vision/manifest.h"
#include "vision/screens.h"

#include <QList>

namespace qv::reroll::assets {

// --- Screens the pass tests one by one --------------------------------------------------------
inline constexpr TemplateSearch kHome = screens::kSWBatalha;
inline constexpr TemplateSearch kBackMap = screens::kBackMAP;
inline constexpr TemplateSearch kRun{"SW-Run.bmp", 10, searchRect(214, 649, 256, 694)};
inline constexpr TemplateSearch kRunb{"SW-Runb.bmp", 10, searchRect(214, 649, 256, 694)};
inline constexpr TemplateSearch k10TimeSummon{"RR-10TimeSummon.bmp", 30, searchRect(521, 151, 587, 167)};
inline constexpr TemplateSearch kArrow = wholeScreen("RR-SetaAmarela.bmp");
inline constexpr TemplateSearch kArrowc = wholeScreen("RR-SetaAmarelac.bmp");
inline constexpr TemplateSearch kElliaTalking{"RR-ElliaFalando.bmp", 30, searchRect(1137, 539, 1209, 564)};
inline constexpr TemplateSearch kElliaYesPowerUp{"RR-ElliaYesPowerUp.bmp", 30, searchRect(909, 625, 973, 642)};
inline constexpr TemplateSearch kColabTalking{"ColabFalando.bmp", 30, searchRect(186, 545, 228, 557)};
inline constexpr TemplateSearch kColabTalkingb{"ColabFalandob.bmp", 30, searchRect(179, 546, 216, 557)};
inline constexpr TemplateSearch kAlreadyUsed{"RR-OKAlreadyUsed.bmp", 30, searchRect(527, 269, 604, 285)};
inline constexpr TemplateSearch kCancelToa = screens::kCancelToa;
inline constexpr TemplateSearch kCancelToab = screens::kCancelToab;
inline constexpr TemplateSearch kExpLevel{"ExpLevel.bmp", 60, searchRect(1000, 123, 1064, 148)};
inline constexpr TemplateSearch kExpLv1{"ExpLv1.bmp", 60, searchRect(1084, 122, 1189, 148)};

// Account start and the login prompts.
inline constexpr TemplateSearch kOKMonster{"RR-OKMonstro.bmp", 30, searchRect(1000, 563, 1059, 597)};
inline constexpr TemplateSearch kVerifyFixQuest{"RR-VerifyFixQuest.bmp", 20, searchRect(291, 180, 331, 191)};
inline constexpr TemplateSearch kContinueAfterQuest{"RR-ContinueAfterCompleteQuest.bmp", 20, searchRect(444, 249, 500, 261)};
inline constexpr TemplateSearch kLoginWithoutGuest{"RR-LoginWithoutGuest.bmp", 30, searchRect(337, 462, 369, 472)};
inline constexpr TemplateSearch kServerScreenPTBR{"RR-SelectServerScreenPTBR.bmp", 30, searchRect(719, 158, 784, 168)};
inline constexpr TemplateSearch kServerScreen{"RR-SelectServerScreen.bmp", 30, searchRect(690, 157, 752, 170)};
inline constexpr TemplateSearch kSignGuest{"RR-SignGuest.bmp", 30, searchRect(451, 502, 497, 511)};
inline constexpr TemplateSearch kCreateGameName{"RR-CreateGameName.bmp", 30, searchRect(341, 647, 392, 659)};
inline constexpr TemplateSearch kCreatePlayGamesProfile{"RR-CreatePlayGamesProfile.bmp", 30, searchRect(212, 88, 269, 102)};
inline constexpr TemplateSearch kFacebook{"RR-Facebook.bmp", 30, searchRect(118, 171, 152, 183)};
inline constexpr TemplateSearch kChooseAccountPlayGames{"RR-ChooseAccountGooglePlayGames.bmp", 30, searchRect(663, 315, 724, 327)};
inline constexpr TemplateSearch kSignGuestConfirm{"RR-SignGuestConfirm.bmp", 30, searchRect(483, 369, 584, 381)};
inline constexpr TemplateSearch kOpenBeforeMain = screens::kOpenBeforeMain;
inline constexpr TemplateSearch kAllyTarget{"RR-AllyTarget.bmp", 20, searchRect(1069, 641, 1130, 652)};
inline constexpr TemplateSearch kAllyTargetb{"RR-AllyTargetb.bmp", 20, searchRect(1188, 619, 1226, 634)};
inline constexpr TemplateSearch kFailedConnectServer{"SW-FailedConnectServer.bmp", 30, searchRect(344, 207, 400, 220)};
inline constexpr TemplateSearch kMsgStageClosed{"RR-MsgStageClosed.bmp", 30, searchRect(268, 184, 286, 202)};
inline constexpr TemplateSearch kOKMsgStageClosed{"RR-OKMsgStageClosed.bmp", 30, searchRect(614, 418, 661, 441)};
inline constexpr TemplateSearch kClearStageBefore{"RR-ClearStageBefore.bmp", 50, searchRect(529, 248, 708, 260)};

// Battles.
inline constexpr TemplateSearch kPlayAuto{"PlayAuto.bmp", 20, searchRect(214, 649, 256, 694)};
inline constexpr TemplateSearch kPlayAuto2{"PlayAuto2.bmp", 20, searchRect(119, 649, 162, 694)};
inline constexpr TemplateSearch kPlayAuto3{"PlayAuto3.bmp", 20, searchRect(214, 649, 256, 694)};
inline constexpr TemplateSearch kOKCharacters{"RR-OKCaractersNumbers.bmp", 30, searchRect(612, 417, 659, 440)};
inline constexpr TemplateSearch kSkill{"RR-Skill.bmp", 30, searchRect(1029, 602, 1138, 613)};
inline constexpr TemplateSearch kSkillb{"RR-Skillb.bmp", 30, searchRect(1029, 602, 1138, 613)};
inline constexpr TemplateSearch kSkillc{"RR-Skillc.bmp", 30, searchRect(1029, 602, 1138, 613)};
inline constexpr TemplateSearch kGreenTarget{"RR-SetaVerdeT.bmp", 30, searchRect(457, 4, 970, 136)};
inline constexpr TemplateSearch kGreenTargetb{"RR-SetaVerdeTb.bmp", 30, searchRect(457, 4, 970, 136)};
inline constexpr TemplateSearch kYellowTarget{"RR-SetaAmarelaT.bmp", 30, searchRect(457, 4, 970, 136)};
inline constexpr TemplateSearch kRedTarget{"RR-SetaVermelhaT.bmp", 30, searchRect(457, 4, 970, 136)};
inline constexpr TemplateSearch kAutoDisabled{"RR-AutoDisabled.bmp", 30, searchRect(219, 649, 239, 695)};
inline constexpr TemplateSearch kOKDropMob{"RR-OKDropMob.bmp", 30, searchRect(617, 578, 651, 591)};
inline constexpr TemplateSearch kCloseButton{"RR-CloseButton.bmp", 30, searchRect(602, 573, 676, 600)};
inline constexpr TemplateSearch kLevelUp{"RR-LevelUp.bmp", 30, searchRect(719, 301, 745, 343)};
inline constexpr TemplateSearch kQuitStage{"RR-QuitStage.bmp", 60, searchRect(859, 378, 902, 391)};
inline constexpr TemplateSearch kNextStage{"RR-NextStage.bmp", 60, searchRect(785, 377, 835, 395)};
inline constexpr TemplateSearch kNextStageb{"RR-NextStageb.bmp", 60, searchRect(785, 377, 835, 395)};
inline constexpr TemplateSearch kReplayDG{"ReplayDG.bmp", 60, searchRect(445, 369, 475, 410)};
inline constexpr TemplateSearch kReplayDGb{"ReplayDGb.bmp", 50, searchRect(445, 371, 472, 410)};
inline constexpr TemplateSearch kNextStageDisabled2{"RR-NextStageDisabled2.bmp", 30, searchRect(862, 379, 921, 391)};
inline constexpr TemplateSearch kNextStageDisabled{"RR-NextStageDisabled.bmp", 30, searchRect(959, 376, 988, 403)};
inline constexpr TemplateSearch kReturnDungeon{"SW-ReturnDungeon.bmp", 20, searchRect(1043, 561, 1077, 588)};
inline constexpr TemplateSearch kStartBattle{"RR-Batalha.bmp", 30, searchRect(1033, 516, 1083, 531)};
inline constexpr TemplateSearch kLeaderSkill{"LeaderSkillScreen.bmp", 10, searchRect(681, 248, 754, 263)};
inline constexpr TemplateSearch kExpStartYes{"ExpStartYes.bmp", 20, searchRect(491, 414, 531, 439)};
inline constexpr TemplateSearch kNewArea{"RR-NewArea.bmp", 30, searchRect(615, 124, 669, 141)};

// The summonhenge and the island.
inline constexpr TemplateSearch kSummonhenge{"RR-SummonhengeScreen.bmp", 30, searchRect(895, 45, 1023, 67)};
inline constexpr TemplateSearch kAnivScrollSelected{"Aniv-ScrollSelected.bmp", 30, searchRect(344, 91, 368, 107)};
inline constexpr TemplateSearch kAnivOpenEvent{"Aniv-OpenEvent.bmp", 20, searchRect(1207, 275, 1249, 288)};
inline constexpr TemplateSearch kInboxb{"RR-Inboxb.bmp", 30, searchRect(44, 443, 110, 468)};
inline constexpr TemplateSearch kInbox{"RR-Inbox.bmp", 30, searchRect(42, 429, 106, 456)};
inline constexpr TemplateSearch kGiftInboxScreen{"RR-GiftInboxScreen.bmp", 30, searchRect(249, 61, 294, 76)};
inline constexpr TemplateSearch kGiftElvenRanger{"RR-GiftElvenRanger.bmp", 70, searchRect(762, 222, 809, 658)};
inline constexpr TemplateSearch kGiftElvenRangerb{"RR-GiftElvenRangerb.bmp", 70, searchRect(762, 222, 809, 658)};
inline constexpr TemplateSearch kGiftElvenRangerc{"RR-GiftElvenRangerc.bmp", 70, searchRect(762, 222, 809, 658)};
inline constexpr TemplateSearch kStartClose{"SW-Start-Close.bmp", 30, searchRect(1137, 90, 1171, 129)};
inline constexpr TemplateSearch kProgression{"RR-Progression.bmp", 30, searchRect(62, 99, 146, 114)};
inline constexpr TemplateSearch kExclusiveSummoning{"RR-ExclusiveSummoning.bmp", 30, searchRect(711, 169, 769, 182)};
inline constexpr TemplateSearch kDQExclusiveSummon{"DQ-ExclusiveSummonScreen.bmp", 30, searchRect(744, 73, 797, 86)};
inline constexpr TemplateSearch kGoSummonhenge{"RR-GoSummonhengeButton.bmp", 30, searchRect(592, 506, 708, 527)};
inline constexpr TemplateSearch kStartBattleDisabled{"RR-StartBattleInab.bmp", 30, searchRect(1033, 516, 1071, 531)};
inline constexpr TemplateSearch kFirstMaxLevel{"RR-FirstMaxLevel.bmp", 30, searchRect(533, 212, 579, 228)};
inline constexpr TemplateSearch kSummonersName{"RR-SummonersNameScreen.bmp", 30, searchRect(569, 133, 645, 149)};
inline constexpr TemplateSearch kKeyReset{"RR-KeyResetScreen.bmp", 30, searchRect(638, 297, 706, 313)};
inline constexpr TemplateSearch kFinalReward{"RR-FinalReward.bmp", 30, searchRect(765, 579, 794, 590)};

// Battle ends.
inline constexpr TemplateSearch kVictory{"RTA-Victory.bmp", 30, searchRect(437, 83, 469, 148)};
inline constexpr TemplateSearch kSellRune{"SellRune.bmp", 30, searchRect(510, 553, 545, 570)};
inline constexpr TemplateSearch kDefeated{"RR-Defeated.bmp", 10, searchRect(409, 127, 465, 148)};
inline constexpr TemplateSearch kNoRevive{"RR-NoRevive.bmp", 30, searchRect(796, 450, 855, 468)};

// Arrows and prompts.
inline constexpr TemplateSearch kArrowTop{"RR-SetaAmarelab.bmp", 30, searchRect(168, 0, 214, 23)};
inline constexpr TemplateSearch kPinPoint{"RR-PinPoint.bmp", 30, searchRect(807, 400, 863, 411)};
inline constexpr TemplateSearch kAttributeRelation{"RR-AttributeRelation.bmp", 30, searchRect(535, 305, 589, 316)};
inline constexpr TemplateSearch kContinueQuest{"RR-ContinueQuest.bmp", 30, searchRect(514, 174, 531, 189)};
inline constexpr TemplateSearch kGiftInbox{"SW-GiftInbox.bmp", 30, searchRect(424, 269, 477, 282)};

// Giving up and energy.
inline constexpr TemplateSearch kCrystals{"RR-Crystals.bmp", 30, searchRect(681, 248, 732, 263)};
inline constexpr TemplateSearch kDefeatedAny{"RR-Defeated.bmp", 30, searchRect(409, 127, 465, 148)};
inline constexpr TemplateSearch kCantCollect{"RR-CantCollect.bmp", 30, searchRect(541, 267, 598, 281)};
inline constexpr TemplateSearch kSkip{"RR-Skip.bmp", 30, searchRect(1186, 671, 1270, 706)};
inline constexpr TemplateSearch kSkipb{"RR-Skipb.bmp", 30, searchRect(1186, 671, 1270, 706)};
inline constexpr TemplateSearch kTelaRefil = screens::kTelaRefil;
inline constexpr TemplateSearch kEnergiaBau{"EnergiaBau.bmp", 30, searchRect(710, 430, 738, 449)};
inline constexpr TemplateSearch kRefilGiftScreen{"Refil-GiftScreen.bmp", 30, searchRect(587, 115, 618, 132)};

// Party and mentors.
inline constexpr TemplateSearch kSlotEmpty{"SlotVazio.bmp", 30, searchRect(314, 296, 333, 311)};
inline constexpr TemplateSearch kSlotEmptyb{"SlotVaziob.bmp", 30, searchRect(314, 296, 333, 311)};
inline constexpr TemplateSearch kSlotEmptyc{"SlotVazioc.bmp", 30, searchRect(314, 296, 333, 311)};
inline constexpr TemplateSearch kSlotEmptyd{"SlotVaziod.bmp", 30, searchRect(314, 296, 333, 311)};
inline constexpr TemplateSearch kFriendsMonsterScreen{"RR-FriendsMonsterScreen.bmp", 30, searchRect(660, 63, 715, 79)};
inline constexpr TemplateSearch kFriendsMonsterEmpty{"RR-FriendsMonsterVazio.bmp", 30, searchRect(784, 200, 807, 227)};
inline constexpr TemplateSearch kAlreadyUsedMonster{"RR-AlreadyUsedMonster.bmp", 30, searchRect(539, 268, 596, 284)};
inline constexpr TemplateSearch kFriend{"RR-Friend.bmp", 30, searchRect(140, 106, 207, 127)};
inline constexpr TemplateSearch kFriendb{"RR-Friendb.bmp", 30, searchRect(138, 101, 219, 124)};
inline constexpr TemplateSearch kMentorButton{"RR-MentorButton.bmp", 30, searchRect(75, 439, 129, 452)};
inline constexpr TemplateSearch kMentorMsgSupport{"RR-MentorMsgSupport.bmp", 30, searchRect(451, 223, 542, 238)};
inline constexpr TemplateSearch kMentorExceeded{"RR-MentorExceeded.bmp", 30, searchRect(567, 248, 636, 263)};
inline constexpr TemplateSearch kOKAddMentor{"RR-OKAddMentor.bmp", 30, searchRect(483, 501, 526, 520)};
inline constexpr TemplateSearch kLastMentor{"RR-UltimoMentor.bmp", 30, searchRect(1049, 651, 1101, 679)};
inline constexpr TemplateSearch kAddMentor{"RR-AddMentor.bmp", 30, searchRect(77, 439, 129, 449)};
inline constexpr TemplateSearch kExpMonsterStorageb{"ExpMonsterStorageb.bmp", 50, searchRect(132, 487, 151, 499)};
inline constexpr TemplateSearch kEnergyBattle{"RR-EnergyBattle.bmp", 50, searchRect(1100, 353, 1270, 390)};
inline constexpr TemplateSearch kStage1Scenery{"RR-Fase1Cenario.bmp", 50, searchRect(698, 205, 716, 237)};
inline constexpr TemplateSearch kStage7Scenery{"RR-Fase7Cenario.bmp", 50, searchRect(696, 546, 719, 577)};
// The four party slots, each searched with the four empty-slot pictures.
inline constexpr QRect kPartySlots[4] = {searchRect(313, 155, 334, 171), searchRect(184, 226, 203, 241),
                                         searchRect(445, 226, 464, 242), searchRect(314, 296, 333, 311)};
inline constexpr const char *kEmptySlotFiles[4] = {"SlotVazio.bmp", "SlotVaziob.bmp", "SlotVazioc.bmp", "SlotVaziod.bmp"};
// The leader slot, where a strong friend monster shows its stars.
inline constexpr QRect kLeaderSlot = searchRect(270, 279, 377, 305);

// Inbox, rewards and the summonhenge.
inline constexpr TemplateSearch kAnivInboxCollect{"Aniv-11yearInboxCollect.bmp", 30, searchRect(977, 159, 1009, 169)};
inline constexpr TemplateSearch kInboxCollected{"RR-InboxCollected.bmp", 30, searchRect(518, 268, 573, 283)};
inline constexpr TemplateSearch kAnivInboxCollected{"Aniv-11yearInboxCollected.bmp", 30, searchRect(518, 268, 573, 283)};
inline constexpr TemplateSearch kLDScroll{"RR-LDScroll.bmp", 70, searchRect(762, 222, 809, 658)};
inline constexpr TemplateSearch kLDScrollb{"RR-LDScrollb.bmp", 70, searchRect(762, 222, 809, 658)};
inline constexpr TemplateSearch kLDScrollc{"RR-LDScrollc.bmp", 70, searchRect(762, 222, 809, 658)};
inline constexpr TemplateSearch kMSCouncilb{"RR-MSCouncilb.bmp", 30, searchRect(52, 522, 75, 537)};
inline constexpr TemplateSearch kMSCouncil{"RR-MSCouncil.bmp", 30, searchRect(50, 507, 97, 533)};
inline constexpr TemplateSearch kPergSummon{"RR-PergSummon.bmp", 30, searchRect(196, 176, 755, 572)};
inline constexpr TemplateSearch kInfoButton{"RR-InfoButton.bmp", 30, searchRect(1063, 672, 1118, 691)};
inline constexpr TemplateSearch kStorageScreen{"RR-StorageScreen.bmp", 20, searchRect(612, 40, 697, 52)};
inline constexpr TemplateSearch kProfileBuild{"RR-ProfileBuild.bmp", 20, searchRect(578, 674, 635, 686)};

// The world map.
inline constexpr TemplateSearch kMap0{"RR-Map0.bmp", 30, searchRect(163, 436, 195, 448)};

// --- Tables -------------------------------------------------------------------------------------

// A screen answered the same way each time: tap the match (no fixed points) or the fixed points.
struct ScreenAnswer {
    TemplateSearch search;
    QList<GamePoint> taps;
};

// Speakers of the tutorial's dialogues (after Ellia's first line): each found one is skipped.
const QList<TemplateSearch> &speakers();
// Game guides and small screens of the early maps.
const QList<ScreenAnswer> &guideScreens();
// Small screens of the account's progress (profile, targets, mentors, the Legend scroll).
const QList<ScreenAnswer> &progressScreens();
// Screens answered late in the pass (quests, shop, slots, boss skills, pause).
const QList<ScreenAnswer> &lateScreens();

// The rewards the final-reward screen may offer, and what taking one means for the LD scroll.
enum class RewardEffect { ElvenRanger, OtherReward, LDScroll };
struct RewardChoice {
    TemplateSearch search;
    RewardEffect effect;
};
const QList<RewardChoice> &finalRewards();

// The area markers of the world map (left half: 1-6, right half: 7-9) and the new-area notices.
struct AreaMarker {
    TemplateSearch search;
    int area;
};
const QList<AreaMarker> &leftMapMarkers();
const QList<AreaMarker> &rightMapMarkers();
const QList<AreaMarker> &newAreaNames();
// Where each area lies on the world map, by FReroll (0..9).
GamePoint areaPoint(int area);

// Mentors in the order they are preferred, and the six look-alike variants of each picture.
QList<QByteArray> mentorFiles(int mentorIndex);
int mentorCount();

// One row of the event-banner list: its search, then the taps when found (empty: the match), a
// pause between two taps, and a second picture that must confirm the screen (or tapped instead).
struct BannerRow {
    TemplateSearch search;
    QList<GamePoint> taps;
    int pauseMs = 0;
    TemplateSearch confirm{nullptr, 0, QRect()};
    bool tapConfirm = false; // tap the confirming picture's match instead of the taps
};
const QList<BannerRow> &bannerRows();

// Every search of the unit, for the template manifest.
QList<TemplateSearch> all();

} // namespace qv::reroll::assets
