#include "vision/manifest.h"

#include <QMap>
#include <algorithm>

namespace qv {

namespace {

std::vector<ManifestEntry> &entries()
{
    static std::vector<ManifestEntry> list;
    return list;
}

// The searches of the start loop and of the screen watchdogs (dispatcher, error watchdog, return
// home, banner closer). Activity units register their own next to their code.
const bool kStartLoop = registerSearches("Start loop", {
    {"SW-Batalha.bmp", 30, searchRect(677, 665, 758, 693)},
    {"Open-BeforeMain.bmp", 20, searchRect(629, 300, 659, 332)},
    {"SW-BatalhaBR.bmp", 20, searchRect(670, 667, 707, 694)},
    {"RTA-Battle.bmp", 20, searchRect(1000, 314, 1039, 339)},
    {"RiftScreen.bmp", 30, searchRect(71, 8, 128, 32)},
    {"Rift-MakeParty.bmp", 20, searchRect(874, 467, 906, 495)},
    {"Batalha.bmp", 30, searchRect(1031, 516, 1080, 532)},
    {"Runa-MainScreen.bmp", 20, searchRect(802, 66, 839, 82)},
    {"Artef-MainScreen.bmp", 20, searchRect(940, 62, 977, 78)},
    {"AutoFarm-RepeatBattle.bmp", 20, searchRect(1038, 555, 1093, 567)},
    wholeScreen("RR-SetaAmarela.bmp"),
});

const bool kWatchdog = registerSearches("Screen watchdog", {
    {"DownloadDados.bmp", 20, searchRect(426, 291, 484, 302)},
    {"DownloadDadosYes.bmp", 20, searchRect(491, 477, 531, 502)},
    {"DownloadDadosb.bmp", 20, searchRect(425, 291, 488, 303)},
    {"DownloadDadosc.bmp", 20, searchRect(426, 270, 487, 284)},
    wholeScreen("BS5-TelaInicial.bmp"),
    wholeScreen("BS5-TelaInicialb.bmp"),
    {"BS5-TelaInicialc.bmp", 20, searchRect(101, 97, 129, 124)},
    wholeScreen("BS-TelaInicial.bmp"),
    {"BS5-TelaIniciald.bmp", 50, searchRect(107, 93, 125, 114)},
    wholeScreen("RR-SetaAmarela.bmp"),
    {"SW-PegarEnergy.bmp", 50, searchRect(119, 130, 1189, 578)},
    {"SW-PerfilWindow.bmp", 30, searchRect(598, 46, 641, 57)},
    {"AutoFarm-Replay.bmp", 20, searchRect(637, 605, 675, 632)},
    {"RTA-SL-OKReward.bmp", 20, searchRect(618, 553, 650, 567)},
    {"RTA-ChampionScreen.bmp", 20, searchRect(632, 33, 653, 56)},
    {"TelaRefil.bmp", 30, searchRect(486, 431, 520, 451)},
    {"YesPurchase.bmp", 20, searchRect(494, 422, 533, 449)},
    {"OK-Rainbowmon.bmp", 20, searchRect(615, 528, 654, 552)},
    {"OK-Rainbowmon.bmp", 20, searchRect(615, 573, 654, 597)},
    {"Raid-Enchant.bmp", 20, searchRect(721, 497, 774, 509)},
    {"Raid-Sell.bmp", 20, searchRect(509, 478, 543, 496)},
    {"Arena-Talling.bmp", 30, searchRect(372, 327, 431, 350)},
    {"Arena-Tallingb.bmp", 30, searchRect(679, 229, 743, 243)},
    {"Arena-Tallingc.bmp", 30, searchRect(678, 225, 741, 241)},
    {"SW-Masmorra.bmp", 20, searchRect(617, 641, 650, 667)},
    {"FimDungeon.bmp", 20, searchRect(227, 344, 282, 383)},
    {"FimDungeon.bmp", 30, searchRect(267, 342, 300, 379)},
    {"NoRevive.bmp", 20, searchRect(794, 446, 857, 471)},
    {"RiftLostBattle.bmp", 20, searchRect(412, 81, 443, 127)},
    {"RiftWinBattle.bmp", 20, searchRect(435, 58, 474, 130)},
    {"AutoFarm-ChoiceScreenWorldMap.bmp", 20, searchRect(842, 149, 884, 175)},
    {"AutoFarm-ChoiceScreenDimension.bmp", 20, searchRect(1029, 150, 1066, 177)},
    wholeScreen("SW-Cairos.bmp"),
    {"Back-MAP.bmp", 50, searchRect(1177, 633, 1246, 698)},
    {"Arena-Close.bmp", 20, searchRect(1133, 40, 1162, 69)},
    {"Arena-Close.bmp", 20, searchRect(1110, 85, 1139, 114)},
    {"MonsterInfo.bmp", 30, searchRect(322, 165, 366, 175)},
    {"SW-LoginExpired.bmp", 30, searchRect(501, 268, 569, 280)},
    {"LowEndDevice.bmp", 30, searchRect(607, 153, 662, 177)},
    {"SW-Lowenddevices.bmp", 20, searchRect(551, 155, 608, 178)},
    {"SW-DontShowAgain.bmp", 20, searchRect(569, 364, 613, 375)},
    {"Arena-Entrar.bmp", 50, searchRect(397, 344, 424, 362)},
    {"Arena-Entrarb.bmp", 50, searchRect(397, 344, 424, 362)},
    {"Rift-UnavailableScreen.bmp", 20, searchRect(460, 222, 501, 251)},
    {"Predator-Screen.bmp", 30, searchRect(362, 358, 422, 370)},
    {"RR-TapUserProfile.bmp", 30, searchRect(201, 237, 260, 250)},
    {"SW-FullGrindScreen.bmp", 20, searchRect(653, 223, 718, 246)},
    wholeScreen("SW-FullGrindNo.bmp"),
    {"unstablenet.bmp", 20, searchRect(389, 243, 448, 267)},
    wholeScreen("ErroRedeScreen.bmp"),
    wholeScreen("ErroRedeYes.bmp"),
    {"RR-RoadToVictoryBanner.bmp", 20, searchRect(850, 231, 1117, 244)},
    {"RR-StorageScreen.bmp", 20, searchRect(612, 40, 697, 52)},
    {"RR-ProfileBuild.bmp", 20, searchRect(578, 674, 635, 686)},
    {"RaidRun.bmp", 20, searchRect(117, 57, 152, 90)},
    wholeScreen("SW-FailedToRecoverScreen.bmp"),
    wholeScreen("SW-OKFailedToRecover.bmp"),
    {"ExpOKSlotsFull.bmp", 20, searchRect(614, 414, 648, 440)},
    {"RiftCloseMob.bmp", 20, searchRect(1158, 0, 1186, 22)},
    wholeScreen("RiftCloseChat.bmp"),
    wholeScreen("LV40-GO.bmp"),
    wholeScreen("ClosePurchaseItemYesC.bmp"),
    {"Arena-LeagueRewardScreen.bmp", 20, searchRect(499, 70, 553, 95)},
    {"Arena-WeeklyRewardScreen.bmp", 20, searchRect(478, 64, 524, 90)},
    {"RTA-SeasonRewardScreen.bmp", 20, searchRect(695, 75, 756, 87)},
    {"RTA-LeaguePlacement.bmp", 30, searchRect(474, 133, 629, 171)},
    {"RTA-LeaguePlacementb.bmp", 30, searchRect(382, 124, 482, 144)},
    {"AutoFarm-InventorySpace.bmp", 30, searchRect(442, 526, 522, 546)},
    {"SW-NoManaScreen.bmp", 20, searchRect(758, 238, 817, 265)},
    {"SW-PFailedScreenOK.bmp", 20, searchRect(614, 414, 654, 439)},
    {"SW-EndCrystalScreen.bmp", 20, searchRect(676, 243, 736, 268)},
    wholeScreen("SW-EndEnergyDimension.bmp"),
    wholeScreen("SW-EndCrystalMsgNo.bmp"),
    wholeScreen("LostConnectionScreen.bmp"),
    wholeScreen("LostConnectionYes.bmp"),
    wholeScreen("GrowthPackScreen.bmp"),
    wholeScreen("GrowthPackOK.bmp"),
    wholeScreen("GuildWeekRewardScreen.bmp"),
    wholeScreen("GuildWeekRewardOK.bmp"),
    wholeScreen("SW-PFailedScreen.bmp"),
    {"FailedConnNetScreen.bmp", 20, searchRect(411, 243, 478, 266)},
    {"FailedConnNetScreenb.bmp", 20, searchRect(411, 243, 478, 266)},
    {"OKUpdateNotice.bmp", 20, searchRect(614, 456, 648, 482)},
    {"DownloadDados.bmp", 20, searchRect(407, 270, 486, 283)},
    wholeScreen("Arena-WeekEndArenaScreen.bmp"),
    wholeScreen("Arena-WeekEndArenaOK.bmp"),
    {"SW-AvisoReina.bmp", 30, searchRect(1115, 448, 1143, 472)},
    {"RiftRaid-InvitationSent.bmp", 20, searchRect(614, 414, 658, 439)},
    {"RiftRaid-InviteSearch.bmp", 20, searchRect(988, 176, 1031, 201)},
    {"SW-ArenaTalling.bmp", 30, searchRect(705, 221, 792, 245)},
    {"UpdateSW.bmp", 20, searchRect(393, 201, 457, 225)},
    {"UpdateSW-Atualizar.bmp", 30, searchRect(887, 295, 912, 310)},
    {"UpdateSW-Atualizarb.bmp", 30, searchRect(903, 292, 946, 305)},
    {"UpdateSW-Atualizarc.bmp", 30, searchRect(885, 289, 914, 304)},
    {"UpdateSW-Atualizard.bmp", 30, searchRect(1122, 178, 1164, 187)},
    {"Sw-Abrir.bmp", 30, searchRect(905, 286, 958, 309)},
    {"Sw-AbrirB.bmp", 30, searchRect(910, 294, 951, 306)},
    {"Sw-Play.bmp", 30, searchRect(924, 294, 954, 309)},
    {"UpdateSW-Jogar.bmp", 20, searchRect(909, 299, 951, 310)},
    {"RR-ReceberElvenRanger.bmp", 30, searchRect(726, 523, 804, 556)},
    {"RR-AngelmonReward.bmp", 30, searchRect(587, 307, 614, 338)},
    {"RR-BladeRuneReward.bmp", 30, searchRect(674, 203, 691, 216)},
    {"RR-MSReward.bmp", 30, searchRect(561, 276, 588, 307)},
    {"RR-FatalRuneReward.bmp", 30, searchRect(671, 200, 695, 227)},
    {"RR-ExpReward.bmp", 30, searchRect(718, 302, 736, 318)},
    {"RR-MSEnergyReward.bmp", 30, searchRect(545, 292, 568, 312)},
    {"RR-EnergyRuneReward.bmp", 30, searchRect(665, 210, 682, 224)},
    {"RR-LDScrollReward.bmp", 30, searchRect(612, 285, 642, 309)},
    {"Back-RTA.bmp", 20, searchRect(1193, 625, 1228, 656)},
    {"RTA-Close.bmp", 20, searchRect(1110, 49, 1139, 77)},
    {"RTA-CloseSL.bmp", 20, searchRect(1126, 7, 1154, 35)},
    {"Dim-Close.bmp", 20, searchRect(1107, 26, 1134, 53)},
    {"Dim-Close2.bmp", 20, searchRect(1183, 70, 1219, 95)},
    {"Cancel-Toa.bmp", 20, searchRect(1084, 627, 1139, 641)},
    {"Cancel-Toab.bmp", 20, searchRect(1085, 649, 1140, 662)},
    {"TOA-Close.bmp", 20, searchRect(1074, 45, 1101, 72)},
    {"TOA-Close.bmp", 20, searchRect(1105, 45, 1132, 72)},
    {"Dim-Voltar.bmp", 60, searchRect(1183, 72, 1234, 114)},
    {"ClosePurchase.bmp", 20, searchRect(600, 602, 635, 629)},
    {"SW-ReturnDungeon.bmp", 20, searchRect(1043, 561, 1077, 588)},
    {"SW-ReturnBeast.bmp", 20, searchRect(1041, 548, 1079, 575)},
    {"RiftNoNewSession.bmp", 20, searchRect(724, 414, 771, 442)},
    {"RiftCloseJoin.bmp", 20, searchRect(1097, 20, 1124, 48)},
    {"RiftCloseJoin.bmp", 20, searchRect(1111, 48, 1138, 76)},
    {"RiftCloseRepeat.bmp", 20, searchRect(1120, 46, 1148, 74)},
    {"RiftCancelStartBattle.bmp", 20, searchRect(1086, 636, 1124, 663)},
    {"Rift-MainScreenClose.bmp", 20, searchRect(1224, 0, 1252, 22)},
    {"SW-FullRuneClose.bmp", 20, searchRect(1224, 0, 1252, 26)},
    {"Runa-CloseManageRune.bmp", 20, searchRect(1231, -3, 1259, 24)},
    {"Runa-PowerUpButton.bmp", 20, searchRect(1145, 227, 1202, 251)},
    {"Runa-ManageButton.bmp", 20, searchRect(1111, 501, 1158, 511)},
    {"ClosePurchaseItemScreen.bmp", 20, searchRect(347, 217, 381, 245)},
    {"ClosePurchaseItemYes.bmp", 20, searchRect(491, 456, 532, 484)},
    {"SW-ArenaReward.bmp", 30, searchRect(650, 75, 712, 88)},
    {"SW-NewMonth.bmp", 30, searchRect(501, 83, 567, 97)},
    {"SW-Start-Close.bmp", 30, searchRect(1137, 90, 1171, 129)},
    {"SW-ToaClearReward2x.bmp", 30, searchRect(1097, 26, 1116, 43)},
    {"RR-LevelUp.bmp", 30, searchRect(719, 301, 745, 343)},
    {"SW-PackEvent.bmp", 20, searchRect(986, 135, 1013, 162)},
    {"SW-PackEvent.bmp", 20, searchRect(1111, 16, 1138, 43)},
    {"SW-PackEvent.bmp", 20, searchRect(1111, 33, 1138, 60)},
    {"SW-PackNewMonsterRobot.bmp", 30, searchRect(1167, 19, 1202, 50)},
    {"SW-PackHallo2021.bmp", 30, searchRect(1125, 45, 1147, 72)},
    {"SW-SWC2021pack.bmp", 30, searchRect(1116, 16, 1135, 35)},
    {"SW-PackBeachTransmog.bmp", 30, searchRect(1121, 44, 1148, 71)},
    {"SW-PackHolidaysTransmog.bmp", 30, searchRect(1123, 45, 1163, 82)},
    {"SW-HolidaySpecialPack.bmp", 10, searchRect(1114, 21, 1149, 59)},
    {"SW-TransmogIdolStar.bmp", 10, searchRect(1122, 47, 1162, 90)},
    {"SW-SpringPack.bmp", 10, searchRect(1102, 17, 1135, 54)},
    {"SW-NewMonsterUpdate.bmp", 10, searchRect(1189, 19, 1221, 48)},
    {"SW-NomeEllia.bmp", 10, searchRect(1141, 541, 1183, 557)},
    {"SW-TransmogsAniv.bmp", 10, searchRect(1119, 47, 1161, 88)},
    {"SW-UpdateSpecialPack7.bmp", 10, searchRect(1101, 19, 1126, 42)},
    {"Sw-BannerAniversario.bmp", 10, searchRect(1101, 12, 1129, 43)},
    {"Sw-BannerFriendship.bmp", 10, searchRect(1106, 18, 1129, 44)},
    {"Sw-BannerSummonerPack.bmp", 10, searchRect(1099, 30, 1122, 56)},
    {"Dim-StartBattle.bmp", 20, searchRect(865, 562, 903, 590)},
    {"Inicio-UpdateSpecialPack.bmp", 30, searchRect(1140, 30, 1168, 57)},
    {"SW-CloseMensalEvent.bmp", 20, searchRect(1133, 19, 1160, 47)},
    {"SW-CloseMensalEvent.bmp", 20, searchRect(1097, 20, 1124, 48)},
    {"CloseOfferPack.bmp", 20, searchRect(1008, 122, 1036, 149)},
    {"CloseOfferPack.bmp", 20, searchRect(1133, 40, 1161, 67)},
    {"CloseImmemorialPack.bmp", 20, searchRect(1135, 0, 1163, 27)},
    wholeScreen("NoPurchase.bmp"),
    {"SW-IntermediatePack.bmp", 20, searchRect(488, 48, 544, 73)},
    {"SW-AvisoMinimizar.bmp", 30, searchRect(790, 178, 844, 201)},
    {"MonsterGrowthPack.bmp", 20, searchRect(970, 144, 998, 172)},
    {"MonsterGrowthPack.bmp", 20, searchRect(1222, 34, 1250, 62)},
    wholeScreen("MonsterGrowthPackYes.bmp"),
    {"CloseOfferX.bmp", 60, searchRect(775, 55, 805, 85)},
    {"RR-GrowthPackage.bmp", 30, searchRect(502, 90, 584, 109)},
    {"SW-SiegeRewards.bmp", 30, searchRect(673, 77, 719, 87)},
    {"Dim-Max2ndAwak.bmp", 30, searchRect(425, 238, 468, 252)},
    {"SW-CloseSpecialBenefits.bmp", 30, searchRect(1126, 12, 1156, 41)},
    {"SW-PackTranscendentalAniv.bmp", 30, searchRect(1101, 27, 1125, 50)},
    {"SW-15-DayCheckin.bmp", 20, searchRect(1109, 24, 1130, 41)},
    {"SW-EndNow.bmp", 30, searchRect(588, 269, 627, 285)},
    {"SW-TOACleared.bmp", 30, searchRect(1094, 14, 1115, 37)},
    {"SW-CloseIntermediatePack.bmp", 30, searchRect(1100, 8, 1118, 28)},
    {"ColabFalando.bmp", 30, searchRect(186, 545, 228, 557)},
    {"ColabFalandob.bmp", 30, searchRect(179, 546, 216, 557)},
    {"ClosePurchase30Crystal.bmp", 20, searchRect(480, 270, 537, 282)},
    {"CloseShop.bmp", 20, searchRect(625, 64, 677, 74)},
    {"QuizEvent-Title.bmp", 20, searchRect(563, 42, 602, 70)},
    {"SW-Lv40.bmp", 20, searchRect(651, 141, 696, 152)},
    {"GVGPVE-AlreadyStarted.bmp", 20, searchRect(393, 226, 450, 242)},
    {"SiegeFinish.bmp", 20, searchRect(435, 79, 473, 108)},
    {"SiegeFinish.bmp", 20, searchRect(435, 321, 473, 350)},
    {"SiegeFinish.bmp", 20, searchRect(435, 276, 473, 305)},
    {"TOADefeated.bmp", 20, searchRect(412, 80, 449, 137)},
    {"TOADefeated.bmp", 20, searchRect(412, 277, 449, 334)},
    {"WB-Derrotado.bmp", 30, searchRect(625, 327, 655, 344)},
});

} // namespace

bool registerSearches(const char *group, std::initializer_list<TemplateSearch> searches)
{
    for (const auto &s : searches)
        entries().push_back({group, s});
    return true;
}

const std::vector<ManifestEntry> &manifest()
{
    (void)kStartLoop;
    (void)kWatchdog;
    return entries();
}

QString describeSearch(const TemplateSearch &s)
{
    if (s.whole())
        return QStringLiteral("t%1 whole").arg(s.tolerance);
    const QRect &r = s.area;
    return QStringLiteral("t%1 (%2,%3)-(%4,%5)")
        .arg(s.tolerance)
        .arg(r.x())
        .arg(r.y())
        .arg(r.x() + r.width())
        .arg(r.y() + r.height());
}

QStringList manifestTemplateNames()
{
    QStringList names;
    for (const auto &e : manifest()) {
        const QString n = QString::fromUtf8(e.search.file);
        if (!names.contains(n))
            names << n;
    }
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return names;
}

QStringList manifestLines()
{
    QMap<QString, QStringList> byName;
    for (const auto &e : manifest()) {
        QStringList &searches = byName[QString::fromUtf8(e.search.file)];
        const QString d = describeSearch(e.search);
        if (!searches.contains(d))
            searches << d;
    }
    QStringList lines;
    for (const QString &name : manifestTemplateNames())
        lines << name + QLatin1Char('\t') + byName.value(name).join(QStringLiteral("; "));
    return lines;
}

} // namespace qv
