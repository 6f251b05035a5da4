#include "activities/craft/assets.h"

namespace qv::craft::assets {

QList<TemplateSearch> all()
{
    QList<TemplateSearch> a{kCraftButton, kBeasts,      kDontShowAgain, kSellRuneCraft,      kLoadRune,
                            kNoRunePiece, kShopScreen, kYesSellRune,   kNotEnoughMaterials, kYesSellGrind};
    for (const TemplateSearch &t : kAncient)
        a << t;
    return a;
}

} // namespace qv::craft::assets
