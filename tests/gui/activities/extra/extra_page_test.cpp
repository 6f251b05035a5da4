// The Extra page in the window: the mock battle's "Iniciar" and the anniversary event's buttons
// reach their routines (each ends in its closing message), a missing click mode shows the Clicks
// settings page instead, and every control on the page is usable.
#include "activities/extra/extra.h"
#include "core/translations.h"
#include "engine/bot.h"
#include "settings/tdm.h"
#include "ui/extra/extrabinding.h"
#include "ui/main/tfrmmain.h"
#include "ui/run/runbinding.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "support/enginefixture.h"
#include "support/fakecontroller.h"

using namespace qv;
using qv::ui::ExtraBinding;
using qv::ui::RunBinding;
using qv::ui::RunBindingOptions;
using qv::ui::TfrmMain;

namespace {

constexpr int kExtraPage = 11;

struct ExtraPage : ::testing::Test {
    enginetest::EngineFixture env;
    std::unique_ptr<Bot> bot;
    std::unique_ptr<TfrmMain> w;
    std::unique_ptr<RunBinding> binding;
    std::unique_ptr<ExtraBinding> extraBinding;
    qvtest::FakeController device; // answers no picture: nothing of the game is on the screen
    QStringList shown;

    void SetUp() override
    {
        ASSERT_TRUE(env.init(QString::fromLatin1(enginetest::EngineFixture::kSerial), 0.01));
        bot = env.makeEngine();
        bot->setController(&device);
        bot->setMouseAvailable(false, QStringLiteral("no desktop in tests"));
        w = std::make_unique<TfrmMain>(bot->settings());
        RunBindingOptions o;
        o.showMessage = [this](const QString &t) { shown << t; };
        o.askYesNo = [](const QString &) { return false; };
        o.useTray = false;
        o.useGlobalHotKeys = false;
        binding = std::make_unique<RunBinding>(*bot, *w, o);
        extraBinding = std::make_unique<ExtraBinding>(*bot, *w);
        w->show();
        extra::AvisoMockBattle() = true;
    }
    void TearDown() override
    {
        extraBinding.reset();
        binding.reset();
        w.reset();
        bot.reset();
    }
    QPushButton *button(const char *name)
    {
        auto *b = w->findChild<QPushButton *>(QLatin1String(name));
        return b && w->pageMain()->widget(kExtraPage)->isAncestorOf(b) ? b : nullptr;
    }
};

} // namespace

TEST_F(ExtraPage, MockBattleAsksForAClickModeThenNeedsTheStartBattleScreen)
{
    QPushButton *mock = button("btnMockBattle");
    ASSERT_TRUE(mock) << "on the Extra page";
    auto *group = qobject_cast<QGroupBox *>(mock->parentWidget());
    ASSERT_TRUE(group);
    EXPECT_EQ(group->title(), QStringLiteral(" Mock Battle: "));

    bot->settings().setIndex(Ctl::rgClicks, -1);
    mock->click();
    EXPECT_EQ(w->pageMain()->currentIndex(), 12) << "the Settings page, at its Clicks tab";
    EXPECT_EQ(w->pgConfigs()->currentIndex(), int(CfgClicks));
    EXPECT_TRUE(shown.isEmpty());

    // The game is not on the training battle's "Start Battle" screen: stopped with the message,
    // before the notice of the first mock battle.
    bot->settings().setIndex(Ctl::rgClicks, 1);
    mock->click();
    EXPECT_EQ(shown, QStringList{ListaTraducao(287)});
    EXPECT_EQ(bot->phase(), RunPhase::Stopped);
    EXPECT_TRUE(extra::AvisoMockBattle()) << "the notice waits for a mock battle that starts";
    EXPECT_TRUE(w->startButton()->isEnabled());
    EXPECT_TRUE(mock->isEnabled());
}

TEST_F(ExtraPage, TheEventButtonsRunTheirRoutinesToTheirClosingMessages)
{
    bot->settings().setIndex(Ctl::rgClicks, 1);
    struct Case {
        const char *button;
        QString closing;
    };
    const QString idioma = bot->session().Idioma;
    const Case cases[] = {
        // No codes typed yet: says where they go and types nothing.
        {"btnCuponsAniversario", QStringLiteral("Type the coupon codes (letters and digits) on the Extra page first.")},
        {"btnPergaminhosAniversario", extra::closingText(idioma, extra::Manual::Scrolls, 0)},
        {"btnPergaminhosRefound", extra::closingText(idioma, extra::Manual::Refund, 0)},
        {"btnInboxAniversario", extra::closingText(idioma, extra::Manual::Inbox, 0)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.button);
        shown.clear();
        QPushButton *b = button(c.button);
        ASSERT_TRUE(b);
        EXPECT_TRUE(b->isEnabled());
        b->click();
        EXPECT_EQ(shown, QStringList{c.closing});
        EXPECT_EQ(bot->phase(), RunPhase::Stopped);
    }
    EXPECT_TRUE(device.calls.filter(QStringLiteral("text ")).isEmpty()) << "no code was typed";
}

TEST_F(ExtraPage, EveryControlOnThePageIsUsable)
{
    QWidget *page = w->pageMain()->widget(kExtraPage);
    auto *codes = page->findChild<QLineEdit *>(QStringLiteral("edtCuponsAniversario"));
    ASSERT_TRUE(codes);
    // What is typed is what the coupon routine reads.
    QTest::keyClicks(codes, QStringLiteral("ABC123 XYZ789"));
    EXPECT_EQ(bot->settings().text(Ctl::edtCuponsAniversario), QStringLiteral("ABC123 XYZ789"));
    for (QWidget *c : page->findChildren<QWidget *>()) {
        if (!qobject_cast<QPushButton *>(c) && !qobject_cast<QLineEdit *>(c))
            continue;
        SCOPED_TRACE(c->objectName().toStdString());
        EXPECT_TRUE(c->isEnabled() || !c->toolTip().isEmpty()) << "usable, or disabled with its reason";
    }
    for (const char *name : {"btnMockBattle", "btnRefilMagicShop", "btnCraft", "btnCuponsAniversario",
                             "btnPergaminhosAniversario", "btnPergaminhosRefound", "btnInboxAniversario"}) {
        if (qstrcmp(name, "btnRefilMagicShop") == 0)
            continue; // added by the side jobs' binding, which this test does not make
        EXPECT_TRUE(button(name)) << name;
    }
}
