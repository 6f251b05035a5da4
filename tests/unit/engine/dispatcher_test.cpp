// The task dispatcher and the "When finish" action on a Bot without a device: screenshots fail,
// so nothing is ever seen or tapped, and only the decisions show.
#include "engine/activity.h"
#include "engine/dispatcher.h"
#include "engine/bot.h"
#include "settings/localdb.h"
#include "core/runstate.h"
#include "settings/tdm.h"
#include "engine/watchdog.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

#include "support/enginefixture.h"

using namespace qv;

namespace {

struct FakeJobs : SideJobs {
    QStringList calls;
    bool magicShop = false;
    bool hasMagicShop() const override { return magicShop; }
    // The engine now has a special gift; these dispatches are about a device without one.
    bool hasSpecialGift() const override { return false; }
    void ComprarMagicShop(Bot &, int caller) override { calls << QStringLiteral("shop %1").arg(caller); }
    void StartaTimerMagicShop(Bot &) override { calls << "shop clock"; }
    void StartaTimerArena(Bot &) override { calls << "arena clock"; }
    void WorldBoss(Bot &) override { calls << "world boss"; }
    void GVGPVE(Bot &) override { calls << "guild"; }
    void SpecialGift(Bot &) override { calls << "gift"; }
};

struct DispatcherTest : ::testing::Test {
    enginetest::EngineFixture env;
    std::unique_ptr<Bot> bot;
    FakeJobs *jobs = nullptr;
    int shutdowns = 0;
    QList<bool> monitor;

    void SetUp() override
    {
        ASSERT_TRUE(env.init());
        ASSERT_TRUE(env.openTaskDatabase());
        bot = env.makeEngine();
        auto j = std::make_unique<FakeJobs>();
        jobs = j.get();
        bot->setSideJobs(std::move(j));
        bot->setShutdownAction([this] { ++shutdowns; });
        bot->setShutdownCancel([] {});
        bot->setMonitorPower([this](bool off) { monitor << off; });
        bot->state().Stoped = false;
    }
    void TearDown() override { bot.reset(); }
    void addTask(int ordem, int modulo, QVariant sub, int qty)
    {
        QSqlQuery q(LocalDb::instance().database());
        q.prepare("insert into tarefas (Ordem, ID_Modulo, TxtModulo, ID_SubModulo, TxtSubModulo, Quantidade, TxtQtd) "
                  "values (?, ?, '', ?, '', ?, '')");
        q.addBindValue(ordem);
        q.addBindValue(modulo);
        q.addBindValue(sub);
        q.addBindValue(qty);
        ASSERT_TRUE(q.exec());
    }
    QStringList enabled() const
    {
        QStringList out;
        for (const QString &n : bot->timers().enabledNames())
            if (!bot->timers().isExempt(n))
                out << n;
        return out;
    }
};

} // namespace

TEST_F(DispatcherTest, TakesTheFirstTaskAppliesItToItsPageAndRemovesIt)
{
    addTask(100, ModEXP, 12, 50);   // Faimon, 50 runs
    addTask(0, ModArena, QVariant(), 2);
    bot->setActivePage(ModTasks);
    bot->state().ModuloGuardado = ModTasks;

    bot->dispatcher().ProcessarTarefas();
    EXPECT_EQ(bot->activePage(), ModArena);
    EXPECT_EQ(bot->settings().text(Ctl::edtRefilArena), "2");
    EXPECT_EQ(enabled(), QStringList{"tmCaminhoArena"});
    EXPECT_EQ(bot->dispatcher().taskCount(), 1);
    EXPECT_EQ(bot->state().ModuloGuardado, ModTasks) << "the Tasks page keeps taking the next row";

    bot->timers().setAllEnabled(false);
    bot->dispatcher().ProcessarTarefas();
    EXPECT_EQ(bot->activePage(), ModEXP);
    EXPECT_EQ(bot->settings().index(Ctl::cbExp), 12);
    EXPECT_EQ(bot->settings().number(Ctl::edtExpRuns), 50);
    EXPECT_EQ(enabled(), QStringList{"tmCaminhoExp"});
    EXPECT_EQ(bot->dispatcher().taskCount(), 0);
    // Side jobs that do not exist are never due: no gift, no daily quest got in the way.
    EXPECT_FALSE(jobs->calls.contains("gift"));
}

TEST_F(DispatcherTest, ResumesTheSavedPageOnceThenFinishesOnAnEmptyList)
{
    bot->setActivePage(ModDungeons);
    bot->state().ModuloGuardado = ModDungeons;
    bot->dispatcher().ProcessarTarefas();
    EXPECT_EQ(enabled(), QStringList{"tmCaminhoDungeon"});
    EXPECT_EQ(bot->state().ModuloGuardado, ModNenhum);
    EXPECT_TRUE(jobs->calls.contains("world boss"));

    bot->timers().setAllEnabled(false);
    bot->settings().setIndex(Ctl::rgFinish, 1);
    bot->dispatcher().ProcessarTarefas();
    EXPECT_EQ(bot->endReason(), EndReason::Finished);
    EXPECT_EQ(bot->phase(), RunPhase::Stopped);
    EXPECT_TRUE(enabled().isEmpty());
    EXPECT_EQ(shutdowns, 0);
}

TEST_F(DispatcherTest, ArenaTimeInterruptsAndSavesThePageOnlyOnce)
{
    bot->setActivePage(ModBeasts);
    bot->state().ModuloGuardado = ModNenhum;
    bot->state().HoraArena = true;
    bot->dispatcher().ProcessarTarefas();
    EXPECT_EQ(bot->activePage(), ModArena);
    EXPECT_EQ(enabled(), QStringList{"tmCaminhoArena"});
    EXPECT_EQ(bot->state().ModuloGuardado, ModBeasts);
    EXPECT_FALSE(bot->state().HoraArena);
    EXPECT_TRUE(jobs->calls.contains("arena clock"));
}

TEST_F(DispatcherTest, MagicShopRunsOnlyWhenItsUnitExists)
{
    bot->setActivePage(ModDungeons);
    bot->state().ModuloGuardado = ModDungeons;
    bot->state().HoraMagicShop = true;
    bot->dispatcher().ProcessarTarefas();
    EXPECT_FALSE(jobs->calls.contains("shop 1"));
    EXPECT_TRUE(bot->state().HoraMagicShop) << "a job that does not exist is not due, and not cleared either";

    jobs->magicShop = true;
    bot->timers().setAllEnabled(false);
    bot->state().ModuloGuardado = ModDungeons;
    bot->dispatcher().ProcessarTarefas();
    EXPECT_TRUE(jobs->calls.contains("shop 1"));
    EXPECT_FALSE(bot->state().HoraMagicShop);
    EXPECT_EQ(enabled(), QStringList{"tmCaminhoDungeon"});
}

TEST_F(DispatcherTest, FinishChoices)
{
    // Shut down: the run stops and the injected shutdown runs once (with its notice), never the system's.
    bot->settings().setIndex(Ctl::rgFinish, 0);
    bot->ActionStop();
    EXPECT_EQ(shutdowns, 1);
    EXPECT_TRUE(bot->shutdownPending());
    EXPECT_EQ(bot->phase(), RunPhase::Stopped);
    int cancels = 0;
    bot->setShutdownCancel([&cancels] { ++cancels; });
    bot->settings().setIndex(Ctl::rgClicks, -1);
    bot->start(); // pressing Start again calls the shutdown off
    EXPECT_FALSE(bot->shutdownPending());
    EXPECT_EQ(cancels, 1);

    // Stand-by: everything off but the wake-up clock, armed within its window; monitor off.
    bot->settings().setIndex(Ctl::rgFinish, 2);
    bot->settings().setIndex(Ctl::cbStandbyhours, 1);
    bot->settings().setChecked(Ctl::chkStandBy, false);
    bot->setActivePage(ModDungeons);
    bot->ActionStop();
    EXPECT_EQ(bot->phase(), RunPhase::StandBy);
    EXPECT_TRUE(bot->state().Stoped);
    EXPECT_TRUE(bot->timers().isEnabled("tmStandBy"));
    const int interval = bot->timers().interval("tmStandBy");
    EXPECT_GE(interval, 7200000);
    EXPECT_LT(interval, 9000000);
    EXPECT_EQ(monitor, QList<bool>{true});

    // On the Reroll page stand-by acts as Stop.
    bot->Parar();
    bot->setActivePage(ModReroll);
    bot->settings().setIndex(Ctl::rgFinish, 2);
    bot->ActionStop();
    EXPECT_EQ(bot->phase(), RunPhase::Stopped);
    EXPECT_EQ(bot->settings().index(Ctl::rgFinish), 1);
}

TEST_F(DispatcherTest, StartWithoutAClickModeOnlyAsksForTheClicksPage)
{
    int wanted = -1;
    QObject::connect(bot.get(), &Bot::settingsPageWanted, [&wanted](int page) { wanted = page; });
    bot->settings().setIndex(Ctl::rgClicks, -1);
    bot->state().Stoped = true;
    bot->start();
    EXPECT_EQ(wanted, int(CfgClicks));
    EXPECT_EQ(bot->phase(), RunPhase::Stopped);
    EXPECT_TRUE(bot->state().Stoped);
    EXPECT_TRUE(enabled().isEmpty());
}

TEST(ActivityRegistry, EveryActivityTimerHasAUnitAndUnbuiltOnesArePlaceholders)
{
    ActivityRegistry r;
    const auto &uses = ActivityRegistry::timerUses();
    EXPECT_EQ(uses.at("tmCaminhoDungeon").module, ModDungeons);
    EXPECT_EQ(uses.at("tmArenaBattle").role, StepRole::Chest);
    EXPECT_EQ(uses.at("tmReroll").module, ModReroll);
    for (int m = 0; m <= ModReroll; ++m)
        EXPECT_FALSE(r.isBuilt(m));
    EXPECT_EQ(r.activity(ModArena).name(), "Arena");
}

TEST_F(DispatcherTest, TheFirstWatchdogTickAfterATapOnlyCounts)
{
    bot->setActivePage(ModDungeons);
    bot->state().TempoParado = 0;
    bot->state().TempoExecucao = 100;
    bot->timers().enable("tmErros");
    bot->timers().disable("tmMain");
    bot->watchdog().tmErrosTimer();
    EXPECT_EQ(bot->state().TempoParado, 20);
    EXPECT_EQ(bot->state().TempoExecucao, 120);
    EXPECT_EQ(enabled(), QStringList{"tmErros"});

    // From the second tick on the watchdog works only while a run is on; stopped, it stays off.
    bot->watchdog().tmErrosTimer();
    EXPECT_EQ(bot->state().TempoParado, 40);
    EXPECT_TRUE(enabled().isEmpty());
}

namespace {
struct ActivityEndCase {
    const char *name;
    const char *noted;  // the last activity's own end, empty: none
    bool taskFollows;   // a task starts after it, and ends without a cause of its own
    const char *why;    // the run's reason when the list is then empty
};
} // namespace

class ActivityEnd : public DispatcherTest, public ::testing::WithParamInterface<ActivityEndCase> {};

TEST_P(ActivityEnd, AnEmptyListReportsWhyTheLastActivityEnded)
{
    const ActivityEndCase c = GetParam();
    bot->settings().setIndex(Ctl::rgFinish, 1);
    bot->setActivePage(ModDungeons);
    bot->state().ModuloGuardado = ModDungeons;
    bot->noteActivityEnd("low-rate", "left over from before: resuming the activity forgets it");
    bot->dispatcher().ProcessarTarefas();
    ASSERT_EQ(enabled(), QStringList{"tmCaminhoDungeon"});
    EXPECT_TRUE(bot->activityEndWhy().isEmpty());
    bot->timers().setAllEnabled(false);

    if (*c.noted)
        bot->noteActivityEnd(c.noted, QStringLiteral("Stopped: %1").arg(c.noted));
    if (c.taskFollows) {
        addTask(0, ModArena, QVariant(), 1);
        bot->dispatcher().ProcessarTarefas();
        ASSERT_EQ(enabled(), QStringList{"tmCaminhoArena"});
        bot->timers().setAllEnabled(false);
    }
    bot->dispatcher().ProcessarTarefas();
    EXPECT_EQ(bot->endReason(), EndReason::Finished);
    EXPECT_EQ(bot->stopWhy(), c.why);
    if (QString(c.why) != "empty-list")
        EXPECT_EQ(bot->stopText(), QStringLiteral("Stopped: %1").arg(c.why));
}

INSTANTIATE_TEST_SUITE_P(Causes, ActivityEnd,
                         ::testing::Values(ActivityEndCase{"refills_used_up", "no-refills", false, "no-refills"},
                                           ActivityEndCase{"low_victory_rate", "low-rate", false, "low-rate"},
                                           ActivityEndCase{"nothing_noted", "", false, "empty-list"},
                                           ActivityEndCase{"a_task_followed", "no-refills", true, "empty-list"}),
                         [](const auto &info) { return std::string(info.param.name); });
