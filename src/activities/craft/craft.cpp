#include "activities/craft/craft.h"

#include "activities/common/dropsteps.h"
#include "activities/craft/assets.h"
#include "core/log.h"
#include "engine/bot.h"
#include "engine/stats.h"
#include "engine/timers.h"
#include "runes/judge.h"
#include "settings/controls.h"
#include "settings/tdm.h"

namespace qv {

using namespace craft::assets;

namespace {
const QString kTimer = QStringLiteral("tmCraft");
// Bound on the "rune still loading" wait, so a stuck picture cannot hold the step forever.
constexpr int kLoadPasses = 30;
} // namespace

int craft::craftKind(Screen &screen)
{
    for (const TemplateSearch &t : kAncient)
        if (screen.sees(t))
            return 6;
    return screen.sees(kBeasts) ? 3 : 0;
}

QString craft::notOnCraftScreenText(const QString &idioma)
{
    return idioma == QLatin1String("PT") ? QStringLiteral("Coloque na tela de Craft de runas e escolha a runa que quer craftar.")
                                         : QStringLiteral("Put on the Rune Craft screen and choose the rune you want to craft.");
}

void btnCraftClick(Bot &bot)
{
    if (bot.timers().tag(kTimer) == 1) {
        // A craft runs: this button stops it (Stop clears the craft tag as well).
        bot.Parar();
        return;
    }
    if (!bot.startRoutine())
        return;
    if (!bot.sees(kCraftButton)) {
        bot.tell(craft::notOnCraftScreenText(bot.session().Idioma));
        bot.Parar();
        return;
    }
    bot.state().TipoCraft = craft::craftKind(bot);
    bot.timers().setTag(kTimer, 1);
    bot.state().Stoped = false;
    bot.timers().enable(kTimer);
}

void tmCraftTimer(Bot &bot)
{
    RunState &rs = bot.state();
    bot.timers().disable(kTimer);
    rs.tmPrincipal = kTimer;
    rs.Main = false;
    if (rs.Stoped)
        return;
    bot.capture();
    bot.showStatusKey(122);
    bot.pump();
    if (bot.tapIfFound(kCraftButton)) {
        bot.wait(1000);
        bot.capture();
    }
    if (bot.sees(kDontShowAgain)) {
        bot.tapFixed(487, 333);
        bot.tapFixed(527, 439);
    }
    if (bot.sees(kSellRuneCraft)) {
        bot.showStatusKey(66);
        bot.waitAdb();
        bot.capture();
        for (int pass = 0; pass < kLoadPasses && bot.sees(kLoadRune); ++pass) {
            if (rs.Stoped)
                return;
            bot.waitAdb();
            bot.capture();
        }
        const DropSettings ds = dropSettingsFor(bot);
        rs.RegraUsada.clear();
        const QString descriptor = VerificaRuna(bot);
        DropJudgement judged;
        const bool keep = ProcessaFiltroRuna(ds.filterDb, ds.dispositivo, descriptor, ds.worldBoss, &judged, &rs.RegraUsada);
        QString picture;
        if ((ds.print == 1 && keep) || ds.print == 2)
            picture = ScreenShotRunes(bot, keep);
        recordJudgedRune(bot, QStringLiteral("Craft"), descriptor, judged, picture);
        if (!keep) {
            bool confirmed = false;
            if (bot.tapIfFound(kSellRuneCraft)) {
                bot.waitAdb();
                bot.capture();
            }
            confirmed |= bot.tapIfFound(kYesSellRune);
            confirmed |= bot.tapIfFound(kYesSellGrind);
            if (confirmed)
                ++rs.RunaVend;
            else if (!rs.Stoped)
                log::warning(QStringLiteral("Craft: the sale of a crafted rune was not confirmed by the game; not counted as sold."));
        } else {
            if (bot.sees(kSellRuneCraft))
                bot.tapFixed(885, 144);
            ++rs.RunaRec;
        }
        bot.stats().AtualizarStatus();
    }
    // Out of pieces or materials, or the game went to the shop: the craft is over.
    if (bot.sees(kNoRunePiece)) {
        bot.tapFixed(751, 436);
        bot.Parar();
    } else if (bot.sees(kShopScreen)) {
        bot.tapFixed(1201, 75);
        bot.Parar();
    } else if (bot.sees(kNotEnoughMaterials)) {
        bot.tapFixed(642, 434);
        bot.Parar();
    } else if (!rs.Stoped) {
        bot.timers().enable(kTimer);
    }
}

} // namespace qv
