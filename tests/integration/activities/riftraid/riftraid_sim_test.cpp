// Headless rift raids on the demo phone through the real adb: rooms created, fights won and lost,
// the grind reward taken, the refill within the allowance, a room whose partners never come, the
// player's team taking a leader skill no other team has, a private room inviting the listed names,
// waiting to be invited, the party's repeat battle with its result list and running panel, the BJ5
// line-up and its leaders, and "Disable extra tasks" holding back the magic shop and arena clocks;
// the run's summary agrees with the phone's counters.
#include "support/demoscenario.h"
#include "support/enginesim.h"
#include "support/sidejobsim.h"
#include "support/trace.h"

#include "core/runstate.h"
#include "engine/bot.h"
#include "engine/framework.h"
#include "settings/settings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using enginetest::EngineSim;
using simtest::lastCounter;

namespace {

constexpr const char *kScale = "0.02";

QStringList raidArgs(const EngineSim &sim, int refills, int maxSeconds, const QStringList &extra,
                     const char *scale = kScale)
{
    // "Auto BJ5" is left as it comes when asked for: ticking it again would tick "Repeat Battle" too.
    QStringList rest = extra;
    const bool autoBJ5 = rest.removeAll(QStringLiteral("chkAutoBJ5=1")) > 0;
    for (qsizetype i = rest.indexOf(QStringLiteral("--set")); autoBJ5 && i >= 0; i = rest.indexOf(QStringLiteral("--set"), i + 1))
        if (i + 1 >= rest.size() || rest.at(i + 1) == QStringLiteral("--set")) {
            rest.removeAt(i);
            break;
        }
    QStringList args{"run", "--device", sim.serial(), "--module", "1"};
    if (!autoBJ5)
        args << "--set" << "chkAutoBJ5=0";
    return args + QStringList{"--set", QStringLiteral("edtRefilRaid=%1").arg(refills), "--set", "rgClicks=1", "--set",
                              "rgFinish=1", "--time-scale", scale, "--max-seconds", QString::number(maxSeconds)} +
           rest;
}

int count(const QList<QJsonObject> &trace, const char *event, const char *key, const char *value)
{
    int n = 0;
    for (const QJsonObject &o : trace)
        if (o["event"] == event && o[key] == value)
            ++n;
    return n;
}

// The highest value a counter reached (a room's counters start again when it is left).
int maxCounter(const QList<QJsonObject> &trace, const char *name)
{
    int most = -1;
    for (const QJsonObject &o : trace)
        if (o["event"] == "counter" && o["name"] == name)
            most = std::max(most, o["value"].toInt());
    return most;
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
        t.prepend(QStringLiteral("\n%1 %2 %3 %4 %5,%6").arg(o["t"].toInteger()).arg(o["event"].toString(), o["name"].toString(),
                                                                   o["target"].toString())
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

// `phoneScale` above the engine's makes a slow game: every screen takes longer than the engine expects.
Outcome runRaid(const QJsonObject &counters, int refills, int maxSeconds = 150, const QStringList &extra = {},
                double phoneScale = 0.02, const QByteArray &scenario = {}, const char *engineScale = kScale)
{
    Outcome o;
    const QByteArray json = scenario.isEmpty() ? simtest::demoScenario(counters) : scenario;
    EngineSim sim;
    QString error;
    if (json.isEmpty() || !sim.start(json, phoneScale, &error)) {
        o.out = error;
        return o;
    }
    o.code = sim.runCli(raidArgs(sim, refills, maxSeconds, extra, engineScale), &o.out, 600000);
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
    bool start(const QJsonObject &counters, int refills, QString *error, bool autoBJ5 = false)
    {
        if (!run.start(counters, 0.05, error))
            return false;
        qv::Settings &s = run.bot->settings();
        if (!autoBJ5)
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

// "Receber Invite" (a private room, waiting to be invited): no party of its own is made; the
// invitation is taken from the chat and the player is put into the inviting room.
TEST(RiftRaidRun, WaitingToBeInvitedTakesTheChatInvitationAndMakesNoParty)
{
    RaidInProcess r;
    QString error;
    ASSERT_TRUE(r.start({{"raid_private", 1}, {"raid_private_invited", 1}}, 0, &error)) << qPrintable(error);
    qv::Settings &s = r.run.bot->settings();
    s.setChecked(qv::Ctl::rPrivado, true);
    s.setChecked(qv::Ctl::rPublico, false);
    s.setIndex(qv::Ctl::radioModo, 0);
    r.run.bot->start();
    const bool joined = r.run.sim.waitTrace(
        [](const QJsonObject &o) { return o["event"] == "tap" && o["target"] == "accept-invite"; }, 300000);
    r.run.bot->stop();
    ASSERT_TRUE(joined) << qPrintable(r.run.tail(60));
    EXPECT_EQ(r.run.count("tap", "target", "rift-invite-chat"), 1);
    EXPECT_EQ(r.run.count("tap", "target", "make-party"), 0) << "no party of its own";
    EXPECT_EQ(r.run.count("tap", "target", "create-party"), 0);
    EXPECT_EQ(r.run.counter("raid_rooms"), 1) << "the inviting room";
    EXPECT_EQ(r.run.counter("raid_private_invited"), 0) << "the invitation taken";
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
        << "every grind of both result lists taken" << qPrintable(tail(o.trace));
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

namespace {

// Runs with "Auto BJ5" as it comes (ticked; its page is hidden), in a public room.
const QStringList kAutoBJ5{"--set", "chkAutoBJ5=1"};

// The runs below use a slower clock than the older ones: on a loaded machine a long look at a
// reward at 0.02 can pass for a stalled game and restart it.
constexpr const char *kSlowerScale = "0.05";
constexpr double kSlower = 0.05;

struct BJ5Case {
    const char *name;
    QJsonObject counters;
    int expelled;      // teams outside the line-up sent away
    int partnersJoined;
};

void PrintTo(const BJ5Case &c, std::ostream *os) { *os << c.name; }

class RiftRaidBJ5 : public ::testing::TestWithParam<BJ5Case> {};

} // namespace

// "Auto BJ5" on: the raid starts only once both other teams of the room are BJ5 teams and ready;
// a team outside the line-up is expelled first and the fight waits for the next partner. The
// energy's three fights are won in the same room and counted once.
TEST_P(RiftRaidBJ5, StartsOnlyWithTheLineUp)
{
    const BJ5Case &c = GetParam();
    const Outcome o = runRaid(c.counters, 0, 300, kAutoBJ5, kSlower, {}, kSlowerScale);
    ASSERT_TRUE(o.parsed) << qPrintable(o.out) << qPrintable(tail(o.trace));
    EXPECT_EQ(o.code, 0) << qPrintable(o.out);
    EXPECT_EQ(o.summary.reason, "finished");
    EXPECT_EQ(lastCounter(o.trace, "battles"), 3) << qPrintable(o.out.right(3000)) << qPrintable(tail(o.trace));
    EXPECT_EQ(o.summary.victories, lastCounter(o.trace, "wins"));
    EXPECT_EQ(o.summary.victories, 3);
    EXPECT_EQ(o.summary.defeats, 0);
    EXPECT_EQ(std::max(0, lastCounter(o.trace, "raid_expelled")), c.expelled) << qPrintable(tail(o.trace));
    // Partners stay from fight to fight; only a restarted game (a loaded machine) makes a new room.
    const int rooms = lastCounter(o.trace, "raid_rooms");
    EXPECT_EQ(lastCounter(o.trace, "raid_partners_joined"), c.partnersJoined + 2 * (rooms - 1));
    EXPECT_EQ(lastCounter(o.trace, "crystals"), 1000) << "no refill allowed, none bought";
}

INSTANTIATE_TEST_SUITE_P(
    Rooms, RiftRaidBJ5,
    ::testing::Values(BJ5Case{"both_partners_bj5", {}, 0, 2},
                      BJ5Case{"one_stranger_first", {{"raid_strangers", 1}}, 1, 3},
                      BJ5Case{"two_strangers_first", {{"raid_strangers", 2}}, 2, 4}),
    [](const ::testing::TestParamInfo<BJ5Case> &i) { return std::string(i.param.name); });

// A public room whose teams are not the BJ5 line-up (the partners never come): with "Auto BJ5" the
// raid is never started, the start offer is withdrawn, nothing is counted or bought, and the room is
// left (after the idle minute, or by the watchdog's restart).
TEST(RiftRaidRun, WithoutBJ5TeamsTheRaidNeverStartsAndTheRoomIsLeft)
{
    const Outcome o = runRaid({{"raid_partner_never", 1}}, 3, 40, kAutoBJ5 + QStringList{"--set", "cbOciosidade=0"}, kSlower,
                              {}, kSlowerScale);
    ASSERT_TRUE(o.parsed) << qPrintable(o.out) << qPrintable(tail(o.trace));
    EXPECT_EQ(o.summary.victories, 0);
    EXPECT_EQ(o.summary.defeats, 0);
    EXPECT_EQ(o.summary.refills, 0);
    EXPECT_EQ(std::max(0, lastCounter(o.trace, "battles")), 0);
    EXPECT_EQ(std::max(0, lastCounter(o.trace, "refills")), 0) << "no crystal spent";
    // The room is not waited in for ever: it is left (the idle exit), or the game is restarted.
    int roomAt = -1, leftAt = -1;
    for (int i = 0; i < o.trace.size(); ++i) {
        const QJsonObject &e = o.trace[i];
        if (roomAt < 0 && e["event"] == "screen" && e["name"] == "rift-room")
            roomAt = i;
        else if (roomAt >= 0 && ((e["event"] == "tap" && e["target"] == "rift-close-yes")
                                 || (e["event"] == "screen" && e["name"] == "loading"))) {
            leftAt = i;
            break;
        }
    }
    EXPECT_GE(roomAt, 0) << qPrintable(tail(o.trace));
    EXPECT_GT(leftAt, roomAt) << "the room was never left" << qPrintable(tail(o.trace));
}

// "Use two teams" with "Auto BJ5": the player's second team is picked from the deck and put into
// the room's extra place, the first team's deck is confirmed, only one partner is waited for, and
// the fights start with the three BJ5 teams and are counted once.
TEST(RiftRaidRun, TwoOwnTeamsFightWithOnePartner)
{
    const Outcome o = runRaid({{"raid_two_slots", 1}}, 0, 300, kAutoBJ5 + QStringList{"--set", "chkTwoTeams=1"}, kSlower, {},
                              kSlowerScale);
    ASSERT_TRUE(o.parsed) << qPrintable(o.out) << qPrintable(tail(o.trace));
    EXPECT_EQ(o.summary.reason, "finished") << qPrintable(o.out);
    EXPECT_EQ(maxCounter(o.trace, "raid_second"), 1) << qPrintable(o.out) << qPrintable(tail(o.trace));
    EXPECT_EQ(maxCounter(o.trace, "raid_second_pick"), 1) << "the second team taken from the deck";
    EXPECT_EQ(maxCounter(o.trace, "raid_first_pick"), 1) << "the first team's deck confirmed";
    // A restarted game (a loaded machine) loses the room: each room gets its second team once.
    const int rooms = lastCounter(o.trace, "raid_rooms");
    EXPECT_EQ(count(o.trace, "tap", "target", "rift-addit-place"), rooms) << "put in once a room";
    EXPECT_EQ(lastCounter(o.trace, "raid_partners_joined"), rooms) << "one partner besides the player's two teams";
    EXPECT_EQ(lastCounter(o.trace, "battles"), 3);
    EXPECT_EQ(o.summary.victories, lastCounter(o.trace, "wins"));
    EXPECT_EQ(o.summary.victories, 3);
}

// The chest's rewards of each kind: grindstones and gems in turn, judged and kept or sold, and the
// rewards with only an OK button (a rainbowmon, mana, a shapeshifting stone) taken without a
// judgement. What the engine counts as kept agrees with what the game took, by kind.
TEST(RiftRaidRun, TheChestsRewardsOfEachKindAreTakenAndCountedAsTheGameDid)
{
    RaidInProcess r;
    QString error;
    ASSERT_TRUE(r.start({{"raid_ok_left", 3}}, 1, &error, true)) << qPrintable(error);
    r.run.bot->start();
    ASSERT_TRUE(r.run.waitFinished(400000)) << qPrintable(r.run.tail());
    const qv::RunState &st = r.run.bot->state();
    EXPECT_EQ(r.run.counter("wins"), 6) << qPrintable(r.run.tail());
    EXPECT_EQ(st.Vitoria, 6);
    EXPECT_EQ(r.run.counter("raid_ok_taken"), 3) << "each OK-only reward taken once";
    EXPECT_EQ(r.run.count("tap", "target", "rift-ok-reward"), 3);
    const int grinds = std::max(0, r.run.counter("raid_grinds_kept")) + std::max(0, r.run.counter("raid_grinds_sold"));
    const int gems = std::max(0, r.run.counter("raid_gems_kept")) + std::max(0, r.run.counter("raid_gems_sold"));
    EXPECT_EQ(grinds, 2) << "the other three chests: a grindstone, a gem, a grindstone";
    EXPECT_EQ(gems, 1);
    EXPECT_EQ(st.Grinds, std::max(0, r.run.counter("raid_grinds_kept"))) << "kept grindstones counted as the game kept them";
    EXPECT_EQ(st.Gems, std::max(0, r.run.counter("raid_gems_kept")));
    EXPECT_EQ(st.RunaRec, 0) << "no rune in the raid's chest";
    EXPECT_EQ(st.RunaVend, 0);
}

// The chest of a running party repeat battle: opened while the runs go on (slow runs, so that a
// busy machine looks at it), a drop opened from the running panel's own cells, every drop taken
// once (the final result list goes on from the next slot).
TEST(RiftRaidRun, TheRunningRepeatBattlesChestIsTakenAndTheResultListFinishesIt)
{
    const Outcome o = runRaid({{"raid_repeat", 1}, {"raid_rep_slow", 1}}, 0, 300, {}, kSlower, {}, kSlowerScale);
    ASSERT_TRUE(o.parsed) << qPrintable(o.out) << qPrintable(tail(o.trace));
    EXPECT_EQ(o.summary.reason, "finished");
    EXPECT_EQ(lastCounter(o.trace, "battles"), 3) << qPrintable(tail(o.trace));
    EXPECT_EQ(o.summary.victories, 3);
    EXPECT_GE(lastCounter(o.trace, "raid_rep_chest_opened"), 1) << "the chest opened while the runs went on";
    int fromPanel = 0;
    for (const QJsonObject &e : o.trace)
        if (e["event"] == "tap" && e["target"].toString().startsWith("rift-rep-run-cell-"))
            ++fromPanel;
    EXPECT_GE(fromPanel, 1) << "a drop opened from the running panel" << qPrintable(tail(o.trace));
    EXPECT_EQ(std::max(0, lastCounter(o.trace, "raid_kept")) + std::max(0, lastCounter(o.trace, "raid_sold")), 3)
        << "each run's drop taken once";
}

// The "AutoFarm:" solo repeat battle: the portal's world-map and dimension choices, the raid's
// repeat-battle screen with its element and level, the solo start in the room; the result list's
// drops (runes) judged through the drop handler and counted only as the game took them; the
// replay back to the room, the one refill allowed, and "When finish".
TEST(RiftRaidRun, TheSoloRepeatBattleTakesItsResultListAndEndsAtTheAllowance)
{
    const Outcome o = runRaid({{"raid_solo", 1}}, 1, 400, {"--set", "chkGatewayRift=1"}, kSlower, {}, kSlowerScale);
    ASSERT_TRUE(o.parsed) << qPrintable(o.out) << qPrintable(tail(o.trace));
    EXPECT_EQ(o.code, 0) << qPrintable(o.out);
    EXPECT_EQ(o.summary.reason, "finished");
    EXPECT_EQ(lastCounter(o.trace, "raid_solo_batches"), 2) << qPrintable(tail(o.trace));
    EXPECT_EQ(lastCounter(o.trace, "battles"), 6);
    EXPECT_EQ(o.summary.refills, lastCounter(o.trace, "refills"));
    EXPECT_EQ(o.summary.refills, 1);
    EXPECT_EQ(lastCounter(o.trace, "crystals"), 1000 - 90) << "one refill bought, never more";
    EXPECT_EQ(o.summary.kept, std::max(0, lastCounter(o.trace, "kept")));
    EXPECT_EQ(o.summary.sold, std::max(0, lastCounter(o.trace, "sold")));
    EXPECT_EQ(o.summary.kept + o.summary.sold, 6) << "every drop of both lists taken once";
    EXPECT_EQ(count(o.trace, "tap", "target", "rift-af-battle"), 1) << "the raid's repeat battle opened once";
}

namespace {

struct DemoCase {
    const char *name;
    const char *faults;       // added to the demo's faults
    double phoneScale = kSlower; // above the engine's: a slow game
    const char *knownFault = nullptr; // skipped, with this reason, until it is mended
    QStringList extra = {};   // settings besides the page as it comes
    const char *engineScale = kSlowerScale;
};

void PrintTo(const DemoCase &c, std::ostream *os) { *os << c.name; }

class RiftRaidDemo : public ::testing::TestWithParam<DemoCase> {};

QByteArray withFaults(const QByteArray &scenario, const char *faults)
{
    QJsonObject doc = QJsonDocument::fromJson(scenario).object();
    QJsonArray all = doc["faults"].toArray();
    for (const QJsonValue &v : QJsonDocument::fromJson(faults).array())
        all.append(v);
    doc["faults"] = all;
    return QJsonDocument(doc).toJson();
}

} // namespace

// The demo with the raid page as it comes (public room, "Auto BJ5" on) and one refill: the raid
// starts with the BJ5 partners, fights its six battles to "When finish", and the summary agrees
// with the game's counters, also on a slow game and when the game freezes on the win or the reward.
TEST_P(RiftRaidDemo, DefaultSettingsFarmToWhenFinish)
{
    const DemoCase &c = GetParam();
    if (c.knownFault)
        GTEST_SKIP() << c.knownFault;
    const QByteArray scenario = withFaults(simtest::demoScenario(), c.faults);
    const Outcome o = runRaid({}, 1, 500, kAutoBJ5 + c.extra, c.phoneScale, scenario, c.engineScale);
    ASSERT_TRUE(o.parsed) << qPrintable(o.out) << qPrintable(tail(o.trace));
    EXPECT_EQ(o.code, 0) << qPrintable(o.out);
    EXPECT_EQ(o.summary.reason, "finished");
    EXPECT_EQ(lastCounter(o.trace, "battles"), 6) << qPrintable(tail(o.trace));
    EXPECT_EQ(o.summary.victories, lastCounter(o.trace, "wins"));
    EXPECT_EQ(o.summary.victories, 6);
    EXPECT_EQ(o.summary.defeats, std::max(0, lastCounter(o.trace, "losses")));
    EXPECT_EQ(o.summary.refills, lastCounter(o.trace, "refills"));
    EXPECT_EQ(o.summary.refills, 1);
    EXPECT_EQ(lastCounter(o.trace, "crystals"), 1000 - 90) << "one refill bought, never more";
    EXPECT_EQ(o.summary.kept, std::max(0, lastCounter(o.trace, "kept")));
    EXPECT_EQ(o.summary.sold, std::max(0, lastCounter(o.trace, "sold")));
    EXPECT_EQ(std::max(0, lastCounter(o.trace, "raid_kept")) + std::max(0, lastCounter(o.trace, "raid_sold")), 6)
        << "every reward taken once" << qPrintable(tail(o.trace));
}

INSTANTIATE_TEST_SUITE_P(
    Demo, RiftRaidDemo,
    ::testing::Values(DemoCase{"as_shipped", "[]"}, DemoCase{"slow_game", "[]", 0.12},
                      // So slow that the engine looks at the room several times a game second,
                      // withdrawing the start offer and readying again each time: the partners
                      // still come.
                      DemoCase{"slower_game", "[]", 0.3},
                      DemoCase{"freeze_on_win", R"([{"kind":"freeze","on_enter":"rift-win","ms":20000}])"},
                      // A slower clock gives the engine many looks at the frozen win (about 30 in
                      // the 20 s): tapping it at each would pass for a stuck run and restart the game.
                      DemoCase{"freeze_on_win_many_looks", R"([{"kind":"freeze","on_enter":"rift-win","ms":20000}])", 0.2,
                               nullptr, {}, "0.2"},
                      DemoCase{"freeze_on_reward", R"([{"kind":"freeze","on_enter":"rift-reward","ms":20000}])"},
                      // Ticking "Auto BJ5" ticks "Repeat Battle" too; the room has no party repeat
                      // battle, so each single fight's reward is still taken.
                      DemoCase{"repeat_battle_ticked", "[]", kSlower, nullptr, {"--set", "chkRaidRepeat=1"}}),
    [](const ::testing::TestParamInfo<DemoCase> &i) { return std::string(i.param.name); });

namespace {

struct LeaderCase {
    const char *name;
    int partnerLeft, partnerRight, own; // BJ5 leader kinds: 0 none shown, 1 "Atk Fire", 2 "C.R Fire", 3 "C.R All"
    QStringList extra;
    int changes;  // deck teams put in
    int deckTeam; // the deck team the player's team ends as (0: never changed)
    int ownAfter;
};

void PrintTo(const LeaderCase &c, std::ostream *os) { *os << c.name; }

class RiftRaidBJ5Leader : public ::testing::TestWithParam<LeaderCase> {};

} // namespace

// The BJ5 leader ("Manage skill leader" of the BJ5 page): the player's team leads the room from the
// middle column, the two BJ5 partners stand left and right with their leaders. The first kind no
// partner provides is asked for ("Atk Fire", "C.R Fire", "C.R All" in this order) and the deck team
// chosen for it is put in through the leader's placement, once; nothing changes when the player's
// team already leads with it, when every team leads with a C.R kind, or when the kind's box is off.
TEST_P(RiftRaidBJ5Leader, TheMissingLeaderKindsDeckTeamIsPutIn)
{
    const LeaderCase &c = GetParam();
    const QJsonObject world{{"raid_bj5_leaders", 1}, {"raid_lead_p1", c.partnerLeft}, {"raid_lead_p3", c.partnerRight},
                            {"raid_lead_own", c.own}};
    const Outcome o = runRaid(world, 0, 300, kAutoBJ5 + QStringList{"--set", "chkManageSkillBJ5=1"} + c.extra, kSlower, {},
                              kSlowerScale);
    ASSERT_TRUE(o.parsed) << qPrintable(o.out) << qPrintable(tail(o.trace));
    EXPECT_EQ(o.summary.reason, "finished");
    EXPECT_EQ(std::max(0, lastCounter(o.trace, "raid_team_changes")), c.changes) << qPrintable(tail(o.trace));
    EXPECT_EQ(std::max(0, lastCounter(o.trace, "raid_deck_team")), c.deckTeam);
    const int own = lastCounter(o.trace, "raid_lead_own"); // -1: never changed
    EXPECT_EQ(own < 0 ? c.own : own, c.ownAfter);
    EXPECT_EQ(std::max(0, lastCounter(o.trace, "raid_expelled")), 0) << "the BJ5 partners stay";
    EXPECT_EQ(lastCounter(o.trace, "battles"), 3) << qPrintable(tail(o.trace));
    EXPECT_EQ(o.summary.victories, lastCounter(o.trace, "wins"));
    EXPECT_EQ(o.summary.victories, 3);
}

INSTANTIATE_TEST_SUITE_P(
    Leaders, RiftRaidBJ5Leader,
    ::testing::Values(LeaderCase{"nothing_missing", 2, 3, 1, {}, 0, 0, 1},
                      LeaderCase{"atk_fire_missing", 2, 3, 0, {}, 1, 3, 1},
                      LeaderCase{"cr_all_missing_from_team_5", 1, 2, 2, {"--set", "cbLiderBJ2=4"}, 1, 5, 3},
                      LeaderCase{"every_team_led_by_a_cr_kind", 2, 3, 3, {}, 0, 0, 3},
                      LeaderCase{"atk_fire_box_off", 2, 3, 0, {"--set", "chkLiderBJAtkFire=0"}, 0, 0, 0}),
    [](const ::testing::TestParamInfo<LeaderCase> &i) { return std::string(i.param.name); });
