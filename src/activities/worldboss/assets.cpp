#include "activities/worldboss/assets.h"

namespace qv::worldboss::assets {

QList<TemplateSearch> all()
{
    return {kHome, kMasmorra, kBackMap, kBattle, kAutoAssign, kAutoAssignAny, kNoMonster, kStartBattle,
            kSlotVazio, kResult, kResult2, kResultAny, kOK, kSkip, kFim, kFinalizado, kTalling,
            kSellRune, kSellRune2, kYesSellRune, kYesSellGrind, kTelaRefil, runeAt(444, 231)};
}

} // namespace qv::worldboss::assets
