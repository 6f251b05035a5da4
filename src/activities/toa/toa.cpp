#include "activities/toa/toa.h"

#include "activities/common/refill.h"
#include "activities/common/battlescreens.h"
#include "activities/common/rewards.h"
#include "activities/toa/assets.h"
#include "core/runstate.h"
#include "engine/bot.h"
#include "engine/framework.h"
#include "engine/watchdog.h"
#include "settings/settings.h"
#include "settings/tdm.h"


namespace qv {

using namespace toa::assets;

namespace {

const QString kPathTimer = QStringLiteral("tmCaminhoTOA");
const QString kRunTimer = QStringLiteral("tmTOARun");

const Ctl kTeamBoxes[4] = {Ctl::chkTeam1, Ctl::chkTeam2, Ctl::chkTeam3, Ctl::chkTeam4};

std::array<bool, 4> tickedTeams(const Settings &s)
{
    return {s.checked(kTeamBoxes[0]), s.checked(kTeamBoxes[1]), s.checked(kTeamBoxes[2]), s.checked(kTeamBoxes[3])};
}

bool hard(const Settings &s) { return s.index(Ctl::cbDificuldadeToa) == 1; }

} // namespace

// --- Pure parts -----------------------------------------------------------------------------------

namespace toa {

int nextTeam(int current, const std::array<bool, 4> &ticked)
{
    for (int step = 1; step <= 3; ++step) {
        const int t = ((current < 0 ? 0 : current) + step) % 4;
        if (ticked[size_t(t)])
            return t;
    }
    return -1;
}

int teamRowY(int team)
{
    static const int ys[4] = {194, 303, 409, 516};
    return team >= 0 && team < 4 ? ys[team] : ys[0];
}

} // namespace toa

// --- Helpers on the device ------------------------------------------------------------------------

void SpdFix(Bot &bot)
{
    if (!bot.tapIfFound(kSpd1x))
        bot.tapIfFound(kSpd1xRR);
    if (!bot.tapIfFound(kSpd2x))
        bot.tapIfFound(kSpd2xRR);
    if (!bot.tapIfFound(kPlayAuto) && !bot.tapIfFound(kPlayAuto2))
        bot.tapIfFound(kPlayAuto3);
    if (bot.sees(kRun) || bot.sees(kRunb) || bot.sees(kRunReroll))
        bot.state().TempoParado = 0;
}

void Toa::SelecionaTimeTOA(Bot &bot)
{
    Settings &s = bot.settings();
    const int team = s.index(Ctl::cbTimeAtual);
    if (team < 0 || team > 3 || !s.checked(kTeamBoxes[team]))
        return;
    bot.tapIfFound(kTeamsButton);
    bot.wait(1000);
    bot.capture();
    // Without the prepared-teams screen the floor starts with the team set in the game.
    if (!bot.sees(kTeamScreen))
        return;
    bot.tapFixed(150 + bot.input().Random(200), toa::teamRowY(team) + bot.input().Random(40));
}

void Toa::MudaTimeTOA(Bot &bot)
{
    Settings &s = bot.settings();
    if (bot.state().Stoped)
        return;
    const int next = toa::nextTeam(s.index(Ctl::cbTimeAtual), tickedTeams(s));
    if (next < 0)
        return;
    s.setIndex(Ctl::cbTimeAtual, next);
    SelecionaTimeTOA(bot);
}

void Toa::TrataDefeated(Bot &bot)
{
    RunState &rs = bot.state();
    const bool defeated = bot.sees(kDefeated1) || bot.sees(kDefeated2);
    if (defeated) {
        ++TOAFails;
        if (!rs.SegundoPlano)
            ++rs.Derrota;
    } else {
        TOAFails = 0;
        if (!rs.SegundoPlano)
            ++rs.Vitoria;
    }
    if (!rs.SegundoPlano)
        bot.stats().AtualizarStatus();
}

// --- The steps ------------------------------------------------------------------------------------

void Toa::walkAgain(Bot &bot)
{
    if (bot.activePage() == Tab::TOA)
        bot.timers().enable(kPathTimer);
}

void Toa::runAgain(Bot &bot)
{
    if (bot.activePage() == Tab::TOA)
        bot.timers().enable(kRunTimer);
}

// All floors cleared. In front of a repeat battle a cleared normal tower moves on to hard, and a
// cleared hard tower records the month so the trial is not played again until the next one.
void Toa::towerCleared(Bot &bot, bool fromRun)
{
    RunState &rs = bot.state();
    Settings &s = bot.settings();
    if (!rs.SegundoPlano) {
        bot.watchdog().VoltarInicio();
        return;
    }
    if (hard(s)) {
        rs.MonthTOA = GetMonthTOA();
        rs.SegundoPlano = false;
        return;
    }
    s.setIndex(Ctl::cbDificuldadeToa, 1);
    s.setText(Ctl::edtRefilTOA, QStringLiteral("9"));
    if (fromRun)
        bot.timers().enable(kPathTimer);
}

void Toa::pathStep(Bot &bot)
{
    RunState &rs = bot.state();
    Settings &s = bot.settings();
    if (!beginStep(bot, kPathTimer, StepRole::Path, 62))
        return;
    bot.tapIfFound(kHome);
    if (bot.sees(kMasmorra)) {
        bot.tapFixed(372, 634);
    } else if (bot.sees(kBackMap) && bot.input().ArrastarTela(QStringLiteral("E"))) {
        bot.capture();
        if (bot.sees(kMasmorra))
            bot.tapFixed(372, 634);
    }
    bot.tapIfFound(kChoice);
    if (bot.sees(kFloorList)) {
        const int difficulty = hard(s) ? 1 : 0;
        if (!bot.sees(kDifficulty[difficulty])) {
            bot.tapIfFound(kLevelButton);
            bot.wait(1000);
            bot.capture();
            bot.tapIfFound(difficulty == 1 ? kHard : kNormal);
        } else {
            if (!bot.tapIfFound(kReady))
                bot.tapIfFound(kReady5);
            if (bot.sees(kCleared)) {
                const bool wasBackground = rs.SegundoPlano;
                towerCleared(bot, false);
                if (!wasBackground)
                    return;
            }
        }
    }
    if (bot.sees(kBatalha)) {
        rs.ContadorGeral = 0;
        if (s.checked(Ctl::chkUseTeams))
            SelecionaTimeTOA(bot);
        bot.timers().enable(kRunTimer);
        return;
    }
    const QPoint refill = bot.find(kTelaRefil);
    if (refill.x() > 0 && refill.y() > 0 && PreRefil(bot, refill) == RefillOutcome::WentHome)
        return;
    if (afterFreezeEnds(bot))
        return;
    walkAgain(bot);
}

void Toa::runStep(Bot &bot)
{
    // A team change waits with the event loop running; the watchdog may enable this timer again
    // meanwhile, and a second step inside the first would start or count the same floor twice.
    const kit::ReentryGuard once(inRunStep_);
    if (!once)
        return;
    RunState &rs = bot.state();
    Settings &s = bot.settings();
    if (!beginStep(bot, kRunTimer, StepRole::Run, 72))
        return;

    // 1. The next floor.
    for (const TemplateSearch &next : {kNext, kNext1}) {
        const Match m = bot.find(next);
        if (!m)
            continue;
        if (interruptPending(bot) || PararTOA) {
            PararTOA = false;
            bot.tapFixed(1039, 581);
            bot.watchdog().VoltarInicio();
            return;
        }
        bot.input().HumanizarTempo();
        bot.tapFound(m.pos);
        bot.wait(1000);
        bot.capture();
        break;
    }

    // 2. The floor's preparation screen.
    if (bot.sees(kBatalha)) {
        PararTOA = false;
        if (s.checked(Ctl::chkUseTeams)) {
            if (TOAFails == 0) {
                if (bot.sees(kBossFloor)) {
                    rs.ContadorGeral = s.index(Ctl::cbTimeAtual) + 1;
                    s.setIndex(Ctl::cbTimeAtual, s.index(Ctl::cbTimeBoss));
                    SelecionaTimeTOA(bot);
                } else if (rs.ContadorGeral != 0) {
                    s.setIndex(Ctl::cbTimeAtual, rs.ContadorGeral - 1);
                    SelecionaTimeTOA(bot);
                    rs.ContadorGeral = 0;
                }
            } else {
                MudaTimeTOA(bot);
            }
            bot.capture();
        }
        UltimaRolagem = true;
        rs.Contar = true;
        if (TOAFails >= s.number(Ctl::edTOAFails)) {
            s.setChecked(Ctl::chkAutoFarmTOA, false);
            bot.watchdog().VoltarInicio();
            return;
        }
        if (const Match start = bot.find(kBatalha)) {
            if (!s.checked(Ctl::chkTOAAutoplay) || rs.SegundoPlano) {
                AutoPlay = false;
                bot.tapFound(start.pos);
            } else if (!bot.sees(kCancelToa) && !bot.sees(kCancelToab)) {
                AutoPlay = true;
                bot.tapFixed(1077, 634);
            } else {
                AutoPlay = false;
                bot.tapFixed(1082, 504);
            }
            bot.wait(1000);
            bot.capture();
        }
        answerBattleScreen(bot, BattleScreen::DontShowAgain);
        if (bot.sees(kLeaderSkill))
            bot.tapIfFound(kExpStartYes);
    }

    // 3. The prepared-teams screen left open.
    if (bot.sees(kTeamScreen))
        bot.tapFixed(546, 142);

    // 4. Out of energy.
    const QPoint refill = bot.find(kTelaRefil);
    if (refill.x() > 0 && refill.y() > 0 && PreRefil(bot, refill) == RefillOutcome::WentHome)
        return;
    if (afterFreezeEnds(bot))
        return;

    // 5-7. The floor's result. Every started floor counts once, with or without auto-play, however
    // often its result screen is seen.
    if (const Match victory = findBattleScreen(bot, BattleScreen::Victory)) {
        UltimaRolagem = true;
        if (rs.Contar) {
            rs.Contar = false;
            TrataDefeated(bot);
        }
        bot.tapFound(victory.pos);
        if (!AutoPlay) {
            bot.wait(300);
            bot.tapFound(victory.pos);
        }
        bot.wait(1000);
        bot.capture();
    }
    bot.tapIfFound(kOkFimDungeon);
    ReceberRecompensa(bot);
    if (bot.sees(kRewardAutoPlay))
        bot.tapFixed(643, 581);

    // 8. In battle.
    bot.tapIfFound(kPlayAuto);
    if (bot.sees(kRunArena))
        rs.TempoParado = 0;

    // 9. Jump to the next boss floor.
    if (s.checked(Ctl::chkBossToa) && UltimaRolagem && bot.sees(kBossButton)) {
        bot.tapFixed(640, 264);
        UltimaRolagem = false;
    }

    // 10. The tower cleared.
    if (bot.sees(kCleared)) {
        if (!rs.SegundoPlano) {
            bot.watchdog().VoltarInicio();
            return;
        }
        if (!hard(s)) {
            towerCleared(bot, true);
            return;
        }
        towerCleared(bot, true);
    }

    // 11. The minimised repeat battle has finished: leave at the next floor's end.
    if (rs.SegundoPlano && bot.sees(kBackgroundEnded)) {
        PararTOA = true;
        rs.SegundoPlano = false;
    }

    // 12.
    bot.tapIfFound(kTowerCleared);
    SpdFix(bot);
    runAgain(bot);
}

} // namespace qv
