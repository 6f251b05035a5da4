#include "activities/common/dropsteps.h"

#include "activities/common/powerupsteps.h"
#include "activities/common/rewards.h"
#include "device/input.h"
#include "engine/activity.h"
#include "engine/bot.h"
#include "engine/stats.h"
#include "engine/timers.h"
#include "runes/artifact.h"
#include "runes/filterstore.h"
#include "runes/ocr.h"
#include "settings/controls.h"
#include "settings/tdm.h"
#include "vision/pictures.h"
#include "vision/vision.h"
#include "core/log.h"
#include "core/clock.h"
#include "engine/dropjournal.h"
#include "runes/artifactstore.h"
#include "runes/judge.h"

#include <QDir>
#include <QHash>

namespace qv {

DropSettings dropSettingsFor(Bot &bot)
{
    const Settings &set = bot.settings();
    DropSettings s;
    s.page = bot.activePage();
    s.filtroRuna = set.index(Ctl::rgFiltroRuna);
    s.filtroArtefato = set.index(Ctl::rgFiltroArtefato);
    s.filtroGrindGem = set.index(Ctl::rgFiltroGrindGem);
    s.print = set.index(Ctl::rgPrint);
    s.repeatX30 = set.checked(Ctl::chkRepeatBattlex30);
    s.dungeon = set.index(Ctl::cbDungeons);
    s.exp = set.index(Ctl::cbExp);
    s.dimension = set.index(Ctl::cbDimension);
    s.upRunePrint = set.checked(Ctl::chkUpRunePrint);
    for (int g = 0; g < 2; ++g) {
        const QString m = g == 0 ? QStringLiteral("0") : QStringLiteral("6");
        for (int r = 1; r <= 3; ++r) {
            const QString suffix = m + QLatin1Char('R') + QString::number(r);
            auto ctl = [&](const char *prefix) { return findControl(QLatin1String(prefix) + suffix); };
            PowerUpChoice &c = s.powerUp[g][r];
            const auto nao = ctl("rbNaoUparM"), rar = ctl("rbUparRaridadeM"), fixo = ctl("cbUparFixoM");
            if (nao && set.checked(*nao))
                c.mode = PowerUpMode::None;
            else if (rar && set.checked(*rar))
                c.mode = PowerUpMode::ByRarity;
            else if (fixo)
                c.mode = PowerUpMode::Fixed;
            if (fixo)
                c.fixedIndex = std::max(0, set.index(*fixo));
        }
    }
    s.worldBoss = bot.state().ExecutandoWorldBoss;
    const Tdm &t = bot.session();
    s.dispositivo = t.Dispositivo;
    s.deviceFile = t.DispositivoFile;
    s.filterDb = runefilter::databasePath(t.profileFileName());
    return s;
}

DropScreen dropScreenFor(Bot &bot)
{
    DropScreen s(bot);
    Bot *b = &bot;
    s.tapSimple = [b](int x, int y) { b->input().ClicaMouseSimples(x, y); };
    s.drag = [b](int x1, int y1, int x2, int y2) { b->input().ArrastarADB(x1, y1, x2, y2); };
    s.waitAdb = [b] { b->waitAdb(); };
    s.status = [b](int key) { b->showStatusKey(key); };
    s.diagnostic = [b](const QString &text) {
        Q_EMIT b->tapped(text);
        b->pump();
    };
    s.receberRecompensa = [b] { return ReceberRecompensa(*b); };
    s.screenshot = [b] { return b->vision().ImagemBS; };
    s.atualizarStatus = [b] { b->stats().AtualizarStatus(); };
    s.setCraftFlag = [b] {
        b->timers().setTag(QStringLiteral("tmCraft"), 1);
        b->state().TipoCraft = b->activePage();
    };
    s.printPath = [b](const QString &sub) { b->vision().ScreenShotCaminho(sub); };
    s.readSingleRune = [b] { return VerificaRuna(*b); };
    s.readListedRune = [b] { return RastreiaRuna(*b); };
    // A kept rune powered up from the result list is judged again; an unreadable result keeps it
    // and is not counted as a power-up done.
    s.processaFimUpRune = [b] {
        const powerup::UpOutcome o = judgeUpResult(*b);
        if (o != powerup::UpOutcome::Unreadable)
            ++b->state().RunasUpadas;
        return o == powerup::UpOutcome::Sell;
    };
    s.venderRunaUpada = [b] { VenderRunaUpada(*b); };
    s.verificaGrindGem = [b] { return VerificaGrindGem(*b); };
    s.keepListedArtifact = [b] { return keepListedArtifact(*b); };
    s.keepSingleArtifact = [b] { return keepSingleArtifact(*b); };
    s.judged = [b](const JudgedDrop &d) { recordJudgedDrop(*b, d); };
    return s;
}

RuneScreen runeScreenFor(Bot &bot)
{
    RuneScreen s(bot);
    Bot *b = &bot;
    s.status = [b](const QString &text) { b->showStatus(text); };
    s.unreadableTitle = [b] {
        // The picture of the rune whose title could not be read, beside the user's other pictures.
        b->vision().ScreenShotCaminho(QStringLiteral("Debug"));
    };
    s.page = bot.activePage();
    s.crafting = bot.timers().tag(QStringLiteral("tmCraft")) == 1;
    s.craftKind = bot.state().TipoCraft;
    s.worldBoss = bot.state().ExecutandoWorldBoss;
    s.testMode = bot.state().EhTeste;
    return s;
}

namespace {

// A read that failed leaves a picture for whoever wants to see what was misread; the log names it.
QString debugPicture(Bot &bot)
{
    const QString picture = bot.vision().ScreenShotCaminho(QStringLiteral("Debug"));
    return picture.isEmpty() ? QStringLiteral("none") : picture;
}

} // namespace

QString RastreiaArtefato(Bot &bot) { return RastreiaArtefato(static_cast<Screen &>(bot)); }

namespace {
// The last listed artifact read per engine, for its journal line (the judgement returns only yes/no).
QHash<const Bot *, QString> &lastArtifact()
{
    static QHash<const Bot *, QString> read;
    return read;
}
} // namespace

void recordJudgedDrop(Bot &bot, const JudgedDrop &d, const QString &activity)
{
    JournalEntry e;
    e.time = Clock::now();
    e.activity = activity.isEmpty() ? bot.activityName() : activity;
    e.kind = d.kind;
    e.descriptor = d.descriptor;
    if (d.kind == QLatin1String("artifact") && e.descriptor.isEmpty())
        e.descriptor = lastArtifact().take(&bot);
    e.verdict = d.keep ? QStringLiteral("kept") : QStringLiteral("sold");
    e.rule = d.rule;
    e.picture = d.picture;
    // The same words `rune explain` / `artifact explain` print, from the filters as they are now.
    QString error;
    if (d.kind == QLatin1String("rune") && !e.descriptor.isEmpty()) {
        const DropSettings ds = dropSettingsFor(bot);
        if (const auto rows = runefilter::loadFilterRows(ds.filterDb, &error))
            e.explanation = explainDrop(e.descriptor, *rows, ds.worldBoss);
    } else if (d.kind == QLatin1String("artifact") && !e.descriptor.isEmpty()) {
        if (const auto rows = artfilter::loadRows(artfilter::databasePath(bot.session().profileFileName()), &error))
            e.explanation = explainArtifact(e.descriptor, *rows);
    }
    if (e.explanation.isEmpty())
        e.explanation = e.rule;
    log::info(QStringLiteral("Drop: %1 %2 %3%4").arg(e.kind, e.descriptor.isEmpty() ? QStringLiteral("-") : e.descriptor,
                                                      e.verdict,
                                                      e.rule.isEmpty() ? QString() : QStringLiteral(" by ") + e.rule));
    if (DropJournal *j = bot.dropJournal()) {
        if (!j->record(e, &error))
            log::warning(QStringLiteral("Drop journal: not recorded: ") + error);
    }
}

void recordJudgedRune(Bot &bot, const QString &activity, const QString &descriptor, const DropJudgement &judged,
                      const QString &pictureName)
{
    const bool keep = judged.keep;
    // Only a keeping filter names itself; a sale has no deciding row (its explanation says why).
    const QString rule = judged.verdict == DropVerdict::KeptByFilter ? cleanRuleName(judged.rule) : QString();
    JudgedDrop d{QStringLiteral("rune"), descriptor, keep, rule, QString()};
    if (!pictureName.isEmpty())
        d.picture = QDir(picturesFolder(bot.session().DispositivoFile, Clock::now().date(),
                                        keep ? QStringLiteral("Recebidas") : QStringLiteral("Vendidas")))
                        .filePath(pictureName);
    recordJudgedDrop(bot, d, activity);
}

bool keepListedArtifact(Bot &bot)
{
    const QString descriptor = RastreiaArtefato(bot);
    lastArtifact().insert(&bot, descriptor);
    ArtifactJudgement j;
    const bool keep = ProcessaFiltroArt(artfilter::databasePath(bot.session().profileFileName()), descriptor, &j,
                                        &bot.state().RegraUsada);
    if (j.verdict == ArtifactVerdict::KeptUnreadable && !bot.stopped())
        log::warning(QStringLiteral("Drops: artifact %1 could not be read; it is kept. Picture: %2")
                         .arg(descriptor, debugPicture(bot)));
    return keep;
}

bool keepSingleArtifact(Bot &bot)
{
    // While a craft of kind 0 or 3 is flagged the panel shows the detail layout.
    const bool craftLayout = bot.timers().tag(QStringLiteral("tmCraft")) == 1 &&
                             (bot.state().TipoCraft == 0 || bot.state().TipoCraft == 3);
    const int rarity = artifactPanelRarity(bot, craftLayout);
    if (rarity == 0 && !bot.stopped())
        log::warning(QStringLiteral("Drops: the rarity of an artifact could not be read; it is kept. Picture: %1")
                         .arg(debugPicture(bot)));
    return !VerificaArtefato(bot.settings().index(Ctl::cbRaridadeArtefato), rarity);
}

FixedFilterSettings fixedFilterSettingsFor(Bot &bot)
{
    const Settings &set = bot.settings();
    FixedFilterSettings f;
    f.readFrom([&set](const QString &name) -> QVariant {
        if (const auto c = findControl(name))
            return set.valueText(*c);
        static const QString runes = QStringLiteral("TipoRune");
        if (name.startsWith(runes)) {
            const int n = name.mid(runes.size()).toInt();
            if (n >= 1 && n <= 23)
                return set.special(SpecialList::Runes, n - 1) ? 1 : 0;
        }
        return {};
    });
    return f;
}

GrindGemSettings grindGemSettingsFor(Bot &bot)
{
    const Settings &set = bot.settings();
    GrindGemSettings g;
    g.dimension = bot.activePage() == 6;
    g.gatewayDim = set.checked(Ctl::chkGatewayDim);
    for (int n = 1; n <= 23; ++n) {
        g.riftEspeciais[n] = set.special(SpecialList::Grinds, n - 1);
        g.beastsEspeciais[n] = set.special(SpecialList::Gems, n - 1);
    }
    const Settings *sp = &set;
    g.rule = [sp](int kind, const QString &group, int stat) -> std::optional<GrindGemRule> {
        const QString suffix = QString::number(kind) + group + QString::number(stat);
        const auto cb = findControl(QStringLiteral("cb") + suffix);
        if (!cb)
            return std::nullopt;
        GrindGemRule r;
        r.minRarity = sp->index(*cb);
        if (const auto edt = findControl(QStringLiteral("edt") + suffix))
            r.maxQuantity = sp->number(*edt);
        return r;
    };
    return g;
}

GrindGemVerdict VerificaGrindGem(Bot &bot)
{
    const GrindGemSettings settings = grindGemSettingsFor(bot);
    const GrindGemRead read = readGrindGem(bot, settings.fatorDim());
    const GrindGemDecision d = judgeGrindGem(read, settings);
    if (d.reason == GrindGemReason::Unreadable && !bot.stopped())
        log::warning(QStringLiteral("Drops: a grind or gem could not be read (kind %1, stat %2); it is kept. Picture: %3")
                         .arg(read.kind)
                         .arg(read.stat)
                         .arg(debugPicture(bot)));
    return {d.sell, read.kind};
}

namespace {
DropHandler handlerFor(Bot &bot)
{
    return DropHandler(dropScreenFor(bot), dropSettingsFor(bot), bot.state());
}
} // namespace

SingleDropResult ProcessaDropUnico(Bot &bot, const SingleDropSpot &spot) { return handlerFor(bot).ProcessaDropUnico(spot); }
void settlePendingDrop(Bot &bot, const SingleDropSpot &spot)
{
    if (bot.state().DropPending != RunState::PendingDrop::None && handlerFor(bot).settlePendingDrop(spot))
        bot.stats().AtualizarStatus();
}
bool ProcessaFimAutoFarm(Bot &bot, int slot) { return handlerFor(bot).ProcessaFimAutoFarm(slot); }
bool ProcessaFimAutoFarmRaid(Bot &bot, int slot) { return handlerFor(bot).ProcessaFimAutoFarmRaid(slot); }
bool VerificaItemEvento(Bot &bot, int slot) { return handlerFor(bot).VerificaItemEvento(slot); }
QString ScreenShotRunes(Bot &bot, bool kept) { return handlerFor(bot).ScreenShotRunes(kept); }

QString VerificaRuna(Bot &bot)
{
    ScreenOcr ocr([&bot] { return bot.vision().ImagemBS; }, [&bot] { return bot.stopped(); });
    return RuneReader(runeScreenFor(bot), ocr).VerificaRuna();
}

QString RastreiaRuna(Bot &bot)
{
    ScreenOcr ocr([&bot] { return bot.vision().ImagemBS; }, [&bot] { return bot.stopped(); });
    return RuneReader(runeScreenFor(bot), ocr).RastreiaRuna();
}

QString RastreiaRunaInventario(Bot &bot)
{
    ScreenOcr ocr([&bot] { return bot.vision().ImagemBS; }, [&bot] { return bot.stopped(); });
    return RuneReader(runeScreenFor(bot), ocr).RastreiaRunaInventario();
}

} // namespace qv
