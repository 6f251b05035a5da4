// The extra routines on the demo phone through the real adb: the mock battle from its button plays
// training battle 2's script to the victory and its closing message (the notice once per program
// start; an unknown training battle stops with its message and no tap); the anniversary event's
// routines each run to their closing message with the game's counters agreeing (the coupon codes
// typed, in order, through the device's text input); the daily special gift is collected by the
// dispatcher at the start of a run, and a missing shop entrance makes it rest instead of counting
// as done, while the run goes on.
#include "support/enginefixture.h"
#include "support/sidejobsim.h"

#include "activities/extra/extra.h"
#include "app/compose/activities.h"
#include "core/runstate.h"
#include "core/translations.h"
#include "engine/bot.h"
#include "engine/framework.h"
#include "settings/tdm.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QThread>
#include <gtest/gtest.h>

using enginetest::SideJobRun;
using enginetest::waitFor;

namespace {

constexpr double kScale = 0.1;

// The demo phone showing `initial` with the game running, and an engine on it (adb input), its
// messages collected. The manual routines are started as their buttons start them.
struct ExtraRun {
    enginetest::EngineSim sim;
    std::unique_ptr<qv::Bot> bot;
    QStringList told;

    bool start(const QJsonObject &counters, const QString &initial, QString *error)
    {
        QJsonObject doc = QJsonDocument::fromJson(enginetest::demoScenario(counters)).object();
        doc["initial"] = initial;
        // The island as the reroll hands it over: no start banner in front of it.
        doc.remove("overlays");
        if (!sim.start(QJsonDocument(doc).toJson(), kScale, error))
            return false;
        bot = qv::makeEngine();
        bot->timers().rescale();
        bot->setSession(qv::dm());
        bot->settings().setIndex(qv::Ctl::rgClicks, 1);
        bot->setMouseAvailable(false, QStringLiteral("no desktop in tests"));
        qv::UserPrompts prompts;
        prompts.inform = [this](const QString &t) { told << t; };
        bot->setPrompts(prompts);
        for (int i = 0; i < 20; ++i) {
            const qv::AdbResult r = bot->adb().runServer({QStringLiteral("connect"), sim.serial()}, 20000);
            if (QString::fromLocal8Bit(r.out).contains(QLatin1String("connected to")))
                return waitFor([&] { return bot->adb().run({QStringLiteral("get-state")}).out.trimmed() == "device"; }, 10000);
            QThread::msleep(200);
        }
        *error = QStringLiteral("the engine's adb server cannot reach the simulator");
        return false;
    }
    int counter(const char *name) const { return simtest::lastCounter(sim.trace(), name); }
    int taps() const
    {
        int n = 0;
        for (const QJsonObject &o : sim.trace())
            n += o["event"] == "tap" ? 1 : 0;
        return n;
    }
    QStringList typed() const
    {
        QStringList out;
        for (const QJsonObject &o : sim.trace()) {
            const QJsonArray argv = o["argv"].toArray();
            if (o["event"] == "command" && argv.size() == 3 && argv[0] == "input" && argv[1] == "text")
                out << argv[2].toString();
        }
        return out;
    }
    QString tail() const
    {
        QString t;
        const QList<QJsonObject> trace = sim.trace();
        for (qsizetype i = qMax<qsizetype>(0, trace.size() - 40); i < trace.size(); ++i)
            if (trace[i]["event"] != "command")
                t += QStringLiteral("\n") + QString::fromUtf8(QJsonDocument(trace[i]).toJson(QJsonDocument::Compact));
        return t + QStringLiteral("\ntold: ") + told.join(QStringLiteral(" | "));
    }
    ~ExtraRun()
    {
        if (bot && bot->phase() != qv::RunPhase::Stopped)
            bot->Parar();
        bot.reset();
    }
};

} // namespace

TEST(MockBattleRun, TrainingBattleTwoIsPlayedByItsScriptToTheVictory)
{
    ExtraRun run;
    QString error;
    ASSERT_TRUE(run.start({}, QStringLiteral("mb-start"), &error)) << qPrintable(error);
    qv::extra::AvisoMockBattle() = true;
    EXPECT_EQ(qv::extra::MockBattle(*run.bot), 2) << qPrintable(run.tail());
    ASSERT_EQ(run.told.size(), 2) << qPrintable(run.tail());
    EXPECT_EQ(run.told[0], qv::ListaTraducao(351)) << "the notice, at the first mock battle";
    EXPECT_EQ(run.told[1], QStringLiteral("MockBattle 2") + qv::ListaTraducao(289));
    EXPECT_EQ(run.bot->phase(), qv::RunPhase::Stopped);
    // Stage 2 fills the third slot from the left; its script is 3.1 3.1 2.2.
    EXPECT_EQ(run.counter("mb_slot_left"), 1);
    EXPECT_EQ(run.counter("mb_slot_right"), 0);
    EXPECT_EQ(run.counter("mb_skill3"), 2) << qPrintable(run.tail());
    EXPECT_EQ(run.counter("mb_skill2"), 1);
    EXPECT_EQ(run.counter("mb_hit_e1"), 2);
    EXPECT_EQ(run.counter("mb_hit_e2"), 1);
    EXPECT_EQ(run.counter("mb_hit_e3") + run.counter("mb_hit_own"), 0);
    EXPECT_EQ(run.counter("mb_wins"), 1);

    // Again on the victory screen: not a "Start Battle" screen; the notice is not shown again.
    run.told.clear();
    EXPECT_EQ(qv::extra::MockBattle(*run.bot), 0);
    EXPECT_EQ(run.told, QStringList{qv::ListaTraducao(287)});
}

TEST(MockBattleRun, AnUnknownTrainingBattleStopsWithItsMessageAndNoTap)
{
    ExtraRun run;
    QString error;
    ASSERT_TRUE(run.start({{"mb_stage", 0}}, QStringLiteral("mb-start"), &error)) << qPrintable(error);
    qv::extra::AvisoMockBattle() = false;
    EXPECT_EQ(qv::extra::MockBattle(*run.bot), 0);
    EXPECT_EQ(run.told, QStringList{qv::ListaTraducao(290)});
    EXPECT_EQ(run.taps(), 0);
    EXPECT_EQ(run.bot->phase(), qv::RunPhase::Stopped);
}

namespace {

struct EventCase {
    const char *name;
    qv::extra::Manual which;
    int count; // what the closing message says
    QList<std::pair<const char *, int>> counters;
};

class AnniversaryRun : public ::testing::TestWithParam<EventCase> {};

} // namespace

TEST_P(AnniversaryRun, RunsFromItsButtonToItsClosingMessage)
{
    const EventCase &c = GetParam();
    ExtraRun run;
    QString error;
    ASSERT_TRUE(run.start({{"aniv_event", 1}}, QStringLiteral("main"), &error)) << qPrintable(error);
    run.bot->settings().setText(qv::Ctl::edtCuponsAniversario, QStringLiteral("ANNIV2026CODE1 GIFT12345 SPRING2026"));
    ASSERT_TRUE(qv::extra::runManual(*run.bot, c.which));
    EXPECT_EQ(run.told, QStringList{qv::extra::closingText(run.bot->session().Idioma, c.which, c.count)})
        << qPrintable(run.tail());
    for (const auto &[name, value] : c.counters)
        EXPECT_EQ(run.counter(name), value) << name << qPrintable(run.tail());
    EXPECT_EQ(run.bot->phase(), qv::RunPhase::Stopped);
    if (c.which == qv::extra::Manual::Coupons) {
        EXPECT_EQ(run.typed(), (QStringList{"ANNIV2026CODE1", "GIFT12345", "SPRING2026"}));
        EXPECT_EQ(run.bot->state().RerollFreshStart, 0);
    } else {
        EXPECT_TRUE(run.typed().isEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Extra, AnniversaryRun,
    ::testing::Values(EventCase{"Coupons", qv::extra::Manual::Coupons, 3, {{"coupon_confirms", 3}, {"coupon_oks", 3}}},
                      EventCase{"Scrolls", qv::extra::Manual::Scrolls, 2,
                                {{"aniv_scrolls", 2}, {"aniv_coins", 0}, {"inbox_collected", 1}}},
                      EventCase{"RefundScrolls", qv::extra::Manual::Refund, 1, {{"refund_collected", 1}, {"refund_left", 0}}},
                      EventCase{"Inbox", qv::extra::Manual::Inbox, 1, {{"inbox_collected", 1}, {"inbox_items", 0}}}),
    [](const ::testing::TestParamInfo<EventCase> &info) { return std::string(info.param.name); });

TEST(SpecialGiftRun, TheDispatcherCollectsTheGiftAtTheStartOfARun)
{
    SideJobRun run;
    QString error;
    ASSERT_TRUE(run.start({{"gift_entrance", 1}}, 0.05, &error)) << qPrintable(error);
    run.bot->settings().setIndex(qv::Ctl::cbDungeons, 0);
    run.bot->settings().setText(qv::Ctl::edtRefilDungeon, QStringLiteral("0"));
    run.bot->setActivePage(qv::Tab::Dungeons);
    run.bot->start();
    ASSERT_TRUE(run.sim.waitTrace([](const QJsonObject &o) { return o["event"] == "screen" && o["name"] == "battle"; },
                                  240000))
        << qPrintable(run.tail());
    EXPECT_EQ(run.counter("gift_collected"), 1) << qPrintable(run.tail());
    EXPECT_EQ(run.bot->state().DateSpecialGift.date(), qv::GetDateDailyQuest().date());
    const QStringList screens = run.screens();
    ASSERT_GE(screens.indexOf("gift-shop"), 0);
    EXPECT_LT(screens.indexOf("gift-shop"), screens.indexOf("battle")) << "the gift first, then the farm";
    ASSERT_TRUE(run.waitFinished(300000)) << qPrintable(run.tail());
    EXPECT_EQ(run.count("tap", "target", "gift-shop-entrance"), 1) << "once for the day";
}

TEST(SpecialGiftRun, AMissingEntranceIsTriedAgainLaterAndTheRunGoesOn)
{
    SideJobRun run;
    QString error;
    ASSERT_TRUE(run.start({}, 0.05, &error)) << qPrintable(error); // the demo: no entrance
    run.bot->settings().setIndex(qv::Ctl::cbDungeons, 0);
    run.bot->settings().setText(qv::Ctl::edtRefilDungeon, QStringLiteral("0"));
    run.bot->setActivePage(qv::Tab::Dungeons);
    run.bot->start();
    ASSERT_TRUE(run.sim.waitTrace([](const QJsonObject &o) { return o["event"] == "screen" && o["name"] == "battle"; },
                                  240000))
        << qPrintable(run.tail());
    EXPECT_FALSE(run.bot->state().DateSpecialGift.isValid()) << "not counted as done for the day";
    EXPECT_TRUE(run.bot->state().DateSpecialGift.isNull());
    EXPECT_TRUE(qv::extra::specialGiftRetryAt(*run.bot).isValid()) << "a retry time later today";
    EXPECT_GE(run.statuses.filter(QStringLiteral("Special gift: the shop's entrance was not found")).size(), 1);
    ASSERT_TRUE(run.waitFinished(300000)) << qPrintable(run.tail());
    EXPECT_EQ(run.counter("wins"), 3) << "the farm ran its battles";
    EXPECT_LE(run.statuses.filter(QStringLiteral("Special gift: the shop's entrance was not found")).size(), 3)
        << "tried again after its rest, not at every dispatch";
}
