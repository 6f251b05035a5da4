#include "activities/common/powerupsteps.h"

#include "activities/common/dropsteps.h"
#include "core/log.h"
#include "core/runstate.h"
#include "engine/bot.h"
#include "runes/filterstore.h"
#include "runes/judge.h"
#include "runes/ocr.h"
#include "runes/reading.h"
#include "runes/vocabulary.h"
#include "settings/controls.h"
#include "settings/settings.h"
#include "settings/tdm.h"
#include "vision/screens.h"

#include <QVariant>
#include <algorithm>

namespace qv {

namespace {

constexpr TemplateSearch kUpResultScreen{"Runa-UpResultScreen.bmp", 20, searchRect(561, 59, 598, 84)};
constexpr TemplateSearch kSellYes{"Runa-SellYes.bmp", 20, searchRect(491, 414, 536, 442)};
constexpr TemplateSearch kSellYes2{"Runa-SellYes2.bmp", 20, searchRect(517, 467, 556, 481)};
constexpr TemplateSearch kCantSellMarked{"Runa-CantSellMarkedRune.bmp", 20, searchRect(629, 269, 689, 281)};
constexpr TemplateSearch kUsedAnother{"Runa-UsedAnotherContent.bmp", 20, searchRect(824, 132, 881, 146)};
constexpr TemplateSearch kUsedAnotherb{"Runa-UsedAnotherContentb.bmp", 20, searchRect(823, 172, 881, 186)};
constexpr TemplateSearch kEngraved{"Runa-Engraved.bmp", 20, searchRect(563, 226, 630, 240)};

enum class AfterUpMode { Fixed = 0, RuneFilters = 1, None = 2 };

AfterUpMode afterUpMode(const Bot &bot)
{
    const int m = bot.settings().index(Ctl::rgFiltroAposUpar);
    return m == 0 ? AfterUpMode::Fixed : m == 1 ? AfterUpMode::RuneFilters : AfterUpMode::None;
}

QString twoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

QString upDescriptor(const QString &title, const QString &mainStatus)
{
    QString slot = SlotRuna(title);
    if (slot.isEmpty())
        slot = QStringLiteral("0");
    return QStringLiteral("Tipo") + twoDigits(TipoRuna(title)) + QStringLiteral("Slot") + slot + mainStatus;
}

bool anyText(const QStringList &lines)
{
    return std::any_of(lines.begin(), lines.end(), [](const QString &t) { return !t.trimmed().isEmpty(); });
}

} // namespace

namespace powerup {

bool titleReadable(const QString &title)
{
    const QString clean = LimparTexto(title).toUpper();
    if (clean.trimmed().isEmpty())
        return false;
    for (const RuneSetInfo &set : runeSets())
        for (const QString &k : set.keywords)
            if (clean.contains(k))
                return true;
    return false;
}

FixedFilterSettings fixedFilterFor(const Bot &bot)
{
    const Settings &s = bot.settings();
    FixedFilterSettings f;
    f.readFrom([&s](const QString &name) -> QVariant {
        const std::optional<Ctl> c = findControl(name);
        if (!c)
            return {};
        const ControlInfo &info = controlInfo(*c);
        if (info.isBoolKind())
            return int(s.checked(*c));
        if (info.isIndexKind())
            return s.index(*c);
        if (info.kind == CtlKind::Edit)
            return s.text(*c).toInt();
        return s.number(*c);
    });
    return f;
}

QList<TemplateSearch> searches()
{
    return {kUpResultScreen, kSellYes, kSellYes2, kCantSellMarked, kUsedAnother, kUsedAnotherb, kEngraved};
}

} // namespace powerup

powerup::UpOutcome judgeUpResult(Bot &bot)
{
    using powerup::UpOutcome;
    const AfterUpMode mode = afterUpMode(bot);
    if (mode == AfterUpMode::None)
        return UpOutcome::Keep;
    ScreenOcr ocr([&bot] { return bot.vision().ImagemBS; }, [&bot] { return bot.stopped(); });
    RuneReader reader(runeScreenFor(bot), ocr);
    const QString title = reader.TituloRunaResults();
    const PowerUpPanelLines panel = reader.SubstatusRunaUpada();
    QStringList subs;
    for (const QString &l : panel.lines)
        subs << l;
    const QString fixedSub = panel.fixedPresent ? panel.fixedLine : QString();

    UpOutcome outcome = UpOutcome::Keep;
    if (!powerup::titleReadable(title) || !anyText(subs)) {
        outcome = UpOutcome::Unreadable;
    } else if (mode == AfterUpMode::Fixed) {
        const bool sell = fixedFilterSells(TipoRuna(title), LevelRune(title), fixedSub, subs, powerup::fixedFilterFor(bot));
        outcome = sell ? UpOutcome::Sell : UpOutcome::Keep;
    } else {
        const Tdm &t = bot.session();
        PowerUpJudgement j;
        const bool keep = ProcessaFiltroRunaUpada(runefilter::databasePath(t.profileFileName()), t.Dispositivo,
                                                  upDescriptor(title, reader.MainStatusRunaUpada()), fixedSub, subs, &j);
        outcome = j.verdict == PowerUpVerdict::KeptUnreadable ? UpOutcome::Unreadable
                  : keep                                      ? UpOutcome::Keep
                                                              : UpOutcome::Sell;
    }
    if (outcome == UpOutcome::Unreadable)
        log::warning(QStringLiteral("The power-up result could not be read; the rune is kept."));

    const int print = bot.settings().index(Ctl::rgPrintRunaUpada);
    const bool sold = outcome == UpOutcome::Sell;
    if (!sold && print >= 1)
        bot.vision().ScreenShotCaminho(QStringLiteral("RunasUpadasRecebidas"));
    else if (sold && print == 2)
        bot.vision().ScreenShotCaminho(QStringLiteral("RunasUpadasVendidas"));
    return outcome;
}

bool ProcessaFimUpRune(Bot &bot) { return judgeUpResult(bot) == powerup::UpOutcome::Sell; }

bool VenderRunaUpada(Bot &bot)
{
    for (int pass = 0; pass < 30 && !bot.stopped(); ++pass) {
        bot.capture();
        if (bot.sees(kUpResultScreen))
            bot.tapFixed(566, 638);
        if (bot.sees(kSellYes))
            bot.tapFixed(529, 475);
        if (bot.sees(kSellYes2))
            bot.tapFixed(529, 475);
        bot.tapIfFound(screens::kRunaCloseButtonPowerUp);
        if (bot.sees(kCantSellMarked)) {
            bot.tapFixed(642, 434);
            return false;
        }
        if (bot.sees(kUsedAnother) || bot.sees(kUsedAnotherb)) {
            bot.tapFixed(747, 523);
            return false;
        }
        if (bot.sees(kEngraved)) {
            bot.tapFixed(642, 439);
            bot.wait(1000);
            bot.tapFixed(782, 642);
            return false;
        }
        if (bot.sees(screens::kRunaMainScreen) || bot.sees(screens::kAutoFarmReplay))
            return true;
        bot.wait(500);
    }
    return false;
}

bool VendeRunaInventario(Bot &bot)
{
    const AfterUpMode mode = afterUpMode(bot);
    if (mode == AfterUpMode::None)
        return false;
    ScreenOcr ocr([&bot] { return bot.vision().ImagemBS; }, [&bot] { return bot.stopped(); });
    RuneReader reader(runeScreenFor(bot), ocr);
    const QString title = reader.TituloRunaInventario();
    // A rune whose title cannot be read stays: there is nothing to judge it by.
    if (!powerup::titleReadable(title))
        return false;
    const int set = TipoRuna(title);
    const int level = LevelRune(title);
    const FixedFilterSettings fixed = powerup::fixedFilterFor(bot);
    const FixedFilterColumn &column = fixed.columnFor(set);
    const bool readSubs = mode == AfterUpMode::RuneFilters || column.chkEficiencia || column.chkValorMinimo;
    bool sell = false;
    QStringList subs;
    QString fixedSub;
    if (readSubs) {
        sell = true;
        const InventoryPanelLines lines = reader.SubstatusRunaInventario();
        for (const QString &l : lines.lines)
            subs << l;
        fixedSub = lines.fixedLine;
        if (!anyText(subs))
            return false; // unreadable substats never sell
    }
    if (mode == AfterUpMode::Fixed)
        return fixedFilterSells(set, level, fixedSub, subs, fixed, sell);
    const Tdm &t = bot.session();
    PowerUpJudgement j;
    const bool keep = ProcessaFiltroRunaUpada(runefilter::databasePath(t.profileFileName()), t.Dispositivo,
                                              upDescriptor(title, reader.MainStatusRunaInventario()), fixedSub, subs, &j);
    return !keep && j.verdict != PowerUpVerdict::KeptUnreadable;
}

} // namespace qv
