// The repeat-battle result list on the demo phone through the real adb: a Legend artifact kept by
// the user's artifact filter (and photographed under the filter's name), a Rare one sold, and a
// grindstone judged by the Rift Raid page's rule, each counted as the phone counted it.
#include "support/enginesim.h"
#include "support/trace.h"

#include "activities/common/dropsteps.h"
#include "activities/craft/craft.h"
#include "app/compose/activities.h"
#include "engine/bot.h"
#include "runes/artifactstore.h"
#include "settings/tdm.h"

#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QThread>
#include <gtest/gtest.h>

using enginetest::EngineSim;
using enginetest::waitFor;
using simtest::lastCounter;

namespace {

// The shipped demo, opened on one of its screens.
QByteArray demoOn(const char *initial)
{
    const QDir shipped(QStringLiteral(QUORVANTIX_SOURCE_DIR "/data/scenarios"));
    QFile f(shipped.filePath("demo.json"));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QJsonObject doc = QJsonDocument::fromJson(f.readAll()).object();
    QJsonArray includes;
    for (const QJsonValue &v : doc["include"].toArray())
        includes.append(shipped.absoluteFilePath(v.toString()));
    doc["include"] = includes;
    doc["initial"] = QString::fromLatin1(initial);
    doc.remove("overlays");
    return QJsonDocument(doc).toJson();
}

bool connectEngine(qv::Bot &bot, const EngineSim &sim)
{
    for (int i = 0; i < 20; ++i) {
        const qv::AdbResult r = bot.adb().runServer({QStringLiteral("connect"), sim.serial()}, 20000);
        if (QString::fromLocal8Bit(r.out).contains(QLatin1String("connected to")))
            return waitFor([&] { return bot.adb().run({QStringLiteral("get-state")}).out.trimmed() == "device"; },
                           10000);
        QThread::msleep(200);
    }
    return false;
}

} // namespace

TEST(ArtifactDropsOnThePhone, KeptSoldAndGrindJudgedAsTheGameCounted)
{
    EngineSim sim;
    QString error;
    ASSERT_TRUE(sim.start(demoOn("af-list"), 0.05, &error)) << qPrintable(error);
    auto bot = qv::makeEngine();
    bot->timers().rescale();
    bot->setSession(qv::dm());
    bot->setMouseAvailable(false, QStringLiteral("no desktop in tests"));
    qv::Settings &s = bot->settings();
    s.setIndex(qv::Ctl::rgClicks, 1);
    s.setIndex(qv::Ctl::rgFiltroArtefato, 0); // judged here, not by the game
    s.setIndex(qv::Ctl::rgPrint, 1);          // pictures of kept drops
    s.setIndex(qv::Ctl::cbDungeons, 0);
    // Swift grinds are special here: their SPD grinds of Hero and better stay, any quantity; the
    // normal sets' SPD grinds would all be sold.
    s.setSpecial(qv::SpecialList::Grinds, 2, true);
    s.setIndex(qv::Ctl::cb1RE1, 2);
    s.setNumber(qv::Ctl::edt1RE1, 0);
    s.setIndex(qv::Ctl::cb1RN1, 0);
    ASSERT_TRUE(connectEngine(*bot, sim));

    // The profile's artifact filter: Legend attack artifacts with a CRIT DMG substat.
    const QString db = qv::artfilter::databasePath(qv::dm().profileFileName());
    ASSERT_TRUE(qv::artfilter::createDatabase(db, ""));
    {
        QSqlDatabase c = QSqlDatabase::addDatabase("QSQLITE", "art-test");
        c.setDatabaseName(db);
        ASSERT_TRUE(c.open());
        QSqlQuery q(c);
        ASSERT_TRUE(q.exec("INSERT INTO Filtro (Nome, Tipo06, Raridade3, Main02, Subs06, NumberGoodSubs) "
                           "VALUES ('legend crit', 1, 1, 1, 1, 1)"));
        c.close();
    }
    QSqlDatabase::removeDatabase("art-test");

    bot->setActivePage(qv::ModDungeons);
    ASSERT_TRUE(bot->startRoutine()); // input as at Start, no walk to the island
    int slot = 1;
    while (slot <= 4 && qv::ProcessaFimAutoFarm(*bot, slot))
        ++slot;
    EXPECT_EQ(slot, 4) << "the fourth cell is empty and ends the list";

    const auto events = sim.trace();
    EXPECT_EQ(lastCounter(events, "art_kept"), 1);
    EXPECT_EQ(lastCounter(events, "art_sold"), 1);
    EXPECT_EQ(lastCounter(events, "grinds_kept"), 1);
    EXPECT_EQ(lastCounter(events, "grinds_sold"), 0);
    EXPECT_EQ(bot->state().RunaRec, 1);
    EXPECT_EQ(bot->state().RunaVend, 1);
    EXPECT_EQ(bot->state().Grinds, 1);

    // The kept artifact and the kept grind were photographed; the artifact under its filter's name.
    QStringList pictures;
    QDirIterator it(sim.dataDir() + "Prints", {"*.jpg"}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        pictures << it.next();
    ASSERT_EQ(pictures.size(), 2) << pictures.join(' ').toStdString();
    EXPECT_EQ(pictures.filter("Recebidas").size(), 2);
    EXPECT_EQ(pictures.filter("legend crit").size(), 1);
    bot->Parar();
}

TEST(RuneCraftOnThePhone, CraftsUntilThePiecesRunOut)
{
    EngineSim sim;
    QString error;
    ASSERT_TRUE(sim.start(demoOn("craft"), 0.05, &error)) << qPrintable(error);
    auto bot = qv::makeEngine();
    bot->timers().rescale();
    bot->setSession(qv::dm());
    bot->setMouseAvailable(false, QStringLiteral("no desktop in tests"));
    bot->settings().setIndex(qv::Ctl::rgClicks, 1);
    ASSERT_TRUE(connectEngine(*bot, sim));
    bot->setActivePage(qv::ModExtra);

    qv::btnCraftClick(*bot);
    EXPECT_EQ(bot->timers().tag("tmCraft"), 1);
    EXPECT_EQ(bot->phase(), qv::RunPhase::Running);
    // Two pieces: two crafted runes (unreadable, so kept), then the notice ends the run.
    ASSERT_TRUE(waitFor([&] { return bot->phase() == qv::RunPhase::Stopped; }, 120000));
    const auto events = sim.trace();
    EXPECT_EQ(lastCounter(events, "crafts_kept"), 2);
    EXPECT_EQ(lastCounter(events, "craft_pieces"), 0);
    EXPECT_EQ(bot->state().RunaRec, 2);
    EXPECT_EQ(bot->timers().tag("tmCraft"), 0);
    EXPECT_FALSE(bot->timers().isEnabled("tmCraft"));
}

TEST(RuneCraftOnThePhone, RefusesToStartAwayFromTheCraftScreen)
{
    EngineSim sim;
    QString error;
    ASSERT_TRUE(sim.start(demoOn("af-list"), 0.05, &error)) << qPrintable(error);
    auto bot = qv::makeEngine();
    bot->timers().rescale();
    bot->setSession(qv::dm());
    bot->setMouseAvailable(false, QStringLiteral("no desktop in tests"));
    bot->settings().setIndex(qv::Ctl::rgClicks, 1);
    ASSERT_TRUE(connectEngine(*bot, sim));
    QStringList told;
    QObject::connect(bot.get(), &qv::Bot::message, [&](const QString &t) { told << t; });
    qv::btnCraftClick(*bot);
    EXPECT_EQ(told, QStringList{"Put on the Rune Craft screen and choose the rune you want to craft."});
    EXPECT_EQ(bot->phase(), qv::RunPhase::Stopped);
    EXPECT_FALSE(bot->timers().isEnabled("tmCraft"));
}
