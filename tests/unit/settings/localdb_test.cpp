#include "settings/localdb.h"
#include "settings/tasksets.h"
#include "settings/tdm.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qv;

namespace {

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class LocalDbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        dir = tmp.path() + "/";
        saved = dm();
        dm().QuorvaDir = dir;
        dm().Idioma = "EN";
    }
    void TearDown() override
    {
        LocalDb::instance().close();
        dm() = saved;
    }

    Tdm session(const QString &device, const QString &instance = {})
    {
        Tdm s;
        s.QuorvaDir = dir;
        s.setDevice(device, instance);
        return s;
    }

    void addTask(int ordem, const QString &txt)
    {
        QSqlQuery q(LocalDb::instance().database());
        ASSERT_TRUE(q.prepare("insert into tarefas (Ordem, ID_Modulo, TxtModulo, Quantidade, TxtQtd) "
                              "values (?, 0, ?, 3, '3 Refill')"));
        q.addBindValue(ordem);
        q.addBindValue(txt);
        ASSERT_TRUE(q.exec());
    }

    QStringList taskNames()
    {
        QStringList names;
        QSqlQuery q(LocalDb::instance().database());
        EXPECT_TRUE(q.exec(LocalDb::SQL_Tarefas));
        while (q.next())
            names << q.value("TxtModulo").toString();
        return names;
    }

    QTemporaryDir tmp;
    QString dir;
    Tdm saved;
};

} // namespace

TEST_F(LocalDbTest, ProfileFileNames)
{
    EXPECT_EQ(profileDatabasePath(session("127.0.0.1:5555")), dir + "127.0.0.1-5555.db");
    EXPECT_EQ(profileDatabasePath(session("127.0.0.1:5555", "Pie64"), "Filtro.db"), dir + "Pie64Filtro.db");
}

TEST_F(LocalDbTest, EarlierNamesMoveToTheInstanceKeepingABackup)
{
    writeFile(dir + "127.0.0.1-5555.db", "old tasks");
    writeFile(dir + "Pie64.db", "instance tasks");
    writeFile(dir + "127.0.0.1-5555Filtro.db", "old filter");
    writeFile(dir + "Pie64Filtro.db", "instance filter");
    writeFile(dir + "Pie64Filtro.db.bkp", "older backup"); // never overwritten
    writeFile(dir + "127.0.0.1-5555FiltroArtef.db", "old artefacts");

    migrateEarlierDatabaseNames(session("127.0.0.1:5555", "Pie64"));

    EXPECT_EQ(readFile(dir + "Pie64.db"), "old tasks");
    EXPECT_EQ(readFile(dir + "Pie64.db.bkp"), "instance tasks");
    EXPECT_FALSE(QFile::exists(dir + "127.0.0.1-5555.db"));
    // The backup name was taken, so nothing moves and nothing is lost.
    EXPECT_EQ(readFile(dir + "Pie64Filtro.db"), "instance filter");
    EXPECT_EQ(readFile(dir + "Pie64Filtro.db.bkp"), "older backup");
    EXPECT_EQ(readFile(dir + "127.0.0.1-5555Filtro.db"), "old filter");
    EXPECT_EQ(readFile(dir + "Pie64FiltroArtef.db"), "old artefacts");
}

TEST_F(LocalDbTest, NoRenamingWithoutInstanceOrWhenNamesCoincide)
{
    writeFile(dir + "127.0.0.1-5555.db", "tasks");
    migrateEarlierDatabaseNames(session("127.0.0.1:5555"));
    migrateEarlierDatabaseNames(session("127.0.0.1:5555", "127.0.0.1-5555"));
    EXPECT_EQ(readFile(dir + "127.0.0.1-5555.db"), "tasks");
    EXPECT_FALSE(QFile::exists(dir + "127.0.0.1-5555.db.bkp"));
}

TEST_F(LocalDbTest, FirstOpenCreatesTemplateAndProfileFile)
{
    const Tdm s = session("emulator-5554");
    QString error;
    ASSERT_TRUE(LocalDb::instance().openForSession(s, &error)) << error.toStdString();
    EXPECT_TRUE(QFile::exists(dir + "QuorvaDB.db"));
    EXPECT_TRUE(isTaskDatabase(dir + "QuorvaDB.db"));
    EXPECT_EQ(LocalDb::instance().path(), dir + "emulator-5554.db");
    addTask(0, "Dungeons");
    addTask(100, "Arena");
    EXPECT_EQ(taskNames(), (QStringList{"Dungeons", "Arena"}));
    // The template stays empty for the next profile.
    LocalDb::instance().close();
    ASSERT_TRUE(LocalDb::instance().openForSession(session("127.0.0.1:5565"), &error));
    EXPECT_TRUE(taskNames().isEmpty());
}

TEST_F(LocalDbTest, CorruptFileIsReportedAndLeftAlone)
{
    writeFile(dir + "127.0.0.1-5555.db", "this is not a database at all, just some text");
    QString error;
    EXPECT_FALSE(LocalDb::instance().openForSession(session("127.0.0.1:5555"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(readFile(dir + "127.0.0.1-5555.db"), "this is not a database at all, just some text");
}

TEST_F(LocalDbTest, TaskSetNamesThatLeaveTheFolderAreRefused)
{
    for (const QString &bad : QStringList{"../evil", "a/b", "a\\b", "..", "x..y", QString("tab\there"), QString("nl\nx"), QString(QChar(0x7f))})
        EXPECT_FALSE(tasksets::checkName(bad).isEmpty()) << bad.toStdString();
    EXPECT_EQ(tasksets::checkName("   "), "Choose a name before proceeding");
    // Format characters disguise a name: right-to-left override, zero-width space, BOM, tag characters.
    for (const QString &bad : QStringList{QString("evil") + QChar(0x202E) + "gpj.tsk", QString("a") + QChar(0x200B) + "b",
                                          QString(QChar(0xFEFF)) + "x", QString::fromUcs4(U"x\U000E0041")})
        EXPECT_FALSE(tasksets::checkName(bad).isEmpty()) << bad.toStdString();
    for (const QString &good : QStringList{"Farm night", "dungeons-B10", "룬 작업", " spaced "})
        EXPECT_TRUE(tasksets::checkName(good).isEmpty()) << good.toStdString();
    dm().Idioma = "PT";
    EXPECT_EQ(tasksets::checkName(""), "Escolha um nome antes de continuar");

    ASSERT_TRUE(LocalDb::instance().openForSession(session("emulator-5554")));
    const tasksets::Outcome r = tasksets::save("../outside");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(QFile::exists(dir + "outside.tsk"));
    EXPECT_FALSE(QFile::exists(tmp.path() + "/../outside.tsk"));
}

TEST_F(LocalDbTest, SaveAndLoadTaskSets)
{
    ASSERT_TRUE(LocalDb::instance().openForSession(session("emulator-5554")));
    addTask(0, "Dungeons");
    tasksets::Outcome r = tasksets::save("night");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.message, "Tasks successfully saved!");
    ASSERT_TRUE(QFile::exists(dir + "Tasks/night.tsk"));

    addTask(100, "Arena");
    r = tasksets::save("night"); // replaced without asking
    EXPECT_TRUE(r.ok);

    QSqlQuery(LocalDb::instance().database()).exec("delete from tarefas");
    EXPECT_TRUE(taskNames().isEmpty());
    r = tasksets::load(dir + "Tasks/night.tsk");
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.message, "Tasks successfully loaded!");
    EXPECT_EQ(taskNames(), (QStringList{"Dungeons", "Arena"}));
    EXPECT_TRUE(LocalDb::instance().isOpen());
}

TEST_F(LocalDbTest, LoadRefusesWhatIsNotATaskSetAndKeepsTheTasks)
{
    ASSERT_TRUE(LocalDb::instance().openForSession(session("emulator-5554")));
    addTask(0, "Dungeons");
    writeFile(dir + "garbage.tsk", "not sqlite");
    dm().Idioma = "PT";
    tasksets::Outcome r = tasksets::load(dir + "garbage.tsk");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Ocorreu um erro ao carregar as tarefas!");
    r = tasksets::load(dir + "missing.tsk");
    EXPECT_FALSE(r.ok);
    r = tasksets::load("  ");
    EXPECT_EQ(r.message, "Escolha um arquivo antes de continuar");
    EXPECT_EQ(taskNames(), QStringList{"Dungeons"});
}

// Hostile task sets: each is refused quickly and the user's tasks stay.
TEST_F(LocalDbTest, LoadRefusesHostileTaskSetsQuickly)
{
    ASSERT_TRUE(LocalDb::instance().openForSession(session("emulator-5554")));
    addTask(0, "Dungeons");
    const auto make = [&](const QString &name, const QStringList &sql) {
        const QString path = dir + name;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "hostile");
            db.setDatabaseName(path);
            EXPECT_TRUE(db.open());
            for (const QString &st : sql)
                EXPECT_TRUE(QSqlQuery(db).exec(st)) << st.toStdString();
            db.close();
        }
        QSqlDatabase::removeDatabase("hostile");
        return path;
    };
    const QString columns = "Indice INTEGER PRIMARY KEY, Ordem INTEGER, ID_Modulo INTEGER, TxtModulo TEXT, "
                            "ID_SubModulo INTEGER, TxtSubModulo TEXT, Quantidade INTEGER, TxtQtd TEXT";
    const QString files[] = {
        // An endlessly recursive view with the right columns.
        make("view.tsk", {"CREATE VIEW tarefas AS WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r) "
                          "SELECT n AS Indice, n AS Ordem, 0 AS ID_Modulo, '' AS TxtModulo, 0 AS ID_SubModulo, "
                          "'' AS TxtSubModulo, 1 AS Quantidade, '' AS TxtQtd FROM r"}),
        // The wrong columns (only those the list's query names).
        make("columns.tsk", {"CREATE TABLE tarefas (Indice INTEGER, Ordem INTEGER, ID_Modulo INTEGER, "
                             "ID_SubModulo INTEGER, Quantidade INTEGER)"}),
        // Far more rows than any task list.
        make("rows.tsk", {"CREATE TABLE tarefas (" + columns + ")",
                          "WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 20000) "
                          "INSERT INTO tarefas (Ordem, ID_Modulo) SELECT n, 0 FROM r"}),
    };
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        QString why;
        EXPECT_FALSE(isTaskDatabase(file, &why));
        EXPECT_FALSE(why.isEmpty());
        const tasksets::Outcome r = tasksets::load(file);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(taskNames(), QStringList{"Dungeons"});
    }
}
