// The main window's "Filtro de Runas" and "Filtro de Artefatos" buttons open the editors on the
// session profile's databases, and what is saved there decides the next judgement.
#include "core/datadir.h"
#include "core/translations.h"
#include "runes/artifact.h"
#include "runes/artifactstore.h"
#include "runes/filterstore.h"
#include "runes/judge.h"
#include "settings/settings.h"
#include "settings/tdm.h"
#include "ui/filter/tfrmfiltro.h"
#include "ui/filter/tfrmfiltroartefato.h"
#include "ui/main/tfrmmain.h"

#include <QListWidget>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlTableModel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qv;

namespace {

// Unticks every filter in an editor's list (each tick is written at once).
void untickAll(QDialog *editor)
{
    auto *list = editor->findChild<QListWidget *>("lstFiltros");
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->count(), 0);
    for (int i = 0; i < list->count(); ++i)
        list->item(i)->setCheckState(Qt::Unchecked);
}

} // namespace

TEST(MainWindowFilters, ButtonsOpenTheProfilesEditorsAndEditsReachTheJudgement)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    setDataDir(dir.path());
    Translations::instance().setLanguage("EN");
    Tdm saved = dm();
    dm().Dispositivo = "127.0.0.1:5555";
    dm().DispositivoFile = "127.0.0.1-5555";
    dm().Instancia.clear();

    Settings settings;
    ui::TfrmMain w(settings);
    QStringList opened;
    w.showEditor = [&](QDialog *editor) {
        opened << editor->objectName();
        if (auto *runes = qobject_cast<ui::TfrmFiltro *>(editor))
            EXPECT_EQ(runes->model()->database().databaseName(), runefilter::databasePath("127.0.0.1-5555"));
        if (auto *artifacts = qobject_cast<ui::TfrmFiltroArtefato *>(editor))
            EXPECT_EQ(artifacts->databasePath(), artfilter::databasePath("127.0.0.1-5555"));
        untickAll(editor);
    };

    const QString rune = "Tipo11Raridade3Slot2Star6Main01";
    const QString artifact = "Tipo6Raridade3Main2Sub106";
    const QString runeDb = runefilter::databasePath("127.0.0.1-5555");
    const QString artDb = artfilter::databasePath("127.0.0.1-5555");

    // Both pages carry both buttons, captioned like the editors.
    for (const char *page : {"tabDungeons", "TabSheet7"}) {
        auto *r = w.findChild<QPushButton *>(QString("btnFiltroRunas") + page);
        auto *a = w.findChild<QPushButton *>(QString("btnFiltroArtefatos") + page);
        ASSERT_TRUE(r && a) << page;
    }
    w.Traduzir();
    EXPECT_EQ(w.findChild<QPushButton *>("btnFiltroRunasTabSheet7")->text(), "Runes Filter");
    EXPECT_EQ(w.findChild<QPushButton *>("btnFiltroArtefatosTabSheet7")->text(), "Artifact Filter");

    // The databases are made from the templates when the editors first open them; the starter
    // filters keep both drops, and with every filter unticked both are sold.
    w.findChild<QPushButton *>("btnFiltroRunastabDungeons")->click();
    w.findChild<QPushButton *>("btnFiltroArtefatostabDungeons")->click();
    EXPECT_EQ(opened, (QStringList{"frmFiltro", "frmFiltroArtefato"}));
    EXPECT_FALSE(ProcessaFiltroRuna(runeDb, dm().Dispositivo, rune, false));
    EXPECT_FALSE(ProcessaFiltroArt(artDb, artifact));

    // Ticking them back in the editors keeps the drops again.
    w.showEditor = [&](QDialog *editor) {
        auto *list = editor->findChild<QListWidget *>("lstFiltros");
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setCheckState(Qt::Checked);
    };
    w.findChild<QPushButton *>("btnFiltroRunasTabSheet7")->click();
    w.findChild<QPushButton *>("btnFiltroArtefatosTabSheet7")->click();
    EXPECT_TRUE(ProcessaFiltroRuna(runeDb, dm().Dispositivo, rune, false));
    EXPECT_TRUE(ProcessaFiltroArt(artDb, artifact));
    dm() = saved;
}

TEST(MainWindowFilters, SpecialSetListsFollowTheSettings)
{
    Settings settings;
    ui::TfrmMain w(settings);
    const struct {
        const char *name;
        SpecialList list;
    } lists[] = {{"chkRiftEspeciais", SpecialList::Grinds},
                 {"chkBeastsEspeciais", SpecialList::Gems},
                 {"chkListRuneEspeciais", SpecialList::Runes}};
    for (const auto &l : lists) {
        auto *list = w.findChild<QListWidget *>(l.name);
        ASSERT_NE(list, nullptr) << l.name;
        ASSERT_EQ(list->count(), 23);
        EXPECT_EQ(list->item(19)->text(), "Accurracy");
        settings.setSpecial(l.list, 12, true); // Will, from the model
        EXPECT_EQ(list->item(12)->checkState(), Qt::Checked) << l.name;
        list->item(0)->setCheckState(Qt::Checked); // Energy, from the window
        EXPECT_TRUE(settings.special(l.list, 0)) << l.name;
        list->item(0)->setCheckState(Qt::Unchecked);
        EXPECT_FALSE(settings.special(l.list, 0)) << l.name;
    }
}
