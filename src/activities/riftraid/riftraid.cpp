#include "activities/riftraid/riftraid.h"

#include "activities/riftraid/assets.h"

#include "activities/common/dropsteps.h"
#include "activities/common/refill.h"
#include "activities/common/repeatbattle.h"
#include "activities/common/rewards.h"
#include "core/log.h"
#include "core/runstate.h"
#include "core/timescale.h"
#include "device/input.h"
#include "engine/bot.h"
#include "engine/stats.h"
#include "engine/watchdog.h"
#include "settings/settings.h"
#include "vision/vision.h"

#include <QMap>
#include <QSet>

namespace qv {

using namespace kit;

using namespace riftraid::assets;

namespace {

bool tapFirst(Bot &bot, std::initializer_list<TemplateSearch> searches)
{
    const QPoint p = findFirst(bot, searches);
    if (hit(p))
        bot.tapFound(p);
    return hit(p);
}

const QString kPathTimer = QStringLiteral("tmCaminhoRift");
const QString kRunTimer = QStringLiteral("tmRiftRun");
const QString kChestTimer = QStringLiteral("tmRiftChest");
const QString kExpRunTimer = QStringLiteral("tmExpRun");

bool privateRoom(Bot &bot) { return bot.settings().checked(Ctl::rPrivado); }
bool invitingNames(Bot &bot) { return privateRoom(bot) && bot.settings().index(Ctl::radioModo) == 1; }
bool autoFarm(Bot &bot) { return bot.settings().checked(Ctl::chkGatewayRift); }

void tapElement(Bot &bot)
{
    const int e = bot.settings().index(Ctl::cbRiftRaidElement);
    if (e < 0 || e > 3)
        return;
    const GamePoint p = riftraid::elementTap(e);
    bot.tapFixed(p.x, p.y);
}

// The level markers' names outlive the searches, which keep only a pointer to them.
const QList<QByteArray> &levelNames()
{
    static const QList<QByteArray> names = [] {
        QList<QByteArray> out;
        for (int n = 1; n <= 5; ++n) {
            out << QStringLiteral("RiftRaidLv%1.bmp").arg(n).toLatin1();
            out << QStringLiteral("RiftRaidLv%1a.bmp").arg(n).toLatin1();
        }
        return out;
    }();
    return names;
}

bool levelShown(Bot &bot, bool farm)
{
    for (const TemplateSearch &t : riftraid::levelMarkers(bot.settings().index(Ctl::cbRiftRaid), farm))
        if (bot.sees(t))
            return true;
    return false;
}

bool checkLevel(Bot &bot, bool farm)
{
    if (levelShown(bot, farm))
        return true;
    if (farm)
        bot.tapFixed(1033, 497);
    else
        bot.tapFixed(1011, 411);
    const GamePoint p = riftraid::levelTap(bot.settings().index(Ctl::cbRiftRaid), farm);
    bot.tapFixed(p.x, p.y);
    return levelShown(bot, farm);
}

// The party's battle-start offer, withdrawn.
void cancelStartOffer(Bot &bot)
{
    if (!bot.tapIfFound(kCancelStartAutoFarm))
        bot.tapIfFound(kCancelStart);
}

// Leaves the raid for good: grind storage or inventory full, or an interruption.
void goHome(Bot &bot)
{
    bot.state().AutoFarmAberto = false;
    bot.watchdog().VoltarInicio();
}

// Whether the reward panel has gone after its OK tap (a slow game gets a few looks).
bool rewardTaken(Bot &bot)
{
    for (int pass = 0; pass < 3; ++pass) {
        if (bot.stopped())
            return false;
        // No picture shows nothing gone.
        if (!bot.vision().ImagemBS.isNull() && !bot.sees(kOkGrind))
            return true;
        bot.waitAdb();
        bot.capture();
    }
    return !bot.stopped() && !bot.vision().ImagemBS.isNull() && !bot.sees(kOkGrind);
}

// A single fight's end is on screen (its win, its reward, the new-session question), or the room
// offers the single fight's ready button: not the party's repeat battle.
bool singleFightShown(Bot &bot)
{
    return hit(findFirst(bot, {kWin, kOkGrind, kNewSession, kOkRainbow, kOkMana, kOkShapeshift, kReady}));
}

void markRepeatStarted(Bot &bot)
{
    RunState &rs = bot.state();
    rs.SlotAutoFarm = 1;
    rs.UltimoSlotUsado = 1;
    rs.AutoFarmAberto = true;
}
} // namespace

// --- Pure parts -----------------------------------------------------------------------------------

namespace riftraid {

GamePoint elementTap(int element)
{
    static const GamePoint taps[4] = {{739, 137}, {839, 141}, {934, 142}, {1039, 142}};
    return taps[qBound(0, element, 3)];
}

GamePoint levelTap(int level, bool farm)
{
    static const GamePoint party[5] = {{948, 86}, {941, 151}, {945, 210}, {931, 272}, {931, 337}};
    static const GamePoint repeat[5] = {{936, 174}, {943, 235}, {936, 298}, {931, 361}, {927, 420}};
    const int i = qBound(0, level, 4);
    return farm ? repeat[i] : party[i];
}

QList<TemplateSearch> levelMarkers(int level, bool farm)
{
    const int i = qBound(0, level, 4);
    const QRect area = farm ? kLevelRectAutoFarm : kLevelRect;
    return {TemplateSearch{levelNames().at(2 * i).constData(), 70, area},
            TemplateSearch{levelNames().at(2 * i + 1).constData(), 70, area}};
}

int columnOffset(int column)
{
    static const int offsets[3] = {21, 436, 852};
    return offsets[qBound(1, column, 3) - 1];
}

int bj5KindToAsk(const QList<int> &provided)
{
    for (int kind = 1; kind <= 3; ++kind)
        if (!provided.contains(kind))
            return kind;
    return 0;
}

int bj5TeamToPut(const QList<int> &provided, const BJ5Choice &c)
{
    // The first missing kind decides even when its box is off: one change a look.
    switch (bj5KindToAsk(provided)) {
    case 1:
        return c.atkFire ? c.teamAtkFire : -1;
    case 2:
        return c.crFire ? c.teamCrFire : -1;
    case 3:
        return c.crAll ? c.teamCrAll : -1;
    default:
        return -1;
    }
}

GamePoint deckTeamTap(int team) { return {414, 231 + 95 * qBound(0, team, 4)}; }

int idleLimitSeconds(int minutesIndex) { return (qBound(0, minutesIndex, 4) + 1) * 60; }

bool createsParty(bool privateRoom, int privateMode) { return !privateRoom || privateMode == 1; }

} // namespace riftraid

// --- Helpers on the device ------------------------------------------------------------------------

bool VerificaLevel(Bot &bot) { return checkLevel(bot, false); }
bool VerificaLevelAutoFarm(Bot &bot) { return checkLevel(bot, true); }

void ConfirmaAbrirRaid(Bot &bot)
{
    for (int i = 0; i < 20; ++i) {
        bot.wait(1000);
        if (bot.stopped())
            return;
        bot.capture();
        if (bot.sees(kRiftScreen))
            return;
    }
}

bool VerificaPublico(Bot &bot) { return !privateRoom(bot) && bot.sees(kPublicOn); }

bool VerificaInvites(Bot &bot) { return !(invitingNames(bot) && bot.sees(kMainInviteLoose)); }

bool Verifica2Times(Bot &bot)
{
    if (!bot.settings().checked(Ctl::chkTwoTeams))
        return true;
    return !bot.sees(kAdditPlaceLeft) && !bot.sees(kAdditPlaceRight);
}

bool VerificaBJ5(Bot &bot)
{
    // "Auto BJ5" shows only for public rooms; off or hidden, nothing is required of the party.
    if (!bot.settings().checked(Ctl::chkAutoBJ5) || privateRoom(bot))
        return true;
    auto portrait = [&](int column, std::initializer_list<const char *> names) {
        const int p = riftraid::columnOffset(column);
        for (const char *n : names)
            if (bot.sees(TemplateSearch{n, 75, searchRect(p + 21, 391, p + 370, 518)}))
                return true;
        return false;
    };
    auto present = [&](int column) {
        const int p = riftraid::columnOffset(column);
        return bot.sees(TemplateSearch{"Rift-Placement.bmp", 70, searchRect(p + 338, 320, p + 379, 358)});
    };
    bool bj5[4] = {};
    for (int t = 1; t <= 3; ++t)
        bj5[t] = present(t) && portrait(t, {"Rift-Baley.bmp", "Rift-Baleya.bmp", "Rift-Baleyb.bmp"})
                 && portrait(t, {"Rift-Jansen.bmp", "Rift-Jansenb.bmp"});
    QSet<int> ready;
    for (int t = 1; t <= 3; ++t) {
        if (!bj5[t])
            continue;
        for (int c = 1; c <= 3; ++c) {
            if (c == t)
                continue;
            const int p = riftraid::columnOffset(c);
            if (!bot.sees(TemplateSearch{"RiftRaid-Ready.bmp", 30, searchRect(p + 18, 233, p + 72, 263)}))
                continue;
            if (!bj5[c]) {
                // A team that would break the line-up is expelled before the start.
                bot.tapFixed(p + 350, 245);
                bot.tapIfFound(kYesExpel);
                return false;
            }
            ready.insert(c);
        }
    }
    if (ready.size() > 1) {
        LiderBJ5(bot);
        return true;
    }
    cancelStartOffer(bot);
    return false;
}

void MudarTime(Bot &bot, int team)
{
    if (!bot.tapIfFound(kPlacemLider))
        return;
    bot.waitAdb();
    const GamePoint p = riftraid::deckTeamTap(team);
    bot.tapFixed(p.x, p.y);
    for (int i = 0; i < 2 && bot.sees(kEditDeck); ++i) {
        bot.tapFixed(p.x, p.y);
        bot.waitAdb();
    }
}

void LiderBJ5(Bot &bot)
{
    Settings &s = bot.settings();
    if (!s.checked(Ctl::chkManageSkillBJ5))
        return;
    // Other players' teams stand on a placement; the player's own team leads the room from the
    // column that shows none (its button is the leader's placement).
    QList<int> provided;
    int own = 0;
    bool allLed = true;
    for (int t = 1; t <= 3; ++t) {
        const int p = riftraid::columnOffset(t);
        const QRect area = searchRect(p + 49, 330, p + 97, 353);
        auto seen = [&](const char *name) { return bot.sees(TemplateSearch{name, 70, area}); };
        const bool fire = seen("Rift-BJ5Firelider.bmp");
        const bool all = seen("Rift-BJ5AllLider.bmp");
        allLed = allLed && (fire || all);
        int kind = 0;
        if (seen("Rift-LiderBJ1OK.bmp") || seen("Rift-LiderBJ1Bad.bmp"))
            kind = 1;
        else if (fire || seen("Rift-BJ5FireliderBad.bmp"))
            kind = 2;
        else if (all || seen("Rift-BJ5AllLiderBad.bmp"))
            kind = 3;
        if (bot.sees(TemplateSearch{"Rift-Placement.bmp", 70, searchRect(p + 338, 320, p + 379, 358)})) {
            if (kind > 0)
                provided << kind;
        } else if (kind > 0) {
            own = kind;
        }
    }
    if (allLed)
        return;
    riftraid::BJ5Choice c;
    c.atkFire = s.checked(Ctl::chkLiderBJAtkFire);
    c.crFire = s.checked(Ctl::chkLiderBJCRFire);
    c.crAll = s.checked(Ctl::chkLiderBJCRAll);
    c.teamAtkFire = s.index(Ctl::cbLiderBJ3);
    c.teamCrFire = s.index(Ctl::cbLiderBJ1);
    c.teamCrAll = s.index(Ctl::cbLiderBJ2);
    // The team already leading with the missing kind stays: the deck is not opened for nothing
    // at every look while the room fills.
    if (riftraid::bj5KindToAsk(provided) == own)
        return;
    const int team = riftraid::bj5TeamToPut(provided, c);
    if (team >= 0) {
        qv::log::info(QStringLiteral("Rift raid: BJ5 leader, deck team %1 put in").arg(team + 1));
        MudarTime(bot, team);
    }
}

void FazerInvites(Bot &bot)
{
    bot.tapIfFound(kMainInviteLoose);
    for (const QString &name : bot.settings().inviteNames()) {
        if (bot.stopped())
            return;
        if (bot.sees(kInviteSearch))
            bot.tapFixed(871, 189);
        if (bot.sees(kDoneButton))
            bot.tapFixed(903, 25);
        // Typed through adb's text input as one argument: the name never reaches a shell unquoted.
        bot.input().InputTextADB(name);
        bot.capture();
        bot.tapIfFound(kDoneButton);
        bot.tapIfFound(kInviteSearch);
        bot.wait(2000);
        bot.capture();
        for (int i = 0; i < 20 && !bot.stopped() && bot.sees(kInviteSearch); ++i) {
            bot.tapIfFound(kInviteSearch);
            bot.waitAdb();
            bot.capture();
        }
        for (int i = 0; i < 20 && !bot.stopped() && bot.sees(kInvitationSent); ++i) {
            bot.tapIfFound(kInvitationSent);
            bot.waitAdb();
            bot.capture();
        }
    }
    if (bot.sees(kInviteSearch))
        bot.tapFixed(1133, 84);
}


// --- Leader skills --------------------------------------------------------------------------------

namespace riftraid {

QList<LeaderChange> planLeaders(const QList<ColumnLeader> &columns, const QList<int> &wanted)
{
    QSet<int> provided;
    for (const ColumnLeader &c : columns)
        if (c.present && !c.own && c.current > 0)
            provided.insert(c.current);
    QMap<int, int> assigned; // column -> skill
    int covered = int(provided.size());
    for (int skill : wanted) {
        if (covered >= 3)
            break;
        if (provided.contains(skill))
            continue;
        bool done = false;
        // A team that already leads with the skill keeps it; otherwise the first that can switch.
        for (const ColumnLeader &c : columns)
            if (c.present && c.own && !assigned.contains(c.column) && c.current == skill) {
                assigned.insert(c.column, skill);
                done = true;
                break;
            }
        for (int i = 0; !done && i < columns.size(); ++i) {
            const ColumnLeader &c = columns.at(i);
            if (c.present && c.own && !assigned.contains(c.column) && c.choices.contains(skill)) {
                assigned.insert(c.column, skill);
                done = true;
            }
        }
        if (done) {
            provided.insert(skill);
            ++covered;
        }
    }
    QList<LeaderChange> changes;
    for (const ColumnLeader &c : columns) {
        const auto it = assigned.constFind(c.column);
        if (it != assigned.constEnd() && *it != c.current)
            changes << LeaderChange{c.column, *it};
    }
    return changes;
}

} // namespace riftraid

namespace {
TemplateSearch leaderSearch(const QByteArray &name, int threshold, const QRect &area)
{
    // Searches keep a pointer to the name; the names are few and made once.
    static QSet<QByteArray> names;
    const auto it = names.insert(name);
    return TemplateSearch{it->constData(), threshold, area};
}

QRect skillChoiceArea(int p) { return searchRect(p + 21, 417, p + 333, 534); }
TemplateSearch skillClose(int p) { return {"Rift-SkillClose.bmp", 30, searchRect(p + 304, 248, p + 333, 263)}; }
TemplateSearch placement(int p) { return {"Rift-Placement.bmp", 70, searchRect(p + 338, 320, p + 379, 358)}; }

int currentLeader(Bot &bot, int p)
{
    const QRect area = searchRect(p + 49, 330, p + 97, 353);
    for (int s = 1; s <= 6; ++s) {
        if (s == 1) {
            const QRect none = searchRect(p + 174, 329, p + 219, 348);
            if (bot.sees(leaderSearch("Rift-Lider0OK.bmp", 60, none)) || bot.sees(leaderSearch("Rift-Lider0Bad.bmp", 60, none)))
                return 0;
        }
        if (bot.sees(leaderSearch(QStringLiteral("Rift-Lider%1OK.bmp").arg(s).toLatin1(), 70, area))
            || bot.sees(leaderSearch(QStringLiteral("Rift-Lider%1Bad.bmp").arg(s).toLatin1(), 70, area)))
            return s;
    }
    return -1;
}
} // namespace

void RiftRaid::FRegistraLideres(Bot &bot)
{
    for (auto &column : lideres_)
        for (QPoint &p : column)
            p = {};
    bot.tapIfFound(kCancelStart);
    for (int t = 1; t <= 3 && !bot.stopped(); ++t) {
        const int p = riftraid::columnOffset(t);
        if (!bot.sees(placement(p)))
            continue;
        if (!bot.sees(skillClose(p)))
            bot.tapFixed(p + 308, 254);
        for (int s = 1; s <= 6; ++s) {
            const QPoint at = bot.find(leaderSearch(QStringLiteral("Rift-Lider%1.bmp").arg(s).toLatin1(), 75, skillChoiceArea(p)));
            if (hit(at))
                lideres_[t][s] = at;
        }
        bot.tapIfFound(skillClose(p));
    }
    RegistraLideres = false;
}

void RiftRaid::TrocarLider(Bot &bot, int column, int skill)
{
    if (skill == 99 || column < 1 || column > 3 || skill < 0 || skill > 6 || !hit(lideres_[column][skill]))
        return;
    const int p = riftraid::columnOffset(column);
    bot.tapIfFound(kCancelStart);
    if (!bot.sees(skillClose(p)))
        bot.tapFixed(p + 325, 252);
    bot.tapFixed(lideres_[column][skill].x(), lideres_[column][skill].y());
    bot.tapIfFound(skillClose(p));
}

void RiftRaid::ProcessaLideres(Bot &bot)
{
    QList<riftraid::ColumnLeader> columns;
    for (int t = 1; t <= 3; ++t) {
        const int p = riftraid::columnOffset(t);
        riftraid::ColumnLeader c;
        c.column = t;
        c.present = bot.sees(placement(p));
        c.current = c.present ? currentLeader(bot, p) : -1;
        for (int s = 1; s <= 6; ++s)
            if (hit(lideres_[t][s]))
                c.choices << s;
        // Only the player's own teams open a skill choice.
        c.own = !c.choices.isEmpty();
        columns << c;
    }
    QList<int> wanted;
    for (int s = 1; s <= 6; ++s)
        if (bot.settings().leader(s - 1))
            wanted << s;
    for (const riftraid::LeaderChange &ch : riftraid::planLeaders(columns, wanted)) {
        qv::log::info(QStringLiteral("Rift raid: team %1 leader skill %2").arg(ch.column).arg(ch.skill));
        TrocarLider(bot, ch.column, ch.skill);
    }
}

void RiftRaid::ChangeLiderRift(Bot &bot)
{
    if (RegistraLideres)
        FRegistraLideres(bot);
    ProcessaLideres(bot);
}

// --- The steps ------------------------------------------------------------------------------------

void RiftRaid::walkAgain(Bot &bot)
{
    if (bot.activePage() == Tab::RiftRaid)
        bot.timers().enable(kPathTimer);
}

void RiftRaid::runAgain(Bot &bot)
{
    if (bot.activePage() == Tab::RiftRaid)
        bot.timers().enable(kRunTimer);
}

void RiftRaid::chestAgain(Bot &bot)
{
    if (bot.activePage() == Tab::RiftRaid)
        bot.timers().enable(kChestTimer);
}

void RiftRaid::pathStep(Bot &bot)
{
    const kit::ReentryGuard once(inStep_);
    if (!once)
        return;
    RunState &rs = bot.state();
    if (!beginStep(bot, kPathTimer, StepRole::Path, 59))
        return;

    if (bot.sees(kHome))
        rs.AutoFarmAberto = false;
    if (bot.sees(kReadyOn)) {
        rs.SlotAutoFarm = 1;
        rs.AutoFarmAberto = true;
        bot.timers().enable(kRunTimer);
        return;
    }
    if (autoFarm(bot) && !rs.AutoFarmAberto) {
        AbreAutoFarm(bot);
        if (!rs.Stoped)
            walkAgain(bot);
        return;
    }
    if (rs.AutoFarmAberto) {
        if (hit(findFirst(bot, {kEndRepeat, kRepeatReplay}))) {
            bot.timers().enable(kRunTimer);
            return;
        }
        if (bot.sees(kChoiceWorldMap))
            bot.tapFixed(1025, 593);
        if (bot.sees(kChoiceDimension))
            bot.tapFixed(908, 156);
        const QPoint battle = bot.find(kAutoFarmBattle);
        if (hit(battle)) {
            tapElement(bot);
            if (VerificaLevelAutoFarm(bot))
                bot.tapIfFound(kAutoFarmBattle);
        }
        if (bot.sees(kRiftScreen)) {
            rs.SlotAutoFarm = 1;
            rs.AutoFarmAberto = true;
            bot.timers().enable(kRunTimer);
            return;
        }
    } else {
        bot.tapIfFound(kHome);
        if (bot.sees(kMasmorra)) {
            bot.tapFixed(960, 588);
        } else if (bot.sees(kBackMap) && bot.input().ArrastarTela(QStringLiteral("E"))) {
            bot.capture();
            if (bot.sees(kMasmorra))
                bot.tapFixed(960, 588);
        }
        bot.tapIfFound(kYesEnterRift);
        if (riftraid::createsParty(privateRoom(bot), bot.settings().index(Ctl::radioModo))) {
            bot.tapIfFound(kRift);
            bot.tapIfFound(kMakeParty);
            if (bot.sees(kMakePartyScreen)) {
                tapElement(bot);
                if (VerificaLevel(bot)) {
                    bot.tapFixed(944, 590);
                    rs.AutoFarmAberto = false;
                    ConfirmaAbrirRaid(bot);
                    bot.timers().enable(kRunTimer);
                    RegistraLideres = true;
                    Fails = 0;
                    return;
                }
            }
        } else {
            // Waiting to be invited: the invitation comes through the chat; no party of our own.
            bot.tapIfFound(kInviteExclamation);
            bot.tapIfFound(kAcceptInviteChat);
            if (bot.sees(kMakeParty))
                bot.tapFixed(1104, 36);
            if (bot.sees(kUnavailable))
                bot.tapFixed(640, 429);
        }
    }
    if (bot.sees(kRiftScreen)) {
        rs.AutoFarmAberto = false;
        bot.timers().enable(kRunTimer);
        RegistraLideres = true;
        return;
    }
    const QPoint refill = bot.find(kTelaRefil);
    if (hit(refill) && PreRefil(bot, refill) == RefillOutcome::WentHome)
        return;
    if (afterFreezeEnds(bot))
        return;
    if (bot.sees(kFullGrind) && bot.tapIfFound(kFullGrindNo)) {
        // The grind storage is full: nothing can be taken from the raid.
        bot.watchdog().VoltarInicio();
        return;
    }
    walkAgain(bot);
}

void RiftRaid::runStep(Bot &bot)
{
    const kit::ReentryGuard once(inStep_);
    if (!once)
        return;
    RunState &rs = bot.state();
    bot.timers().disable(kChestTimer);
    if (!beginStep(bot, kRunTimer, StepRole::Run, 71))
        return;
    if (afterFreezeEnds(bot))
        return;

    if (bot.sees(kLeaderSkillMsg))
        bot.tapIfFound(kYesStartBattle);
    bot.tapIfFound(kLevelUp);

    if (bot.sees(kRiftScreen) && !roomStartChecks(bot))
        return;
    if (bot.sees(kMakePartyScreenTop)) {
        bot.timers().enable(kPathTimer);
        return;
    }
    // "Repeat Battle" sends every chest look back here as a repeat battle; in a room without the
    // party's repeat battle the single fight's end is taken as usual.
    if (rs.AutoFarmAberto && !autoFarm(bot) && singleFightShown(bot))
        rs.AutoFarmAberto = false;
    if (rs.AutoFarmAberto) {
        runRepeat(bot);
        return;
    }
    runParty(bot);
}

// Run step 2: the room is open. False when the step has ended.
bool RiftRaid::roomStartChecks(Bot &bot)
{
    RunState &rs = bot.state();
    if (bot.sees(kReadyOff)) {
        bot.waitAdb();
        if (bot.stopped())
            return false;
        bot.capture();
        const QPoint off = bot.find(kReadyOff);
        if (hit(off)) {
            markRepeatStarted(bot);
            rs.AutoFarmAberto = false;
            bot.tapFound(off);
        }
    }
    const QPoint refill = bot.find(kTelaRefil);
    if (hit(refill) && bot.timers().tag(kExpRunTimer) == 0 && PreRefil(bot, refill) == RefillOutcome::WentHome)
        return false;
    const QPoint raidRefill = bot.find(kRaidRefill);
    if (hit(raidRefill) && PreRefilRaid(bot, raidRefill) == RefillOutcome::WentHome)
        return false;
    if (autoFarm(bot)) {
        const QPoint solo = findFirst(bot, {kStartSolo, kStartSolob});
        if (hit(solo)) {
            VerificaRepeatBattlex30(bot);
            bot.tapFound(solo);
            markRepeatStarted(bot);
            if (bot.sees(kInventorySpace)) {
                bot.tapFixed(749, 479);
                goHome(bot);
                return false;
            }
            rs.AutoFarmAtual = bot.activePage();
            if (ExecutaSegundoPlano(bot))
                return false;
        }
    } else {
        // A start offer withdrawn for want of BJ5 teams (and the ready tap that made it) is no
        // progress: the room still counts as idle, so a room that never gets them is left.
        const int idle = rs.TempoParado;
        const bool bj5 = VerificaBJ5(bot);
        bj5Missing_ = !bj5;
        if (!bj5)
            rs.TempoParado = idle;
        if ((bj5 && VerificaPublico(bot) && Verifica2Times(bot)) || (privateRoom(bot) && VerificaInvites(bot))) {
            if (bot.tapIfFound(kReadyOn))
                markRepeatStarted(bot);
        }
    }
    if (bot.sees(kInventorySpace)) {
        bot.tapFixed(749, 479);
        goHome(bot);
        return false;
    }
    if (bot.sees(kNeed6Mobs))
        bot.tapFixed(622, 426);
    return true;
}

void RiftRaid::runRepeat(Bot &bot)
{
    RunState &rs = bot.state();
    if (rs.SlotAutoFarm > 10)
        rs.SlotAutoFarm = qMax(1, rs.UltimoSlotUsado);
    if (autoFarm(bot))
        runSolo(bot);
    else {
        if (bot.sees(kRepeatReward)) {
            if (ProcessaFimAutoFarmRaid(bot, rs.SlotAutoFarm)) {
                rs.UltimoSlotUsado = rs.SlotAutoFarm;
                ++rs.SlotAutoFarm;
            } else {
                rs.TempoParado = 0;
                bot.wait(5000);
            }
        } else {
            bot.tapIfFound(kRepeatChest);
        }
        if (bot.sees(kRepeatResults)) {
            rs.TempoParado = 0;
            AutoFarmRunsRaid(bot);
            for (; rs.SlotAutoFarm <= 12 && !bot.stopped(); ++rs.SlotAutoFarm)
                if (!ProcessaFimAutoFarmRaid(bot, rs.SlotAutoFarm))
                    break;
            rs.TempoParado = 0;
            if (interruptPending(bot) || bot.sees(kRepeatInventory)) {
                leaveAtSafePoint(bot, 1138, 92);
                return;
            }
            if (bot.sees(kRepeatLost))
                ++Fails;
            const QPoint ok = bot.find(kOkEndRuns);
            if (hit(ok)) {
                rs.AutoFarmAberto = false;
                rs.SlotAutoFarm = 1;
                rs.UltimoSlotUsado = 1;
                bot.tapFound(ok);
            }
        }
    }
    if (bot.sees(kRewardsToSort))
        bot.tapFixed(528, 434);
    runAgain(bot);
}

// The solo repeat battle, watched like the dungeon's: the end, the result list, the replay.
void RiftRaid::runSolo(Bot &bot)
{
    RunState &rs = bot.state();
    if (bot.sees(kEndRepeat)) {
        if (bot.settings().checked(Ctl::chkRepeatBattlex30) || !ProcessaFimAutoFarm(bot, rs.SlotAutoFarm)) {
            rs.TempoParado = 0;
            bot.wait(5000);
        } else {
            ++rs.SlotAutoFarm;
        }
    }
    bot.tapIfFound(kRepeatSiege);
    bot.tapIfFound(kRepeatDefeat);
    const QPoint replay = bot.find(kRepeatReplay);
    if (!hit(replay))
        return;
    rs.TempoParado = 0;
    for (; rs.SlotAutoFarm <= 40 && !bot.stopped(); ++rs.SlotAutoFarm)
        if (!ProcessaFimAutoFarm(bot, rs.SlotAutoFarm))
            break;
    if (interruptPending(bot)) {
        leaveAtSafePoint(bot, 1187, 89);
        return;
    }
    if (bot.sees(kInventorySpace)) {
        leaveAtSafePoint(bot, 749, 479);
        return;
    }
    for (int i = 0; i < 20 && !bot.stopped(); ++i) {
        if (!bot.tapIfFound(kRepeatReplay))
            break;
        rs.SlotAutoFarm = 1;
        if (!bot.sees(kRepeatReplay))
            break;
    }
}

void RiftRaid::runParty(Bot &bot)
{
    RunState &rs = bot.state();
    Settings &s = bot.settings();
    const QPoint refill = bot.find(kTelaRefil);
    if (hit(refill)) {
        if (PreRefil(bot, refill) == RefillOutcome::WentHome)
            return;
        if (afterFreezeEnds(bot))
            return;
    }
    // The fight has ended in a win.
    if (hit(findFirst(bot, {kWin, kTimerEnd}))) {
        rs.TempoParado = 0;
        bot.input().HumanizarTempo();
        bot.tapFixed(456, 97);
        winTapped_.start();
        if (rs.Contar) {
            rs.Contar = false;
            ++rs.Vitoria;
            bot.stats().AtualizarStatus();
        }
        bot.timers().enable(kChestTimer);
        return;
    }
    if (bot.sees(kRunning)) {
        rs.TempoParado = 0;
        runAgain(bot);
        return;
    }
    if (bot.sees(kInviteSearch))
        bot.tapFixed(1133, 84);
    if (bot.sees(kRiftScreen)) {
        if (s.checked(Ctl::chkTwoTeams))
            putSecondTeam(bot);
        if (invitingNames(bot))
            inviteNames(bot);
    }
    // Leader management runs before anyone is marked as playing.
    if (s.checked(Ctl::chkManageSkill) && bot.sees(kRiftScreen) && !bot.sees(kPlaying1) && !bot.sees(kPlaying2)
        && !bot.sees(kPlaying3))
        ChangeLiderRift(bot);
    const int idle = rs.TempoParado;
    if (bot.tapIfFound(kReady)) {
        rs.Contar = true;
        if (bj5Missing_)
            rs.TempoParado = idle;
    }
    bot.tapIfFound(kCloseMob);
    bot.tapIfFound(kCloseChat);

    const QPoint makeParty = bot.find(kMakeParty);
    if (!hit(makeParty) && !bot.sees(kRiftWide)) {
        bot.tapIfFound(kAccept);
        const QPoint lost = bot.find(kLost);
        if (hit(lost)) {
            bot.tapFound(lost);
            if (rs.Contar) {
                rs.Contar = false;
                ++rs.Derrota;
                bot.stats().AtualizarStatus();
            }
            ++Fails;
        }
        if (bot.sees(kNewSession)) {
            if (interruptPending(bot)) {
                goHome(bot);
                return;
            }
            if (s.checked(Ctl::chkRiftChangeTeam) && Fails > 0) {
                const QPoint no = findFirst(bot, {kNoNewSession, kNoNewSessionAny});
                if (hit(no)) {
                    bot.tapFound(no);
                    Fails = 0;
                    bot.timers().enable(kPathTimer);
                    return;
                }
            }
            const QPoint yes = bot.find(kYesNewSession);
            if (hit(yes)) {
                bot.input().ClicaMouseSimples(yes.x(), yes.y());
                bot.waitAdb();
                bot.capture();
                bot.timers().enable(kRunTimer);
                return;
            }
        }
        if (tapFirst(bot, {kOkKick, kOkKickb})) {
            bot.timers().enable(kPathTimer);
            return;
        }
        if (bot.sees(kPartyCancelled) && bot.tapIfFound(kOkPartyCancelled)) {
            bot.timers().enable(kPathTimer);
            return;
        }
        if (bot.sees(kOkGrind)) {
            bot.timers().enable(kChestTimer);
            return;
        }
        bot.tapIfFound(kOkHalloween);
        if (s.checked(Ctl::chkOciosidade) && rs.TempoParado >= riftraid::idleLimitSeconds(s.index(Ctl::cbOciosidade))
            && bot.sees(kRiftScreen)) {
            // Nobody has started the raid: the room is left and a new one is looked for.
            cancelStartOffer(bot);
            bot.tapIfFound(kMainScreenClose);
            bot.tapIfFound(kScreenCloseYes);
            rs.TempoParado = 0;
            bot.timers().enable(kPathTimer);
            return;
        }
        if (bot.sees(kUnavailable)) {
            bot.tapFixed(640, 429);
            bot.timers().enable(kPathTimer);
            return;
        }
        if (bot.sees(kFailedStart))
            bot.tapFixed(611, 423);
        if (bot.sees(kRunning))
            rs.TempoParado = 0;
        if (bot.sees(kExcludeLongTime)) {
            bot.tapFixed(637, 475);
            bot.timers().enable(kPathTimer);
            return;
        }
        runAgain(bot);
        return;
    }
    if (hit(makeParty))
        bot.tapFound(makeParty);
    bot.timers().enable(kPathTimer);
}

void RiftRaid::putSecondTeam(Bot &bot)
{
    const QPoint slot = findFirst(bot, {kAdditPlaceLeft, kAdditPlaceRight});
    if (!hit(slot)) {
        // Only an open public room offers the extra slot: make it public first.
        if (!privateRoom(bot) && !bot.sees(kPublicOn)) {
            bot.tapIfFound(kButtonPrivate);
            bot.tapIfFound(kButtonPublic);
            if (bot.sees(kConfPublicScreen))
                bot.tapIfFound(kConfPublicYes);
            bot.wait(2000);
        }
        return;
    }
    if (bot.tapIfFound(kPlacemLider)) {
        bot.waitAdb();
        bot.tapFixed(414, 231);
        for (int i = 0; i < 2 && bot.sees(kEditDeck); ++i) {
            bot.tapFixed(414, 231);
            bot.waitAdb();
        }
    }
    bot.tapIfFound(kAdditPlaceLeft) || bot.tapIfFound(kAdditPlaceRight);
    if (bot.tapIfFound(kYesStartBattle)) {
        bot.waitAdb();
        bot.capture();
    }
    for (int column : {1, 3}) {
        const int p = riftraid::columnOffset(column);
        const QPoint placed = bot.find(TemplateSearch{"Rift-Placement.bmp", 70, searchRect(p + 338, 320, p + 379, 358)});
        if (!hit(placed))
            continue;
        bot.tapFound(placed);
        bot.waitAdb();
        bot.tapFixed(658, 464);
        for (int i = 0; i < 2 && bot.sees(kEditDeck); ++i) {
            bot.tapFixed(658, 464);
            bot.waitAdb();
        }
        break;
    }
}

void RiftRaid::inviteNames(Bot &bot)
{
    if (!bot.sees(kMainInvite))
        return;
    FazerInvites(bot);
    bot.waitAdb();
    bot.wait(1000);
    bot.capture();
    for (int i = 0; i < 30 && !bot.stopped(); ++i) {
        bot.capture();
        bot.tapIfFound(kInvitationSent);
        if (bot.sees(kInviteSearch))
            bot.tapFixed(1133, 84);
        if (!bot.sees(kMainInvite))
            break;
        bot.waitAdb();
        bot.wait(1000);
    }
}

// A game that hangs on the win (its taps are lost) is given time: tapping it at every look would
// soon count as a stuck run, whose game restart loses the raid's reward. A game frozen for good
// is still restarted, by the tap guard a little later or by the no-progress guard.
bool RiftRaid::tapWin(Bot &bot)
{
    constexpr int kRetapMs = 4000;
    if (winTapped_.isValid() && winTapped_.elapsed() < scaledMs(kRetapMs))
        return false;
    bot.tapFixed(456, 97);
    winTapped_.start();
    return true;
}

void RiftRaid::chestStep(Bot &bot)
{
    const kit::ReentryGuard once(inStep_);
    if (!once)
        return;
    RunState &rs = bot.state();
    if (!beginStep(bot, kChestTimer, StepRole::Chest, 67))
        return;
    // "Repeat Battle" (ticked with "Auto BJ5") hands the look to the run step's repeat watch; a
    // single fight's reward is still taken here, or it would stay on screen for ever.
    if (bot.settings().checked(Ctl::chkRaidRepeat) && !singleFightShown(bot)) {
        bot.timers().enable(kRunTimer);
        rs.AutoFarmAberto = true;
        return;
    }
    if (bot.sees(kWin)) {
        rs.TempoParado = 0;
        tapWin(bot);
    } else {
        winTapped_.invalidate();
    }
    if (bot.sees(kRiftScreen)) {
        bot.timers().enable(kRunTimer);
        return;
    }
    if (bot.sees(kOkGrind)) {
        const GrindGemVerdict v = VerificaGrindGem(bot);
        const int print = dropSettingsFor(bot).print;
        if (print == 2 || (print == 1 && !v.sell))
            ScreenShotRunes(bot, !v.sell);
        if (v.sell) {
            bot.tapIfFound(kRaidSell);
            bot.tapIfFound(kYesSellGrind);
        } else if (bot.tapIfFound(kOkGrind) && rewardTaken(bot)) {
            // Counted once the game has closed the reward: a tap lost on a frozen game leaves it
            // showing, and the next look takes (and counts) it then.
            if (v.kind == 1)
                ++rs.Grinds;
            else if (v.kind == 2)
                ++rs.Gems;
            bot.stats().AtualizarStatus();
        }
        bot.timers().enable(kRunTimer);
        return;
    }
    if (bot.sees(kNewSession)) {
        if (interruptPending(bot)) {
            goHome(bot);
            return;
        }
        const QPoint yes = bot.find(kYesNewSession);
        if (hit(yes)) {
            bot.input().ClicaMouseSimples(yes.x(), yes.y());
            bot.input().HumanizarTempo();
            bot.timers().enable(kRunTimer);
            return;
        }
    }
    bot.tapIfFound(kOkRainbow);
    bot.tapIfFound(kOkMana);
    bot.tapIfFound(kOkShapeshift);
    if (bot.sees(kRiftScreen) || bot.sees(kTelaRefil)) {
        bot.timers().enable(kRunTimer);
        return;
    }
    if (bot.sees(kMakePartyAny)) {
        bot.timers().enable(kPathTimer);
        return;
    }
    bot.tapIfFound(kLost);
    if (bot.sees(kUnavailable) || bot.sees(kUnavailableAny))
        bot.tapFixed(457, 349);
    chestAgain(bot);
}

} // namespace qv
