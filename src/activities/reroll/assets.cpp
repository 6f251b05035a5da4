#include "activities/reroll/assets.h"
#include "activities/reroll/summonassets.h"

#include <iterator>

namespace qv::reroll::assets {

namespace {
constexpr TemplateSearch S(const char *file, int tolerance, int x1, int y1, int x2, int y2)
{
    return {file, tolerance, searchRect(x1, y1, x2, y2)};
}
} // namespace

const QList<TemplateSearch> &speakers()
{
    static const QList<TemplateSearch> list{
        S("RR-ElliaFalando2.bmp", 30, 80, 541, 136, 555),
        S("RR-DurandFalando.bmp", 30, 112, 545, 173, 560),
        S("RR-LycanaFalando.bmp", 30, 276, 607, 347, 625),
        S("RR-LycanaFalandob.bmp", 30, 105, 545, 170, 559),
        S("RR-TaihanFalando.bmp", 30, 96, 543, 164, 560),
        S("RR-StrangeGirlFalando.bmp", 30, 98, 544, 177, 559),
        S("RR-KazanFalando.bmp", 30, 96, 545, 158, 559),
        S("RR-ShaiFalando.bmp", 30, 100, 545, 138, 559),
        S("RR-DarkSummonerFalando.bmp", 30, 173, 545, 274, 562),
        S("RR-ElheilFalando.bmp", 30, 105, 545, 150, 558),
        S("RR-SylvanFalando.bmp", 30, 96, 544, 142, 558),
    };
    return list;
}

const QList<ScreenAnswer> &guideScreens()
{
    static const QList<ScreenAnswer> list{
        {S("RR-CheckTheSkills.bmp", 30, 916, 212, 984, 226), {{1074, 83}}},
        {S("RR-DetailedSettings.bmp", 30, 119, 301, 162, 315), {{50, 490}}},
        {S("RR-DetailedSettingsb.bmp", 30, 728, 220, 774, 234), {{988, 124}, {1122, 70}}},
        {S("RR-TapPinpoint.bmp", 30, 807, 398, 878, 414), {}},
        {S("RR-TapPrepare.bmp", 30, 556, 401, 607, 414), {{754, 576}}},
        {S("RR-TapPrepareB.bmp", 30, 614, 368, 666, 385), {{757, 580}}},
        {S("RR-FriendsMonster.bmp", 30, 820, 240, 870, 254), {}},
        {S("RR-FriendsMonsterScreen.bmp", 30, 660, 63, 715, 79), {{642, 632}}},
        {S("RR-MonsterSearch.bmp", 30, 117, 319, 165, 337), {{51, 563}}},
        {S("RR-MonsterSearchScreen.bmp", 30, 705, 49, 772, 65), {{640, 656}}},
        // Searched at one point: a few pixels of room around it.
        {S("RR-MonsterDetailedSettings.bmp", 30, 985, 120, 1000, 135), {}},
        {S("RR-Tap.bmp", 30, 397, 402, 432, 418), {}},
        {S("RR-TapReplay.bmp", 30, 200, 513, 269, 525), {{349, 389}}},
    };
    return list;
}

const QList<ScreenAnswer> &progressScreens()
{
    static const QList<ScreenAnswer> list{
        {S("RR-PowerUpCircle.bmp", 30, 896, 46, 970, 65), {{1234, 54}}},
        {S("RR-TapUserProfile.bmp", 30, 201, 237, 260, 250), {{192, 72}}},
        {S("RR-SelectTarget.bmp", 30, 507, 393, 574, 408), {{430, 194}}},
        {S("RR-SelectTargetAlly.bmp", 30, 407, 179, 447, 187), {{720, 471}}},
        {kAddMentor, {{1229, 23}}},
        {S("RR-LegendaryScroll.bmp", 30, 542, 196, 616, 209), {{641, 510}}},
    };
    return list;
}

const QList<ScreenAnswer> &lateScreens()
{
    static const QList<ScreenAnswer> list{
        {S("RR-CompleteQuest.bmp", 30, 471, 311, 541, 325), {{534, 481}}},
        {S("RR-Shop.bmp", 30, 113, 13, 160, 28), {{1226, 27}}},
        {S("RR-AssignAllSlots.bmp", 30, 739, 225, 814, 241), {{753, 470}, {75, 621}}},
        {S("RR-BossSkills.bmp", 30, 1068, 213, 1136, 224), {}},
        {S("RR-Pause.bmp", 30, 559, 293, 594, 307), {{45, 671}}},
    };
    return list;
}

const QList<RewardChoice> &finalRewards()
{
    using E = RewardEffect;
    static const QList<RewardChoice> list{
        {S("RR-ReceberElvenRanger.bmp", 30, 726, 523, 804, 556), E::ElvenRanger},
        {S("RR-AngelmonReward.bmp", 30, 587, 307, 614, 338), E::OtherReward},
        {S("RR-BladeRuneReward.bmp", 30, 674, 203, 691, 216), E::OtherReward},
        {S("RR-MSReward.bmp", 30, 561, 276, 588, 307), E::OtherReward},
        {S("RR-FatalRuneReward.bmp", 30, 671, 200, 695, 227), E::OtherReward},
        {S("RR-ExpReward.bmp", 30, 718, 302, 736, 318), E::OtherReward},
        {S("RR-MSEnergyReward.bmp", 30, 545, 292, 568, 312), E::OtherReward},
        {S("RR-EnergyRuneReward.bmp", 30, 665, 210, 682, 224), E::OtherReward},
        {S("RR-LDScrollReward.bmp", 30, 612, 285, 642, 309), E::LDScroll},
    };
    return list;
}

const QList<AreaMarker> &leftMapMarkers()
{
    static const QList<AreaMarker> list{
        {S("RR-Map1.bmp", 30, 282, 417, 314, 429), 1}, {S("RR-Map2.bmp", 30, 486, 312, 519, 328), 2},
        {S("RR-Map3.bmp", 30, 700, 359, 734, 372), 3}, {S("RR-Map4.bmp", 30, 758, 140, 792, 154), 4},
        {S("RR-Map5.bmp", 30, 1001, 258, 1035, 270), 5}, {S("RR-Map6.bmp", 30, 1092, 405, 1124, 417), 6},
    };
    return list;
}

const QList<AreaMarker> &rightMapMarkers()
{
    static const QList<AreaMarker> list{
        {S("RR-Map7.bmp", 30, 168, 550, 183, 567), 7},
        {S("RR-Map8.bmp", 10, 132, 622, 166, 636), 8},
        {S("RR-Map9.bmp", 30, 210, 436, 244, 447), 9},
    };
    return list;
}

const QList<AreaMarker> &newAreaNames()
{
    static const QList<AreaMarker> list{
        {S("RR-NewAreaMtSiz.bmp", 30, 651, 362, 687, 382), 2},
        {S("RR-NewAreaKabirRuins.bmp", 30, 639, 364, 694, 380), 3},
        {S("RR-NewAreaMtWhiteRagon.bmp", 30, 614, 288, 670, 303), 4},
        {S("RR-NewAreaTelainForest.bmp", 30, 641, 386, 692, 397), 5},
        {S("RR-NewAreaHydeniRuins.bmp", 30, 623, 369, 671, 381), 6},
        {S("RR-NewAreaTamorDesert.bmp", 30, 604, 410, 650, 422), 7},
        {S("RR-NewAreaVrofagus.bmp", 30, 535, 377, 580, 389), 8},
        {S("RR-NewAreaFaimon.bmp", 30, 585, 355, 637, 366), 9},
    };
    return list;
}

GamePoint areaPoint(int area)
{
    static const GamePoint points[10] = {{1208, 654}, {326, 370}, {530, 288}, {738, 336}, {771, 115},
                                         {1030, 239}, {1113, 384}, {1242, 606}, {87, 602},  {203, 417}};
    return points[qBound(0, area, 9)];
}

namespace {
const char *const kMentorNames[] = {"Homunculus", "Asima", "Beth", "Alicia", "Rica", "Kaki"};
}

int mentorCount() { return int(std::size(kMentorNames)); }

QList<QByteArray> mentorFiles(int mentorIndex)
{
    QList<QByteArray> files;
    if (mentorIndex < 0 || mentorIndex >= mentorCount())
        return files;
    for (const char *variant : {"", "b", "c", "d", "e", "f"})
        files << QByteArray("RR-Mentor") + kMentorNames[mentorIndex] + variant + ".bmp";
    return files;
}

const QList<BannerRow> &bannerRows()
{
    static const QList<BannerRow> rows{
        {{"RR-CreatePlayGamesProfile.bmp", 30, searchRect(212, 88, 269, 102)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-Global11YPack.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-SummerBeginPack.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-SpecialPricePack.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-UpdateSpecialPackb.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-11YearLimitedPack.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-11YearSpecialPack.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-11YearSpecialPackb.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-11YearLSLD.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-11YearTransScroll.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-UpdateSpecialPack.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-4000th-LDLSPack.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-DemonSlayerCollabPack2.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-DemonSlayerEndCollabPack.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-DemonSlayerSpecialCollabPack2.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-DemonSlayerCollabPack.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-DemonSlayerSP2.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-TransmogEvent.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-BannerDemonSlayer4.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-BannerDemonSlayer3.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-BannerDemonSlayer2.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-BannerDemonSlayer.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-GiftBox.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-BannerDemonSlayerCollab.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-BannerDemonSlayerCollab2.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-DemonSlayerCollab.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-UpdateSpecialPack.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-LegendLoginEvent.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-NewMonsterUpdateBanner.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-10YearAncTransc.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-DecSpecialPack.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-BannerTranscend102024.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-HalloweenTransmogs.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-CollabEndingSoon.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-TimeLimitedPackCollab.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-10YearLDPack.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-10YearSpecialDayPrice.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-EndCollab.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-AncientTranscPack.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-TransmWinterField.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-TranscPack.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-RenewalLD.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-TranscendentePack.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-FecharBannerSpecialPack.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-FecharBannerBlackFriday.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-OKCrystals.bmp", 30, searchRect(614, 418, 661, 441)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-StarterPackNo.bmp", 30, searchRect(471, 270, 520, 282)}, {{753, 433}}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-FechaPackAngelmon.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-PackFebSpecial.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-NovemberSpecialPack.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-SummonersWay.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-SummonersWayb.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-ClosePackSummertime.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-CloseSpecialLunarPack.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-CloseEvent.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-CloseCollabEvent3.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-CloseCollabEvent4.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-CloseCollabEvent5.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-CloseCollabEventTheWitcher.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-CollabEndSoon.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-BannerGoddessAmeriasBlessing.bmp", 20, searchRect(1124, 29, 1142, 50)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-SpecialEventItemLD.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-Difficulty.bmp", 30, searchRect(714, 128, 755, 140)}, {{644, 432}, {1241, 61}}, 0, TemplateSearch{"RR-DifficultyOK.bmp", 30, searchRect(616, 419, 653, 439)}, false},
        {{"RR-DifficultyOK.bmp", 30, searchRect(616, 419, 653, 439)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"Back-MAP.bmp", 50, searchRect(1177, 633, 1246, 698)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-HiveSignUp.bmp", 30, searchRect(752, 106, 792, 116)}, {{954, 57}}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-BannerTransmog.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"Jellybean-Chest.bmp", 30, searchRect(560, 280, 720, 400)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"Collab-EventOpen.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"Inicio-UpdateSpecialPack.bmp", 30, searchRect(1140, 30, 1168, 57)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-MSBanner.bmp", 20, searchRect(559, 313, 606, 325)}, {{1003, 269}, {1130, 44}}, 1000, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-CloseBannerWitcherCollab.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-CloseBannerSpecialPackage.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-CloseBannerSpecialPrice.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-CloseEventHalloween.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-BannerWinterField.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-EventDungeon.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-EventDungeonOpen.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-CollabSpecialPack.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-CollabTranscend.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-EventMissionOpen.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-CloseCollabEvent9aniv.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-CloseCollabokreward.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-CloseCollabACSpecialPack.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-CloseCollabEvent.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-NewUserBannerb.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-SWCSpecialPack.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"Banner-GuildNewContent.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-BlessingBanner.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-PackTranscendentalAniv.bmp", 30, searchRect(1101, 27, 1125, 50)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-PackLD9Year.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-LeaveReview.bmp", 30, searchRect(480, 430, 560, 455)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-GrowthPack.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-GrowthPack2.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-CloseGrowthPack.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-YourMonsterMsg.bmp", 30, searchRect(614, 418, 661, 441)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-GrowthPackage.bmp", 30, searchRect(502, 90, 584, 109)}, {{1226, 27}}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-SpecialBenefitsBanner.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-NewUserBanner.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-PurchaseItemScreen.bmp", 30, searchRect(560, 90, 720, 110)}, {{788, 69}}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-PurchaseItemScreenB.bmp", 30, searchRect(560, 90, 720, 110)}, {{788, 69}}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-PurchaseItemNo.bmp", 30, searchRect(740, 420, 800, 445)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-OKPack.bmp", 30, searchRect(614, 418, 661, 441)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-CloseHolidayPack.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"UpdateSW-Atualizar.bmp", 30, searchRect(887, 295, 912, 310)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"UpdateSW-Atualizarb.bmp", 30, searchRect(903, 292, 946, 305)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"UpdateSW-Atualizarc.bmp", 30, searchRect(885, 289, 914, 304)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"Sw-Abrir.bmp", 30, searchRect(905, 286, 958, 309)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"DownloadDados.bmp", 20, searchRect(426, 291, 484, 302)}, {}, 0, TemplateSearch{"DownloadDadosYes.bmp", 20, searchRect(491, 477, 531, 502)}, true},
        {{"DownloadDadosYes.bmp", 20, searchRect(491, 477, 531, 502)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"DownloadDadosb.bmp", 20, searchRect(425, 291, 488, 303)}, {{531, 502}}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"Inicio-FecharAnuncios.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"Inicio-FecharAnuncios2.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"Inicio-FecharAnuncios3.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"FailedConnNetScreen.bmp", 20, searchRect(411, 243, 478, 266)}, {{640, 430}}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"FailedConnNetScreenb.bmp", 20, searchRect(411, 243, 478, 266)}, {{640, 430}}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"NetConnDelayedScreen.bmp", 30, searchRect(691, 229, 742, 238)}, {{532, 476}}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"NetConnDelayedScreenb.bmp", 30, searchRect(691, 229, 742, 238)}, {{532, 476}}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-SWCChampion.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-NewMonthBegin.bmp", 30, searchRect(590, 560, 690, 590)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-SpecialGift.bmp", 30, searchRect(590, 420, 690, 445)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-SummonersWayScreen.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"CollabEventBannerb.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"CollabEventBanner.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"AC-CollabEventBanner.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"AC-AssassinsMission.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"LeaderSkillScreen.bmp", 10, searchRect(681, 248, 754, 263)}, {}, 0, TemplateSearch{"ExpStartYes.bmp", 20, searchRect(491, 414, 531, 439)}, true},
        {{"ExpStartYes.bmp", 20, searchRect(491, 414, 531, 439)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-CloseShop.bmp", 30, searchRect(1200, 10, 1250, 45)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-NewStageComming.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"Banner-Exclusivepack.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"Banner-ExclusiveScroll.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"Banner-TranscendencePackage.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"Banner-SpecialLimited0823.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"Banner-Pack1023.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-BannerAoAbrir.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-FailedConnectServer.bmp", 30, searchRect(344, 207, 400, 220)}, {{642, 477}}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-FechaBannerEvento.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-FechaBannerEvento1.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-Collect.bmp", 30, searchRect(590, 560, 690, 590)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-ElliaFalando.bmp", 30, searchRect(1137, 539, 1209, 564)}, {{39, 574}}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-10YearFireworks.bmp", 30, searchRect(1180, 640, 1270, 705)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-10YearClaimGift.bmp", 30, searchRect(590, 500, 690, 530)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-10YearTranscendPack.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-CloseScreenPack.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-CollectDownload.bmp", 30, searchRect(590, 500, 690, 530)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-Collect.bmp", 30, searchRect(590, 560, 690, 590)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-OKMonthSpecialGift.bmp", 30, searchRect(590, 420, 690, 445)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-CloseScreenNow.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"RR-CloseScreenNowb.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-FailedConnectNet.bmp", 30, searchRect(411, 243, 478, 266)}, {{640, 430}}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-NetworkDelayed.bmp", 30, searchRect(691, 229, 742, 238)}, {{532, 476}}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
        {{"SW-WindowMissionScreen.bmp", 20, searchRect(1080, 10, 1200, 120)}, {}, 0, TemplateSearch{nullptr, 0, QRect()}, false},
    };
    return rows;
}

QList<TemplateSearch> all()
{
    QList<TemplateSearch> out{
        kHome, kBackMap, kRun, kRunb, k10TimeSummon, kArrow, kArrowc, kElliaTalking, kElliaYesPowerUp,
        kColabTalking, kColabTalkingb, kAlreadyUsed, kCancelToa, kCancelToab, kExpLevel, kExpLv1, kOKMonster,
        kVerifyFixQuest, kContinueAfterQuest, kLoginWithoutGuest, kServerScreenPTBR, kServerScreen, kSignGuest,
        kCreateGameName, kCreatePlayGamesProfile, kFacebook, kChooseAccountPlayGames, kSignGuestConfirm,
        kOpenBeforeMain, kAllyTarget, kAllyTargetb, kFailedConnectServer, kMsgStageClosed, kOKMsgStageClosed,
        kClearStageBefore, kPlayAuto, kPlayAuto2, kPlayAuto3, kOKCharacters, kSkill, kSkillb, kSkillc,
        kGreenTarget, kGreenTargetb, kYellowTarget, kRedTarget, kAutoDisabled, kOKDropMob, kCloseButton, kLevelUp,
        kQuitStage, kNextStage, kNextStageb, kReplayDG, kReplayDGb, kNextStageDisabled2, kNextStageDisabled,
        kReturnDungeon, kStartBattle, kLeaderSkill, kExpStartYes, kNewArea, kSummonhenge, kAnivScrollSelected,
        kAnivOpenEvent, kInboxb, kInbox, kGiftInboxScreen, kGiftElvenRanger, kGiftElvenRangerb, kGiftElvenRangerc,
        kStartClose, kProgression, kExclusiveSummoning, kDQExclusiveSummon, kGoSummonhenge, kStartBattleDisabled,
        kFirstMaxLevel, kSummonersName, kKeyReset, kFinalReward, kVictory, kSellRune, kDefeated, kNoRevive, kArrowTop, kPinPoint,
        kAttributeRelation, kContinueQuest, kGiftInbox, kCrystals, kDefeatedAny, kCantCollect, kSkip, kSkipb,
        kTelaRefil, kEnergiaBau, kRefilGiftScreen, kSlotEmpty, kSlotEmptyb, kSlotEmptyc, kSlotEmptyd,
        kFriendsMonsterScreen, kFriendsMonsterEmpty, kAlreadyUsedMonster, kFriend, kFriendb, kMentorButton,
        kMentorMsgSupport, kMentorExceeded, kOKAddMentor, kLastMentor, kAddMentor, kExpMonsterStorageb,
        kEnergyBattle, kStage1Scenery, kStage7Scenery, kAnivInboxCollect, kInboxCollected, kAnivInboxCollected,
        kLDScroll, kLDScrollb, kLDScrollc, kMSCouncilb, kMSCouncil, kPergSummon, kInfoButton, kStorageScreen,
        kProfileBuild, kMap0,
    };
    for (int slot = 0; slot < 4; ++slot)
        for (const char *file : kEmptySlotFiles)
            out << TemplateSearch{file, 30, kPartySlots[slot]};
    for (const char *stars : {"Exp-6StarBranca.bmp", "Exp-6StarAmarela.bmp", "Exp-6StarVermelha.bmp",
                              "Exp-6StarLaranja.bmp", "Exp-5StarBranca.bmp", "Exp-5StarAmarela.bmp",
                              "Exp-5StarVermelha.bmp", "Exp-5StarLaranja.bmp"})
        out << TemplateSearch{stars, 60, kLeaderSlot};
    for (const TemplateSearch &s : speakers())
        out << s;
    for (const auto *table : {&guideScreens(), &progressScreens(), &lateScreens()})
        for (const ScreenAnswer &a : *table)
            out << a.search;
    for (const RewardChoice &r : finalRewards())
        out << r.search;
    for (const auto *table : {&leftMapMarkers(), &rightMapMarkers(), &newAreaNames()})
        for (const AreaMarker &m : *table)
            out << m.search;
    // Mentor pictures are searched in any of the twelve cells of the mentor list; the first cell
    // stands for them in the manifest. The names outlive the list (searches keep a pointer).
    static const QList<QByteArray> mentors = [] {
        QList<QByteArray> names;
        for (int i = 0; i < mentorCount(); ++i)
            names += mentorFiles(i);
        return names;
    }();
    for (const QByteArray &m : mentors)
        out << TemplateSearch{m.constData(), 50, searchRect(309, 202, 379, 237)};
    out += summonSearches();
    for (const BannerRow &r : bannerRows()) {
        out << r.search;
        if (r.confirm.file)
            out << r.confirm;
    }
    return out;
}

} // namespace qv::reroll::assets

namespace qv::reroll::assets {

QList<TemplateSearch> summonSearches()
{
    QList<TemplateSearch> out{
        kEngraveSummonReset, kEngraveSummonResetEvent, kScrollLD, kScrollSWC, kLDScrollSummon, kHiveSignUp,
        kAnivScroll, kButtonSummon10x, kResultSummon10x, kAnivNotEnoughScroll, kPurchaseItemScreen,
        kPurchaseItemNo, kOKPack, kMonsterInfo, kNatDark, kNatLight, k5Star, k5Starb, k4Star, k4StarFake, k3Star,
        k3StarFake, kMonsterInfo10x, kStartSkip, kStartSkipb, kDoneButton, kOKSummonerName, kNickNameUsed,
        kOKSummonerNameExist, kLevel50, kSettingsAccount, kKeyDoesntMatch, kConfirmReset,
    };
    // Card pictures are searched on each of the ten cards; the first card stands for them.
    for (int i = 0; i < 4; ++i)
        out << TemplateSearch{k10x5StarFiles[i], i == 0 ? 60 : 50, cardStarRect(1)};
    for (const char *f : k10x4StarFiles)
        out << TemplateSearch{f, 60, cardStarRect(1)};
    out << TemplateSearch{k10x3StarFile, 60, cardStarRect(1)};
    for (const char *f : k10xLightDarkFiles)
        out << TemplateSearch{f, 30, cardElementRect(1)};
    for (const Nat4Monster &m : kNat4Monsters)
        out << m.search;
    for (const char *f : kKeyDigitFiles)
        out << TemplateSearch{f, 60, keyDigitRect(0)};
    return out;
}

} // namespace qv::reroll::assets
