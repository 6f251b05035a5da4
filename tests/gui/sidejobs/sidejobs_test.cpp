// The window's side-job controls on an engine without a device: "How to use" on the Magic Shop and
// DailyQuest tabs and ticking either option show the instruction window; the window's captions and
// its close by a click; the Extra page's refill first asks for a click mode, and without the game
// on the island it stops with the instruction message.
#include "engine/bot.h"
#include "core/runstate.h"
#include "core/translations.h"
#include "settings/tdm.h"
#include "ui/main/tfrmmain.h"
#include "ui/sidejobs/instructions.h"
#include "ui/sidejobs/sidejobsbinding.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "support/enginefixture.h"

using namespace qv;
using qv::ui::SideJobsBinding;
using qv::ui::SideJobsOptions;
using qv::ui::TfrmInstrucoes;
using qv::ui::TfrmMain;

namespace {

struct SideJobsWindow : ::testing::Test {
    enginetest::EngineFixture env;
    std::unique_ptr<Bot> bot;
    std::unique_ptr<TfrmMain> w;
    std::unique_ptr<SideJobsBinding> binding;
    QList<int> shown;
    QStringList told;
    int asked = 0;

    void SetUp() override
    {
        ASSERT_TRUE(env.init());
        bot = env.makeEngine();
        w = std::make_unique<TfrmMain>(bot->settings());
        SideJobsOptions o;
        o.showInstructions = [this](int kind) { shown << kind; };
        o.tell = [this](const QString &t) { told << t; };
        o.ask = [this](const QString &, const QString &, QString *answer) {
            ++asked;
            *answer = QStringLiteral("2");
            return true;
        };
        binding = std::make_unique<SideJobsBinding>(*bot, *w, o);
        w->show();
    }
};

} // namespace

TEST_F(SideJobsWindow, HowToUseAndTickingTheOptionsShowTheInstructions)
{
    auto *shopHelp = w->findChild<QPushButton *>("btnMagicShop");
    auto *questHelp = w->findChild<QPushButton *>("btnDailyQuest");
    ASSERT_TRUE(shopHelp && questHelp);
    EXPECT_TRUE(w->findChild<QWidget *>("tsMagicShop")->isAncestorOf(shopHelp));
    EXPECT_TRUE(w->findChild<QWidget *>("tsDailyQuest")->isAncestorOf(questHelp));
    shopHelp->click();
    questHelp->click();
    EXPECT_EQ(shown, (QList<int>{int(TfrmInstrucoes::Kind::MagicShop), int(TfrmInstrucoes::Kind::DailyQuest)}));

    shown.clear();
    w->hideButton()->setEnabled(true);
    w->pageMain()->setCurrentIndex(12);
    w->pgConfigs()->setCurrentIndex(3);
    auto *quest = w->findChild<QCheckBox *>("chkDailyQuest");
    QTest::mouseClick(quest, Qt::LeftButton, {}, QPoint(5, quest->height() / 2));
    EXPECT_TRUE(bot->settings().checked(Ctl::chkDailyQuest));
    EXPECT_EQ(shown, (QList<int>{int(TfrmInstrucoes::Kind::DailyQuest)}));
    QTest::mouseClick(quest, Qt::LeftButton, {}, QPoint(5, quest->height() / 2));
    EXPECT_EQ(shown.size(), 1) << "unticking shows nothing";
}

TEST(InstructionWindow, CaptionsAndAClickOnThePictureCloses)
{
    TfrmInstrucoes quest(TfrmInstrucoes::Kind::DailyQuest);
    EXPECT_EQ(quest.captions().size(), 4);
    EXPECT_EQ(quest.size(), QSize(959, 540));
    TfrmInstrucoes shop(TfrmInstrucoes::Kind::MagicShop);
    EXPECT_EQ(shop.captions().size(), 3);
    shop.show();
    auto *picture = shop.findChild<QLabel *>("imgIlha");
    ASSERT_TRUE(picture);
    QTest::mouseClick(picture, Qt::LeftButton);
    EXPECT_EQ(shop.result(), int(QDialog::Accepted));
    EXPECT_FALSE(shop.isVisible());
}

TEST_F(SideJobsWindow, RefillAsksForAClickModeThenNeedsTheIsland)
{
    auto *refill = w->findChild<QPushButton *>("btnRefilMagicShop");
    ASSERT_TRUE(refill);
    EXPECT_TRUE(w->pageMain()->widget(11)->isAncestorOf(refill)) << "on the Extra page";
    bot->settings().setIndex(Ctl::rgClicks, -1);
    refill->click();
    EXPECT_EQ(w->pageMain()->currentIndex(), 12);
    EXPECT_EQ(w->pgConfigs()->currentIndex(), int(CfgClicks));
    EXPECT_EQ(asked, 0);

    // No device: neither the island nor the shop shows, so the run is stopped with the message.
    bot->settings().setIndex(Ctl::rgClicks, 1);
    refill->click();
    ASSERT_EQ(told.size(), 2) << told.join(" | ").toStdString();
    EXPECT_EQ(told[0], ListaTraducao(291));
    EXPECT_EQ(told[1], ListaTraducao(292));
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(bot->state().Stoped);
}
