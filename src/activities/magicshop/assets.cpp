#include "activities/magicshop/assets.h"

#include "activities/magicshop/magicshop.h"

namespace qv::magicshop::assets {

QList<TemplateSearch> all()
{
    QList<TemplateSearch> out{kHome, kShopScreen, kBau, kBaub, kBauc, kDontShow, kBuy, kBuyFood, kYesBuy, kMaxMonster};
    for (const ItemKind &k : itemKinds())
        for (const char *file : k.files)
            if (file)
                out << tileSearch(k, file, 1);
    return out;
}

} // namespace qv::magicshop::assets
