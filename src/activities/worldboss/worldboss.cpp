#include "activities/worldboss/worldboss.h"

#include "activities/common/battlescreens.h"
#include "activities/common/dropsteps.h"
#include "activities/common/refill.h"
#include "activities/worldboss/assets.h"
#include "core/clock.h"
#include "core/log.h"
#include "core/runstate.h"
#include "core/store.h"
#include "engine/bot.h"
#include "engine/framework.h"
#include "engine/watchdog.h"
#include "runes/judge.h"
#include "settings/tdm.h"

#include <QObject>
#include <QRandomGenerator>
#include <map>

namespace qv::worldboss {

using namespace assets;

namespace {

// The game day on which the game had nothing more for this engine (not written to the store:
// no fight took place).
std::map<const Bot *, QDate> &nothingToday()
{
    static std::map<const Bot *, QDate> map;
    return map;
}

void rememberNothingToday(Bot &bot, const QDate &day)
{
    auto &map = nothingToday();
    if (map.find(&bot) == map.end()) {
        const Bot *key = &bot;
        QObject::connect(&bot, &QObject::destroyed, [key] { nothingToday().erase(key); });
    }
    map[&bot] = day;
}

bool nothingLeftToday(const Bot &bot, const QDate &day)
{
    const auto it = nothingToday().find(&bot);
    return it != nothingToday().end() && it->second == day;
}

Match firstOf(Bot &bot, std::initializer_list<TemplateSearch> searches)
{
    for (const TemplateSearch &s : searches)
        if (const Match m = bot.find(s))
            return m;
    return {};
}

bool inventoryFull(Bot &bot)
{
    for (const RectSearch &s : battleScreenRule(BattleScreen::InventoryFull).searches)
        if (bot.sees(toSearch(s)))
            return true;
    return false;
}

// The pop-up the game shows when it has no fight for the player: closed with these two taps.
void closeNoFight(Bot &bot)
{
    bot.tapFixed(643, 430);
    bot.wait(2000);
    bot.tapFixed(1140, 635);
}

Outcome doneOrNothing(bool fought) { return fought ? Outcome::Fought : Outcome::NoFightToday; }

} // namespace

QList<QPoint> SetaPontos()
{
    QList<QPoint> points;
    for (int y : {231, 355, 478})
        for (int x : {444, 590, 736})
            points << QPoint(x, y);
    return points;
}

QString dateKey(const QString &dispositivo)
{
    return QStringLiteral("Software/Quorvantix/Configs/") + dispositivo + QStringLiteral("/WB");
}

QDate lastFightDay(const QString &dispositivo)
{
    return QDate::fromString(store::value(dateKey(dispositivo)).toString(), Qt::ISODate);
}

bool isDue(const QString &dispositivo, const QDate &today) { return lastFightDay(dispositivo) != today; }

void AbreWB(Bot &bot)
{
    bot.state().ExecutandoWorldBoss = true;
    for (int i = 0; i < 60 && !bot.stopped(); ++i) {
        bot.tapIfFound(kHome);
        if (bot.sees(kMasmorra)) {
            bot.tapFixed(924, 376);
            return;
        }
        if (bot.sees(kBackMap) && bot.input().ArrastarTela(QStringLiteral("E"))) {
            bot.capture();
            if (bot.sees(kMasmorra))
                bot.tapFixed(924, 376);
            return;
        }
        bot.watchdog().Banners();
        bot.waitAdb();
        bot.capture();
    }
}

int VerificaRunaWB(Bot &bot)
{
    bot.capture();
    int found = 0;
    const DropSettings cfg = dropSettingsFor(bot);
    for (const QPoint &p : SetaPontos()) {
        if (bot.stopped())
            break;
        const Match m = bot.find(runeAt(p.x(), p.y()));
        if (!m)
            continue;
        ++found;
        bot.tapFound(m.pos);
        bot.wait(1000);
        bot.capture();
        bot.showStatusKey(66);
        const QString descriptor = VerificaRuna(bot);
        bot.state().TempoParado = 0; // reading a rune is progress, however long it takes
        DropJudgement judged;
        const bool keep = ProcessaFiltroRuna(cfg.filterDb, bot.session().Dispositivo, descriptor, true, &judged,
                                             &bot.state().RegraUsada);
        QString picture;
        if ((cfg.print == 1 && keep) || cfg.print == 2)
            picture = ScreenShotRunes(bot, keep);
        recordJudgedRune(bot, QStringLiteral("World Boss"), descriptor, judged, picture);
        if (keep) {
            bot.tapFixed(891, 194);
            bot.wait(1000);
        } else {
            if (const Match sell = firstOf(bot, {kSellRune, kSellRune2})) {
                bot.tapFound(sell.pos);
                bot.wait(1000);
            }
            bot.tapIfFound(kYesSellRune);
            bot.tapIfFound(kYesSellGrind);
        }
    }
    if (firstOf(bot, {kSellRune, kSellRune2}))
        bot.tapFixed(891, 194);
    return found;
}

Outcome ExecutaWB(Bot &bot)
{
    bool fought = false; // `WBExecutado`
    for (int cycle = 0; cycle < 300; ++cycle) {
        if (bot.stopped())
            return fought ? Outcome::Fought : Outcome::NotDone;
        bot.tapIfFound(kHome);
        if (bot.sees(kMasmorra))
            bot.tapFixed(924, 376);
        bot.tapIfFound(kBattle);
        if (const Match a = firstOf(bot, {kAutoAssign, kAutoAssignAny}))
            bot.tapFound(a.pos);
        if (bot.sees(kNoMonster)) {
            closeNoFight(bot);
            return doneOrNothing(fought);
        }
        if (bot.sees(kStartBattle)) {
            if (bot.sees(kSlotVazio)) {
                // The game could not fill every slot: nothing to fight with today.
                bot.tapFixed(1235, 18);
                bot.wait(2000);
                return doneOrNothing(fought);
            }
            bot.tapIfFound(kStartBattle);
        }
        if (const Match r = firstOf(bot, {kResult, kResult2, kResultAny})) {
            bot.tapFound(r.pos);
            bot.wait(4000);
        }
        if (bot.sees(kOK)) {
            bot.state().TempoParado = 0;
            VerificaRunaWB(bot);
            bot.capture();
            if (firstOf(bot, {kSellRune}))
                bot.tapFixed(891, 194);
            fought = true;
            bot.vision().ScreenShotCaminho(QStringLiteral("WorldBoss"));
            bot.tapIfFound(kOK);
        }
        if (const Match s = bot.find(kSkip)) {
            auto *rng = QRandomGenerator::global();
            bot.plainTap(s.x() + int(rng->bounded(10)), s.y() + int(rng->bounded(10)));
        }
        if (bot.sees(kFim)) {
            // Over for today. Without a fight of this visit it counts as done only from 9 o'clock
            // on, and even then it is not written down as fought.
            if (fought)
                return Outcome::Fought;
            return Clock::now().time().hour() > 8 ? Outcome::NoFightToday : Outcome::NotDone;
        }
        if (bot.sees(kFinalizado))
            return fought ? Outcome::Fought : Outcome::NotDone;
        if (bot.sees(kTalling)) {
            bot.tapFixed(643, 432);
            return fought ? Outcome::Fought : Outcome::NotDone;
        }
        if (inventoryFull(bot)) {
            bot.tapFixed(748, 465);
            closeNoFight(bot);
            return doneOrNothing(fought);
        }
        if (const Match refill = bot.find(kTelaRefil))
            PreRefil(bot, refill.pos);
        bot.waitAdb();
        bot.capture();
        bot.pump();
    }
    return fought ? Outcome::Fought : Outcome::NotDone;
}

void FecharWorldBoss(Bot &bot)
{
    for (int i = 0; i < 60 && !bot.stopped(); ++i) {
        if (bot.sees(kFinalizado))
            bot.tapFixed(1116, 48);
        bot.tapIfFound(kBackMap);
        if (bot.sees(kHome)) {
            bot.watchdog().Banners(); // the island clean for whatever runs next
            return;
        }
        bot.watchdog().Banners();
        bot.pump();
        bot.waitAdb();
        bot.capture();
    }
}

void WorldBoss(Bot &bot)
{
    if (bot.stopped() || bot.phase() != RunPhase::Running || !bot.settings().checked(Ctl::chkWB))
        return;
    const QString device = bot.session().Dispositivo;
    const QDate today = GetDateSW().date();
    if (!isDue(device, today) || nothingLeftToday(bot, today))
        return;
    bot.showStatusKey(152);
    bot.waitAdb();
    bot.capture();
    AbreWB(bot);
    const Outcome outcome = ExecutaWB(bot);
    switch (outcome) {
    case Outcome::Fought:
        store::setValue(dateKey(device), today.toString(Qt::ISODate));
        store::sync();
        log::info(QStringLiteral("world boss: fought for %1").arg(today.toString(Qt::ISODate)));
        break;
    case Outcome::NoFightToday:
        rememberNothingToday(bot, today);
        log::info(QStringLiteral("world boss: nothing to fight for %1; not tried again today, not recorded as fought")
                      .arg(today.toString(Qt::ISODate)));
        break;
    case Outcome::NotDone:
        log::info(QStringLiteral("world boss: not done; due again at the next dispatch"));
        break;
    }
    FecharWorldBoss(bot);
    bot.state().ExecutandoWorldBoss = false;
}

} // namespace qv::worldboss
