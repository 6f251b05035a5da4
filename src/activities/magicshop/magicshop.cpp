#include "activities/magicshop/magicshop.h"

#include "activities/magicshop/assets.h"
#include "core/log.h"
#include "core/runstate.h"
#include "core/translations.h"
#include "engine/bot.h"
#include "engine/framework.h"
#include "engine/watchdog.h"
#include "settings/tdm.h"

#include <QObject>
#include <QRandomGenerator>
#include <map>
#include <memory>

namespace qv::magicshop {

using namespace assets;

namespace {

const QString kClock = QStringLiteral("tmHoraMagicShop");
constexpr int kClockBaseMs = 3600000;
constexpr int kClockSpreadMs = 2700000;

// What one engine remembers between a failed visit and the next re-arm of its clock.
struct ShopMemory {
    bool lastVisitFailed = false;
    Failure lastFailure = Failure::None;
    bool retryUsed = false; // in this clock period
};

std::map<const Bot *, ShopMemory> &memories()
{
    static std::map<const Bot *, ShopMemory> map;
    return map;
}

ShopMemory &memoryOf(Bot &bot)
{
    auto &map = memories();
    auto it = map.find(&bot);
    if (it == map.end()) {
        it = map.emplace(&bot, ShopMemory{}).first;
        const Bot *key = &bot;
        QObject::connect(&bot, &QObject::destroyed, [key] { memories().erase(key); });
        // A new run starts with a clean slate: its first failed visit may be retried.
        auto previous = std::make_shared<RunPhase>(bot.phase());
        QObject::connect(&bot, &Bot::phaseChanged, [key, previous](RunPhase phase) {
            if (phase == RunPhase::Running && *previous == RunPhase::Stopped) {
                const auto found = memories().find(key);
                if (found != memories().end())
                    found->second = ShopMemory{};
            }
            *previous = phase;
        });
    }
    return it->second;
}

Match firstOf(Bot &bot, std::initializer_list<TemplateSearch> searches)
{
    for (const TemplateSearch &s : searches)
        if (const Match m = bot.find(s))
            return m;
    return {};
}

bool portuguese(const QString &idioma) { return idioma == QLatin1String("PT"); }

// `opened`: the shop was open during this visit, so what covers it now is one of its own dialogs.
void closeShop(Bot &bot, bool opened)
{
    // From a fresh picture each time. The last purchase's dialog may still cover the shop (the notice
    // that crystals or mana are short closes by itself a moment later), and a shop left open leaves
    // the run with nothing it recognises until the game is restarted.
    bool closing = false;
    for (int i = 0; i < 5 && !bot.stopped(); ++i) {
        bot.capture();
        if (bot.sees(kShopScreen)) {
            bot.tapFixed(1220, 50);
            bot.wait(1000);
            closing = true;
        } else if (opened && !closing && !bot.sees(kHome)) {
            bot.wait(1000);
        } else {
            break;
        }
    }
    // Back on the island, a banner would take the taps of the activity that resumes.
    bot.capture();
    if (bot.sees(kHome))
        bot.watchdog().Banners();
}

// Three screenshots to find the chest, then up to twenty taps, each 10 px lower, until the
// building's menu opens and its shop button opens the shop.
Failure openShop(Bot &bot)
{
    Match chest;
    for (int i = 0; i < 3 && !bot.stopped(); ++i) {
        bot.capture();
        // A banner over the island hides the chest and takes the taps.
        bot.watchdog().Banners();
        chest = firstOf(bot, {kBau, kBaub, kBauc});
        if (chest)
            break;
    }
    if (bot.stopped())
        return Failure::Stopped;
    if (!chest)
        return Failure::ChestNotFound;
    // Up to 20 rounds of a chest tap and the entrance tap on an island that may not change.
    const auto allowance = bot.allowRepeats(2 * 20);
    for (int i = 1; i <= 20; ++i) {
        if (bot.stopped())
            return Failure::Stopped;
        bot.tapFound(QPoint(chest.x(), chest.y() + 10 * i));
        bot.wait(500);
        if (!bot.sees(kHome)) {
            bot.tapFixed(969, 641);
            bot.wait(500);
            if (bot.sees(kShopScreen))
                return Failure::None;
        }
    }
    return bot.stopped() ? Failure::Stopped : Failure::NeverOpened;
}

} // namespace

const QList<ItemKind> &itemKinds()
{
    static const QList<ItemKind> kinds{
        {Ctl::chkStone, {"Loja-Stone.bmp", nullptr}, false, true},
        {Ctl::chkMS, {"Loja-MS.bmp", "Loja-MSb.bmp"}, false, false},
        {Ctl::chkLS, {"Loja-LS.bmp", nullptr}, false, false},
        {Ctl::chkLD, {"Loja-LD.bmp", nullptr}, false, false},
        {Ctl::chkUS, {"Loja-US.bmp", nullptr}, false, false},
        {Ctl::chkFood, {"Loja-Food.bmp", "Loja-Foodb.bmp"}, true, false},
    };
    return kinds;
}

QPoint tilePoint(int tile)
{
    static const int xs[4] = {802, 914, 1026, 1139};
    static const int ys[3] = {201, 346, 491};
    const int i = qBound(1, tile, 12) - 1;
    return {xs[i % 4], ys[i / 4]};
}

TemplateSearch tileSearch(const ItemKind &kind, const char *file, int tile)
{
    const QPoint p = tilePoint(tile);
    if (kind.stoneArea)
        return {file, 60, searchRect(p.x() + 23, p.y() + 33, p.x() + 63, p.y() + 73)};
    return {file, 60, searchRect(p.x(), p.y(), p.x() + 33, p.y() + 22)};
}

QString failureText(Failure failure, bool willRetry, const QString &idioma)
{
    const bool pt = portuguese(idioma);
    QString why;
    switch (failure) {
    case Failure::ChestNotFound:
        why = pt ? QStringLiteral("Loja Mágica: o baú da loja não foi encontrado na ilha")
                 : QStringLiteral("Magic Shop: the shop's chest was not found on the island");
        break;
    case Failure::NeverOpened:
        why = pt ? QStringLiteral("Loja Mágica: a loja não abriu depois de 20 toques no baú")
                 : QStringLiteral("Magic Shop: the shop did not open after 20 taps on its chest");
        break;
    default:
        return {};
    }
    if (willRetry)
        why += pt ? QStringLiteral("; nova tentativa no próximo retorno à ilha.")
                  : QStringLiteral("; trying again at the next return to the island.");
    else
        why += pt ? QStringLiteral("; nova tentativa na próxima hora da loja.")
                  : QStringLiteral("; trying again at the next hourly visit.");
    return why;
}

int RastreiaECompra(Bot &bot)
{
    int bought = 0;
    for (const ItemKind &kind : itemKinds()) {
        if (!bot.settings().checked(kind.control))
            continue;
        for (int tile = 1; tile <= 12; ++tile) {
            if (bot.stopped())
                return bought;
            Match m;
            for (const char *file : kind.files)
                if (file && (m = bot.find(tileSearch(kind, file, tile))))
                    break;
            if (!m)
                continue;
            // Every tap leaves a new screenshot, so a tile shown as sold is not found again.
            bot.tapFound(m.pos);
            bot.tapIfFound(kind.food ? kBuyFood : kBuy);
            if (bot.tapIfFound(kYesBuy))
                ++bought;
            bot.state().TempoParado = 0; // a tile handled is progress
            if (kind.food && bot.sees(kMaxMonster)) {
                // Monster storage full: close its notice and go on with the next tile.
                bot.input().ClicaMouseSimples(482, 371);
                bot.input().ClicaMouseSimples(640, 475);
                bot.capture();
            }
        }
    }
    return bought;
}

Visit ComprarMagicShop(Bot &bot, int numVezes)
{
    Visit v;
    if (bot.stopped()) {
        v.failure = Failure::Stopped;
        return v;
    }
    numVezes = qMax(1, numVezes);
    bot.showStatusKey(140);
    v.failure = bot.sees(kShopScreen) ? Failure::None : openShop(bot);
    v.opened = v.failure == Failure::None;
    if (v.opened) {
        bot.wait(2000);
        bot.capture();
        for (int j = 1; j <= numVezes; ++j) {
            v.bought += RastreiaECompra(bot);
            if (j >= numVezes)
                break;
            if (bot.stopped()) {
                closeShop(bot, true);
                return v;
            }
            bot.tapFixed(1142, 138);
            bot.showStatus(QStringLiteral("Status: %1/%2").arg(j).arg(numVezes - 1));
            bot.wait(1000);
            bot.capture();
            if (bot.sees(kDontShow)) {
                bot.tapFixed(484, 369);
                bot.tapFixed(530, 478);
            }
        }
    }
    closeShop(bot, v.opened);
    log::info(v.opened ? QStringLiteral("magic shop: %1 purchase(s) from %2 offer(s)").arg(v.bought).arg(numVezes)
                       : failureText(v.failure, false, QStringLiteral("EN")));
    return v;
}

void StartaTimerMagicShop(Bot &bot)
{
    bot.state().HoraMagicShop = false;
    Timers &t = bot.timers();
    t.disable(kClock);
    t.setInterval(kClock, kClockBaseMs + int(QRandomGenerator::global()->bounded(kClockSpreadMs)));
    if (bot.settings().checked(Ctl::chkMagicShop))
        t.enable(kClock);
}

void tmHoraMagicShopTimer(Bot &bot)
{
    if (bot.settings().checked(Ctl::chkRaidExtras) && bot.activePage() == Tab::RiftRaid) {
        // Extra tasks are off while the raid runs: the visit waits for the next period, and the
        // clock keeps running towards it.
        StartaTimerMagicShop(bot);
        return;
    }
    memoryOf(bot).retryUsed = false;
    bot.state().HoraMagicShop = true;
    bot.timers().disable(kClock);
}

void serveVisit(Bot &bot, int numVezes)
{
    const Visit v = ComprarMagicShop(bot, numVezes);
    ShopMemory &m = memoryOf(bot);
    m.lastVisitFailed = v.failure == Failure::ChestNotFound || v.failure == Failure::NeverOpened;
    m.lastFailure = v.failure;
}

void serveClock(Bot &bot)
{
    ShopMemory &m = memoryOf(bot);
    StartaTimerMagicShop(bot);
    if (!m.lastVisitFailed)
        return;
    m.lastVisitFailed = false;
    const bool retry = !m.retryUsed && bot.settings().checked(Ctl::chkMagicShop);
    bot.showStatus(failureText(m.lastFailure, retry, bot.session().Idioma));
    if (retry) {
        m.retryUsed = true;
        bot.state().HoraMagicShop = true;
    }
}

bool retryPending(const Bot &bot)
{
    const auto it = memories().find(&bot);
    return it != memories().end() && it->second.lastVisitFailed && !it->second.retryUsed;
}

int refillAmount(const QString &typed)
{
    const QString digits = LimpaNumeros(typed);
    if (digits.isEmpty())
        return -1;
    bool ok = false;
    const int n = digits.left(6).toInt(&ok);
    return ok ? n : -1;
}

bool refillMagicShop(Bot &bot, int refills, QString *why)
{
    const bool ok = refills >= 0;
    if (!ok) {
        if (why)
            *why = portuguese(bot.session().Idioma) ? QStringLiteral("Nenhuma quantidade de refil foi informada.")
                                                    : QStringLiteral("No refill amount was entered.");
        return false;
    }
    ComprarMagicShop(bot, refills + 1);
    return true;
}

} // namespace qv::magicshop
