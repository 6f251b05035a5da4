// The EXP page shows the replace boxes of the chosen location's line-up (five slots at a Cairos
// dungeon, four on a scenario map), whether the location comes from the user, a loaded profile or a
// task; the storage position and its picker serve only the friend's representative.
#include "settings/settings.h"
#include "ui/main/tfrmmain.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <gtest/gtest.h>

using qv::Ctl;

namespace {

struct Location {
    const char *name;
    int index;
    bool cairos;
};

class ExpPage : public ::testing::TestWithParam<Location>
{
protected:
    qv::Settings settings;
    qv::ui::TfrmMain w{settings};

    QWidget *page() const { return w.findChild<QWidget *>(QStringLiteral("tabEXP")); }
    // Shown on the page (the page itself is not on screen in these tests).
    bool shown(const char *name) const
    {
        QWidget *c = w.findChild<QWidget *>(QString::fromLatin1(name));
        return c && c->isVisibleTo(page());
    }
    void expectLayout(bool cairos) const
    {
        EXPECT_EQ(shown("gbReplaceCairos"), cairos);
        EXPECT_EQ(shown("gbReplacescenario"), !cairos);
        for (const char *box : {"chkdg1", "chkdg2", "chkdg3", "chkdg4"})
            EXPECT_EQ(shown(box), cairos) << box;
        for (const char *box : {"chkscen1", "chkscen2", "chkscen3"})
            EXPECT_EQ(shown(box), !cairos) << box;
    }
};

TEST_P(ExpPage, OnlyTheLocationsReplaceBoxesAreShown)
{
    ASSERT_NE(page(), nullptr);
    // One set at a time, in one place: no gap is left where the other set was.
    auto *cairosBox = w.findChild<QGroupBox *>(QStringLiteral("gbReplaceCairos"));
    auto *scenarioBox = w.findChild<QGroupBox *>(QStringLiteral("gbReplacescenario"));
    ASSERT_TRUE(cairosBox && scenarioBox);
    auto *grid = qobject_cast<QGridLayout *>(cairosBox->parentWidget()->layout());
    ASSERT_NE(grid, nullptr);
    int r1, c1, r2, c2, span;
    grid->getItemPosition(grid->indexOf(cairosBox), &r1, &c1, &span, &span);
    grid->getItemPosition(grid->indexOf(scenarioBox), &r2, &c2, &span, &span);
    EXPECT_EQ(std::pair(r1, c1), std::pair(r2, c2));

    const Location loc = GetParam();
    // Start from the other kind of location, so a page that never changes fails.
    settings.setIndex(Ctl::cbExp, loc.cairos ? 12 : 0);
    expectLayout(!loc.cairos);

    // The user's choice in the list.
    auto *combo = w.findChild<QComboBox *>(QStringLiteral("cbExp"));
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(loc.index);
    ASSERT_EQ(settings.index(Ctl::cbExp), loc.index);
    expectLayout(loc.cairos);

    // A loaded profile or a task row sets the location without the list.
    settings.setIndex(Ctl::cbExp, loc.cairos ? 12 : 0);
    settings.setIndex(Ctl::cbExp, loc.index);
    expectLayout(loc.cairos);
}

INSTANTIATE_TEST_SUITE_P(Locations, ExpPage,
                         ::testing::Values(Location{"Giant", 0, true}, Location{"Magic", 3, true},
                                           Location{"Garen", 4, false}, Location{"Faimon", 12, false},
                                           Location{"Charuka", 16, false}),
                         [](const auto &info) { return std::string(info.param.name); });

// The storage position (and its picker) gives the farmer without the friend's representative, or
// after it with "From Storage"; "Finish" takes none. Set by the settings, as a profile does.
TEST(ExpPageRep, TheStoragePositionIsUsableWhenAFarmerComesFromTheStorage)
{
    qv::Settings settings;
    qv::ui::TfrmMain w(settings);
    auto *open = w.findChild<QPushButton *>(QStringLiteral("btnOpenStorage"));
    ASSERT_NE(open, nullptr);
    const struct {
        const char *what;
        bool rep, fromStorage, repChoices, position;
    } cases[] = {
        {"representative, Finish", true, false, true, false},
        {"representative, From Storage", true, true, true, true},
        {"no representative", false, false, false, true},
        {"no representative, From Storage", false, true, false, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        settings.setChecked(Ctl::chkRep, c.rep);
        settings.setChecked(c.fromStorage ? Ctl::rgRepStorage : Ctl::rgRepFinish, true);
        EXPECT_EQ(w.controlWidget(Ctl::rgRepFinish)->isEnabled(), c.repChoices);
        EXPECT_EQ(w.controlWidget(Ctl::rgRepStorage)->isEnabled(), c.repChoices);
        EXPECT_EQ(w.controlWidget(Ctl::edtStorage)->isEnabled(), c.position);
        EXPECT_EQ(open->isEnabled(), c.position);
    }
}

} // namespace
