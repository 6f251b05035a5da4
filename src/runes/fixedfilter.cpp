#include "runes/fixedfilter.h"

namespace qv {

FixedFilterColumn FixedFilterColumn::specialDefaults()
{
    FixedFilterColumn c;
    c.edtEficiencia6 = 35;
    c.edtEficiencia9 = 40;
    c.edtEficiencia12 = 45;
    return c;
}

std::array<bool, 24> FixedFilterSettings::defaultSpecialSets()
{
    std::array<bool, 24> s{};
    for (int code : {3, 11, 13, 22, 23})
        s[code] = true;
    return s;
}

const FixedFilterColumn &FixedFilterSettings::columnFor(int setCode) const
{
    return isSpecial(setCode) ? special : normal;
}

FilterChoiceState enabledStates(const FilterChoices &choices)
{
    FilterChoiceState state;
    for (const char *suffix : {"N", "E"}) {
        const QString s = QLatin1String(suffix);
        const FixedFilterColumn &c = s == QLatin1String("N") ? choices.fixed.normal : choices.fixed.special;
        // "Analisar eficiência da runa:" gates the thresholds and the fixed-substat box.
        for (const char *band : {"6", "9", "12"})
            state.enabled.insert(QStringLiteral("edtEficiencia") + s + QLatin1String(band), c.chkEficiencia);
        state.enabled.insert(QStringLiteral("chkSubFixo") + s, c.chkEficiencia);
        // "Verificar valores dos substatus da runa:" gates the eight value boxes, spins and the note.
        for (int k = 1; k <= 8; ++k) {
            state.enabled.insert(QStringLiteral("chkValor%1").arg(k) + s, c.chkValorMinimo);
            state.enabled.insert(QStringLiteral("edtValor%1").arg(k) + s, c.chkValorMinimo);
        }
        state.enabled.insert(QStringLiteral("lblValorNota") + s, c.chkValorMinimo);
    }
    return state;
}

} // namespace qv
