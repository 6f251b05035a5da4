#include "activities/rta/rta.h"

#include "activities/rta/assets.h"
#include "core/log.h"
#include "core/runstate.h"
#include "engine/bot.h"
#include "engine/framework.h"
#include "engine/rulehooks.h"
#include "engine/watchdog.h"
#include "settings/settings.h"
#include "settings/tdm.h"

#include <initializer_list>

namespace qv {

using namespace rta::assets;

namespace {

Match findFirst(Bot &bot, std::initializer_list<TemplateSearch> searches)
{
    for (const TemplateSearch &s : searches)
        if (const Match m = bot.find(s))
            return m;
    return {};
}

bool repeatBattleEnded(Bot &bot) { return bot.state().SegundoPlano && runRuleHook("VerFimAutoFarm", bot); }

QDate serverDay() { return GetDateSW().date(); }

} // namespace

// --- Pure parts -----------------------------------------------------------------------------------

namespace rta {

QPoint preBanCell(int n)
{
    static const int xs[8] = {201, 312, 429, 548, 660, 770, 882, 993};
    static const int ys[4] = {233, 340, 443, 557};
    if (n < 1 || n > 32)
        return {};
    return {xs[(n - 1) % 8], ys[(n - 1) / 8]};
}

QPoint elementTab(int e)
{
    static const QPoint tabs[5] = {{1115, 241}, {1116, 316}, {1107, 384}, {1108, 455}, {1105, 526}};
    return e >= 1 && e <= 5 ? tabs[e - 1] : QPoint();
}

PreBanTaps preBanTaps(int slot)
{
    PreBanTaps t;
    if (slot == kPreBanCancelled)
        return t; // the user closed the picker: nothing is banned and nothing is confirmed
    t.touch = true;
    t.confirm = true;
    const QString digits = QString::number(slot);
    t.elementTab = elementTab(digits.left(1).toInt());
    if (digits.size() >= 3)
        t.cell = preBanCell(digits.mid(1, 2).toInt());
    return t;
}

void ExecutaRTASegundoPlano(Bot &bot)
{
    auto *unit = dynamic_cast<Rta *>(&bot.activities().activity(Tab::RTA));
    if (unit && bot.settings().checked(Ctl::chkAutoFarmRTA) && unit->DateRTA != serverDay()) {
        bot.setActivePage(Tab::RTA);
        bot.timers().enable(QStringLiteral("tmRTA"));
        return;
    }
    // The background trial of ascension takes over; its unit answers this hook.
    runRuleHook("ExecutaTOASegundoPlano", bot);
}

} // namespace rta

// --- Steps ----------------------------------------------------------------------------------------

bool Rta::ownTabActive(Bot &bot) const { return bot.activePage() == Tab::RTA; }

void Rta::finishDay(Bot &bot)
{
    DateRTA = serverDay();
    bot.watchdog().VoltarInicio();
}

void Rta::countResult(Bot &bot, rta::Result r)
{
    RunState &rs = bot.state();
    if (!rs.Contar)
        return;
    rs.Contar = false;
    if (rs.SegundoPlano || RTA2vs2)
        return;
    if (r == rta::Result::Win)
        ++rs.Vitoria;
    else if (r == rta::Result::Loss)
        ++rs.Derrota;
    if (r != rta::Result::Draw)
        bot.stats().AtualizarStatus();
    Settings &s = bot.settings();
    s.setNumber(Ctl::edRTATimes, qMax(0, s.number(Ctl::edRTATimes) - 1));
}

bool Rta::twoVsTwoSwitch(Bot &bot)
{
    if (bot.settings().checked(Ctl::chkRTA2vs2) && bot.sees(kEnter2vs2))
        RTA2vs2 = true;
    return RTA2vs2;
}

void Rta::preBan(Bot &bot)
{
    RunState &rs = bot.state();
    const rta::PreBanTaps taps = rta::preBanTaps(rs.PreBanSlot);
    if (!taps.touch) {
        const QString text = ptOrEn(QString::fromUtf8("Pré-ban cancelado: nada foi banido."),
                                    QStringLiteral("Pre-ban cancelled: nothing was banned."));
        bot.showStatus(text);
        log::once(QStringLiteral("rta-preban-cancelled"), text);
        rs.TempoParado = 0; // the game bans by itself when its time runs out
        return;
    }
    bot.wait(1000);
    if (!taps.elementTab.isNull())
        bot.tapFixed(taps.elementTab.x(), taps.elementTab.y());
    if (!taps.cell.isNull())
        bot.tapFixed(taps.cell.x(), taps.cell.y());
    bot.wait(2000);
    bot.tapFixed(640, 671);
}

void Rta::SelecionarLider(Bot &bot)
{
    static const QPoint full[5] = {{214, 183}, {214, 319}, {341, 188}, {342, 305}, {472, 248}};
    static const QPoint withEmpty[5] = {{195, 245}, {323, 191}, {331, 310}, {453, 191}, {463, 613}};
    const QPoint *points = bot.sees(kCampoVazio) ? withEmpty : full;
    for (int i = 0; i < 5 && !bot.stopped(); ++i) {
        bot.tapFixed(points[i].x(), points[i].y());
        if (findFirst(bot, {kLeaderAll, kLeaderPVP, kLeaderAllb, kLeaderPVPb})) {
            bot.tapIfFound(kOKSelectLeader);
            break;
        }
    }
    bot.tapIfFound(kOKSelectLeader);
}

void Rta::UsaSkill(Bot &bot)
{
    if (const Match m = bot.find(kAlvoMeuDeck)) {
        bot.tapFound(QPoint(m.x(), m.y() + 130));
        return;
    }
    static const QPoint enemies[4] = {{391, 232}, {606, 211}, {804, 201}, {1001, 260}};
    for (int k = 0; k < 4; ++k) {
        if (!bot.sees(kAlvoFora[k])) {
            bot.tapFixed(enemies[k].x(), enemies[k].y());
            return;
        }
    }
}

void Rta::pickPhase(Bot &bot)
{
    if (pontosGlobais().PointRTA[0].isNull()) // the headless runner has not filled the table
        SetaPontosGlobais();
    const auto &points = pontosGlobais().PointRTA;
    while (MobRTA <= 15 && !bot.stopped()) {
        const QPoint p = points[MobRTA - 1];
        bot.tapFixed(p.x(), p.y());
        ++MobRTA;
        bot.capture();
        if (bot.sees(kCantUseSameMonster))
            bot.tapFixed(643, 430);
        if (bot.sees(kExceededStar))
            bot.tapFixed(640, 433);
        if (bot.tapIfFound(kOKSelectMonster))
            return;
        if (bot.sees(kBan) || !bot.sees(kSelectMonster))
            return;
    }
}

void Rta::pathStep(Bot &bot)
{
    if (!beginStep(bot, QStringLiteral("tmRTA"), StepRole::Path, 61))
        return;
    RunState &rs = bot.state();
    Settings &s = bot.settings();

    if (findFirst(bot, {kBattleScreen, kBattleScreenb})) {
        bot.timers().enable(QStringLiteral("tmRTABattle"));
        return;
    }
    bot.tapIfFound(kSWBatalha);

    if (!SpecialLeague) {
        if (bot.sees(kSLConfirm))
            SpecialLeague = true;
        if (bot.sees(kEnd)) {
            if (const Match ok = bot.find(kOK)) {
                bot.tapFound(ok.pos);
                if (!twoVsTwoSwitch(bot)) {
                    finishDay(bot);
                    return;
                }
            }
        }
    }
    if (SpecialLeague) {
        if (const Match m = bot.find(kSL)) {
            if (repeatBattleEnded(bot))
                return;
            bot.tapFound(m.pos);
        }
        if (const Match m = bot.find(kSLStart)) {
            if (repeatBattleEnded(bot))
                return;
            if (s.number(Ctl::edRTATimes) < 1) {
                finishDay(bot);
                return;
            }
            bot.tapFound(m.pos);
            rs.Contar = true;
            MobRTA = 1;
        }
        if (bot.sees(kSLEnd)) {
            if (const Match ok = bot.find(kSLEndOK)) {
                DateRTA = serverDay();
                bot.tapFound(ok.pos);
                bot.watchdog().VoltarInicio();
                return;
            }
        }
        if (const Match m = bot.find(kSLStartInactive)) {
            DateRTA = serverDay();
            bot.tapFound(m.pos);
            bot.watchdog().VoltarInicio();
            return;
        }
        if (bot.sees(kTelaPreBan))
            preBan(bot);
        if (!bot.tapIfFound(kNoMonsterToBan) && bot.sees(kNoMonsterToBanb))
            bot.tapFixed(638, 433);
    }
    if (RTA2vs2) {
        if (rs.SegundoPlano && findFirst(bot, {kDisabledReady, kEnabledReady, k2vs2Cancel}) && bot.sees(kFimSegundoPlano)) {
            bot.tapFixed(1108, 87);
            bot.tapFixed(1144, 44);
            bot.waitAdb();
            bot.capture();
        }
        if (repeatBattleEnded(bot)) {
            RTA2vs2 = false;
            return;
        }
        bot.tapIfFound(kEnter2vs2);
        bot.tapIfFound(k2vs2QuickBattle);
        if (bot.sees(kDisabledReady))
            rs.TempoParado = 0;
        bot.tapIfFound(kEnabledReady);
        bot.tapIfFound(kAcceptSurrender);
        if (bot.sees(kTeamDismissed))
            bot.tapFixed(639, 434);
        if (bot.sees(kMovedTitleScreen)) {
            bot.tapFixed(643, 433);
            bot.timers().disable(QStringLiteral("tmRTA"));
            bot.StartMain();
            return;
        }
    }
    if (bot.sees(kSWMasmorra)) {
        bot.tapFixed(130, 148);
    } else if (bot.sees(kBackMAP) && bot.input().ArrastarTela(QStringLiteral("E"))) {
        bot.capture();
        if (bot.sees(kSWMasmorra))
            bot.tapFixed(130, 148);
    }
    bot.tapIfFound(kBuilding);

    if (const Match m = bot.find(kMatch)) {
        if (repeatBattleEnded(bot))
            return;
        if (s.number(Ctl::edRTATimes) > 0) {
            bot.tapFound(m.pos);
            rs.Contar = true;
            MobRTA = 1;
        } else if (!twoVsTwoSwitch(bot)) {
            finishDay(bot);
            return;
        }
    }
    if (bot.sees(kSWDontShowAgain)) {
        bot.tapFixed(482, 372);
        bot.tapFixed(527, 480);
    }
    if (const Match m = findFirst(bot, {kDefeat, kDefeat2})) {
        bot.tapFound(m.pos);
        countResult(bot, rta::Result::Loss);
    }
    if (const Match m = findFirst(bot, {kVictory, kVictory2})) {
        bot.tapFound(m.pos);
        countResult(bot, rta::Result::Win);
    }
    if (bot.sees(kSelectLeader)) {
        if (RTA2vs2)
            rs.TempoParado = 0;
        else
            SelecionarLider(bot);
    }
    if (bot.sees(kSelectMonster)) {
        if (RTA2vs2)
            rs.TempoParado = 0;
        else
            pickPhase(bot);
    }
    if (bot.sees(kBan)) {
        if (RTA2vs2) {
            rs.TempoParado = 0;
        } else {
            bot.tapFixed(802, 219);
            bot.wait(1000);
            if (bot.tapIfFound(kBanOK)) {
                rs.TempoParado = 0;
                bot.wait(2000);
            }
        }
    }
    if (bot.sees(kFailed) || bot.sees(kFailLoad))
        bot.tapIfFound(kOK);
    if (bot.sees(kLeftWon)) {
        if (const Match ok = bot.find(kOK)) {
            bot.tapFound(ok.pos);
            countResult(bot, rta::Result::Win);
        }
    }
    if (rs.Contar && bot.sees(kErro)) {
        if (const Match ok = bot.find(kOK)) {
            bot.tapFound(ok.pos);
            rs.Contar = false; // the match never took place
        }
    }
    if (findFirst(bot, {kSkill, kSkill1, kRunScreenb, kRunScreen})) {
        if (bot.sees(kRunArena))
            rs.TempoParado = 0;
        else
            bot.tapIfFound(kAuto);
    }
    if (bot.sees(kTalling)) {
        rs.AutoFarmAberto = false;
        bot.watchdog().VoltarInicio();
        return;
    }
    if (bot.sees(kRankings))
        bot.tapFixed(1158, 103);
    if (bot.sees(kSupportRefreshed))
        bot.tapFixed(759, 437);
    if (const Match m = bot.find(kDrawBattle)) {
        bot.tapFound(m.pos);
        countResult(bot, rta::Result::Draw);
    }
    if (ownTabActive(bot))
        bot.timers().enable(QStringLiteral("tmRTA"));
}

void Rta::runStep(Bot &bot)
{
    if (!beginStep(bot, QStringLiteral("tmRTABattle"), StepRole::Run, 357))
        return;
    if (bot.sees(kSkill2Disp)) {
        bot.tapFixed(1082, 653);
        UsaSkill(bot);
    } else if (bot.sees(kSkill2Selec)) {
        UsaSkill(bot);
    } else if (bot.sees(kSkill2Usada)) {
        bot.tapFixed(1212, 652);
        UsaSkill(bot);
    }
    // The result is counted here too: the lobby step never sees a result tapped away here.
    const std::pair<TemplateSearch, int> ends[] = {{kDefeat, 1}, {kDefeat2, 1}, {kVictory, 0}, {kVictory2, 0},
                                                   {kDrawBattle, 2}, {kMatch, -1}};
    for (const auto &[search, result] : ends) {
        if (const Match m = bot.find(search)) {
            bot.tapFound(m.pos);
            if (result >= 0)
                countResult(bot, static_cast<rta::Result>(result));
            bot.timers().enable(QStringLiteral("tmRTA"));
            return;
        }
    }
    bot.tapIfFound(kAuto);
    if (ownTabActive(bot))
        bot.timers().enable(QStringLiteral("tmRTABattle"));
}

} // namespace qv
