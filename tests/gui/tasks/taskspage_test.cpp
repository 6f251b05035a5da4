// The Tasks page on the real main window: editor, grid over the profile database, the row
// buttons and their states, and saving and loading task sets in a temporary data folder.
#include "settings/localdb.h"
#include "settings/settings.h"
#include "settings/tdm.h"
#include "core/translations.h"
#include "ui/main/tfrmmain.h"
#include "ui/tasks/taskspage.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "support/enginefixture.h"

using namespace qv;
using qv::ui::TasksPage;
using qv::ui::TfrmMain;

class TasksPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.init());
        dm().Idioma = "EN";
        Translations::instance().setLanguage("EN");
        ASSERT_TRUE(env.openTaskDatabase("dev-1.db"));

        w = std::make_unique<TfrmMain>(settings);
        page = w->tasksPage();
        ASSERT_NE(page, nullptr);
        page->showMessage = [this](const QString &t) { messages << t; };
        page->askName = [this](const QString &title, const QString &prompt) {
            questions << title + " | " + prompt;
            return nameAnswer;
        };
        page->chooseFile = [this](const QString &title, const QString &folder, const QString &filter) {
            questions << title + " | " + filter;
            chosenFolder = folder;
            return fileAnswer;
        };
        w->pageMain()->setCurrentIndex(9);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        tasks = w->findChild<QComboBox *>("cbTasks");
        sub = w->findChild<QComboBox *>("cbSubTask");
        amount = w->findChild<QSpinBox *>("edUnTaks");
        ASSERT_TRUE(tasks && sub && amount);
    }
    void TearDown() override
    {
        w.reset();
        Translations::instance().setLanguage("EN");
    }

    // The user picks an activity in the list.
    void pick(int task)
    {
        tasks->setCurrentIndex(task);
        Q_EMIT tasks->activated(task);
    }
    void click(QPushButton *b) { QTest::mouseClick(b, Qt::LeftButton); }
    void clickRow(int row)
    {
        QTableView *grid = page->dbgTarefas();
        const QModelIndex cell = page->model()->index(row, column("TxtModulo"));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    }
    int column(const char *name) const { return page->model()->record().indexOf(name); }
    // What the grid shows: "Task / Subtask / Amount" per row.
    QStringList gridRows() const
    {
        QStringList out;
        QSqlQueryModel *m = page->model();
        for (int r = 0; r < m->rowCount(); ++r)
            out << QStringList{m->index(r, column("TxtModulo")).data().toString(),
                               m->index(r, column("TxtSubModulo")).data().toString(),
                               m->index(r, column("TxtQtd")).data().toString()}
                       .join(" / ");
        return out;
    }
    // What the table holds, by position: "Ordem TxtModulo".
    QStringList dbRows() const
    {
        QStringList out;
        QSqlQuery q(LocalDb::instance().database());
        q.exec("select Ordem, TxtModulo from tarefas order by Ordem");
        while (q.next())
            out << q.value(0).toString() + " " + q.value(1).toString();
        return out;
    }
    // Delete, down, up.
    QString buttons() const
    {
        return QString("%1%2%3")
            .arg(page->btnExcluirTarefa()->isEnabled() ? "D" : "-")
            .arg(page->btnBaixarOrdem()->isEnabled() ? "v" : "-")
            .arg(page->BtnSubirOrdem()->isEnabled() ? "^" : "-");
    }

    enginetest::EngineFixture env; // the data folder, the session and the task database
    Settings settings;
    std::unique_ptr<TfrmMain> w;
    TasksPage *page = nullptr;
    QComboBox *tasks = nullptr, *sub = nullptr;
    QSpinBox *amount = nullptr;
    QStringList messages, questions;
    QString nameAnswer, fileAnswer, chosenFolder;
};

TEST_F(TasksPageTest, EditorFollowsTheChosenActivity)
{
    // Nothing chosen at first show: only the activity list, every button but the task sets off.
    EXPECT_FALSE(sub->isVisible());
    EXPECT_FALSE(amount->isVisible());
    EXPECT_FALSE(page->lblTaskUN()->isVisible());
    EXPECT_FALSE(page->btnAdicionarTarefa()->isEnabled());
    EXPECT_EQ(buttons(), "---");
    EXPECT_TRUE(page->btnSalvarTarefas()->isEnabled());

    pick(0);
    EXPECT_TRUE(sub->isVisible());
    EXPECT_TRUE(sub->isEnabled());
    EXPECT_EQ(sub->count(), settings.items(Ctl::cbDungeons).size());
    EXPECT_EQ(sub->currentText(), "Giant");
    EXPECT_EQ(amount->value(), 1);
    EXPECT_EQ(page->lblTaskUN()->text(), "Refill");
    EXPECT_TRUE(page->lblTaskUN()->isVisible());
    EXPECT_TRUE(page->btnAdicionarTarefa()->isEnabled());

    pick(5);
    EXPECT_EQ(sub->currentText(), "Giant");
    EXPECT_EQ(sub->count(), settings.items(Ctl::cbExp).size());
    EXPECT_EQ(amount->value(), 50);
    EXPECT_EQ(page->lblTaskUN()->text(), "Runs");

    pick(4);
    EXPECT_FALSE(sub->isEnabled());
    EXPECT_EQ(sub->count(), 0);
    EXPECT_EQ(amount->value(), 30);

    pick(8);
    EXPECT_FALSE(amount->isVisible());
    EXPECT_FALSE(page->lblTaskUN()->isVisible());
    EXPECT_TRUE(page->btnAdicionarTarefa()->isEnabled());
}

TEST_F(TasksPageTest, AddMoveDeleteKeepGridDatabaseAndButtonsInStep)
{
    pick(0);
    amount->setValue(3);
    click(page->btnAdicionarTarefa());
    // After Add the editor starts over.
    EXPECT_EQ(tasks->currentIndex(), -1);
    EXPECT_FALSE(page->btnAdicionarTarefa()->isEnabled());
    EXPECT_FALSE(sub->isVisible());

    pick(4);
    click(page->btnAdicionarTarefa());
    EXPECT_EQ(gridRows(), (QStringList{"Dungeons / Giant / 3 Refill", "RTA /  / 30 Runs"}));
    EXPECT_EQ(dbRows(), (QStringList{"0 Dungeons", "100 RTA"}));
    EXPECT_EQ(buttons(), "---");

    // Only the three titled columns are shown.
    QTableView *grid = page->dbgTarefas();
    int shown = 0;
    for (int c = 0; c < page->model()->columnCount(); ++c)
        shown += grid->isColumnHidden(c) ? 0 : 1;
    EXPECT_EQ(shown, 3);
    EXPECT_EQ(page->model()->headerData(column("TxtModulo"), Qt::Horizontal).toString(), "Task");
    EXPECT_EQ(page->model()->headerData(column("TxtSubModulo"), Qt::Horizontal).toString(), "Subtask");
    EXPECT_EQ(page->model()->headerData(column("TxtQtd"), Qt::Horizontal).toString(), "Amount");

    clickRow(0);
    EXPECT_EQ(buttons(), "Dv-");
    clickRow(1);
    EXPECT_EQ(buttons(), "D-^");

    click(page->BtnSubirOrdem());
    EXPECT_EQ(gridRows(), (QStringList{"RTA /  / 30 Runs", "Dungeons / Giant / 3 Refill"}));
    EXPECT_EQ(dbRows(), (QStringList{"0 RTA", "100 Dungeons"}));
    EXPECT_EQ(grid->currentIndex().row(), 0); // the moved row stays current
    EXPECT_EQ(buttons(), "Dv-");

    click(page->btnBaixarOrdem());
    EXPECT_EQ(dbRows(), (QStringList{"0 Dungeons", "100 RTA"}));
    EXPECT_EQ(grid->currentIndex().row(), 1);
    EXPECT_EQ(buttons(), "D-^");

    click(page->btnExcluirTarefa());
    EXPECT_EQ(gridRows(), (QStringList{"Dungeons / Giant / 3 Refill"}));
    EXPECT_EQ(dbRows(), (QStringList{"0 Dungeons"}));
    EXPECT_EQ(buttons(), "D--");
    click(page->btnExcluirTarefa());
    EXPECT_TRUE(gridRows().isEmpty());
    EXPECT_TRUE(dbRows().isEmpty());
    EXPECT_EQ(buttons(), "---");
    EXPECT_TRUE(messages.isEmpty()) << messages.join('\n').toStdString();
}

TEST_F(TasksPageTest, ShowsTheListAsARunLeftItWhenThePageComesBack)
{
    pick(7);
    click(page->btnAdicionarTarefa());
    pick(8);
    click(page->btnAdicionarTarefa());
    ASSERT_EQ(gridRows().size(), 2);
    w->pageMain()->setCurrentIndex(0);
    // The dispatcher takes the first row while another page is shown.
    QSqlQuery(LocalDb::instance().database()).exec("delete from tarefas where Ordem = 0");
    w->pageMain()->setCurrentIndex(9);
    EXPECT_EQ(gridRows(), QStringList{"Power-Up /  / 0 Refill"});
}

TEST_F(TasksPageTest, EmptyAmountIsRefusedAndAddsNothing)
{
    pick(7);
    amount->clear();
    click(page->btnAdicionarTarefa());
    EXPECT_EQ(messages, QStringList{"Please enter a quantity before proceeding"});
    EXPECT_TRUE(dbRows().isEmpty());
    EXPECT_EQ(tasks->currentIndex(), 7); // the editor keeps the user's choice

    dm().Idioma = "PT";
    Translations::instance().setLanguage("PT");
    messages.clear();
    click(page->btnAdicionarTarefa());
    EXPECT_EQ(messages, QStringList{"Insira uma quantidade antes de continuar"});
}

TEST_F(TasksPageTest, LeavingTheGridDisablesTheRowButtons)
{
    pick(0);
    click(page->btnAdicionarTarefa());
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get()))
        GTEST_SKIP() << "this platform does not activate windows";
    page->dbgTarefas()->setFocus(Qt::MouseFocusReason);
    clickRow(0);
    EXPECT_EQ(buttons(), "D--");
    tasks->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(buttons(), "---");
    page->dbgTarefas()->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_EQ(buttons(), "D--");
}

TEST_F(TasksPageTest, SavesAndLoadsTaskSets)
{
    pick(3);
    click(page->btnAdicionarTarefa());
    pick(6);
    click(page->btnAdicionarTarefa());
    const QStringList before = gridRows();
    ASSERT_EQ(before.size(), 2);

    nameAnswer = "weekend";
    click(page->btnSalvarTarefas());
    EXPECT_EQ(questions.last(), "Save tasks | Enter a name for the task set:");
    EXPECT_EQ(messages.last(), "Tasks successfully saved!");
    const QString saved = env.filePath("Tasks/weekend.tsk");
    ASSERT_TRUE(QFile::exists(saved));

    // The list changes, then the saved set comes back.
    clickRow(0);
    click(page->btnExcluirTarefa());
    ASSERT_EQ(gridRows().size(), 1);
    fileAnswer = saved;
    click(page->btnCarregarTarefas());
    EXPECT_EQ(questions.last(), "Choose the saved task | *.tsk");
    EXPECT_EQ(chosenFolder, env.filePath("Tasks") + "/");
    EXPECT_EQ(messages.last(), "Tasks successfully loaded!");
    EXPECT_EQ(gridRows(), before);
    EXPECT_EQ(dbRows().size(), 2);
    EXPECT_EQ(buttons(), "---");

    // Refusals: no name, a name that leaves the Tasks folder, a cancelled file choice.
    nameAnswer = "  ";
    click(page->btnSalvarTarefas());
    EXPECT_EQ(messages.last(), "Choose a name before proceeding");
    nameAnswer = "../outside";
    click(page->btnSalvarTarefas());
    EXPECT_EQ(messages.last(),
              "The name may not contain slashes, \"..\" or control characters. The tasks have not been saved.");
    EXPECT_FALSE(QFile::exists(env.filePath("outside.tsk")));
    fileAnswer.clear();
    click(page->btnCarregarTarefas());
    EXPECT_EQ(messages.last(), "Choose a file before proceeding");
    EXPECT_EQ(gridRows(), before);
}

TEST_F(TasksPageTest, TranslatesGridTitlesButtonsAndUnitWord)
{
    pick(0);
    struct Case {
        const char *code, *task, *subtask, *amount, *add, *del, *save, *unit;
    };
    const Case cases[] = {
        {"PT", "Tarefa", "Subtarefa", "Qtdade", "Adicionar", "Excluir", "Salvar tarefas", "Refil"},
        {"ES", "Tarea", "Subtarea", "Cantidad", "Añadir", "Eliminar", "Guardar tareas", "Recarga"},
        {"KO", "작업", "하위 작업", "수량", "추가", "삭제", "작업 저장", "리필"},
        {"EN", "Task", "Subtask", "Amount", "Add", "Delete", "Save tasks", "Refill"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.code);
        Translations::instance().setLanguage(c.code);
        w->Traduzir();
        QSqlQueryModel *m = page->model();
        EXPECT_EQ(m->headerData(column("TxtModulo"), Qt::Horizontal).toString(), QString::fromUtf8(c.task));
        EXPECT_EQ(m->headerData(column("TxtSubModulo"), Qt::Horizontal).toString(), QString::fromUtf8(c.subtask));
        EXPECT_EQ(m->headerData(column("TxtQtd"), Qt::Horizontal).toString(), QString::fromUtf8(c.amount));
        EXPECT_EQ(page->btnAdicionarTarefa()->text(), QString::fromUtf8(c.add));
        EXPECT_EQ(page->btnExcluirTarefa()->text(), QString::fromUtf8(c.del));
        EXPECT_EQ(page->btnSalvarTarefas()->text(), QString::fromUtf8(c.save));
        EXPECT_EQ(page->BtnSubirOrdem()->text(), QString::fromUtf8("▲"));
        EXPECT_FALSE(page->BtnSubirOrdem()->toolTip().isEmpty());
        EXPECT_EQ(page->lblTaskUN()->text(), QString::fromUtf8(c.unit));
    }
}
