#include "activities/riftbeasts/assets.h"

#include "activities/common/repeatbattle.h"

namespace qv::beasts::assets {

QList<TemplateSearch> all()
{
    QList<TemplateSearch> out{
        kHome, kRepeatPrepBeast, kRepeatPrep, kEndRepeat, kEndRepeatReserved, kRepeatReplay, kChoiceWorldMap,
        kChoiceDimension, kBeastStart, kBeastList, kRiftMap, kYesEnterRift, kMasmorra, kBackMap, kReplayElement,
        kDamage1, kDamage2, kDamage3, kEndOk, kRewardsToSort, kInventorySpace, kRiftInventorySpace, kSellRune1, kSellRune2,
        kYesSellGrind, kRaidEnchant, kRaidSell, kRiftRaidSell, kOkColabEvent, kOkHalloween, kPlayAuto, kRunning,
        kRunningb, kBatalha, kTelaRefil,
    };
    out << repeatbattle::searches();
    return out;
}

} // namespace qv::beasts::assets
