#include "runes/reading.h"

#include "runes/descriptor.h"
#include "runes/vocabulary.h"
#include "core/translations.h"
#include "vision/vision.h"

#include <algorithm>
#include <cmath>

namespace qv {

namespace {

using TS = TemplateSearch;

// ---- Single-drop panel (template reader). Rectangles that move with the craft panel are given
// for F = 0 and shifted at search time.
constexpr QRect kSlotArea = searchRect(396, 244, 475, 315);
constexpr const char *kSlot[7] = {nullptr, "RuneSlot1.bmp", "RuneSlot2.bmp", "RuneSlot3.bmp",
                                  "RuneSlot4.bmp", "RuneSlot5.bmp", "RuneSlot6.bmp"};
constexpr const char *kSlotDim[7] = {nullptr, "D-RuneSlot1.bmp", "D-RuneSlot2.bmp", "D-RuneSlot3.bmp",
                                     "D-RuneSlot4.bmp", "D-RuneSlot5.bmp", "D-RuneSlot6.bmp"};

constexpr QRect kSetArea = searchRect(396, 501, 663, 530);
constexpr const char *kSet[24] = {nullptr,
    "Runa-NTipo1.bmp", "Runa-NTipo2.bmp", "Runa-NTipo3.bmp", "Runa-NTipo4.bmp", "Runa-NTipo5.bmp",
    "Runa-NTipo6.bmp", "Runa-NTipo7.bmp", "Runa-NTipo8.bmp", "Runa-NTipo9.bmp", "Runa-NTipo10.bmp",
    "Runa-NTipo11.bmp", "Runa-NTipo12.bmp", "Runa-NTipo13.bmp", "Runa-NTipo14.bmp", "Runa-NTipo15.bmp",
    "Runa-NTipo16.bmp", "Runa-NTipo17.bmp", "Runa-NTipo18.bmp", "Runa-NTipo19.bmp", "Runa-NTipo20.bmp",
    "Runa-NTipo21.bmp", "Runa-NTipo22.bmp", "Runa-NTipo23.bmp"};

constexpr TS kStarCraft{"Runa6star-UpRune.bmp", 20, searchRect(388, 231, 473, 253)};
constexpr TS kStarRaid{"Runa-6Star-Raid.bmp", 20, searchRect(388, 186, 470, 208)};
constexpr TS kStar{"Runa6star.bmp", 20, searchRect(388, 231, 470, 253)};

constexpr QRect kMainArea = searchRect(503, 238, 584, 267);
constexpr const char *kMain[9] = {nullptr, "Runa-NMain1.bmp", "Runa-NMain2.bmp", "Runa-NMain3.bmp", "Runa-NMain4.bmp",
                                  "Runa-NMain5.bmp", "Runa-NMain6.bmp", "Runa-NMain7.bmp", "Runa-NMain8.bmp"};
constexpr TS kMainPercent{"RunePorcent.bmp", 70, searchRect(547, 236, 654, 267)};

constexpr QPoint kSubAnchor[4] = {{393, 335}, {393, 366}, {393, 397}, {393, 428}};
constexpr const char *kSub[9] = {nullptr, "Runa-NSubStat1.bmp", "Runa-NSubStat2.bmp", "Runa-NSubStat3.bmp",
                                 "Runa-NSubStat4.bmp", "Runa-NSubStat5.bmp", "Runa-NSubStat6.bmp",
                                 "Runa-NSubStat7.bmp", "Runa-NSubStat8.bmp"};
constexpr const char *kSubPercent = "Runa-NSubStat%.bmp";
constexpr const char *kSubValue[11] = {nullptr, nullptr, nullptr, "Runa-NSubStatusValor3.bmp",
                                       "Runa-NSubStatusValor4.bmp", "Runa-NSubStatusValor5.bmp",
                                       "Runa-NSubStatusValor6.bmp", "Runa-NSubStatusValor7.bmp",
                                       "Runa-NSubStatusValor8.bmp", "Runa-NSubStatusValor9.bmp",
                                       "Runa-NSubStatusValor10.bmp"};

// Rarity families: Rare, Hero, Legend, each with one or two searches tried in turn.
struct RaritySearches {
    TS first;
    TS second; // file == nullptr: none
};
using RarityFamily = std::array<RaritySearches, 3>;
constexpr TS kNone{nullptr, 0, QRect()};

constexpr RarityFamily kRarityNormal{{
    {{"RunaRare.bmp", 20, searchRect(820, 243, 866, 267)}, kNone},
    {{"RunaEpic.bmp", 20, searchRect(805, 239, 837, 274)}, kNone},
    {{"RunaLegend.bmp", 20, searchRect(807, 243, 851, 269)}, kNone},
}};
constexpr RarityFamily kRarityBeast{{
    {{"RunaRareBeast.bmp", 20, searchRect(820, 243, 861, 266)}, {"RunaRareBeast.bmp", 20, searchRect(820, 198, 861, 221)}},
    {{"RunaEpicBeast.bmp", 20, searchRect(821, 198, 861, 221)}, kNone},
    {{"RunaLegendBeast.bmp", 20, searchRect(807, 198, 849, 221)}, kNone},
}};
// The dimension's rarity pictures beside the rune, the second place every dimension family looks.
constexpr TemplateSearch kDimRareSide{"D-RunaRare.bmp", 20, searchRect(816, 240, 852, 267)};
constexpr TemplateSearch kDimEpicSide{"D-RunaEpic.bmp", 20, searchRect(815, 239, 852, 268)};
constexpr TemplateSearch kDimLegendSide{"D-RunaLegend.bmp", 20, searchRect(804, 239, 840, 269)};
constexpr RarityFamily kRarityDimension{{
    {{"D-RunaRare.bmp", 30, searchRect(563, 181, 627, 200)}, kDimRareSide},
    {{"D-RunaEpic.bmp", 30, searchRect(563, 181, 627, 200)}, kDimEpicSide},
    {{"D-RunaLegend.bmp", 30, searchRect(563, 181, 627, 200)}, kDimLegendSide},
}};
constexpr RarityFamily kRarityDimensionCraft{{
    {{"D-RunaRare.bmp", 30, searchRect(765, 196, 907, 225)}, kDimRareSide},
    {{"D-RunaEpic.bmp", 30, searchRect(765, 196, 907, 225)}, kDimEpicSide},
    {{"D-RunaLegend.bmp", 30, searchRect(765, 196, 907, 225)}, kDimLegendSide},
}};

// ---- Repeat-battle result list.
constexpr const char *kListRarity[4] = {nullptr, "Runa-Raridade1.bmp", "Runa-Raridade2.bmp", "Runa-Raridade3.bmp"};
constexpr QRect kListRarityArea = searchRect(863, 193, 918, 233);
constexpr const char *kFixedMarker[4] = {nullptr, "PixelRunaFixoR.bmp", "PixelRunaFixoH.bmp", "PixelRunaFixoL.bmp"};
constexpr QRect kFixedMarkerArea = searchRect(450, 151, 640, 155);
constexpr TS kListStar{"Runa-6StarAutoFarm.bmp", 50, searchRect(394, 189, 469, 207)};
constexpr QRect kListMainArea = searchRect(499, 196, 598, 228);
constexpr const char *kListMain[9] = {nullptr, "Runa-Main1.bmp", "Runa-Main2.bmp", "Runa-Main3.bmp", "Runa-Main4.bmp",
                                      "Runa-Main5.bmp", "Runa-Main6.bmp", "Runa-Main7.bmp", "Runa-Main8.bmp"};
constexpr TS kListMainPercent{"Runa-Main%.bmp", 50, searchRect(541, 197, 659, 230)};
constexpr QPoint kListSubAnchor[4] = {{391, 290}, {391, 322}, {391, 354}, {391, 385}};
constexpr const char *kListSub[9] = {nullptr, "Runa-SubStat1.bmp", "Runa-SubStat2.bmp", "Runa-SubStat3.bmp",
                                     "Runa-SubStat4.bmp", "Runa-SubStat5.bmp", "Runa-SubStat6.bmp",
                                     "Runa-SubStat7.bmp", "Runa-SubStat8.bmp"};
constexpr const char *kListSubPercent = "Runa-SubStat%.bmp";
constexpr const char *kListSubValue[11] = {nullptr, nullptr, nullptr, "Runa-SubStatusValor3.bmp",
                                           "Runa-SubStatusValor4.bmp", "Runa-SubStatusValor5.bmp",
                                           "Runa-SubStatusValor6.bmp", "Runa-SubStatusValor7.bmp",
                                           "Runa-SubStatusValor8.bmp", "Runa-SubStatusValor9.bmp",
                                           "Runa-SubStatusValor10.bmp"};

// ---- Inventory panel.
constexpr QRect kInvRarityArea = searchRect(1118, 73, 1265, 103);
constexpr QRect kInvStarArea = searchRect(752, 72, 828, 81);
constexpr const char *kInvStar[7] = {nullptr, "Runa-Up1Star.bmp", "Runa-Up2Star.bmp", "Runa-Up3Star.bmp",
                                     "Runa-Up4Star.bmp", "Runa-Up5Star.bmp", "Runa-Up6Star.bmp"};

// ---- Power-up result panel.
constexpr TS kUpFixedMarker{"PixelRunaFixo.bmp", 50, searchRect(830, 257, 865, 286)};
constexpr TS kUpLineMarker[4] = {{"PixelRuna.bmp", 50, searchRect(723, 319, 738, 348)},
                                 {"PixelRuna.bmp", 50, searchRect(723, 347, 748, 376)},
                                 {"PixelRuna.bmp", 50, searchRect(723, 375, 746, 404)},
                                 {"PixelRuna.bmp", 50, searchRect(723, 403, 750, 433)}};

constexpr int kStatusRecognizing = 339;     // "Recognizing rune data..."
constexpr int kStatusRecognizingSubs = 335; // "Recognizing rune substatus values: "

TS at(const char *file, int tol, const QRect &r) { return TS{file, tol, r}; }
TS shifted(const char *file, int tol, const QRect &r, int up) { return TS{file, tol, r.translated(0, -up)}; }
QRect subLine(const QPoint &anchor, int up, int w, int h)
{
    return searchRect(anchor.x(), anchor.y() - up, anchor.x() + w, anchor.y() - up + h);
}

// Registered with the manifest so users see which pictures the readers need.
bool registerAll()
{
    registerSearches("Rune reading: single drop", {
        at(kSlot[1], 30, kSlotArea), at(kSlot[2], 30, kSlotArea), at(kSlot[3], 30, kSlotArea),
        at(kSlot[4], 30, kSlotArea), at(kSlot[5], 30, kSlotArea), at(kSlot[6], 30, kSlotArea),
        at(kSlotDim[1], 50, kSlotArea), at(kSlotDim[2], 50, kSlotArea), at(kSlotDim[3], 60, kSlotArea),
        at(kSlotDim[4], 50, kSlotArea), at(kSlotDim[5], 50, kSlotArea), at(kSlotDim[6], 60, kSlotArea),
        kStarCraft, kStarRaid, kStar, kMainPercent,
    });
    for (int c = 1; c <= 23; ++c)
        registerSearches("Rune reading: single drop", {at(kSet[c], 50, kSetArea)});
    for (int i = 1; i <= 8; ++i)
        registerSearches("Rune reading: single drop", {at(kMain[i], 50, kMainArea)});
    for (const RarityFamily *f : {&kRarityNormal, &kRarityBeast, &kRarityDimension, &kRarityDimensionCraft})
        for (const RaritySearches &r : *f) {
            registerSearches("Rune reading: single drop", {r.first});
            if (r.second.file)
                registerSearches("Rune reading: single drop", {r.second});
        }
    for (const QPoint &a : kSubAnchor) {
        const QRect r = subLine(a, 0, 170, 22);
        for (int j = 1; j <= 8; ++j)
            registerSearches("Rune reading: single drop", {at(kSub[j], 70, r)});
        registerSearches("Rune reading: single drop", {at(kSubPercent, 50, r)});
        for (int v = 3; v <= 10; ++v)
            registerSearches("Rune reading: single drop", {at(kSubValue[v], 70, r)});
    }

    for (int c = 1; c <= 3; ++c)
        registerSearches("Rune reading: repeat battle list",
                         {at(kListRarity[c], 30, kListRarityArea), at(kFixedMarker[c], 50, kFixedMarkerArea)});
    registerSearches("Rune reading: repeat battle list", {kListStar, kListMainPercent});
    for (int i = 1; i <= 8; ++i)
        registerSearches("Rune reading: repeat battle list", {at(kListMain[i], 50, kListMainArea)});
    for (const QPoint &a : kListSubAnchor) {
        const QRect r = subLine(a, 0, 180, 23);
        for (int j = 1; j <= 8; ++j)
            registerSearches("Rune reading: repeat battle list", {at(kListSub[j], 70, r)});
        registerSearches("Rune reading: repeat battle list", {at(kListSubPercent, 50, r)});
        for (int v = 3; v <= 10; ++v)
            registerSearches("Rune reading: repeat battle list", {at(kListSubValue[v], 70, r)});
    }

    for (int c = 1; c <= 3; ++c)
        registerSearches("Rune reading: inventory", {at(kListRarity[c], 30, kInvRarityArea)});
    for (int n = 6; n >= 1; --n)
        registerSearches("Rune reading: inventory", {at(kInvStar[n], 30, kInvStarArea)});

    registerSearches("Rune reading: power-up result",
                     {kUpFixedMarker, kUpLineMarker[0], kUpLineMarker[1], kUpLineMarker[2], kUpLineMarker[3]});
    return true;
}

bool titleHasSetKeyword(const QString &title)
{
    const QString clean = LimparTexto(title).toUpper();
    for (const RuneSetInfo &set : runeSets())
        for (const QString &k : set.keywords)
            if (clean.contains(k))
                return true;
    return false;
}

// "Slot" field of the OCR readers: the character after "(", "0" when the title has none, so the
// descriptor keeps its field positions.
QString ocrSlot(const QString &title)
{
    const QString s = SlotRuna(title);
    return s.isEmpty() ? QStringLiteral("0") : s;
}

// Inventory title bands (x 832..1194), base first.
const QList<std::pair<int, int>> kInvTitleBands{{24, 57}, {24, 56}, {25, 51}, {30, 52}, {22, 57}, {22, 56},
                                                {19, 54}, {24, 55}, {24, 57}, {20, 58}, {25, 64}, {25, 52},
                                                {26, 55}, {26, 48}, {19, 58}};
// Inventory substat lines (x 748..950) for the descriptor: retry-while-low.
const QList<std::pair<int, int>> kInvLineRetry[4] = {
    {{166, 185}, {161, 191}, {161, 190}, {161, 187}, {166, 185}},
    {{192, 215}, {190, 218}, {190, 217}, {192, 215}},
    {{221, 242}, {217, 240}, {217, 246}, {217, 245}, {217, 248}, {221, 242}},
    {{250, 270}, {249, 271}, {245, 270}, {245, 271}, {250, 270}},
};
// The same lines for a sale decision: best-of.
const QList<std::pair<int, int>> kInvLineBest[4] = {
    {{166, 185}, {161, 191}, {161, 190}, {161, 187}, {166, 185}, {158, 190}},
    {{192, 215}, {190, 218}, {190, 217}, {192, 215}, {193, 220}},
    {{221, 242}, {217, 240}, {217, 246}, {217, 245}, {217, 248}, {221, 242}, {216, 252}},
    {{250, 270}, {249, 271}, {245, 270}, {245, 271}, {250, 270}, {250, 270}, {246, 278}},
};

} // namespace

bool registerRuneReadingSearches()
{
    static const bool done = registerAll();
    return done;
}


QPoint RuneReader::find(const TemplateSearch &t) const
{
    return s_.screen.find(t).pos;
}

bool RuneReader::sees(const TemplateSearch &t) const
{
    return found(find(t));
}

void RuneReader::status(const QString &text) const
{
    if (s_.status)
        s_.status(text);
}

void RuneReader::titleChecked(const QString &title) const
{
    if (!titleHasSetKeyword(title) && !s_.testMode && s_.unreadableTitle)
        s_.unreadableTitle();
}

QString RuneReader::rarityTemplateReader() const
{
    const RarityFamily *family = &kRarityNormal;
    if (s_.crafting && (s_.craftKind == 0 || s_.craftKind == 3))
        family = &kRarityBeast;
    else if (s_.crafting && s_.craftKind == 6)
        family = &kRarityDimensionCraft;
    else if (s_.page == 6)
        family = &kRarityDimension;
    auto tryFamily = [this](const RarityFamily &f) -> int {
        for (int code = 1; code <= 3; ++code) {
            const RaritySearches &r = f[size_t(code - 1)];
            // A hit here only needs x > 0.
            if (find(r.first).x() > 0 || (r.second.file && find(r.second).x() > 0))
                return code;
        }
        return 0;
    };
    int code = tryFamily(*family);
    if (code == 0 && family != &kRarityDimension)
        code = tryFamily(kRarityDimension);
    return code ? QString::number(code) : QStringLiteral("X");
}

QString RuneReader::VerificaRuna()
{
    const int f = s_.fatorBeast();
    RuneDescriptor d;

    const bool dimSlots = s_.page == 6 || (s_.crafting && s_.craftKind == 6);
    for (int slot = 1; slot <= 6; ++slot) {
        const TS t = dimSlots ? shifted(kSlotDim[slot], (slot == 3 || slot == 6) ? 60 : 50, kSlotArea, f)
                              : shifted(kSlot[slot], 30, kSlotArea, f);
        if (sees(t)) {
            d.slot = QString::number(slot);
            break;
        }
    }

    d.rarity = rarityTemplateReader();

    for (int code = 23; code >= 1; --code)
        if (sees(shifted(kSet[code], 50, kSetArea, f))) {
            d.set = twoDigits(code);
            break;
        }

    const TS &star = s_.crafting ? kStarCraft : s_.page == 3 ? kStarRaid : kStar;
    d.star = sees(star) ? QStringLiteral("6") : QStringLiteral("5");

    for (int i = 1; i <= 8; ++i)
        if (sees(shifted(kMain[i], 50, kMainArea, f))) {
            int code = i;
            if ((i >= 2 && i <= 4) && !sees(shifted(kMainPercent.file, kMainPercent.tolerance, kMainPercent.area, f)))
                code = i + 7;
            d.main = twoDigits(code);
            break;
        }

    for (int line = 1; line <= 4; ++line) {
        const QRect r = subLine(kSubAnchor[line - 1], f, 170, 22);
        for (int j = 1; j <= 8; ++j) {
            if (!sees(at(kSub[j], 70, r)))
                continue;
            if (j >= 2 && j <= 4 && !sees(at(kSubPercent, 50, r)))
                break; // a flat stat: never judged, left out
            QString value = QStringLiteral("00");
            for (int v = 3; v <= 10; ++v)
                if (sees(at(kSubValue[v], 70, r))) {
                    value = subValueText(v);
                    break;
                }
            d.subs << RuneSubEntry{line, j, value};
            break;
        }
    }
    return d.toString();
}

QString RuneReader::RastreiaRuna()
{
    RuneDescriptor d;
    int rarity = 0;
    for (int c = 1; c <= 3 && !rarity; ++c)
        if (sees(at(kListRarity[c], 30, kListRarityArea)))
            rarity = c;
    d.rarity = QString::number(rarity);

    QString title;
    if (rarity) {
        const QPoint m = find(at(kFixedMarker[rarity], 50, kFixedMarkerArea));
        // The title is centred on x = 640; the marker of the fixed substat tells how wide it is.
        // Without the marker there is no band to read: the title stays empty.
        if (found(m))
            title = bestOf(ocr_, grownVariants(m.x() - 3, 143, 1283 - m.x(), 173, 3), 40).text;
    }
    d.slot = ocrSlot(title);
    d.set = twoDigits(TipoRuna(title));
    titleChecked(title);
    d.star = sees(kListStar) ? QStringLiteral("6") : QStringLiteral("5");

    for (int i = 1; i <= 8; ++i)
        if (sees(at(kListMain[i], 50, kListMainArea))) {
            int code = i;
            if (i >= 2 && i <= 4 && !sees(kListMainPercent))
                code = i + 7;
            d.main = twoDigits(code);
            break;
        }

    for (int line = 1; line <= 4; ++line) {
        const QRect r = subLine(kListSubAnchor[line - 1], 0, 180, 23);
        for (int j = 1; j <= 8; ++j) {
            if (!sees(at(kListSub[j], 70, r)))
                continue;
            if (j >= 2 && j <= 4 && !sees(at(kListSubPercent, 50, r)))
                break;
            QString value = QStringLiteral("00");
            for (int v = 3; v <= 10; ++v)
                if (sees(at(kListSubValue[v], 70, r))) {
                    value = subValueText(v);
                    break;
                }
            d.subs << RuneSubEntry{line, j, value};
            break;
        }
    }
    return d.toString();
}

QString RuneReader::TituloRunaInventario()
{
    return bestOf(ocr_, bands(832, 1194, kInvTitleBands), 80).text;
}

std::array<QString, 4> RuneReader::inventoryLines()
{
    std::array<QString, 4> out;
    for (int l = 0; l < 4; ++l)
        out[size_t(l)] = retryWhileLow(ocr_, bands(748, 950, kInvLineRetry[l]), true).text;
    return out;
}

QString RuneReader::RastreiaRunaInventario()
{
    RuneDescriptor d;
    const QString title = TituloRunaInventario();
    d.set = twoDigits(TipoRuna(title));
    titleChecked(title);
    for (int c = 1; c <= 3; ++c)
        if (sees(at(kListRarity[c], 30, kInvRarityArea))) {
            d.rarity = QString::number(c);
            break;
        }
    d.slot = ocrSlot(title);
    d.star = sees(at(kInvStar[6], 30, kInvStarArea)) ? QStringLiteral("6") : QStringLiteral("5");

    const PolicyResult main = retryWhileLow(ocr_, {searchRect(861, 78, 1100, 103), searchRect(861, 78, 1100, 102)}, false);
    d.main = twoDigits(TipoMainStatus(main.text));

    const std::array<QString, 4> lines = inventoryLines();
    for (int l = 0; l < 4; ++l) {
        const QString &text = lines[size_t(l)];
        if (text.trimmed().isEmpty())
            continue;
        const int code = TipoSub(text);
        if (code >= 1 && code <= 8)
            d.subs << RuneSubEntry{l + 1, code, subValueText(ValorSub(text))};
    }
    return d.toString();
}

int RuneReader::EstrelasRunaInventario()
{
    for (int n = 6; n >= 1; --n)
        if (sees(at(kInvStar[n], 30, kInvStarArea)))
            return n;
    return 7;
}

QString RuneReader::TituloRunaResults()
{
    return bestOf(ocr_, grownVariants(700, 172, 1070, 195, 3), 40).text;
}

QString RuneReader::MainStatusRunaUpada()
{
    const QString text = bestOf(ocr_,
                                bands(835, 1050, {{224, 250}, {217, 241}, {222, 249}, {230, 256}, {228, 251},
                                                  {220, 247}, {224, 247}, {220, 250}}),
                                std::nullopt)
                             .text;
    return QStringLiteral("Main") + twoDigits(TipoMainStatus(text));
}

QString RuneReader::MainStatusRunaInventario()
{
    const QString text =
        bestOf(ocr_, {searchRect(853, 75, 1085, 114), searchRect(853, 75, 1085, 115), searchRect(853, 78, 1085, 103)},
               std::nullopt)
            .text;
    return QStringLiteral("Main") + twoDigits(TipoMainStatus(text));
}

PowerUpPanelLines RuneReader::SubstatusRunaUpada()
{
    PowerUpPanelLines out;
    const QString label = ListaTraducao(kStatusRecognizing);
    double progress = 5;
    auto show = [&] { status(label + QLatin1Char(' ') + QString::number(int(std::lround(qMin(progress, 100.0)))) + QLatin1Char('%')); };
    show();

    const QPoint fixedAt = find(kUpFixedMarker);
    out.fixedPresent = found(fixedAt);
    int lineY[4] = {};
    for (int l = 0; l < 4; ++l) {
        const QPoint p = find(kUpLineMarker[l]);
        out.present[size_t(l)] = found(p);
        lineY[l] = p.y();
    }
    const int presentCount = int(out.fixedPresent) + int(std::count(out.present.begin(), out.present.end(), true));
    progress = 10;
    show();
    if (presentCount == 0)
        return out;
    const double step = 90.0 / presentCount / 16.0;
    auto afterVariant = [&] {
        progress += step;
        show();
    };
    if (out.fixedPresent) {
        const int y = fixedAt.y();
        out.fixedLine = bestOf(ocr_, grownVariants(832, y - 2, 1035, y + 20, 4), 40, afterVariant).text;
    }
    for (int l = 0; l < 4; ++l) {
        if (!out.present[size_t(l)])
            continue;
        const int y = lineY[l];
        out.lines[size_t(l)] = bestOf(ocr_, grownVariants(723, y - 2, 1000, y + 18, 4), 40, afterVariant).text;
    }
    return out;
}

InventoryPanelLines RuneReader::SubstatusRunaInventario()
{
    InventoryPanelLines out;
    status(ListaTraducao(kStatusRecognizingSubs));
    out.fixedLine = retryWhileLow(ocr_,
                                  {searchRect(860, 117, 1100, 137), searchRect(863, 115, 1100, 136),
                                   searchRect(860, 111, 1100, 142), searchRect(860, 111, 1100, 145),
                                   searchRect(860, 111, 1100, 141), searchRect(860, 111, 1100, 143),
                                   searchRect(860, 117, 1100, 137)},
                                  true)
                        .text;
    auto readLines = [&] {
        for (int l = 0; l < 4; ++l)
            out.lines[size_t(l)] = bestOf(ocr_, bands(748, 950, kInvLineBest[l]), 40).text;
    };
    readLines();
    // A substat shown together with its grind bonus has two "+": switch the panel to separate
    // values (its own fresh screenshot) and read again.
    const bool grouped = std::any_of(out.lines.begin(), out.lines.end(), [](const QString &t) { return t.count(QLatin1Char('+')) >= 2; });
    if (grouped) {
        s_.screen.tapFixed(766, 171);
        out.regrouped = true;
        readLines();
    }
    return out;
}


} // namespace qv
