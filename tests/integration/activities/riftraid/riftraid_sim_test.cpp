// Headless rift raids on the demo phone through the real adb: rooms created, fights won and lost,
// the grind reward taken, the refill within the allowance, a room whose partners never come, the
// player's team taking a leader skill no other team has, a private room inviting the listed names,
// the party's repeat battle with its result list, and "Disable extra tasks" holding back the magic
// shop and arena clocks; the run's summary agrees with the phone's counters.
#include "support/demoscenario.h"
#include "support/enginesim.h"
#include "support/sidejobsim.h"
#include "support/trace.h"

#include "core/runstate.h"
#include "engine/bot.h"
#include "engine/framework.h"
#include "settings/settings.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

using enginetest::EngineSim;
using simtest::lastCounter;

namespace {

constexpr const char *kScale = "0.02";

QStringList raidArgs(const EngineSim &sim, int refills, int maxSeconds, const QStringList &extra)
{
    return QStringList{"run", "--device", sim.serial(), "--module", "1", "--set", "chkAutoBJ5=0", "--set",
                       QStringLiteral("edtRefilRaid=%1").arg(refills), "--set", "rgClicks=1", "--set", "rgFinish=1",
                       "--time-scale", kScale, "--max-seconds", QString::number(maxSeconds)} +
           extra;
}

int count(const QList<QJsonObject> &trace, const char *event, const char *key, const char *value)
{
    int n = 0;
    for (const QJsonObject &o : trace)
        if (o["event"] == event && o[key] == value)
            ++n;
    return n;
}

QString tail(const QList<QJsonObject> &trace)
{
    QString t;
    int shown = 0;
    for (qsizetype i = trace.size() - 1; i >= 0 && shown < 30; --i) {
        const QJsonObject &o = trace[i];
        if (o["event"] == "command")
            continue;
        ++shown;
        t.prepend(QStringLiteral("\n%1 %2 %3 %4,%5").arg(o["event"].toString(), o["name"].toString(), o["target"].toString())
                      .arg(o["x"].toInt()).arg(o["y"].toInt()));
    }
    return t;
}

struct Outcome {
    int code = -1;
    QString out;
    QList<QJsonObject> trace;
    simtest::RunSummary summary;
    bool parsed = false;
};

Outcome runRaid(const QJsonObject &counters, int refills, int maxSeconds = 150, const QStringList &extra = {})
{
    Outcome o;
    const QByteArray json = simtest::demoScenario(counters);
    EngineSim sim;
    QString error;
    if (json.isEmpty() || !sim.start(json, 0.02, &error)) {
        o.out = error;
        return o;
    }
    o.code = sim.runCli(raidArgs(sim, refills, maxSeconds, extra), &o.out, 400000);
    o.trace = sim.trace();
    o.parsed = simtest::parseRunSummary(o.out, &o.summary);
    return o;
}

} // namespace

// Three fights per energy fill, one bought refill, every fight won and counted once, every reward
// taken, and the run ends at "When finish" with the allowance used up.
TEST(RiftRaidRun, FightsUntilTheAllowanceIsUsedAndAgreesWithThePhone)
{
    const Outcome o = runRaid({}, 1);
    ASSERT_TRUE(o.parsed) << qPrintable(o.out) << qPrintable(tail(o.trace));
    EXPECT_EQ(o.code, 0) << qPrintable(o.out);
    EXPECT_EQ(o.summary.reason, "finished");
    EXPECT_EQ(lastCounter(o.trace, "battles"), 6) << qPrintable(tail(o.trace));
    EXPECT_EQ(o.summary.victories, lastCounter(o.trace, "wins"));
    EXPECT_EQ(o.summary.victories, 6);
    EXPECT_EQ(o.summary.defeats, 0);
    EXPECT_EQ(o.summary.refills, lastCounter(o.trace, "refills"));
    EXPECT_EQ(o.summary.refills, 1);
    EXPECT_EQ(lastCounter(o.trace, "crystals"), 1000 - 90) << "one refill bought, never more";
    EXPECT_EQ(o.summary.kept, std::max(0, lastCounter(o.trace, "kept")));
    EXPECT_EQ(o.summary.sold, std::max(0, lastCounter(o.trace, "sold")));
    EXPECT_EQ(lastCounter(o.trace, "raid_kept") + std::max(0, lastCounter(o.trace, "raid_sold")), 6)
        << "every reward taken";
    EXPECT_EQ(lastCounter(o.trace, "raid_rooms"), 1) << "won fights stay in the same room";
}

// A lost fight is counted as a defeat, never as a win; with "Change team on failure" the room is
// left and a new one created.
TEST(RiftRaidRun, ALostFightIsADefeatAndANewRoomIsMade)
{
    const Outcome o = runRaid({{"raid_defeats_left", 1}}, 0);
    ASSERT_TRUE(o.parsed) << qPrintable(o.out) << qPrintable(tail(o.trace));
    EXPECT_EQ(o.summary.reason, "finished");
    EXPECT_EQ(lastCounter(o.trace, "losses"), 1) << qPrintable(o.out) << qPrintable(tail(o.trace));
    EXPECT_EQ(o.summary.defeats, 1);
    EXPECT_EQ(o.summary.victories, lastCounter(o.trace, "wins"));
    EXPECT_EQ(o.summary.victories + o.summary.defeats, lastCounter(o.trace, "battles"));
    EXPECT_EQ(count(o.trace, "tap", "target", "rift-no-session"), 1);
    EXPECT_EQ(lastCounter(o.trace, "raid_rooms"), 2);
}

// Partners that never come: the room is left after the idle minutes, nothing is counted, no
// crystal is spent, and the run keeps looking for a room until stopped.
TEST(RiftRaidRun, APartnerWhoNeverComesLeavesTheRoomAfterTheIdleMinutes)
{
    const Outcome o = runRaid({{"raid_partner_never", 1}}, 3, 25, {"--set", "cbOciosidade=0"});
    ASSERT_TRUE(o.parsed) << qPrintable(o.out) << qPrintable(tail(o.trace));
    EXPECT_EQ(o.summary.victories, 0);
    EXPECT_EQ(o.summary.defeats, 0);
    EXPECT_EQ(o.summary.refills, 0);
    EXPECT_EQ(std::max(0, lastCounter(o.trace, "battles")), 0);
    EXPECT_EQ(std::max(0, lastCounter(o.trace, "refills")), 0) << "no crystal spent";
    EXPECT_GE(count(o.trace, "tap", "target", "rift-close-yes"), 1) << qPrintable(tail(o.trace));
    EXPECT_GE(lastCounter(o.trace, "raid_rooms"), 2) << "a new room after the idle exit";
}

// "Manage skill leader" with "Def" and "HP" wanted while another player's team in the room already
// leads with "Def": the player's team (leading with "Atk") switches once, to "HP", through its skill
// choice; the fights go on as usual.
TEST(RiftRaidRun, TheOwnTeamTakesAWantedLeaderSkillNoOtherTeamHas)
{
    const Outcome o = runRaid({{"raid_partner_leader", 2}}, 0, 150,
                              {"--set", "chkManageSkill=1", "--set", "Leader1=0", "--set", "Leader2=1", "--set",
                               "Leader3=0", "--set", "Leader4=0", "--set", "Leader5=0", "--set", "Leader6=1"});
    ASSERT_TRUE(o.parsed) << qPrintable(o.out) << qPrintable(tail(o.trace));
    EXPECT_EQ(o.summary.reason, "finished");
    EXPECT_EQ(lastCounter(o.trace, "raid_leader1"), 6) << qPrintable(tail(o.trace));
    EXPECT_EQ(lastCounter(o.trace, "raid_leader_changes"), 1) << "one switch, none once the skill is in place";
    EXPECT_EQ(std::max(0, lastCounter(o.trace, "raid_skill_open")), 0) << "the skill choice is closed again";
    EXPECT_EQ(o.summary.victories, lastCounter(o.trace, "wins"));
    EXPECT_EQ(o.summary.victories, 3);
}

namespace {

// An engine on the raid page of the demo phone, for the runs that need what the command line does
// not set (the names to invite) or look at the engine's clocks while it runs.
struct RaidInProcess {
    enginetest::SideJobRun run;
    bool start(const QJsonObject &counters, int refills, QString *error)
    {
        if (!run.start(counters, 0.05, error))
            return false;
        qv::Settings &s = run.bot->settings();
        s.setChecked(qv::Ctl::chkAutoBJ5, false);
        s.setText(qv::Ctl::edtRefilRaid, QString::number(refills));
        run.bot->setActivePage(qv::Tab::RiftRaid);
        return true;
    }
    // A private room that invites the listed names.
    void inviting(const QStringList &names)
    {
        qv::Settings &s = run.bot->settings();
        s.setChecked(qv::Ctl::rPrivado, true);
        s.setChecked(qv::Ctl::rPublico, false);
        s.setIndex(qv::Ctl::radioModo, 1);
        s.setInviteNames(names);
    }
    QStringList typed() const
    {
        QStringList out;
        for (const QJsonObject &o : run.sim.trace()) {
            const QJsonArray argv = o["argv"].toArray();
            if (o["event"] == "command" && argv.size() >= 3 && argv[0] == "input" && argv[1] == "text")
                out << argv[2].toString();
        }
        return out;
    }
};

} // namespace

// A private room inviting the two listed names: each name is typed into the invite search and sent
// once, both friends join after a while, the fights are fought with them and counted once, and the
// run ends at "When finish" with the energy spent (no refill allowed).
TEST(RiftRaidRun, APrivateRoomInvitesTheListedNamesAndFightsWithThem)
{
    RaidInProcess r;
    QString error;
    ASSERT_TRUE(r.start({{"raid_private", 1}}, 0, &error)) << qPrintable(error);
    r.inviting({"Ally", "Bo Rin"});
    r.run.bot->start();
    ASSERT_TRUE(r.run.waitFinished(400000)) << qPrintable(r.run.tail());

    EXPECT_EQ(r.run.counter("raid_rooms"), 1) << qPrintable(r.run.tail());
    EXPECT_EQ(r.run.counter("raid_invites"), 2) << "one invitation a name, none again once both are in";
    EXPECT_EQ(r.run.count("tap", "target", "rift-main-invite"), 1);
    const QStringList typed = r.typed();
    ASSERT_EQ(typed.size(), 2) << qPrintable(typed.join('|'));
    EXPECT_TRUE(typed[0].contains("Ally")) << qPrintable(typed[0]);
    EXPECT_TRUE(typed[1].contains("Bo")) << qPrintable(typed[1]);
    EXPECT_EQ(r.run.counter("raid_partners_joined"), 2);
    EXPECT_EQ(r.run.counter("battles"), 3) << "three fights on the starting energy";
    EXPECT_EQ(r.run.counter("wins"), 3);
    EXPECT_EQ(r.run.bot->state().Vitoria, 3) << "every fight counted once";
    EXPECT_EQ(r.run.bot->state().Derrota, 0);
    EXPECT_EQ(std::max(0, r.run.counter("refills")), 0);
    EXPECT_EQ(r.run.counter("crystals"), 1000) << "no crystal spent beyond the allowance";
}

// Of the two friends invited, the second never answers: the raid never starts, nothing is counted,
// the room is left after the idle minute and a new room is made (and the names invited again).
TEST(RiftRaidRun, AnInvitedFriendWhoNeverAnswersLeavesTheRoomAfterTheIdleMinutes)
{
    RaidInProcess r;
    QString error;
    ASSERT_TRUE(r.start({{"raid_private", 1}, {"raid_invite_never", 1}}, 3, &error)) << qPrintable(error);
    r.inviting({"Ally", "Ghost"});
    r.run.bot->settings().setIndex(qv::Ctl::cbOciosidade, 0);
    r.run.bot->start();
    const bool secondRoom = r.run.sim.waitTrace(
        [](const QJsonObject &o) { return o["event"] == "counter" && o["name"] == "raid_rooms" && o["value"].toInt() >= 2; },
        300000);
    r.run.bot->stop();
    ASSERT_TRUE(secondRoom) << qPrintable(r.run.tail());
    EXPECT_GE(r.run.count("tap", "target", "rift-close-yes"), 1) << qPrintable(r.run.tail(80));
    EXPECT_GE(r.run.counter("raid_invites_unanswered"), 1) << qPrintable(r.run.tail(80));
    EXPECT_GE(r.run.counter("raid_partners_joined"), 1) << "the first friend came";
    EXPECT_EQ(std::max(0, r.run.counter("battles")), 0);
    EXPECT_EQ(r.run.bot->state().Vitoria, 0);
    EXPECT_EQ(r.run.bot->state().Derrota, 0);
    EXPECT_EQ(std::max(0, r.run.counter("refills")), 0) << "no crystal spent";
}

// The party's repeat battle: its ready button switched on and started, three runs a battle (one
// lost), the result list's run counter and lost mark counted, every grind in the list opened and
// kept or sold, the raid's own out-of-energy dialog answered with the one refill allowed, a second
// repeat battle, then "When finish" once the allowance is used.
TEST(RiftRaidRun, TheRepeatBattleCountsItsRunsAndTakesItsResultList)
{
    const Outcome o = runRaid({{"raid_repeat", 1}, {"raid_rep_lose", 1}}, 1);
    ASSERT_TRUE(o.parsed) << qPrintable(o.out) << qPrintable(tail(o.trace));
    EXPECT_EQ(o.code, 0) << qPrintable(o.out);
    EXPECT_EQ(o.summary.reason, "finished");
    EXPECT_EQ(lastCounter(o.trace, "raid_rep_batches"), 2) << qPrintable(tail(o.trace));
    EXPECT_EQ(lastCounter(o.trace, "battles"), 6);
    EXPECT_EQ(lastCounter(o.trace, "losses"), 1);
    EXPECT_EQ(o.summary.victories, lastCounter(o.trace, "wins"));
    EXPECT_EQ(o.summary.victories, 5);
    EXPECT_EQ(o.summary.defeats, 1);
    EXPECT_EQ(o.summary.refills, lastCounter(o.trace, "refills"));
    EXPECT_EQ(o.summary.refills, 1);
    EXPECT_EQ(lastCounter(o.trace, "crystals"), 1000 - 90) << "one refill bought, never more";
    EXPECT_EQ(count(o.trace, "tap", "target", "rift-rep-to-shop"), 2) << "the raid's own dialog, twice";
    EXPECT_EQ(std::max(0, lastCounter(o.trace, "raid_kept")) + std::max(0, lastCounter(o.trace, "raid_sold")), 5)
        << "every grind of both result lists taken";
    EXPECT_EQ(count(o.trace, "tap", "target", "rift-rep-ok"), 2);
}

// "Disable extra tasks" on the Rift Raid page: the magic shop and arena clocks come due during the
// raid, are put off by a period each time (they keep running) and never send the raid home; the
// raid fights its energy and ends as usual.
TEST(RiftRaidRun, DisabledExtraTasksHoldBackTheMagicShopAndArenaClocks)
{
    RaidInProcess r;
    QString error;
    ASSERT_TRUE(r.start({}, 0, &error)) << qPrintable(error);
    qv::Settings &s = r.run.bot->settings();
    s.setChecked(qv::Ctl::chkRaidExtras, true);
    s.setChecked(qv::Ctl::chkMagicShop, true);
    s.setChecked(qv::Ctl::chkPlayArena, true);
    r.run.bot->start();
    ASSERT_TRUE(r.run.sim.waitTrace([](const QJsonObject &o) { return o["event"] == "screen" && o["name"] == "rift-battle"; },
                                    300000))
        << qPrintable(r.run.tail());
    const int raidStarted = int(r.run.screens().size());
    qv::Timers &t = r.run.bot->timers();
    ASSERT_TRUE(t.isEnabled("tmHoraMagicShop"));
    ASSERT_TRUE(t.isEnabled("tmHoraArena"));
    // Both clocks come due again and again while the raid runs.
    int rearmed = 0;
    for (int i = 0; i < 3 && !r.run.finished; ++i) {
        t.setInterval("tmHoraMagicShop", 200);
        t.setInterval("tmHoraArena", 200);
        const bool both = enginetest::waitFor(
            [&] { return t.interval("tmHoraMagicShop") > 200 && t.interval("tmHoraArena") > 200; }, 20000);
        if (!both)
            break;
        ++rearmed;
        EXPECT_FALSE(r.run.bot->state().HoraMagicShop);
        EXPECT_FALSE(r.run.bot->state().HoraArena);
        EXPECT_TRUE(t.isEnabled("tmHoraMagicShop")) << "the clock keeps running";
        EXPECT_TRUE(t.isEnabled("tmHoraArena"));
    }
    EXPECT_GE(rearmed, 1) << "the clocks never came due during the raid";
    ASSERT_TRUE(r.run.waitFinished(400000)) << qPrintable(r.run.tail());
    QStringList visits; // the magic shop's or the arena's screens after the raid began
    for (const QString &screen : r.run.screens().mid(raidStarted))
        if (screen.startsWith("shop-building") || screen.startsWith("magic-shop") || screen.startsWith("arena"))
            visits << screen;
    EXPECT_TRUE(visits.isEmpty()) << "visited during the raid: " << qPrintable(visits.join(' '));
    EXPECT_EQ(r.run.counter("wins"), 3) << "the raid fought its energy";
    EXPECT_EQ(r.run.bot->state().Vitoria, 3);
    EXPECT_EQ(r.run.counter("raid_rooms"), 1) << "the raid was never sent home in between";
}
