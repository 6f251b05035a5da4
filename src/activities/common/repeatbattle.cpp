#include "activities/common/repeatbattle.h"
#include "engine/rulehooks.h"

#include "activities/common/battlescreens.h"
#include "activities/common/refill.h"
#include "activities/common/rewards.h"
#include "core/log.h"
#include "core/runstate.h"
#include "core/store.h"
#include "engine/activity.h"
#include "engine/bot.h"
#include "engine/dispatcher.h"
#include "engine/stats.h"
#include "engine/watchdog.h"
#include "settings/settings.h"
#include "settings/tdm.h"
#include "vision/screens.h"

#include <QByteArray>
#include <algorithm>
#include <memory>
#include <vector>

namespace qv {

namespace {

constexpr TemplateSearch kPortalMain{"AutoFarm-MainButton.bmp", 30, searchRect(721, 624, 757, 642)};
constexpr TemplateSearch kPortalTeleport{"AutoFarm-TeleportButton.bmp", 30, searchRect(809, 672, 851, 687)};
constexpr TemplateSearch kArenaMatch{"Arena-Match.bmp", 30, searchRect(156, 156, 201, 178)};
constexpr TemplateSearch kArenaEntrar{"Arena-Entrar.bmp", 50, searchRect(397, 344, 424, 362)};
constexpr TemplateSearch kArenaEntrarb{"Arena-Entrarb.bmp", 50, searchRect(397, 344, 424, 362)};
constexpr TemplateSearch kLostRunX30{"AutoFarm-LostRunx30.bmp", 50, searchRect(475, 272, 532, 282)};
constexpr TemplateSearch kLostRun{"AutoFarm-LostRun.bmp", 30, searchRect(587, 501, 640, 523)};
constexpr TemplateSearch kRiftLost{"Rift-AutoFarm-Lost.bmp", 30, searchRect(568, 247, 618, 265)};
constexpr TemplateSearch kMinimize{"AutoFarm-Minimize.bmp", 30, searchRect(1182, 92, 1198, 109)};
constexpr TemplateSearch kLeaderSkill{"LeaderSkillScreen.bmp", 10, searchRect(681, 248, 754, 263)};
constexpr TemplateSearch kExpStartYes{"ExpStartYes.bmp", 20, searchRect(491, 414, 531, 439)};
constexpr TemplateSearch kRiftStartSolob{"Rift-AutoFarm-StartSolob.bmp", 30, searchRect(1003, 554, 1045, 570)};
constexpr TemplateSearch kRiftStartSolo{"Rift-AutoFarm-StartSolo.bmp", 30, searchRect(1062, 674, 1110, 685)};
constexpr TemplateSearch kEndC1{"AutoFarm-FimSegundoPlanoc.bmp", 10, searchRect(22, 180, 65, 194)};
constexpr TemplateSearch kEndC2{"AutoFarm-FimSegundoPlanoc.bmp", 20, searchRect(22, 292, 65, 349)};
constexpr TemplateSearch kServerBattle{"Arena-ScreenServerBattle.bmp", 30, searchRect(641, 80, 665, 93)};
constexpr TemplateSearch kEndB1{"AutoFarm-FimSegundoPlanob.bmp", 10, searchRect(22, 189, 65, 231)};
constexpr TemplateSearch kEndB2{"AutoFarm-FimSegundoPlanob2.bmp", 10, searchRect(22, 292, 65, 349)};
constexpr TemplateSearch kRtaCloseSL1{"RTA-CloseSL.bmp", 20, searchRect(1126, 7, 1154, 35)};
constexpr TemplateSearch kRtaCloseSL2{"RTA-CloseSL.bmp", 20, searchRect(1139, 15, 1167, 43)};
constexpr TemplateSearch kRta2vs2{"RTA-2vs2QuickBattle.bmp", 20, searchRect(960, 607, 993, 617)};
constexpr TemplateSearch kEnd1{"AutoFarm-FimSegundoPlano.bmp", 10, searchRect(22, 189, 65, 231)};
constexpr TemplateSearch kEnd2{"AutoFarm-FimSegundoPlano2.bmp", 10, searchRect(22, 292, 65, 349)};

// Numbered pictures ("AutoFarm-Run-12.bmp"): the names live as long as the program.
const char *numbered(const char *prefix, int n)
{
    static std::vector<std::unique_ptr<QByteArray>> names;
    const QByteArray name = QByteArray(prefix) + QByteArray::number(n) + ".bmp";
    for (const auto &s : names)
        if (*s == name)
            return s->constData();
    names.push_back(std::make_unique<QByteArray>(name));
    return names.back()->constData();
}
TemplateSearch runCounter(int n) { return {numbered("AutoFarm-Run-", n), 30, searchRect(208, 158, 245, 191)}; }
TemplateSearch lostX30(int m) { return {numbered("AutoFarm-LostRunx30-", m), 50, searchRect(530, 268, 554, 288)}; }
TemplateSearch riftRunCounter(int n) { return {numbered("Rift-AutoFarm-Run-", n), 30, searchRect(374, 221, 406, 247)}; }

QString pointKey(QString device)
{
    device.replace(QLatin1Char('/'), QLatin1Char('-'));
    device.replace(QLatin1Char('\\'), QLatin1Char('-'));
    return QStringLiteral("Software/Quorvantix/Configs/") + device + QStringLiteral("/PontoAutoFarm");
}

bool portalShown(Bot &bot) { return bot.sees(kPortalMain) || bot.sees(kPortalTeleport); }

// The portal's menu is open: start its repeat battle.
void openFromPortal(Bot &bot)
{
    bot.tapFixed(715, 641);
    bot.state().AutoFarmAberto = true;
}

// A foreground activity that is not built yet is never due: handing the front to it would only
// walk home and come back, again and again.
bool frontBuilt(Bot &bot, int tab, const char *label)
{
    if (bot.activities().isBuilt(tab))
        return true;
    log::once(QStringLiteral("background-front:") + QLatin1String(label),
              QStringLiteral("%1 during the repeat battle is not built yet; the repeat battle stays in front.")
                  .arg(QLatin1String(label)));
    return false;
}

bool rtaDue(Bot &bot)
{
    return bot.settings().checked(Ctl::chkAutoFarmRTA) && GetDateSW().date() != bot.state().DateRTA
           && frontBuilt(bot, Tab::RTA, "RTA");
}

bool toaDue(Bot &bot)
{
    return bot.settings().checked(Ctl::chkAutoFarmTOA) && GetMonthTOA() != bot.state().MonthTOA
           && frontBuilt(bot, Tab::TOA, "TOA");
}

bool arenaDue(Bot &bot) { return bot.settings().checked(Ctl::chkAutoFarmArena) && frontBuilt(bot, Tab::Arena, "Arena"); }

// The farming tabs that run as a repeat battle and can be returned to.
bool farmingTab(int tab)
{
    return tab == Tab::Dungeons || tab == Tab::RiftRaid || tab == Tab::Beasts || tab == Tab::EXP || tab == Tab::Dimension;
}

void timersOffButErrors(Bot &bot)
{
    bot.timers().setAllEnabled(false);
    bot.timers().enable(QStringLiteral("tmErros"));
}

} // namespace

// --- Pure parts ---------------------------------------------------------------------------------

namespace repeatbattle {

GamePoint portalPoint(int k)
{
    static const GamePoint points[kPortalPoints] = {
        {640, 350}, {640, 200}, {490, 200}, {490, 350}, {490, 500}, {640, 500}, {790, 500},
        {790, 350}, {790, 200}, {340, 200}, {340, 350}, {340, 500}, {940, 500}, {940, 350},
        {940, 200}, {190, 200}, {190, 350}, {190, 500}, {190, 650}, {330, 650}, {470, 650},
        {1090, 500}, {1090, 350}, {640, 650}, {940, 50}, {790, 50}, {640, 50}, {490, 50},
    };
    return points[qBound(1, k, kPortalPoints) - 1];
}

GamePoint neighbourPoint(int k, int attempt)
{
    auto in = [k](std::initializer_list<int> list) { return std::find(list.begin(), list.end(), k) != list.end(); };
    const int right = in({22, 23, 24}) ? 0 : 40;
    const int left = in({16, 17, 18, 19, 28}) ? 0 : -40;
    const int down = in({6, 7, 13, 19, 20, 21, 22, 24}) ? 0 : 40;
    const int up = in({25, 26, 27, 28}) ? 0 : -40;
    const GamePoint p = portalPoint(k);
    switch (attempt) {
    case 1: return {p.x + right, p.y + down};
    case 2: return {p.x + right, p.y + up};
    case 3: return {p.x + left, p.y + up};
    default: return {p.x + left, p.y + down};
    }
}

RunTally tallyRuns(int fought, int lost)
{
    fought = std::max(0, fought);
    lost = std::clamp(lost, 0, fought);
    return {fought - lost, lost};
}

std::optional<Ctl> gatewayBox(int tab)
{
    switch (tab) {
    case Tab::Dungeons: return Ctl::chkGatewayDungeon;
    case Tab::RiftRaid: return Ctl::chkGatewayRift;
    case Tab::Beasts: return Ctl::chkGatewayBeasts;
    case Tab::EXP: return Ctl::chkGatewayExp;
    case Tab::Dimension: return Ctl::chkGatewayDim;
    default: return std::nullopt;
    }
}

QList<TemplateSearch> searches()
{
    QList<TemplateSearch> all{kPortalMain, kPortalTeleport, kArenaMatch, kArenaEntrar, kArenaEntrarb, kLostRunX30,
                              kLostRun, kRiftLost, kMinimize, kLeaderSkill, kExpStartYes, kRiftStartSolob,
                              kRiftStartSolo, kEndC1, kEndC2, kServerBattle, kEndB1, kEndB2, kRtaCloseSL1,
                              kRtaCloseSL2, kRta2vs2, kEnd1, kEnd2};
    for (int n = 1; n <= 30; ++n)
        all << runCounter(n);
    for (int m = 1; m <= 3; ++m)
        all << lostX30(m);
    for (int n = 1; n <= 10; ++n)
        all << riftRunCounter(n);
    // The result list's older layout looks for the empty-slot marker in a cell's top-left corner.
    all << TemplateSearch{"AutoFarm-SlotVazio.bmp", 30, searchRect(827, 270, 852, 295)};
    return all;
}

} // namespace repeatbattle

// --- The saved portal point -----------------------------------------------------------------------

int CarregaUltimoPonto(Bot &bot, bool *isNew)
{
    const QString key = pointKey(bot.session().Dispositivo);
    bool ok = false;
    const int k = store::value(key).toInt(&ok);
    const bool fresh = !ok || k < 1 || k > repeatbattle::kPortalPoints;
    if (fresh)
        store::setValue(key, 1);
    if (isNew)
        *isNew = fresh;
    return fresh ? 1 : k;
}

void SalvaUltimoPonto(Bot &bot, int k) { store::setValue(pointKey(bot.session().Dispositivo), k); }

bool ResetaUltimoPonto(const QString &dispositivo)
{
    const QString key = pointKey(dispositivo);
    if (!store::contains(key))
        return false;
    store::remove(key);
    return true;
}

// --- Opening through the portal --------------------------------------------------------------------

bool AbreAutoFarmDireto(Bot &bot)
{
    bool fresh = false;
    const int k = CarregaUltimoPonto(bot, &fresh);
    const GamePoint p = repeatbattle::portalPoint(k);
    bot.tapFixed(p.x, p.y);
    if (portalShown(bot)) {
        openFromPortal(bot);
        return true;
    }
    if (fresh)
        return false;
    for (int attempt = 1; attempt <= 4 && !bot.stopped(); ++attempt) {
        const GamePoint n = repeatbattle::neighbourPoint(k, attempt);
        bot.tapFixed(n.x, n.y);
        if (portalShown(bot)) {
            openFromPortal(bot);
            return true;
        }
    }
    return false;
}

void AbreAutoFarm(Bot &bot)
{
    RunState &rs = bot.state();
    if (bot.stopped() || !bot.sees(screens::kSWBatalha))
        return;
    rs.AutoFarmAberto = false;
    // A banner over the island would swallow every tap on the buildings.
    bot.watchdog().Banners();
    if (AbreAutoFarmDireto(bot))
        return;
    for (int k = 1; k <= repeatbattle::kPortalPoints; ++k) {
        if (bot.stopped())
            return;
        // Leftovers of the arena may cover the island.
        if (bot.sees(kArenaMatch))
            bot.tapFixed(1117, 101);
        if (bot.sees(kArenaEntrar) || bot.sees(kArenaEntrarb))
            bot.tapFixed(1080, 463);
        const GamePoint p = repeatbattle::portalPoint(k);
        bot.tapFixed(p.x, p.y);
        bool found = portalShown(bot);
        if (!found && !bot.sees(screens::kSWBatalha)) {
            // The tap opened some other building: look once more, then close it.
            bot.wait(500);
            bot.capture();
            found = portalShown(bot);
            if (!found)
                bot.tapFixed(3, 589);
        }
        if (found) {
            openFromPortal(bot);
            SalvaUltimoPonto(bot, k);
            return;
        }
    }
    if (bot.stopped())
        return;
    switch (bot.settings().index(Ctl::rgAutoFarm)) {
    case 1:
        // The next path step walks through the menus instead. Every tab with an "AutoFarm:" box
        // unticks its own, or its path would search the portal again forever.
        if (const auto box = repeatbattle::gatewayBox(bot.activePage())) {
            bot.settings().setChecked(*box, false);
            log::warning(QStringLiteral("The AutoFarm portal was not found; AutoFarm is switched off for this activity."));
        }
        break;
    case 2:
        log::warning(QStringLiteral("The AutoFarm portal was not found; stopping."));
        if (bot.settings().checked(Ctl::chkFecharAoParar))
            bot.game().FechaSW();
        bot.Parar();
        break;
    default:
        log::warning(QStringLiteral("The AutoFarm portal was not found; restarting the game."));
        bot.watchdog().AntiFreeze();
        break;
    }
}

// --- Counting the runs -----------------------------------------------------------------------------

void AutoFarmRuns(Bot &bot)
{
    RunState &rs = bot.state();
    int fought = 0;
    for (int n = 30; n >= 1 && !fought; --n)
        if (bot.sees(runCounter(n)))
            fought = n;
    int lost = 0;
    if (bot.settings().checked(Ctl::chkRepeatBattlex30)) {
        if (bot.sees(kLostRunX30))
            for (int m = 3; m >= 1 && !lost; --m)
                if (bot.sees(lostX30(m)))
                    lost = m;
    } else if (bot.sees(kLostRun)) {
        lost = 1;
    }
    const repeatbattle::RunTally t = repeatbattle::tallyRuns(fought, lost);
    rs.Derrota += t.defeats;
    rs.Vitoria += t.victories;
    Settings &s = bot.settings();
    if (bot.activePage() == Tab::Dimension)
        s.setNumber(Ctl::edtDimensionRuns, std::max(0, s.number(Ctl::edtDimensionRuns) - fought));
    else if (bot.activePage() == Tab::EXP)
        s.setNumber(Ctl::edtExpRuns, std::max(0, s.number(Ctl::edtExpRuns) - fought));
    bot.stats().AtualizarStatus();
}

void AutoFarmRunsRaid(Bot &bot)
{
    RunState &rs = bot.state();
    int fought = 0;
    for (int n = 10; n >= 1 && !fought; --n)
        if (bot.sees(riftRunCounter(n)))
            fought = n;
    const repeatbattle::RunTally t = repeatbattle::tallyRuns(fought, bot.sees(kRiftLost) ? 1 : 0);
    rs.Derrota += t.defeats;
    rs.Vitoria += t.victories;
    bot.stats().AtualizarStatus();
}

// --- Background mode -------------------------------------------------------------------------------

bool ExecutaSegundoPlano(Bot &bot)
{
    RunState &rs = bot.state();
    if (!arenaDue(bot) && !rtaDue(bot) && !toaDue(bot))
        return false;
    // The watchdog's main step clears AutoFarmAberto when it runs; during these waits that would
    // read as "the repeat battle has been left".
    bot.timers().disable(QStringLiteral("tmMain"));
    bot.wait(5000);
    bot.capture();
    for (int tries = 0;; ++tries) {
        if (bot.stopped() || !rs.AutoFarmAberto)
            return true;
        answerBattleScreen(bot, BattleScreen::DontShowAgain);
        if (bot.sees(kLeaderSkill))
            bot.tapIfFound(kExpStartYes);
        const Match minimise = bot.find(kMinimize);
        if (minimise) {
            bot.tapFound(minimise.pos);
            bot.wait(1000);
            bot.watchdog().Banners();
            rs.SegundoPlano = true;
            break;
        }
        bot.watchdog().Banners();
        if (tries >= 20)
            return false;
        bot.waitAdb();
        bot.capture();
        const Match refill = bot.find(screens::kTelaRefil);
        if (refill && bot.timers().tag(QStringLiteral("tmExpRun")) == 0) {
            PreRefil(bot, refill.pos);
            // Start the repeat battle again after the refill.
            if (!bot.tapIfFound(screens::kAutoFarmRepeatBattle) && !bot.tapIfFound(kRiftStartSolob))
                bot.tapIfFound(kRiftStartSolo);
            VerificaRepeatBattlex30(bot);
        }
    }

    // Minimised: the farming activity is resumed later from its tab.
    timersOffButErrors(bot);
    rs.ModuloGuardado = bot.activePage();
    if (bot.settings().checked(Ctl::chkMagicShop) && bot.sees(screens::kSWBatalha))
        bot.sideJobs().ComprarMagicShop(bot, 1);
    if (arenaDue(bot)) {
        const bool status = bot.settings().checked(Ctl::chkArenaStatus);
        if (status)
            bot.stats().SalvaStatus();
        rs.HoraArena = false;
        bot.setActivePage(Tab::Arena);
        bot.timers().enable(bot.pathTimer(Tab::Arena));
        const QString minutes = QStringLiteral("tmCalculaMinutos");
        if (status) {
            bot.timers().setTag(minutes, 0);
            bot.stats().ResetarStatus();
        } else {
            bot.timers().setTag(minutes, 2);
        }
    } else if (rtaDue(bot)) {
        ExecutaRTASegundoPlano(bot);
    } else if (toaDue(bot)) {
        ExecutaTOASegundoPlano(bot);
    } else {
        RetornoAutoFarm(bot);
    }
    return true;
}

void ExecutaRTASegundoPlano(Bot &bot)
{
    if (!rtaDue(bot)) {
        ExecutaTOASegundoPlano(bot);
        return;
    }
    bot.setActivePage(Tab::RTA);
    bot.timers().enable(bot.pathTimer(Tab::RTA));
}

void ExecutaTOASegundoPlano(Bot &bot)
{
    if (!toaDue(bot)) {
        RetornoAutoFarm(bot);
        return;
    }
    bot.setActivePage(Tab::TOA);
    bot.settings().setText(Ctl::edtRefilTOA, QStringLiteral("9"));
    bot.timers().enable(bot.pathTimer(Tab::TOA));
}

void RetornoAutoFarm(Bot &bot)
{
    RunState &rs = bot.state();
    timersOffButErrors(bot);
    rs.SegundoPlano = false;
    const int tab = rs.AutoFarmAtual;
    bot.setActivePage(tab);
    if (farmingTab(tab))
        bot.timers().enable(bot.pathTimer(tab));
}

bool VerFimAutoFarm(Bot &bot)
{
    RunState &rs = bot.state();
    const bool serverBattle = bot.sees(kEndC1) || bot.sees(kEndC2);
    if (serverBattle && bot.sees(kServerBattle)) {
        bot.tapFixed(1056, 84);
        bot.tapFixed(1140, 46);
        bot.waitAdb();
        bot.capture();
    }
    if (bot.sees(kEndB1) || bot.sees(kEndB2)) {
        if (!bot.tapIfFound(screens::kArenaClose))
            bot.tapIfFound(screens::kArenaClose2);
        if (bot.activePage() == Tab::RTA) {
            if (!bot.tapIfFound(kRtaCloseSL1))
                bot.tapIfFound(kRtaCloseSL2);
            if (bot.sees(kRta2vs2))
                bot.tapFixed(1143, 43);
        }
        bot.waitAdb();
        bot.capture();
    }
    Match end = bot.find(kEnd1);
    if (!end)
        end = bot.find(kEnd2);
    if (!end)
        return false;
    bot.tapFound(end.pos);
    const QString minutes = QStringLiteral("tmCalculaMinutos");
    for (int i = 0; i < 10 && !bot.stopped(); ++i) {
        bot.waitAdb();
        bot.capture();
        rs.SegundoPlano = false;
        if (!bot.sees(screens::kAutoFarmReplay))
            continue;
        timersOffButErrors(bot);
        if (bot.timers().tag(minutes) == 0)
            bot.stats().SalvaStatus();
        bot.timers().enable(minutes);
        const int tab = rs.AutoFarmAtual;
        bot.setActivePage(tab);
        if (farmingTab(tab))
            bot.timers().enable(bot.runTimer(tab));
        if (bot.timers().tag(minutes) != 0)
            bot.timers().setTag(minutes, 0);
        else
            bot.stats().ResetarStatus();
        return true;
    }
    return false;
}

void registerRepeatBattle()
{
    static const bool done = [] {
        // The dispatcher hands a minimised repeat battle on to the next activity in front (RTA,
        // then TOA) or back to the farming activity.
        // The RTA unit, when built, registers its own hand-over after this one and replaces it.
        registerSideJob(SideJob::BackgroundRta, [](Bot &bot, int) { ExecutaRTASegundoPlano(bot); });
        // What the arena and RTA units ask of the repeat battle while it runs behind them.
        registerRuleHook("VerFimAutoFarm", [](Bot &bot, const QPoint &) { return VerFimAutoFarm(bot); });
        registerRuleHook("ExecutaTOASegundoPlano", [](Bot &bot, const QPoint &) {
            ExecutaTOASegundoPlano(bot);
            return true;
        });
        return true;
    }();
    (void)done;
}

} // namespace qv
