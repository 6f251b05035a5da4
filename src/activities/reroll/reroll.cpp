#include "activities/reroll/reroll.h"

#include "activities/common/refill.h"
#include "activities/common/rewards.h"
#include "activities/reroll/assets.h"
#include "core/log.h"
#include "core/runstate.h"
#include "core/translations.h"
#include "engine/bot.h"
#include "engine/dispatcher.h"
#include "engine/rulehooks.h"
#include "engine/watchdog.h"
#include "settings/settings.h"
#include "settings/tdm.h"
#include "device/adbrunner.h"


namespace qv {

using namespace reroll::assets;

namespace reroll {

namespace {

Match findAny(Bot &bot, std::initializer_list<TemplateSearch> searches)
{
    for (const TemplateSearch &s : searches) {
        const Match m = bot.find(s);
        if (m)
            return m;
    }
    return {};
}

// Four raw taps on the dialogue box move the tutorial's talk on.
void dialogueSkip(Bot &bot)
{
    for (int i = 0; i < 4; ++i)
        bot.plainTap(39, 574);
    bot.state().TempoParado = 0;
}

// The tutorial's guide arrows point down at what is to be tapped.
void arrowTap(Bot &bot, const Match &m) { bot.tapFound(QPoint(m.x(), m.y() + 70)); }

void answer(Bot &bot, const ScreenAnswer &a, const Match &m)
{
    if (a.taps.isEmpty()) {
        bot.tapFound(m);
        return;
    }
    for (const GamePoint &p : a.taps)
        bot.tapFixed(p.x, p.y);
}

bool answerFirst(Bot &bot, const QList<ScreenAnswer> &table)
{
    bool any = false;
    for (const ScreenAnswer &a : table) {
        const Match m = bot.find(a.search);
        if (m) {
            answer(bot, a, m);
            any = true;
        }
    }
    return any;
}

QString text(const QString &language, const char *pt, const char *en)
{
    return language == QLatin1String("PT") ? QString::fromUtf8(pt) : QString::fromUtf8(en);
}

// How often in a row each login prompt was answered; a prompt that never goes away is left to the
// stall watchdog once it reaches the limit.
struct PromptCounter {
    const char *name = nullptr;
    int count = 0;
};
PromptCounter &promptCounter()
{
    static PromptCounter c;
    return c;
}

// True while the prompt may still be answered; says so once when the limit is reached.
bool answerPrompt(Bot &bot, const char *prompt, const QString &why)
{
    PromptCounter &c = promptCounter();
    if (c.name != prompt) {
        c.name = prompt;
        c.count = 0;
    }
    ++c.count;
    if (c.count <= kPromptLimit)
        return true;
    if (c.count == kPromptLimit + 1)
        log::warning(QStringLiteral("Reroll: %1 (%2 times in a row); left for the game restart.").arg(why).arg(kPromptLimit));
    bot.showStatus(QStringLiteral("Reroll: %1; waiting for the game to be restarted").arg(why));
    return false;
}

void promptGone()
{
    promptCounter() = PromptCounter{};
}

// Ends an attempt through the unit that builds that part; without it the run stops at this point,
// since nothing here can carry the account further.
void handOver(Bot &bot, const char *hook)
{
    if (findRuleHook(hook)) {
        runRuleHook(hook, bot);
        return;
    }
    log::once(QStringLiteral("reroll-handover:") + QLatin1String(hook),
              QStringLiteral("Reroll: %1 is not built yet; the run stops at the hand-over.").arg(QLatin1String(hook)));
    // Stop first: its own status text would hide the reason.
    bot.Parar();
    bot.showStatus(text(bot.session().Idioma, "Reroll: conta pronta para a etapa seguinte (%1), que ainda não existe.",
                        "Reroll: the account is ready for the next step (%1), which is not built yet.")
                       .arg(QLatin1String(hook)));
}

// A collector of another unit (coupon codes, event scrolls): skipped while it is not built.
void collector(Bot &bot, const char *hook) { runRuleHook(hook, bot); }

// The tutorial's first battle is played with the targeting arrows while auto-play is off.
void tutorialTargeting(Bot &bot)
{
    for (int i = 0; i < 50 && !bot.stopped(); ++i) {
        if (const Match m = findAny(bot, {kGreenTarget, kGreenTargetb}))
            arrowTap(bot, m);
        if (const Match m = bot.find(kYellowTarget))
            arrowTap(bot, m);
        if (const Match m = bot.find(kRedTarget))
            arrowTap(bot, m);
        bot.capture();
        if (!bot.sees(kAutoDisabled))
            break;
    }
    bot.capture();
}

bool slotEmpty(Bot &bot, int slot)
{
    for (const char *file : kEmptySlotFiles)
        if (bot.sees(TemplateSearch{file, 30, kPartySlots[slot]}))
            return true;
    return false;
}

bool fourthSlotEmpty(Bot &bot) { return slotEmpty(bot, 3); }

// `MentorAtivo`: a 5- or 6-star monster leads the party.
bool MentorAtivo(Bot &bot)
{
    for (int n : {6, 5})
        for (const char *colour : {"Branca", "Amarela", "Vermelha", "Laranja"}) {
            const QByteArray file = QByteArray("Exp-") + QByteArray::number(n) + "Star" + colour + ".bmp";
            if (bot.sees(TemplateSearch{file.constData(), 60, kLeaderSlot}))
                return true;
        }
    return false;
}

// `AdicionaMentorAtivo`: a friend's monster in the empty fourth slot.
bool AdicionaMentorAtivo(Bot &bot)
{
    if (!fourthSlotEmpty(bot))
        return false;
    bot.tapFixed(322, 325);
    bot.tapFixed(81, 354);
    bool placed = false;
    if (bot.sees(kFriendsMonsterScreen) && !bot.sees(kFriendsMonsterEmpty)) {
        bot.tapFixed(285, 235);
        placed = true;
    }
    if (bot.sees(kAlreadyUsedMonster)) {
        bot.tapFixed(643, 435);
        placed = false;
    }
    bot.tapFixed(642, 632);
    return placed && !fourthSlotEmpty(bot);
}

void AdicionaMobsRR(Bot &bot)
{
    for (const GamePoint &p : {GamePoint{143, 517}, {258, 515}, {135, 630}, {249, 629}})
        bot.tapFixed(p.x, p.y);
}

void ReadicionaMobs(Bot &bot)
{
    for (const GamePoint &p : {GamePoint{325, 182}, {193, 260}, {456, 264}, {329, 327}})
        bot.tapFixed(p.x, p.y);
    if (bot.sees(kExpMonsterStorageb)) {
        AdicionaMobsRR(bot);
    } else {
        for (const GamePoint &p : {GamePoint{141, 623}, {254, 517}, {251, 625}, {359, 519}})
            bot.tapFixed(p.x, p.y);
    }
}

void VerificaSlotsVaziosRR(Bot &bot)
{
    for (int slot = 0; slot < 4; ++slot)
        slotEmpty(bot, slot);
    bot.waitAdb();
}

// `AbreUltimaFase`: the first stage of the list not yet played (no energy marker at its right).
void AbreUltimaFase(Bot &bot)
{
    static const int topRows[3][2] = {{353, 390}, {486, 520}, {616, 655}};
    static const int bottomRows[3][2] = {{293, 332}, {425, 464}, {560, 596}};
    auto played = [&](int y1, int y2) { return bot.sees(TemplateSearch{kEnergyBattle.file, 50, searchRect(1100, y1, 1270, y2)}); };
    int stage = 1;
    for (const auto &r : topRows) {
        if (!played(r[0], r[1]))
            break;
        ++stage;
    }
    if (stage == 4) {
        bot.input().ArrastarADB(1096, 655, 1096, 159);
        bot.capture();
        for (const auto &r : bottomRows) {
            if (!played(r[0], r[1]))
                break;
            ++stage;
        }
    }
    stage = qMin(stage, 7);
    if (stage <= 4) {
        if (!bot.sees(kStage1Scenery)) {
            bot.input().ArrastarADB(1008, 194, 1018, 666);
            bot.capture();
        }
        static const GamePoint taps[4] = {{1177, 254}, {1181, 388}, {1178, 516}, {1179, 639}};
        bot.tapFixed(taps[stage - 1].x, taps[stage - 1].y);
    } else {
        if (!bot.sees(kStage7Scenery)) {
            bot.input().ArrastarADB(1096, 655, 1096, 159);
            bot.capture();
        }
        static const GamePoint taps[3] = {{1181, 330}, {1180, 462}, {1178, 592}};
        bot.tapFixed(taps[stage - 5].x, taps[stage - 5].y);
    }
}

// `RetornaMapaReroll`: which area the world map shows as the newest.
int RetornaMapaReroll(Bot &bot)
{
    bot.showStatusKey(301);
    bot.input().ArrastarTela(QStringLiteral("E"));
    bot.capture();
    for (const AreaMarker &m : leftMapMarkers())
        if (bot.sees(m.search))
            return m.area;
    bot.input().ArrastarTela(QStringLiteral("D"));
    bot.capture();
    for (const AreaMarker &m : rightMapMarkers()) {
        if (bot.sees(m.search)) {
            if (m.area == 7) {
                bot.input().ArrastarTela(QStringLiteral("E"));
                bot.capture();
            }
            return m.area;
        }
    }
    bot.sees(kMap0);
    return 0;
}

// `EscolheMapa`: the world map, walked to the area of the current stage.
void EscolheMapa(Bot &bot)
{
    RunState &s = bot.state();
    if (s.FReroll == 10)
        s.FReroll = RetornaMapaReroll(bot);
    else if (s.FReroll >= 1 && s.FReroll <= 7)
        bot.input().ArrastarTela(QStringLiteral("E"));
    else if (s.FReroll >= 8 && s.FReroll <= 9)
        bot.input().ArrastarTela(QStringLiteral("D"));
    bot.capture();
    if (s.RerollFreshStart == 999) {
        bot.tapIfFound(kBackMap);
        bot.wait(1000);
        bot.capture();
        BannersReroll(bot);
        return;
    }
    const GamePoint p = assets::areaPoint(s.FReroll);
    bot.tapFixed(p.x, p.y);
}

// `CollectInbox`: the anniversary gift of the inbox.
void CollectInbox(Bot &bot)
{
    if (!bot.tapIfFound(kInboxb) && !bot.tapIfFound(kInbox))
        return;
    bot.wait(2000);
    bot.capture();
    if (bot.sees(kGiftInboxScreen)) {
        for (int i = 0; i < 20 && !bot.stopped(); ++i) {
            if (bot.sees(kInboxCollected) || bot.sees(kAnivInboxCollected))
                break;
            if (!bot.tapIfFound(kAnivInboxCollect))
                break;
            bot.capture();
        }
    }
    bot.tapFixed(1153, 107);
}

// `ReceberPremios`: the LD scroll's gift from the inbox, then to the summonhenge through the
// Mystical Scroll council.
void ReceberPremios(Bot &bot)
{
    if (bot.tapIfFound(kInboxb) || bot.tapIfFound(kInbox)) {
        bot.wait(2000);
        bot.capture();
        if (bot.sees(kGiftInboxScreen)) {
            for (int i = 0; i < 10 && !bot.stopped(); ++i) {
                const Match m = findAny(bot, {kLDScroll, kLDScrollb, kLDScrollc});
                if (m) {
                    bot.tapFixed(1037, m.y());
                    break;
                }
                bot.input().ArrastarADB(567, 392, 574, 295);
                bot.capture();
            }
        }
        bot.tapFixed(1153, 107);
    }
    const Match council = findAny(bot, {kMSCouncilb, kMSCouncil});
    if (council) {
        bot.tapFound(council);
        bot.tapFixed(378, 624);
        bot.tapIfFound(kGoSummonhenge);
    }
}

// `AbreSummonhengeRR`: the summonhenge from the island.
void AbreSummonhengeRR(Bot &bot)
{
    for (int i = 0; i < 10 && !bot.stopped(); ++i) {
        if (bot.sees(kSummonhenge))
            return;
        if (bot.sees(kInfoButton)) {
            // Another building opened: the summonhenge stands among these points.
            for (const GamePoint &p : {GamePoint{355, 285}, {637, 345}, {427, 421}, {967, 653}})
                bot.tapFixed(p.x, p.y);
        } else if (!bot.tapIfFound(kPergSummon)) {
            bot.showStatus(QStringLiteral("Reroll: the summonhenge is not on the island's screen"));
            return;
        }
        if (bot.sees(kStorageScreen))
            bot.tapFixed(994, 47);
        if (bot.sees(kProfileBuild)) {
            bot.tapFixed(506, 457);
            bot.tapFixed(969, 643);
        }
        bot.capture();
    }
}

// The island, with the anniversary event open: coupons, the inbox and (Fast) the event scrolls.
void anniversaryOnIsland(Bot &bot)
{
    RunState &s = bot.state();
    Settings &st = bot.settings();
    if (s.RerollFreshStart == 999) {
        collector(bot, kEnterGiftCodes);
        s.RerollFreshStart = 0;
        CollectInbox(bot);
    }
    if (st.index(Ctl::cbModeReroll) != 0)
        return;
    for (const char *collect : {kCollectAnniversary, kCollectRefund}) {
        bot.capture();
        if (!bot.sees(kHome))
            break;
        collector(bot, collect);
        AbreSummonhengeRR(bot);
        if (bot.sees(kSummonhenge)) {
            handOver(bot, kSummonAnniversary);
            if (s.Stoped)
                return;
            bot.wait(1500);
            bot.capture();
        }
        if (s.FReroll == 0)
            bot.tapFixed(1236, 55);
    }
    if (s.FReroll == 0 && bot.sees(kSummonhenge)) {
        bot.tapFixed(1236, 55);
        bot.stats().SalvaStatus();
        bot.stats().ResetarStatus();
    }
}

bool checkLoginPrompts(Bot &bot);

} // namespace

QString stageSuffix(int FReroll)
{
    return FReroll == 10 ? QStringLiteral("(Starting...)") : QStringLiteral("(%1)").arg(FReroll);
}

QPoint serverPoint(int serverIndex)
{
    static const QPoint points[6] = {{445, 252}, {446, 308}, {444, 364}, {445, 421}, {442, 475}, {445, 531}};
    return points[qBound(0, serverIndex, 5)];
}

void RestartContaReroll(Bot &bot)
{
    RunState &s = bot.state();
    s.Introducao = true;
    s.FReroll = 10;
    s.RerollFreshStart = 999;
    promptGone();
    const QString package = kGamePackage;
    const QString data = QStringLiteral("sdcard/Android/data/") + package;
    Controller &c = bot.controller();
    bot.showStatus(text(bot.session().Idioma, "Reroll: apagando os dados do jogo...", "Reroll: wiping the game's data..."));
    c.shell({QStringLiteral("am"), QStringLiteral("force-stop"), package});
    bot.wait(3000);
    // The downloaded game files are kept aside, so a fresh account need not download them again.
    c.shell({QStringLiteral("mv"), data, data + QLatin1Char('2')});
    const CommandResult cleared = c.shell({QStringLiteral("pm"), QStringLiteral("clear"), package});
    c.shell({QStringLiteral("mv"), data + QLatin1Char('2'), data});
    if (!cleared.ok || !cleared.output.contains(QLatin1String("Success")))
        log::warning(QStringLiteral("Reroll: the game's data could not be wiped: ") + cleared.output.trimmed());
    bot.wait(1000);
    if (bot.settings().checked(Ctl::chkFecharEmulador)) {
        c.shell({QStringLiteral("reboot"), QStringLiteral("-p")});
        bot.wait(10000);
    }
    bot.game().ExecutaSW();
    bot.wait(10000);
    Settings &st = bot.settings();
    st.setText(Ctl::edtResets, QString::number(qMax(0, st.text(Ctl::edtResets).toInt() - 1)));
    bot.capture();
}

void BannersReroll(Bot &bot)
{
    for (const BannerRow &row : bannerRows()) {
        if (bot.stopped())
            return;
        const Match m = bot.find(row.search);
        if (!m)
            continue;
        if (row.confirm.file) {
            const Match c = bot.find(row.confirm);
            if (!c)
                continue;
            if (row.tapConfirm) {
                bot.tapFound(c);
                continue;
            }
        }
        if (row.taps.isEmpty()) {
            bot.tapFound(m);
            continue;
        }
        for (qsizetype i = 0; i < row.taps.size(); ++i) {
            if (i > 0 && row.pauseMs > 0)
                bot.wait(row.pauseMs);
            bot.tapFixed(row.taps[i].x, row.taps[i].y);
        }
    }
}

void AdicionarMentor(Bot &bot)
{
    RunState &s = bot.state();
    // From the battle preparation back to the island.
    bot.tapIfFound(kCancelToa) || bot.tapIfFound(kCancelToab);
    bot.capture();
    if (bot.sees(kExpLevel))
        bot.tapFixed(1239, 59);
    bot.tapIfFound(kBackMap);
    bot.capture();
    // The friends list, opened from the island.
    bool listShown = false;
    for (int pass = 1; pass <= 20 && !s.Stoped; ++pass) {
        if (bot.sees(kFriend) || bot.sees(kFriendb)) {
            listShown = true;
            break;
        }
        if (bot.sees(kHome))
            bot.tapFixed(1091, 652);
        if (pass >= 19) {
            bot.watchdog().Banners();
            if (const Match a = findAny(bot, {kArrow, kArrowc}))
                arrowTap(bot, a);
        }
        bot.wait(500);
        bot.capture();
    }
    if (!listShown) {
        bot.showStatus(QStringLiteral("Reroll: the friends list did not open; no mentor added"));
        return;
    }
    bot.tapIfFound(kMentorButton);
    if (bot.sees(kMentorMsgSupport))
        bot.tapFixed(641, 555);
    static const int xs[3] = {309, 545, 781};
    static const int ys[4] = {202, 342, 484, 625};
    bool full[12] = {};
    bool added = false;
    // Taps a cell's mentor and reads the answer: added, or that mentor has no room left.
    const auto tryCell = [&](int cell, const QPoint &at) {
        bot.tapFound(at);
        if (bot.sees(kMentorExceeded)) {
            bot.tapFixed(643, 433);
            full[cell] = true;
        } else if (bot.tapIfFound(kOKAddMentor)) {
            added = true;
        }
    };
    for (int pass = 1; pass <= 30 && !s.Stoped && !added; ++pass) {
        bot.capture();
        if (pass <= 20) {
            // The preferred mentors, in their order, wherever they stand on the list.
            bool tried = false;
            for (int i = 0; i < assets::mentorCount() && !tried; ++i)
                for (int cell = 0; cell < 12 && !tried; ++cell) {
                    if (full[cell])
                        continue;
                    const QRect area = searchRect(xs[cell % 3], ys[cell / 3], xs[cell % 3] + 70, ys[cell / 3] + 35);
                    for (const QByteArray &file : assets::mentorFiles(i)) {
                        if (const Match m = bot.find(TemplateSearch{file.constData(), 50, area})) {
                            tryCell(cell, m);
                            tried = true;
                            break;
                        }
                    }
                }
        } else {
            // `AdicionarTodosMentores`: none of them has room; any mentor will do.
            for (int cell = 0; cell < 12 && !added; ++cell)
                if (!full[cell])
                    tryCell(cell, QPoint(xs[cell % 3] + 35, ys[cell / 3] + 17));
        }
        if (added || bot.sees(kLastMentor))
            break;
        bot.input().ArrastarADB(640, 600, 640, 250);
        bot.wait(500);
    }
    bot.capture();
    if (bot.sees(kAddMentor))
        bot.tapFixed(1229, 23);
    if (!added)
        bot.showStatus(QStringLiteral("Reroll: no mentor could be added"));
}

namespace {

// Step 8's account start: login prompts, the introduction and a closed stage. True ends the pass.
bool checkLoginPrompts(Bot &bot)
{
    RunState &s = bot.state();
    Settings &st = bot.settings();
    const QString lang = bot.session().Idioma;

    if (bot.tapIfFound(kOKMonster)) {
        if (s.FReroll == 0) {
            s.FReroll = 1;
            s.Introducao = false;
        }
    }
    if (s.FReroll >= 2 && s.FReroll <= 9)
        s.Introducao = false;
    if (bot.sees(kVerifyFixQuest))
        bot.tapFixed(518, 265);
    if (bot.sees(kContinueAfterQuest)) {
        bot.tapFixed(532, 438);
        bot.tapFixed(73, 195);
        bot.tapFixed(522, 282);
    }
    if (bot.sees(kLoginWithoutGuest)) {
        RestartContaReroll(bot);
        return true;
    }
    if (bot.sees(kServerScreenPTBR)) {
        // The game runs in another language: only the user can change the emulator's language.
        const QString question = ListaTraducao(353);
        if (bot.prompts().ask(question)) {
            RestartContaReroll(bot);
            bot.wait(10000);
            bot.capture();
        } else {
            // Declining the question stops the run; it is not the end of the work, so the
            // "When finish" action (shut down, stand-by) is not taken.
            log::info(QStringLiteral("Reroll: stopped; the game's language is not English."));
            bot.Parar();
            bot.showStatus(question);
            return true;
        }
    }
    if (bot.sees(kServerScreen)) {
        if (!answerPrompt(bot, "server-list", QStringLiteral("the server list does not close")))
            return true;
        const QPoint p = serverPoint(st.index(Ctl::cbServerReroll));
        bot.tapFixed(p.x(), p.y());
        bot.tapFixed(640, 627);
        bot.wait(2000);
        bot.capture();
    }
    if (const Match m = bot.find(kSignGuest)) {
        if (!answerPrompt(bot, "guest-login", QStringLiteral("the guest login does not go on")))
            return true;
        bot.tapFound(m);
        bot.wait(2000);
        bot.capture();
    }
    if (const Match m = bot.find(kCreateGameName)) {
        bot.tapFound(m);
    }
    bot.tapIfFound(kCreatePlayGamesProfile);
    if (bot.sees(kFacebook))
        bot.tapFixed(37, 78);
    if (bot.sees(kChooseAccountPlayGames)) {
        // The Google account chooser is closed with Escape.
        bot.input().KeyEventADB(111);
    }
    if (bot.sees(kSignGuestConfirm)) {
        bot.tapFixed(530, 518);
        bot.wait(2000);
        bot.capture();
    }
    // The introduction (`TutorialIntroducao`).
    if (bot.sees(kOpenBeforeMain)) {
        bot.wait(5000);
        bot.capture();
        bot.tapIfFound(kOpenBeforeMain);
    }
    if (bot.sees(kAllyTarget) || bot.sees(kAllyTargetb)) {
        bot.tapFixed(730, 411);
        bot.tapFixed(723, 495);
        bot.tapFixed(427, 201);
    }
    if (bot.sees(kFailedConnectServer)) {
        if (!answerPrompt(bot, "server-connection", QStringLiteral("the connection to the server keeps failing")))
            return true;
        bot.tapFixed(642, 477);
    }
    if (bot.sees(kMsgStageClosed) && bot.sees(kOKMsgStageClosed) && bot.sees(kClearStageBefore)) {
        bot.tapFixed(642, 432);
        s.FReroll = qMax(0, s.FReroll - 1);
    }
    return false;
}

// False when the mentor search ran: the pass ends there.
bool partyAndStart(Bot &bot, const Match &start)
{
    RunState &s = bot.state();
    if (s.FReroll >= 3 && s.FReroll <= 9) {
        if (MentorAtivo(bot)) {
            bot.tapFound(start);
        } else {
            if (!AdicionaMentorAtivo(bot) && bot.settings().checked(Ctl::chkRRmentor)) {
                AdicionarMentor(bot);
                return false;
            }
            bot.capture();
            if (!bot.sees(kSlotEmpty))
                bot.tapFound(start);
        }
    } else if (s.IsDead && s.FReroll == 2) {
        ReadicionaMobs(bot);
        bot.tapFound(start);
        s.IsDead = false;
    } else {
        if (findAny(bot, {kSlotEmpty, kSlotEmptyb, kSlotEmptyc, kSlotEmptyd}))
            ReadicionaMobs(bot);
        bot.tapFound(start);
    }
    if (bot.sees(kLeaderSkill))
        bot.tapIfFound(kExpStartYes);
    return true;
}

} // namespace

void RerollPass(Bot &bot)
{
    RunState &s = bot.state();
    Settings &st = bot.settings();
    if (s.Stoped)
        return;

    // A finished account on the island: reset it, or end the work when no reset is left.
    if (s.FReroll == 0 && bot.sees(kHome)) {
        if (st.text(Ctl::edtResets).toInt() < 1)
            bot.ActionStop();
        else
            handOver(bot, kResetAccount);
        return;
    }
    if (findAny(bot, {kRun, kRunb})) {
        bot.wait(500);
        s.TempoParado = 0;
        return;
    }
    if (bot.sees(k10TimeSummon))
        bot.tapFixed(788, 652);

    if (const Match a = findAny(bot, {kArrow, kArrowc})) {
        arrowTap(bot, a);
        if (s.FReroll != 8)
            return;
    }

    // Dialogues.
    if (bot.sees(kElliaTalking)) {
        if (bot.tapIfFound(kElliaYesPowerUp))
            return;
        dialogueSkip(bot);
    }
    for (const TemplateSearch &speaker : speakers())
        if (bot.sees(speaker))
            dialogueSkip(bot);
    if (findAny(bot, {kColabTalking, kColabTalkingb})) {
        bot.plainTap(39, 574);
        bot.plainTap(39, 574);
        s.TempoParado = 0;
    }

    // The LD scroll was already used on this account: give it up.
    if (bot.sees(kAlreadyUsed)) {
        bot.tapFixed(638, 433);
        bot.tapIfFound(kCancelToa) || bot.tapIfFound(kCancelToab);
        bot.wait(1000);
        bot.capture();
        if (bot.sees(kExpLevel))
            bot.tapFixed(1239, 59);
        bot.tapIfFound(kBackMap);
        bot.watchdog().Banners();
        s.FReroll = 0;
        return;
    }

    const bool promptBefore = promptCounter().name != nullptr;
    const int countBefore = promptCounter().count;
    if (checkLoginPrompts(bot))
        return;
    if (promptBefore && promptCounter().count == countBefore)
        promptGone(); // no login prompt this pass: the next one counts from the start

    // Battles.
    if (const Match play = findAny(bot, {kPlayAuto, kPlayAuto2, kPlayAuto3})) {
        if (s.RerollFreshStart == 999 && s.FReroll == 10) {
            // The very first battle of a fresh account: auto-play and the speed, once.
            bot.tapFixed(48, 670);
            bot.tapFixed(137, 580);
            bot.tapFixed(530, 435);
            bot.wait(5000);
            bot.tapFixed(429, 96);
            bot.tapFixed(1045, 582);
            bot.wait(1000);
            bot.capture();
            BannersReroll(bot);
            s.FReroll = 1;
            return;
        }
        bot.tapFound(play);
    }
    bot.tapIfFound(kOKCharacters);
    if ((s.FReroll < 2 || s.FReroll == 10) && findAny(bot, {kSkill, kSkillb, kSkillc}))
        tutorialTargeting(bot);
    bot.tapIfFound(kOKMonster);
    bot.tapIfFound(kOKDropMob);
    bot.tapIfFound(kCloseButton);
    bot.tapIfFound(kLevelUp);

    // Stage progress.
    if (bot.sees(kQuitStage)) {
        bot.tapFixed(1046, 587);
        if (s.FReroll < 9)
            ++s.FReroll;
    }
    if (const Match n = findAny(bot, {kNextStage, kNextStageb}))
        bot.tapFound(n);
    if (findAny(bot, {kReplayDG, kReplayDGb})) {
        if (bot.sees(kNextStageDisabled2) && bot.sees(kNextStageDisabled)) {
            // The area's last stage is done.
            if (s.FReroll > 8 && s.FReroll != 10)
                s.LDScroll = true;
            else if (s.FReroll < 9)
                ++s.FReroll;
            bot.tapFixed(641, 433);
            bot.tapIfFound(kReturnDungeon);
        }
        if (const Match r = findAny(bot, {kReplayDG, kReplayDGb}))
            bot.tapFound(r);
    }
    if (s.FReroll == 10) {
        bot.tapIfFound(kCancelToa) || bot.tapIfFound(kCancelToab);
        if (bot.sees(kExpLevel))
            bot.tapFixed(1237, 61);
    }
    if (const Match start = bot.find(kStartBattle)) {
        if (!partyAndStart(bot, start))
            return;
    }

    if (bot.sees(kNewArea)) {
        for (const AreaMarker &a : newAreaNames())
            if (bot.sees(a.search)) {
                s.FReroll = a.area;
                break;
            }
        bot.tapFixed(642, 619);
    }

    // The summonhenge.
    if (bot.sees(kSummonhenge)) {
        if (st.index(Ctl::cbModeReroll) == 1) {
            handOver(bot, kSummonScrolls);
        } else if (!bot.sees(kAnivScrollSelected)) {
            // Fast mode without the event's scrolls: this account is done.
            bot.tapFixed(1236, 55);
            s.FReroll = 0;
        } else {
            handOver(bot, kSummonAnniversary);
        }
        return;
    }

    answerFirst(bot, guideScreens());

    // Battle ends.
    if (const Match v = bot.find(kVictory)) {
        bot.tapFound(v);
        bot.tapFound(v);
        bot.wait(500);
        bot.capture();
        s.IsDead = false;
        bot.tapIfFound(kSellRune);
        ReceberRecompensa(bot);
    }
    if (bot.sees(kDefeated)) {
        if (const Match no = bot.find(kNoRevive)) {
            if (s.FReroll > 2)
                bot.tapFixed(460, 470);
            else
                bot.tapFound(no);
        }
        bot.wait(1000);
        bot.capture();
        bot.tapIfFound(kDefeated);
        s.IsDead = true;
    }

    // Arrows and prompts; these sit at the screen's edge, where one coordinate may be 0.
    const auto either = [](const Match &m) { return m.x() > 0 || m.y() > 0; };
    if (const Match a = bot.find(kArrowTop); either(a)) {
        arrowTap(bot, a);
        bot.tapFixed(179, 65);
    }
    for (const TemplateSearch &t : {kPinPoint, kAttributeRelation})
        if (const Match m = bot.find(t); either(m))
            bot.tapFound(m);
    if (bot.sees(kContinueQuest))
        bot.tapFixed(521, 187);
    if (bot.sees(kGiftInbox))
        bot.tapFixed(526, 435);

    // The world map.
    if (bot.sees(kBackMap)) {
        if (const Match a = bot.find(kArrow))
            arrowTap(bot, a);
        else
            EscolheMapa(bot);
    }

    // The island.
    if (bot.sees(kHome)) {
        if (s.FReroll >= 1 && s.FReroll <= 9) {
            if (bot.sees(kAnivOpenEvent)) {
                anniversaryOnIsland(bot);
                return;
            }
            // No event, no coupon codes to wait for: the world map may be walked.
            s.RerollFreshStart = 0;
        }
        if (s.LSElvenRanger)
            bot.tapIfFound(kInboxb) || bot.tapIfFound(kInbox);
        if (s.LDScroll) {
            if (st.checked(Ctl::chkScrollsAniversario))
                collector(bot, kCollectAnniversary);
            if (!s.ComLS)
                ReceberPremios(bot);
            bot.capture();
            handOver(bot, kSummonScrolls);
            return;
        }
        bot.tapIfFound(kHome);
    }

    // The inbox's Elven Ranger gift.
    if (bot.sees(kGiftInboxScreen)) {
        if (const Match g = findAny(bot, {kGiftElvenRanger, kGiftElvenRangerb, kGiftElvenRangerc})) {
            bot.tapFixed(1037, g.y());
            s.LSElvenRanger = false;
        }
    }

    bot.tapIfFound(kStartClose);
    if (bot.sees(kProgression))
        bot.tapFixed(1224, 27);
    if (bot.sees(kExclusiveSummoning))
        bot.tapFixed(638, 534);
    if (bot.sees(kDQExclusiveSummon))
        bot.tapFixed(1040, 98);
    if (bot.sees(kGoSummonhenge)) {
        handOver(bot, kSummonScrolls);
        return;
    }

    // The stage list.
    if (const Match lv = bot.find(kExpLevel)) {
        if (!bot.sees(kExpLv1)) {
            bot.tapFound(lv);
            bot.tapFixed(1053, 266);
        } else {
            AbreUltimaFase(bot);
        }
    }
    if (bot.sees(kStartBattleDisabled)) {
        VerificaSlotsVaziosRR(bot);
        AdicionaMobsRR(bot);
    }
    bot.tapIfFound(kFirstMaxLevel);

    if (bot.sees(kFinalReward)) {
        for (const RewardChoice &r : finalRewards()) {
            const Match m = bot.find(r.search);
            if (!m)
                continue;
            bot.tapFound(m);
            s.LDScroll = r.effect == RewardEffect::LDScroll;
            if (r.effect == RewardEffect::ElvenRanger)
                s.LSElvenRanger = true;
            break;
        }
    }

    answerFirst(bot, progressScreens());
    if (bot.sees(kSummonersName) || bot.sees(kKeyReset)) {
        handOver(bot, kResetAccount);
        return;
    }

    if (bot.sees(kCrystals)) {
        // A retry for crystals after a loss: this account is given up.
        bot.tapFixed(750, 434);
        bot.tapFixed(821, 468);
        bot.tapIfFound(kDefeatedAny);
        bot.tapIfFound(kReturnDungeon);
        s.FReroll = 0;
        s.LDScroll = false;
    }

    answerFirst(bot, lateScreens());
    if (bot.sees(kCantCollect)) {
        bot.tapFixed(640, 433);
        bot.wait(60000);
    }

    if (s.TempoParado > 20)
        BannersReroll(bot);
    if (bot.sees(kSkip))
        bot.tapFixed(1219, 686);
    else if (bot.sees(kSkipb))
        bot.tapFixed(1242, 699);
    if (bot.sees(kTelaRefil) && st.checked(Ctl::chkEnergiaBau)) {
        if (const Match chest = bot.find(kEnergiaBau)) {
            bot.tapFound(chest);
            if (bot.sees(kRefilGiftScreen))
                EnergiaBau(bot);
        } else {
            s.FReroll = 0;
            s.LDScroll = false;
            bot.tapFixed(952, 200);
            bot.tapFixed(1051, 590);
        }
    }
}

} // namespace reroll

void Reroll::pathStep(Bot &bot)
{
    RunState &s = bot.state();
    const QString timer = QStringLiteral("tmReroll");
    if (!beginStep(bot, timer, StepRole::Path, 279, reroll::stageSuffix(s.FReroll)))
        return;
    reroll::RerollPass(bot);
    if (afterFreezeEnds(bot))
        return;
    bot.stats().AtualizarStatus();
    if (!s.Stoped && bot.activePage() == ModReroll)
        bot.timers().enable(timer);
}

} // namespace qv
