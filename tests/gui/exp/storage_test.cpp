// The monster storage picker: a cell answers its position, any other way of closing it answers
// nothing, and the EXP page's "Open Storage" button sets the storage position from it.
#include "settings/settings.h"
#include "ui/exp/tfrmstorage.h"
#include "ui/main/tfrmmain.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <gtest/gtest.h>

using qv::ui::TfrmStorage;

namespace {

// Acts on the picker once its modal loop runs.
void whenShown(const std::function<void(TfrmStorage &)> &act)
{
    QTimer::singleShot(0, [act] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *picker = qobject_cast<TfrmStorage *>(w); picker && picker->isVisible())
                act(*picker);
    });
}

// The cell drawn in the given row and column (0-based, counted from the top left on screen), found
// by where the cells are, not by their numbers.
QPushButton *cellOnScreen(const TfrmStorage &p, int row, int col)
{
    QList<int> ys, xs;
    for (int n = 1; n <= 32; ++n) {
        const QRect g = p.cellButton(n)->geometry();
        if (!ys.contains(g.top()))
            ys << g.top();
        if (!xs.contains(g.left()))
            xs << g.left();
    }
    std::sort(ys.begin(), ys.end());
    std::sort(xs.begin(), xs.end());
    if (row < 0 || row >= ys.size() || col < 0 || col >= xs.size())
        return nullptr;
    return qobject_cast<QPushButton *>(p.childAt(xs[col] + 4, ys[row] + 4));
}

void clickCell(TfrmStorage &p, int row, int col)
{
    QPushButton *b = cellOnScreen(p, row, col);
    ASSERT_NE(b, nullptr);
    QTest::mouseClick(b, Qt::LeftButton);
}

} // namespace

TEST(StoragePicker, ACellAnswersItsPositionAndACancelAnswersNothing)
{
    const struct {
        const char *what;
        std::function<void(TfrmStorage &)> act;
        std::optional<int> want;
    } cases[] = {
        {"third row, first column", [](TfrmStorage &p) { clickCell(p, 2, 0); }, 17},
        {"top right", [](TfrmStorage &p) { clickCell(p, 0, 7); }, 8},
        {"close button", [](TfrmStorage &p) { QTest::mouseClick(p.closeButton(), Qt::LeftButton); }, std::nullopt},
        {"Escape", [](TfrmStorage &p) { QTest::keyClick(&p, Qt::Key_Escape); }, std::nullopt},
        {"window close", [](TfrmStorage &p) { p.close(); }, std::nullopt},
    };
    for (const auto &c : cases) {
        whenShown(c.act);
        EXPECT_EQ(TfrmStorage::choose(nullptr), c.want) << c.what;
    }
}

TEST(StoragePicker, TheExpPagesButtonSetsThePositionAndACancelLeavesIt)
{
    qv::Settings settings;
    qv::ui::TfrmMain w(settings);
    auto *open = w.findChild<QPushButton *>(QStringLiteral("btnOpenStorage"));
    ASSERT_NE(open, nullptr);
    // The position serves the farmer taken from the storage after the friend's representative.
    settings.setChecked(qv::Ctl::rgRepStorage, true);
    ASSERT_TRUE(open->isEnabled());
    settings.setNumber(qv::Ctl::edtStorage, 5);
    whenShown([](TfrmStorage &p) { QTest::keyClick(&p, Qt::Key_Escape); });
    open->click();
    EXPECT_EQ(settings.number(qv::Ctl::edtStorage), 5) << "a cancelled picker changes nothing";
    whenShown([](TfrmStorage &p) { clickCell(p, 2, 0); });
    open->click();
    EXPECT_EQ(settings.number(qv::Ctl::edtStorage), 17);
}
