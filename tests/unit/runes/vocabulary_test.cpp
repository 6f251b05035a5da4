#include "runes/descriptor.h"
#include "runes/vocabulary.h"

#include <gtest/gtest.h>
#include <climits>

using namespace qv;

TEST(RuneVocabulary, TipoRunaKeywordsAndMisreadings)
{
    const struct {
        const char *title;
        int code;
    } cases[] = {
        {"+12 Violent Rune (2)", 11},
        {"Energy Rune (1)", 1},
        {"+3 ENERAY Rune (4)", 1},  // OCR misreading
        {"Enerav Rune", 1},
        {"+6 Raae Rune (3)", 5},
        {"Intanaible Rune (6)", 22},
        {"Reven ge Rune (2)", 15},  // split word: blanks vanish before matching
        {"De-termi-nation (5)", 18}, // punctuation too
        {"+15 Seal Rune (4)", 23},
        {"Swift", 3},
        {"+9 Accuracy Rune (1)", 20},
        {"", 11},                   // unreadable titles fall back to Violent
        {"%$#@!", 11},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TipoRuna(QString::fromUtf8(c.title)), c.code) << c.title;
}

TEST(RuneVocabulary, SubstatAndMainStatClassifiers)
{
    const struct {
        const char *text;
        int sub, main, value;
    } cases[] = {
        {"SPD +6", 1, 1, 6},
        {"HP +12%", 2, 2, 12},
        {"HP +250", 9, 9, 250},
        {"HP +2 (+5%)", 9, 2, 2},      // "%" only inside the bracket: flat for TipoSub, not for the main stat
        {"HP +2% (+5)", 2, 2, 2},
        {"DEF +8%", 3, 3, 8},
        {"DEF +20", 10, 10, 20},
        {"ATK +7% (+4%)", 4, 4, 7},    // grind bonus ignored by the value
        {"ATK +35", 11, 11, 35},
        {"CRI Rate +5%", 5, 5, 5},
        {"CRI Dmg +7%", 6, 6, 7},
        {"Accuracy +8%", 7, 7, 8},
        {"Resistance +6%", 8, 8, 6},
        {"accur +4%", 7, 7, 4},        // case-insensitive
        {"Monster +3", 0, 0, 3},       // unexpected word
        {"", 0, 0, 0},
        {" SPD +6", 1, 1, 6},          // still inside the first five characters
        {"Speed +6", 0, 0, 6},         // SPD must be among the first five
    };
    for (const auto &c : cases) {
        const QString t = QString::fromUtf8(c.text);
        EXPECT_EQ(TipoSub(t), c.sub) << c.text;
        EXPECT_EQ(TipoMainStatus(t), c.main) << c.text;
        EXPECT_EQ(ValorSub(t), c.value) << c.text;
    }
}

TEST(RuneVocabulary, TitleFieldsAndNumbers)
{
    EXPECT_EQ(LevelRune("+12 Violent Rune (2)"), 12);
    EXPECT_EQ(LevelRune("+9 Will Rune (4)"), 9);
    EXPECT_EQ(LevelRune("+15 Swift Rune (6)"), 15);
    EXPECT_EQ(LevelRune("Violent Rune (2)"), 0); // no "+"
    EXPECT_EQ(SlotRuna("+12 Violent Rune (2)"), "2");
    EXPECT_EQ(SlotRuna("Violent Rune"), "");     // no "("
    EXPECT_EQ(SlotRuna("Rune (A)"), "A");
    EXPECT_EQ(LimparTexto("+12 Vio-lent é (2)"), "12Violent2");
    EXPECT_EQ(ExtrairNumeros("abc"), 0);
    EXPECT_EQ(ExtrairNumeros("a1b2c3"), 123);
    EXPECT_EQ(ExtrairNumeros("99999999999999999999"), INT_MAX); // clamped, never wrapped
    EXPECT_EQ(ExtrairNumeros("2147483647"), INT_MAX);
}

TEST(RuneVocabulary, MainStatsFollowSlots)
{
    EXPECT_TRUE(mainStatAllowedOnSlot(1, 2));
    EXPECT_FALSE(mainStatAllowedOnSlot(1, 4));
    EXPECT_TRUE(mainStatAllowedOnSlot(11, 1));
    EXPECT_FALSE(mainStatAllowedOnSlot(2, 1));
    EXPECT_TRUE(mainStatAllowedOnSlot(9, 5));
    EXPECT_TRUE(mainStatAllowedOnSlot(10, 3));
    std::array<bool, 7> chosen{};
    chosen[4] = chosen[6] = true;
    const auto mains = mainStatsForSlots(chosen);
    const bool expected[12] = {false, false, true, true, true, true, true, true, true, true, true, true};
    for (int s = 1; s <= 11; ++s)
        EXPECT_EQ(mains[s], expected[s]) << s;
    // Every set belongs to exactly one editor group.
    int seen[24] = {};
    for (const auto &g : runeSetGroups())
        for (int code : g.codes)
            ++seen[code];
    for (const auto &g : runeSetGroups())
        for (int code : g.codes)
            EXPECT_STREQ(runeSet(code)->group, g.caption) << code;
    for (int code = 1; code <= 23; ++code)
        EXPECT_EQ(seen[code], 1) << code;
}

TEST(RuneDescriptorFormat, RoundTripsAndPositions)
{
    const QString text = "Tipo11Raridade3Slot2Star6Main01Sub1504Sub2407Sub4806";
    const auto d = RuneDescriptor::parse(text);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->set, "11");
    EXPECT_EQ(d->rarity, "3");
    EXPECT_EQ(d->slot, "2");
    EXPECT_EQ(d->star, "6");
    EXPECT_EQ(d->main, "01");
    ASSERT_EQ(d->subs.size(), 3);
    EXPECT_EQ(d->line(4)->stat, 8);
    EXPECT_EQ(d->line(4)->number(), 6);
    EXPECT_EQ(d->line(3), nullptr); // flat substat left out: a gap
    EXPECT_EQ(d->toString(), text);

    RuneDescriptor built;
    built.set = twoDigits(3);
    built.rarity = "X";
    built.slot = "4";
    built.star = "5";
    built.main = "00";
    built.subs = {{1, 1, subValueText(5)}, {2, 6, subValueText(12)}, {3, 2, "00"}};
    EXPECT_EQ(built.toString(), "Tipo03RaridadeXSlot4Star5Main00Sub1105Sub2612Sub3200");
    const auto back = RuneDescriptor::parse(built.toString());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->toString(), built.toString());
    EXPECT_EQ(back->rarityState(), MarkState::Unreadable);
    EXPECT_EQ(back->mainState(), MarkState::Zero);
    EXPECT_EQ(back->setState(), MarkState::Valid);
}

TEST(RuneDescriptorFormat, FieldStatesAndMalformedTexts)
{
    const auto field = [](const char *text) { return RuneDescriptor::parse(text); };
    EXPECT_EQ(field("TipoXXRaridade1Slot1Star5Main02")->setState(), MarkState::Unreadable);
    EXPECT_EQ(field("Tipo24Raridade1Slot1Star5Main02")->setState(), MarkState::Invalid);
    EXPECT_EQ(field("Tipo01Raridade1SlotAStar5Main02")->slotState(), MarkState::Invalid);
    EXPECT_EQ(field("Tipo01Raridade1Slot7Star5Main02")->slotState(), MarkState::Invalid);
    EXPECT_EQ(field("Tipo01Raridade1Slot1Star4Main02")->starState(), MarkState::Invalid);
    EXPECT_EQ(field("Tipo01Raridade0Slot1Star5Main12")->rarityState(), MarkState::Zero);
    EXPECT_EQ(field("Tipo01Raridade0Slot1Star5Main12")->mainState(), MarkState::Invalid);
    QString why;
    for (const char *bad : {"", "Tipo11", "Tipo11Raridade3Slot2Star6Main0", // too short
                            "Tipo11Raridade3Star6Slot2Main01",              // literals out of place
                            "Tipo11Raridade3Slot2Star6Main01Sub15",         // value missing
                            "Tipo11Raridade3Slot2Star6Main01Sub1504Sub1407", // line repeated
                            "Tipo11Raridade3Slot2Star6Main01Sub9504",       // line outside 1..4
                            "Tipo11Raridade3Slot2Star6Main01XSub1504"}) {
        EXPECT_FALSE(RuneDescriptor::parse(bad, &why)) << bad;
        EXPECT_FALSE(why.isEmpty()) << bad;
    }
    // A title without "(" shifts the fields: the literals are no longer where they belong.
    EXPECT_FALSE(RuneDescriptor::parse("Tipo11Raridade3SlotStar6Main01"));
}

TEST(RuneDescriptorFormat, PowerUpAndArtifactDescriptors)
{
    const auto p = PowerUpDescriptor::parse("Tipo13Slot4Main06");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->set, "13");
    EXPECT_EQ(p->slot, "4");
    EXPECT_EQ(p->main, "06");
    EXPECT_EQ(p->toString(), "Tipo13Slot4Main06");
    EXPECT_EQ(PowerUpDescriptor::parse("Tipo13Slot0Main06")->slotState(), MarkState::Zero);
    EXPECT_FALSE(PowerUpDescriptor::parse("Tipo13SlotMain06"));

    const auto a = ArtifactDescriptor::parse("Tipo3Raridade2Main1Sub103Sub225");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->type, "3");
    EXPECT_EQ(a->rarity, "2");
    EXPECT_EQ(a->main, "1");
    ASSERT_EQ(a->subs.size(), 2);
    EXPECT_EQ(a->subs[0].code, "03");
    EXPECT_EQ(artifactSubCaption(a->subs[0].code.toInt()), "DMG Dealt on Wind +");
    EXPECT_EQ(a->toString(), "Tipo3Raridade2Main1Sub103Sub225");
    EXPECT_EQ(ArtifactDescriptor::parse("TipoXRaridadeXMainX")->toString(), "TipoXRaridadeXMainX");
    EXPECT_FALSE(ArtifactDescriptor::parse("Tipo3Raridade2Main1Sub1"));
}
