#include "filter_fixture.h"

#include "runes/judge.h"
#include "core/store.h"

using namespace qv::runefilter;

TEST_F(FilterFiles, SchemaKeepsColumnPositions)
{
    const QStringList &c = columns();
    ASSERT_EQ(c.size(), 119);
    const struct {
        int pos;
        const char *name;
    } fixed[] = {{0, "ID"},        {1, "Nome"},          {2, "Selecionado"},     {3, "Tipo01"},
                 {25, "Tipo23"},   {26, "Slot1"},        {32, "Raridade1"},      {35, "Star5"},
                 {37, "Main01"},   {48, "Subs1"},        {56, "VSubs1"},         {64, "NumberGoodSubs"},
                 {65, "MSubs1"},   {70, "MSubs6"},       {71, "RSubs1"},         {78, "RSubs8"},
                 {79, "CalculaEficiencia"}, {80, "MinEficiencia"}, {83, "MinSpd"}, {98, "MinResValor"},
                 {99, "CampoExtra01"}, {118, "CampoExtra20"}};
    for (const auto &f : fixed)
        EXPECT_EQ(c[f.pos], f.name) << f.pos;
    EXPECT_EQ(layout2Columns().size(), 79);
    EXPECT_EQ(layout1Columns().size(), 69);
    EXPECT_EQ(columnDeclaration("Tipo22"), "BOOLEAN DEFAULT (1)");
    EXPECT_EQ(columnDeclaration("Tipo21"), "BOOLEAN DEFAULT (0)");
    EXPECT_EQ(columnDeclaration("MinCDmgValor"), "INTEGER DEFAULT (21)");
    EXPECT_FALSE(isKnownColumn("Tipo24"));
    EXPECT_EQ(databasePath(profileFileName("", "127.0.0.1:5555")), qv::dataDir() + "127.0.0.1-5555Filtro.db");
    EXPECT_EQ(databasePath(profileFileName("Pie64", "127.0.0.1:5555")), qv::dataDir() + "Pie64Filtro.db");
}

TEST_F(FilterFiles, RepositoryTemplateAndPresetsAreValidFilterFiles)
{
    ASSERT_TRUE(installRepository());
    for (const QString &name : QStringList{"Filter"} + presetNames()) {
        const QString path = repositoryDir() + name;
        EXPECT_EQ(checkFilterFile(path), "") << name.toStdString();
        EXPECT_EQ(layoutOfFile(path), Layout::Current);
        const auto rows = loadFilterRows(path);
        ASSERT_TRUE(rows);
        EXPECT_GE(rows->size(), 3) << name.toStdString();
        for (const FilterRow &r : *rows) {
            EXPECT_FALSE(r.nome.isEmpty());
            // Every preset filter can accept something: a set, slot, rarity, star and main each.
            EXPECT_TRUE(std::count(r.tipo.begin(), r.tipo.end(), true) > 0);
            EXPECT_TRUE(std::count(r.slot.begin(), r.slot.end(), true) > 0);
            EXPECT_TRUE(std::count(r.main.begin(), r.main.end(), true) > 0);
            EXPECT_LE(r.numberGoodSubs, 4);
        }
    }
    // The presets get stricter from start to pro on the same middling rune.
    const QString rune = "Tipo03Raridade2Slot1Star5Main11Sub1105Sub2203";
    std::vector<bool> kept;
    for (const QString &name : presetNames())
        kept.push_back(qv::judgeDrop(rune, *loadFilterRows(presetPath(name)), false).keep);
    EXPECT_EQ(kept, (std::vector<bool>{true, false, false, false}));
}

TEST_F(FilterFiles, UpgradeFromLayoutOneTakesDefaults)
{
    const QString path = file("oldFiltro.db");
    exec(path, {createTable(layout1Columns())});
    addFilter(path, {{"Nome", "old"}, {"Tipo21", 1}, {"Slot2", 1}, {"MSubs6", 1}, {"VSubs1", 5}, {"NumberGoodSubs", 2}});
    EXPECT_EQ(layoutOfFile(path), Layout::V1);
    // Read before the upgrade exactly as after it.
    const FilterRow before = loadFilterRows(path)->first();
    ASSERT_TRUE(AtualizaFiltroRuna(path, "dev:1"));
    EXPECT_EQ(layoutOfFile(path), Layout::Current);
    EXPECT_EQ(checkFilterFile(path), "");
    const FilterRow r = loadFilterRows(path)->first();
    EXPECT_EQ(r.nome, "old");
    EXPECT_TRUE(r.tipo[21]);
    EXPECT_TRUE(r.tipo[22]); // layout 1 knew no Intangible/Seal: they take the default
    EXPECT_TRUE(r.tipo[23]);
    EXPECT_TRUE(r.slot[2]);
    EXPECT_TRUE(r.msubs[6]);
    EXPECT_EQ(r.vsubs[1], 5);
    EXPECT_EQ(r.numberGoodSubs, 2);
    EXPECT_EQ(r.minEficiencia, 45);
    EXPECT_EQ(r.minValor[6], 21);
    EXPECT_EQ(before.tipo, r.tipo);
    EXPECT_EQ(before.minValor, r.minValor);
    EXPECT_EQ(upgradeMarker("dev:1"), 0); // the upgrade writes the marker as 0 when absent
    // Upgrading a current file changes nothing.
    ASSERT_TRUE(AtualizaFiltroRuna(path, ""));
    EXPECT_EQ(loadFilterRows(path)->size(), 1);
}

TEST_F(FilterFiles, UpgradeFromLayoutTwoKeepsIntangibleAndSealChoices)
{
    const QString path = file("l2Filtro.db");
    exec(path, {createTable(layout2Columns())});
    addFilter(path, {{"Nome", "no seal"}, {"Tipo22", 0}, {"Tipo23", 0}, {"Tipo11", 1}, {"RSubs8", 7}});
    addFilter(path, {{"Nome", "seal"}, {"Tipo22", 1}, {"Tipo23", 1}});
    EXPECT_EQ(layoutOfFile(path), Layout::V2);
    ASSERT_TRUE(AtualizaFiltroRuna(path, ""));
    EXPECT_EQ(layoutOfFile(path), Layout::Current);
    const auto rows = *loadFilterRows(path);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_FALSE(rows[0].tipo[22]);
    EXPECT_FALSE(rows[0].tipo[23]);
    EXPECT_TRUE(rows[0].tipo[11]);
    EXPECT_TRUE(rows[1].tipo[22]);
    EXPECT_EQ(rows[0].id, 1);
    EXPECT_EQ(rows[1].id, 2);
    EXPECT_TRUE(rows[0].calculaEficiencia);
    EXPECT_EQ(rows[0].minValor[1], 18);
}

TEST_F(FilterFiles, ImportRefusesBadFilesAndKeepsTheCurrentOne)
{
    const QString target = file("meFiltro.db");
    ASSERT_TRUE(createDatabase(target, "mid"));
    QFile t(target);
    ASSERT_TRUE(t.open(QIODevice::ReadOnly));
    const QByteArray original = t.readAll();
    t.close();

    // A real database damaged in the middle.
    const QString damaged = file("damaged.quorvafilter");
    ASSERT_TRUE(createDatabase(damaged, ""));
    for (int i = 0; i < 300; ++i)
        addFilter(damaged, {{"Nome", QString("filter %1 with a long name to fill pages").arg(i)}});
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_GT(f.size(), 5 * 4096);
        f.seek(2 * 4096 + 100);
        f.write(QByteArray(3000, '\x5a'));
    }
    const QString text = file("notes.quorvafilter");
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("these are not filters\n");
    }
    const QString noTable = file("other.quorvafilter");
    exec(noTable, {"CREATE TABLE tarefas (Ordem INTEGER)"});
    const QString oddLayout = file("odd.quorvafilter");
    exec(oddLayout, {"CREATE TABLE Filtro (ID INTEGER, Nome TEXT)"});

    for (const QString &bad : {damaged, text, noTable, oddLayout, file("missing.quorvafilter")}) {
        QString why;
        EXPECT_FALSE(replaceDatabase(bad, target, &why)) << bad.toStdString();
        EXPECT_FALSE(why.isEmpty());
        QFile after(target);
        ASSERT_TRUE(after.open(QIODevice::ReadOnly));
        EXPECT_EQ(after.readAll(), original) << bad.toStdString();
    }
    EXPECT_FALSE(QFile::exists(target + ".import-tmp"));

    // A good file of layout 1 is brought to the current layout on import.
    const QString old = file("old.quorvafilter");
    exec(old, {createTable(layout1Columns())});
    addFilter(old, {{"Nome", "legacy"}});
    QString why;
    ASSERT_TRUE(replaceDatabase(old, target, &why)) << why.toStdString();
    EXPECT_EQ(layoutOfFile(target), Layout::Current);
    EXPECT_EQ(loadFilterRows(target)->first().nome, "legacy");
    EXPECT_EQ(layoutOfFile(old), Layout::V1); // the source is never written

    const QString exported = file("out/backup.quorvafilter");
    QDir().mkpath(file("out"));
    ASSERT_TRUE(exportDatabase(target, exported));
    EXPECT_EQ(checkFilterFile(exported), "");
}

// Databases from outside: a recursive view in place of the table, or far too many rows, are
// refused with a reason instead of running without end; reading leaves no side files.
TEST_F(FilterFiles, HostileFilterFilesAreRefusedQuicklyAndReadingLeavesNoSideFiles)
{
    QStringList viewColumns;
    for (const QString &c : columns())
        viewColumns << "1 AS " + c;
    const QString view = file("viewFiltro.db");
    exec(view, {"CREATE VIEW Filtro AS WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r) SELECT "
                + viewColumns.join(", ") + " FROM r"});
    const QString many = file("manyFiltro.db");
    ASSERT_TRUE(createDatabase(many, ""));
    exec(many, {"WITH RECURSIVE r(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM r WHERE n < 20000) "
                "INSERT INTO Filtro (Nome) SELECT 'f' || n FROM r"});
    for (const QString &bad : {view, many}) {
        SCOPED_TRACE(bad.toStdString());
        QString why;
        EXPECT_FALSE(loadFilterRows(bad, &why).has_value());
        EXPECT_FALSE(why.isEmpty());
    }
    EXPECT_FALSE(checkFilterFile(view).isEmpty());

    const QString wal = file("walFiltro.db");
    ASSERT_TRUE(createDatabase(wal, ""));
    addFilter(wal, {{"Nome", "kept"}});
    exec(wal, {"PRAGMA journal_mode=WAL"});
    ASSERT_FALSE(QFile::exists(wal + "-wal")) << "closed cleanly";
    ASSERT_TRUE(loadFilterRows(wal).has_value());
    EXPECT_EQ(checkFilterFile(wal), "");
    EXPECT_FALSE(QFile::exists(wal + "-wal"));
    EXPECT_FALSE(QFile::exists(wal + "-shm"));
}

TEST_F(FilterFiles, JudgementOpensCreatesAndUpgradesOncePerDevice)
{
    const QString path = databasePath("dev-1");
    // Missing file: created from the template, marker set.
    const auto rows = AbreBDFiltro(path, "dev:1");
    ASSERT_TRUE(rows);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_FALSE(rows->isEmpty());
    EXPECT_EQ(upgradeMarker("dev:1"), 1);
    EXPECT_TRUE(qv::store::value("Software/Quorvantix/Configs/dev:1/FiltroRuna3").isValid());

    // With the marker set, an old file is read as it stands (not rewritten), same answers.
    const QString l2 = databasePath("dev-2");
    exec(l2, {createTable(layout2Columns())});
    addFilter(l2, {{"Nome", "x"}, {"Tipo22", 0}});
    setUpgradeMarker("dev:2", 1);
    ASSERT_TRUE(AbreBDFiltro(l2, "dev:2"));
    EXPECT_EQ(layoutOfFile(l2), Layout::V2);
    EXPECT_FALSE(AbreBDFiltro(l2, "dev:2")->first().tipo[22]);
    setUpgradeMarker("dev:2", 0);
    ASSERT_TRUE(AbreBDFiltro(l2, "dev:2"));
    EXPECT_EQ(layoutOfFile(l2), Layout::Current);
    EXPECT_EQ(upgradeMarker("dev:2"), 1);
}
