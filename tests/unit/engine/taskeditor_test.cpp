// The task editor without widgets: what each activity offers, the row "Add" writes, and the table
// changes behind Add, Delete and the move buttons.
#include "engine/taskeditor.h"
#include "settings/localdb.h"
#include "settings/settings.h"
#include "core/translations.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qv;
using namespace qv::taskeditor;

namespace {

struct LanguageGuard {
    explicit LanguageGuard(const char *code) { Translations::instance().setLanguage(code); }
    ~LanguageGuard() { Translations::instance().setLanguage("EN"); }
};

struct KindCase {
    int task;
    const char *caption;
    const char *sourceList; // "" = no sub-choice
    const char *unitEN, *unitPT, *unitES, *unitKO;
    int defaultAmount;
    bool amountShown;
};

const KindCase kKinds[] = {
    {0, "Dungeons", "cbDungeons", "Refill", "Refil", "Recarga", "리필", 1, true},
    {1, "Rift Raid", "cbRiftRaidElement", "Refill", "Refil", "Recarga", "리필", 1, true},
    {2, "TOA", "cbDificuldadeToa", "Refill", "Refil", "Recarga", "리필", 1, true},
    {3, "Beasts", "cbElements", "Refill", "Refil", "Recarga", "리필", 1, true},
    {4, "RTA", "", "Runs", "Vezes", "Veces", "회", 30, true},
    {5, "EXP", "cbExp", "Runs", "Vezes", "Veces", "회", 50, true},
    {6, "Dimension", "cbDimension", "Runs", "Vezes", "Veces", "회", 10, true},
    {7, "Arena", "", "Refill", "Refil", "Recarga", "리필", 0, true},
    {8, "Power-Up", "", "Refill", "Refil", "Recarga", "리필", 0, false},
};

} // namespace

TEST(TaskEditor, EachActivityOffersItsSubChoicesUnitWordAndDefault)
{
    Settings s;
    ASSERT_EQ(s.items(Ctl::cbTasks).size(), 9);
    for (const KindCase &k : kKinds) {
        SCOPED_TRACE(k.caption);
        EXPECT_EQ(s.items(Ctl::cbTasks).at(k.task), k.caption);
        s.setIndex(Ctl::cbTasks, k.task);
        const EditorView v = CriaSubTarefas(s);
        const bool hasSub = *k.sourceList != 0;
        const QStringList source = hasSub ? s.items(*findControl(k.sourceList)) : QStringList();
        if (hasSub) {
            ASSERT_FALSE(source.isEmpty());
        }
        EXPECT_EQ(s.items(Ctl::cbSubTask), source);
        EXPECT_EQ(s.enabled(Ctl::cbSubTask), hasSub);
        EXPECT_TRUE(s.visible(Ctl::cbSubTask));
        EXPECT_EQ(s.index(Ctl::cbSubTask), hasSub ? 0 : -1); // the first item is picked
        EXPECT_EQ(s.number(Ctl::edUnTaks), k.defaultAmount);
        EXPECT_EQ(s.visible(Ctl::edUnTaks), k.amountShown);
        EXPECT_EQ(v.unitShown, k.amountShown);
        EXPECT_TRUE(v.addEnabled);
        EXPECT_EQ(v.unitWord, k.unitEN);
        const std::pair<const char *, const char *> langs[] = {{"PT", k.unitPT}, {"ES", k.unitES}, {"KO", k.unitKO}};
        for (const auto &[code, word] : langs) {
            LanguageGuard lang(code);
            EXPECT_EQ(editorView(k.task, s).unitWord, QString::fromUtf8(word)) << code;
        }
    }
}

TEST(TaskEditor, NoActivityHidesTheEditorAndSwitchingClearsTheOldChoices)
{
    Settings s;
    s.setIndex(Ctl::cbTasks, 5); // EXP
    CriaSubTarefas(s);
    s.setIndex(Ctl::cbSubTask, 3);
    s.setNumber(Ctl::edUnTaks, 7);

    s.setIndex(Ctl::cbTasks, 4); // RTA: the EXP maps must not linger
    CriaSubTarefas(s);
    EXPECT_TRUE(s.items(Ctl::cbSubTask).isEmpty());
    EXPECT_EQ(s.index(Ctl::cbSubTask), -1);
    EXPECT_EQ(s.number(Ctl::edUnTaks), 30);

    s.setIndex(Ctl::cbTasks, -1);
    const EditorView v = CriaSubTarefas(s);
    EXPECT_FALSE(s.visible(Ctl::cbSubTask));
    EXPECT_TRUE(s.enabled(Ctl::cbSubTask));
    EXPECT_FALSE(s.visible(Ctl::edUnTaks));
    EXPECT_FALSE(v.unitShown);
    EXPECT_FALSE(v.addEnabled);
}

TEST(TaskEditor, RowBuiltFromTheChoices)
{
    Settings s;
    s.setIndex(Ctl::cbTasks, 0);
    CriaSubTarefas(s); // Dungeons, Giant
    BuildResult r = buildTask(choiceFrom(s, "3", "Refill"));
    ASSERT_TRUE(r.task) << r.error.toStdString();
    EXPECT_EQ(*r.task, (NewTask{0, "Dungeons", 0, "Giant", 3, "3 Refill"}));

    s.setIndex(Ctl::cbTasks, 4);
    CriaSubTarefas(s); // RTA stores no sub-choice
    r = buildTask(choiceFrom(s, "30", "Runs"));
    ASSERT_TRUE(r.task);
    EXPECT_EQ(*r.task, (NewTask{4, "RTA", std::nullopt, "", 30, "30 Runs"}));

    // A sub-choice list that is enabled but has no selection stores none either.
    EditorChoice c{6, "Dimension", true, -1, "", "10", "Runs"};
    r = buildTask(c);
    ASSERT_TRUE(r.task);
    EXPECT_FALSE(r.task->ID_SubModulo.has_value());
}

TEST(TaskEditor, AmountThatIsNotAQuantityIsRefusedWithTheMessage)
{
    const EditorChoice base{0, "Dungeons", true, 0, "Giant", "", "Refill"};
    for (const char *amount : {"", "  ", "abc", "-1", "65001", "1.5"}) {
        EditorChoice c = base;
        c.amountText = amount;
        const BuildResult r = buildTask(c);
        EXPECT_FALSE(r.task) << amount;
        EXPECT_EQ(r.error, "Please enter a quantity before proceeding") << amount;
    }
    for (const char *amount : {"0", "65000"}) {
        EditorChoice c = base;
        c.amountText = amount;
        EXPECT_TRUE(buildTask(c).task) << amount;
    }
    const std::pair<const char *, const char *> langs[] = {
        {"PT", "Insira uma quantidade antes de continuar"},
        {"ES", "Introduzca una cantidad antes de continuar"},
        {"KO", "계속하기 전에 수량을 입력하십시오"}};
    for (const auto &[code, text] : langs) {
        LanguageGuard lang(code);
        EXPECT_EQ(buildTask(base).error, QString::fromUtf8(text)) << code;
    }
}

class TaskTable : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        ASSERT_TRUE(LocalDb::instance().open(tmp.filePath("dev.db")));
        db = LocalDb::instance().database();
    }
    void TearDown() override
    {
        db = QSqlDatabase(); // the connection is removed on close
        LocalDb::instance().close();
    }

    int add(int module, const QString &text = "x")
    {
        const auto id = addTask(db, NewTask{module, text, std::nullopt, "", 1, "1 Refill"});
        EXPECT_TRUE(id.has_value());
        return id.value_or(-1);
    }
    // (Indice, Ordem) in the grid's order.
    QList<std::pair<int, int>> order()
    {
        QList<std::pair<int, int>> out;
        for (const TaskRow &r : loadTasks(db))
            out.append({r.Indice, r.Ordem});
        return out;
    }

    QTemporaryDir tmp;
    QSqlDatabase db;
};

TEST_F(TaskTable, AddWritesEveryColumnAndAppendsByHundreds)
{
    ASSERT_TRUE(addTask(db, NewTask{0, "Dungeons", 0, "Giant", 3, "3 Refill"}));
    ASSERT_TRUE(addTask(db, NewTask{4, "RTA", std::nullopt, "", 30, "30 Runs"}));
    // Texts are bound, never spliced into the statement.
    ASSERT_TRUE(addTask(db, NewTask{7, "Arena'); drop table tarefas; --", std::nullopt, "", 2, "2 Refill"}));

    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("select Ordem, ID_Modulo, TxtModulo, ID_SubModulo, TxtSubModulo, Quantidade, TxtQtd "
                       "from tarefas order by Ordem"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 0);
    EXPECT_EQ(q.value(1).toInt(), 0);
    EXPECT_EQ(q.value(2).toString(), "Dungeons");
    EXPECT_EQ(q.value(3).toInt(), 0);
    EXPECT_FALSE(q.value(3).isNull());
    EXPECT_EQ(q.value(4).toString(), "Giant");
    EXPECT_EQ(q.value(5).toInt(), 3);
    EXPECT_EQ(q.value(6).toString(), "3 Refill");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 100);
    EXPECT_TRUE(q.value(3).isNull());
    EXPECT_TRUE(q.value(4).isNull());
    EXPECT_EQ(q.value(6).toString(), "30 Runs");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toInt(), 200);
    EXPECT_EQ(q.value(2).toString(), "Arena'); drop table tarefas; --");
}

TEST_F(TaskTable, MovesSwapPositionsWithTheNeighbourAndStopAtTheEnds)
{
    const int a = add(0), b = add(1), c = add(2);
    // The second of three moves up: it takes the first row's Ordem.
    EXPECT_EQ(moveTaskRow(db, b, MoveDirection::Up), 0);
    EXPECT_EQ(order(), (QList<std::pair<int, int>>{{b, 0}, {a, 100}, {c, 200}}));
    EXPECT_EQ(moveTaskRow(db, a, MoveDirection::Down), 2);
    EXPECT_EQ(order(), (QList<std::pair<int, int>>{{b, 0}, {c, 100}, {a, 200}}));
    // No neighbour: nothing changes and no error is reported.
    QString error;
    EXPECT_FALSE(moveTaskRow(db, b, MoveDirection::Up, &error));
    EXPECT_FALSE(moveTaskRow(db, a, MoveDirection::Down, &error));
    EXPECT_FALSE(moveTaskRow(db, 999, MoveDirection::Down, &error));
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(order(), (QList<std::pair<int, int>>{{b, 0}, {c, 100}, {a, 200}}));
}

TEST_F(TaskTable, RowsSharingAPositionStillMove)
{
    const int a = add(0), b = add(1);
    QSqlQuery(db).exec("update tarefas set Ordem = 100"); // e.g. from a hand-edited set
    EXPECT_EQ(moveTaskRow(db, b, MoveDirection::Up), 0);
    EXPECT_EQ(order(), (QList<std::pair<int, int>>{{b, 0}, {a, 100}}));
    // The next row added still goes last.
    const int c = add(2);
    EXPECT_EQ(order().last(), (std::pair<int, int>{c, 200}));
}

TEST_F(TaskTable, DeleteRemovesOnlyThatRow)
{
    const int a = add(0), b = add(1), c = add(2);
    EXPECT_TRUE(deleteTask(db, b));
    EXPECT_EQ(order(), (QList<std::pair<int, int>>{{a, 0}, {c, 200}}));
    // After a delete at the end the next row still follows the last one.
    EXPECT_TRUE(deleteTask(db, c));
    const int d = add(3);
    EXPECT_EQ(order(), (QList<std::pair<int, int>>{{a, 0}, {d, 100}}));
}
