// The pre-ban picker window: a cell answers element and cell, closing it answers nothing, and the
// RTA page's PRE - BAN button hands the answer to the engine.
#include "core/runstate.h"
#include "engine/bot.h"
#include "ui/main/tfrmmain.h"
#include "ui/rta/tfrmpreban.h"
#include "ui/run/runbinding.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "support/enginefixture.h"

using qv::ui::TfrmPreBan;

namespace {

// Acts on the picker once its modal loop runs, then answers what choose() returned.
std::optional<int> chooseWith(const std::function<void(TfrmPreBan &)> &act)
{
    QTimer::singleShot(0, [act] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *picker = qobject_cast<TfrmPreBan *>(w); picker && picker->isVisible())
                act(*picker);
    });
    return TfrmPreBan::choose(nullptr);
}

} // namespace

TEST(PreBanPicker, ACellAnswersItsElementAndNumber)
{
    const struct {
        int element, cell, want;
    } cases[] = {{1, 1, 101}, {2, 11, 211}, {5, 32, 532}, {3, 5, 305}};
    for (const auto &c : cases) {
        const std::optional<int> got = chooseWith([&](TfrmPreBan &p) {
            EXPECT_EQ(p.Elemento(), 1) << "Fire is shown first";
            QTest::mouseClick(p.elementButton(c.element), Qt::LeftButton);
            EXPECT_EQ(p.Elemento(), c.element);
            QTest::mouseClick(p.cellButton(c.cell), Qt::LeftButton);
        });
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(*got, c.want);
    }
}

TEST(PreBanPicker, OnlyTheChosenElementsPictureShows)
{
    TfrmPreBan p;
    p.show();
    QTest::mouseClick(p.elementButton(4), Qt::LeftButton);
    EXPECT_TRUE(p.findChild<QLabel *>("imgLight")->isVisible());
    EXPECT_FALSE(p.findChild<QLabel *>("imgFire")->isVisible());
    EXPECT_EQ(p.size(), QSize(987, 429));
    EXPECT_TRUE(p.windowFlags() & Qt::FramelessWindowHint);
}

TEST(PreBanPicker, ClosingWithoutACellAnswersNothing)
{
    EXPECT_FALSE(chooseWith([](TfrmPreBan &p) { QTest::mouseClick(p.closeButton(), Qt::LeftButton); }).has_value());
    EXPECT_FALSE(chooseWith([](TfrmPreBan &p) {
                     QTest::mouseClick(p.elementButton(2), Qt::LeftButton);
                     QTest::keyClick(&p, Qt::Key_Escape);
                 }).has_value())
        << "Escape after choosing Water must not read as Water";
}

TEST(PreBanPicker, ThePreBanButtonKeepsTheAnswerInTheEngine)
{
    enginetest::EngineFixture env;
    ASSERT_TRUE(env.init());
    std::unique_ptr<qv::Bot> bot = env.makeEngine();
    qv::ui::TfrmMain w(bot->settings());
    std::optional<int> answer = 305;
    qv::ui::RunBindingOptions o;
    o.showMessage = [](const QString &) {};
    o.useTray = false;
    o.useGlobalHotKeys = false;
    o.choosePreBan = [&] { return answer; };
    qv::ui::RunBinding binding(*bot, w, o);
    auto *button = w.findChild<QPushButton *>("btnPreBan");
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(bot->state().PreBanSlot, 305);
    answer.reset();
    button->click();
    EXPECT_EQ(bot->state().PreBanSlot, qv::kPreBanCancelled);
}
