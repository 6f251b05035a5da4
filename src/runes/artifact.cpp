#include "runes/artifact.h"

#include "core/log.h"
#include "runes/judge.h"
#include "runes/vocabulary.h"
#include "vision/manifest.h"

#include <QRegularExpression>
#include <algorithm>
#include <deque>

namespace qv {

namespace {

// Template names built from codes, kept alive for the searches that point at them.
const char *pictureName(const QString &name)
{
    static std::deque<QByteArray> pool;
    for (const QByteArray &b : pool)
        if (b == name.toLatin1())
            return b.constData();
    pool.push_back(name.toLatin1());
    return pool.back().constData();
}

TemplateSearch at(const QString &file, int t, int x1, int y1, int x2, int y2)
{
    return {pictureName(file), t, searchRect(x1, y1, x2, y2)};
}

TemplateSearch rarityOnDetail(int code)
{
    return at(QStringLiteral("Runa-Raridade%1.bmp").arg(code), 30, 855, 193, 910, 226);
}
// The pictures by code: the type pictures differ by rarity (index [rarity - 1][type - 1]); codes
// 34..37 of the substats also have a second picture.
const char *const kTypePictures[3][9] = {
    {"Artef-Tipo1R1.bmp", "Artef-Tipo2R1.bmp", "Artef-Tipo3R1.bmp", "Artef-Tipo4R1.bmp", "Artef-Tipo5R1.bmp",
     "Artef-Tipo6R1.bmp", "Artef-Tipo7R1.bmp", "Artef-Tipo8R1.bmp", "Artef-Tipo9R1.bmp"},
    {"Artef-Tipo1R2.bmp", "Artef-Tipo2R2.bmp", "Artef-Tipo3R2.bmp", "Artef-Tipo4R2.bmp", "Artef-Tipo5R2.bmp",
     "Artef-Tipo6R2.bmp", "Artef-Tipo7R2.bmp", "Artef-Tipo8R2.bmp", "Artef-Tipo9R2.bmp"},
    {"Artef-Tipo1R3.bmp", "Artef-Tipo2R3.bmp", "Artef-Tipo3R3.bmp", "Artef-Tipo4R3.bmp", "Artef-Tipo5R3.bmp",
     "Artef-Tipo6R3.bmp", "Artef-Tipo7R3.bmp", "Artef-Tipo8R3.bmp", "Artef-Tipo9R3.bmp"}};
const char *const kSubPictures[41] = {
    nullptr,
    "Artef-Sub01.bmp", "Artef-Sub02.bmp", "Artef-Sub03.bmp", "Artef-Sub04.bmp", "Artef-Sub05.bmp",
    "Artef-Sub06.bmp", "Artef-Sub07.bmp", "Artef-Sub08.bmp", "Artef-Sub09.bmp", "Artef-Sub10.bmp",
    "Artef-Sub11.bmp", "Artef-Sub12.bmp", "Artef-Sub13.bmp", "Artef-Sub14.bmp", "Artef-Sub15.bmp",
    "Artef-Sub16.bmp", "Artef-Sub17.bmp", "Artef-Sub18.bmp", "Artef-Sub19.bmp", "Artef-Sub20.bmp",
    "Artef-Sub21.bmp", "Artef-Sub22.bmp", "Artef-Sub23.bmp", "Artef-Sub24.bmp", "Artef-Sub25.bmp",
    "Artef-Sub26.bmp", "Artef-Sub27.bmp", "Artef-Sub28.bmp", "Artef-Sub29.bmp", "Artef-Sub30.bmp",
    "Artef-Sub31.bmp", "Artef-Sub32.bmp", "Artef-Sub33.bmp", "Artef-Sub34.bmp", "Artef-Sub35.bmp",
    "Artef-Sub36.bmp", "Artef-Sub37.bmp", "Artef-Sub38.bmp", "Artef-Sub39.bmp", "Artef-Sub40.bmp"};
const char *const kSubSecondPictures[4] = {"Artef-Sub34b.bmp", "Artef-Sub35b.bmp", "Artef-Sub36b.bmp",
                                           "Artef-Sub37b.bmp"};
const char *const kMainPictures[4] = {nullptr, "Artef-Main1.bmp", "Artef-Main2.bmp", "Artef-Main3.bmp"};

TemplateSearch typeSearch(int type, int rarity)
{
    return {kTypePictures[rarity - 1][type - 1], 80, searchRect(428, 218, 450, 242)};
}
TemplateSearch mainSearch(int m) { return {kMainPictures[m], 60, searchRect(499, 197, 566, 225)}; }
TemplateSearch anchorSearch(int y1) { return at(QStringLiteral("Artef-ReferenciaSubs.bmp"), 30, 394, y1, 400, 465); }
TemplateSearch subSearch(int code, int b, bool second)
{
    return {second ? kSubSecondPictures[code - 34] : kSubPictures[code], 80, searchRect(403, b - 3, 850, b + 5)};
}

const TemplateSearch kRareSingle = at(QStringLiteral("RunaRare.bmp"), 20, 820, 243, 866, 267);
const TemplateSearch kEpicSingle = at(QStringLiteral("RunaEpic.bmp"), 20, 805, 239, 837, 274);
const TemplateSearch kLegendSingle = at(QStringLiteral("RunaLegend.bmp"), 20, 807, 243, 851, 269);

QString codeOrX(int v) { return v > 0 ? QString::number(v) : QStringLiteral("X"); }

} // namespace

std::optional<ArtifactCodes> artifactCodes(const QString &text, QString *why)
{
    const auto d = ArtifactDescriptor::parse(text, why);
    if (!d)
        return std::nullopt;
    const auto code = [why](const QString &field, const char *name, int max, int &out) {
        if (field == QLatin1String("X")) {
            out = 0;
            return true;
        }
        bool ok = false;
        out = field.toInt(&ok);
        if (ok && out >= 1 && out <= max)
            return true;
        if (why)
            *why = QStringLiteral("the %1 \"%2\" is neither a code nor X").arg(QLatin1String(name), field);
        return false;
    };
    ArtifactCodes c;
    if (!code(d->type, "type", 9, c.type) || !code(d->rarity, "rarity", 3, c.rarity) || !code(d->main, "main stat", 3, c.main))
        return std::nullopt;
    for (const ArtifactSubEntry &e : d->subs) {
        const int sub = e.code.toInt();
        if (e.line < 1 || e.line > 4 || sub < 1 || sub > 40) {
            if (why)
                *why = QStringLiteral("substat entry Sub%1%2 is not a line 1..4 with a code 01..40").arg(e.line).arg(e.code);
            return std::nullopt;
        }
        c.subs << qMakePair(e.line, sub);
    }
    return c;
}

bool artifactFilterAccepts(const artfilter::ArtifactFilterRow &r, const ArtifactCodes &a, QString *why)
{
    const auto no = [why](const QString &reason) {
        if (why)
            *why = reason;
        return false;
    };
    if (!r.selecionado)
        return no(QStringLiteral("not active (Selecionado)"));
    if (a.type > 0 && !r.tipo[a.type])
        return no(QStringLiteral("type %1 (Tipo%2) not ticked").arg(QLatin1String(artifactTypes()[a.type - 1].caption))
                      .arg(a.type, 2, 10, QLatin1Char('0')));
    if (!r.raridade[a.rarity])
        return no(QStringLiteral("rarity %1 (Raridade%2) not ticked").arg(QLatin1String(rarityCaption(a.rarity))).arg(a.rarity));
    if (!r.main[a.main])
        return no(QStringLiteral("main %1 (Main0%2) not ticked").arg(QLatin1String(artifactMainCaption(a.main))).arg(a.main));
    for (const int mandatory : {r.msub1, r.msub2}) {
        if (mandatory == 0)
            continue;
        bool present = false;
        for (const auto &e : a.subs)
            present = present || e.second == mandatory;
        if (!present)
            return no(QStringLiteral("mandatory substat %1 missing").arg(mandatory, 2, 10, QLatin1Char('0')));
    }
    int good = 0;
    for (const auto &e : a.subs) {
        if (r.subs[e.second]) {
            if (!r.apenasSelecionados)
                ++good;
        } else if (r.apenasSelecionados) {
            return no(QStringLiteral("substat %1 on line %2 is not ticked (ApenasSelecionados)")
                          .arg(e.second, 2, 10, QLatin1Char('0'))
                          .arg(e.first));
        }
    }
    if (r.apenasSelecionados)
        return true;
    if (good < r.numberGoodSubs)
        return no(QStringLiteral("%1 good substats, %2 required").arg(good).arg(r.numberGoodSubs));
    return true;
}

ArtifactJudgement judgeArtifact(const QString &descriptor, const QList<artfilter::ArtifactFilterRow> &rows)
{
    ArtifactJudgement j;
    const auto a = artifactCodes(descriptor, &j.detail);
    if (!a) {
        j.keep = true;
        j.verdict = ArtifactVerdict::KeptMalformed;
        return j;
    }
    if (a->rarity == 0 || a->main == 0) {
        j.keep = true;
        j.verdict = ArtifactVerdict::KeptUnreadable;
        return j;
    }
    for (int i = 0; i < rows.size(); ++i)
        if (artifactFilterAccepts(rows[i], *a)) {
            j.keep = true;
            j.verdict = ArtifactVerdict::KeptByFilter;
            j.rule = rows[i].nome;
            j.filterIndex = i;
            return j;
        }
    j.keep = false;
    j.verdict = ArtifactVerdict::SoldNoFilter;
    return j;
}

QString artifactVerdictLine(const ArtifactJudgement &j)
{
    if (!j.keep)
        return QStringLiteral("sell");
    return j.verdict == ArtifactVerdict::KeptByFilter ? QStringLiteral("keep ") + cleanRuleName(j.rule)
                                                      : QStringLiteral("keep");
}

QString explainArtifact(const QString &descriptor, const QList<artfilter::ArtifactFilterRow> &rows)
{
    QStringList out;
    const ArtifactJudgement verdict = judgeArtifact(descriptor, rows);
    QString why;
    const auto a = artifactCodes(descriptor, &why);
    if (!a) {
        out << QStringLiteral("descriptor not readable: %1; the artifact is kept").arg(why) << artifactVerdictLine(verdict);
        return out.join(QLatin1Char('\n'));
    }
    QStringList subs;
    for (const auto &e : a->subs) {
        const QString caption = artifactSubCaption(e.second).trimmed();
        subs << QStringLiteral("line %1 %2%3").arg(e.first).arg(e.second, 2, 10, QLatin1Char('0'))
                    .arg(caption.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(caption));
    }
    out << QStringLiteral("artifact: type %1, rarity %2, main %3; substats: %4")
               .arg(a->type ? QLatin1String(artifactTypes()[a->type - 1].caption) : QLatin1String("X (any type passes)"),
                    a->rarity ? QLatin1String(rarityCaption(a->rarity)) : QLatin1String("X"),
                    a->main ? QLatin1String(artifactMainCaption(a->main)) : QLatin1String("X"),
                    subs.isEmpty() ? QStringLiteral("none") : subs.join(QStringLiteral(", ")));
    if (verdict.verdict == ArtifactVerdict::KeptUnreadable) {
        out << QStringLiteral("rarity or main stat not read: the artifact is kept without a filter");
    } else {
        if (rows.isEmpty())
            out << QStringLiteral("no filters in the database");
        for (int i = 0; i < rows.size(); ++i) {
            QString reason;
            const bool accepted = artifactFilterAccepts(rows[i], *a, &reason);
            out << QStringLiteral("filter %1 \"%2\": %3").arg(i + 1).arg(rows[i].nome,
                                                                     accepted ? QStringLiteral("accepts")
                                                                              : QStringLiteral("rejects: ") + reason);
            if (accepted)
                break; // the first accepting filter (in name order) decides
        }
    }
    out << artifactVerdictLine(verdict);
    return out.join(QLatin1Char('\n'));
}

bool ProcessaFiltroArt(const QString &dbPath, const QString &descriptor, ArtifactJudgement *details, QString *regraUsada)
{
    ArtifactJudgement j;
    QString error;
    const auto rows = artfilter::openForJudging(dbPath, &error);
    if (!rows) {
        j.keep = true;
        j.verdict = ArtifactVerdict::KeptDatabaseError;
        j.detail = error;
        log::warning(QStringLiteral("artifact kept: the artifact filter database cannot be read (%1)").arg(error));
    } else {
        j = judgeArtifact(descriptor, *rows);
        if (j.verdict == ArtifactVerdict::KeptByFilter && regraUsada)
            *regraUsada = cleanRuleName(j.rule);
        else if (j.verdict == ArtifactVerdict::KeptMalformed)
            log::warning(QStringLiteral("artifact kept: %1").arg(j.detail));
    }
    if (details)
        *details = j;
    return j.keep;
}

QString RastreiaArtefato(Screen &screen)
{
    ArtifactDescriptor d;
    int rarity = 0;
    for (int code = 1; code <= 3 && rarity == 0; ++code)
        if (screen.sees(rarityOnDetail(code)))
            rarity = code;
    d.rarity = codeOrX(rarity);
    // The type pictures differ by rarity; an unread rarity has none of its own.
    int type = 0;
    if (rarity > 0)
        for (int v = 1; v <= 9 && type == 0; ++v)
            if (screen.sees(typeSearch(v, rarity)))
                type = v;
    d.type = codeOrX(type);
    int main = 0;
    for (int m = 1; m <= 3 && main == 0; ++m)
        if (screen.sees(mainSearch(m)))
            main = m;
    d.main = codeOrX(main);
    int y1 = 294;
    for (int line = 1; line <= 4; ++line) {
        const Match anchor = screen.find(anchorSearch(y1));
        if (!anchor)
            continue;
        const int b = anchor.y();
        for (int code = 1; code <= 40; ++code) {
            bool hit = screen.sees(subSearch(code, b, false));
            if (!hit && code >= 34 && code <= 37)
                hit = screen.sees(subSearch(code, b, true));
            if (hit) {
                d.subs.append({line, QStringLiteral("%1").arg(code, 2, 10, QLatin1Char('0'))});
                break;
            }
        }
        y1 = b + 27;
    }
    return d.toString();
}

int artifactPanelRarity(Screen &screen, bool craftLayout)
{
    if (craftLayout) {
        for (int code = 1; code <= 3; ++code)
            if (screen.sees(rarityOnDetail(code)))
                return code;
        return 0;
    }
    // A hit here needs only x > 0.
    if (screen.find(kRareSingle).x() > 0)
        return 1;
    if (screen.find(kEpicSingle).x() > 0)
        return 2;
    if (screen.find(kLegendSingle).x() > 0)
        return 3;
    return 0;
}

bool VerificaArtefato(int minimumIndex, int rarity)
{
    if (rarity < 1 || rarity > 3)
        return false;
    return std::max(0, minimumIndex) >= rarity;
}

bool registerArtifactSearches()
{
    static const bool done = [] {
        QList<TemplateSearch> all{kRareSingle, kEpicSingle, kLegendSingle, anchorSearch(294)};
        for (int code = 1; code <= 3; ++code)
            all << rarityOnDetail(code) << mainSearch(code);
        for (int r = 1; r <= 3; ++r)
            for (int v = 1; v <= 9; ++v)
                all << typeSearch(v, r);
        // Substat pictures at the first line's place.
        for (int code = 1; code <= 40; ++code) {
            all << subSearch(code, 297, false);
            if (code >= 34 && code <= 37)
                all << subSearch(code, 297, true);
        }
        return registerSearches("Artifacts: detail panel", all);
    }();
    return done;
}

} // namespace qv
