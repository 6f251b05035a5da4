// The main window built from the control catalogue, bound to the Settings model, translated.
#include "settings/settings.h"
#include "core/translations.h"
#include "ui/main/radiogroup.h"
#include "ui/main/tfrmmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QGroupBox>
#include <QMenu>
#include <QLabel>
#include <gtest/gtest.h>

using namespace qv;
using qv::ui::RadioGroup;
using qv::ui::TfrmMain;

namespace {
struct LanguageGuard {
    ~LanguageGuard() { Translations::instance().setLanguage("EN"); }
};
} // namespace

TEST(MainWindow, OpensWithItsPagesInOrder)
{
    Settings settings;
    TfrmMain w(settings);
    w.setSessionCaption("1.2.3", "BlueStacks App Player");
    EXPECT_EQ(w.windowTitle(), "Quorvantix 1.2.3 BlueStacks App Player");

    const QStringList names{"tabDungeons", "tabRaid", "tabTOA", "tabBeasts", "RTA", "tabEXP", "tabDimension",
                            "tbArena", "tbRunas", "tbTasks", "tabReroll", "TabSheet5", "tabConfigs", "TabSheet7"};
    const QStringList captions{"Dungeons", "Rift Raid", "TOA", "Beasts", "RTA", "EXP", "Dimension",
                               "Arena", "Power-Up", "Tasks", "Reroll", "Extra", "Settings", "Filter Settings"};
    ASSERT_EQ(w.pageMain()->count(), 14);
    for (int i = 0; i < 14; ++i) {
        EXPECT_EQ(w.pageMain()->widget(i)->objectName(), names.at(i));
        EXPECT_EQ(w.pageMain()->tabText(i), captions.at(i));
    }
    const QStringList config{"General", "Magic Shop", "Guild Rival Battle", "DailyQuest", "Humanization",
                             "Scheduling", "AutoFarm", "Prints", "Clicks"};
    ASSERT_EQ(w.pgConfigs()->count(), 9);
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(w.pgConfigs()->tabText(i), config.at(i));
    ASSERT_NE(w.startButton(), nullptr);
    EXPECT_EQ(w.startButton()->objectName(), "btStart");

    // Every catalogued control is a widget named after it, on its page.
    for (const auto &c : controlCatalogue()) {
        QWidget *widget = w.findChild<QWidget *>(c.objectName());
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_EQ(widget, w.controlWidget(c.id));
        const QString page = QString::fromLatin1(c.page);
        if (page == "panelTest")
            continue;
        QTabWidget *tabs = page.startsWith("tabConfigs/") ? w.pgConfigs() : w.pageMain();
        const QString pageName = page.section('/', -1);
        QWidget *pageWidget = tabs->findChild<QWidget *>(pageName);
        ASSERT_NE(pageWidget, nullptr) << c.name;
        EXPECT_TRUE(pageWidget->isAncestorOf(widget)) << c.name;
    }
}

TEST(MainWindow, WidgetsAndModelFollowEachOther)
{
    Settings settings;
    TfrmMain w(settings);
    w.show();
    auto *shop = w.findChild<QCheckBox *>("chkMagicShop");
    auto *stone = w.findChild<QCheckBox *>("chkStone");
    ASSERT_TRUE(shop && stone);
    EXPECT_FALSE(stone->isEnabled());
    w.pageMain()->setCurrentIndex(12);
    w.pgConfigs()->setCurrentIndex(1);
    QTest::mouseClick(shop, Qt::LeftButton, {}, QPoint(5, shop->height() / 2));
    EXPECT_TRUE(settings.checked(Ctl::chkMagicShop));
    EXPECT_TRUE(stone->isEnabled());

    settings.setNumber(Ctl::edtExpRuns, 123);
    EXPECT_EQ(w.findChild<QSpinBox *>("edtExpRuns")->value(), 123);
    w.findChild<QComboBox *>("cbDungeons")->setCurrentIndex(4);
    EXPECT_EQ(settings.index(Ctl::cbDungeons), 4);
    settings.setIndex(Ctl::rgFinish, 2);
    EXPECT_EQ(w.findChild<RadioGroup *>("rgFinish")->itemIndex(), 2);
    EXPECT_TRUE(w.findChild<QComboBox *>("cbStandBy")->isEnabled());
}

TEST(MainWindow, SwitchingLanguageRetranslatesAndKeepsSelections)
{
    LanguageGuard guard;
    Settings settings;
    settings.setIndex(Ctl::rgFinish, 2);
    settings.setIndex(Ctl::rgPrint, 1);
    TfrmMain w(settings);
    auto *finish = w.findChild<RadioGroup *>("rgFinish");
    auto *print = w.findChild<RadioGroup *>("rgPrint");
    auto *wb = w.findChild<QCheckBox *>("chkWB");
    ASSERT_TRUE(finish && print && wb);

    Translations::instance().setLanguage("ES");
    w.Traduzir();
    EXPECT_EQ(finish->title(), " Cuando termine: ");
    EXPECT_EQ(finish->items(), (QStringList{"Apagar", "Para parar", "En espera"}));
    EXPECT_EQ(finish->itemIndex(), 2);
    EXPECT_EQ(print->itemIndex(), 1);
    EXPECT_EQ(wb->text(), Translations::instance().text(145, "ES"));
    EXPECT_EQ(w.pageMain()->tabText(12), "Settings");

    Translations::instance().setLanguage("PT");
    w.Traduzir();
    EXPECT_EQ(finish->items(), (QStringList{"Desligar", "Parar", "Em espera"}));
    EXPECT_EQ(finish->itemIndex(), 2);
    EXPECT_EQ(print->title(), "Printar Runas, Grinds e Gems:");
    EXPECT_EQ(w.pageMain()->tabText(9), "Tarefas");
    EXPECT_EQ(w.pageMain()->tabText(12), "Configurações");
    EXPECT_EQ(w.pgConfigs()->tabText(0), "Geral");
    EXPECT_EQ(w.pgConfigs()->tabText(4), "Humanização");
    EXPECT_EQ(w.controlWidget(Ctl::chkGatewayDungeon)->toolTip(), "Usar Batalha com Repetição (AutoFarm)");
    EXPECT_EQ(w.findChild<QPushButton *>("btnSaveConfig")->text(), "Salvar configurações");
    // The window's own captions follow as well: a group box of the control table, the Tools menu
    // and a value box's derived label.
    EXPECT_EQ(w.findChild<QGroupBox *>("gbPowerupRare")->title(), "Upar Raras");
    EXPECT_EQ(w.findChild<QMenu *>("mnuTools")->title(), "&Ferramentas");
    EXPECT_EQ(w.findChild<QLabel *>("lbledtValor1N")->text(), "Mín. SPD");
    EXPECT_EQ(w.findChild<QLabel *>("lblCustoRefilDungeon")->text(), "0 cristais");

    Translations::instance().setLanguage("EN");
    w.Traduzir();
    EXPECT_EQ(finish->items(), (QStringList{"Shutdown", "Stop", "Standby"}));
    EXPECT_EQ(finish->itemIndex(), 2);
    EXPECT_EQ(w.pageMain()->tabText(12), "Settings");
    EXPECT_EQ(settings.index(Ctl::rgFinish), 2); // translating never changes a setting

    // A click on a translated item still reaches the model.
    finish->button(0)->click();
    EXPECT_EQ(settings.index(Ctl::rgFinish), 0);
}
