#include "activities/extra/extra.h"

#include "activities/extra/assets.h"
#include "core/clock.h"
#include "core/log.h"
#include "core/timescale.h"
#include "core/translations.h"
#include "engine/bot.h"
#include "engine/timers.h"
#include "engine/watchdog.h"
#include "settings/controls.h"
#include "settings/tdm.h"

#include <QRegularExpression>
#include <cmath>
#include <map>

namespace qv::extra {

using namespace assets;

namespace {

QString text(const QString &idioma, const char *pt, const char *en)
{
    return idioma == QLatin1String("PT") ? QString::fromUtf8(pt) : QString::fromUtf8(en);
}

// A script as stored: one line per training battle, "own enemies actions...".
const char *const kScripts[20] = {
    "3 3 1.1 3.6 2.1 1.2 2.2 1.2 1.3 1.3 1.3",
    "3 3 3.1 3.1 2.2",
    "3 3 3.6 2.1 2.2 1.2 1.3 2.3",
    "3 3 3.7 2.1 2.2 1.3 1.3 1.3 1.3 1.2 1.2 2.2 1.2",
    "3 3 3.1 2.1 2.1 1.3 1.3 2.3 1.2 1.3 1.3 2.3 1.2 1.2 3.2 1.2 2.2",
    "4 4 3.1 3.1 2.2 1.4 2.8 2.1 1.4 2.3 1.3 1.3 1.3 2.3",
    "3 3 3.1 3.1 2.1 2.2 2.3 1.3",
    "3 4 3.1 2.1 2.1 2.1 3.1 1.2 1.2 1.4 1.1 1.4 3.1 1.4",
    "4 4 3.6 2.3 2.6 2.2 1.3 2.1 2.1 1.1 2.4 1.1",
    "3 3 3.6 3.6 3.1",
    "3 3 3.6 2.2 2.1 3.2 2.8 1.1 2.3 1.2 1.2 1.3 2.8 3.6 1.3 1.3 1.3 2.3 2.3 2.8 1.3 1.3 1.3 1.3 1.3 3.6 2.3 2.8 "
    "2.3 3.3 1.3 1.3 1.3 2.8 2.3 2.3 3.6 1.3 1.3 2.8 1.3 1.3 2.3 2.3 2.8 2.3 1.3 3.6 2.3 1.3 2.8 1.3 1.3 1.3 1.3 "
    "2.3 2.3 2.8 1.3 3.6 2.3 2.8 2.3 1.3 1.3 1.3",
    "3 3 3.7 2.1 2.1 3.1 3.1 1.1 1.1 3.3 3.3 2.2 1.2 3.2 1.2",
    "3 5 3.1 3.8 3.3 1.4 1.5 2.5 1.5 3.5 1.2 1.2",
    "3 3 3.6 3.6 3.3 2.2 2.2 2.2 1.1 1.2 3.6 1.2 1.1 1.2 1.2 1.1 3.6 1.2 3.1 1.2 2.2",
    "4 4 2.2 3.1 3.2 2.4 1.4 3.4 3.9 1.4 2.4 1.4 1.3 2.3 1.3 3.3 3.3",
    "3 4 3.1 2.7 3.1 3.2 2.1 1.3 1.2 1.1 1.1",
    "3 3 3.6 2.2 2.2 2.8 1.1 1.1 2.3 1.3 2.3 1.3 1.1 1.1 3.6 1.1 2.8 1.1",
    "3 3 3.8 1.3 1.3 1.1 2.2 2.8 3.1 1.1 3.8 2.3 1.1",
    "3 3 2.3 3.3 2.8 1.3 2.1 1.1 1.1 1.1 1.2 1.1 1.1 1.1 2.8 1.1 2.2 3.2 1.2 2.2",
    "3 3 2.1 3.1 3.2 2.6 1.3 3.1 2.1",
};

bool skillBarShown(Bot &bot)
{
    return bot.sees(kSkillBar) || bot.sees(kSkillBar1) || bot.sees(kSkillBar2);
}

bool battleOver(Bot &bot)
{
    return bot.sees(kVictory) || bot.sees(kVictory2) || bot.sees(kDefeated) || bot.sees(kDefeated2);
}

// `UsaSkill`: taps the target; the action is done once the skill bar is gone (the turn passed).
bool UsaSkill(Bot &bot, const QPoint &p)
{
    if (bot.stopped() || p.isNull())
        return false;
    const int x = p.x() - bot.input().Random(12);
    const int y = p.y() - bot.input().Random(60);
    bot.plainTap(x, y);
    bot.wait(300);
    bot.capture();
    return !skillBarShown(bot);
}

// --- Special gift's rest after a missing entrance ---

struct GiftMemory {
    QDate day;
    QDateTime retryAt;
};

std::map<const Bot *, GiftMemory> &giftMemories()
{
    static std::map<const Bot *, GiftMemory> map;
    return map;
}

GiftMemory &giftMemory(Bot &bot)
{
    auto &map = giftMemories();
    auto it = map.find(&bot);
    if (it == map.end()) {
        it = map.emplace(&bot, GiftMemory{}).first;
        const Bot *key = &bot;
        QObject::connect(&bot, &QObject::destroyed, [key] { giftMemories().erase(key); });
    }
    return it->second;
}

void restGift(Bot &bot)
{
    GiftMemory &m = giftMemory(bot);
    m.day = GetDateDailyQuest().date();
    m.retryAt = Clock::now().addMSecs(scaledMs(qint64(kGiftRetryMinutes) * 60 * 1000));
}

} // namespace

// --- Mock battle ---------------------------------------------------------------------------------

Action decodeAction(double value)
{
    Action a;
    a.skill = int(std::floor(value));
    a.target = int(std::lround(10.0 * (value - a.skill)));
    return a;
}

const Stage &stageScript(int stage)
{
    static const QList<Stage> stages = [] {
        QList<Stage> out;
        for (const char *line : kScripts) {
            const QStringList w = QString::fromLatin1(line).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            Stage s;
            s.own = w.value(0).toInt();
            s.enemies = w.value(1).toInt();
            for (int i = 2; i < w.size(); ++i)
                s.actions << w[i].toDouble();
            out << s;
        }
        return out;
    }();
    static const Stage none{};
    return stage >= 1 && stage <= stages.size() ? stages.at(stage - 1) : none;
}

QList<QPoint> ownPoints(int count)
{
    if (count == 4)
        return {{300, 441}, {500, 461}, {723, 481}, {957, 468}};
    return {{356, 478}, {615, 478}, {900, 479}};
}

QList<QPoint> enemyPoints(int count)
{
    if (count == 4)
        return {{407, 148}, {634, 167}, {853, 165}, {1063, 175}};
    if (count == 5)
        return {{349, 109}, {543, 145}, {723, 130}, {895, 179}, {1067, 149}};
    return {{554, 169}, {760, 186}, {982, 181}};
}

QPoint targetPoint(const Action &a, int own, int enemies)
{
    const QList<QPoint> points = a.target <= 5 ? enemyPoints(enemies) : ownPoints(own);
    const int i = (a.target <= 5 ? a.target : a.target - 5) - 1;
    return i >= 0 && i < points.size() ? points.at(i) : QPoint();
}

bool &AvisoMockBattle()
{
    // Set when the program starts: the notice is shown at the first mock battle only.
    static bool notice = true;
    return notice;
}

int DescobreMockBattle(Bot &bot)
{
    for (int v = 1; v <= 20; ++v)
        if (bot.sees(stageTitle(v)))
            return v;
    return 0;
}

void VerificaTerceiroMob(Bot &bot, int stage)
{
    if (bot.sees(kSlotMob3))
        return;
    static const QList<int> leftSlot{2, 4, 8, 10, 11, 12, 14};
    for (int i = 0; i < 10 && !bot.stopped(); ++i) {
        if (leftSlot.contains(stage))
            bot.tapFixed(289, 494);
        else
            bot.tapFixed(404, 493);
        if (bot.sees(kSlotMob3Wide) || bot.sees(kSlotMob3Wk))
            return;
        bot.wait(1000);
        bot.capture();
    }
}

int BattleTraining(Bot &bot, const Stage &stage)
{
    int A = 0, J = 0, done = 0;
    while (A < stage.actions.size() && !bot.stopped()) {
        const Action a = decodeAction(stage.actions.at(A));
        if (battleOver(bot))
            break;
        if (skillBarShown(bot)) {
            if (a.skill == 2)
                bot.tapFixed(1066, 630);
            else if (a.skill == 3)
                bot.tapFixed(1189, 631);
            bot.wait(1000);
            if (UsaSkill(bot, targetPoint(a, stage.own, stage.enemies))) {
                ++A;
                ++done;
                J = 0;
            }
        }
        // An action that never gets its turn is given up, so the script always ends.
        if (++J >= 10) {
            ++A;
            J = 0;
        }
        bot.waitAdb();
        bot.wait(1000);
        bot.capture();
    }
    return done;
}

int MockBattle(Bot &bot)
{
    bot.state().Stoped = false;
    if (!bot.startRoutine())
        return 0;
    if (!bot.sees(kStartBattle)) {
        bot.Parar();
        bot.tell(ListaTraducao(287));
        return 0;
    }
    if (AvisoMockBattle()) {
        bot.tell(ListaTraducao(351));
        AvisoMockBattle() = false;
    }
    const int stage = DescobreMockBattle(bot);
    if (stage == 0) {
        bot.Parar();
        bot.tell(ListaTraducao(290));
        return 0;
    }
    VerificaTerceiroMob(bot, stage);
    bot.tapIfFound(kStartBattle);
    bot.showStatusKey(288, QString::number(stage));
    bot.pump();
    const int done = BattleTraining(bot, stageScript(stage));
    log::info(QStringLiteral("Mock battle stage %1: %2 actions carried out").arg(stage).arg(done));
    bot.Parar();
    bot.tell(QStringLiteral("MockBattle %1%2").arg(stage).arg(ListaTraducao(289)));
    return stage;
}

// --- Daily special gift ------------------------------------------------------------------------

bool specialGiftMayRun(const Bot &bot)
{
    const auto it = giftMemories().find(&bot);
    if (it == giftMemories().end() || !it->second.retryAt.isValid())
        return true;
    return it->second.day != GetDateDailyQuest().date() || Clock::now() >= it->second.retryAt;
}

QDateTime specialGiftRetryAt(const Bot &bot)
{
    const auto it = giftMemories().find(&bot);
    return it == giftMemories().end() ? QDateTime() : it->second.retryAt;
}

void SpecialGift(Bot &bot)
{
    bot.capture();
    for (int pass = 0; pass < 60; ++pass) {
        // Stopped (or the Start button is back): the date stays, so the dispatcher tries again.
        if (bot.stopped() || bot.phase() == RunPhase::Stopped)
            return;
        const bool inShop = bot.sees(kLimitedActive) || bot.sees(kLimitedInactive);
        if (!inShop && !bot.sees(kShopEntrance)) {
            // Not collected: tried again later today rather than counted as done.
            restGift(bot);
            const QString when = specialGiftRetryAt(bot).toString(QStringLiteral("HH:mm"));
            log::info(QStringLiteral("Special gift: the shop's entrance is not on the island; trying again at %1").arg(when));
            bot.showStatus(text(bot.session().Idioma, "Presente especial: entrada da loja não encontrada; nova tentativa às %1",
                                "Special gift: the shop's entrance was not found; trying again at %1")
                               .arg(when));
            // Still on the island: the watchdog's next look hands it back to the dispatcher,
            // which passes the resting gift by (no walk and no dispatch nested in this one).
            bot.timers().enable(QStringLiteral("tmMain"));
            return;
        }
        if (!inShop)
            bot.tapIfFound(kShopEntrance);
        bot.tapIfFound(kLimitedInactive);
        if (bot.sees(kLimitedActive)) {
            bot.tapIfFound(kDailySpecial);
            bot.wait(2000);
            bot.capture();
            if (bot.sees(kSentInbox))
                bot.tapFixed(526, 433);
            if (!bot.sees(kSentInbox)) {
                bot.tapFixed(1228, 23);
                bot.watchdog().Banners();
                bot.state().DateSpecialGift = GetDateDailyQuest();
                giftMemory(bot) = GiftMemory{};
                log::info(QStringLiteral("Special gift: collected for %1").arg(bot.state().DateSpecialGift.date().toString(Qt::ISODate)));
                bot.watchdog().VoltarInicio();
                return;
            }
        }
        bot.pump();
        bot.waitAdb();
        bot.capture();
    }
}

// --- Anniversary event ---------------------------------------------------------------------------

QStringList couponCodes(const QString &setting, QStringList *bad)
{
    // The game's coupon field takes letters and digits only; anything else could not be typed
    // as one word on the device and is refused.
    static const QRegularExpression ok(QStringLiteral("^[A-Za-z0-9]{1,20}$"));
    QStringList codes;
    for (const QString &c : setting.split(QRegularExpression(QStringLiteral("[\\s,;]+")), Qt::SkipEmptyParts)) {
        if (ok.match(c).hasMatch())
            codes << c;
        else if (bad)
            *bad << c;
    }
    return codes;
}

int InserirCodigoGift(Bot &bot)
{
    QStringList bad;
    const QStringList codes = couponCodes(bot.settings().text(Ctl::edtCuponsAniversario), &bad);
    if (!bad.isEmpty()) {
        log::warning(QStringLiteral("Coupon codes refused (letters and digits only): %1").arg(bad.join(QLatin1Char(' '))));
        bot.showStatus(text(bot.session().Idioma, "Códigos de cupom recusados (só letras e números): %1",
                            "Coupon codes refused (letters and digits only): %1")
                           .arg(bad.join(QLatin1Char(' '))));
    }
    if (codes.isEmpty()) {
        log::once(QStringLiteral("extra:no-coupons"), QStringLiteral("No anniversary coupon codes are set; none entered."));
        return 0;
    }
    for (int pass = 0; pass < 50 && !bot.stopped(); ++pass) {
        bot.capture();
        bot.tapIfFound(kOpenEvent);
        if (!bot.tapIfFound(kGuideInactive))
            bot.tapIfFound(kGuideInactiveb);
        if (bot.sees(kGuideActive) || bot.sees(kGuideActiveb)) {
            if (bot.tapIfFound(kPromoCode)) {
                bot.wait(5000);
            } else {
                bot.input().ArrastarADB(615, 495, 615, 102);
                bot.wait(2000);
            }
        }
        bot.capture();
        if (!bot.sees(kCouponScreen))
            continue;
        bot.tapFixed(255, 223);
        for (int i = 0; i < codes.size() && !bot.stopped(); ++i) {
            const bool last = i == codes.size() - 1;
            bot.input().InputTextADB(codes.at(i));
            bot.tapFixed(642, 357);
            bot.wait(1000);
            bot.tapFixed(645, 419);
            if (last)
                bot.tapFixed(1234, 43);
            else
                bot.tapFixed(1008, 224);
            bot.wait(1000);
            if (!last) {
                bot.input().BackspaceADB();
                bot.wait(500);
            }
        }
        bot.capture();
        bot.state().RerollFreshStart = 0;
        log::info(QStringLiteral("Anniversary coupons: %1 codes entered").arg(codes.size()));
        return int(codes.size());
    }
    return 0;
}

namespace {

// The event-scroll collectors share their frame: open the event's tab and entry, then work the
// opened page until the island shows again. `refund` selects the refund scrolls' checks.
int collectScrolls(Bot &bot, bool refund)
{
    int collected = 0;
    for (int outer = 0; outer < 50 && !bot.stopped(); ++outer) {
        bot.capture();
        if (refund) {
            if (bot.sees(kLeaveReview))
                bot.tapFixed(746, 499);
            bot.tapIfFound(kNovemberPack);
            if (bot.sees(kCloseScreenNow))
                bot.tapFixed(527, 480);
            if (bot.sees(kSummonhengeScreen))
                bot.tapFixed(1236, 55);
        }
        bot.tapIfFound(kOpenEvent);
        bot.tapIfFound(kEventInactive);
        const bool active = refund ? (bot.sees(kEventActive20) || bot.sees(kEventActiveb20))
                                   : (bot.sees(kEventActive) || bot.sees(kEventActiveb));
        if (active) {
            const bool opened = refund ? (bot.tapIfFound(kRefundEvent) || bot.tapIfFound(kRefundEventb))
                                       : bot.tapIfFound(kScrollEvent);
            if (opened) {
                bot.wait(5000);
            } else {
                bot.input().ArrastarADB(615, 495, 615, 302);
                bot.wait(2000);
                bot.capture();
            }
        }
        bool found = false;
        bot.capture();
        if (!bot.sees(kScrollEventOpened))
            continue;
        for (int inner = 0; inner < 50; ++inner) {
            if (bot.stopped())
                return collected;
            if (!found)
                bot.input().ArrastarADB(576, 500, 576, 100);
            bot.wait(1000);
            bot.capture();
            if (refund) {
                if (const Match m = bot.find(kRefundScroll)) {
                    bot.tapFound(QPoint(1052, m.y() + 150));
                    bot.wait(1000);
                    bot.tapFound(QPoint(1052, m.y() + 150));
                    found = true;
                    ++collected;
                    bot.wait(3000);
                    bot.tapFixed(1235, 43);
                    bot.capture();
                }
            } else {
                if (bot.sees(kCoin) || bot.sees(kCoinb))
                    bot.tapFixed(1235, 321);
                if (bot.sees(kScrollAniver))
                    bot.tapFixed(1012, 213);
                bot.tapIfFound(kScrollButton);
                if (const Match m = bot.find(kScrollBuy)) {
                    bot.tapFound(QPoint(925, m.y()));
                    bot.wait(1000);
                    bot.tapFixed(519, 439);
                    found = true;
                    ++collected;
                    bot.wait(3000);
                    bot.capture();
                }
                if (bot.sees(kScrollBought)) {
                    bot.tapFixed(1235, 43);
                    found = true;
                }
            }
            if (bot.sees(kEndBanner))
                bot.tapFixed(1232, 41);
            if (bot.sees(kHome)) {
                ReceberPergaminhosAniversario(bot);
                return collected;
            }
        }
    }
    return collected;
}

} // namespace

int PegaPergaminhosAniversario(Bot &bot)
{
    const int n = collectScrolls(bot, false);
    log::info(QStringLiteral("Anniversary scrolls: %1 bought").arg(n));
    return n;
}

int PegaPergaminhosRefound(Bot &bot)
{
    const int n = collectScrolls(bot, true);
    log::info(QStringLiteral("Refund scrolls: %1 collected").arg(n));
    return n;
}

bool ReceberPergaminhosAniversario(Bot &bot)
{
    if (!bot.tapIfFound(kInboxb) && !bot.tapIfFound(kInbox))
        return false;
    bot.wait(2000);
    bot.capture();
    for (int pass = 0; pass < 10; ++pass) {
        if (bot.stopped())
            return true;
        if (bot.sees(kGiftInboxScreen))
            bot.tapFixed(983, 74);
        if (bot.sees(kEventInboxScreen)) {
            if (bot.sees(kEventInboxCollect)) {
                bot.tapFound(QPoint(1035, 165));
                bot.tapFound(QPoint(511, 650));
            }
            if (bot.sees(kInboxCollected)) {
                bot.tapFound(QPoint(640, 433));
                break;
            }
            if (bot.sees(kEventInboxCollected))
                break;
        }
        bot.wait(500);
        bot.capture();
    }
    bot.tapFixed(1153, 107);
    return true;
}

// --- The Extra tab's manual routines -------------------------------------------------------------

QString closingText(const QString &idioma, Manual which, int count)
{
    switch (which) {
    case Manual::Coupons:
        return text(idioma, "Cupons de aniversário: %1 códigos inseridos.", "Anniversary coupons: %1 codes entered.").arg(count);
    case Manual::Scrolls:
        return text(idioma, "Pergaminhos de aniversário: %1 comprados.", "Anniversary scrolls: %1 bought.").arg(count);
    case Manual::Refund:
        return text(idioma, "Pergaminhos de reembolso: %1 recebidos.", "Refund scrolls: %1 collected.").arg(count);
    case Manual::Inbox:
        return count ? text(idioma, "Caixa de entrada do evento recolhida.", "Event inbox collected.")
                     : text(idioma, "A caixa de entrada não está na tela.", "The inbox is not on the screen.");
    }
    return {};
}

bool runManual(Bot &bot, Manual which)
{
    bot.state().Stoped = false;
    if (!bot.startRoutine())
        return false;
    int count = 0;
    switch (which) {
    case Manual::Coupons:
        if (couponCodes(bot.settings().text(Ctl::edtCuponsAniversario)).isEmpty()) {
            bot.Parar();
            bot.tell(text(bot.session().Idioma, "Digite os códigos de cupom (letras e números) na página Extra.",
                          "Type the coupon codes (letters and digits) on the Extra page first."));
            return true;
        }
        count = InserirCodigoGift(bot);
        break;
    case Manual::Scrolls: count = PegaPergaminhosAniversario(bot); break;
    case Manual::Refund: count = PegaPergaminhosRefound(bot); break;
    case Manual::Inbox: count = ReceberPergaminhosAniversario(bot) ? 1 : 0; break;
    }
    const QString closing = closingText(bot.session().Idioma, which, count);
    bot.Parar();
    bot.tell(closing);
    return true;
}

} // namespace qv::extra
