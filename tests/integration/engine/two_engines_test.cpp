// Two engines in one process, each driving its own simulated phone through its own adb server:
// nothing of a run is shared between them. Each farms the demo dungeon on its phone, each one's
// counters are its own phone's, and stopping one leaves the other running to its end.
#include "support/enginesim.h"
#include "support/trace.h"
#include "app/compose/activities.h"

#include "engine/bot.h"
#include "settings/config.h"
#include "settings/controls.h"
#include "vision/vision.h"

#include <QFile>
#include <QJsonDocument>
#include <QThread>
#include <gtest/gtest.h>

using namespace enginetest;

using simtest::lastCounter;

namespace {

QByteArray demoScenario()
{
    QFile f(QStringLiteral(QUORVANTIX_SOURCE_DIR "/data/scenarios/demo.json"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int tapsIn(const QList<QJsonObject> &trace)
{
    int n = 0;
    for (const QJsonObject &o : trace)
        if (o["event"] == "tap" || o["event"] == "swipe")
            ++n;
    return n;
}

// One engine set up as the headless run sets it up, on the phone of `sim`.
std::unique_ptr<qv::Bot> engineFor(const EngineSim &sim)
{
    auto bot = qv::makeEngine();
    const qv::Tdm session = sim.session();
    qv::Settings &s = bot->settings();
    QString said;
    qv::config::chooseAndLoadProfile(s, session.Instancia, session.Dispositivo, &said);
    // The demo farm of the headless run: dungeon 0, one refill, adb clicks, stop at the end.
    for (const auto &[name, value] : {std::pair{"cbDungeons", "0"}, std::pair{"edtRefilDungeon", "1"},
                                      std::pair{"rgClicks", "1"}, std::pair{"rgFinish", "1"}})
        EXPECT_TRUE(s.setFromText(QString::fromLatin1(name), QString::fromLatin1(value), &said)) << qPrintable(said);
    bot->timers().rescale();
    const QString img = sim.dataDir() + QStringLiteral("img/");
    qv::resetRunStateAtWindowShow(bot->state(), img);
    bot->state().lista = qv::loadTapAreaList(img);
    bot->setSession(session);
    bot->setMouseAvailable(false, QStringLiteral("no desktop in tests"));
    bot->setShutdownAction([] {});
    bot->setShutdownCancel([] {});
    bot->setMonitorPower([](bool) {});
    bot->setActivePage(qv::ModDungeons);
    return bot;
}

bool attach(qv::Bot &bot, const QString &serial)
{
    for (int i = 0; i < 20; ++i) {
        const qv::AdbResult r = bot.adb().runServer({QStringLiteral("connect"), serial}, 20000);
        if (QString::fromLocal8Bit(r.out).contains(QLatin1String("connected to")))
            return waitFor([&] { return bot.adb().run({QStringLiteral("get-state")}).out.trimmed() == "device"; }, 10000);
        QThread::msleep(200);
    }
    return false;
}

} // namespace

TEST(TwoEngines, EachFarmsItsOwnPhoneAndAStopEndsOnlyOne)
{
    const QByteArray json = demoScenario();
    ASSERT_FALSE(json.isEmpty());
    EngineSim simA, simB;
    QString error;
    ASSERT_TRUE(simA.start(json, 0.05, &error)) << qPrintable(error);
    ASSERT_TRUE(simB.start(json, 0.05, &error)) << qPrintable(error);
    ASSERT_NE(simA.adbPort(), simB.adbPort());

    auto a = engineFor(simA);
    auto b = engineFor(simB);
    ASSERT_TRUE(attach(*a, simA.serial()));
    ASSERT_TRUE(attach(*b, simB.serial()));
    EXPECT_NE(&a->state(), &b->state());
    EXPECT_NE(&a->vision(), &b->vision());
    EXPECT_EQ(a->session().Dispositivo, simA.serial());
    EXPECT_EQ(b->session().Dispositivo, simB.serial());

    a->start();
    b->start();
    ASSERT_EQ(a->phase(), qv::RunPhase::Running);
    ASSERT_EQ(b->phase(), qv::RunPhase::Running);

    // A counts its first victory, then is stopped; B goes on.
    ASSERT_TRUE(waitFor([&] { return a->state().Vitoria >= 1; }, 240000)) << "A never won a battle";
    a->stop();
    EXPECT_EQ(a->phase(), qv::RunPhase::Stopped);
    EXPECT_TRUE(a->state().Stoped);
    EXPECT_FALSE(b->state().Stoped) << "A's stop reached B";
    EXPECT_EQ(b->phase(), qv::RunPhase::Running);
    const int tapsAtStop = tapsIn(simA.trace());

    ASSERT_TRUE(waitFor([&] { return b->phase() == qv::RunPhase::Stopped; }, 400000)) << "B never finished";
    EXPECT_EQ(b->endReason(), qv::EndReason::Finished);
    EXPECT_NE(a->endReason(), qv::EndReason::Finished);

    // Each engine's counters are its own phone's.
    const QList<QJsonObject> ta = simA.trace(), tb = simB.trace();
    EXPECT_EQ(b->state().Vitoria, 6);
    EXPECT_EQ(b->state().Vitoria, lastCounter(tb, "wins"));
    EXPECT_EQ(b->state().RunaRec, lastCounter(tb, "kept"));
    EXPECT_EQ(b->state().RunaVend, lastCounter(tb, "sold"));
    EXPECT_EQ(b->refillsUsed(), lastCounter(tb, "refills"));
    // Stopped mid-run, A's phone may have ended a battle whose result A never saw; A never counts
    // more than its own phone did (B's six victories would show here if the counters were shared).
    EXPECT_GE(a->state().Vitoria, 1);
    EXPECT_LE(a->state().Vitoria, lastCounter(ta, "wins"));
    EXPECT_LE(a->state().RunaRec, lastCounter(ta, "kept"));
    EXPECT_LE(a->state().RunaVend, lastCounter(ta, "sold"));
    EXPECT_LT(a->state().Vitoria, b->state().Vitoria);
    // Nothing reached A's phone after its stop, though B kept tapping its own.
    EXPECT_EQ(tapsIn(ta), tapsAtStop);
}
