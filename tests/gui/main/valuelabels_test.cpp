// Value boxes stored without a caption get a label named after the control they belong to.
#include "settings/controls.h"
#include "settings/settings.h"
#include "ui/main/tfrmmain.h"

#include <QLabel>
#include <gtest/gtest.h>

using namespace qv;

TEST(ValueLabels, EveryUncaptionedValueBoxHasALabel)
{
    Settings settings;
    ui::TfrmMain w(settings);
    const struct {
        const char *box, *label;
    } named[] = {
        {"edtValor1N", "Min. SPD"}, {"edtValor8E", "Min. Resistance"}, {"edt1RN1", "SPD quantity"},
        {"edt1RE7", "HP flat quantity"}, {"edt2BN1", "SPD quantity"}, {"edt1D1", "SPD quantity"},
    };
    for (const auto &n : named) {
        const auto *label = w.findChild<QLabel *>(QString("lbl") + n.box);
        ASSERT_NE(label, nullptr) << n.box;
        EXPECT_EQ(label->text(), n.label) << n.box;
    }
    // No spin of a page is left without one.
    for (const auto &c : controlCatalogue()) {
        if (c.kind != CtlKind::Spin || QString::fromLatin1(c.page) == "panelTest")
            continue;
        const auto *label = w.findChild<QLabel *>("lbl" + c.objectName());
        EXPECT_TRUE(label && !label->text().isEmpty()) << c.name;
    }
}
