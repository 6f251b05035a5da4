#pragma once
// Experience farming on the scenario maps (locations 4-16; the four Cairos locations run on the
// dungeon unit's steps): the walk to the map and level, single battles with replay (or the game's
// repeat battle), and the line-up work: monsters that reach their grade's maximum level are taken
// out and replaced from the inventory or the monster storage.
#include "engine/activity.h"
#include "engine/framework.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

namespace qv {

class Settings;
struct RunState;

namespace expfarm {

constexpr int kFinishingTag = 10; // tmExpRun's tag once the run count is used up
constexpr int kSlots = 5;

// Storage position n (1..32): the cell to tap on the storage's first page; null outside 1..32.
QPoint storagePoint(int n);
// The world-map point of a scenario location (4..16) after the map was dragged to its side;
// the side is "E" for 4-10 and "D" for 11-16.
QPoint worldMapPoint(int index);
QString worldMapSide(int index);
// The line-up geometry of the preparation screen: star and level rectangles of team slot s
// (1-based), scenario (4 slots) or Cairos (5 slots).
struct SlotGeometry {
    QRect star;
    QRect level;
    QPoint click() const { return star.topLeft() + QPoint(20, 20); }
};
SlotGeometry slotGeometry(bool cairos, int slot);
int slotCount(bool cairos);
// The empty-slot mark's rectangle of flag f (0-based).
QRect emptySlotRect(bool cairos, int flag);
// The result screen's maximum-level mark of flag f (0-based).
QRect maxLevelRect(int flag);
// The picture a grade (1..6) shows at its maximum level.
QString maxLevelImage(int grade);
// `TrocaUpados`' decision for one ticked slot. A slot whose grade cannot be read is never
// replaced; one whose grade is read is replaced at its maximum level, or at once when its grade
// is not to be levelled (box unticked and enabled).
bool replaceSlot(std::optional<int> grade, bool maxLevelSeen, bool gradeTicked, bool gradeEnabled);

// The page's rules: ticking a later "replace" box ticks and disables the earlier ones; the
// storage order only with "Storage", the grades only with "Inventory"; the storage position only
// with the friend's representative; the picture of the current location's layout.
void applyReplaceBoxes(Settings &s);
void applySourceRules(Settings &s);

} // namespace expfarm

class Exp : public Activity {
public:
    QString name() const override { return QStringLiteral("EXP"); }
    void pathStep(Bot &bot) override;  // tmCaminhoExpTimer
    void runStep(Bot &bot) override;   // tmExpRunTimer
    void chestStep(Bot &bot) override; // tmExpChestTimer

    bool SlotVazio[expfarm::kSlots] = {};
    bool SlotUpado[expfarm::kSlots] = {};

    void VerificaSlotsVazios(Bot &bot);
    void VerificaUpados(Bot &bot);
    int TrocaUpados(Bot &bot);
    void TrocarMobs(Bot &bot);
    void MudaFarmer(Bot &bot);
    void RolaStorage(Bot &bot);
    void RolaInventoryD(Bot &bot);
    void RolaInventoryE(Bot &bot);
    void AdicionaMobs(Bot &bot, int n);
    void AdicionaMobsInventory(Bot &bot, int n, int &column);
    void AdicionaMobsInventoryDungeon(Bot &bot, int n, int &column, bool &skipUpper);

private:
    bool cairos(Bot &bot) const;
    bool wantedSlotEmpty(Bot &bot) const;
    int emptyTickedSlots(Bot &bot) const;
    void runAgain(Bot &bot);
    void walkAgain(Bot &bot);
    void leave(Bot &bot, int x, int y, bool forget);
    bool startBattle(Bot &bot); // false: the step ended
    void runRepeat(Bot &bot);
    void runSingle(Bot &bot);
    bool inStep_ = false;
};

} // namespace qv
