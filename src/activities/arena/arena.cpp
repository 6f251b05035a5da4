#include "activities/arena/arena.h"

#include "activities/arena/assets.h"
#include "activities/common/refill.h"
#include "core/log.h"
#include "core/runstate.h"
#include "engine/bot.h"
#include "engine/dispatcher.h"
#include "engine/framework.h"
#include "engine/rulehooks.h"
#include "engine/watchdog.h"
#include "settings/settings.h"
#include "settings/tdm.h"

#include <initializer_list>

namespace qv {

using namespace arena::assets;

namespace {

Match findFirst(Bot &bot, std::initializer_list<TemplateSearch> searches)
{
    for (const TemplateSearch &s : searches)
        if (const Match m = bot.find(s))
            return m;
    return {};
}

bool tapFirst(Bot &bot, std::initializer_list<TemplateSearch> searches)
{
    const Match m = findFirst(bot, searches);
    if (m)
        bot.tapFound(m.pos);
    return m.found();
}

Match findVictory(Bot &bot) { return findFirst(bot, {kVictory, kVictory2}); }
// The combo looks for the defeat in the lower rectangle first, the ticks in the upper one.
Match findDefeat(Bot &bot) { return findFirst(bot, {kDefeat, kDefeat2}); }
Match findSkillBar(Bot &bot) { return findFirst(bot, {kSkill, kSkill1}); }

void dontShowCheck(Bot &bot)
{
    if (bot.sees(kSWDontShowAgain)) {
        bot.tapFixed(482, 372);
        bot.tapFixed(527, 480);
    }
}

// The background repeat battle's end check; only a repeat battle running behind has an end to
// report, and the repeat-battle unit answers it.
bool repeatBattleEnded(Bot &bot)
{
    return bot.state().SegundoPlano && runRuleHook("VerFimAutoFarm", bot);
}

constexpr QPoint kActionPoints[4] = {{939, 633}, {1066, 630}, {1189, 631}, {819, 633}};
constexpr int kActionOff = 4;

} // namespace

// --- Pure parts -----------------------------------------------------------------------------------

namespace arena {

int clockIntervalMs(int cbArenaTimeIndex, int randomMs)
{
    const int hours = qBound(0, cbArenaTimeIndex, 4) + 1;
    return hours * 3600000 + qBound(0, randomMs, kClockRandomMs - 1);
}

QList<ComboStep> comboPlan(const Settings &s)
{
    static const Ctl actions[6] = {Ctl::cbAction1, Ctl::cbAction2, Ctl::cbAction3,
                                   Ctl::cbAction4, Ctl::cbAction5, Ctl::cbAction6};
    static const Ctl targets[6] = {Ctl::cbTarget1, Ctl::cbTarget2, Ctl::cbTarget3,
                                   Ctl::cbTarget4, Ctl::cbTarget5, Ctl::cbTarget6};
    QList<ComboStep> plan;
    int n = 1;
    while (n <= 6) {
        const int action = s.index(actions[n - 1]);
        if (action < 0 || action >= kActionOff) {
            n += 2; // "OFF" (or nothing chosen) plays nothing and gives up the next step too
            continue;
        }
        const int target = qBound(0, s.index(targets[n - 1]), 4);
        plan << ComboStep{n, kActionPoints[action], static_cast<ComboTarget>(target)};
        ++n;
    }
    return plan;
}

QPoint targetPoint(ComboTarget t)
{
    switch (t) {
    case ComboTarget::Mob1: return {222, 498};
    case ComboTarget::Mob2: return {441, 573};
    case ComboTarget::Mob3: return {676, 585};
    case ComboTarget::Mob4: return {905, 559};
    case ComboTarget::Rival: break;
    }
    return {};
}

int defenceCount(const bool empty[4], const bool level40[4], bool countLevel40Only)
{
    int count = 4;
    bool levelTested = false;
    for (int i = 0; i < 4; ++i) {
        if (empty[i]) {
            --count;
        } else if (countLevel40Only) {
            levelTested = true;
            if (!level40[i])
                --count;
        }
    }
    return levelTested && count == 0 ? 1 : count;
}

void StartaTimerArena(Bot &bot)
{
    Timers &t = bot.timers();
    const QString clock = QStringLiteral("tmHoraArena");
    bot.state().HoraArena = false;
    t.disable(clock);
    t.setInterval(clock, clockIntervalMs(bot.settings().index(Ctl::cbArenaTime), bot.input().Random(kClockRandomMs)));
    if (bot.settings().checked(Ctl::chkPlayArena))
        t.enable(clock);
}

void tmHoraArenaTimer(Bot &bot)
{
    // With "Disable extra tasks" on the rift raid page the visit is put off by one interval. The
    // re-armed clock keeps running; only a clock that raised the flag stops until the next arming.
    if (bot.settings().checked(Ctl::chkRaidExtras) && bot.activePage() == Tab::RiftRaid) {
        StartaTimerArena(bot);
        return;
    }
    bot.state().HoraArena = true;
    bot.timers().disable(QStringLiteral("tmHoraArena"));
}

} // namespace arena

// --- Helpers on the device ------------------------------------------------------------------------

bool Arena::ownTabActive(Bot &bot) const { return bot.activePage() == Tab::Arena; }

void Arena::home(Bot &bot) { bot.watchdog().VoltarInicio(); }

bool Arena::VerificaConviteArena(Bot &bot)
{
    const Settings &s = bot.settings();
    if (s.checked(Ctl::chkServerBattle) || s.text(Ctl::edtRefilArena).toInt() > 0)
        return true;
    return !(bot.sees(kWing0) && !bot.sees(kWing10));
}

int Arena::VerificaSlotsArena(Bot &bot)
{
    bot.showStatus(ptOrEn(QStringLiteral("Contando monstros da defesa..."), QStringLiteral("Counting defense monsters...")));
    const bool levelOnly = bot.settings().checked(Ctl::chkContarFarm);
    bool empty[4] = {}, level40[4] = {};
    for (int i = 0; i < 4; ++i) {
        empty[i] = bot.sees(kSlotVazio[i]);
        if (!empty[i] && levelOnly)
            level40[i] = bot.sees(kLv40[i]);
    }
    return arena::defenceCount(empty, level40, levelOnly);
}

bool Arena::battleEnded(Bot &bot) { return findVictory(bot) || findFirst(bot, {kDefeat2, kDefeat}); }

void Arena::ClicaTarget(Bot &bot)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (bot.stopped() || battleEnded(bot))
            return;
        if (const Match m = findFirst(bot, {kTargetG, kTargetY, kTargetR})) {
            bot.tapFound(QPoint(m.x(), m.y() + 120));
            return;
        }
        bot.waitAdb();
        bot.capture();
    }
    // No marker: sweep the places where the rival's monsters stand while the turn lasts.
    static const QPoint sweep[] = {{425, 262}, {607, 238}, {794, 244}, {991, 278}, {680, 229}, {506, 237}, {916, 259}};
    for (const QPoint &p : sweep) {
        if (bot.stopped() || !findSkillBar(bot))
            return;
        bot.tapFixed(p.x(), p.y());
    }
}

void Arena::SpdFixArena(Bot &bot)
{
    bot.tapIfFound(kSpd1x);
    bot.tapIfFound(kSpd2x);
    tapFirst(bot, {kPlayAuto, kPlayAuto2});
}

void Arena::ActionSkills(Bot &bot)
{
    const QList<arena::ComboStep> plan = arena::comboPlan(bot.settings());
    for (const arena::ComboStep &step : plan) {
        for (int idle = 0; idle < 60; ++idle) {
            if (bot.stopped() || battleEnded(bot))
                return;
            if (findSkillBar(bot)) {
                bot.tapFixed(step.action.x(), step.action.y());
                if (step.target == arena::ComboTarget::Rival)
                    ClicaTarget(bot);
                else
                    bot.tapFixed(arena::targetPoint(step.target).x(), arena::targetPoint(step.target).y());
                bot.waitAdb();
                bot.capture();
                break;
            }
            bot.waitAdb();
            bot.capture();
        }
    }
    // The combo is over: the rest of the battle plays itself.
    bool autoFound = tapFirst(bot, {kPlayAuto, kPlayAuto2});
    while (autoFound && !bot.stopped()) {
        if (battleEnded(bot))
            return;
        bot.wait(1000);
        bot.capture();
        autoFound = tapFirst(bot, {kPlayAuto, kPlayAuto2});
    }
}

void Arena::FazerRefresh(Bot &bot)
{
    const Match m = bot.find(kRefresh);
    if (!m)
        return;
    EixoYArena = kListTop;
    bot.input().ClicaMouseSimples(m.x(), m.y());
    bot.state().IsDead = false;
    bot.wait(2000);
    bot.capture();
    if (!bot.sees(kRefreshWait))
        return;
    for (int pass = 0; pass < 30 && !bot.stopped(); ++pass) {
        const bool tapped = bot.tapIfFound(kRefresh2);
        bot.wait(4000);
        bot.capture();
        if (tapped)
            break;
    }
}

void Arena::SobeListaRival(Bot &bot)
{
    const int x = 450 + bot.input().Random(400);
    bot.input().ArrastarADB(x, 346, x, 243);
    bot.wait(1000);
    bot.capture();
    if (ArenaRevenge && !ArenaRival && ++ArenaRolarRevenge > 5)
        ArenaRevenge = false;
}

void Arena::InicioListaRival(Bot &bot)
{
    const int x = 450 + bot.input().Random(400);
    bot.input().ArrastarADB(x, 146, x, 719);
    bot.wait(1000);
    bot.capture();
}

void Arena::SobeListaInterserver(Bot &bot)
{
    const int x = 450 + bot.input().Random(400);
    bot.input().ArrastarADB(x, 441, x, 334);
    bot.wait(1000);
    bot.capture();
    ++IndexArenaInterServer;
}

void Arena::FecharInterServer(Bot &bot)
{
    bot.settings().setChecked(Ctl::chkServerBattle, false);
    ArenaServerBattle = false;
    bot.tapFixed(1060, 86);
    bot.tapFixed(1140, 46);
}

void Arena::countResult(Bot &bot, bool win)
{
    RunState &rs = bot.state();
    if (!rs.Contar)
        return;
    rs.Contar = false;
    if (!bot.settings().checked(Ctl::chkArenaStatus) && ownTabActive(bot))
        return;
    if (ArenaRival)
        ++rs.Gems;
    else
        ++rs.Grinds;
    if (win)
        ++rs.Vitoria;
    else
        ++rs.Derrota;
    bot.stats().AtualizarStatus();
}

void Arena::runAgain(Bot &bot)
{
    if (ownTabActive(bot))
        bot.timers().enable(QStringLiteral("tmArenaRun"));
}

// --- Path -----------------------------------------------------------------------------------------

void Arena::pathStep(Bot &bot)
{
    if (!beginStep(bot, QStringLiteral("tmCaminhoArena"), StepRole::Path, 117))
        return;
    RunState &rs = bot.state();
    Settings &s = bot.settings();
    Timers &t = bot.timers();

    if (const Match m = bot.find(kSWBatalha)) {
        if (!VerificaConviteArena(bot)) {
            log::info(QStringLiteral("Arena: no wings and no refill allowed; no visit"));
            home(bot);
            return;
        }
        bot.tapFound(m.pos);
    }
    if (bot.sees(kSWMasmorra)) {
        bot.tapFixed(130, 148);
    } else if (bot.sees(kBackMAP) && bot.input().ArrastarTela(QStringLiteral("E"))) {
        bot.capture();
        if (bot.sees(kSWMasmorra))
            bot.tapFixed(130, 148);
    }
    tapFirst(bot, {kEntrar, kEntrarb});
    bot.tapIfFound(kCurrentRank);

    if (findFirst(bot, {kTalling, kTallingb})) {
        // The arena is counting its results: no visit now; the clock starts over unchanged.
        log::info(QStringLiteral("Arena: results are being tallied; no visit now"));
        bot.tapFixed(639, 478);
        rs.AutoFarmAberto = false;
        home(bot);
        rs.HoraArena = false;
        t.disable(QStringLiteral("tmHoraArena"));
        t.enable(QStringLiteral("tmHoraArena"));
        return;
    }
    if (s.checked(Ctl::chkAutoServerBattle) && bot.sees(kServerCountdown))
        s.setChecked(Ctl::chkServerBattle, true);

    if (bot.sees(kTelaEscolha)) {
        bot.wait(2000);
        bot.capture();
        ArenaRevenge = s.checked(Ctl::chkArenaRevenge);
        const bool rivalsLeft = bot.sees(kComRival);
        const bool amir = s.checked(Ctl::chkAtacarAmir) && s.enabled(Ctl::chkAtacarAmir);
        if ((rivalsLeft && s.checked(Ctl::chkArenaRival)) || amir) {
            EixoYArena = kListTop;
            AtacarAmir = amir && !rivalsLeft;
            bot.tapFixed(1078, 417);
            ArenaRival = true;
        } else {
            if (!s.checked(Ctl::chkArenaBattle) && !s.checked(Ctl::chkArenaRevenge)) {
                log::info(QStringLiteral("Arena: no rival left and no other list chosen"));
                home(bot);
                return;
            }
            bot.tapFixed(1068, 288);
            ArenaRival = false;
        }
    }
    bot.tapIfFound(kMudardeRTA);
    bot.tapIfFound(kInterserverResult);
    if (bot.sees(kInterserverAviso)) {
        s.setChecked(Ctl::chkServerBattle, s.checked(Ctl::chkAutoServerBattle));
        bot.tapFixed(642, 432);
    }
    if (bot.sees(kTelaPrincipal)) {
        t.enable(QStringLiteral("tmArenaRun"));
        return;
    }
    if (findFirst(bot, {kAutoFarmMainButton, kAutoFarmTeleport}))
        bot.tapFixed(4, 587);
    if (bot.sees(kArenaLeagueRewardScreen)) {
        bot.tapFixed(639, 564);
        bot.wait(2000);
    }
    bot.watchdog().Banners();
    if (ownTabActive(bot))
        t.enable(QStringLiteral("tmCaminhoArena"));
}

// --- Run ------------------------------------------------------------------------------------------

void Arena::outOfWings(Bot &bot, const QPoint &at, bool &endTick)
{
    Settings &s = bot.settings();
    const int allowance = s.text(Ctl::edtRefilArena).toInt();
    if (allowance >= 1) {
        bot.tapFound(at);
        if (RecarregaRefil(bot) == RefillOutcome::WentHome)
            endTick = true;
        return;
    }
    endTick = true;
    if (allowance < 0)
        s.setText(Ctl::edtRefilArena, QStringLiteral("0"));
    bot.tapFixed(951, 201);
    bot.tapFixed(1129, 110);
    if (bot.sees(kTelaPrincipal)) {
        for (int pass = 0; pass < 10 && !bot.stopped(); ++pass) {
            bot.capture();
            if (bot.sees(kTelaPrincipal))
                break;
            if (bot.sees(kTelaRefil)) {
                bot.tapFixed(951, 201);
                bot.tapFixed(1129, 110);
            }
            if (bot.sees(kTelaPrincipal))
                bot.tapFixed(1129, 110);
        }
    }
    log::info(QStringLiteral("Arena: wings used up and no refill left; the visit ends"));
    arena::StartaTimerArena(bot);
    if (bot.state().ExecutandoDailyQuest) {
        home(bot);
        return;
    }
    if (s.checked(Ctl::chkServerBattle)) {
        if (const Match m = bot.find(kServerBattle)) {
            ArenaServerBattle = true;
            IndexArenaInterServer = 0;
            bot.tapFound(m.pos);
            bot.timers().enable(QStringLiteral("tmArenaRun"));
            return;
        }
    }
    home(bot);
}

void Arena::workList(Bot &bot, bool &endTick)
{
    RunState &rs = bot.state();
    const Settings &s = bot.settings();
    if (rs.IsDead) {
        if (ArenaRevenge)
            rs.IsDead = false;
        else
            FazerRefresh(bot);
    }
    if (ArenaRival) {
        if (const Match m = bot.find(kTabRival)) {
            bot.tapFound(m.pos);
            EixoYArena = kListTop;
        }
    } else if (ArenaRevenge) {
        if (const Match m = bot.find(kTabHistory)) {
            ArenaRolarRevenge = 0;
            EixoYArena = kListTop;
            bot.tapFound(m.pos);
        }
    } else {
        if (!s.checked(Ctl::chkArenaBattle)) {
            home(bot);
            endTick = true;
            return;
        }
        if (const Match m = bot.find(kTabMatch)) {
            EixoYArena = kListTop;
            bot.tapFound(m.pos);
        }
    }
    if (bot.stopped()) {
        endTick = true;
        return;
    }
    if (const Match button = findFirst(bot, {attackButton(EixoYArena), attackButtonb(EixoYArena)})) {
        EixoYArenaTemp = button.y();
        if (ArenaRival && !AtacarAmir && findFirst(bot, {amirOnRow(button.y()), amirbOnRow(button.y())})) {
            EixoYArena = qMin(button.y() + 20, kListLimit); // Amir is left alone unless asked for
            return;
        }
        bot.tapFound(button.pos);
        return;
    }
    if (ArenaRival) {
        if (!bot.sees(kRivalUltimo)) {
            SobeListaRival(bot);
        } else if (s.checked(Ctl::chkAtacarAmir)) {
            AtacarAmir = true;
            InicioListaRival(bot);
            EixoYArena = kListTop;
        } else {
            ArenaRival = false;
        }
    } else if (!bot.sees(kBattleUltimo)) {
        SobeListaRival(bot);
    } else {
        FazerRefresh(bot);
    }
}

bool Arena::serverBattle(Bot &bot)
{
    if (bot.tapIfFound(kServerBattleButton))
        bot.wait(3000);
    if (bot.sees(kScreenServerBattle)) {
        if (!bot.tapIfFound(kServerBattleList)) {
            bool end = IndexArenaInterServer > 27;
            for (const TemplateSearch &e : kServerEndList)
                end = end || bot.sees(e);
            if (end) {
                FecharInterServer(bot);
                bot.timers().enable(QStringLiteral("tmCaminhoArena"));
                return true;
            }
            SobeListaInterserver(bot);
        }
    }
    bot.tapIfFound(kServerBattleStart);
    if (bot.sees(kServerAtackVictory))
        bot.tapFixed(996, 165);
    dontShowCheck(bot);
    if (bot.sees(kServerBattleInactive)) {
        FecharInterServer(bot);
        bot.timers().enable(QStringLiteral("tmCaminhoArena"));
        return true;
    }
    return false;
}

void Arena::runStep(Bot &bot)
{
    if (!beginStep(bot, QStringLiteral("tmArenaRun"), StepRole::Run, 118))
        return;
    RunState &rs = bot.state();
    Settings &s = bot.settings();
    Timers &t = bot.timers();

    if (const Match m = bot.find(kTelaRefil)) {
        bool endTick = false;
        outOfWings(bot, m.pos, endTick);
        if (endTick)
            return;
    }
    if (repeatBattleEnded(bot))
        return;
    if (s.checked(Ctl::chkAutoServerBattle) && GetDateSW().date().dayOfWeek() <= 4 && bot.sees(kServerCountdown))
        s.setChecked(Ctl::chkServerBattle, true);

    if (bot.sees(kTelaPrincipal)) {
        bool endTick = false;
        workList(bot, endTick);
        if (endTick)
            return;
    }

    if (bot.find(kBatalha)) {
        if (ArenaRival || !s.checked(Ctl::chkDefFarm)) {
            bot.tapIfFound(kBatalha);
            rs.Contar = true;
            rs.IsDead = false;
            dontShowCheck(bot);
            if (!ArenaRival) {
                bot.wait(2000);
                t.enable(QStringLiteral("tmArenaBattle"));
                return;
            }
        } else {
            int count = VerificaSlotsArena(bot);
            while (count == 0 && !bot.stopped()) { // the defence is still loading
                bot.waitAdb();
                bot.capture();
                count = VerificaSlotsArena(bot);
            }
            if (bot.stopped())
                return;
            if (s.index(Ctl::cbMobsDefFarm) + 1 >= count) {
                bot.tapIfFound(kBatalha);
                dontShowCheck(bot);
                if (bot.sees(kLeaderSkillMsg))
                    bot.tapIfFound(kYesStartBattle);
                rs.Contar = true;
                rs.IsDead = false;
                bot.wait(2000);
                t.enable(QStringLiteral("tmArenaBattle"));
                return;
            }
            tapFirst(bot, {kCancelToa, kCancelToab});
            EixoYArena = EixoYArenaTemp + 50;
            if (EixoYArena > kListLimit) {
                EixoYArena = kListLimit;
                SobeListaRival(bot);
            }
        }
    }
    bot.tapIfFound(kOKColabEvent);

    if (ArenaServerBattle && serverBattle(bot))
        return;

    if (const Match m = bot.find(kRivalFightIn)) {
        bot.tapFound(m.pos);
        if (!ArenaRival) {
            t.enable(QStringLiteral("tmArenaBattle"));
            return;
        }
    }
    bot.tapIfFound(kRivalFightOut);
    if (findFirst(bot, {kTelaBattle, kTelaBattlec})) {
        t.enable(QStringLiteral("tmArenaBattle"));
        return;
    }
    if (const Match m = findVictory(bot)) {
        bot.tapFound(m.pos);
        countResult(bot, true);
    }
    if (const Match m = findDefeat(bot)) {
        bot.tapFound(m.pos);
        rs.IsDead = true;
        countResult(bot, false);
    }
    bot.tapIfFound(kRefresh2);
    if (bot.sees(kTelaEscolha)) {
        t.enable(QStringLiteral("tmCaminhoArena"));
        return;
    }
    if (bot.tapIfFound(kDrawBattle))
        rs.IsDead = true;
    if (bot.sees(kFailLoad))
        bot.tapIfFound(kRtaOK);
    runAgain(bot);
}

// --- Battle ---------------------------------------------------------------------------------------

void Arena::chestStep(Bot &bot)
{
    if (!beginStep(bot, QStringLiteral("tmArenaBattle"), StepRole::Chest, 119))
        return;
    RunState &rs = bot.state();
    Timers &t = bot.timers();
    bot.wait(1000);
    bot.capture();

    if (const Match m = findVictory(bot)) {
        bot.tapFound(m.pos);
        t.enable(QStringLiteral("tmArenaRun"));
        countResult(bot, true);
        return;
    }
    if (const Match m = findDefeat(bot)) {
        bot.tapFound(m.pos);
        t.enable(QStringLiteral("tmArenaRun"));
        rs.IsDead = true;
        countResult(bot, false);
        return;
    }
    if (findSkillBar(bot)) {
        if (bot.settings().checked(Ctl::chkComboSkill))
            ActionSkills(bot);
        else
            tapFirst(bot, {kPlayAuto, kPlayAuto2});
    }
    if (const Match m = bot.find(kRivalFightOut); m && ArenaRival) {
        bot.tapFound(m.pos);
        bot.tapIfFound(kRivalFightOut);
        t.enable(QStringLiteral("tmArenaRun"));
        countResult(bot, true);
        return;
    }
    if (rs.TempoExecucao > 59) {
        if (const Match m = findFirst(bot, {kDraw, kDrawBattle})) {
            rs.TempoExecucao = 0;
            bot.tapFound(m.pos);
            bot.wait(2000);
            bot.tapIfFound(kClosePurchaseItemYes);
            bot.wait(2000);
            bot.tapIfFound(kDrawBattle);
            bot.wait(2000);
            bot.tapIfFound(kDrawBattle);
            t.enable(QStringLiteral("tmArenaRun"));
            rs.IsDead = true;
            return;
        }
    }
    if (bot.tapIfFound(kDrawBattle)) {
        t.enable(QStringLiteral("tmArenaRun"));
        rs.IsDead = true;
        return;
    }
    if (findFirst(bot, {kRunArena, kPlayAuto, kPlayAuto2}))
        rs.TempoParado = 0;
    SpdFixArena(bot);
    if (bot.sees(kTelaEscolha)) {
        t.enable(QStringLiteral("tmCaminhoArena"));
        return;
    }
    if (bot.sees(kFailLoad))
        bot.tapIfFound(kRtaOK);
    bot.tapIfFound(kOKColabEvent);
    if (ownTabActive(bot))
        t.enable(QStringLiteral("tmArenaBattle"));
}

} // namespace qv
