#pragma once
// The searches of the reroll's summon, result check and account reset.
#include "engine/framework.h"
#include "vision/manifest.h"
#include "vision/screens.h"

#include <QList>

namespace qv::reroll::assets {

// The way to the summonhenge and its scrolls.
inline constexpr TemplateSearch kEngraveSummonReset{"DQ-EngraveSummonReset.bmp", 30, searchRect(745, 73, 797, 84)};
inline constexpr TemplateSearch kEngraveSummonResetEvent{"DQ-EngraveSummonResetEvent.bmp", 30, searchRect(488, 73, 554, 87)};
inline constexpr TemplateSearch kScrollLD{"RR-ScrollLD.bmp", 30, searchRect(884, 118, 925, 598)};
inline constexpr TemplateSearch kScrollSWC{"RR-ScrollSWC.bmp", 30, searchRect(861, 160, 920, 176)};
inline constexpr TemplateSearch kLDScrollSummon{"RR-LDScrollSummon.bmp", 60, searchRect(346, 98, 363, 117)};
inline constexpr TemplateSearch kHiveSignUp{"RR-HiveSignUp.bmp", 30, searchRect(752, 106, 792, 116)};
inline constexpr TemplateSearch kAnivScroll{"Aniv-Scroll.bmp", 30, searchRect(914, 118, 954, 598)};
inline constexpr TemplateSearch kButtonSummon10x{"RR-ButtonSummon10x.bmp", 20, searchRect(411, 607, 465, 625)};
inline constexpr TemplateSearch kResultSummon10x{"RR-ResultSummon10x.bmp", 30, searchRect(760, 638, 816, 655)};
inline constexpr TemplateSearch kAnivNotEnoughScroll{"RR-AnivNotEnoughScroll.bmp", 30, searchRect(453, 270, 507, 281)};
inline constexpr TemplateSearch kPurchaseItemScreen{"RR-PurchaseItemScreen.bmp", 30, searchRect(676, 101, 744, 130)};
inline constexpr TemplateSearch kPurchaseItemNo{"RR-PurchaseItemNo.bmp", 30, searchRect(531, 270, 587, 281)};
inline constexpr TemplateSearch kOKPack{"RR-OKPack.bmp", 30, searchRect(612, 459, 664, 484)};

// A single result.
inline constexpr TemplateSearch kMonsterInfo{"RR-MonsterInfo.bmp", 30, searchRect(90, 65, 154, 76)};
inline constexpr TemplateSearch kNatDark{"RR-NatDark.bmp", 30, searchRect(833, 172, 1025, 182)};
inline constexpr TemplateSearch kNatLight{"RR-NatLight.bmp", 30, searchRect(833, 172, 1025, 182)};
inline constexpr TemplateSearch k5Star{"RR-5starmonster.bmp", 30, searchRect(935, 187, 1124, 219)};
inline constexpr TemplateSearch k5Starb{"RR-5starmonsterb.bmp", 30, searchRect(934, 187, 1124, 219)};
inline constexpr TemplateSearch k4Star{"RR-4starmonster.bmp", 30, searchRect(951, 186, 1103, 220)};
inline constexpr TemplateSearch k4StarFake{"RR-4starmonsterfake.bmp", 30, searchRect(934, 187, 1124, 219)};
inline constexpr TemplateSearch k3Star{"RR-3starmonster.bmp", 30, searchRect(969, 187, 1083, 218)};
inline constexpr TemplateSearch k3StarFake{"RR-3starmonsterfake.bmp", 30, searchRect(934, 187, 1124, 219)};

// Ten results.
inline constexpr TemplateSearch kMonsterInfo10x{"RR-MonsterInfo10x.bmp", 30, searchRect(921, 240, 960, 253)};
inline constexpr const char *k10x5StarFiles[4] = {"RR-Summmon5star.bmp", "RR-Summmon5starb.bmp",
                                                  "RR-Summmon5starDesp.bmp", "RR-Summmon5starDespb.bmp"};
inline constexpr const char *k10x4StarFiles[2] = {"RR-Summmon4star.bmp", "RR-Summmon4starDesp.bmp"};
// A card's three stars: a card showing none of the three pictures cannot be read.
inline constexpr const char *k10x3StarFile = "RR-Summmon3star.bmp";
inline constexpr const char *k10xLightDarkFiles[4] = {"RR-ElementDark.bmp", "RR-ElementDarkb.bmp",
                                                      "RR-ElementLight.bmp", "RR-ElementLightb.bmp"};
inline constexpr QPoint k10xStarOrigin[10] = {{249, 301}, {423, 301}, {598, 301}, {773, 301}, {947, 301},
                                              {249, 452}, {423, 452}, {598, 452}, {773, 452}, {947, 452}};
inline constexpr QPoint k10xElementOrigin[10] = {{198, 388}, {371, 388}, {546, 388}, {721, 388}, {895, 388},
                                                 {198, 541}, {371, 541}, {546, 541}, {721, 541}, {895, 541}};
constexpr QRect cardStarRect(int card) // 1..10
{
    return searchRect(k10xStarOrigin[card - 1].x(), k10xStarOrigin[card - 1].y(), k10xStarOrigin[card - 1].x() + 70,
                      k10xStarOrigin[card - 1].y() + 10);
}
constexpr QRect cardElementRect(int card)
{
    return searchRect(k10xElementOrigin[card - 1].x(), k10xElementOrigin[card - 1].y(),
                      k10xElementOrigin[card - 1].x() + 80, k10xElementOrigin[card - 1].y() + 25);
}

// The 4-star LD monsters the user may keep, in the order they are looked for.
struct Nat4Monster {
    const char *name;
    TemplateSearch search;
};
inline constexpr Nat4Monster kNat4Monsters[8] = {
    {"Kinki", {"RR-Nat4Kinki.bmp", 30, searchRect(948, 426, 965, 446)}},
    {"Martina", {"RR-Nat4Martina.bmp", 30, searchRect(1084, 464, 1098, 483)}},
    {"Tablo", {"RR-Nat4Tablo.bmp", 30, searchRect(1065, 439, 1079, 453)}},
    {"Leah", {"RR-Nat4Leah.bmp", 30, searchRect(1070, 427, 1086, 443)}},
    {"Molly", {"RR-Nat4Molly.bmp", 30, searchRect(957, 434, 972, 449)}},
    {"Iris", {"RR-Nat4Iris.bmp", 30, searchRect(977, 427, 997, 440)}},
    {"Amarna", {"RR-Nat4Amarna.bmp", 30, searchRect(1060, 455, 1079, 471)}},
    {"Liebli", {"RR-Nat4Liebli.bmp", 30, searchRect(890, 452, 909, 465)}},
};

// The account reset.
inline constexpr TemplateSearch kStartSkip{"RR-StartSkip.bmp", 50, searchRect(1175, 665, 1272, 708)};
inline constexpr TemplateSearch kStartSkipb{"RR-StartSkipb.bmp", 50, searchRect(1175, 665, 1272, 708)};
inline constexpr TemplateSearch kDoneButton{"RiftRaid-DoneButton.bmp", 50, searchRect(1051, 18, 1108, 35)};
inline constexpr TemplateSearch kOKSummonerName{"RR-OKSummonerName.bmp", 30, searchRect(879, 185, 925, 214)};
inline constexpr TemplateSearch kNickNameUsed{"RR-NickNameAlreadyUsed.bmp", 30, searchRect(646, 267, 729, 287)};
inline constexpr TemplateSearch kOKSummonerNameExist{"RR-OKSummonerNameExist.bmp", 30, searchRect(433, 275, 494, 288)};
inline constexpr TemplateSearch kLevel50{"RR-Level50.bmp", 30, searchRect(153, 38, 229, 52)};
inline constexpr TemplateSearch kSettingsAccount{"SW-SettingsAccount.bmp", 30, searchRect(578, 38, 665, 65)};
inline constexpr TemplateSearch kKeyDoesntMatch{"RR-KeyDoesntmatch.bmp", 30, searchRect(581, 267, 653, 283)};
inline constexpr TemplateSearch kConfirmReset{"RR-ConfirmReset.bmp", 30, searchRect(449, 247, 512, 262)};
inline constexpr int kKeyDigitX[6] = {586, 604, 621, 637, 656, 672};
inline constexpr const char *kKeyDigitFiles[10] = {"RR-Key0.bmp", "RR-Key1.bmp", "RR-Key2.bmp", "RR-Key3.bmp",
                                                  "RR-Key4.bmp", "RR-Key5.bmp", "RR-Key6.bmp", "RR-Key7.bmp",
                                                  "RR-Key8.bmp", "RR-Key9.bmp"};
constexpr QRect keyDigitRect(int position) // 0..5
{
    return searchRect(kKeyDigitX[position], 345, kKeyDigitX[position] + 22, 373);
}

// Every search above, for the template manifest.
QList<TemplateSearch> summonSearches();

} // namespace qv::reroll::assets
