#pragma once
// The trial of ascension's template searches, each written once. Screens other parts of the
// program also look for come from the shared game screens.
#include "vision/manifest.h"
#include "vision/screens.h"

#include <QList>

namespace qv::toa::assets {

inline constexpr TemplateSearch kHome = screens::kSWBatalha;
inline constexpr TemplateSearch kMasmorra = screens::kSWMasmorra;
inline constexpr TemplateSearch kBackMap = screens::kBackMAP;
inline constexpr TemplateSearch kBatalha = screens::kBatalha;
inline constexpr TemplateSearch kTelaRefil = screens::kTelaRefil;
inline constexpr TemplateSearch kCancelToa = screens::kCancelToa;
inline constexpr TemplateSearch kCancelToab = screens::kCancelToab;
inline constexpr TemplateSearch kChoice{"TOA-Choice.bmp", 20, searchRect(436, 167, 484, 183)};
inline constexpr TemplateSearch kFloorList{"TOAFloor.bmp", 20, searchRect(520, 47, 561, 75)};
// The difficulty shown on the floor list: index 0 normal, 1 hard.
inline constexpr TemplateSearch kDifficulty[2] = {
    {"TOA-Dificuldade0.bmp", 20, searchRect(178, 631, 226, 663)},
    {"TOA-Dificuldade1.bmp", 20, searchRect(178, 631, 226, 663)},
};
inline constexpr TemplateSearch kLevelButton{"TOA-LevelButton.bmp", 60, searchRect(284, 638, 311, 661)};
inline constexpr TemplateSearch kHard{"TOA-Hard.bmp", 20, searchRect(384, 502, 432, 531)};
inline constexpr TemplateSearch kNormal{"TOA-Normal.bmp", 20, searchRect(366, 415, 416, 444)};
inline constexpr TemplateSearch kReady{"TOA-Ready.bmp", 45, searchRect(310, 184, 974, 640)};
inline constexpr TemplateSearch kReady5{"TOA-Ready5.bmp", 45, searchRect(310, 184, 974, 640)};
inline constexpr TemplateSearch kCleared{"TOA100.bmp", 20, searchRect(466, 157, 502, 181)};
inline constexpr TemplateSearch kNext{"TOANext.bmp", 60, searchRect(464, 361, 509, 411)};
inline constexpr TemplateSearch kNext1{"TOANext1.bmp", 60, searchRect(464, 361, 509, 411)};
inline constexpr TemplateSearch kBossFloor{"TOA-VerificaBoss0F.bmp", 30, searchRect(398, 11, 444, 40)};
inline constexpr TemplateSearch kLeaderSkill{"LeaderSkillScreen.bmp", 10, searchRect(681, 248, 754, 263)};
inline constexpr TemplateSearch kExpStartYes{"ExpStartYes.bmp", 20, searchRect(491, 414, 531, 439)};
inline constexpr TemplateSearch kTeamScreen{"Toa-TeamScreen.bmp", 30, searchRect(234, 135, 277, 145)};
inline constexpr TemplateSearch kTeamsButton{"Toa-TeamsButton.bmp", 20, searchRect(45, 340, 75, 369)};
inline constexpr TemplateSearch kOkFimDungeon = wholeScreen("OK-FimDungeon.bmp");
inline constexpr TemplateSearch kRewardAutoPlay{"TOA-RewardAutoPlay.bmp", 30, searchRect(661, 139, 739, 154)};
inline constexpr TemplateSearch kPlayAuto{"PlayAuto.bmp", 20, searchRect(214, 649, 256, 694)};
inline constexpr TemplateSearch kPlayAuto2{"PlayAuto2.bmp", 20, searchRect(119, 649, 162, 694)};
inline constexpr TemplateSearch kPlayAuto3{"PlayAuto3.bmp", 20, searchRect(214, 649, 256, 694)};
inline constexpr TemplateSearch kRunArena{"SW-RunArena.bmp", 20, searchRect(215, 652, 257, 692)};
inline constexpr TemplateSearch kBossButton{"TOA-Boss.bmp", 30, searchRect(23, 5, 166, 57)};
inline constexpr TemplateSearch kBackgroundEnded{"TOA-FimSegundoPlano.bmp", 30, searchRect(45, 21, 67, 48)};
inline constexpr TemplateSearch kTowerCleared{"SW-TOACleared.bmp", 30, searchRect(1094, 14, 1115, 37)};
inline constexpr TemplateSearch kDefeated1 = screens::kTOADefeated;
inline constexpr TemplateSearch kDefeated2 = screens::kTOADefeated2;
// The game speed and auto-play buttons `SpdFix` answers.
inline constexpr TemplateSearch kSpd1x{"SW-Spd1x.bmp", 30, searchRect(145, 652, 157, 685)};
inline constexpr TemplateSearch kSpd1xRR{"SW-Spd1xRR.bmp", 40, searchRect(138, 657, 159, 687)};
inline constexpr TemplateSearch kSpd2x{"SW-Spd2x.bmp", 30, searchRect(138, 657, 159, 687)};
inline constexpr TemplateSearch kSpd2xRR{"SW-Spd2xRR.bmp", 40, searchRect(138, 657, 159, 687)};
inline constexpr TemplateSearch kRun{"SW-Run.bmp", 10, searchRect(214, 649, 256, 694)};
inline constexpr TemplateSearch kRunb{"SW-Runb.bmp", 10, searchRect(214, 649, 256, 694)};
inline constexpr TemplateSearch kRunReroll{"SW-RunReroll.bmp", 30, searchRect(215, 652, 255, 692)};

QList<TemplateSearch> all();

} // namespace qv::toa::assets
