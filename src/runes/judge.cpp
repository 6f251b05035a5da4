#include "runes/judge.h"

#include "runes/vocabulary.h"
#include "core/log.h"
#include "core/translations.h"
#include "vision/pictures.h"

namespace qv {

using runefilter::FilterRow;

namespace {

// Rune filter texts in the translation table.
constexpr int kEfficiencyStatus = 336;
constexpr int kEfficiencyExplanation = 4350;

QString markWord(MarkState s)
{
    switch (s) {
    case MarkState::Valid: return QStringLiteral("valid");
    case MarkState::Unreadable: return QStringLiteral("unreadable");
    case MarkState::Zero: return QStringLiteral("zero");
    case MarkState::Invalid: return QStringLiteral("invalid");
    }
    return {};
}

bool anyState(const RuneDescriptor &d, MarkState s)
{
    return d.setState() == s || d.rarityState() == s || d.slotState() == s || d.starState() == s ||
           d.mainState() == s;
}

// Mandatory substats: every ticked stat 1..6 must be the stat of one of the entries.
int firstMissingMandatory(const FilterRow &row, const RuneDescriptor &rune)
{
    for (int c = 1; c <= 6; ++c) {
        if (!row.msubs[c])
            continue;
        bool found = false;
        for (int line = 1; line <= 4 && !found; ++line)
            if (const RuneSubEntry *e = rune.line(line))
                found = e->stat == c;
        if (!found)
            return c;
    }
    return 0;
}

int goodSubCount(const FilterRow &row, const RuneDescriptor &rune)
{
    int count = 0;
    for (int line = 1; line <= 4; ++line) {
        const RuneSubEntry *e = rune.line(line);
        if (e && e->stat >= 1 && e->stat <= 8 && row.subs[e->stat] && e->number() >= row.vsubs[e->stat])
            ++count;
    }
    return count;
}

QString statName(int code)
{
    const StatInfo *s = stat(code);
    return s ? QLatin1String(s->caption) : QStringLiteral("stat %1").arg(code);
}

} // namespace

bool filterAcceptsDrop(const FilterRow &row, const RuneDescriptor &rune)
{
    if (!row.selecionado)
        return false;
    // Only called with valid fields, so every code has its column.
    if (!row.tipo[rune.set.toInt()] || !row.raridade[rune.rarity.toInt()] || !row.slot[rune.slot.toInt()] ||
        !row.star[rune.star.toInt()] || !row.main[rune.main.toInt()])
        return false;
    if (firstMissingMandatory(row, rune) != 0)
        return false;
    return goodSubCount(row, rune) >= row.numberGoodSubs;
}

namespace {
// The steps before the filters; returns true when they decide.
bool preJudge(const RuneDescriptor &rune, bool worldBoss, DropJudgement &j)
{
    if (worldBoss && rune.rarity == QLatin1String("X")) {
        j.keep = false;
        j.verdict = DropVerdict::SoldWorldBoss;
        return true;
    }
    if (anyState(rune, MarkState::Unreadable)) {
        j.keep = true;
        j.verdict = DropVerdict::KeptUnreadable;
        return true;
    }
    if (anyState(rune, MarkState::Zero)) {
        j.keep = true;
        j.verdict = DropVerdict::KeptZeroMark;
        return true;
    }
    if (anyState(rune, MarkState::Invalid)) {
        j.keep = true;
        j.verdict = DropVerdict::KeptInvalidField;
        return true;
    }
    return false;
}
} // namespace

DropJudgement judgeDrop(const QString &descriptor, const QList<FilterRow> &rows, bool worldBoss)
{
    DropJudgement j;
    const auto rune = RuneDescriptor::parse(descriptor, &j.detail);
    if (!rune) {
        j.keep = true;
        j.verdict = DropVerdict::KeptMalformed;
        return j;
    }
    if (preJudge(*rune, worldBoss, j))
        return j;
    for (int i = 0; i < rows.size(); ++i) {
        if (filterAcceptsDrop(rows[i], *rune)) {
            j.keep = true;
            j.verdict = DropVerdict::KeptByFilter;
            j.rule = rows[i].nome;
            j.filterIndex = i;
            return j;
        }
    }
    j.keep = false;
    j.verdict = DropVerdict::SoldNoFilter;
    return j;
}

QString printableName(const QString &name)
{
    QString out;
    for (const char32_t c : name.toUcs4()) {
        const auto cat = QChar::category(c);
        if (cat == QChar::Other_Control || cat == QChar::Other_Format || cat == QChar::Separator_Line
            || cat == QChar::Separator_Paragraph || cat == QChar::Other_Surrogate) {
            out += c < 0x100 ? QStringLiteral("\\x%1").arg(uint(c), 2, 16, QLatin1Char('0'))
                             : QStringLiteral("\\u{%1}").arg(uint(c), 4, 16, QLatin1Char('0'));
        } else if (c == '\\') {
            out += QStringLiteral("\\\\");
        } else {
            out += QString::fromUcs4(&c, 1);
        }
    }
    return out;
}

QString verdictLine(const DropJudgement &j)
{
    if (!j.keep)
        return QStringLiteral("sell");
    return j.verdict == DropVerdict::KeptByFilter ? QStringLiteral("keep ") + printableName(cleanRuleName(j.rule))
                                                  : QStringLiteral("keep");
}

QString explainDrop(const QString &descriptor, const QList<FilterRow> &rows, bool worldBoss)
{
    QStringList out;
    const DropJudgement verdict = judgeDrop(descriptor, rows, worldBoss);
    QString parseError;
    const auto rune = RuneDescriptor::parse(descriptor, &parseError);
    if (!rune) {
        out << QStringLiteral("descriptor not readable: %1; the rune is kept").arg(parseError);
        out << verdictLine(verdict);
        return out.join(QLatin1Char('\n'));
    }
    QStringList subs;
    for (const RuneSubEntry &e : rune->subs)
        subs << QStringLiteral("line %1 %2 %3").arg(e.line).arg(statName(e.stat), e.value);
    const RuneSetInfo *set = rune->setState() == MarkState::Valid ? runeSet(rune->set.toInt()) : nullptr;
    const char *rarity = rune->rarityState() == MarkState::Valid ? rarityCaption(rune->rarity.toInt()) : nullptr;
    out << QStringLiteral("rune: set %1%2, rarity %3%4, slot %5, star %6, main %7%8; substats: %9")
               .arg(rune->set, set ? QStringLiteral(" (%1)").arg(QLatin1String(set->name)) : QString(), rune->rarity,
                    rarity ? QStringLiteral(" (%1)").arg(QLatin1String(rarity)) : QString(), rune->slot, rune->star,
                    rune->main,
                    rune->mainState() == MarkState::Valid ? QStringLiteral(" (%1)").arg(statName(rune->main.toInt()))
                                                          : QString(),
                    subs.isEmpty() ? QStringLiteral("none") : subs.join(QStringLiteral(", ")));

    switch (verdict.verdict) {
    case DropVerdict::SoldWorldBoss:
        out << QStringLiteral("world boss running and the rarity is unreadable: sold without looking at the filters");
        break;
    case DropVerdict::KeptUnreadable:
    case DropVerdict::KeptZeroMark:
    case DropVerdict::KeptInvalidField:
        out << QStringLiteral("set %1, rarity %2, slot %3, star %4, main %5: a mark that is not a code keeps the "
                              "rune without a filter")
                   .arg(markWord(rune->setState()), markWord(rune->rarityState()), markWord(rune->slotState()),
                        markWord(rune->starState()), markWord(rune->mainState()));
        break;
    default: {
        if (rows.isEmpty())
            out << QStringLiteral("no filters in the database");
        const auto yes = [](bool b) { return b ? QStringLiteral("yes") : QStringLiteral("NO"); };
        for (int i = 0; i < rows.size(); ++i) {
            const FilterRow &r = rows[i];
            const bool accepted = filterAcceptsDrop(r, *rune);
            out << QStringLiteral("filter %1 \"%2\": %3")
                       .arg(i + 1)
                       .arg(printableName(r.nome), accepted ? QStringLiteral("accepts") : QStringLiteral("rejects"));
            const int setCode = rune->set.toInt(), rar = rune->rarity.toInt(), slot = rune->slot.toInt();
            const int star = rune->star.toInt(), main = rune->main.toInt();
            out << QStringLiteral("  active (Selecionado): %1").arg(yes(r.selecionado));
            out << QStringLiteral("  set %1 (%2): %3").arg(QLatin1String(runeSet(setCode)->name), setColumn(setCode),
                                                          yes(r.tipo[setCode]));
            out << QStringLiteral("  rarity %1 (%2): %3")
                       .arg(QLatin1String(rarityCaption(rar)), rarityColumn(rar), yes(r.raridade[rar]));
            out << QStringLiteral("  slot %1 (%2): %3").arg(slot).arg(slotColumn(slot), yes(r.slot[slot]));
            out << QStringLiteral("  star %1 (%2): %3").arg(star).arg(starColumn(star), yes(r.star[star]));
            out << QStringLiteral("  main %1 (%2): %3")
                       .arg(statName(main), QLatin1String(stat(main)->mainColumn), yes(r.main[main]));
            for (int c = 1; c <= 6; ++c) {
                if (!r.msubs[c])
                    continue;
                bool found = false;
                for (const RuneSubEntry &e : rune->subs)
                    found = found || (e.line >= 1 && e.line <= 4 && e.stat == c);
                out << QStringLiteral("  mandatory %1 (MSubs%2): %3")
                           .arg(statName(c))
                           .arg(c)
                           .arg(found ? QStringLiteral("present") : QStringLiteral("MISSING"));
            }
            QStringList counted;
            for (int line = 1; line <= 4; ++line) {
                const RuneSubEntry *e = rune->line(line);
                if (!e || e->stat < 1 || e->stat > 8 || !r.subs[e->stat])
                    continue;
                const bool ok = e->number() >= r.vsubs[e->stat];
                counted << QStringLiteral("%1 %2 %3 %4").arg(statName(e->stat), e->value,
                                                              ok ? QStringLiteral(">=") : QStringLiteral("<"))
                                   .arg(r.vsubs[e->stat]);
            }
            const int good = goodSubCount(r, *rune);
            out << QStringLiteral("  good substats: %1 of %2 needed (NumberGoodSubs)%3: %4")
                       .arg(good)
                       .arg(r.numberGoodSubs)
                       .arg(counted.isEmpty() ? QString() : QStringLiteral(" [") + counted.join(QStringLiteral(", ")) + QLatin1Char(']'))
                       .arg(yes(good >= r.numberGoodSubs));
            if (accepted) {
                out << QStringLiteral("  the first accepting filter decides; later filters are not tried");
                break;
            }
        }
        break;
    }
    }
    out << verdictLine(verdict);
    return out.join(QLatin1Char('\n'));
}

QString cleanRuleName(const QString &name) { return LimpaNomeArquivo(name); }

bool ProcessaFiltroRuna(const QString &dbPath, const QString &dispositivo, const QString &descriptor,
                        bool executandoWorldBoss, DropJudgement *details, QString *regraUsada)
{
    DropJudgement j;
    QString error;
    const auto rows = runefilter::AbreBDFiltro(dbPath, dispositivo, &error);
    if (!rows) {
        j.keep = true;
        j.verdict = DropVerdict::KeptDatabaseError;
        j.detail = error;
        log::warning(QStringLiteral("rune kept: the filter database cannot be read (%1)").arg(error));
    } else {
        j = judgeDrop(descriptor, *rows, executandoWorldBoss);
        if (j.verdict == DropVerdict::KeptByFilter) {
            if (regraUsada)
                *regraUsada = cleanRuleName(j.rule);
        }
        else if (j.verdict == DropVerdict::KeptMalformed || j.verdict == DropVerdict::KeptInvalidField)
            log::warning(QStringLiteral("rune kept: descriptor %1 cannot be judged %2").arg(descriptor, j.detail));
    }
    if (details)
        *details = j;
    return j.keep;
}

PowerUpJudgement judgePowerUp(const QString &descriptor, const QString &fixedSub, const QStringList &subs,
                              const QList<FilterRow> &rows)
{
    PowerUpJudgement j;
    const auto rune = PowerUpDescriptor::parse(descriptor, &j.detail);
    if (!rune) {
        j.keep = true;
        j.verdict = PowerUpVerdict::KeptMalformed;
        return j;
    }
    const auto any = [&](MarkState s) {
        return rune->setState() == s || rune->slotState() == s || rune->mainState() == s;
    };
    if (any(MarkState::Unreadable) || any(MarkState::Zero) || any(MarkState::Invalid)) {
        j.keep = true;
        j.verdict = any(MarkState::Unreadable) ? PowerUpVerdict::KeptUnreadable
                    : any(MarkState::Zero)     ? PowerUpVerdict::KeptZeroMark
                                               : PowerUpVerdict::KeptInvalidField;
        return j;
    }
    const int setCode = rune->set.toInt(), slot = rune->slot.toInt(), main = rune->main.toInt();
    const QStringList four = subs.mid(0, 4);
    for (int i = 0; i < rows.size(); ++i) {
        const FilterRow &r = rows[i];
        if (!r.selecionado || !r.tipo[setCode] || !r.slot[slot] || !r.main[main])
            continue;
        bool accepted = false;
        if (r.calculaEficiencia) {
            const int efficiency = CalculaEficiencia(r.subsFixoEficiencia ? QStringList{fixedSub} + four : four);
            accepted = efficiency >= r.minEficiencia;
        }
        if (!accepted && r.verificaMinValores) {
            for (const QString &text : four) {
                const int code = TipoSub(text);
                if (code >= 1 && code <= 8 && r.minCheck[code] && ValorSub(text) >= r.minValor[code]) {
                    accepted = true;
                    break;
                }
            }
        }
        if (accepted) {
            j.keep = true;
            j.verdict = PowerUpVerdict::KeptByFilter;
            j.filterIndex = i;
            return j;
        }
    }
    return j;
}

bool ProcessaFiltroRunaUpada(const QString &dbPath, const QString &dispositivo, const QString &descriptor,
                             const QString &fixedSub, const QStringList &subs, PowerUpJudgement *details)
{
    PowerUpJudgement j;
    QString error;
    const auto rows = runefilter::AbreBDFiltro(dbPath, dispositivo, &error);
    if (!rows) {
        j.keep = true;
        j.verdict = PowerUpVerdict::KeptDatabaseError;
        j.detail = error;
        log::warning(QStringLiteral("powered-up rune kept: the filter database cannot be read (%1)").arg(error));
    } else {
        j = judgePowerUp(descriptor, fixedSub, subs, *rows);
    }
    if (details)
        *details = j;
    return j.keep;
}

int CalculaEficiencia(const QStringList &texts)
{
    quint8 sum = 0; // wraps above 255, as the stored byte does
    for (const QString &text : texts) {
        if (text.isEmpty())
            continue;
        const qint64 value = ValorSub(text);
        qint64 add = 0;
        switch (TipoSub(text)) {
        case 1:
        case 5: {
            // value x 1.33 to the nearest integer, halves to even; in hundredths to stay exact.
            const qint64 hundredths = value * 133;
            add = hundredths / 100;
            const qint64 rest = hundredths % 100;
            if (rest > 50 || (rest == 50 && (add % 2) == 1))
                ++add;
            break;
        }
        case 9: add = value / 100; break;
        case 10:
        case 11: add = value / 10; break;
        case 2:
        case 3:
        case 4:
        case 6:
        case 7:
        case 8: add = value; break;
        default: add = 0; break;
        }
        sum = static_cast<quint8>(sum + static_cast<quint8>(add & 0xFF));
    }
    return sum;
}

QString efficiencyStatusText(int efficiency)
{
    return ListaTraducao(kEfficiencyStatus) + QString::number(efficiency);
}

bool SubstatusMinimoAlcancado(const QStringList &subs, int setCode, const FixedFilterSettings &settings)
{
    const FixedFilterColumn &c = settings.columnFor(setCode);
    for (const QString &text : subs.mid(0, 4)) {
        if (text.isEmpty())
            continue;
        const int code = TipoSub(text);
        if (code < 1 || code > 8 || !c.chkValor[code])
            continue;
        if (ValorSub(text) >= c.edtValor[code])
            return true;
    }
    return false;
}

bool fixedFilterSells(int setCode, int level, const QString &fixedSub, const QStringList &subs,
                      const FixedFilterSettings &settings, bool sell)
{
    const FixedFilterColumn &c = settings.columnFor(setCode);
    const QStringList four = subs.mid(0, 4);
    const int efficiency = CalculaEficiencia(c.chkSubFixo ? QStringList{fixedSub} + four : four);
    if (c.chkEficiencia) {
        if (level >= 0 && level <= 8)
            sell = efficiency < c.edtEficiencia6;
        else if (level >= 9 && level <= 11)
            sell = efficiency < c.edtEficiencia9;
        else if (level >= 12 && level <= 15)
            sell = efficiency < c.edtEficiencia12;
    }
    if (sell && c.chkValorMinimo)
        sell = !SubstatusMinimoAlcancado(four, setCode, settings);
    return sell;
}

QString MensagemExplicativaEficiencia(const QString &language)
{
    const Translations &t = Translations::instance();
    const QString code = language.toUpper();
    if (languageIndex(code) >= 0 && t.has(kEfficiencyExplanation, code))
        return t.text(kEfficiencyExplanation, code);
    return t.text(kEfficiencyExplanation, QStringLiteral("EN"));
}

} // namespace qv
