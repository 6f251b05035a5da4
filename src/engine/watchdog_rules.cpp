#include "engine/watchdog_rules.h"
#include "vision/screens.h"

namespace qv {

namespace {

bool hit(const QPoint &p) { return p.x() > 0 && p.y() > 0; }

TemplateSearch S(const char *file, int tol, int x1, int y1, int x2, int y2)
{
    return {file, tol, searchRect(x1, y1, x2, y2)};
}
TemplateSearch W(const char *file) { return wholeScreen(file); }

QPoint firstFound(const QList<TemplateSearch> &alternatives, RuleEnv &env)
{
    for (const TemplateSearch &s : alternatives) {
        const QPoint p = env.find(s);
        if (hit(p))
            return p;
    }
    return {};
}

} // namespace

bool applyRule(const ScreenRule &rule, RuleEnv &env, bool *applied)
{
    if (applied)
        *applied = false;
    if (env.stopped())
        return false;
    if (rule.guard.kind == RuleGuard::Named) {
        if (!env.namedGuard(rule.guard.name))
            return false;
    } else if (rule.guard.kind != RuleGuard::Always && !env.guard(rule.guard.kind)) {
        return false;
    }
    for (const TemplateSearch &u : rule.unless)
        if (hit(env.find(u)))
            return false;
    QPoint last(1, 1);
    if (!rule.find.isEmpty()) {
        last = firstFound(rule.find, env);
        if (!hit(last))
            return false;
    }
    if (applied)
        *applied = true;
    for (const RuleStep &step : rule.steps) {
        switch (step.op) {
        case RuleOp::TapFound:
            env.tapFound(last);
            break;
        case RuleOp::Tap:
            env.tapFixed(step.x, step.y);
            break;
        case RuleOp::PlainTap:
            env.plainTap(step.x, step.y);
            break;
        case RuleOp::Wait:
            env.wait(step.x);
            break;
        case RuleOp::Recheck:
            // Some screens flash by while the game loads: only a second sighting counts.
            env.wait(step.x);
            env.capture();
            last = firstFound(rule.find, env);
            if (!hit(last))
                return false;
            break;
        case RuleOp::FindTap: {
            const QPoint p = env.find(step.search);
            if (!hit(p))
                return false;
            last = p;
            env.tapFound(p);
            break;
        }
        case RuleOp::Hook:
            if (step.hook == RuleHook::Named ? env.namedHook(step.hookName) : env.hook(step.hook))
                return true;
            break;
        case RuleOp::End:
            return true;
        }
    }
    return false;
}

WalkResult walkRules(const QList<ScreenRule> &rules, RuleEnv &env)
{
    for (const ScreenRule &rule : rules) {
        if (env.stopped())
            return WalkResult::Done;
        if (applyRule(rule, env))
            return WalkResult::Ended;
    }
    return WalkResult::Done;
}

const QList<TemplateSearch> &emulatorHomeSearches()
{
    static const QList<TemplateSearch> s{
        W("BS5-TelaInicial.bmp"),
        W("BS5-TelaInicialb.bmp"),
        S("BS5-TelaInicialc.bmp", 20, 101, 97, 129, 124),
        W("BS-TelaInicial.bmp"),
        S("BS5-TelaIniciald.bmp", 50, 107, 93, 125, 114),
    };
    return s;
}

const QList<ScreenRule> &watchdogTableA()
{
    static const QList<ScreenRule> t{
        {"AutoFarm-Replay", {screens::kAutoFarmReplay}, {hook("AutoFarmReplay")}},
        {"AutoFarm-RepeatBattle", {screens::kAutoFarmRepeatBattle},
         {hook("RepeatBattle")}},
        {"RTA-SL-OKReward", {S("RTA-SL-OKReward.bmp", 20, 618, 553, 650, 567)}, {tapFound()}},
        {"RTA-ChampionScreen", {S("RTA-ChampionScreen.bmp", 20, 632, 33, 653, 56)}, {tapAt(1046, 56), waitMs(2000)}},
    };
    return t;
}

const QList<ScreenRule> &watchdogTableB()
{
    static const QList<ScreenRule> t{
        {"TelaRefil", {screens::kTelaRefil}, {hook("PreRefil")}, guardNamed("ExpRunTagZero")},
        {"YesPurchase", {screens::kYesPurchase}, {tapFound()}},
        {"OK-Rainbowmon",
         {screens::kOKRainbowmon, screens::kOKRainbowmon2},
         {tapFound()}},
        {"Raid-Enchant", {screens::kRaidEnchant, screens::kRaidSell},
         {tapAt(856, 172)}},
        {"Arena-Talling",
         {S("Arena-Talling.bmp", 30, 372, 327, 431, 350), S("Arena-Tallingb.bmp", 30, 679, 229, 743, 243),
          S("Arena-Tallingc.bmp", 30, 678, 225, 741, 241)},
         {hook("ArenaTalling")}},
        {"SW-Masmorra", {screens::kSWMasmorra}, {hook("Masmorra")}},
        {"Battle end",
         {screens::kFimDungeon, screens::kFimDungeon2,
          screens::kNoRevive, screens::kRiftLostBattle,
          screens::kRiftWinBattle},
         {hook("BattleEnd")}},
        {"AutoFarm-ChoiceScreenWorldMap", {screens::kAutoFarmChoiceScreenWorldMap},
         {hook("ChoiceWorldMap")}},
        {"AutoFarm-ChoiceScreenDimension", {screens::kAutoFarmChoiceScreenDimension},
         {hook("ChoiceDimension")}},
        {"SW-Cairos", {W("SW-Cairos.bmp")}, {findTap(screens::kBackMAP)}},
        {"Arena-Close", {screens::kArenaClose, screens::kArenaClose2},
         {tapFound()}},
        {"Back-MAP", {screens::kBackMAP}, {tapFound()}},
        {"SW-PerfilWindow", {screens::kSWPerfilWindow}, {tapAt(648, 629)}},
        {"MonsterInfo", {S("MonsterInfo.bmp", 30, 322, 165, 366, 175)}, {tapAt(991, 99)}},
        {"BannersReroll", {}, {hook("BannersReroll")}},
    };
    return t;
}

const QList<ScreenRule> &watchdogTableC()
{
    static const QList<ScreenRule> t{
        {"SW-LoginExpired", {S("SW-LoginExpired.bmp", 30, 501, 268, 569, 280)}, {hook(RuleHook::LoginExpired)}},
        {"LowEndDevice", {S("LowEndDevice.bmp", 30, 607, 153, 662, 177)}, {tapAt(485, 372), tapAt(639, 479)}},
        {"SW-Lowenddevices", {S("SW-Lowenddevices.bmp", 20, 551, 155, 608, 178)}, {tapAt(485, 393), tapAt(640, 497)}},
        {"SW-DontShowAgain", {screens::kSWDontShowAgain}, {tapAt(482, 372), tapAt(527, 480)}},
        {"Arena-Entrar",
         {S("Arena-Entrar.bmp", 50, 397, 344, 424, 362), S("Arena-Entrarb.bmp", 50, 397, 344, 424, 362)},
         {tapAt(1080, 463)}},
        {"Rift-UnavailableScreen", {S("Rift-UnavailableScreen.bmp", 20, 460, 222, 501, 251)}, {tapAt(637, 429)}},
        {"Predator-Screen", {screens::kPredatorScreen}, {tapAt(642, 489)}},
        {"RR-TapUserProfile", {S("RR-TapUserProfile.bmp", 30, 201, 237, 260, 250)}, {tapAt(192, 72)}},
        {"SW-FullGrindScreen", {S("SW-FullGrindScreen.bmp", 20, 653, 223, 718, 246)},
         {findTap(W("SW-FullGrindNo.bmp")), hook(RuleHook::Home), endTick()}},
        {"unstablenet", {S("unstablenet.bmp", 20, 389, 243, 448, 267)}, {tapAt(531, 434)}},
        {"ErroRedeScreen", {W("ErroRedeScreen.bmp")}, {findTap(W("ErroRedeYes.bmp"))}},
        {"RR-RoadToVictoryBanner", {S("RR-RoadToVictoryBanner.bmp", 20, 850, 231, 1117, 244)}, {tapAt(45, 38)},
         guardNamed("RerollOnly")},
        {"RR-StorageScreen", {S("RR-StorageScreen.bmp", 20, 612, 40, 697, 52)}, {tapAt(994, 47)}, guardNamed("RerollOnly")},
        {"RR-ProfileBuild", {S("RR-ProfileBuild.bmp", 20, 578, 674, 635, 686)}, {tapAt(506, 457), tapAt(969, 643)},
         guardNamed("RerollOnly")},
    };
    return t;
}

const QList<ScreenRule> &watchdogTableD()
{
    static const QList<ScreenRule> t{
        {"RaidRun", {S("RaidRun.bmp", 20, 117, 57, 152, 90)}, {hook(RuleHook::ZeroStall)}},
        {"SW-FailedToRecoverScreen", {W("SW-FailedToRecoverScreen.bmp")}, {findTap(W("SW-OKFailedToRecover.bmp"))}},
        {"ExpOKSlotsFull", {screens::kExpOKSlotsFull}, {tapFound()}},
        {"RiftCloseMob", {S("RiftCloseMob.bmp", 20, 1158, 0, 1186, 22)}, {tapFound()}},
        {"RiftCloseChat", {W("RiftCloseChat.bmp")}, {tapFound()}},
        {"LV40-GO", {W("LV40-GO.bmp")}, {tapFound()}},
        {"ClosePurchaseItemYesC", {W("ClosePurchaseItemYesC.bmp")}, {tapFound()}},
        {"Arena-LeagueRewardScreen", {screens::kArenaLeagueRewardScreen},
         {tapAt(639, 564), waitMs(2000)}},
        {"Arena-WeeklyRewardScreen", {screens::kArenaWeeklyRewardScreen},
         {tapAt(640, 558), waitMs(2000)}},
        {"RTA-SeasonRewardScreen", {S("RTA-SeasonRewardScreen.bmp", 20, 695, 75, 756, 87)},
         {tapAt(637, 561), waitMs(2000)}},
        {"RTA-LeaguePlacement",
         {S("RTA-LeaguePlacement.bmp", 30, 474, 133, 629, 171), S("RTA-LeaguePlacementb.bmp", 30, 382, 124, 482, 144)},
         {tapFound()}},
    };
    return t;
}

const QList<ScreenRule> &watchdogTableE()
{
    static const QList<TemplateSearch> update{
        S("UpdateSW.bmp", 20, 393, 201, 457, 225),           S("UpdateSW-Atualizar.bmp", 30, 887, 295, 912, 310),
        S("UpdateSW-Atualizarb.bmp", 30, 903, 292, 946, 305), S("UpdateSW-Atualizarc.bmp", 30, 885, 289, 914, 304),
        S("UpdateSW-Atualizard.bmp", 30, 1122, 178, 1164, 187),
    };
    static const QList<ScreenRule> t{
        {"Open-BeforeMain", {screens::kOpenBeforeMain},
         {recheck(10000), tapFound(), hook(RuleHook::AllOffWatchdogs)}},
        {"Main screen", {screens::kSWBatalha}, {hook(RuleHook::AllOffWatchdogs)},
         RuleGuard::MainCheckDue},
        {"AutoFarm-InventorySpace", {screens::kAutoFarmInventorySpace},
         {tapAt(749, 479), hook(RuleHook::ClearAutoFarm), hook(RuleHook::Home), endTick()}},
        {"SW-NoManaScreen", {S("SW-NoManaScreen.bmp", 20, 758, 238, 817, 265)},
         {findTap(screens::kSWPFailedScreenOK), hook(RuleHook::Home), endTick()}},
        {"SW-EndCrystalScreen", {screens::kSWEndCrystalScreen},
         {tapAt(747, 435), hook(RuleHook::ClearAutoFarmFarming), hook(RuleHook::Home), endTick()}},
        {"SW-EndEnergyDimension", {W("SW-EndEnergyDimension.bmp")},
         {findTap(W("SW-EndCrystalMsgNo.bmp")), hook(RuleHook::Home), endTick()}},
        {"LostConnectionScreen", {W("LostConnectionScreen.bmp")}, {findTap(W("LostConnectionYes.bmp"))}},
        {"GrowthPackScreen", {W("GrowthPackScreen.bmp")}, {findTap(W("GrowthPackOK.bmp"))}},
        {"GuildWeekRewardScreen", {W("GuildWeekRewardScreen.bmp")}, {findTap(W("GuildWeekRewardOK.bmp"))}},
        {"SW-PFailedScreen", {W("SW-PFailedScreen.bmp")}, {findTap(screens::kSWPFailedScreenOK)}},
        {"FailedConnNetScreen",
         {S("FailedConnNetScreen.bmp", 20, 411, 243, 478, 266), S("FailedConnNetScreenb.bmp", 20, 411, 243, 478, 266)},
         {tapAt(640, 430)}},
        {"OKUpdateNotice", {S("OKUpdateNotice.bmp", 20, 614, 456, 648, 482)}, {tapFound()}},
        {"DownloadDados", {S("DownloadDados.bmp", 20, 407, 270, 486, 283)}, {tapAt(530, 498)}},
        {"DownloadDadosb", {screens::kDownloadDadosb}, {tapAt(531, 502)}},
        {"Arena-WeekEndArenaScreen", {W("Arena-WeekEndArenaScreen.bmp")},
         {findTap(W("Arena-WeekEndArenaOK.bmp")), hook(RuleHook::Home), endTick()}},
        {"SW-AvisoReina", {S("SW-AvisoReina.bmp", 30, 1115, 448, 1143, 472)}, {tapFound()}},
        {"RiftRaid-InvitationSent", {S("RiftRaid-InvitationSent.bmp", 20, 614, 414, 658, 439)}, {tapFound()},
         guardNamed("RiftRaidOnly")},
        {"RiftRaid-InviteSearch", {S("RiftRaid-InviteSearch.bmp", 20, 988, 176, 1031, 201)}, {tapAt(1133, 84)},
         guardNamed("RiftRaidOnly")},
        {"SW-ArenaTalling", {S("SW-ArenaTalling.bmp", 30, 705, 221, 792, 245)}, {tapAt(640, 476)}},
        {"Game update", update, {tapFound(), hook(RuleHook::SetUpdateSW)}},
        {"Game update, going on", update, {tapFound()}, RuleGuard::UpdateSW},
        {"Open after the update",
         {S("Sw-Abrir.bmp", 30, 905, 286, 958, 309), S("Sw-AbrirB.bmp", 30, 910, 294, 951, 306),
          S("Sw-Play.bmp", 30, 924, 294, 954, 309)},
         {tapFound(), hook(RuleHook::ClearUpdateSW)},
         RuleGuard::UpdateSW},
        {"UpdateSW-Jogar", {S("UpdateSW-Jogar.bmp", 20, 909, 299, 951, 310)}, {tapFound(), hook(RuleHook::ClearUpdateSW)},
         RuleGuard::UpdateSW},
        {"RR-ReceberElvenRanger", {S("RR-ReceberElvenRanger.bmp", 30, 726, 523, 804, 556)},
         {tapFound(), hook("ElvenRanger")}, guardNamed("RerollOnly")},
        {"RR-AngelmonReward", {S("RR-AngelmonReward.bmp", 30, 587, 307, 614, 338)},
         {tapFound(), hook("ClearLDScroll")}, guardNamed("RerollOnly")},
        {"RR-BladeRuneReward", {S("RR-BladeRuneReward.bmp", 30, 674, 203, 691, 216)},
         {tapFound(), hook("ClearLDScroll")}, guardNamed("RerollOnly")},
        {"RR-MSReward", {S("RR-MSReward.bmp", 30, 561, 276, 588, 307)}, {tapFound(), hook("ClearLDScroll")},
         guardNamed("RerollOnly")},
        {"RR-FatalRuneReward", {S("RR-FatalRuneReward.bmp", 30, 671, 200, 695, 227)},
         {tapFound(), hook("ClearLDScroll")}, guardNamed("RerollOnly")},
        {"RR-ExpReward", {S("RR-ExpReward.bmp", 30, 718, 302, 736, 318)}, {tapFound(), hook("ClearLDScroll")},
         guardNamed("RerollOnly")},
        {"RR-MSEnergyReward", {S("RR-MSEnergyReward.bmp", 30, 545, 292, 568, 312)},
         {tapFound(), hook("ClearLDScroll")}, guardNamed("RerollOnly")},
        {"RR-EnergyRuneReward", {S("RR-EnergyRuneReward.bmp", 30, 665, 210, 682, 224)},
         {tapFound(), hook("ClearLDScroll")}, guardNamed("RerollOnly")},
        {"RR-LDScrollReward", {S("RR-LDScrollReward.bmp", 30, 612, 285, 642, 309)},
         {tapFound(), hook("SetLDScroll")}, guardNamed("RerollOnly")},
    };
    return t;
}

const QList<ScreenRule> &bannerRules()
{
    static const TemplateSearch purchaseYes = screens::kClosePurchaseItemYes;
    static const TemplateSearch dimStart = S("Dim-StartBattle.bmp", 20, 865, 562, 903, 590);
    static const QList<ScreenRule> t{
        {"ClosePurchaseItemScreen", {screens::kClosePurchaseItemScreen},
         {tapAt(788, 69), waitMs(1000), findTap(purchaseYes)}},
        {"SW-ArenaReward", {S("SW-ArenaReward.bmp", 30, 650, 75, 712, 88)}, {tapAt(641, 564)}},
        {"SW-NewMonth", {S("SW-NewMonth.bmp", 30, 501, 83, 567, 97)}, {tapAt(1015, 590), tapAt(1100, 68)}},
        {"SW-Start-Close", {S("SW-Start-Close.bmp", 30, 1137, 90, 1171, 129)}, {tapFound()}},
        {"SW-ToaClearReward2x", {S("SW-ToaClearReward2x.bmp", 30, 1097, 26, 1116, 43)}, {tapAt(1111, 47)}},
        {"RR-LevelUp", {screens::kRRLevelUp}, {tapFound()}},
        {"SW-PackEvent",
         {S("SW-PackEvent.bmp", 20, 986, 135, 1013, 162), S("SW-PackEvent.bmp", 20, 1111, 16, 1138, 43),
          S("SW-PackEvent.bmp", 20, 1111, 33, 1138, 60)},
         {tapFound()}},
        {"SW-PackNewMonsterRobot", {S("SW-PackNewMonsterRobot.bmp", 30, 1167, 19, 1202, 50)}, {tapFound()}},
        {"SW-PackHallo2021", {S("SW-PackHallo2021.bmp", 30, 1125, 45, 1147, 72)}, {tapFound()}},
        {"SW-SWC2021pack", {S("SW-SWC2021pack.bmp", 30, 1116, 16, 1135, 35)}, {tapFound()}},
        {"SW-PackBeachTransmog", {S("SW-PackBeachTransmog.bmp", 30, 1121, 44, 1148, 71)}, {tapFound()}},
        {"SW-PackHolidaysTransmog", {S("SW-PackHolidaysTransmog.bmp", 30, 1123, 45, 1163, 82)}, {tapFound()}},
        {"SW-HolidaySpecialPack", {S("SW-HolidaySpecialPack.bmp", 10, 1114, 21, 1149, 59)}, {tapFound()}},
        {"SW-TransmogIdolStar", {S("SW-TransmogIdolStar.bmp", 10, 1122, 47, 1162, 90)}, {tapFound()}},
        {"SW-SpringPack", {S("SW-SpringPack.bmp", 10, 1102, 17, 1135, 54)}, {tapFound()}},
        {"SW-NewMonsterUpdate", {S("SW-NewMonsterUpdate.bmp", 10, 1189, 19, 1221, 48)}, {tapFound()}},
        {"SW-NomeEllia", {S("SW-NomeEllia.bmp", 10, 1141, 541, 1183, 557)}, {tapFound()}},
        {"SW-TransmogsAniv", {S("SW-TransmogsAniv.bmp", 10, 1119, 47, 1161, 88)}, {tapFound()}},
        {"SW-UpdateSpecialPack7", {S("SW-UpdateSpecialPack7.bmp", 10, 1101, 19, 1126, 42)}, {tapFound()}},
        {"Sw-BannerAniversario", {S("Sw-BannerAniversario.bmp", 10, 1101, 12, 1129, 43)}, {tapFound()}},
        {"Sw-BannerFriendship", {S("Sw-BannerFriendship.bmp", 10, 1106, 18, 1129, 44)}, {tapFound()}},
        {"Sw-BannerSummonerPack", {S("Sw-BannerSummonerPack.bmp", 10, 1099, 30, 1122, 56)}, {tapFound()}},
        {"Inicio-UpdateSpecialPack", {S("Inicio-UpdateSpecialPack.bmp", 30, 1140, 30, 1168, 57)}, {tapFound()},
         RuleGuard::Always, {dimStart}},
        {"SW-CloseMensalEvent",
         {S("SW-CloseMensalEvent.bmp", 20, 1133, 19, 1160, 47), S("SW-CloseMensalEvent.bmp", 20, 1097, 20, 1124, 48)},
         {tapFound()}},
        {"CloseOfferPack", {S("CloseOfferPack.bmp", 20, 1008, 122, 1036, 149), S("CloseOfferPack.bmp", 20, 1133, 40, 1161, 67)},
         {tapFound()}},
        {"CloseImmemorialPack", {S("CloseImmemorialPack.bmp", 20, 1135, 0, 1163, 27)}, {tapFound()}},
        {"NoPurchase", {W("NoPurchase.bmp")}, {tapFound()}},
        {"ClosePurchaseItemScreen, confirm", {screens::kClosePurchaseItemScreen},
         {findTap(purchaseYes)}},
        {"SW-IntermediatePack", {S("SW-IntermediatePack.bmp", 20, 488, 48, 544, 73)}, {tapAt(1109, 22)}},
        {"SW-AvisoMinimizar", {S("SW-AvisoMinimizar.bmp", 30, 790, 178, 844, 201)}, {tapFound()}},
        {"Predator-Screen", {screens::kPredatorScreen}, {tapAt(642, 489)}},
        {"MonsterGrowthPack",
         {S("MonsterGrowthPack.bmp", 20, 970, 144, 998, 172), S("MonsterGrowthPack.bmp", 20, 1222, 34, 1250, 62)},
         {tapFound(), waitMs(3000), findTap(W("MonsterGrowthPackYes.bmp"))}},
        {"CloseOfferX", {S("CloseOfferX.bmp", 60, 775, 55, 805, 85)}, {tapFound()}, RuleGuard::Always,
         {screens::kRiftMakeParty, dimStart}},
        {"RR-GrowthPackage", {S("RR-GrowthPackage.bmp", 30, 502, 90, 584, 109)}, {tapAt(1123, 46)}},
        {"SW-SiegeRewards", {S("SW-SiegeRewards.bmp", 30, 673, 77, 719, 87)}, {tapAt(641, 566)}},
        {"Dim-Max2ndAwak", {S("Dim-Max2ndAwak.bmp", 30, 425, 238, 468, 252)}, {hook("SecondAwakening")}},
        {"ClosePurchaseItemYes", {purchaseYes}, {tapFound()}},
        {"SW-CloseSpecialBenefits", {S("SW-CloseSpecialBenefits.bmp", 30, 1126, 12, 1156, 41)}, {tapFound()}},
        {"SW-PackTranscendentalAniv", {S("SW-PackTranscendentalAniv.bmp", 30, 1101, 27, 1125, 50)}, {tapFound()}},
        {"SW-15-DayCheckin", {S("SW-15-DayCheckin.bmp", 20, 1109, 24, 1130, 41)}, {tapFound()}},
        {"SW-EndNow", {S("SW-EndNow.bmp", 30, 588, 269, 627, 285)}, {tapAt(642, 437)}},
        {"SW-TOACleared", {S("SW-TOACleared.bmp", 30, 1094, 14, 1115, 37)}, {tapFound()}},
        {"SW-CloseIntermediatePack", {S("SW-CloseIntermediatePack.bmp", 30, 1100, 8, 1118, 28)}, {tapFound()}},
        {"ColabFalando", {S("ColabFalando.bmp", 30, 186, 545, 228, 557), S("ColabFalandob.bmp", 30, 179, 546, 216, 557)},
         {plainTap(39, 574), plainTap(39, 574), hook(RuleHook::ZeroStall)}},
        {"SW-DontShowAgain", {screens::kSWDontShowAgain}, {tapAt(482, 372), tapAt(527, 480)}},
        {"Arena-WeeklyRewardScreen", {screens::kArenaWeeklyRewardScreen},
         {tapAt(640, 558), waitMs(2000)}},
        {"ClosePurchase30Crystal", {S("ClosePurchase30Crystal.bmp", 20, 480, 270, 537, 282)}, {tapAt(749, 437)}},
        {"CloseShop", {S("CloseShop.bmp", 20, 625, 64, 677, 74)}, {tapAt(648, 624)}},
        {"QuizEvent-Title", {S("QuizEvent-Title.bmp", 20, 563, 42, 602, 70)}, {tapAt(1065, 68)}},
        {"SW-Lv40", {S("SW-Lv40.bmp", 20, 651, 141, 696, 152)}, {tapAt(951, 160)}},
        {"GVGPVE-AlreadyStarted", {S("GVGPVE-AlreadyStarted.bmp", 20, 393, 226, 450, 242)}, {tapAt(640, 473)}},
        {"SiegeFinish",
         {screens::kSiegeFinish, screens::kSiegeFinish2,
          screens::kSiegeFinish3},
         {tapFound()}},
        {"TOADefeated", {screens::kTOADefeated, screens::kTOADefeated2},
         {tapFound()}},
        {"WB-Derrotado", {S("WB-Derrotado.bmp", 30, 625, 327, 655, 344)}, {tapFound()}},
        {"Arena-LeagueRewardScreen", {screens::kArenaLeagueRewardScreen},
         {tapAt(639, 564), waitMs(2000)}},
        {"BannersReroll", {}, {hook("BannersReroll")}},
    };
    return t;
}

const QList<ScreenRule> &homeWalkCloseRules()
{
    static const TemplateSearch noNewSession = S("RiftNoNewSession.bmp", 20, 724, 414, 771, 442);
    static const QList<ScreenRule> t{
        {"Back-RTA", {S("Back-RTA.bmp", 20, 1193, 625, 1228, 656)}, {tapFound()}},
        {"Back-MAP", {screens::kBackMAP}, {tapFound()}},
        {"RTA-Close", {S("RTA-Close.bmp", 20, 1110, 49, 1139, 77)}, {tapFound()}},
        {"RTA-CloseSL", {S("RTA-CloseSL.bmp", 20, 1126, 7, 1154, 35)}, {tapFound()}},
        {"Dim-Close", {S("Dim-Close.bmp", 20, 1107, 26, 1134, 53)}, {tapFound()}},
        {"Dim-Close2", {S("Dim-Close2.bmp", 20, 1183, 70, 1219, 95)}, {tapFound()}},
        {"Cancel-Toa", {screens::kCancelToa, screens::kCancelToab},
         {tapFound()}},
        {"TOA-Close", {screens::kTOAClose, screens::kTOAClose2},
         {tapFound()}},
        {"Dim-Voltar", {S("Dim-Voltar.bmp", 60, 1183, 72, 1234, 114)}, {tapFound()}},
        {"ClosePurchase", {screens::kClosePurchase}, {tapFound()}},
        {"SW-ReturnDungeon", {S("SW-ReturnDungeon.bmp", 20, 1043, 561, 1077, 588)}, {tapFound()}},
        {"SW-ReturnBeast", {S("SW-ReturnBeast.bmp", 20, 1041, 548, 1079, 575)}, {tapFound()}},
        {"RiftNoNewSession", {noNewSession}, {tapFound()}},
        {"RiftCloseJoin", {S("RiftCloseJoin.bmp", 20, 1097, 20, 1124, 48), S("RiftCloseJoin.bmp", 20, 1111, 48, 1138, 76)},
         {tapFound()}},
        {"RiftCloseRepeat", {S("RiftCloseRepeat.bmp", 20, 1120, 46, 1148, 74)}, {tapFound()}},
        {"RiftNoNewSession, again", {noNewSession}, {tapFound()}},
        // The raid room's close button (below) asks "leave the room?", and
        // a walk that never answered it stayed in the room until the game was restarted (the raid
        // whose refills were used up never reached "When finish"). The question the raid's own
        // idle exit answers, searched the same way.
        {"Rift-ScreenCloseYes", {W("Rift-ScreenCloseYes.bmp")}, {tapFound()}},
    };
    return t;
}

const QList<ScreenRule> &homeWalkRiftRules()
{
    static const QList<ScreenRule> t{
        {"RiftCancelStartBattle", {S("RiftCancelStartBattle.bmp", 20, 1086, 636, 1124, 663)}, {tapFound()}},
        {"Rift-MainScreenClose", {S("Rift-MainScreenClose.bmp", 20, 1224, 0, 1252, 22)}, {tapFound()}},
    };
    return t;
}

const QList<ScreenRule> &homeWalkResultRules()
{
    static const QList<ScreenRule> t{
        {"RiftWinBattle", {screens::kRiftWinBattle}, {tapFound()}},
        {"RiftLostBattle", {screens::kRiftLostBattle}, {tapFound()}},
        {"Arena-Close", {screens::kArenaClose, screens::kArenaClose2},
         {tapFound()}},
        {"SW-FullRuneClose", {S("SW-FullRuneClose.bmp", 20, 1224, 0, 1252, 26)}, {tapFound()}},
        {"Runa-CloseManageRune", {S("Runa-CloseManageRune.bmp", 20, 1231, -3, 1259, 24)}, {tapFound()}},
    };
    return t;
}

const QList<ScreenRule> &homeWalkMenuRules()
{
    static const QList<ScreenRule> t{
        {"Runa-PowerUpButton", {S("Runa-PowerUpButton.bmp", 20, 1145, 227, 1202, 251)}, {tapAt(1245, 33)}},
        {"Rune screen", {screens::kRunaMainScreen, screens::kArtefMainScreen},
         {tapAt(1248, 28)}},
        {"Runa-ManageButton", {S("Runa-ManageButton.bmp", 20, 1111, 501, 1158, 511)}, {tapAt(1223, 26)}},
        {"TelaRefil", {screens::kTelaRefil}, {tapAt(947, 199)}},
        {"Repeat-battle choice",
         {screens::kAutoFarmChoiceScreenWorldMap,
          screens::kAutoFarmChoiceScreenDimension},
         {tapAt(1185, 84)}},
    };
    return t;
}

QList<TemplateSearch> allRuleSearches()
{
    QList<TemplateSearch> out(emulatorHomeSearches());
    const QList<const QList<ScreenRule> *> tables{
        &watchdogTableA(),      &watchdogTableB(),     &watchdogTableC(),      &watchdogTableD(),
        &watchdogTableE(),      &bannerRules(),        &homeWalkCloseRules(), &homeWalkRiftRules(),
        &homeWalkResultRules(), &homeWalkMenuRules(),
    };
    for (const auto *table : tables)
        for (const ScreenRule &r : *table) {
            out += r.find;
            out += r.unless;
            for (const RuleStep &s : r.steps)
                if (s.search.file)
                    out << s.search;
        }
    return out;
}

} // namespace qv
