#pragma once
// The rune craft screen's template searches.
#include "vision/manifest.h"
#include "vision/screens.h"

#include <QList>

namespace qv::craft::assets {

inline constexpr TemplateSearch kCraftButton{"Craft-Button.bmp", 20, searchRect(795, 610, 840, 625)};
inline constexpr TemplateSearch kAncient[] = {
    {"Craft-AncienteK.bmp", 20, searchRect(507, 326, 540, 337)},
    {"Craft-AncienteE.bmp", 20, searchRect(523, 327, 553, 335)},
    {"Craft-AncienteL.bmp", 20, searchRect(513, 325, 548, 336)},
    {"Craft-AncienteKhald.bmp", 20, searchRect(535, 327, 571, 338)},
    {"Craft-AncienteS.bmp", 20, searchRect(508, 326, 539, 335)},
};
inline constexpr TemplateSearch kBeasts{"Craft-Beasts.bmp", 50, searchRect(963, 466, 982, 480)};
inline constexpr TemplateSearch kDontShowAgain{"Craft-YesDontShowAgain.bmp", 20, searchRect(525, 323, 558, 335)};
inline constexpr TemplateSearch kSellRuneCraft{"SellRuneCraft.bmp", 20, searchRect(510, 508, 539, 524)};
inline constexpr TemplateSearch kLoadRune{"Craft-LoadRune.bmp", 20, searchRect(508, 540, 524, 554)};
inline constexpr TemplateSearch kNoRunePiece{"Craft-NoRunePiece.bmp", 20, searchRect(538, 290, 590, 304)};
inline constexpr TemplateSearch kShopScreen{"Craft-ShopScreen.bmp", 20, searchRect(636, 62, 680, 85)};
inline constexpr TemplateSearch kNotEnoughMaterials{"Craft-NotEnoughMaterials.bmp", 20, searchRect(649, 267, 714, 283)};
inline constexpr TemplateSearch kYesSellRune = screens::kYesSellRune;
inline constexpr TemplateSearch kYesSellGrind = screens::kYesSellGrind;

QList<TemplateSearch> all();

} // namespace qv::craft::assets
