// The main window bound to an engine without a device: buttons, labels and tray items follow the
// run phase, engine texts reach the window, the active page stays in step, hot keys and the tray
// act only through enabled buttons, and the shutdown notice can be cancelled.
#include "engine/bot.h"
#include "settings/localdb.h"
#include "core/runstate.h"
#include "settings/tdm.h"
#include "ui/main/tfrmmain.h"
#include "ui/run/runbinding.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "support/enginefixture.h"

using namespace qv;
using qv::ui::RunBinding;
using qv::ui::RunBindingOptions;
using qv::ui::TfrmMain;

namespace {

struct RunBindingTest : ::testing::Test {
    enginetest::EngineFixture env;
    std::unique_ptr<Bot> bot;
    std::unique_ptr<TfrmMain> w;
    std::unique_ptr<RunBinding> binding;
    QStringList messages;
    int shutdowns = 0, cancels = 0;

    void SetUp() override
    {
        ASSERT_TRUE(env.init());
        ASSERT_TRUE(env.openTaskDatabase());
        bot = env.makeEngine();
        bot->setShutdownAction([this] { ++shutdowns; });
        bot->setShutdownCancel([this] { ++cancels; });
        bot->setMonitorPower([](bool) {});
        w = std::make_unique<TfrmMain>(bot->settings());
        RunBindingOptions o;
        o.showMessage = [this](const QString &t) { messages << t; };
        o.askYesNo = [](const QString &) { return false; };
        o.useTray = false;
        o.useGlobalHotKeys = false;
        binding = std::make_unique<RunBinding>(*bot, *w, o);
        w->show();
    }
    void TearDown() override
    {
        binding.reset();
        w.reset();
        bot.reset();
    }
    QWidget *label(const char *button) { return w->findChild<QLabel *>(QString("lbl") + button); }
};

} // namespace

TEST_F(RunBindingTest, StartWithoutClickModeShowsTheClicksPage)
{
    bot->settings().setIndex(Ctl::rgClicks, -1);
    w->pageMain()->setCurrentIndex(ModDungeons);
    QTest::mouseClick(w->startButton(), Qt::LeftButton);
    EXPECT_EQ(w->pageMain()->currentIndex(), ModSettings);
    EXPECT_EQ(w->pgConfigs()->currentIndex(), CfgClicks);
    EXPECT_EQ(bot->activePage(), ModSettings);
    EXPECT_EQ(bot->phase(), RunPhase::Stopped);
    EXPECT_TRUE(w->startButton()->isVisible());
}

TEST_F(RunBindingTest, ButtonsLabelsAndTrayFollowEveryPhase)
{
    // Running and Paused through the binding's hook; Stand-by and Stopped through the engine.
    auto check = [this](RunPhase phase) {
        for (const ControlState &c : controlStates(phase)) {
            bool actual = false;
            if (QAction *a = binding->trayAction(c.control))
                actual = c.property == ControlState::Enabled ? a->isEnabled() : a->isVisible();
            else {
                QWidget *wgt = c.control == "pageMain" ? w->pageMain()
                               : c.control.startsWith("Alt+")
                                   ? label(c.control == "Alt+F5"   ? "btStart"
                                           : c.control == "Alt+F6" ? "btnPause"
                                           : c.control == "Alt+F7" ? "btnContinue"
                                                                   : "btstop")
                                   : w->findChild<QWidget *>(c.control);
                if (!wgt)
                    continue; // craft / mock battle buttons live on pages not built here
                actual = c.property == ControlState::Enabled ? wgt->isEnabled() : wgt->isVisible();
            }
            EXPECT_EQ(actual, c.value) << runPhaseRow(phase).name << " " << qPrintable(c.control);
        }
    };
    check(RunPhase::Stopped);
    binding->applyPhase(RunPhase::Running);
    check(RunPhase::Running);
    EXPECT_FALSE(w->startButton()->isVisible());
    EXPECT_FALSE(w->pageMain()->isEnabled());
    binding->applyPhase(RunPhase::Paused);
    check(RunPhase::Paused);
    EXPECT_TRUE(w->continueButton()->isEnabled());

    bot->settings().setIndex(Ctl::rgFinish, 2);
    bot->ActionStop();
    ASSERT_EQ(bot->phase(), RunPhase::StandBy);
    check(RunPhase::StandBy);
    // Pause from stand-by is a real engine transition; the buttons follow it.
    QTest::mouseClick(w->pauseButton(), Qt::LeftButton);
    EXPECT_EQ(bot->phase(), RunPhase::Paused);
    check(RunPhase::Paused);
    QTest::mouseClick(w->stopButton(), Qt::LeftButton);
    EXPECT_EQ(bot->phase(), RunPhase::Stopped);
    check(RunPhase::Stopped);
    EXPECT_TRUE(w->startButton()->isEnabled());
}

TEST_F(RunBindingTest, EngineTextsAndPagesReachTheWindow)
{
    bot->showStatus("Por favor, aguarde");
    EXPECT_EQ(w->findChild<QLabel *>("lblStatus")->text(), "Por favor, aguarde");

    // A message told by the engine is shown once, not once more through the prompts.
    bot->tell("Summoners Wars language is wrong.");
    EXPECT_EQ(messages, QStringList{"Summoners Wars language is wrong."});
    bot->prompts().tell("direct from a device routine");
    EXPECT_EQ(messages.size(), 2);

    // The page follows the engine, and the engine follows the page.
    bot->setActivePage(ModArena);
    EXPECT_EQ(w->pageMain()->currentIndex(), int(ModArena));
    w->pageMain()->setCurrentIndex(ModEXP);
    EXPECT_EQ(bot->activePage(), int(ModEXP));

    // Counters reach the statistics panel.
    bot->stats().ResetarStatus();
    EXPECT_FALSE(w->findChild<QLabel *>("lblStatistics")->text().isEmpty());
}

TEST_F(RunBindingTest, HotKeysActOnlyThroughEnabledButtons)
{
    binding->applyPhase(RunPhase::Running);
    binding->WmHotKey(1); // Start is hidden and disabled while running: nothing happens
    EXPECT_EQ(bot->phase(), RunPhase::Stopped);

    bot->settings().setIndex(Ctl::rgFinish, 2);
    bot->ActionStop();
    binding->WmHotKey(3); // Continue is disabled in stand-by
    EXPECT_EQ(bot->phase(), RunPhase::StandBy);
    binding->WmHotKey(4);
    EXPECT_EQ(bot->phase(), RunPhase::Stopped);

    // Alt+F9 without a tray minimises and says why; the hide button stays usable.
    binding->WmHotKey(5);
    EXPECT_FALSE(binding->hiddenToTray());
    EXPECT_TRUE(w->hideButton()->isEnabled());
    EXPECT_FALSE(w->findChild<QLabel *>("lblStatus")->text().isEmpty());
    binding->Abrir1Click();
    EXPECT_TRUE(w->isVisible());

    // Tray items do what their buttons do.
    bot->ActionStop();
    ASSERT_EQ(bot->phase(), RunPhase::StandBy);
    binding->trayAction("Parar1")->trigger();
    EXPECT_EQ(bot->phase(), RunPhase::Stopped);
    EXPECT_FALSE(binding->trayAction("Parar1")->isEnabled());
}

TEST_F(RunBindingTest, ShutdownNoticeCancels)
{
    bot->settings().setIndex(Ctl::rgFinish, 0);
    bot->ActionStop();
    EXPECT_EQ(shutdowns, 1);
    QMessageBox *box = binding->shutdownBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_TRUE(box->text().contains("60"));
    box->button(QMessageBox::Cancel)->click();
    EXPECT_FALSE(bot->shutdownPending());
    EXPECT_EQ(cancels, 1);
}

// A long status sentence never cuts the statistics short: they show whole beside it, and the
// whole sentence is in the status label's tooltip.
TEST_F(RunBindingTest, ALongStatusLeavesTheStatisticsWhole)
{
    w->resize(w->minimumSizeHint().width(), w->height()); // as narrow as the window goes
    const QString sentence = QStringLiteral("Farming the Giant's Keep, battle 12 of 30, waiting for the reward chest to "
                                            "open before the next battle starts");
    w->setStatusText(sentence);
    w->setStatisticsText(QStringLiteral("Floors: 12  Failures: 0  Runs: 12  Wins: 12  Loses: 0  Rate: 100%  Refills: 1"));
    QCoreApplication::processEvents();
    const QLabel *stats = w->findChild<QLabel *>("lblStatistics");
    const QLabel *status = w->findChild<QLabel *>("lblStatus");
    ASSERT_TRUE(stats && status);
    EXPECT_GE(stats->width(), stats->sizeHint().width()) << "the statistics were cut";
    EXPECT_EQ(status->toolTip(), sentence);
}
