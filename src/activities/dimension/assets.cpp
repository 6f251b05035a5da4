#include "activities/dimension/assets.h"

#include "activities/common/repeatbattle.h"

namespace qv::dimension::assets {

TemplateSearch runsLeft(int n)
{
    static const char *const names[11] = {nullptr, "AutoFarm-Run-1.bmp", "AutoFarm-Run-2.bmp", "AutoFarm-Run-3.bmp",
                                          "AutoFarm-Run-4.bmp", "AutoFarm-Run-5.bmp", "AutoFarm-Run-6.bmp",
                                          "AutoFarm-Run-7.bmp", "AutoFarm-Run-8.bmp", "AutoFarm-Run-9.bmp",
                                          "AutoFarm-Run-10.bmp"};
    return TemplateSearch{names[qBound(1, n, 10)], 30, searchRect(208, 158, 245, 191)};
}

QList<TemplateSearch> all()
{
    QList<TemplateSearch> out{
        kHome, kRepeatPrep, kEndRepeat, kEndRepeatReserved, kRepeatReplay, kChoiceWorldMap, kChoiceDimension,
        kBackMap, kBatalha, kEnergyOffer, kHoleYes, kInside, kMapKarzhan, kMapEllunia, kMapLumel, kMapKhalderun,
        kMapSacreon, kLevelButton, kLevel1, kLevel2, kLevel3, kLevel4, kLevel5, kLevelLocked, kLevelLockedb,
        kStartBattle, kAfKarzhan, kAfEllunia, kAfLumel, kAfKhalderun, kAfSacreon, kRiftInventorySpace,
        kMax2ndAwak, kAfMax2ndAwak, kAfMax2ndAwakb, kAfFullArt, kInventorySpace, kRewardsToSort, kNoRevive,
        kRevive, kVictory, kSellRune1, kSellRune2, kYesSellRune, kYesSellGrind, kOkGrind, kRiftRaidSell,
        kYesSellHeroEnchant, kOk, kMaxSecAwakening, kMaxSecAwakeningNo, kPrepare, kReplay, kOkHalloween,
        kPlayAuto, kRunArena,
    };
    for (int n = 1; n <= 10; ++n)
        out << runsLeft(n);
    out << repeatbattle::searches();
    return out;
}

} // namespace qv::dimension::assets
