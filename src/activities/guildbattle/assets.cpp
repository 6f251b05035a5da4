#include "activities/guildbattle/assets.h"

namespace qv::guildbattle::assets {

QList<TemplateSearch> all()
{
    QList<TemplateSearch> out{
        kBackMAP, kBatalha, kSWBatalha, kSWDontShowAgain, kTelaRefil, kEntrar, kVerificaEntrada, kMainScreen,
        kHaventGuild, kNewly, kInicio, kSwordAtack, kSwordAtackb, kBatalhaDesab, kOKNewUser, kAtack, kAlreadAttack,
        kAlreadyAtack, kPlayAutoGVG, kVictory, kBackRTA,
    };
    for (const TemplateSearch &b : kBase)
        out << b;
    return out;
}

} // namespace qv::guildbattle::assets
