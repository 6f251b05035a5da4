// Background mode on the demo phone: with an activity to play in front (a stand-in for the arena,
// which calls VerFimAutoFarm first in every step as the real one will), the repeat battle is
// minimised, the front activity runs, and the finished repeat battle takes the dungeon back to its
// run step, whose result list is processed as usual.
#include "support/demoscenario.h"
#include "support/enginesim.h"
#include "support/trace.h"
#include "activities/common/repeatbattle.h"
#include "app/compose/activities.h"
#include "core/runstate.h"
#include "engine/activity.h"
#include "engine/bot.h"
#include "engine/framework.h"
#include "settings/tdm.h"

#include <QThread>
#include <gtest/gtest.h>

using enginetest::EngineSim;
using enginetest::waitFor;
using simtest::lastCounter;

namespace {

// The arena as far as background mode needs it: look for the repeat battle's end, else wait.
struct FrontStandIn : qv::Activity {
    int steps = 0;
    int returns = 0;
    QString name() const override { return QStringLiteral("Arena stand-in"); }
    void pathStep(qv::Bot &bot) override
    {
        if (!qv::beginStep(bot, QStringLiteral("tmCaminhoArena"), qv::StepRole::Path))
            return;
        ++steps;
        if (qv::VerFimAutoFarm(bot)) {
            ++returns;
            return;
        }
        bot.timers().enable(QStringLiteral("tmCaminhoArena"));
    }
    void runStep(qv::Bot &bot) override { pathStep(bot); }
};

TEST(BackgroundMode, HandsTheFrontToTheArenaAndComesBackWhenTheRepeatBattleEnds)
{
    auto front = std::make_shared<FrontStandIn>();
    qv::registerActivityCatalog();
    qv::ActivityDescriptor d;
    d.module = qv::Tab::Arena;
    d.name = "Arena";
    d.timers = {{"tmCaminhoArena", qv::StepRole::Path, 2000}, {"tmArenaRun", qv::StepRole::Run}, {"tmArenaBattle", qv::StepRole::Chest}};
    d.settingsPage = qv::Tab::Arena;
    d.make = [front] { return front; };
    qv::ActivityCatalog::instance().add(d);

    EngineSim sim;
    QString error;
    ASSERT_TRUE(sim.start(simtest::demoScenario(), 0.05, &error)) << qPrintable(error);
    std::unique_ptr<qv::Bot> bot = qv::makeEngine();
    bot->timers().rescale();
    bot->setSession(qv::dm());
    qv::Settings &s = bot->settings();
    s.setIndex(qv::Ctl::rgClicks, 1);
    s.setIndex(qv::Ctl::rgFinish, 1);
    s.setIndex(qv::Ctl::cbDungeons, 0);
    s.setText(qv::Ctl::edtRefilDungeon, QStringLiteral("0"));
    s.setChecked(qv::Ctl::chkGatewayDungeon, true);
    s.setChecked(qv::Ctl::chkAutoFarmArena, true);
    bot->setShutdownAction([] {});
    bot->setMonitorPower([](bool) {});
    bot->setMouseAvailable(false, QStringLiteral("no desktop in tests"));
    bool connected = false;
    for (int i = 0; i < 20 && !connected; ++i) {
        const qv::AdbResult r = bot->adb().runServer({QStringLiteral("connect"), sim.serial()}, 20000);
        connected = QString::fromLocal8Bit(r.out).contains(QLatin1String("connected to"))
                    && waitFor([&] { return bot->adb().run({QStringLiteral("get-state")}).out.trimmed() == "device"; }, 10000);
        if (!connected)
            QThread::msleep(200);
    }
    ASSERT_TRUE(connected);

    bot->setActivePage(qv::Tab::Dungeons);
    bot->start();
    ASSERT_TRUE(waitFor([&] { return bot->phase() == qv::RunPhase::Stopped; }, 400000));
    const QList<QJsonObject> trace = sim.trace();

    EXPECT_EQ(bot->endReason(), qv::EndReason::Finished);
    EXPECT_GE(front->returns, 1) << "the finished repeat battle was seen from the front activity";
    EXPECT_GE(front->steps, front->returns);
    EXPECT_GE(simtest::indexOf(trace, [](const QJsonObject &o) { return o["event"] == "tap" && o["target"] == "rb-minimise"; }), 0);
    EXPECT_GE(simtest::indexOf(trace, [](const QJsonObject &o) { return o["event"] == "tap" && o["target"] == "rb-background-end"; }), 0);
    // Every run the game fought in the background is counted once, and every drop judged.
    EXPECT_EQ(bot->state().Vitoria, lastCounter(trace, "wins"));
    EXPECT_EQ(bot->state().RunaRec + bot->state().RunaVend, std::max(0, lastCounter(trace, "kept")) + std::max(0, lastCounter(trace, "sold")));
    EXPECT_EQ(bot->state().RunaRec + bot->state().RunaVend, lastCounter(trace, "wins"));
    EXPECT_FALSE(bot->state().SegundoPlano);
    bot.reset();
}

} // namespace
