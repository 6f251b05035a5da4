#include "runes/grindgem.h"

#include "core/log.h"
#include "vision/manifest.h"

namespace qv {

namespace {

const char *const kSetPictures[24] = {
    nullptr,          "Rift-T1.bmp",  "Rift-T2.bmp",  "Rift-T3.bmp",  "Rift-T4.bmp",  "Rift-T5.bmp",
    "Rift-T6.bmp",    "Rift-T7.bmp",  "Rift-T8.bmp",  "Rift-T9.bmp",  "Rift-T10.bmp", "Rift-T11.bmp",
    "Rift-T12.bmp",   "Rift-T13.bmp", "Rift-T14.bmp", "Rift-T15.bmp", "Rift-T16.bmp", "Rift-T17.bmp",
    "Rift-T18.bmp",   "Rift-T19.bmp", "Rift-T20.bmp", "Rift-T21.bmp", "Rift-T22.bmp", "Rift-T23.bmp"};
const char *const kQuantityPictures[10] = {"Rift-Qtd0.bmp", "Rift-Qtd1.bmp", "Rift-Qtd2.bmp", "Rift-Qtd3.bmp",
                                           "Rift-Qtd4.bmp", "Rift-Qtd5.bmp", "Rift-Qtd6.bmp", "Rift-Qtd7.bmp",
                                           "Rift-Qtd8.bmp", "Rift-Qtd9.bmp"};
const char *const kRarityPictures[4] = {nullptr, "Rift-Rare.bmp", "Rift-Hero.bmp", "Rift-Legend.bmp"};

// Every search of the reader, its rectangle moved down by f.
struct Searches {
    TemplateSearch grind, gem, rarity[4], set[24], spd, cRate, cDmg, res, acc, hp, atk, def, percent, quantity[10];
};

Searches searches(int f)
{
    const auto at = [f](const char *file, int t, int x1, int y1, int x2, int y2) {
        return TemplateSearch{file, t, searchRect(x1, y1 + f, x2, y2 + f)};
    };
    Searches s{};
    s.grind = at("Rift-Grind.bmp", 40, 572, 418, 608, 439);
    s.gem = at("Rift-Gem.bmp", 40, 572, 418, 608, 439);
    for (int r = 1; r <= 3; ++r)
        s.rarity[r] = at(kRarityPictures[r], 60, 787, 243, 827, 268);
    for (int n = 1; n <= 23; ++n)
        s.set[n] = at(kSetPictures[n], 60, 618, 298, 744, 322);
    s.spd = at("Rift-SPD.bmp", 30, 510, 234, 591, 261);
    s.cRate = at("Rift-C.Rate.bmp", 30, 510, 234, 591, 261);
    s.cDmg = at("Rift-C.Dmg.bmp", 30, 510, 234, 630, 263);
    s.res = at("Rift-Res.bmp", 30, 510, 234, 591, 261);
    s.acc = at("Rift-Acc.bmp", 30, 510, 234, 591, 261);
    s.hp = at("Rift-HP.bmp", 30, 510, 234, 591, 261);
    s.atk = at("Rift-Atack.bmp", 30, 510, 234, 591, 261);
    s.def = at("Rift-Def.bmp", 30, 510, 234, 591, 261);
    s.percent = at("Rift-%.bmp", 70, 621, 235, 684, 269);
    for (int q = 0; q <= 9; ++q)
        s.quantity[q] = at(kQuantityPictures[q], 60, 651, 416, 761, 448);
    return s;
}

} // namespace

QString grindGemGroup(const GrindGemRead &read, const GrindGemSettings &settings)
{
    if (read.kind != 1 && read.kind != 2)
        return {};
    if (settings.dimension)
        return QStringLiteral("D");
    const int set = read.set >= 1 && read.set <= 23 ? read.set : 23;
    if (read.kind == 1)
        return settings.riftEspeciais[set] ? QStringLiteral("RE") : QStringLiteral("RN");
    return settings.beastsEspeciais[set] ? QStringLiteral("BE") : QStringLiteral("BN");
}

GrindGemDecision judgeGrindGem(const GrindGemRead &read, const GrindGemSettings &settings)
{
    GrindGemDecision d;
    d.group = grindGemGroup(read, settings);
    if (d.group.isEmpty() || read.stat < 1 || read.stat > 11) {
        // Selling what could not be read could throw away a legend: it stays.
        d.sell = false;
        d.reason = GrindGemReason::Unreadable;
        return d;
    }
    const std::optional<GrindGemRule> rule =
        settings.rule ? settings.rule(read.kind, d.group, read.stat) : std::optional<GrindGemRule>();
    d.sell = true;
    if (!rule || rule->minRarity <= 0) {
        d.reason = GrindGemReason::NoRule;
        return d;
    }
    if (read.rarity < rule->minRarity) {
        d.reason = GrindGemReason::BelowRarity;
        return d;
    }
    if (rule->maxQuantity == 0) {
        d.sell = false;
        d.reason = GrindGemReason::Unlimited;
    } else if (read.quantity < 0 || read.quantity > 9) {
        d.sell = false;
        d.reason = GrindGemReason::QuantityUnread;
    } else if (rule->maxQuantity >= read.quantity) {
        d.sell = false;
        d.reason = GrindGemReason::WithinQuantity;
    } else {
        d.reason = GrindGemReason::OverQuantity;
    }
    return d;
}

GrindGemRead readGrindGem(Screen &screen, int fatorDim)
{
    const Searches s = searches(fatorDim);
    GrindGemRead r;
    if (screen.sees(s.grind))
        r.kind = 1;
    else if (screen.sees(s.gem))
        r.kind = 2;
    for (int k = 1; k <= 3 && r.rarity == 0; ++k)
        if (screen.sees(s.rarity[k]))
            r.rarity = k;
    r.set = 23;
    for (int n = 1; n <= 23; ++n)
        if (screen.sees(s.set[n])) {
            r.set = n;
            break;
        }
    const auto percent = [&] { return screen.sees(s.percent); };
    if (screen.sees(s.spd))
        r.stat = 1;
    else if (screen.sees(s.cRate))
        r.stat = 8;
    else if (screen.sees(s.cDmg))
        r.stat = 9;
    else if (screen.sees(s.res))
        r.stat = 11;
    else if (screen.sees(s.acc))
        r.stat = 10;
    else if (screen.sees(s.hp))
        r.stat = percent() ? 4 : 7;
    else if (screen.sees(s.atk))
        r.stat = percent() ? 2 : 5;
    else if (screen.sees(s.def))
        r.stat = percent() ? 3 : 6;
    for (int q = 0; q <= 9; ++q)
        if (screen.sees(s.quantity[q])) {
            r.quantity = q;
            break;
        }
    return r;
}

bool registerGrindGemSearches()
{
    static const bool done = [] {
        const Searches s = searches(0);
        QList<TemplateSearch> all{s.grind, s.gem, s.rarity[1], s.rarity[2], s.rarity[3], s.spd, s.cRate, s.cDmg,
                                  s.res, s.acc, s.hp, s.atk, s.def, s.percent};
        for (int n = 1; n <= 23; ++n)
            all << s.set[n];
        for (int q = 0; q <= 9; ++q)
            all << s.quantity[q];
        return registerSearches("Grinds and gems: reward panel", all);
    }();
    return done;
}

} // namespace qv
