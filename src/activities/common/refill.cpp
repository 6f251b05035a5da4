#include "activities/common/refill.h"
#include "core/translations.h"
#include "vision/screens.h"

#include "engine/framework.h"
#include "engine/dispatcher.h"
#include "engine/bot.h"
#include "core/clock.h"
#include "core/runstate.h"
#include "core/log.h"
#include "engine/watchdog.h"

#include <QDateTime>

namespace qv {

namespace {
constexpr TemplateSearch kEnergiaBau{"EnergiaBau.bmp", 30, searchRect(710, 430, 738, 449)};
constexpr TemplateSearch kEnergiaBauRaid{"Rift-AutoFarm-EnergiaBau.bmp", 20, searchRect(705, 452, 752, 479)};
constexpr TemplateSearch kGiftScreen{"Refil-GiftScreen.bmp", 30, searchRect(587, 115, 618, 132)};
constexpr TemplateSearch kRechargeArena{"RefilRechargeArena.bmp", 75, searchRect(113, 203, 1167, 246)};
constexpr TemplateSearch kRechargeSocial{"RefilRechargeSocialPoints.bmp", 30, searchRect(145, 209, 220, 243)};
constexpr TemplateSearch kRecharge{"RefilRecharge.bmp", 30, searchRect(706, 211, 753, 233)};
constexpr TemplateSearch kOkPurchase{"OK-Purchase.bmp", 20, searchRect(614, 414, 654, 439)};
constexpr TemplateSearch kSocialDisabled{"Refil-BuySocialPointsDisabled.bmp", 20, searchRect(531, 502, 557, 518)};
constexpr TemplateSearch kSocialEnabled{"Refil-BuySocialPointsEnabled.bmp", 20, searchRect(531, 502, 557, 518)};
bool hit(const QPoint &p) { return p.x() > 0 && p.y() > 0; }

Ctl refillField(int tab)
{
    switch (tab) {
    case Tab::Dungeons: return Ctl::edtRefilDungeon;
    case Tab::RiftRaid: return Ctl::edtRefilRaid;
    case Tab::TOA: return Ctl::edtRefilTOA;
    case Tab::Beasts: return Ctl::edtRefilBeasts;
    default: return Ctl::edtRefilArena;
    }
}

constexpr qint64 kSocialPeriodSecs = 6 * 60 * 60;
} // namespace

QList<TemplateSearch> refillSearches()
{
    return {kEnergiaBau, kEnergiaBauRaid, kGiftScreen,  screens::kClosePurchase, screens::kSWEndCrystalScreen,     kRechargeArena,
            kRechargeSocial, kRecharge, screens::kYesPurchase, kOkPurchase,    kSocialDisabled, kSocialEnabled};
}

// --- Pure parts -----------------------------------------------------------------------------------

bool refillLimitedTab(int tab)
{
    return tab == Tab::Dungeons || tab == Tab::RiftRaid || tab == Tab::TOA || tab == Tab::Beasts || tab == Tab::Arena;
}

int refillAllowance(const Settings &s, int tab)
{
    if (!refillLimitedTab(tab))
        return 0;
    bool ok = false;
    const int n = s.text(refillField(tab)).trimmed().toInt(&ok);
    return ok && n > 0 ? n : 0;
}

void lowerRefillAllowance(Settings &s, int tab)
{
    if (!refillLimitedTab(tab))
        return;
    const int n = refillAllowance(s, tab);
    if (n >= 1)
        s.setText(refillField(tab), QString::number(n - 1));
}

int crystalsPerRefill(int cbRefilIndex)
{
    switch (cbRefilIndex) {
    case 0: return 30;
    case 1: return 60;
    default: return 90;
    }
}

QString calculacristais(int refills, int cbRefilIndex)
{
    return ListaTraducao(6109).arg(qint64(refills) * crystalsPerRefill(cbRefilIndex));
}

QString refillCostLabel(const QString &fieldText, int cbRefilIndex, bool arenaField)
{
    const QString t = fieldText.trimmed();
    if (t.isEmpty())
        return {};
    bool ok = false;
    const int n = t.toInt(&ok);
    if (!ok || n < 0)
        return {};
    return calculacristais(n, arenaField ? 0 : cbRefilIndex);
}

RefillGate refillGate(const RefillGateInputs &in)
{
    RefillGate g;
    const bool limited = refillLimitedTab(in.tab);
    const bool usedUp = limited && in.allowance < 1;
    if (in.worldBoss)
        return g;
    if (in.interrupt) {
        g.leave = true;
        return g;
    }
    if (usedUp && in.tab == Tab::Arena)
        g.startArenaClock = true;
    if (usedUp && !in.dailyQuest) {
        if (!in.useSocialPoints) {
            g.leave = true;
            g.clearAutoFarm = in.tab == Tab::Dungeons || in.tab == Tab::RiftRaid || in.tab == Tab::Beasts;
            return g;
        }
        g.crystalsAllowed = false;
    }
    return g;
}

bool RefillProgress::endPass()
{
    if (++tick > 10)
        moveTo(phase + 1);
    return phase >= End;
}

bool useSocialPoints(RunState &st, const Settings &s)
{
    QDateTime &armedAt = st.SocialPointsArmedAt; // invalid: never armed
    const QDateTime now = Clock::now();
    if (!armedAt.isValid() || armedAt.secsTo(now) >= kSocialPeriodSecs || armedAt > now) {
        armedAt = now;
        st.UseSocialPoints = s.checked(Ctl::chkSocialPoints);
    }
    return st.UseSocialPoints;
}

void clearUseSocialPoints(RunState &st) { st.UseSocialPoints = false; }
void resetSocialPointsClock(RunState &st)
{
    st.UseSocialPoints = false;
    st.SocialPointsArmedAt = QDateTime();
}

// --- Steps on the device ---------------------------------------------------------------------------

void EnergiaBau(Bot &bot)
{
    for (int i = 0; i < 4 && !bot.state().Stoped; ++i) {
        bot.input().ClicaMouseSimples(787, 253);
        bot.wait(500);
    }
    bot.wait(1500);
    bot.tapFound(QPoint(908, 126));
}

namespace {
RefillOutcome preRefil(Bot &bot, const QPoint &at, const TemplateSearch &giftEnergy)
{
    if (bot.settings().checked(Ctl::chkEnergiaBau) && !useSocialPoints(bot.state(), bot.settings())) {
        const QPoint p = bot.find(giftEnergy);
        if (hit(p)) {
            bot.tapFound(p);
            if (bot.sees(kGiftScreen))
                EnergiaBau(bot);
            return RefillOutcome::GiftEnergy;
        }
    }
    bot.tapFound(at);
    return RecarregaRefil(bot);
}
} // namespace

RefillOutcome PreRefil(Bot &bot, const QPoint &at) { return preRefil(bot, at, kEnergiaBau); }
RefillOutcome PreRefilRaid(Bot &bot, const QPoint &at) { return preRefil(bot, at, kEnergiaBauRaid); }

bool ExecuteRefilSocialPoints(Bot &bot)
{
    if (bot.sees(kSocialDisabled)) {
        bot.tapFixed(759, 515);
        return false;
    }
    bool result = false;
    for (int i = 0; i < 5 && !bot.state().Stoped; ++i) {
        bot.tapFixed(842, 338);
        if (bot.sees(kSocialDisabled)) {
            bot.tapFixed(436, 336);
            if (bot.sees(kSocialEnabled)) {
                bot.tapFixed(526, 515);
                result = true;
            }
            break;
        }
    }
    if (bot.sees(kSocialEnabled)) {
        bot.tapFixed(526, 515);
        return true;
    }
    return result;
}

RefillOutcome RecarregaRefil(Bot &bot)
{
    RunState &rs = bot.state();
    Settings &s = bot.settings();
    const int tab = bot.activePage();
    const bool autoFarmTab = tab == Tab::Dungeons || tab == Tab::RiftRaid || tab == Tab::Beasts;

    RefillGateInputs in;
    in.tab = tab;
    in.allowance = refillAllowance(s, tab);
    in.worldBoss = rs.ExecutandoWorldBoss;
    in.interrupt = rs.HoraArena || rs.HoraMagicShop || rs.PararQuorvantix;
    in.dailyQuest = rs.ExecutandoDailyQuest;
    in.useSocialPoints = useSocialPoints(rs, s);
    const RefillGate gate = refillGate(in);
    if (gate.startArenaClock)
        bot.sideJobs().StartaTimerArena(bot);
    if (gate.leave) {
        if (gate.clearAutoFarm)
            rs.AutoFarmAberto = false;
        // Without an interruption the gate only leaves when the allowance is used up: that is why
        // this activity ends, and the run's reason when no task follows.
        if (!in.interrupt)
            bot.noteActivityEnd(QStringLiteral("no-refills"),
                                QStringLiteral("Stopped: the refills allowed for %1 are used up").arg(bot.activityName()));
        bot.watchdog().VoltarInicio();
        return RefillOutcome::WentHome;
    }

    bot.showStatusKey(64);
    const bool worldBoss = rs.ExecutandoWorldBoss;
    const bool arena = tab == Tab::Arena && !worldBoss;
    const bool dimension = tab == Tab::Dimension && !worldBoss;
    RefillProgress m;
    bool bought = false;
    bool endedHome = false;
    while (!rs.Stoped) {
        bot.capture();
        bot.waitAdb();
        if (bot.sees(screens::kSWEndCrystalScreen)) {
            bot.tapFixed(747, 435);
            if (autoFarmTab || tab == Tab::EXP || tab == Tab::Dimension)
                rs.AutoFarmAberto = false;
            endedHome = true;
            break;
        }
        if (m.phase == RefillProgress::FindOffer) {
            QPoint p;
            if (arena) {
                bot.input().ArrastarADB(121, 300, 680, 300);
                bot.input().ArrastarADB(680, 300, 121, 300);
                bot.waitAdb();
                bot.capture();
                p = bot.find(kRechargeArena);
                m.socialPoints = false;
            } else if (useSocialPoints(bot.state(), s) && tab != Tab::Dimension) {
                p = bot.find(kRechargeSocial);
                m.socialPoints = true;
            } else if (gate.crystalsAllowed) {
                p = bot.find(kRecharge);
                m.socialPoints = false;
            } else {
                // Only social points could pay for this refill, and they are spent: buy nothing.
                m.moveTo(RefillProgress::ClosePurchase);
            }
            if (hit(p)) {
                if (dimension)
                    bot.tapFixed(1049, 319);
                else if (arena || m.socialPoints)
                    bot.tapFound(p);
                else {
                    switch (s.index(Ctl::cbRefil)) {
                    case 0: bot.tapFixed(530, 353); break;
                    case 1: bot.tapFound(p); break;
                    default: bot.tapFixed(1086, 352); break;
                    }
                }
                if (m.socialPoints) {
                    clearUseSocialPoints(bot.state());
                    if (ExecuteRefilSocialPoints(bot))
                        m.moveTo(RefillProgress::PurchaseOk);
                    else if (!gate.crystalsAllowed)
                        m.moveTo(RefillProgress::ClosePurchase);
                    else if (s.checked(Ctl::chkEnergiaBau))
                        m.moveTo(RefillProgress::ClosePurchase);
                    else {
                        m.moveTo(RefillProgress::FindOffer);
                        m.socialPoints = false;
                    }
                } else {
                    m.moveTo(RefillProgress::ConfirmPurchase);
                }
                bot.wait(1000);
            }
            if (m.phase == RefillProgress::FindOffer || hit(p)) {
                bot.wait(2000);
                bot.capture();
            }
        }
        if (m.phase >= RefillProgress::ConfirmPurchase && m.phase < RefillProgress::PurchaseDone) {
            const QPoint p = bot.find(screens::kYesPurchase);
            if (hit(p)) {
                bot.tapFound(p);
                m.moveTo(RefillProgress::PurchaseOk);
                bot.wait(1000);
            }
        }
        if (m.phase == RefillProgress::PurchaseOk) {
            const QPoint p = bot.find(kOkPurchase);
            if (hit(p)) {
                bot.tapFound(p);
                m.confirmed = true;
                m.moveTo(RefillProgress::PurchaseDone);
                bot.wait(1000);
            }
        }
        if (m.phase == RefillProgress::PurchaseDone) {
            const QPoint p = bot.find(kOkPurchase);
            if (hit(p)) {
                bot.tapFound(p);
            } else {
                // A phase that timed out on its way here bought nothing: nothing is counted then.
                if (m.confirmed) {
                    bought = true;
                    if (!m.socialPoints && !rs.ExecutandoDailyQuest)
                        lowerRefillAllowance(s, tab);
                    bot.countRefill();
                    bot.saveSettings();
                }
                m.moveTo(RefillProgress::ClosePurchase);
                bot.wait(1000);
            }
        }
        if (m.phase == RefillProgress::ClosePurchase) {
            const QPoint p = bot.find(screens::kClosePurchase);
            if (hit(p)) {
                bot.tapFound(p);
                m.moveTo(RefillProgress::End);
                bot.wait(1000);
            }
        }
        bot.waitAdb();
        rs.TempoParado = 0;
        if (m.endPass())
            break;
    }
    const QPoint close = bot.find(screens::kClosePurchase);
    if (hit(close))
        bot.tapFound(close);
    if (endedHome) {
        if (!rs.Stoped)
            bot.watchdog().VoltarInicio();
        return RefillOutcome::WentHome;
    }
    if (!bought)
        log::once(QStringLiteral("refill-not-bought"), QStringLiteral("A refill was tried but not bought."));
    return bought ? RefillOutcome::Bought : RefillOutcome::NotBought;
}

} // namespace qv
