#include "activities/powerup/powerup.h"

#include "activities/common/dropsteps.h"
#include "activities/common/powerupsteps.h"
#include "activities/powerup/assets.h"
#include "core/log.h"
#include "core/runstate.h"
#include "device/input.h"
#include "engine/bot.h"
#include "engine/framework.h"
#include "engine/stats.h"
#include "engine/watchdog.h"
#include "runes/filterstore.h"
#include "runes/judge.h"
#include "settings/settings.h"
#include "settings/tdm.h"


namespace qv {

using namespace powerup::assets;

namespace {
const QString kPathTimer = QStringLiteral("tmCaminhoUpRune");
const QString kRunTimer = QStringLiteral("tmUpRune");

constexpr Ctl kSlotBoxes[6] = {Ctl::chkUpSlot1, Ctl::chkUpSlot2, Ctl::chkUpSlot3,
                               Ctl::chkUpSlot4, Ctl::chkUpSlot5, Ctl::chkUpSlot6};
} // namespace

// --- Pure parts -----------------------------------------------------------------------------------

namespace powerup {

UpChoices UpChoices::from(const Settings &s)
{
    UpChoices c;
    c.byRarity = s.checked(Ctl::rbRaridadeRuna);
    static const int fixed[5] = {3, 6, 9, 12, 15};
    c.fixedTarget = fixed[qBound(0, s.index(Ctl::cbUpRuna), 4)];
    c.equippedTo15 = s.checked(Ctl::chkUparEquipadas);
    c.onlyZero = s.checked(Ctl::chkUparSemUp);
    c.onlyEquipped = s.checked(Ctl::chkUparapenasEquipadas);
    c.rarity[1] = s.checked(Ctl::chkUpRuneRare);
    c.rarity[2] = s.checked(Ctl::chkUpRuneEpic);
    c.rarity[3] = s.checked(Ctl::chkUpRuneLegend);
    return c;
}

int targetLevel(const PanelRune &rune, const UpChoices &c)
{
    const int rarity = qBound(1, rune.rarity, 3);
    if (!c.rarity[rarity] || (c.onlyEquipped && !rune.equipped) || (c.onlyZero && rune.level > 0))
        return 0;
    if (c.equippedTo15 && rune.equipped)
        return 15;
    if (c.byRarity)
        return rarity == 3 ? 12 : rarity == 2 ? 9 : 6;
    return c.fixedTarget;
}

} // namespace powerup

// --- On the device --------------------------------------------------------------------------------

bool PowerUp::ownTabActive(Bot &bot) const { return bot.activePage() == Tab::PowerUp; }

void PowerUp::closePanel(Bot &bot)
{
    if (!bot.tapIfFound(kRuneClose))
        bot.tapIfFound(kArtefClose);
}

void PowerUp::tapCell(Bot &bot)
{
    const QPoint p = cell(RunaAtual);
    bot.tapFixed(p.x(), p.y());
}

bool PowerUp::advance(Bot &bot)
{
    ++RunaAtual;
    if (!UltimaRolagem) {
        if (RunaAtual < 25)
            return true;
        // Two rows further down; the index starts again on the second row.
        closePanel(bot);
        const int r = bot.input().Random(400);
        bot.input().ArrastarADB(600 + r, 653, 600 + r, 484);
        bot.waitAdb();
        bot.capture();
        if (bot.sees(kEndRoll)) {
            bot.input().ArrastarADB(739, 436, 739, 397);
            bot.wait(1000);
            bot.capture();
            if (bot.sees(kEndRoll))
                UltimaRolagem = true;
        }
        RunaAtual = 9;
        return true;
    }
    if (RunaAtual <= 32)
        return true;
    // The whole inventory has been seen.
    RunaAtual = 1;
    UltimaRolagem = false;
    bot.watchdog().VoltarInicio();
    return false;
}

bool PowerUp::filtersMatch(Bot &bot)
{
    const Settings &s = bot.settings();
    bool changed = false;
    for (int n = 1; n <= 6; ++n) {
        const SlotSwitch &sw = slotSwitch(n);
        if (bot.sees(sw.shownOn) != s.checked(kSlotBoxes[n - 1])) {
            bot.tapFixed(sw.tap.x(), sw.tap.y());
            changed = true;
        }
    }
    if (changed)
        return false;
    if (bot.sees(kFiltroNovo)) {
        bot.tapFixed(1213, 175);
        changed = true;
    }
    if (!bot.sees(kFiltroAll)) {
        bot.tapFixed(1013, 123);
        bot.tapFixed(914, 200);
        changed = true;
    }
    if (!bot.sees(kFiltroAllb)) {
        bot.tapFixed(1012, 227);
        bot.tapFixed(917, 306);
        changed = true;
    }
    if (!bot.sees(kFiltroAll3)) {
        bot.tapFixed(1009, 283);
        bot.tapFixed(916, 365);
        changed = true;
    }
    return !changed;
}

void PowerUp::pathStep(Bot &bot)
{
    if (!beginStep(bot, kPathTimer, StepRole::Path, 132))
        return;
    bot.tapIfFound(kInicialMonster);
    bot.tapIfFound(kRuneButton);
    bot.tapIfFound(kManageButton);
    bot.tapIfFound(kBackMap);
    if (bot.sees(kContinueManagement))
        bot.tapFixed(753, 440);
    if (bot.sees(kMainScreen) || bot.sees(kArtefMainScreen)) {
        bot.tapFixed(517, 43);
        if (filtersMatch(bot)) {
            UltimaRolagem = false;
            ClicarRuna = true;
            bot.timers().enable(kRunTimer);
            return;
        }
    }
    if (ownTabActive(bot))
        bot.timers().enable(kPathTimer);
}

powerup::PanelRune PowerUp::readPanel(Bot &bot)
{
    powerup::PanelRune r;
    r.rarity = bot.sees(kUpLegend) ? 3 : bot.sees(kUpHero) ? 2 : 1;
    if (bot.sees(kDescobrirUp))
        for (int n = 15; n >= 1 && r.level == 0; --n)
            if (bot.sees(levelPicture(n)))
                r.level = n;
    r.equipped = !(bot.sees(kBranca) || bot.sees(kAzul) || bot.sees(kRoxa) || bot.sees(kAmarela));
    return r;
}

void PowerUp::sellFromPanel(Bot &bot)
{
    RunState &rs = bot.state();
    for (int pass = 0; pass < 19 && !rs.Stoped; ++pass) {
        bot.tapIfFound(kSell);
        if (bot.sees(kCantSellMarked)) {
            bot.tapFixed(642, 434);
            advance(bot);
            return;
        }
        bot.tapIfFound(kSellYes);
        if (bot.sees(kSellYes2))
            bot.tapFixed(529, 479);
        if (bot.sees(kUsedAnother) || bot.sees(kUsedAnotherb)) {
            bot.tapFixed(754, 514);
            advance(bot);
            return;
        }
        if (bot.sees(kUsedWorldArena)) {
            bot.tapFixed(753, 440);
            advance(bot);
            return;
        }
        if (bot.sees(kMainScreen)) {
            // Gone: the next rune moved into this cell, so the cell is looked at again.
            ++rs.RunaVend;
            bot.stats().AtualizarStatus();
            return;
        }
        bot.wait(1000);
        bot.capture();
    }
}

void PowerUp::handleOpenRune(Bot &bot)
{
    UparAte = 0;
    const powerup::PanelRune rune = readPanel(bot);
    rarityOpen = rune.rarity;
    auto sellOrSkip = [&] {
        if (rune.equipped)
            advance(bot);
        else
            sellFromPanel(bot);
        ClicarRuna = true;
    };
    if (rune.level > 5) {
        if (VendeRunaInventario(bot)) {
            sellOrSkip();
            return;
        }
    } else if (rune.level == 0 && bot.settings().index(Ctl::rgPowerUpFiltroRunas) == 1) {
        const Tdm &t = bot.session();
        const bool keep = ProcessaFiltroRuna(runefilter::databasePath(t.profileFileName()), t.Dispositivo,
                                             RastreiaRunaInventario(bot), bot.state().ExecutandoWorldBoss);
        if (!keep) {
            sellOrSkip();
            return;
        }
    }
    const int target = powerup::targetLevel(rune, powerup::UpChoices::from(bot.settings()));
    if (target == 0) {
        ClicarRuna = true;
        advance(bot);
        return;
    }
    UparAte = target;
    const Match up = bot.find(kPowerUpButton);
    if (!up)
        return;
    if (rune.level < UparAte) {
        bot.tapFound(up.pos);
    } else {
        ClicarRuna = true;
        advance(bot);
    }
}

void PowerUp::powerUpDialog(Bot &bot)
{
    if (!bot.sees(kUpStart))
        return;
    if (UparAte <= 0) {
        // No target known (the panel was not read this time): leave the dialog alone.
        bot.tapIfFound(kCancelPowerUp);
        return;
    }
    const QPoint t = targetTap(UparAte);
    bot.tapFixed(t.x(), t.y());
    if (bot.sees(upToPicture(UparAte))) {
        bot.tapIfFound(kUpStart);
        bot.wait(3000);
        bot.capture();
    }
    if (bot.sees(alreadyUpPicture(UparAte))) {
        bot.tapIfFound(kCancelPowerUp);
        bot.tapIfFound(kArtefClose);
        closePanel(bot);
        ClicarRuna = true;
        advance(bot);
    }
}

void PowerUp::powerUpResult(Bot &bot)
{
    RunState &rs = bot.state();
    if (bot.settings().checked(Ctl::chkUpRunePrint))
        bot.vision().ScreenShotCaminho(QStringLiteral("UpRunes"));
    const powerup::UpOutcome outcome = judgeUpResult(bot);
    // Only a result that was read counts as a rune powered up.
    if (outcome != powerup::UpOutcome::Unreadable) {
        ++rs.RunasUpadas;
        if (rarityOpen == 3)
            ++rs.Gems;
        else if (rarityOpen == 2)
            ++rs.Grinds;
        else
            ++rs.VarGeral;
        bot.stats().AtualizarStatus();
    }
    bool kept = true;
    if (outcome == powerup::UpOutcome::Sell) {
        kept = false;
        if (VenderRunaUpada(bot))
            ++rs.RunaVend;
        else
            advance(bot);
    } else {
        bot.tapFixed(784, 641);
    }
    for (int pass = 0; pass < 20 && bot.sees(kUpResultScreen); ++pass) {
        if (rs.Stoped)
            return;
        bot.tapFixed(784, 641);
        bot.capture();
    }
    closePanel(bot);
    ClicarRuna = true;
    if (kept)
        advance(bot);
    bot.wait(500);
}

void PowerUp::runStep(Bot &bot)
{
    // The watchdog may switch this timer on again while a long step (OCR) waits; the running step
    // re-arms itself when it ends.
    const kit::ReentryGuard once(inRunStep_);
    if (!once)
        return;
    RunState &rs = bot.state();
    if (!beginStep(bot, kRunTimer, StepRole::Run, 133))
        return;
    bot.timers().disable(QStringLiteral("tmMain"));
    Q_EMIT bot.tapped(QStringLiteral("Tempo parado:") + QString::number(rs.TempoParado));

    if (rs.TempoParado > 40) {
        closePanel(bot);
        ClicarRuna = true;
        if (!advance(bot))
            return;
    }
    if (bot.sees(kMainScreen) && ClicarRuna) {
        tapCell(bot);
        // An empty cell leaves the list on screen: the next one is tried at once.
        while (bot.sees(kMainScreen) && !rs.Stoped) {
            if (!advance(bot))
                return;
            tapCell(bot);
            bot.wait(bot.timers().interval(QStringLiteral("tmADB")) / 2);
            bot.capture();
        }
        ClicarRuna = false;
    }
    if (bot.sees(kMaxLevel)) {
        ClicarRuna = true;
        if (!advance(bot))
            return;
    }
    if (bot.sees(kPowerUpButton) && ClicarRuna) {
        tapCell(bot);
        ClicarRuna = false;
    }
    if (!ClicarRuna) {
        if (bot.sees(kPowerUpButton))
            handleOpenRune(bot);
        if (!ownTabActive(bot) || rs.Stoped)
            return;
        powerUpDialog(bot);
        if (bot.sees(kCantUpMore)) {
            bot.tapFixed(652, 430);
            bot.tapFixed(1095, 71);
            ClicarRuna = true;
            advance(bot);
        }
    }
    if (!ownTabActive(bot) || rs.Stoped)
        return;
    if (bot.sees(kUpResultScreen))
        powerUpResult(bot);
    if (ClicarRuna)
        closePanel(bot);
    if (bot.sees(kNoMana) && bot.sees(kNoManaOk)) {
        bot.tapIfFound(kNoManaOk);
        bot.wait(1000);
        closePanel(bot);
        log::info(QStringLiteral("Out of mana: the power-up ends."));
        bot.watchdog().VoltarInicio();
        return;
    }
    if (bot.sees(kIncomplete))
        bot.tapFixed(752, 439);
    if (ownTabActive(bot) && !rs.Stoped)
        bot.timers().enable(kRunTimer);
}

} // namespace qv
