// The task rows' SQL on a real profile database: round trip, order, removal, reordering as one
// change, outside text kept as data, and a missing or closed database answering without crashing.
#include "settings/localdb.h"
#include "settings/taskrepository.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qv;

namespace {

NewTask task(int module, std::optional<int> sub, int amount, const QString &text = QStringLiteral("Dungeons"))
{
    NewTask t;
    t.ID_Modulo = module;
    t.TxtModulo = text;
    t.ID_SubModulo = sub;
    t.TxtSubModulo = sub ? QStringLiteral("Giant's Keep") : QString();
    t.Quantidade = amount;
    t.TxtQtd = QString::number(amount) + QStringLiteral(" Refill");
    return t;
}

// "Indice:Ordem" per row, in the repository's order.
QStringList positions(const QList<TaskRow> &rows)
{
    QStringList out;
    for (const TaskRow &r : rows)
        out << QStringLiteral("%1:%2").arg(r.Indice).arg(r.Ordem);
    return out;
}

struct TaskRepositoryTest : ::testing::Test {
    QTemporaryDir dir;
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QString error;
        ASSERT_TRUE(LocalDb::instance().open(dir.filePath("profile.db"), &error)) << qPrintable(error);
    }
    void TearDown() override { LocalDb::instance().close(); }
    TaskRepository repo() const { return TaskRepository::local(); }
};

} // namespace

TEST_F(TaskRepositoryTest, RowsComeBackAsWrittenInPositionOrder)
{
    TaskRepository tasks = repo();
    const auto a = tasks.insert(200, task(1, 3, 50));
    const auto b = tasks.insert(0, task(7, std::nullopt, 2, QStringLiteral("Arena")));
    const auto c = tasks.insert(200, task(5, 0, 9)); // shares a's position: after it, as added
    ASSERT_TRUE(a && b && c);

    QString error;
    const QList<TaskRow> rows = tasks.list(&error);
    EXPECT_TRUE(error.isEmpty()) << qPrintable(error);
    EXPECT_EQ(positions(rows), (QStringList{QStringLiteral("%1:0").arg(*b), QStringLiteral("%1:200").arg(*a),
                                            QStringLiteral("%1:200").arg(*c)}));
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].ID_Modulo, 7);
    EXPECT_EQ(rows[0].ID_SubModulo, -1) << "no sub-choice is stored as NULL and read as -1";
    EXPECT_EQ(rows[1].ID_SubModulo, 3);
    EXPECT_EQ(rows[1].Quantidade, 50);

    const std::optional<TaskRow> first = tasks.first();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Indice, *b);
    EXPECT_EQ(tasks.count(), 3);

    // The texts the grid shows are stored too.
    QSqlQuery q(LocalDb::instance().database());
    ASSERT_TRUE(q.exec(QStringLiteral("select TxtModulo, TxtSubModulo, TxtQtd from tarefas where Indice = %1").arg(*a)));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), "Dungeons");
    EXPECT_EQ(q.value(1).toString(), "Giant's Keep");
    EXPECT_EQ(q.value(2).toString(), "50 Refill");
}

TEST_F(TaskRepositoryTest, RemoveAndReorderTouchOnlyTheirRows)
{
    TaskRepository tasks = repo();
    const int a = *tasks.insert(0, task(1, 0, 1));
    const int b = *tasks.insert(100, task(2, 0, 1));
    const int c = *tasks.insert(200, task(3, 0, 1));

    EXPECT_TRUE(tasks.setOrder({TaskRow{a, 100}, TaskRow{b, 0}}));
    EXPECT_EQ(positions(tasks.list()), (QStringList{QStringLiteral("%1:0").arg(b), QStringLiteral("%1:100").arg(a),
                                                    QStringLiteral("%1:200").arg(c)}));

    EXPECT_TRUE(tasks.remove(a));
    EXPECT_EQ(positions(tasks.list()), (QStringList{QStringLiteral("%1:0").arg(b), QStringLiteral("%1:200").arg(c)}));
    EXPECT_TRUE(tasks.remove(a)) << "removing a row that is already gone changes nothing";
    EXPECT_EQ(tasks.count(), 2);
}

TEST_F(TaskRepositoryTest, AReorderThatFailsHalfwayLeavesEveryRowWhereItWas)
{
    TaskRepository tasks = repo();
    const int a = *tasks.insert(0, task(1, 0, 1));
    const int b = *tasks.insert(100, task(2, 0, 1));
    // The second write is refused by the database itself.
    QSqlQuery q(LocalDb::instance().database());
    ASSERT_TRUE(q.exec(QStringLiteral("create trigger refuse before update on tarefas when new.Indice = %1 "
                                      "begin select raise(abort, 'refused'); end")
                           .arg(b)));
    QString error;
    EXPECT_FALSE(tasks.setOrder({TaskRow{a, 100}, TaskRow{b, 0}}, &error));
    EXPECT_TRUE(error.contains("refused")) << qPrintable(error);
    EXPECT_EQ(positions(tasks.list()), (QStringList{QStringLiteral("%1:0").arg(a), QStringLiteral("%1:100").arg(b)}));
}

TEST_F(TaskRepositoryTest, QuotesAndSqlInTextsStayData)
{
    TaskRepository tasks = repo();
    const QString hostile = QStringLiteral("x'); drop table tarefas; --");
    const auto id = tasks.insert(0, task(1, 0, 1, hostile));
    ASSERT_TRUE(id);
    EXPECT_TRUE(tasks.readable());
    EXPECT_EQ(tasks.count(), 1);
    QSqlQuery q(LocalDb::instance().database());
    ASSERT_TRUE(q.exec(QStringLiteral("select TxtModulo from tarefas")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString(), hostile);
}

TEST_F(TaskRepositoryTest, MissingOrClosedDatabaseAnswersEmptyAndFalse)
{
    TaskRepository held = repo();
    ASSERT_TRUE(held.insert(0, task(1, 0, 1)));
    LocalDb::instance().close();

    // No connection at all, the profile's database closed, and a copy held from before the close.
    for (TaskRepository tasks : {TaskRepository(QSqlDatabase()), repo(), held}) {
        EXPECT_FALSE(tasks.isOpen());
        QString error;
        EXPECT_TRUE(tasks.list(&error).isEmpty());
        EXPECT_FALSE(error.isEmpty()) << "a failed read says why, so it is not taken for an empty list";
        EXPECT_FALSE(tasks.first());
        EXPECT_EQ(tasks.count(), 0);
        EXPECT_FALSE(tasks.readable());
        error.clear();
        EXPECT_FALSE(tasks.insert(0, task(1, 0, 1), &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(tasks.remove(1));
        EXPECT_FALSE(tasks.setOrder({TaskRow{1, 0}}));
    }
}

TEST(TaskRepository, AFileWithoutTheTaskTableIsNotReadable)
{
    QTemporaryDir dir;
    const QString name = QStringLiteral("taskrepository-other");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(dir.filePath("other.db"));
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec(QStringLiteral("create table notes (x text)"));
        const TaskRepository tasks(db);
        QString error;
        EXPECT_TRUE(tasks.isOpen());
        EXPECT_FALSE(tasks.readable(&error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_TRUE(tasks.list().isEmpty());
        EXPECT_FALSE(tasks.first());
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}
