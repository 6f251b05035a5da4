// Artifacts: the descriptor, the artifact-filter judgement, the store and its file operations,
// the detail-panel reader, the single-drop rarity check and the command line.
#include "filter_fixture.h"
#include "runes/artifact.h"
#include "runes/artifactstore.h"
#include "support/fakescreen.h"

#include <QCryptographicHash>
#include <QProcess>

using namespace qv;
namespace af = qv::artfilter;

namespace {

af::ArtifactFilterRow filter(const char *name)
{
    af::ArtifactFilterRow r;
    r.nome = name;
    r.tipo.fill(true);
    r.raridade.fill(true);
    r.main.fill(true);
    return r;
}

QByteArray digest(const QString &path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

} // namespace

TEST(ArtifactJudgement, EveryRuleOfAFilter)
{
    af::ArtifactFilterRow any = filter("any");
    af::ArtifactFilterRow inactive = any;
    inactive.selecionado = false;
    af::ArtifactFilterRow fireOnly = any;
    fireOnly.tipo.fill(false);
    fireOnly.tipo[1] = true;
    af::ArtifactFilterRow legendOnly = any;
    legendOnly.raridade = {false, false, false, true};
    af::ArtifactFilterRow atkMain = any;
    atkMain.main = {false, false, true, false};
    af::ArtifactFilterRow mandatory = any; // codes 06 and 13 must both be there
    mandatory.msub1 = 6;
    mandatory.msub2 = 13;
    af::ArtifactFilterRow twoGood = any; // two of 06, 22, 25
    twoGood.subs[6] = twoGood.subs[22] = twoGood.subs[25] = true;
    twoGood.numberGoodSubs = 2;
    af::ArtifactFilterRow only = twoGood; // every substat ticked; the count is not used
    only.apenasSelecionados = true;
    only.numberGoodSubs = 4;

    const struct {
        const char *what;
        af::ArtifactFilterRow row;
        const char *descriptor;
        bool accepted;
    } cases[] = {
        {"accepts everything", any, "Tipo6Raridade1Main1", true},
        {"inactive", inactive, "Tipo6Raridade1Main1", false},
        {"type not ticked", fireOnly, "Tipo6Raridade3Main2", false},
        {"type ticked", fireOnly, "Tipo1Raridade3Main2", true},
        {"unread type passes the type test", fireOnly, "TipoXRaridade3Main2", true},
        {"rarity not ticked", legendOnly, "Tipo1Raridade2Main2", false},
        {"main not ticked", atkMain, "Tipo1Raridade3Main1", false},
        {"main ticked", atkMain, "Tipo1Raridade3Main2", true},
        {"mandatory 13 without 06", mandatory, "Tipo1Raridade3Main2Sub113Sub222", false},
        {"both mandatory", mandatory, "Tipo1Raridade3Main2Sub113Sub206", true},
        {"one good substat of two", twoGood, "Tipo1Raridade3Main2Sub106Sub201", false},
        {"two good substats", twoGood, "Tipo1Raridade3Main2Sub106Sub301Sub425", true},
        {"only ticked, three read of four required", only, "Tipo1Raridade3Main2Sub106Sub222Sub325", true},
        {"only ticked, one unticked", only, "Tipo1Raridade3Main2Sub106Sub222Sub301", false},
    };
    for (const auto &c : cases) {
        const auto a = artifactCodes(c.descriptor);
        ASSERT_TRUE(a) << c.what;
        EXPECT_EQ(artifactFilterAccepts(c.row, *a), c.accepted) << c.what;
    }
}

TEST(ArtifactJudgement, VerdictsFirstFilterByNameAndUnreadableKept)
{
    af::ArtifactFilterRow atk = filter("a attack");
    atk.main = {false, false, true, false};
    af::ArtifactFilterRow all = filter("b all");
    const QList<af::ArtifactFilterRow> rows{atk, all};

    ArtifactJudgement j = judgeArtifact("Tipo6Raridade3Main2", rows);
    EXPECT_TRUE(j.keep);
    EXPECT_EQ(j.rule, "a attack");
    EXPECT_EQ(artifactVerdictLine(j), "keep a attack");
    EXPECT_EQ(judgeArtifact("Tipo6Raridade3Main1", rows).rule, "b all");
    EXPECT_EQ(artifactVerdictLine(judgeArtifact("Tipo6Raridade3Main1", {atk})), "sell");

    // Nothing that failed to read is sold.
    for (const char *unread : {"Tipo6RaridadeXMain2", "Tipo6Raridade3MainX", "Tipo6Raridade3", "garbage",
                               "Tipo6Raridade3Main2Sub199"}) {
        const ArtifactJudgement u = judgeArtifact(unread, {atk});
        EXPECT_TRUE(u.keep) << unread;
        EXPECT_NE(u.verdict, ArtifactVerdict::KeptByFilter) << unread;
    }
    const QString text = explainArtifact("Tipo6Raridade3Main1Sub106", rows);
    EXPECT_TRUE(text.contains("filter 1 \"a attack\": rejects: main HP+ (Main01) not ticked")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("keep b all")) << text.toStdString();
}

TEST(ArtifactSingleDrop, RarityAgainstTheMinimum)
{
    // Index 0 keeps Rare and better, 1 Hero and Legend, 2 Legend only; an unread rarity stays.
    const struct {
        int index, rarity;
        bool sell;
    } cases[] = {{0, 1, false}, {1, 1, true}, {1, 2, false}, {2, 2, true}, {2, 3, false}, {2, 0, false}, {0, 0, false}};
    for (const auto &c : cases)
        EXPECT_EQ(VerificaArtefato(c.index, c.rarity), c.sell) << c.index << " " << c.rarity;

    qvtest::FakeScreen screen;
    screen.shown = {{"RunaEpic.bmp", {810, 250}}, {"Runa-Raridade3.bmp", {860, 200}}};
    EXPECT_EQ(artifactPanelRarity(screen, false), 2);
    EXPECT_EQ(artifactPanelRarity(screen, true), 3);
}

TEST(ArtifactReader, ReadsTypeRarityMainAndSubstatLines)
{
    qvtest::FakeScreen screen;
    // Anchors of the substat lines at y 300 and 354 (the second line found from 327 on); each line's
    // picture is answered only inside its own band.
    screen.onFind = [](const TemplateSearch &t) {
        const QString f = QString::fromLatin1(t.file);
        if (f == "Runa-Raridade2.bmp")
            return QPoint(860, 200);
        if (f == "Artef-Tipo6R2.bmp")
            return QPoint(430, 220);
        if (f == "Artef-Main2.bmp")
            return QPoint(500, 200);
        if (f == "Artef-ReferenciaSubs.bmp") {
            for (int y : {300, 354})
                if (t.area.top() <= y)
                    return QPoint(395, y);
            return QPoint();
        }
        if (f == "Artef-Sub13.bmp" && t.area.contains(QPoint(500, 300)))
            return QPoint(500, 300);
        if (f == "Artef-Sub35b.bmp" && t.area.contains(QPoint(500, 354)))
            return QPoint(500, 354);
        return QPoint();
    };
    EXPECT_EQ(RastreiaArtefato(screen), "Tipo6Raridade2Main2Sub113Sub235");
    screen.onFind = [](const TemplateSearch &) { return QPoint(); };
    EXPECT_EQ(RastreiaArtefato(screen), "TipoXRaridadeXMainX");
}

TEST_F(FilterFiles, ArtifactStorePresetsDuplicateAndCheckedImport)
{
    ASSERT_TRUE(af::installRepository());
    const QString db = af::databasePath("dev-1");
    ASSERT_TRUE(af::ensureDatabase(db));
    EXPECT_EQ(af::checkFilterFile(db), "");
    ASSERT_EQ(af::columns().size(), 62);
    EXPECT_EQ(af::columns()[21], "Subs01");
    EXPECT_EQ(af::columns().last(), "ApenasSelecionados");
    for (const QString &p : af::presetNames()) {
        const auto rows = af::loadRows(af::presetPath(p));
        ASSERT_TRUE(rows) << p.toStdString();
        EXPECT_FALSE(rows->isEmpty()) << p.toStdString();
    }

    // A name with quotes and SQL in it is copied as it stands.
    exec(db, {"INSERT INTO Filtro (Nome, Main02, Raridade3) VALUES (?, 1, 1)"}, {{"x'); DROP TABLE Filtro; --"}});
    auto rows = af::loadRows(db);
    ASSERT_TRUE(rows);
    const int before = rows->size();
    qint64 id = 0;
    for (const auto &r : *rows)
        if (r.nome.startsWith("x'"))
            id = r.id;
    const auto copy = af::duplicateFilter(db, id);
    ASSERT_TRUE(copy);
    rows = af::loadRows(db);
    ASSERT_EQ(rows->size(), before + 1);
    int same = 0;
    for (const auto &r : *rows)
        if (r.nome == "x'); DROP TABLE Filtro; --" && r.main[2] && r.raridade[3])
            ++same;
    EXPECT_EQ(same, 2);

    // Refused imports leave the user's file byte-identical.
    const QByteArray kept = digest(db);
    const QString runeDb = file("runes.db");
    ASSERT_TRUE(qv::runefilter::createDatabase(runeDb, ""));
    QFile junk(file("junk.quorvaartfilter"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a database at all");
    junk.close();
    for (const QString &bad : {runeDb, junk.fileName(), file("missing.quorvaartfilter")}) {
        QString error;
        EXPECT_FALSE(af::replaceDatabase(bad, db, &error)) << bad.toStdString();
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(digest(db), kept) << bad.toStdString();
    }
    EXPECT_TRUE(af::replaceDatabase(af::presetPath("proart"), db));
    EXPECT_EQ(af::loadRows(db)->size(), af::loadRows(af::presetPath("proart"))->size());
}

TEST_F(FilterFiles, ArtifactCommandLine)
{
    const QString db = file("cliArt.db");
    ASSERT_TRUE(af::createDatabase(db, ""));
    exec(db, {"INSERT INTO Filtro (Nome, Tipo06, Raridade3, Main02, Subs06, NumberGoodSubs) VALUES ('crit', 1, 1, 1, 1, 1)"});
    const QStringList base{"--data-dir", dir.path(), "artifact"};
    const struct {
        QStringList args;
        int status;
        const char *out;
    } cases[] = {
        {{"judge", "--db", db, "Tipo6Raridade3Main2Sub106"}, 0, "keep crit\n"},
        {{"judge", "--db", db, "Tipo6Raridade3Main2Sub101"}, 0, "sell\n"},
        {{"judge", "--db", db, "Tipo6RaridadeXMain2"}, 0, "keep\n"},
        {{"judge", "--db", db, "Tipo6Raridade3"}, 2, ""},
        {{"judge", "--db", file("nothere.db"), "Tipo6Raridade3Main2"}, 1, ""},
        {{"judge", "Tipo6Raridade3Main2"}, 2, ""},
        {{"weigh"}, 2, ""},
    };
    for (const auto &c : cases) {
        QProcess p;
        p.start(QString(QV_BIN_DIR) + "/quorvantix-cli", base + c.args);
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_EQ(p.exitCode(), c.status) << c.args.join(' ').toStdString();
        EXPECT_EQ(out, c.out) << c.args.join(' ').toStdString();
        if (c.status != 0)
            EXPECT_FALSE(p.readAllStandardError().isEmpty());
    }
    QProcess p;
    p.start(QString(QV_BIN_DIR) + "/quorvantix-cli", base + QStringList{"explain", "--db", db, "Tipo6Raridade3Main2Sub101"});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_EQ(out,
              "artifact: type Atack, rarity Legend, main ATK+; substats: line 1 01 (DMG Dealt on Fire +)\n"
              "filter 1 \"crit\": rejects: 0 good substats, 1 required\n"
              "sell\n");
}
