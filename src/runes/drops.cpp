#include "runes/drops.h"
#include "vision/screens.h"

#include "runes/filterstore.h"
#include "runes/artifact.h"
#include "runes/grindgem.h"
#include "runes/judge.h"
#include "runes/reading.h"
#include "core/clock.h"
#include "settings/controls.h"
#include "settings/tdm.h"
#include "core/log.h"
#include "vision/pictures.h"
#include "vision/vision.h"

#include <QDir>
#include <QRandomGenerator>

namespace qv {

namespace {

constexpr TemplateSearch at(const char *file, int t, int x1, int y1, int x2, int y2)
{
    return {file, t, searchRect(x1, y1, x2, y2)};
}

// Fixed searches of the result list and its panels.
constexpr TemplateSearch kPunisher = at("AutoFarm-Punisher.bmp", 20, 356, 95, 416, 105);
constexpr TemplateSearch kSteel = at("AutoFarm-Steel.bmp", 20, 373, 95, 404, 108);
constexpr TemplateSearch kSellSelected1 = at("AutoFarm-SellSelected1.bmp", 20, 1129, 629, 1177, 642);
constexpr TemplateSearch kSellSelected2 = at("AutoFarm-SellSelected2.bmp", 20, 933, 647, 991, 660);
constexpr TemplateSearch kYesSellSelected = at("AutoFarm-YesSellSelected.bmp", 20, 518, 426, 556, 441);
constexpr TemplateSearch kYesSellSelectedB = at("AutoFarm-YesSellSelectedb.bmp", 20, 498, 461, 556, 480);
constexpr TemplateSearch kOkDidntSelect = at("AutoFarm-okdidntselect.bmp", 20, 616, 420, 666, 436);
constexpr TemplateSearch kEmptyTop = at("AutoFarm-SlotVazio.bmp", 30, 830, 255, 880, 268);
constexpr TemplateSearch kEmptyBottom = at("AutoFarm-SlotVazio.bmp", 30, 830, 587, 880, 602);
constexpr TemplateSearch kEmptyRow2 = at("AutoFarm-SlotVazio.bmp", 30, 830, 287, 880, 302);
constexpr TemplateSearch kSellArtifact = at("AutoFarm-SellArtefato.bmp", 20, 506, 502, 556, 528);
constexpr TemplateSearch kConvertArtifact = at("AutoFarm-ConvertArtef.bmp", 30, 676, 516, 743, 548);
constexpr TemplateSearch kPowerUpRune = at("AutoFarm-PowerUpRune.bmp", 30, 676, 516, 743, 548);
constexpr TemplateSearch kCloseRune = wholeScreen("AutoFarm-CloseRune.bmp");
constexpr TemplateSearch kOkRune = wholeScreen("AutoFarm-OKRune.bmp");
constexpr TemplateSearch kOkGrind = at("AutoFarm-OKGrind.bmp", 20, 615, 517, 654, 541);
constexpr TemplateSearch kRiftRaidSell = at("RiftRaidSell.bmp", 20, 506, 473, 546, 501);
constexpr TemplateSearch kRiftResults = at("Rift-AutoFarm-RepeatResults.bmp", 30, 149, 149, 199, 167);
// Power-up of a kept rune.
constexpr TemplateSearch kRarity[4] = {{}, at("Runa-Raridade1.bmp", 30, 863, 193, 918, 233),
                                       at("Runa-Raridade2.bmp", 30, 863, 193, 918, 233),
                                       at("Runa-Raridade3.bmp", 30, 863, 193, 918, 233)};
constexpr TemplateSearch kUpStart = at("Runa-PowerUpButtonStart.bmp", 20, 428, 554, 494, 572);
constexpr TemplateSearch kUpTo[4] = {at("Runa-UpTo3.bmp", 20, 310, 419, 331, 446), at("Runa-UpTo6.bmp", 20, 390, 418, 411, 447),
                                     at("Runa-UpTo9.bmp", 20, 473, 419, 491, 448), at("Runa-UpTo12.bmp", 20, 548, 419, 579, 443)};
constexpr QPoint kUpToTap[4] = {{311, 432}, {394, 432}, {475, 430}, {562, 433}};
constexpr TemplateSearch kUpResultScreen = at("Runa-UpResultScreen.bmp", 20, 561, 59, 598, 84);
// The single-drop panel of the dungeons (and of the activities that share its places).

// Searches relative to a slot's cell.
TemplateSearch cellSearch(const char *file, int t, const QPoint &c, int dx1, int dy1, int dx2, int dy2)
{
    return {file, t, searchRect(c.x() + dx1, c.y() + dy1, c.x() + dx2, c.y() + dy2)};
}

const char *const kRuneIcon = "AutoFarm-Runa.bmp";
const char *const kArtifactIcons[] = {"AutoFarm-ARare.bmp", "AutoFarm-AHero.bmp", "AutoFarm-ALegend.bmp"};
const char *const kGrindIcons[] = {"AutoFarm-GHero.bmp", "AutoFarm-GRare.bmp", "AutoFarm-GMagic.bmp",
                                   "AutoFarm-GLegend.bmp"};
const char *const kRiftIcons[] = {"Rift-AutoFarm-GHero.bmp", "Rift-AutoFarm-GRare.bmp", "Rift-AutoFarm-GLegend.bmp"};

struct EventIcon {
    const char *file;
    int tolerance;
    int dx1, dy1, dx2, dy2;
};
const EventIcon kEventIcons[] = {
    {"AutoFarm-Aniversario11.bmp", 30, 5, 5, 17, 17},  {"AutoFarm-ColabWitcher.bmp", 30, 5, 5, 17, 17},
    {"AutoFarm-Aniversario.bmp", 70, 24, 8, 49, 18},   {"AutoFarm-DimensionPiece.bmp", 70, 15, 15, 35, 35},
    {"AutoFarm-Aniversariob.bmp", 70, 24, 8, 49, 18},
};

// Cells at (X,Y) relative searches, registered at a representative cell (slot 1) so the manifest
// lists the pictures users must supply.
bool registerAll()
{
    registerSearches("Drops: result list",
                     {kPunisher, kSteel, kSellSelected1, kSellSelected2, kYesSellSelected, kYesSellSelectedB,
                      kOkDidntSelect, screens::kAutoFarmReplay, screens::kAutoFarmEndRepeatBattle, kEmptyTop, kEmptyBottom, kEmptyRow2, screens::kAutoFarmSellRune,
                      kSellArtifact, kConvertArtifact, kPowerUpRune, kCloseRune, kOkRune, kOkGrind, screens::kRunaCloseButtonPowerUp,
                      screens::kArtefCloseButtonPowerUp, screens::kRunaUpResultOK, screens::kYesSellRune, screens::kYesSellGrind, screens::kAutoFarmYesSellHighGrade, screens::kRaidEnchant,
                      screens::kRaidSell, kRiftRaidSell, screens::kOKRainbowmon, screens::kOKRainbowmon2, screens::kOKPerg, screens::kOKPieces, screens::kTOAOKCrystal,
                      kRiftResults, screens::kSellRune, screens::kSellRune2});
    registerSearches("Drops: rune power-up", {kRarity[1], kRarity[2], kRarity[3], kUpStart, kUpTo[0], kUpTo[1],
                                              kUpTo[2], kUpTo[3], kUpResultScreen});
    const QPoint c(827, 270);
    const QPoint r(955, 216);
    registerSearches("Drops: result list, slot 1", {cellSearch("AutoFarm-SlotVazio.bmp", 30, c, 25, 25, 55, 35),
                                                    cellSearch("AutoFarm-SlotSold.bmp", 50, c, 20, 30, 55, 55),
                                                    cellSearch(kRuneIcon, 70, c, 0, 0, 20, 20)});
    for (const char *f : kArtifactIcons)
        registerSearches("Drops: result list, slot 1", {cellSearch(f, 30, c, 0, 54, 20, 77)});
    for (const char *f : kGrindIcons)
        registerSearches("Drops: result list, slot 1", {cellSearch(f, 30, c, 3, 54, 25, 80)});
    for (const EventIcon &e : kEventIcons)
        registerSearches("Drops: result list, slot 1",
                         {cellSearch(e.file, e.tolerance, c, e.dx1, e.dy1, e.dx2, e.dy2)});
    for (const char *f : kRiftIcons)
        registerSearches("Drops: rift raid list, slot 1", {cellSearch(f, 30, r, 0, 0, 15, 26)});
    return true;
}

const QList<QPoint> kRepeatPoints{{827, 270}, {929, 270}, {1032, 270}, {1135, 270}, {827, 373}, {929, 373},
                                  {1032, 373}, {1135, 373}, {827, 475}, {929, 475}, {1032, 475}, {1135, 475},
                                  {827, 515}, {929, 515}, {1032, 515}, {1135, 515}};
const QList<QPoint> kRaidRunningPoints{{955, 216}, {1052, 216}, {1150, 216}, {955, 302}, {1052, 302}, {1150, 302},
                                       {955, 388}, {1052, 388}, {1150, 388}, {955, 475}, {1052, 475}, {1150, 475}};
const QList<QPoint> kRaidFinalPoints{{744, 210}, {843, 210}, {943, 210}, {1041, 210}, {744, 302}, {843, 302},
                                     {943, 302}, {1041, 302}, {744, 391}, {843, 391}, {943, 391}, {1041, 391}};

const QList<QPoint> &points(SlotLayout l)
{
    switch (l) {
    case SlotLayout::RaidRunning: return kRaidRunningPoints;
    case SlotLayout::RaidFinal: return kRaidFinalPoints;
    case SlotLayout::RepeatBattle: break;
    }
    return kRepeatPoints;
}

// Not written yet: say so once, never pretend it ran.
void notBuilt(const char *what)
{
    log::once(QStringLiteral("drops-not-built-") + QLatin1String(what),
              QStringLiteral("Drops: %1 is not available yet; the drop is kept.").arg(QLatin1String(what)));
}

int randomOffset() { return int(QRandomGenerator::global()->bounded(50)); }

} // namespace



bool registerDropSearches()
{
    registerGrindGemSearches();
    registerArtifactSearches();
    static const bool done = registerAll();
    return done;
}

// ---- Geometry -------------------------------------------------------------------------------------

std::optional<QPoint> slotPoint(SlotLayout layout, int slot)
{
    const QList<QPoint> &p = points(layout);
    if (slot < 1 || slot > p.size())
        return std::nullopt;
    return p[slot - 1];
}

int slotCount(SlotLayout layout) { return int(points(layout).size()); }

MappedSlot mapNewerSlot(int slot, bool partialScroll)
{
    MappedSlot m;
    if (slot <= 12) {
        m.cell = slot;
        return m;
    }
    // 13-16 minus 4, 17-20 minus 8, ... 37-40 minus 28: always onto the third row (9..12).
    const int row = (slot - 13) / 4; // 0 for 13..16
    m.cell = slot - 4 * (row + 1);
    if (partialScroll) {
        // The list could not scroll a full row: it is at its end and the slot shows one row lower.
        m.last = m.cell == 12;
        m.cell += 4;
    }
    return m;
}

// ---- Settings -------------------------------------------------------------------------------------

int DropSettings::powerUpGroup() const
{
    if (page == 0 || (page == 5 && exp >= 0 && exp <= 3))
        return 0;
    if (page == 6)
        return 6;
    return -1;
}

std::optional<int> powerUpTarget(const DropSettings &s, int rarity)
{
    const int group = s.powerUpGroup();
    if (group < 0 || rarity < 1 || rarity > 3)
        return std::nullopt;
    const PowerUpChoice &c = s.powerUp[group == 0 ? 0 : 1][rarity];
    switch (c.mode) {
    case PowerUpMode::None: return std::nullopt;
    case PowerUpMode::ByRarity: return rarity; // Rare +6, Hero +9, Legend +12
    case PowerUpMode::Fixed: return std::clamp(c.fixedIndex, 0, 3);
    }
    return std::nullopt;
}


SingleDropSpot dungeonDropSpot(bool artifactDungeon)
{
    return {{screens::kSellRune, screens::kSellRune2}, QPoint(891, 194), artifactDungeon};
}


// ---- Small helpers --------------------------------------------------------------------------------

QPoint DropHandler::find(const TemplateSearch &t) const
{
    if (stopped())
        return {};
    return s_.screen.find(t).pos;
}
bool DropHandler::sees(const TemplateSearch &t) const { return found(find(t)); }
bool DropHandler::stopped() const { return s_.screen.stopped(); }
void DropHandler::capture() { s_.screen.capture(); }
void DropHandler::wait(int ms) { s_.screen.wait(ms); }
void DropHandler::waitAdb() { if (s_.waitAdb) s_.waitAdb(); }
void DropHandler::tapFound(const QPoint &p) { s_.screen.tapFound(p); }
void DropHandler::tapFixed(int x, int y) { s_.screen.tapFixed(x, y); }
void DropHandler::status(int key) { if (s_.status) s_.status(key); }
void DropHandler::refresh() { if (s_.atualizarStatus) s_.atualizarStatus(); }

bool DropHandler::clickIfFound(const TemplateSearch &t)
{
    const QPoint p = find(t);
    if (!found(p))
        return false;
    tapFound(p);
    return true;
}

QPoint DropHandler::findFirst(std::initializer_list<TemplateSearch> ts) const
{
    for (const TemplateSearch &t : ts) {
        const QPoint p = find(t);
        if (found(p))
            return p;
    }
    return {};
}

bool DropHandler::keepRune(const QString &descriptor)
{
    // A name left by an earlier rune must not name this one's picture.
    st_.RegraUsada.clear();
    const bool keep =
        ProcessaFiltroRuna(cfg_.filterDb, cfg_.dispositivo, descriptor, cfg_.worldBoss, nullptr, &st_.RegraUsada);
    noteJudged(QStringLiteral("rune"), descriptor, keep);
    return keep;
}

bool DropHandler::keepListedArtifact()
{
    st_.RegraUsada.clear();
    bool keep = true;
    if (s_.keepListedArtifact)
        keep = s_.keepListedArtifact();
    else
        notBuilt("the artifact filter (RastreiaArtefato/ProcessaFiltroArt)");
    noteJudged(QStringLiteral("artifact"), QString(), keep);
    return keep;
}

bool DropHandler::keepSingleArtifact()
{
    bool keep = true;
    if (s_.keepSingleArtifact)
        keep = s_.keepSingleArtifact();
    else
        notBuilt("the artifact rarity check (VerificaArtefato)");
    noteJudged(QStringLiteral("artifact"), QString(), keep);
    return keep;
}

GrindGemVerdict DropHandler::grindGem()
{
    GrindGemVerdict v;
    if (s_.verificaGrindGem)
        v = s_.verificaGrindGem();
    else
        notBuilt("the grind and gem judgement (VerificaGrindGem)");
    noteJudged(v.kind == 2 ? QStringLiteral("gem") : QStringLiteral("grind"), QString(), !v.sell);
    return v;
}

void DropHandler::noteJudged(const QString &kind, const QString &descriptor, bool keep)
{
    judged_ = JudgedDrop{kind, descriptor, keep, st_.RegraUsada, QString()};
    hasJudged_ = true;
}

bool DropHandler::artifactDungeon() const
{
    return cfg_.page == 0 && (cfg_.dungeon == 4 || cfg_.dungeon == 5);
}

void DropHandler::countSold(bool confirmed)
{
    if (confirmed) {
        ++st_.RunaVend;
        return;
    }
    // The game never asked to confirm: the drop may well still be in the inventory, so it is not
    // reported as sold.
    if (!stopped())
        log::warning(QStringLiteral("Drops: the sale of a drop was not confirmed by the game; not counted as sold."));
}

// ---- Single battle --------------------------------------------------------------------------------

SingleDropResult DropHandler::ProcessaDropUnico(const SingleDropSpot &spot)
{
    auto sellButton = [&] {
        for (const TemplateSearch &t : spot.sellButtons) {
            const QPoint p = find(t);
            if (found(p))
                return p;
        }
        return QPoint();
    };
    settlePendingDrop(spot);
    if (!found(sellButton()))
        return SingleDropResult::NoDrop;
    status(66);
    const bool keep = spot.artifact ? keepSingleArtifact() : keepRune(s_.readSingleRune ? s_.readSingleRune() : QString());
    fluxoFoto(keep);
    // A drop counts only once the game has taken it: the next screenshot no longer shows the
    // panel (or the sale's question). A tap held back after a failed screenshot, or lost on a
    // frozen game, leaves the panel showing, and the drop is handled again later.
    enum class Seen { Taken, Showing, NoPicture };
    auto nextScreen = [&] {
        for (int pass = 0; pass < 3; ++pass) {
            if (stopped())
                return Seen::NoPicture;
            if (!dropShowing(spot))
                return Seen::Taken;
            waitAdb();
            capture();
        }
        return stopped() ? Seen::NoPicture : Seen::Showing;
    };
    // The tap went out but no picture followed: the next look settles it.
    auto unseen = [&](RunState::PendingDrop what, bool sent) {
        if (sent)
            st_.DropPending = what;
        return SingleDropResult::NotTaken;
    };
    SingleDropResult result = SingleDropResult::Kept;
    if (keep) {
        const bool sent = !stopped();
        tapFixed(spot.keepTap.x(), spot.keepTap.y());
        const Seen seen = nextScreen();
        if (seen != Seen::Taken)
            return unseen(RunState::PendingDrop::Kept, sent && seen == Seen::NoPicture);
        ++st_.RunaRec;
    } else {
        bool confirmed = false;
        bool sent = false;
        const QPoint p = sellButton();
        if (found(p)) {
            tapFound(p);
            wait(1000);
            capture();
            // Any of the game's confirmations means the sale was asked for.
            sent = !stopped();
            confirmed |= clickIfFound(screens::kYesSellRune);
            confirmed |= clickIfFound(screens::kYesSellGrind);
            confirmed |= clickIfFound(screens::kAutoFarmYesSellHighGrade);
        }
        if (confirmed) {
            const Seen seen = nextScreen();
            if (seen != Seen::Taken)
                return unseen(RunState::PendingDrop::Sold, sent && seen == Seen::NoPicture);
        }
        countSold(confirmed);
        result = confirmed ? SingleDropResult::Sold : SingleDropResult::SaleUnconfirmed;
    }
    refresh();
    return result;
}

bool DropHandler::dropShowing(const SingleDropSpot &spot) const
{
    if (s_.screenshot && s_.screenshot().isNull())
        return true; // no picture: nothing seen gone
    for (const TemplateSearch &t : spot.sellButtons)
        if (sees(t))
            return true;
    return sees(screens::kYesSellRune) || sees(screens::kYesSellGrind) || sees(screens::kAutoFarmYesSellHighGrade);
}

bool DropHandler::settlePendingDrop(const SingleDropSpot &spot)
{
    const RunState::PendingDrop pending = st_.DropPending;
    if (pending == RunState::PendingDrop::None || stopped() || (s_.screenshot && s_.screenshot().isNull()))
        return false;
    st_.DropPending = RunState::PendingDrop::None;
    if (dropShowing(spot))
        return false; // the tap never reached the game: the drop is handled again
    if (pending == RunState::PendingDrop::Kept)
        ++st_.RunaRec;
    else
        ++st_.RunaVend;
    return true;
}

// ---- Repeat-battle list ---------------------------------------------------------------------------

bool DropHandler::ProcessaFimAutoFarm(int slot)
{
    if (slot < 1 || slot > 40 || stopped())
        return false;
    return cfg_.repeatX30 ? ProcessaSlotNovo(slot) : ProcessaSlotAntigo(slot);
}

bool DropHandler::gameFilterInUse() const
{
    const auto inUse = [](int v) { return v == 1 || v == 2; };
    switch (cfg_.page) {
    case 0: {
        const bool artifact = sees(kPunisher) || sees(kSteel);
        return inUse(artifact ? cfg_.filtroArtefato : cfg_.filtroRuna);
    }
    case 1:
    case 3: return inUse(cfg_.filtroGrindGem);
    case 5: return cfg_.expScenario() || inUse(cfg_.filtroRuna);
    case 6:
        switch (cfg_.dimension) {
        case 3: case 7: case 10: case 15: case 18: return !(cfg_.filtroRuna == 0 && cfg_.filtroGrindGem == 0);
        default: return false;
        }
    default: return false;
    }
}

bool DropHandler::sellSelectedPasses()
{
    for (int pass = 0; pass < 10; ++pass) {
        if (stopped())
            return true;
        clickIfFound(kSellSelected1);
        clickIfFound(kSellSelected2);
        QPoint yes = find(kYesSellSelected);
        if (!found(yes))
            yes = find(kYesSellSelectedB);
        if (found(yes)) {
            tapFound(yes);
            if (sees(screens::kAutoFarmReplay)) {
                wait(3000);
                return false;
            }
        }
        if (clickIfFound(kOkDidntSelect)) {
            tapFixed(1142, 638);
            return false;
        }
        waitAdb();
        capture();
    }
    return false;
}

bool DropHandler::endsAfterGameFilter() const
{
    const bool artifact = cfg_.page == 0 && (sees(kPunisher) || sees(kSteel));
    if (artifact && cfg_.filtroArtefato == 1)
        return true;
    if ((cfg_.page == 1 || cfg_.page == 3) && cfg_.filtroGrindGem == 1)
        return true;
    bool noPowerUp = true;
    for (int r = 1; r <= 3; ++r)
        noPowerUp = noPowerUp && cfg_.powerUp[0][r].mode == PowerUpMode::None;
    // With a power-up active, kept runes still have to be visited.
    if ((cfg_.page == 0 || cfg_.page == 5) && noPowerUp && cfg_.filtroRuna == 1)
        return true;
    return cfg_.expScenario();
}

bool DropHandler::ProcessaSlotNovo(int slot)
{
    bool result = true;
    const int r = randomOffset();
    if (slot == 1) {
        if (gameFilterInUse()) {
            if (sellSelectedPasses())
                return true; // stopped
            if (endsAfterGameFilter())
                return false;
        }
        if (!sees(kEmptyTop)) {
            for (int i = 0; i < 2; ++i) {
                if (s_.drag)
                    s_.drag(1020 + r, 270, 1020 + r, 577);
                wait(500);
            }
            capture();
        }
    }
    if (slot >= 13 && (slot - 13) % 4 == 0 && !sees(kEmptyBottom)) {
        if (s_.drag)
            s_.drag(1020 + r, 550, 1020 + r, 447);
        wait(500);
        capture();
    }
    int cell = slot;
    if (slot > 12) {
        const MappedSlot m = mapNewerSlot(slot, sees(kEmptyRow2));
        cell = m.cell;
        if (m.last)
            result = false;
    }
    const QPoint c = *slotPoint(SlotLayout::RepeatBattle, cell);
    const auto reward = [this] { if (s_.receberRecompensa) s_.receberRecompensa(); };
    if (sees(cellSearch("AutoFarm-SlotVazio.bmp", 30, c, 25, 25, 55, 35))) {
        reward();
        return false;
    }
    if (sees(cellSearch("AutoFarm-SlotSold.bmp", 50, c, 20, 30, 55, 55))) {
        reward();
        return result;
    }
    tapFixed(c.x() + 25, c.y() + 25);
    if (!abrirSlot(c, false))
        return result;
    ProcessaResultado();
    reward();
    return result;
}

bool DropHandler::abrirSlot(const QPoint &c, bool older)
{
    auto listShown = [&] { return sees(screens::kAutoFarmReplay) || (older && sees(screens::kAutoFarmEndRepeatBattle)); };
    for (int retry = 0; retry < 20 && listShown(); ++retry) {
        if (stopped())
            return false;
        waitAdb();
        tapFixed(c.x() + 25, c.y() + 25);
        capture();
    }
    return !stopped();
}

void DropHandler::ProcessaResultado()
{
    const TemplateSearch sellT = artifactDungeon() ? kSellArtifact : screens::kAutoFarmSellRune;
    if (!sees(sellT)) {
        fluxoGrindGem();
        fluxoOk();
        return;
    }
    status(66);
    if (s_.setCraftFlag)
        s_.setCraftFlag();
    const bool artifact = sees(kConvertArtifact);
    bool keep = true;
    if ((artifact ? cfg_.filtroArtefato : cfg_.filtroRuna) == 1)
        keep = true; // the game's filter already decided
    else if (cfg_.expScenario())
        keep = false;
    else if (artifact)
        keep = keepListedArtifact();
    else if (sees(kPowerUpRune))
        keep = keepRune(s_.readListedRune ? s_.readListedRune() : QString());
    if (!hasJudged_) {
        noteJudged(artifact ? QStringLiteral("artifact") : QStringLiteral("rune"), QString(), keep);
        judged_.rule = cfg_.expScenario() && (artifact ? cfg_.filtroArtefato : cfg_.filtroRuna) != 1
                           ? QStringLiteral("scenario area: every drop is sold")
                           : QStringLiteral("the game's own filter");
    }
    settleListed(keep, true, !artifact, sellT);
    fluxoOk();
}

bool DropHandler::ProcessaSlotAntigo(int slot)
{
    // The point table ends at 16; the list ends there as in the newer layout.
    if (slot > slotCount(SlotLayout::RepeatBattle))
        return false;
    const int r = randomOffset();
    if (slot > 12) {
        if (!sees(kEmptyBottom)) {
            if (s_.drag)
                s_.drag(1020 + r, 387, 1020 + r, 310);
            wait(500);
            capture();
        }
    } else if (!sees(kEmptyTop)) {
        if (s_.drag)
            s_.drag(1020 + r, 310, 1020 + r, 387);
        wait(500);
        capture();
    }
    const QPoint c = *slotPoint(SlotLayout::RepeatBattle, slot);
    st_.TempoParado = 0;
    if (s_.diagnostic)
        s_.diagnostic(QStringLiteral("Slot:") + QString::number(slot));
    if (stopped())
        return false;
    bool result = false;
    if (!VerificaItemEvento(slot) && !sees(cellSearch("AutoFarm-SlotVazio.bmp", 30, c, 0, 0, 25, 25))) {
        ProcessaItemAntigo(c);
        result = true;
    }
    if (s_.receberRecompensa)
        s_.receberRecompensa();
    return result;
}

void DropHandler::ProcessaItemAntigo(const QPoint &c)
{
    const bool artifactDg = artifactDungeon();
    bool item = false;
    if (!artifactDg) {
        item = sees(cellSearch(kRuneIcon, 70, c, 0, 0, 20, 20));
    } else {
        for (const char *f : kArtifactIcons)
            if (!item)
                item = sees(cellSearch(f, 30, c, 0, 54, 20, 77));
    }
    if (!item) {
        bool grind = false;
        for (const char *f : kGrindIcons)
            if (!grind)
                grind = sees(cellSearch(f, 30, c, 3, 54, 25, 80));
        if (grind) {
            tapFixed(c.x() + 25, c.y() + 25);
            if (abrirSlot(c, true))
                fluxoGrindGem();
        }
        return;
    }
    tapFixed(c.x() + 25, c.y() + 25);
    if (fluxoOk())
        return; // an item with only an OK button (monster, pieces, crystals): nothing to judge
    if (!abrirSlot(c, true))
        return;
    const TemplateSearch sellT = artifactDg ? kSellArtifact : screens::kAutoFarmSellRune;
    if (!sees(sellT))
        return;
    status(66);
    if (s_.setCraftFlag)
        s_.setCraftFlag();
    bool keep;
    if (cfg_.expScenario()) {
        keep = false;
        noteJudged(artifactDg ? QStringLiteral("artifact") : QStringLiteral("rune"), QString(), keep);
        judged_.rule = QStringLiteral("scenario area: every drop is sold");
    } else if (artifactDg)
        keep = keepListedArtifact();
    else
        keep = keepRune(s_.readListedRune ? s_.readListedRune() : QString());
    settleListed(keep, false, !artifactDg, sellT);
}

// ---- Shared flows ---------------------------------------------------------------------------------

// A judged drop of the result list: its picture, then kept or sold, the counters, and back to the list.
// A drop counts only once the game has taken it: a kept one when the list shows again after its
// panel was closed, a sold one when a picture no longer shows the sale's question. Taps held back
// after a failed screenshot, or lost on a frozen game, count nothing.
void DropHandler::settleListed(bool keep, bool newer, bool rune, const TemplateSearch &sellButton)
{
    fluxoFoto(keep);
    bool soldAfterPowerUp = false;
    bool sold = false;
    if (keep)
        soldAfterPowerUp = fluxoGuarda(newer, rune);
    else
        sold = fluxoVenda(sellButton);
    const bool back = fluxoVolta(newer);
    if (keep && !soldAfterPowerUp) {
        if (back)
            ++st_.RunaRec;
        else if (!stopped())
            log::warning(QStringLiteral("Drops: the list did not show again after a kept drop; not counted as kept."));
    } else if (!keep) {
        countSold(sold);
    }
    refresh();
    clickIfFound(kCloseRune);
}

void DropHandler::fluxoFoto(bool keep)
{
    // The rule's name is read before the picture: saving a kept drop's picture clears it.
    JudgedDrop j = judged_;
    const bool tell = hasJudged_;
    hasJudged_ = false;
    QString picture;
    if ((cfg_.print == 1 && keep) || cfg_.print == 2)
        picture = ScreenShotRunes(keep);
    if (tell && s_.judged) {
        j.keep = keep;
        if (!picture.isEmpty())
            j.picture = QDir(picturesFolder(cfg_.deviceFile, Clock::now().date(),
                                            keep ? QStringLiteral("Recebidas") : QStringLiteral("Vendidas")))
                            .filePath(picture);
        s_.judged(j);
    }
}

bool DropHandler::fluxoVenda(const TemplateSearch &sellButton)
{
    clickIfFound(sellButton);
    for (int pass = 0; pass < 20 && sees(sellButton); ++pass) {
        if (stopped())
            return false;
        capture();
        clickIfFound(sellButton);
        waitAdb();
    }
    bool confirmed = false;
    auto yes = [&] {
        QPoint p = find(screens::kYesSellRune);
        if (!found(p))
            p = find(screens::kYesSellGrind);
        if (found(p)) {
            tapFound(p);
            confirmed = true;
            return true;
        }
        return false;
    };
    for (int pass = 0; pass < 20 && yes(); ++pass) {
        capture();
        waitAdb();
    }
    auto highGrade = [&] {
        if (clickIfFound(screens::kAutoFarmYesSellHighGrade))
            confirmed = true;
        const bool grind = clickIfFound(screens::kYesSellGrind);
        confirmed |= grind;
        return grind;
    };
    for (int pass = 0; pass < 20 && highGrade(); ++pass) {
        capture();
        waitAdb();
    }
    return confirmed && questionGone();
}

bool DropHandler::questionGone()
{
    // The loops above end on a picture without the question, or on no picture at all (a failed
    // screenshot, its taps held back): only a real picture settles it.
    for (int pass = 0; pass < 3; ++pass) {
        if (stopped())
            return false;
        const bool picture = !s_.screenshot || !s_.screenshot().isNull();
        if (picture && !sees(screens::kYesSellRune) && !sees(screens::kYesSellGrind)
            && !sees(screens::kAutoFarmYesSellHighGrade))
            return true;
        waitAdb();
        capture();
    }
    return false;
}

bool DropHandler::fluxoGuarda(bool newer, bool rune)
{
    bool sold = false;
    if (newer) {
        if (rune)
            sold = uparRuna();
        if (sees(kSellArtifact) || sees(screens::kAutoFarmSellRune))
            tapFixed(883, 140);
    } else {
        if (cfg_.dungeon < 4)
            sold = uparRuna();
        tapFixed(883, 140);
    }
    wait(1000);
    return sold;
}

bool DropHandler::fluxoVolta(bool newer)
{
    auto listShown = [&] { return sees(screens::kAutoFarmReplay) || sees(screens::kAutoFarmEndRepeatBattle); };
    bool shown = newer ? sees(screens::kAutoFarmReplay) : listShown();
    for (int pass = 0; pass < 20 && !shown; ++pass) {
        if (stopped())
            return false;
        waitAdb();
        capture();
        clickIfFound(kOkRune);
        clickIfFound(kOkGrind);
        if (!clickIfFound(screens::kRunaCloseButtonPowerUp))
            clickIfFound(screens::kArtefCloseButtonPowerUp);
        clickIfFound(screens::kRunaUpResultOK);
        if (newer) {
            if (sees(kPowerUpRune))
                tapFixed(883, 140);
            shown = listShown();
        } else {
            shown = listShown();
            if (!shown && sees(kPowerUpRune))
                tapFixed(883, 140);
        }
    }
    if (!newer) {
        waitAdb();
        wait(500);
    }
    return shown;
}

void DropHandler::fluxoGrindGem()
{
    const QPoint panel = findFirst({screens::kRaidEnchant, screens::kRaidSell});
    if (!found(panel))
        return;
    sellOrKeepGrindGem(20);
}

void DropHandler::sellOrKeepGrindGem(int confirmPasses)
{
    const GrindGemVerdict v = grindGem();
    fluxoFoto(!v.sell);
    if (v.sell) {
        clickIfFound(kRiftRaidSell);
        clickIfFound(screens::kYesSellGrind);
        // The confirmation can come late: it is tapped again while it shows.
        for (int pass = 0; pass < confirmPasses && sees(screens::kYesSellGrind); ++pass) {
            if (stopped())
                break;
            waitAdb();
            capture();
            clickIfFound(screens::kYesSellGrind);
        }
    } else {
        if (found(findFirst({screens::kRaidEnchant, screens::kRaidSell})))
            tapFixed(856, 172);
        if (v.kind == 1)
            ++st_.Grinds;
        else if (v.kind == 2)
            ++st_.Gems;
        refresh();
    }
    waitAdb();
    wait(500);
}

bool DropHandler::fluxoOk()
{
    if (cfg_.expScenario()) {
        const QPoint p = findFirst({screens::kOKRainbowmon, screens::kOKRainbowmon2});
        if (found(p)) {
            tapFound(p);
            return true;
        }
    }
    const QPoint p = findFirst({screens::kOKPerg, screens::kOKPieces, screens::kTOAOKCrystal});
    if (found(p))
        tapFound(p);
    return found(p);
}

bool DropHandler::uparRuna()
{
    int rarity = 0;
    for (int code = 1; code <= 3 && rarity == 0; ++code)
        if (sees(kRarity[code]))
            rarity = code;
    const std::optional<int> target = powerUpTarget(cfg_, rarity);
    if (!target)
        return false;
    const QPoint up = find(kPowerUpRune);
    if (found(up) && s_.tapSimple)
        s_.tapSimple(up.x(), up.y());
    waitAdb();
    wait(500);
    capture();
    if (!sees(kUpStart))
        return false;
    tapFixed(kUpToTap[*target].x(), kUpToTap[*target].y());
    if (!sees(kUpTo[*target]))
        return false;
    status(133);
    clickIfFound(kUpStart);
    wait(3000);
    capture();
    if (!sees(kUpResultScreen))
        return false;
    if (cfg_.upRunePrint && s_.printPath)
        s_.printPath(QStringLiteral("UpRunes"));
    bool sell = false;
    if (s_.processaFimUpRune)
        sell = s_.processaFimUpRune();
    else
        notBuilt("the judgement after a power-up (ProcessaFimUpRune)");
    const bool sold = sell && s_.venderRunaUpada;
    if (sold) {
        s_.venderRunaUpada();
        ++st_.RunaVend;
    } else {
        tapFixed(786, 640);
    }
    bool last = true;
    for (int pass = 0; pass < 20 && last; ++pass) {
        if (stopped())
            return sold;
        capture();
        last = clickIfFound(screens::kRunaUpResultOK);
        waitAdb();
    }
    bool close = clickIfFound(screens::kRunaCloseButtonPowerUp);
    for (int pass = 0; pass < 20 && close && !stopped(); ++pass) {
        capture();
        close = clickIfFound(screens::kRunaCloseButtonPowerUp);
        waitAdb();
    }
    return sold;
}

// ---- Rift raid ------------------------------------------------------------------------------------

bool DropHandler::ProcessaFimAutoFarmRaid(int slot)
{
    if (stopped())
        return false;
    const SlotLayout layout = sees(kRiftResults) ? SlotLayout::RaidFinal : SlotLayout::RaidRunning;
    const std::optional<QPoint> point = slotPoint(layout, slot);
    if (!point)
        return false;
    const QPoint c = *point;
    st_.TempoParado = 0;
    if (s_.diagnostic)
        s_.diagnostic(QStringLiteral("Slot:") + QString::number(slot));
    if (stopped())
        return false;
    bool result = false;
    if (!VerificaItemEvento(slot, layout) && !sees(cellSearch("AutoFarm-SlotVazio.bmp", 30, c, 0, 0, 25, 25))) {
        result = true;
        bool icon = false;
        for (const char *f : kRiftIcons)
            if (!icon)
                icon = sees(cellSearch(f, 30, c, 0, 0, 15, 26));
        if (icon) {
            st_.UltimoSlotUsado = slot;
            tapFixed(c.x() + 25, c.y() + 25);
            if (abrirSlot(c, true) && found(findFirst({screens::kRaidEnchant, screens::kRaidSell})))
                sellOrKeepGrindGem(0);
            else if (layout == SlotLayout::RaidRunning && sees(kRiftResults))
                result = false; // the batch ended under the tap: the drop is still to take from the result list
        }
    }
    if (s_.receberRecompensa)
        s_.receberRecompensa();
    return result;
}

// ---- Event items and pictures ---------------------------------------------------------------------

bool DropHandler::VerificaItemEvento(int slot, SlotLayout layout)
{
    const std::optional<QPoint> point = slotPoint(layout, slot);
    if (!point)
        return false;
    QPoint p;
    for (const EventIcon &e : kEventIcons) {
        p = find(cellSearch(e.file, e.tolerance, *point, e.dx1, e.dy1, e.dx2, e.dy2));
        if (p.x() > 0)
            break;
    }
    return found(p);
}

QString DropHandler::ScreenShotRunes(bool kept)
{
    capture();
    const QImage image = s_.screenshot ? s_.screenshot() : QImage();
    QString name;
    if (image.isNull()) {
        log::warning(QStringLiteral("Drops: no screenshot to save as a picture."));
    } else {
        const QDateTime now = Clock::now();
        const QString folder = picturesFolder(cfg_.deviceFile, now.date(),
                                              kept ? QStringLiteral("Recebidas") : QStringLiteral("Vendidas"));
        QString error;
        name = savePicture(image, folder, now, kept ? LimpaNomeArquivo(st_.RegraUsada) : QString(), &error);
        if (name.isEmpty())
            log::warning(QStringLiteral("Drops: picture not saved: ") + error);
    }
    if (kept)
        st_.RegraUsada.clear();
    return name;
}

} // namespace qv
