#include "activities/guildbattle/guildbattle.h"

#include "activities/common/refill.h"
#include "activities/guildbattle/assets.h"
#include "core/clock.h"
#include "core/log.h"
#include "core/runstate.h"
#include "core/store.h"
#include "engine/bot.h"
#include "engine/watchdog.h"
#include "settings/settings.h"
#include "settings/tdm.h"


namespace qv::guildbattle {

using namespace assets;

QDate battleDay(const QDateTime &localNow, int startHour)
{
    return localNow.addSecs(-qint64(qBound(0, startHour, 23)) * 3600).date();
}

bool isDue(const QString &storedMarker, const QDate &currentBattleDay)
{
    const QDate stored = QDate::fromString(storedMarker.trimmed(), Qt::ISODate);
    return !stored.isValid() || stored != currentBattleDay;
}

QString markerText(const QDate &day) { return day.toString(Qt::ISODate); }

QString markerKey(const QString &dispositivo)
{
    // The device name becomes one key: no separator may open another level.
    QString name = dispositivo;
    name.replace(QLatin1Char('/'), QLatin1Char('-')).replace(QLatin1Char('\\'), QLatin1Char('-'));
    return QStringLiteral("Software/Quorvantix/Configs/") + name + QStringLiteral("/GVG");
}

bool marksDayDone(Outcome o) { return o == Outcome::NoGuild || o == Outcome::NoAttacksLeft; }

namespace {

// One visit: the nested steps share the last search and what the visit has learnt.
class Visit {
public:
    explicit Visit(Bot &bot) : bot_(bot), rs_(bot.state()) {}

    Outcome run()
    {
        bot_.showStatusKey(312);
        bot_.pump();
        bot_.waitAdb();
        bot_.capture();
        if (AbrirGVGPVE()) {
            InicioBases();
            EncontraBase();
        }
        return outcome_;
    }

    void FecharGVGPVE()
    {
        for (int pass = 0; pass < 50 && !rs_.Stoped; ++pass) {
            if (bot_.sees(kBatalhaDesab))
                bot_.tapFixed(1121, 121);
            bot_.tapIfFound(kBackRTA);
            bot_.tapIfFound(kBackMAP);
            if (bot_.sees(kSWBatalha)) {
                // The island greets with its banners again; the activity resumed next taps the
                // battle button and must not hit one of them.
                bot_.watchdog().Banners();
                return;
            }
            bot_.watchdog().Banners();
            bot_.pump();
            bot_.waitAdb();
            bot_.capture();
        }
    }

private:
    bool AbrirGVGPVE()
    {
        bool entered = false;
        for (int pass = 0; pass < 50 && !rs_.Stoped; ++pass) {
            bot_.tapIfFound(kSWBatalha);
            if (bot_.sees(kBackMAP) && bot_.input().ArrastarTela(QStringLiteral("D"))) {
                bot_.capture();
                bot_.tapFixed(15, 130);
            }
            if (bot_.sees(kEntrar)) {
                if (!bot_.sees(kVerificaEntrada)) {
                    // Not open yet (the configured hour may be earlier than the game opens it):
                    // the day stays due and a later dispatch tries again.
                    bot_.tapFixed(1201, 652);
                    outcome_ = Outcome::NotEnterable;
                    return false;
                }
                bot_.tapFixed(267, 337);
                entered = true;
            }
            if (bot_.sees(kMainScreen))
                return entered;
            if (bot_.sees(kHaventGuild)) {
                bot_.tapFixed(752, 436);
                outcome_ = Outcome::NoGuild;
                return false;
            }
            if (bot_.sees(kNewly)) {
                bot_.tapFixed(638, 494);
                outcome_ = Outcome::NoGuild;
                return false;
            }
            bot_.watchdog().Banners();
            bot_.waitAdb();
            bot_.capture();
        }
        return entered;
    }

    void dragMap(int x1, int x2)
    {
        bot_.input().ArrastarADB(x1, 460, x2, 460);
    }

    void InicioBases()
    {
        if (bot_.sees(kInicio))
            return;
        for (int i = 0; i < 5 && !rs_.Stoped; ++i) {
            dragMap(212, 1263);
            bot_.wait(1000);
            bot_.capture();
            if (bot_.sees(kInicio))
                return;
        }
    }

    bool AtackRestante()
    {
        if (!bot_.sees(kMainScreen))
            return false;
        return bot_.sees(kSwordAtack) || bot_.sees(kSwordAtackb);
    }

    void EncontraBase()
    {
        for (int b = baseAtual_; b <= 4 && !rs_.Stoped; ++b) {
            if (!AtackRestante()) {
                outcome_ = Outcome::NoAttacksLeft;
                continue;
            }
            outcome_ = Outcome::AttacksLeft;
            for (int pass = 0; pass < 6; ++pass) {
                if (rs_.Stoped)
                    return;
                if (const Match m = bot_.find(kBase[b - 1])) {
                    baseAtual_ = b;
                    bot_.tapFound(m.pos);
                    AtacaBase();
                    if (!AtackRestante())
                        break;
                    if (bot_.sees(kBatalhaDesab)) {
                        bot_.tapFixed(1121, 121);
                        dragMap(1200, 220);
                    }
                } else {
                    dragMap(1200, 220);
                }
                bot_.waitAdb();
                bot_.capture();
            }
            InicioBases();
        }
        if (rs_.Stoped && outcome_ == Outcome::AttacksLeft)
            outcome_ = Outcome::Stopped;
    }

    void AtacaBase()
    {
        for (int pass = 0; pass < 250 && !rs_.Stoped; ++pass) {
            bot_.tapIfFound(kOKNewUser);
            bot_.tapIfFound(kAtack);
            if (bot_.sees(kAlreadAttack)) {
                bot_.tapFixed(1121, 119);
                dragMap(1200, 220);
                return;
            }
            bot_.tapIfFound(kBatalha);
            if (bot_.sees(kSWDontShowAgain)) {
                bot_.tapFixed(482, 372);
                bot_.tapFixed(527, 480);
            }
            if (bot_.sees(kAlreadyAtack))
                bot_.tapFixed(528, 437);
            bot_.tapIfFound(kPlayAutoGVG);
            bot_.tapIfFound(kVictory);
            if (bot_.sees(kMainScreen))
                return;
            if (const Match m = bot_.find(kTelaRefil))
                PreRefil(bot_, m.pos);
            bot_.waitAdb();
            bot_.capture();
        }
    }

    Bot &bot_;
    RunState &rs_;
    int baseAtual_ = 1;
    Outcome outcome_ = Outcome::Stopped;
};

QString outcomeText(Outcome o)
{
    switch (o) {
    case Outcome::NotEnterable:
        return ptOrEn(QString::fromUtf8("Batalha de guilda ainda fechada; nova tentativa mais tarde."),
                      QStringLiteral("Guild rival battle not open yet; trying again later."));
    case Outcome::NoGuild:
        return ptOrEn(QString::fromUtf8("Batalha de guilda indisponível para esta conta hoje."),
                      QStringLiteral("Guild rival battle not available to this account today."));
    case Outcome::NoAttacksLeft:
        return ptOrEn(QString::fromUtf8("Batalha de guilda concluída por hoje."),
                      QStringLiteral("Guild rival battle done for today."));
    default: return {};
    }
}

} // namespace

Outcome GVGPVE(Bot &bot)
{
    RunState &rs = bot.state();
    const Settings &s = bot.settings();
    if (rs.Stoped || bot.phase() != RunPhase::Running || !s.checked(Ctl::chkGVGPVE) || rs.SegundoPlano)
        return Outcome::NotDue;
    const QString key = markerKey(bot.session().Dispositivo);
    const QDate today = battleDay(Clock::now(), s.index(Ctl::cbGVGPVE));
    if (!isDue(store::value(key).toString(), today))
        return Outcome::NotDue;

    Visit visit(bot);
    Outcome outcome = Outcome::Stopped;
    try {
        outcome = visit.run();
    } catch (...) {
        visit.FecharGVGPVE(); // home first, then the failure goes on to the caller
        throw;
    }
    if (marksDayDone(outcome)) {
        store::setValue(key, markerText(today));
        store::sync();
    }
    const QString text = outcomeText(outcome);
    if (!text.isEmpty())
        log::info(text);
    visit.FecharGVGPVE();
    return outcome;
}

} // namespace qv::guildbattle
