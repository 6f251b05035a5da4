#include "activities/reroll/summon.h"

#include "activities/reroll/assets.h"
#include "activities/reroll/reroll.h"
#include "activities/reroll/resultmail.h"
#include "activities/reroll/summonassets.h"
#include "core/log.h"
#include "core/runstate.h"
#include "core/translations.h"
#include "engine/bot.h"
#include "settings/settings.h"

#include <QRandomGenerator>

namespace qv::reroll {

using namespace assets;

namespace {

bool seesAny(Screen &s, std::initializer_list<TemplateSearch> searches)
{
    for (const TemplateSearch &t : searches)
        if (s.sees(t))
            return true;
    return false;
}

bool cardShows(Screen &s, const char *file, int tolerance, const QRect &area)
{
    return s.sees(TemplateSearch{file, tolerance, area});
}

// The ticked box of each 4-star monster, in the order of kNat4Monsters.
constexpr Ctl kNat4Boxes[8] = {Ctl::chkRRKinki, Ctl::chkRRMartina, Ctl::chkRRTablo, Ctl::chkRRLeah,
                               Ctl::chkRRMolly, Ctl::chkRRIris,    Ctl::chkRRAmarna, Ctl::chkRRLiebli};

// A greyed "Keep the selected" (anniversary scrolls on) keeps nothing, even if it was left ticked.
bool keepsChosenNat4(const Settings &st) { return st.checked(Ctl::rbSaveNat4) && st.enabled(Ctl::rbSaveNat4); }

// The wanted result was reached: the picture is kept (a 5-star one mailed first, while the run is
// still up), the run ends with the "When finish" action and the user is told.
void stopFor(Bot &bot, Verdict v, const SummonResult &r, const QString &picture)
{
    log::info(QStringLiteral("Reroll: wanted result, %1 (picture: %2)")
                  .arg(resultLogLine(r), picture.isEmpty() ? QStringLiteral("none") : picture));
    if (v == Verdict::StopNat5 && validAddress(bot.settings().text(Ctl::edtRREmail)))
        mailResultPicture(bot, picture);
    bot.ActionStop();
    if (v == Verdict::StopNat5)
        bot.tell(ListaTraducao(282));
    else if (v == Verdict::StopNat4)
        bot.tell(ListaTraducao(306) + r.nat4);
}

// The pop-ups a result screen leaves behind.
void closeResultScreens(Bot &bot)
{
    bot.tapIfFound(kOKMonster);
    if (bot.sees(kHiveSignUp))
        bot.tapFixed(954, 57);
    if (bot.sees(kPurchaseItemScreen))
        bot.tapFixed(808, 582);
    if (bot.sees(kPurchaseItemNo))
        bot.tapFixed(743, 434);
    bot.tapIfFound(kOKPack);
    if (bot.sees(kHiveSignUp))
        bot.tapFixed(954, 57);
}

void closeSummonhenge(Bot &bot)
{
    if (bot.sees(kSummonhenge))
        bot.tapFixed(1236, 55);
}

void dismissExclusive(Bot &bot)
{
    if (bot.sees(kExclusiveSummoning))
        bot.tapFixed(638, 534);
}

} // namespace

int RecebeMonstro(Screen &s)
{
    if (!s.sees(kMonsterInfo))
        return kGradeUnreadable;
    if (seesAny(s, {k5Star, k5Starb}))
        return 5;
    if (seesAny(s, {k4Star, k4StarFake}))
        return 4;
    if (seesAny(s, {k3Star, k3StarFake}))
        return 3;
    return kGradeUnreadable;
}

bool singleLightDark(Screen &s) { return seesAny(s, {kNatDark, kNatLight}); }

QString chosenNat4(Screen &s, const Settings &settings)
{
    for (int i = 0; i < 8; ++i)
        if (settings.checked(kNat4Boxes[i]) && s.sees(kNat4Monsters[i].search))
            return QString::fromLatin1(kNat4Monsters[i].name);
    return {};
}

SummonResult readCard(Screen &s, int card)
{
    SummonResult r;
    const QRect stars = cardStarRect(card);
    if (cardShows(s, k10x5StarFiles[0], 60, stars)) {
        r.grade = 5;
    } else {
        for (int i = 1; i < 4 && r.grade == kGradeUnreadable; ++i)
            if (cardShows(s, k10x5StarFiles[i], 50, stars))
                r.grade = 5;
    }
    if (r.grade == kGradeUnreadable)
        for (const char *f : k10x4StarFiles)
            if (cardShows(s, f, 60, stars)) {
                r.grade = 4;
                break;
            }
    // Only a card that shows its three stars is a 3-star result; one that shows none is unreadable.
    if (r.grade == kGradeUnreadable && cardShows(s, k10x3StarFile, 60, stars))
        r.grade = 3;
    const QRect element = cardElementRect(card);
    for (const char *f : k10xLightDarkFiles)
        if (cardShows(s, f, 30, element)) {
            r.lightDark = true;
            break;
        }
    return r;
}

Verdict judgeSingle(const SummonResult &r, const Settings &st)
{
    if (!r.lightDark)
        return Verdict::Log;
    switch (r.grade) {
    case 3: return st.checked(Ctl::rbRRFinish) ? Verdict::Stop : Verdict::Log;
    case 4:
        if (st.checked(Ctl::rbRRFinish) || st.checked(Ctl::rbPararNat4))
            return Verdict::Stop;
        if (keepsChosenNat4(st) && !r.nat4.isEmpty())
            return Verdict::StopNat4;
        return Verdict::Log;
    case 5: return Verdict::StopNat5;
    default: return Verdict::Log;
    }
}

Verdict judgeCard(const SummonResult &r, const Settings &st)
{
    SummonResult card = r;
    card.nat4.clear();
    return judgeSingle(card, st);
}

QString resultLogLine(const SummonResult &r)
{
    return (r.lightDark ? QStringLiteral("Nat LD %1 Star recebido.") : QStringLiteral("Nat %1 Star recebido."))
        .arg(r.grade);
}

QString summonerName(const Settings &st, int randomNumber)
{
    const QString name = st.text(Ctl::edtNome).trimmed();
    if (name.isEmpty())
        return QStringLiteral("GiveMeLD") + QString::number(randomNumber);
    return st.checked(Ctl::chkRRnumero) ? name + QString::number(randomNumber) : name;
}

QString ReadKey(Screen &s)
{
    QString key;
    for (int p = 0; p < 6; ++p)
        for (int d = 0; d < 10; ++d)
            if (s.sees(TemplateSearch{kKeyDigitFiles[d], 60, keyDigitRect(p)})) {
                key += QChar(u'0' + d);
                break;
            }
    return key;
}

bool VerificaMobSummonado(Bot &bot)
{
    const QString picture = bot.vision().ScreenShotLD();
    SummonResult r;
    if (keepsChosenNat4(bot.settings()))
        r.nat4 = chosenNat4(bot, bot.settings());
    r.lightDark = singleLightDark(bot);
    r.grade = RecebeMonstro(bot);
    closeResultScreens(bot);
    const Verdict v = judgeSingle(r, bot.settings());
    if (v != Verdict::Log) {
        stopFor(bot, v, r, picture);
        return true;
    }
    if (r.grade == kGradeUnreadable)
        log::info(QStringLiteral("Reroll: the summoned monster's grade could not be read; picture kept: ") + picture);
    else
        log::info(resultLogLine(r));
    return false;
}

bool VerificaSummon10x(Bot &bot)
{
    QString picture;
    for (int card = 1; card <= 10; ++card) {
        if (bot.stopped())
            return false;
        const SummonResult r = readCard(bot, card);
        if (bot.sees(kMonsterInfo10x))
            bot.tapFixed(1073, 79);
        const Verdict v = judgeCard(r, bot.settings());
        if (v == Verdict::StopNat5 && picture.isEmpty())
            picture = bot.vision().ScreenShotLD();
        if (v != Verdict::Log) {
            stopFor(bot, v, r, picture);
            return true;
        }
        if (r.grade == kGradeUnreadable) {
            // An unreadable card decides nothing; its picture is kept so the user can look.
            if (picture.isEmpty())
                picture = bot.vision().ScreenShotLD();
            log::info(QStringLiteral("Reroll: card %1 of the ten summons could not be read; picture kept: %2")
                          .arg(card)
                          .arg(picture));
        } else {
            log::info(resultLogLine(r));
        }
    }
    bot.tapIfFound(kResultSummon10x);
    return false;
}

void SummonarScrolls(Bot &bot)
{
    RunState &s = bot.state();
    bot.showStatusKey(280);
    dismissExclusive(bot);
    if (bot.sees(kMSCouncilb) || bot.sees(kMSCouncil)) {
        bot.tapIfFound(kMSCouncilb) || bot.tapIfFound(kMSCouncil);
        bot.tapFixed(378, 609);
        bot.wait(2000);
        bot.capture();
    }
    bot.tapIfFound(kGoSummonhenge);
    dismissExclusive(bot);
    if (bot.sees(kEngraveSummonReset))
        bot.tapFixed(1040, 96);
    if (bot.sees(kEngraveSummonResetEvent))
        bot.tapFixed(1040, 98);
    if (bot.sees(kDQExclusiveSummon))
        bot.tapFixed(1040, 98);
    bot.wait(2000);
    bot.capture();
    if (!bot.sees(kSummonhenge))
        return;

    bool selected = false;
    for (int i = 0; i < 5 && !selected; ++i) {
        if (bot.stopped())
            return;
        bot.input().ArrastarADB(990, 175, 990, 585);
        bot.wait(2000);
        bot.capture();
        if (!bot.tapIfFound(kScrollLD)) {
            if (bot.sees(kScrollSWC))
                bot.tapFixed(817, 317);
            else
                bot.tapFixed(967, 193);
        }
        selected = bot.sees(kLDScrollSummon);
    }
    if (!selected) {
        // Tried again on a later pass; the account is not finished.
        closeSummonhenge(bot);
        return;
    }
    bot.tapFixed(392, 635);
    bot.wait(4000);
    bot.tapFixed(1160, 672);
    bot.wait(1000);
    bot.capture();
    if (bot.sees(kMonsterInfo)) {
        const bool stoppedForIt = VerificaMobSummonado(bot);
        s.ComLS = false;
        s.FReroll = 0;
        s.LDScroll = false;
        if (stoppedForIt)
            return;
    }
    if (bot.settings().checked(Ctl::chkScrollsAniversario))
        SummonaPergaminhosAniversario(bot);
    if (bot.stopped())
        return;
    bot.stats().SalvaStatus();
    bot.stats().ResetarStatus();
    bot.capture();
    closeSummonhenge(bot);
}

void SummonaPergaminhosAniversario(Bot &bot)
{
    RunState &s = bot.state();
    bool selected = false;
    for (int i = 0; i < 10 && !selected; ++i) {
        if (bot.stopped())
            return;
        bot.capture();
        if (bot.sees(kHiveSignUp))
            bot.tapFixed(954, 57);
        if (!bot.tapIfFound(kAnivScroll)) {
            bot.input().ArrastarADB(990, 175, 990, 585);
            bot.wait(2000);
            bot.capture();
        }
        selected = bot.sees(kAnivScrollSelected);
    }
    if (!selected)
        return;
    for (int pass = 0; pass < 200 && !bot.stopped(); ++pass) {
        bot.capture();
        if (!bot.sees(kButtonSummon10x)) {
            bot.tapFixed(242, 639);
            bot.wait(3000);
            bot.tapFixed(1160, 672);
            bot.wait(1000);
            bot.capture();
            if (bot.sees(kMonsterInfo) && VerificaMobSummonado(bot))
                return;
        } else {
            bot.tapFixed(499, 638);
            bot.wait(1000);
            for (int i = 0; i < 3; ++i)
                bot.tapFixed(1161, 691);
            if (VerificaSummon10x(bot))
                return;
        }
        bot.tapIfFound(kResultSummon10x);
        if (bot.sees(kAnivNotEnoughScroll))
            bot.tapFixed(641, 437);
        if (bot.sees(kPurchaseItemScreen))
            bot.tapFixed(808, 582);
        if (bot.sees(kSummonhenge) && !bot.sees(kAnivScrollSelected)) {
            s.FReroll = 0;
            return;
        }
    }
}

bool ResetAccount(Bot &bot)
{
    bool confirmed = false;
    if (bot.sees(kHome)) {
        if (!bot.sees(kLevel50)) {
            RestartContaReroll(bot);
        } else if (bot.prompts().ask(ListaTraducao(300))) {
            bot.tapFixed(179, 65);
        } else {
            bot.Parar();
            return false;
        }
    }
    if (bot.sees(kSettingsAccount)) {
        bot.tapFixed(545, 129);
        bot.tapFixed(800, 543);
    }
    if (bot.sees(kKeyReset)) {
        const QString key = ReadKey(bot);
        if (key.size() == 6) {
            bot.tapFixed(640, 427);
            bot.controller().text(key);
            bot.tapIfFound(kDoneButton);
            bot.tapFixed(533, 532);
        } else {
            log::info(QStringLiteral("Reroll: the reset key could not be read (%1 digits)").arg(key.size()));
            bot.tapFixed(749, 532);
        }
    }
    if (bot.sees(kKeyDoesntMatch)) {
        bot.tapFixed(641, 435);
        return false;
    }
    if (bot.sees(kConfirmReset)) {
        bot.tapFixed(532, 438);
        confirmed = true;
        Settings &st = bot.settings();
        st.setText(Ctl::edtResets, QString::number(qMax(0, st.text(Ctl::edtResets).toInt() - 1)));
    }
    return confirmed;
}

void ResetarConta(Bot &bot)
{
    RunState &s = bot.state();
    s.ComLS = false;
    if (!bot.sees(kSummonersName) && !ResetAccount(bot))
        return;
    for (int i = 0; i < 50 && !bot.sees(kSummonersName); ++i) {
        if (bot.stopped())
            return;
        bot.tapIfFound(kStartSkip) || bot.tapIfFound(kStartSkipb);
        bot.wait(500);
        bot.capture();
    }
    if (!bot.sees(kSummonersName))
        return;
    const QString name = summonerName(bot.settings(), int(QRandomGenerator::global()->bounded(9999)));
    if (!bot.sees(kDoneButton))
        bot.tapFixed(337, 203);
    bot.controller().text(name);
    bot.tapIfFound(kDoneButton);
    bot.tapIfFound(kOKSummonerName);
    bot.tapIfFound(kOKCharacters);
    if (bot.sees(kNickNameUsed)) {
        bot.tapFixed(639, 431);
        bot.tapFixed(398, 333);
        bot.tapFixed(904, 202);
    }
    if (bot.sees(kOKSummonerNameExist)) {
        bot.tapFixed(325, 332);
        bot.tapIfFound(kOKSummonerName);
    }
    s.Introducao = false;
}

} // namespace qv::reroll
