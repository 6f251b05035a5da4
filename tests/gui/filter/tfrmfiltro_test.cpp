#include "runes/filterstore.h"
#include "core/datadir.h"
#include "core/translations.h"
#include "ui/filter/slotpicker.h"
#include "ui/filter/tfrmfiltro.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlTableModel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

using qv::ui::TfrmFiltro;
namespace rf = qv::runefilter;

class FilterEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        qv::setDataDir(dir.path());
        qv::Translations::instance().setLanguage("EN");
        db = rf::databasePath("dev-1");
        ASSERT_TRUE(rf::createDatabase(db, "mid"));
    }
    std::unique_ptr<TfrmFiltro> open()
    {
        auto w = std::make_unique<TfrmFiltro>(db, "dev:1");
        w->showMessage = [this](const QString &t) { messages << t; };
        w->show();
        return w;
    }
    QCheckBox *box(TfrmFiltro &w, const char *column) { return w.boundBox(column); }
    QPushButton *button(TfrmFiltro &w, const char *name) { return w.findChild<QPushButton *>(name); }

    QTemporaryDir dir;
    QString db;
    QStringList messages;
};

TEST_F(FilterEditor, OpensOnTheTableAndTranslates)
{
    auto w = open();
    EXPECT_EQ(w->openError(), "");
    EXPECT_EQ(w->windowTitle(), "Runes Filter");
    auto *list = w->findChild<QListWidget *>("lstFiltros");
    ASSERT_EQ(list->count(), rf::loadFilterRows(db)->size());
    EXPECT_EQ(list->item(0)->text(), "SPD slot 2");
    EXPECT_EQ(w->findChild<QLineEdit *>("edtNome")->text(), "SPD slot 2");
    EXPECT_TRUE(box(*w, "Main01")->isChecked());
    EXPECT_FALSE(box(*w, "Main02")->isChecked());
    EXPECT_EQ(button(*w, "btnPar")->text(), "Even");
    EXPECT_EQ(button(*w, "btnStarter")->text(), "Starter");
    // Browse state: add and delete on, save and cancel off.
    EXPECT_TRUE(button(*w, "btnAdicionar")->isEnabled());
    EXPECT_TRUE(button(*w, "btnExcluir")->isEnabled());
    EXPECT_FALSE(button(*w, "btnSalvar")->isEnabled());
    qv::Translations::instance().setLanguage("PT");
    w->Traduzir();
    EXPECT_EQ(w->windowTitle(), "Filtro de Runas");
    EXPECT_EQ(button(*w, "btnImpar")->text(), QString::fromUtf8("Ímpar"));
    qv::Translations::instance().setLanguage("EN");
}

TEST_F(FilterEditor, AtMostFourMandatorySubstats)
{
    auto w = open();
    for (const char *col : {"MSubs1", "MSubs2", "MSubs3", "MSubs4"})
        box(*w, col)->click();
    EXPECT_EQ(w->state(), TfrmFiltro::State::Edit);
    EXPECT_FALSE(button(*w, "btnAdicionar")->isEnabled());
    EXPECT_TRUE(button(*w, "btnSalvar")->isEnabled());
    box(*w, "MSubs5")->click(); // a fifth is refused
    EXPECT_FALSE(box(*w, "MSubs5")->isChecked());
    for (const char *col : {"Subs1", "Subs2", "Subs3", "Subs4", "MinSpd", "MinHP"})
        EXPECT_TRUE(box(*w, col)->isChecked()) << col;
    QSpinBox *good = w->spin("NumberGoodSubs");
    EXPECT_EQ(good->minimum(), 4);
    EXPECT_EQ(good->value(), 4);
    good->setValue(2);
    EXPECT_EQ(good->value(), 4); // cannot go below the mandatory count
    ASSERT_TRUE(w->Salvar());
    const auto row = rf::loadFilterRows(db)->first();
    EXPECT_TRUE(row.msubs[1] && row.msubs[4]);
    EXPECT_FALSE(row.msubs[5]);
    EXPECT_EQ(row.numberGoodSubs, 4);
}

TEST_F(FilterEditor, SlotsDriveMainStatsButEvenDoesNot)
{
    auto w = open();
    w->selectRow(4); // "SPD sub 5+": all six slots, every main stat
    auto *picker = w->slotPicker();
    ASSERT_TRUE(picker->button(2)->isEnabled());
    ASSERT_TRUE(box(*w, "Main01")->isChecked());
    QTest::mouseClick(picker->button(2), Qt::LeftButton);
    EXPECT_FALSE(picker->selection()[2]);
    EXPECT_FALSE(picker->button(2)->isEnabled());
    EXPECT_FALSE(box(*w, "Main01")->isChecked()); // SPD only exists on slot 2
    EXPECT_FALSE(box(*w, "Main01")->isEnabled());
    EXPECT_TRUE(box(*w, "Main02")->isChecked());
    // A click where the disabled button sits reaches the picture underneath and selects the slot again.
    QWidget *button2 = picker->button(2);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    QTest::mouseClick(w->windowHandle(), Qt::LeftButton, {}, button2->mapTo(w.get(), button2->rect().center()));
    EXPECT_TRUE(picker->selection()[2]);
    EXPECT_TRUE(box(*w, "Main01")->isChecked());
    // Centre: all selected -> none, and every main stat goes.
    QTest::mouseClick(picker->centre(), Qt::LeftButton);
    EXPECT_FALSE(picker->selection()[1]);
    EXPECT_FALSE(box(*w, "Main11")->isChecked());
    QTest::mouseClick(picker->centre(), Qt::LeftButton);
    EXPECT_TRUE(box(*w, "Main11")->isChecked());
    // "Par" changes the slots only.
    button(*w, "btnPar")->click();
    const auto sel = picker->selection();
    EXPECT_TRUE(sel[2] && sel[4] && sel[6]);
    EXPECT_FALSE(sel[1] || sel[3] || sel[5]);
    EXPECT_TRUE(box(*w, "Main11")->isChecked());
    ASSERT_TRUE(w->Salvar());
    const auto row = rf::loadFilterRows(db)->at(4);
    EXPECT_FALSE(row.slot[1]);
    EXPECT_TRUE(row.slot[2]);
    EXPECT_TRUE(row.main[11]);
}

TEST_F(FilterEditor, AddSaveCancelAndDuplicateNames)
{
    const int before = rf::loadFilterRows(db)->size();
    {
        auto w = open();
        w->Adicionar();
        EXPECT_EQ(w->state(), TfrmFiltro::State::Insert);
        EXPECT_EQ(w->spin("VSubs4")->value(), 3);
        EXPECT_EQ(w->spin("MinCDmgValor")->value(), 21);
        EXPECT_TRUE(w->slotPicker()->selection()[5]);
        EXPECT_FALSE(box(*w, "Tipo22")->isChecked());
        EXPECT_FALSE(w->Salvar()); // empty name
        EXPECT_EQ(messages.value(0), "Empty field, enter a name before continuing.");
        w->close(); // closing without saving
    }
    EXPECT_EQ(rf::loadFilterRows(db)->size(), before);

    auto w = open();
    for (const char *name : {"dup", "dup"}) {
        w->Adicionar();
        w->findChild<QLineEdit *>("edtNome")->setText(name);
        box(*w, "Tipo05")->click();
        ASSERT_TRUE(w->Salvar());
    }
    auto rows = *rf::loadFilterRows(db);
    ASSERT_EQ(rows.size(), before + 2);
    EXPECT_TRUE(rows.last().tipo[5]);
    EXPECT_FALSE(rows.last().tipo[22]); // a new filter starts with every set off
    EXPECT_TRUE(rows.last().slot[3]);
    EXPECT_EQ(rows.last().vsubs[1], 3);

    // Unticking the second "dup" in the list changes that row, not the first of the name.
    auto *list = w->findChild<QListWidget *>("lstFiltros");
    list->item(before + 1)->setCheckState(Qt::Unchecked);
    rows = *rf::loadFilterRows(db);
    EXPECT_TRUE(rows[before].selecionado);
    EXPECT_FALSE(rows[before + 1].selecionado);

    // Cancel drops a pending edit; Delete removes the current row at once.
    w->selectRow(0);
    box(*w, "Tipo01")->click();
    w->Cancelar();
    EXPECT_EQ(rf::loadFilterRows(db)->first().tipo[1], box(*w, "Tipo01")->isChecked());
    EXPECT_EQ(w->state(), TfrmFiltro::State::Browse);
    w->selectRow(before + 1);
    w->Excluir();
    EXPECT_EQ(rf::loadFilterRows(db)->size(), before + 1);
}

TEST_F(FilterEditor, PresetsExportAndImportWithRefusal)
{
    auto w = open();
    const QString exported = dir.path() + "/mine";
    w->chooseSaveFile = [&](const QString &title) {
        EXPECT_EQ(title, "Choose where the Filter will be saved");
        return exported;
    };
    w->BackupBD();
    EXPECT_EQ(messages.takeLast(), "Filter successfully saved!");
    EXPECT_EQ(rf::checkFilterFile(exported + ".quorvafilter"), "");

    w->PreConfig("pro");
    EXPECT_EQ(messages.takeLast(), "Successfully loaded!");
    const int proRows = rf::loadFilterRows(rf::presetPath("pro"))->size();
    EXPECT_EQ(w->findChild<QListWidget *>("lstFiltros")->count(), proRows);

    // A damaged file is refused and the filters stay as they were.
    const QString junk = dir.path() + "/junk.quorvafilter";
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("SQLite format 3\0garbage garbage garbage", 40);
    f.close();
    w->chooseOpenFile = [&](const QString &) { return junk; };
    w->RestoreBD();
    EXPECT_TRUE(messages.last().startsWith("An error occurred!\n")) << messages.last().toStdString();
    EXPECT_EQ(rf::loadFilterRows(db)->size(), proRows);
    EXPECT_EQ(w->findChild<QListWidget *>("lstFiltros")->count(), proRows);

    w->chooseOpenFile = [&](const QString &) { return QString("  "); };
    w->RestoreBD();
    EXPECT_EQ(messages.last(), "Choose a file before proceeding");

    w->chooseOpenFile = [&](const QString &) { return exported + ".quorvafilter"; };
    w->RestoreBD();
    EXPECT_EQ(messages.last(), "Successfully loaded!");
    EXPECT_EQ(w->findChild<QListWidget *>("lstFiltros")->item(0)->text(), "SPD slot 2");
}
