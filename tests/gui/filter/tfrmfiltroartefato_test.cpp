// The artifact filter editor on a profile's database: list in name order, edits saved only by
// "Salvar", duplication, presets and a checked import, and a saved edit reaching the judgement.
#include "core/datadir.h"
#include "core/translations.h"
#include "runes/artifact.h"
#include "runes/artifactstore.h"
#include "ui/filter/tfrmfiltroartefato.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCryptographicHash>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

using qv::ui::TfrmFiltroArtefato;
namespace af = qv::artfilter;

class ArtifactEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        qv::setDataDir(dir.path());
        qv::Translations::instance().setLanguage("EN");
        db = af::databasePath("dev-1");
        ASSERT_TRUE(af::createDatabase(db, "midart"));
    }
    std::unique_ptr<TfrmFiltroArtefato> open()
    {
        auto w = std::make_unique<TfrmFiltroArtefato>(db);
        w->showMessage = [this](const QString &t) { messages << t; };
        w->show();
        return w;
    }
    QPushButton *button(TfrmFiltroArtefato &w, const char *name) { return w.findChild<QPushButton *>(name); }
    static QStringList names(const QString &path)
    {
        QStringList n;
        const auto rows = af::loadRows(path);
        for (const auto &r : rows.value_or(QList<af::ArtifactFilterRow>()))
            n << r.nome;
        return n;
    }
    QStringList names() const { return names(db); }
    QByteArray digest() const
    {
        QFile f(db);
        f.open(QIODevice::ReadOnly);
        return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
    }

    QTemporaryDir dir;
    QString db;
    QStringList messages;
};

TEST_F(ArtifactEditor, OpensInNameOrderAndTranslates)
{
    auto w = open();
    EXPECT_EQ(w->openError(), "");
    EXPECT_EQ(w->windowTitle(), "Artifact Filter");
    auto *list = w->findChild<QListWidget *>("lstFiltros");
    ASSERT_EQ(list->count(), names().size());
    EXPECT_EQ(list->item(0)->text(), names().first());
    EXPECT_EQ(button(*w, "btnDuplicar")->text(), "Duplicate");
    EXPECT_EQ(w->mandatoryList(1)->count(), 34);
    EXPECT_EQ(w->mandatoryList(1)->itemText(0), "[None]");
    EXPECT_EQ(w->mandatoryList(1)->itemText(6), "[Skill1] CRIT DMG +");
    EXPECT_TRUE(button(*w, "btnAdicionar")->isEnabled());
    EXPECT_FALSE(button(*w, "btnSalvar")->isEnabled());

    qv::Translations::instance().setLanguage("PT");
    w->Traduzir();
    EXPECT_EQ(w->windowTitle(), "Filtro de Artefatos");
    EXPECT_EQ(w->findChild<QCheckBox *>("chkApenasSelecionados")->text(), "Apenas Subs selecionados");
    qv::Translations::instance().setLanguage("EN");
}

TEST_F(ArtifactEditor, AddSaveDuplicateDeleteAndTheVerdictFollows)
{
    const QString legendAtk = "Tipo6Raridade3Main2Sub106Sub222";
    {
        // An empty filter table sells every readable artifact.
        ASSERT_TRUE(af::createDatabase(db, ""));
        EXPECT_FALSE(qv::ProcessaFiltroArt(db, legendAtk));
    }
    auto w = open();
    w->Adicionar();
    EXPECT_EQ(w->state(), TfrmFiltroArtefato::State::Insert);
    EXPECT_FALSE(w->Salvar()); // no name yet
    EXPECT_EQ(messages.last(), "Empty field, enter a name before continuing.");
    w->findChild<QLineEdit *>("edtNome")->setText("crit atk");
    for (const char *c : {"Tipo06", "Raridade3", "Main02"})
        w->boundBox(c)->click();
    w->mandatoryList(1)->setCurrentIndex(6); // [Skill1] CRIT DMG + is mandatory, so also good
    EXPECT_TRUE(w->boundBox("Subs06")->isChecked());
    EXPECT_EQ(w->goodSubs()->value(), 1);
    ASSERT_TRUE(w->Salvar());
    EXPECT_EQ(w->state(), TfrmFiltroArtefato::State::Browse);
    EXPECT_EQ(names(), QStringList{"crit atk"});
    const auto row = af::loadRows(db)->first();
    EXPECT_EQ(row.msub1, 6);
    EXPECT_EQ(row.numberGoodSubs, 1);
    QString rule;
    EXPECT_TRUE(qv::ProcessaFiltroArt(db, legendAtk, nullptr, &rule));
    EXPECT_EQ(rule, "crit atk");
    EXPECT_FALSE(qv::ProcessaFiltroArt(db, "Tipo6Raridade3Main2Sub101"));

    // "Duplicar" then "Excluir" on the copy leaves the first row as it was.
    w->Duplicar();
    EXPECT_EQ(names(), (QStringList{"crit atk", "crit atk"}));
    ASSERT_EQ(w->currentRow(), 1);
    w->Excluir();
    EXPECT_EQ(names(), QStringList{"crit atk"});
    EXPECT_EQ(af::loadRows(db)->first().id, row.id);
    EXPECT_EQ(af::loadRows(db)->first().msub1, 6);

    // "All Substatus" with "Apenas Subs selecionados": the count is switched off.
    w->findChild<QCheckBox *>("chkAllSubstatus")->click();
    w->boundBox("ApenasSelecionados")->click();
    EXPECT_FALSE(w->goodSubs()->isEnabled());
    w->Cancelar();
    EXPECT_FALSE(w->boundBox("ApenasSelecionados")->isChecked());
    EXPECT_TRUE(w->goodSubs()->isEnabled());
}

TEST_F(ArtifactEditor, PresetAndRefusedImport)
{
    auto w = open();
    w->PreConfig("proart");
    EXPECT_EQ(names(), names(af::presetPath("proart")));
    const QByteArray kept = digest();
    const QString junk = dir.path() + "/bad.quorvaartfilter";
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("garbage");
    f.close();
    w->chooseOpenFile = [&](const QString &) { return junk; };
    w->RestoreBD();
    EXPECT_TRUE(messages.last().startsWith("An error occurred!")) << messages.last().toStdString();
    EXPECT_EQ(digest(), kept);
    EXPECT_EQ(w->findChild<QListWidget *>("lstFiltros")->count(), names().size());

    const QString out = dir.path() + "/mine";
    w->chooseSaveFile = [&](const QString &) { return out; };
    w->BackupBD();
    EXPECT_TRUE(QFile::exists(out + ".quorvaartfilter"));
    EXPECT_EQ(messages.last(), "Filter successfully saved!");
}

TEST_F(ArtifactEditor, AllBoxesWriteTheColumnsTheirPagesShow)
{
    ASSERT_TRUE(af::createDatabase(db, ""));
    auto w = open();
    w->Adicionar();
    w->findChild<QLineEdit *>("edtNome")->setText("pages");
    w->findChild<QCheckBox *>("chkAllPage4411")->click(); // Additional Damage Effect
    w->findChild<QCheckBox *>("chkAllPage4409")->click(); // Increase Recovery
    w->findChild<QCheckBox *>("chkAllType")->click();
    ASSERT_TRUE(w->Salvar());
    const auto rows = af::loadRows(db);
    ASSERT_TRUE(rows && rows->size() == 1);
    const auto &r = rows->first();
    QList<int> ticked;
    for (int c = 1; c <= 40; ++c)
        if (r.subs[c])
            ticked << c;
    EXPECT_EQ(ticked, (QList<int>{11, 22, 23, 24, 26, 28, 29, 30, 34, 35, 36, 37, 38}));
    for (int t = 1; t <= 9; ++t)
        EXPECT_EQ(r.tipo[t], t >= 6) << t;
    // The page's boxes show what was written.
    EXPECT_TRUE(w->boundBox("Subs26")->isChecked());
    EXPECT_TRUE(w->boundBox("Subs11")->isChecked());
}
