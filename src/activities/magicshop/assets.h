#pragma once
// The magic shop's template searches. The offer tiles are searched per tile; the rectangles here
// are those of the first tile, which every tile shares in size.
#include "vision/manifest.h"
#include "vision/screens.h"

#include <QList>

namespace qv::magicshop::assets {

inline constexpr TemplateSearch kHome = screens::kSWBatalha;
inline constexpr TemplateSearch kShopScreen{"Loja-MagicShopScreen.bmp", 20, searchRect(907, 38, 950, 69)};
inline constexpr TemplateSearch kBau{"Loja-Bau.bmp", 50, searchRect(454, 197, 678, 456)};
inline constexpr TemplateSearch kBaub{"Loja-Baub.bmp", 50, searchRect(454, 197, 678, 456)};
inline constexpr TemplateSearch kBauc{"Loja-Bauc.bmp", 50, searchRect(391, 145, 582, 323)};
inline constexpr TemplateSearch kDontShow{"Loja-DontShow.bmp", 20, searchRect(525, 365, 569, 376)};
inline constexpr TemplateSearch kBuy{"Loja-Buy.bmp", 20, searchRect(285, 480, 306, 499)};
inline constexpr TemplateSearch kBuyFood{"Loja-BuyFood.bmp", 20, searchRect(283, 521, 308, 540)};
inline constexpr TemplateSearch kYesBuy{"Loja-YesBuy.bmp", 20, searchRect(494, 422, 540, 447)};
inline constexpr TemplateSearch kMaxMonster{"Loja-MaxMonster.bmp", 30, searchRect(353, 300, 383, 319)};

// Every search of the shop, with the item pictures in the first tile's areas.
QList<TemplateSearch> all();

} // namespace qv::magicshop::assets
