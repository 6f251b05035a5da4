#pragma once
// What happens to the things a battle drops: the single-battle panel (judge, sell or keep, picture,
// count), the repeat-battle result list slot by slot (ProcessaFimAutoFarm, and the rift raid's
// ProcessaFimAutoFarmRaid), event items, and the pictures of drops (ScreenShotRunes).
//
// The routines talk to the game through DropScreen only: the engine's Screen port plus the few
// hooks that are not about the screen. Tests drive them with scripted screens; the engine builds
// its view in activities/common/dropsteps.h. Judgements that belong to other units (artifacts,
// grinds and gems, the re-judgement after a power-up) are hooks: left empty they do nothing, keep
// the drop, and say so once in the log.
#include "core/runstate.h"
#include "vision/manifest.h"
#include "vision/screen.h"

#include <QDateTime>
#include <QImage>
#include <QPoint>
#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace qv {

// --- Result-list geometry --------------------------------------------------------------------------

enum class SlotLayout {
    RepeatBattle, // the repeat-battle result list (16 cells, four rows visible)
    RaidRunning,  // rift raid, while the party repeat runs
    RaidFinal,    // rift raid, final results
};
// `PontosTelaAutoFarm`: top-left corner of a slot's cell (slots from 1); nothing outside the table.
std::optional<QPoint> slotPoint(SlotLayout layout, int slot);
int slotCount(SlotLayout layout);

// Newer layout: where slot n (1..40) of the list shows once the list has scrolled. Slots above 12
// move onto the last visible rows; a list that scrolled only partly shows them one row lower
// (`partialScroll`: the empty-slot marker seen in the second row). `last` is set when the mapped
// cell is the list's last one.
struct MappedSlot {
    int cell = 0;
    bool last = false;
};
MappedSlot mapNewerSlot(int slot, bool partialScroll);

// --- Settings the drop routines read ---------------------------------------------------------------

enum class PowerUpMode { None, ByRarity, Fixed };
struct PowerUpChoice {
    PowerUpMode mode = PowerUpMode::None;
    int fixedIndex = 0; // cbUparFixoM?R?: 0 "+3", 1 "+6", 2 "+9", 3 "+12"
};

struct DropSettings {
    int page = 0;            // active module index
    int filtroRuna = 0;      // rgFiltroRuna: 0 Quorvantix, 1 Game, 2 Game + Quorva
    int filtroArtefato = 1;  // rgFiltroArtefato
    int filtroGrindGem = 0;  // rgFiltroGrindGem
    int print = 0;           // rgPrint: 0 none, 1 kept only, 2 all
    bool repeatX30 = true;   // chkRepeatBattlex30
    int dungeon = -1;        // cbDungeons (4 Steel, 5 Punisher's: artifact dungeons)
    int exp = -1;            // cbExp (0..3 Cairos, 4.. scenario areas)
    int dimension = -1;      // cbDimension
    bool upRunePrint = false; // chkUpRunePrint
    // Power-up of kept runes: [0] group M0 (dungeons), [1] group M6 (dimension); index = rarity 1..3.
    std::array<std::array<PowerUpChoice, 4>, 2> powerUp{};
    bool worldBoss = false;  // ExecutandoWorldBoss
    QString filterDb;        // the profile's rune filter database
    QString dispositivo;     // ADB serial (names the database upgrade marker)
    QString deviceFile;      // DispositivoFile (names the picture folders)

    bool expScenario() const { return page == 5 && exp >= 4; }
    // Settings group of the power-up: 0 for dungeons and Cairos EXP locations, 6 for dimension,
    // -1 elsewhere (no power-up).
    int powerUpGroup() const;
};

// Target of the power-up of a kept rune of a rarity (1 Rare, 2 Hero, 3 Legend): 0 "+3" .. 3
// "+12", or nothing (no group, unknown rarity, "Não upar").
std::optional<int> powerUpTarget(const DropSettings &s, int rarity);

// --- The screen and the hooks --------------------------------------------------------------------

// What a grind or gem judgement answers (`VerificaGrindGem`).
struct GrindGemVerdict {
    bool sell = false;
    int kind = 0; // `GrindGem`: 1 grind, 2 gem, 0 unknown
};

// One judged drop, as the drop journal keeps it. `picture` is the saved picture's path, or "".
struct JudgedDrop {
    QString kind; // "rune", "artifact", "grind", "gem"
    QString descriptor;
    bool keep = false;
    QString rule; // the filter that decided (`RegraUsada`), "" when none named itself
    QString picture;
};

struct DropScreen {
    explicit DropScreen(Screen &s) : screen(s) {}

    // Searches, taps inside a match or near a point (ClicaMouse, ClicaMouseFixo), waits, new
    // screenshots and `Stoped`.
    Screen &screen;
    std::function<void(int x, int y)> tapSimple;         // ClicaMouseSimples (remembered tap areas)
    std::function<void(int x1, int y1, int x2, int y2)> drag; // ArrastarADB
    std::function<void()> waitAdb;                       // tmADB's interval
    std::function<void(int key)> status;                 // status bar by translation entry
    std::function<void(const QString &)> diagnostic;     // developer label ("Slot:" n)
    std::function<bool()> receberRecompensa;             // ReceberRecompensa
    std::function<QImage()> screenshot;                  // ImagemBS
    std::function<void()> atualizarStatus;               // AtualizarStatus
    std::function<void()> setCraftFlag;                  // craft timer tag 1, TipoCraft := page
    std::function<void(const QString &)> printPath;      // ScreenShotCaminho (power-up results)

    // Readers (runes/reading.h): the single-drop panel and the result-list detail.
    std::function<QString()> readSingleRune;             // VerificaRuna
    std::function<QString()> readListedRune;             // RastreiaRuna

    // Units not written yet; empty = keep and log once.
    std::function<bool()> keepSingleArtifact;            // !VerificaArtefato
    std::function<bool()> keepListedArtifact;            // ProcessaFiltroArt(RastreiaArtefato)
    std::function<GrindGemVerdict()> verificaGrindGem;   // VerificaGrindGem
    std::function<bool()> processaFimUpRune;             // sell after the power-up?
    std::function<void()> venderRunaUpada;               // sells the powered-up rune
    std::function<void(const JudgedDrop &)> judged;      // the drop journal; empty = none

};

// How a single-battle drop ended.
enum class SingleDropResult {
    NoDrop,          // no sell button: not a rune or artifact panel
    Kept,
    Sold,
    SaleUnconfirmed, // sell tapped, no confirmation appeared: not counted as sold
    NotTaken,        // the panel still shows after the keep or sale: nothing counted, try again
};

// Where an activity's single-drop panel shows its buttons.
struct SingleDropSpot {
    QList<TemplateSearch> sellButtons; // alternatives, in order
    QPoint keepTap;                    // closes the panel, keeping the drop
    bool artifact = false;             // judged by rarity (VerificaArtefato), not by the rune filters
};
// The dungeon's panel ("SellRune.bmp" in two places, keep at (891,194)).
SingleDropSpot dungeonDropSpot(bool artifactDungeon);

class DropHandler {
public:
    DropHandler(DropScreen screen, DropSettings settings, RunState &state)
        : s_(std::move(screen)), cfg_(std::move(settings)), st_(state) {}

    const DropSettings &settings() const { return cfg_; }
    DropSettings &settings() { return cfg_; }

    // The single-battle reward panel: judge, picture by rgPrint, sell or keep, count.
    SingleDropResult ProcessaDropUnico(const SingleDropSpot &spot);
    // A keep or sale sent before a failed screenshot is counted once the current screenshot shows
    // the drop gone (true), or forgotten when the drop still shows. Steps that may come back to
    // the drop's screen call it first; ProcessaDropUnico does.
    bool settlePendingDrop(const SingleDropSpot &spot);

    // One slot of the repeat-battle result list (1..40): true while the caller shall go on.
    bool ProcessaFimAutoFarm(int slot);
    // One slot of the rift raid's reward list (1..12): true when a slot was processed.
    bool ProcessaFimAutoFarmRaid(int slot);
    // True when the slot of the layout holds an event item.
    bool VerificaItemEvento(int slot, SlotLayout layout = SlotLayout::RepeatBattle);
    // Saves the current screen as a picture of a kept or sold drop; returns the file name or "".
    QString ScreenShotRunes(bool kept);

private:
    QPoint find(const TemplateSearch &t) const;
    bool sees(const TemplateSearch &t) const;
    bool stopped() const;
    void capture();
    void wait(int ms);
    void waitAdb();
    void tapFound(const QPoint &p);
    void tapFixed(int x, int y);
    void status(int key);
    void refresh();
    bool clickIfFound(const TemplateSearch &t);
    QPoint findFirst(std::initializer_list<TemplateSearch> ts) const;

    bool artifactDungeon() const;
    bool gameFilterInUse() const;
    bool sellSelectedPasses();         // true when stopped
    bool endsAfterGameFilter() const;
    bool ProcessaSlotNovo(int slot);
    bool ProcessaSlotAntigo(int slot);
    bool abrirSlot(const QPoint &cell, bool older); // false when stopped
    void ProcessaResultado();          // detail panel, newer layout
    void ProcessaItemAntigo(const QPoint &cell);
    void settleListed(bool keep, bool newer, bool rune, const TemplateSearch &sellButton);
    void fluxoFoto(bool keep);
    bool fluxoVenda(const TemplateSearch &sellButton); // S; false when no confirmation appeared
    // Closes a kept drop's panel (after its power-up); true when the power-up sold it instead.
    bool fluxoGuarda(bool newer, bool rune);
    // Back to the result list; false when it did not show again.
    bool fluxoVolta(bool newer);
    // After a sale's confirmation: a real picture no longer shows the question.
    bool questionGone();
    void fluxoGrindGem();
    // The grind or gem on screen: judged, pictured, then sold (the confirmation retried up to
    // `confirmPasses` times) or kept and counted.
    void sellOrKeepGrindGem(int confirmPasses);
    bool fluxoOk(); // true when an OK button was found and tapped
    bool uparRuna(); // true when the powered-up rune was sold
    void countSold(bool confirmed);
    bool dropShowing(const SingleDropSpot &spot) const;
    bool keepRune(const QString &descriptor);
    bool keepListedArtifact();
    bool keepSingleArtifact();
    GrindGemVerdict grindGem();

    DropScreen s_;
    DropSettings cfg_;
    RunState &st_;
    JudgedDrop judged_; // the last judgement, told once its picture is known (fluxoFoto)
    bool hasJudged_ = false;
    void noteJudged(const QString &kind, const QString &descriptor, bool keep);
};

// Adds the drop routines' searches to the template manifest (once).
bool registerDropSearches();

} // namespace qv
