// The pages' settings as the drop judgements read them: the fixed filter of the Filter Settings
// page and the grind/gem rules of the Rift Raid, Beasts and Dimension pages.
#include "activities/common/dropsteps.h"
#include "engine/bot.h"
#include "engine/dropjournal.h"
#include "runes/judge.h"
#include "settings/settings.h"
#include "support/enginefixture.h"

#include <gtest/gtest.h>

using namespace qv;

TEST(DropSettingsOfThePages, FixedFilterControlsReachTheJudgement)
{
    enginetest::EngineFixture env;
    ASSERT_TRUE(env.init());
    auto bot = env.makeEngine();
    Settings &s = bot->settings();
    const QStringList subs{"SPD +5", "HP +20%", "ATK +6%", "DEF +7%"};
    // Violent (11) is special by default; Energy (1) is not. Efficiency 5*1.33 + 20 + 6 + 7 = 40.
    // Defaults: below 50 at +12 and no substat at its minimum (HP% 20 < 24): sold.
    EXPECT_TRUE(fixedFilterSells(1, 12, QString(), subs, fixedFilterSettingsFor(*bot)));
    s.setNumber(Ctl::edtEficienciaN12, 30);
    EXPECT_EQ(fixedFilterSettingsFor(*bot).normal.edtEficiencia12, 30);
    EXPECT_FALSE(fixedFilterSells(1, 12, QString(), subs, fixedFilterSettingsFor(*bot)));
    s.setNumber(Ctl::edtEficienciaN12, 60);
    s.setNumber(Ctl::edtValor2N, 25);
    EXPECT_TRUE(fixedFilterSells(1, 12, QString(), subs, fixedFilterSettingsFor(*bot)));
    s.setNumber(Ctl::edtValor2N, 20);
    EXPECT_FALSE(fixedFilterSells(1, 12, QString(), subs, fixedFilterSettingsFor(*bot)));
    s.setChecked(Ctl::chkValor2N, false);
    EXPECT_TRUE(fixedFilterSells(1, 12, QString(), subs, fixedFilterSettingsFor(*bot)));
    // The special list decides which column applies.
    EXPECT_FALSE(fixedFilterSettingsFor(*bot).isSpecial(1));
    s.setSpecial(SpecialList::Runes, 0, true);
    EXPECT_TRUE(fixedFilterSettingsFor(*bot).isSpecial(1));
    EXPECT_TRUE(fixedFilterSells(1, 12, QString(), subs, fixedFilterSettingsFor(*bot))); // special column: 45
    s.setNumber(Ctl::edtEficienciaE12, 40);
    EXPECT_FALSE(fixedFilterSells(1, 12, QString(), subs, fixedFilterSettingsFor(*bot)));
}

TEST(DropSettingsOfThePages, GrindGemRulesByPageAndGroup)
{
    enginetest::EngineFixture env;
    ASSERT_TRUE(env.init());
    auto bot = env.makeEngine();
    Settings &s = bot->settings();
    s.setIndex(Ctl::cb1RN1, 2);
    s.setNumber(Ctl::edt1RN1, 3);
    s.setIndex(Ctl::cb2D9, 3);
    GrindGemSettings g = grindGemSettingsFor(*bot);
    EXPECT_FALSE(g.dimension);
    const auto rn = g.rule(1, "RN", 1);
    ASSERT_TRUE(rn);
    EXPECT_EQ(rn->minRarity, 2);
    EXPECT_EQ(rn->maxQuantity, 3);
    EXPECT_FALSE(g.rule(1, "RN", 8)); // grinds have no CRIT Rate row
    bot->setActivePage(ModDimension);
    g = grindGemSettingsFor(*bot);
    EXPECT_TRUE(g.dimension);
    EXPECT_EQ(g.fatorDim(), 45);
    EXPECT_EQ(g.rule(2, "D", 9)->minRarity, 3);
    // Gem of a special set on the Beasts page follows the special list of that page.
    bot->setActivePage(ModBeasts);
    s.setSpecial(SpecialList::Gems, 12, true); // Will
    g = grindGemSettingsFor(*bot);
    EXPECT_TRUE(g.beastsEspeciais[13]);
    EXPECT_EQ(grindGemGroup(GrindGemRead{2, 3, 13, 1, 1}, g), "BE");
}

// A rune judged outside the drop handler (the craft, the world boss) reaches the profile's drop
// journal under its activity, with its verdict, the keeping filter and the picture's place.
TEST(JudgedRuneJournal, KeptAndSoldRunesAreJournaledUnderTheirActivity)
{
    enginetest::EngineFixture env;
    ASSERT_TRUE(env.init());
    auto bot = env.makeEngine();
    DropJudgement kept;
    kept.keep = true;
    kept.verdict = DropVerdict::KeptByFilter;
    kept.rule = "Speed/Swift";
    DropJudgement sold; // no filter accepted it
    recordJudgedRune(*bot, "Craft", "descriptor-kept", kept, "kept.png");
    recordJudgedRune(*bot, "Craft", "descriptor-sold", sold, QString());

    DropJournal *journal = bot->dropJournal();
    ASSERT_NE(journal, nullptr);
    const QList<JournalEntry> rows = journal->search("Craft");
    ASSERT_EQ(rows.size(), 2);
    for (const JournalEntry &e : rows) {
        EXPECT_EQ(e.activity, "Craft");
        EXPECT_EQ(e.kind, "rune");
        if (e.descriptor == "descriptor-kept") {
            EXPECT_EQ(e.verdict, "kept");
            EXPECT_EQ(e.rule, cleanRuleName("Speed/Swift"));
            EXPECT_TRUE(e.picture.endsWith("/Recebidas/kept.png")) << qPrintable(e.picture);
        } else {
            EXPECT_EQ(e.descriptor, "descriptor-sold");
            EXPECT_EQ(e.verdict, "sold");
            EXPECT_EQ(e.rule, "");
            EXPECT_EQ(e.picture, "");
        }
    }
}
