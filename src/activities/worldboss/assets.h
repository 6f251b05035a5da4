#pragma once
// The world boss's template searches.
#include "vision/manifest.h"
#include "vision/screens.h"

#include <QList>

namespace qv::worldboss::assets {

inline constexpr TemplateSearch kHome = screens::kSWBatalha;
inline constexpr TemplateSearch kMasmorra = screens::kSWMasmorra;
inline constexpr TemplateSearch kBackMap = screens::kBackMAP;
inline constexpr TemplateSearch kBattle{"WB-Battle.bmp", 20, searchRect(896, 500, 935, 529)};
inline constexpr TemplateSearch kAutoAssign{"WB-AutoAssign.bmp", 20, searchRect(1027, 99, 1076, 126)};
inline constexpr TemplateSearch kAutoAssignAny = wholeScreen("WB-AutoAssign.bmp");
inline constexpr TemplateSearch kNoMonster{"WB-NoMonster.bmp", 30, searchRect(562, 246, 629, 264)};
inline constexpr TemplateSearch kStartBattle{"WB-StartBattle.bmp", 20, searchRect(1057, 503, 1105, 532)};
inline constexpr TemplateSearch kSlotVazio{"WB-SlotVazio.bmp", 10, searchRect(545, 274, 612, 317)};
inline constexpr TemplateSearch kResult{"WB-Result.bmp", 20, searchRect(507, 328, 536, 370)};
inline constexpr TemplateSearch kResult2{"WB-Result.bmp", 20, searchRect(507, 86, 536, 128)};
inline constexpr TemplateSearch kResultAny = wholeScreen("WB-Result.bmp");
inline constexpr TemplateSearch kOK{"WB-OK.bmp", 20, searchRect(617, 637, 654, 662)};
inline constexpr TemplateSearch kSkip{"WB-Skip.bmp", 60, searchRect(1161, 686, 1232, 711)};
inline constexpr TemplateSearch kFim{"WB-Fim.bmp", 20, searchRect(896, 500, 930, 526)};
inline constexpr TemplateSearch kFinalizado{"WB-Finalizado.bmp", 20, searchRect(899, 497, 927, 525)};
inline constexpr TemplateSearch kTalling{"WB-TallingScreen.bmp", 20, searchRect(397, 244, 453, 268)};
inline constexpr TemplateSearch kSellRune = screens::kSellRune;
inline constexpr TemplateSearch kSellRune2 = screens::kSellRune2;
inline constexpr TemplateSearch kYesSellRune = screens::kYesSellRune;
inline constexpr TemplateSearch kYesSellGrind = screens::kYesSellGrind;
inline constexpr TemplateSearch kTelaRefil = screens::kTelaRefil;

// The rune marker at a point of the result grid: a 20 x 15 area below and right of it.
constexpr TemplateSearch runeAt(int x, int y) { return {"WB-RuneResult.bmp", 50, searchRect(x, y, x + 20, y + 15)}; }

QList<TemplateSearch> all();

} // namespace qv::worldboss::assets
