#pragma once
// Engine side of the main window's filter settings: which judgement applies where, and the
// "Filtro Fixo" (fixed filter) used after a power-up. The window's controls live in the control
// catalogue; these plain values are what the judges read, and the enabling rules are a pure function.
#include <QHash>
#include <QString>
#include <array>

namespace qv {

// One column of the fixed filter: page "Normais" (suffix N) or "Especiais" (suffix E).
struct FixedFilterColumn {
    bool chkEficiencia = true;
    bool chkSubFixo = true;
    int edtEficiencia6 = 40;  // levels up to +8
    int edtEficiencia9 = 45;  // +9 to +11
    int edtEficiencia12 = 50; // +12 to +15
    bool chkValorMinimo = true;
    std::array<bool, 9> chkValor{false, true, true, true, true, true, true, true, true}; // stat codes 1..8
    std::array<int, 9> edtValor{0, 18, 24, 24, 24, 18, 21, 24, 24};

    static FixedFilterColumn normalDefaults() { return {}; }
    static FixedFilterColumn specialDefaults();
};

struct FixedFilterSettings {
    FixedFilterColumn normal = FixedFilterColumn::normalDefaults();
    FixedFilterColumn special = FixedFilterColumn::specialDefaults();
    // chkListRuneEspeciais: set codes 1..23 ticked as special (Swift, Violent, Will, Intangible, Seal).
    std::array<bool, 24> especiais = defaultSpecialSets();

    static std::array<bool, 24> defaultSpecialSets();
    const FixedFilterColumn &columnFor(int setCode) const;
    bool isSpecial(int setCode) const { return setCode >= 1 && setCode <= 23 && especiais[setCode]; }
    // Reads the values by control name ("chkEficienciaN", "edtValor3E", "TipoRune5", ...) from a
    // lookup that returns an invalid QVariant for a name it does not hold (the default then stays).
    template <typename Lookup> void readFrom(Lookup lookup);
};

// The filter choices of the main window (radio groups, item indexes).
struct FilterChoices {
    int rgFiltroRuna = 0;         // "Quorvantix", "Game", "Game + Quorva"
    int rgFiltroArtefato = 1;
    int rgFiltroGrindGem = 0;
    int rgFiltroAposUpar = 2;     // "Filtro Fixo", "Filtro de Runas", "Não usar filtro"
    int rgPrintRunaUpada = 0;     // "Não printar", "Recebidas", "Todas"
    int rgPowerUpFiltroRunas = 1; // "Upar sem filtro", "Usar filtro de runas"
    FixedFilterSettings fixed;
};

// Enabled state of the dependent controls of the two fixed-filter pages, by control name
// (edtEficienciaN6.., chkSubFixoN, chkValor1N.., edtValor1N.., lblValorNotaN, and the E twins).
struct FilterChoiceState {
    QHash<QString, bool> enabled;
    bool isEnabled(const QString &control) const { return enabled.value(control, true); }
};
FilterChoiceState enabledStates(const FilterChoices &choices);

} // namespace qv

#include <QVariant>

template <typename Lookup> void qv::FixedFilterSettings::readFrom(Lookup lookup)
{
    const auto readBool = [&](const QString &name, bool &out) {
        const QVariant v = lookup(name);
        if (v.isValid())
            out = v.toInt() != 0;
    };
    const auto readInt = [&](const QString &name, int &out) {
        const QVariant v = lookup(name);
        if (v.isValid())
            out = v.toInt();
    };
    for (const char *suffix : {"N", "E"}) {
        FixedFilterColumn &c = QLatin1String(suffix) == QLatin1String("N") ? normal : special;
        const QString s = QLatin1String(suffix);
        readBool(QStringLiteral("chkEficiencia") + s, c.chkEficiencia);
        readBool(QStringLiteral("chkSubFixo") + s, c.chkSubFixo);
        readInt(QStringLiteral("edtEficiencia") + s + QStringLiteral("6"), c.edtEficiencia6);
        readInt(QStringLiteral("edtEficiencia") + s + QStringLiteral("9"), c.edtEficiencia9);
        readInt(QStringLiteral("edtEficiencia") + s + QStringLiteral("12"), c.edtEficiencia12);
        readBool(QStringLiteral("chkValorMinimo") + s, c.chkValorMinimo);
        for (int k = 1; k <= 8; ++k) {
            readBool(QStringLiteral("chkValor%1").arg(k) + s, c.chkValor[k]);
            readInt(QStringLiteral("edtValor%1").arg(k) + s, c.edtValor[k]);
        }
    }
    for (int n = 1; n <= 23; ++n)
        readBool(QStringLiteral("TipoRune%1").arg(n), especiais[n]);
}
