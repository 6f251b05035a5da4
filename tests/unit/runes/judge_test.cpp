#include "filter_fixture.h"

#include "runes/judge.h"
#include "core/translations.h"

using namespace qv;
using runefilter::FilterRow;

namespace {
// A filter that accepts every set, rarity, slot, star and main stat; tests narrow it.
FilterRow open(const QString &name)
{
    FilterRow r;
    r.nome = name;
    r.tipo.fill(true);
    r.slot.fill(true);
    r.raridade.fill(true);
    r.star.fill(true);
    r.main.fill(true);
    return r;
}
} // namespace

TEST(RuneJudgement, FirstAcceptingFilterWins)
{
    FilterRow inactive = open("off");
    inactive.selecionado = false;
    FilterRow seal = open("no violent");
    seal.tipo[11] = false;
    const QList<FilterRow> rows{inactive, seal, open("first"), open("second")};
    const auto j = judgeDrop("Tipo11Raridade3Slot2Star6Main01Sub1504", rows, false);
    EXPECT_TRUE(j.keep);
    EXPECT_EQ(j.verdict, DropVerdict::KeptByFilter);
    EXPECT_EQ(j.rule, "first");
    EXPECT_EQ(j.filterIndex, 2);
    EXPECT_EQ(verdictLine(j), "keep first");
}

TEST(RuneJudgement, EachColumnMustBeTicked)
{
    const QString rune = "Tipo11Raridade3Slot2Star6Main01";
    const struct {
        const char *what;
        void (*narrow)(FilterRow &);
    } cases[] = {
        {"set", [](FilterRow &r) { r.tipo[11] = false; }},
        {"rarity", [](FilterRow &r) { r.raridade[3] = false; }},
        {"slot", [](FilterRow &r) { r.slot[2] = false; }},
        {"star", [](FilterRow &r) { r.star[6] = false; }},
        {"main", [](FilterRow &r) { r.main[1] = false; }},
        {"active", [](FilterRow &r) { r.selecionado = false; }},
    };
    for (const auto &c : cases) {
        FilterRow r = open("f");
        c.narrow(r);
        EXPECT_FALSE(judgeDrop(rune, {r}, false).keep) << c.what;
    }
    // Star5 stands for every rune that is not six-star.
    FilterRow fiveOnly = open("five");
    fiveOnly.star[6] = false;
    EXPECT_TRUE(judgeDrop("Tipo11Raridade3Slot2Star5Main01", {fiveOnly}, false).keep);
}

TEST(RuneJudgement, MandatoryAndGoodSubstats)
{
    FilterRow speedCrit = open("speed crit");
    speedCrit.msubs[1] = speedCrit.msubs[5] = true;
    // CRIT Rate present, SPD missing.
    EXPECT_FALSE(judgeDrop("Tipo11Raridade3Slot2Star6Main04Sub1504Sub2407", {speedCrit}, false).keep);
    EXPECT_TRUE(judgeDrop("Tipo11Raridade3Slot2Star6Main04Sub1504Sub3105", {speedCrit}, false).keep);

    FilterRow good = open("two good");
    good.subs[1] = good.subs[4] = true;
    good.vsubs[1] = 4;
    good.vsubs[4] = 5;
    good.numberGoodSubs = 2;
    const struct {
        const char *rune;
        bool keep;
    } cases[] = {
        {"Tipo11Raridade3Slot2Star6Main02Sub1104Sub2405", true},  // both at their minimum
        {"Tipo11Raridade3Slot2Star6Main02Sub1103Sub2405", false}, // SPD below
        {"Tipo11Raridade3Slot2Star6Main02Sub1104Sub2205", false}, // HP% is not a good substat here
        {"Tipo11Raridade3Slot2Star6Main02Sub3104Sub4407", true},  // gaps in the lines
        {"Tipo11Raridade3Slot2Star6Main02Sub1400Sub2104", false}, // "00" does not reach 5
        {"Tipo11Raridade3Slot2Star6Main02Sub1110Sub2415", true},  // inventory values above 10
    };
    for (const auto &c : cases)
        EXPECT_EQ(judgeDrop(c.rune, {good}, false).keep, c.keep) << c.rune;

    // A value that reads "00" counts only when its minimum is 0.
    FilterRow zeroMin = open("zero");
    zeroMin.subs[4] = true;
    zeroMin.numberGoodSubs = 1;
    EXPECT_TRUE(judgeDrop("Tipo11Raridade3Slot2Star6Main02Sub1400", {zeroMin}, false).keep);
    zeroMin.vsubs[4] = 1;
    EXPECT_FALSE(judgeDrop("Tipo11Raridade3Slot2Star6Main02Sub1400", {zeroMin}, false).keep);

    // NumberGoodSubs 0 and nothing mandatory: the basic columns alone decide.
    EXPECT_TRUE(judgeDrop("Tipo11Raridade3Slot2Star6Main02", {open("basic")}, false).keep);
}

TEST(RuneJudgement, MarksWorldBossAndUnjudgeableFields)
{
    const QList<FilterRow> none; // with no filters every readable rune is sold
    const struct {
        const char *rune;
        bool worldBoss;
        bool keep;
        DropVerdict verdict;
    } cases[] = {
        {"Tipo11Raridade3Slot2Star6Main01", false, false, DropVerdict::SoldNoFilter},
        {"Tipo11RaridadeXSlot2Star6Main01", false, true, DropVerdict::KeptUnreadable},
        {"Tipo11RaridadeXSlot2Star6Main01", true, false, DropVerdict::SoldWorldBoss},
        {"TipoXXRaridade3Slot2Star6Main01", true, true, DropVerdict::KeptUnreadable},
        {"Tipo11Raridade3SlotXStar6Main01", false, true, DropVerdict::KeptUnreadable},
        {"Tipo11Raridade3Slot2Star6MainXX", false, true, DropVerdict::KeptUnreadable},
        {"Tipo00Raridade3Slot2Star6Main01", false, true, DropVerdict::KeptZeroMark},
        {"Tipo11Raridade0Slot2Star6Main01", false, true, DropVerdict::KeptZeroMark},
        {"Tipo11Raridade3Slot0Star6Main01", false, true, DropVerdict::KeptZeroMark},
        {"Tipo11Raridade3Slot2Star6Main00", true, true, DropVerdict::KeptZeroMark},
        {"Tipo11Raridade3SlotAStar6Main01", false, true, DropVerdict::KeptInvalidField},
        {"Tipo29Raridade3Slot2Star6Main01", false, true, DropVerdict::KeptInvalidField},
        {"Tipo11Raridade3Slot2Star6Main14", false, true, DropVerdict::KeptInvalidField},
        {"Tipo11Raridade3SlotStar6Main01", false, true, DropVerdict::KeptMalformed},
    };
    for (const auto &c : cases) {
        const auto j = judgeDrop(c.rune, none, c.worldBoss);
        EXPECT_EQ(j.keep, c.keep) << c.rune;
        EXPECT_EQ(j.verdict, c.verdict) << c.rune;
    }
}

TEST(RuneJudgement, Efficiency)
{
    const struct {
        QStringList texts;
        int efficiency;
    } cases[] = {
        {{"SPD +6", "CRI Rate +5%", "ATK +8%", "HP +250"}, 25}, // 8 + 7 + 8 + 2
        {{"SPD +6", "", "ATK +8%", ""}, 16},                    // empty lines skipped
        {{"DEF +38", "ATK +19"}, 4},                            // flat def/atk: tenths, truncated
        {{"SPD +50"}, 66},                                      // 66.5: halves to even
        {{"SPD +150"}, 200},                                    // 199.5 -> 200 (even)
        {{"HP +200%", "DEF +100%"}, 44},                        // 300 wraps as a byte
        {{"Monster +9", "CRI Dmg +7%", "Accuracy +8%", "Resistance +6%"}, 21},
        {{"ATK +7% (+4%)"}, 7},                                 // grind bonus ignored
    };
    for (const auto &c : cases)
        EXPECT_EQ(CalculaEficiencia(c.texts), c.efficiency) << c.texts.join(" | ").toStdString();
    Translations::instance().setLanguage("EN");
    EXPECT_EQ(efficiencyStatusText(25), "Rune efficiency: 25");
}

TEST(RuneJudgement, PowerUpFilterColumns)
{
    FilterRow r = open("upar");
    r.calculaEficiencia = true;
    r.minEficiencia = 45;
    r.subsFixoEficiencia = true;
    r.verificaMinValores = true;
    r.minCheck.fill(false);
    r.minCheck[1] = true;
    r.minValor[1] = 18;
    const QStringList weak{"ATK +10%", "HP +10%", "DEF +10%", "CRI Dmg +10%"}; // 40
    EXPECT_FALSE(judgePowerUp("Tipo11Slot2Main01", "", weak, {r}).keep);
    EXPECT_TRUE(judgePowerUp("Tipo11Slot2Main01", "Accuracy +5%", weak, {r}).keep); // fixed substat counts
    r.subsFixoEficiencia = false;
    EXPECT_FALSE(judgePowerUp("Tipo11Slot2Main01", "Accuracy +5%", weak, {r}).keep);
    // Rescued by one substat value; the fixed substat is never the rescuer.
    EXPECT_TRUE(judgePowerUp("Tipo11Slot2Main01", "", {"SPD +18", "HP +5%"}, {r}).keep);
    EXPECT_FALSE(judgePowerUp("Tipo11Slot2Main01", "SPD +30", {"SPD +13", "HP +5%"}, {r}).keep);
    r.verificaMinValores = false;
    EXPECT_FALSE(judgePowerUp("Tipo11Slot2Main01", "", {"SPD +18", "HP +5%"}, {r}).keep);
    // Slot and main must be ticked; rarity and star are not looked at.
    r.slot[2] = false;
    EXPECT_FALSE(judgePowerUp("Tipo11Slot2Main01", "Accuracy +50%", weak, {r}).keep);
    EXPECT_EQ(judgePowerUp("Tipo11Slot0Main01", "", weak, {r}).verdict, PowerUpVerdict::KeptZeroMark);
    EXPECT_EQ(judgePowerUp("TipoXXSlot2Main01", "", weak, {r}).verdict, PowerUpVerdict::KeptUnreadable);
    EXPECT_EQ(judgePowerUp("Tipo11SlotBMain01", "", weak, {r}).verdict, PowerUpVerdict::KeptInvalidField);
}

TEST(RuneJudgement, FixedFilterBandsAndRescue)
{
    FixedFilterSettings s; // defaults: normal 40/45/50, special 35/40/45, all value checks on
    const int will = 13, energy = 1;
    const QStringList at49{"ATK +20%", "HP +20%", "DEF +9%"}; // 49, no substat at its minimum
    const QStringList rescued{"ATK +20%", "HP +24%", "DEF +5%"}; // 49, HP% reaches 24
    EXPECT_TRUE(fixedFilterSells(energy, 12, "", at49, s));
    EXPECT_FALSE(fixedFilterSells(energy, 12, "", rescued, s));
    EXPECT_FALSE(fixedFilterSells(energy, 11, "", at49, s)); // band +9..+11: 45
    EXPECT_FALSE(fixedFilterSells(energy, 8, "", at49, s));  // up to +8: 40
    EXPECT_FALSE(fixedFilterSells(will, 12, "", at49, s));   // special set: 45
    EXPECT_FALSE(fixedFilterSells(energy, 16, "", at49, s)); // beyond the bands: unchanged
    EXPECT_TRUE(fixedFilterSells(energy, 16, "", at49, s, true));
    EXPECT_FALSE(fixedFilterSells(energy, 12, "SPD +1", at49, s)); // fixed substat counts: 50
    s.normal.chkSubFixo = false;
    EXPECT_TRUE(fixedFilterSells(energy, 12, "SPD +1", at49, s));
    s.normal.chkValor[2] = false;
    EXPECT_TRUE(fixedFilterSells(energy, 12, "", rescued, s));
    s.normal.chkValorMinimo = false;
    s.normal.chkValor[2] = true;
    EXPECT_TRUE(fixedFilterSells(energy, 12, "", rescued, s));
    // Efficiency check off: after a power-up nothing is sold; in the inventory the values decide.
    s.normal.chkValorMinimo = true;
    s.normal.chkEficiencia = false;
    EXPECT_FALSE(fixedFilterSells(energy, 12, "", at49, s));
    EXPECT_TRUE(fixedFilterSells(energy, 12, "", at49, s, true));
    EXPECT_FALSE(fixedFilterSells(energy, 12, "", rescued, s, true));

    EXPECT_TRUE(SubstatusMinimoAlcancado({"", "SPD +18"}, energy, s));
    EXPECT_FALSE(SubstatusMinimoAlcancado({"SPD +17", "HP +250"}, energy, s)); // flat HP never rescues
    s.special.edtValor[1] = 10;
    EXPECT_TRUE(SubstatusMinimoAlcancado({"SPD +10"}, will, s));
    EXPECT_FALSE(SubstatusMinimoAlcancado({"SPD +10"}, energy, s));
}

TEST(RuneJudgement, FilterChoicesEnableTheirGroups)
{
    FilterChoices c;
    auto st = enabledStates(c);
    EXPECT_TRUE(st.isEnabled("edtEficienciaN12"));
    EXPECT_TRUE(st.isEnabled("chkValor3E"));
    c.fixed.normal.chkEficiencia = false;
    c.fixed.special.chkValorMinimo = false;
    st = enabledStates(c);
    for (const char *off : {"edtEficienciaN6", "edtEficienciaN9", "edtEficienciaN12", "chkSubFixoN", "chkValor1E",
                            "edtValor8E", "lblValorNotaE"})
        EXPECT_FALSE(st.isEnabled(off)) << off;
    for (const char *on : {"edtEficienciaE6", "chkSubFixoE", "chkValor1N", "edtValor8N"})
        EXPECT_TRUE(st.isEnabled(on)) << on;

    FixedFilterSettings s;
    EXPECT_TRUE(s.isSpecial(3) && s.isSpecial(11) && s.isSpecial(13) && s.isSpecial(22) && s.isSpecial(23));
    EXPECT_FALSE(s.isSpecial(1));
    const QVariantMap stored{{"edtEficienciaN12", 60}, {"chkValor2E", 0}, {"TipoRune1", 1}, {"TipoRune3", 0}};
    s.readFrom([&](const QString &name) { return stored.value(name); });
    EXPECT_EQ(s.normal.edtEficiencia12, 60);
    EXPECT_EQ(s.normal.edtEficiencia9, 45);
    EXPECT_FALSE(s.special.chkValor[2]);
    EXPECT_TRUE(s.isSpecial(1));
    EXPECT_FALSE(s.isSpecial(3));
}

TEST(RuneJudgement, EfficiencyExplanationInFourLanguages)
{
    const QString en = MensagemExplicativaEficiencia("EN");
    EXPECT_TRUE(en.startsWith("Rune Efficiency (Weight of runes).\n\nThe calculation is simple:"));
    EXPECT_TRUE(en.endsWith("- Above 80: god runes"));
    EXPECT_TRUE(MensagemExplicativaEficiencia("PT").endsWith("- Acima de 80 runas god"));
    for (const char *lang : {"ES", "KO"}) {
        const QString t = MensagemExplicativaEficiencia(lang);
        EXPECT_FALSE(t.isEmpty());
        EXPECT_NE(t, en);
        EXPECT_EQ(t.count('\n'), en.count('\n')) << lang; // same layout
    }
    EXPECT_EQ(MensagemExplicativaEficiencia("xx"), en);
}

TEST_F(FilterFiles, ProcessaFiltroRunaNamesTheRuleAndExplains)
{
    const QString path = file("pFiltro.db");
    ASSERT_TRUE(runefilter::createDatabase(path, ""));
    QVariantMap spd{{"Nome", "Spd: 2/4 \"best\""}, {"Tipo11", 1}, {"Raridade3", 1}, {"Slot2", 1}, {"Star6", 1},
                    {"Main01", 1}, {"MSubs5", 1}, {"Subs5", 1}, {"Subs4", 1}, {"VSubs4", 5}, {"NumberGoodSubs", 2}};
    addFilter(path, spd);
    QString regraUsada = "before";
    DropJudgement j;
    EXPECT_FALSE(ProcessaFiltroRuna(path, "d1", "Tipo11Raridade3Slot2Star6Main01Sub1504Sub2404", false, &j, &regraUsada));
    EXPECT_EQ(regraUsada, "before"); // unchanged when nothing accepts
    EXPECT_TRUE(ProcessaFiltroRuna(path, "d1", "Tipo11Raridade3Slot2Star6Main01Sub1504Sub2407", false, &j, &regraUsada));
    EXPECT_EQ(regraUsada, "Spd- 2-4 -best-");

    const auto rows = *runefilter::loadFilterRows(path);
    const QString why = explainDrop("Tipo11Raridade3Slot2Star6Main01Sub1504Sub2404", rows, false);
    EXPECT_TRUE(why.contains("good substats: 1 of 2 needed")) << why.toStdString();
    EXPECT_TRUE(why.contains("mandatory CRIT Rate (MSubs5): present"));
    EXPECT_TRUE(why.endsWith("\nsell"));
    EXPECT_TRUE(explainDrop("Tipo11Raridade3Slot1Star6Main01", rows, false).contains("slot 1 (Slot1): NO"));

    // A database that cannot be read never sells the rune.
    QFile junk(file("junkFiltro.db"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(5000, 'j'));
    junk.close();
    EXPECT_TRUE(ProcessaFiltroRuna(file("junkFiltro.db"), "d1", "Tipo11Raridade3Slot2Star6Main01", false, &j));
    EXPECT_EQ(j.verdict, DropVerdict::KeptDatabaseError);
}
