#pragma once
// Cairos dungeons: the walk from the island to the chosen dungeon and floor, single battles with
// replay (or the game's repeat battle), the battle ends and the drop of every single battle. The
// same three steps serve the first four EXP locations, which are Cairos dungeons too.
#include "engine/activity.h"
#include "engine/framework.h"
#include "runes/drops.h"

#include <QPoint>
#include <QString>
#include <QStringList>

namespace qv {

class Settings;

namespace dungeon {
constexpr int Giant = 0, Dragon = 1, Necro = 2, Spiritual = 3, Steel = 4, Punishers = 5, SecretDG = 6, Magic = 7,
              Light = 8;
constexpr int B1 = 0, B5 = 4, B9 = 8, B10 = 9, AN = 10, AH = 11;
constexpr int kNoPrevious = 99;
constexpr int kNotRecognised = 9;

// Dungeons 0-5 have twelve floors (B1-B10, "AN", "AH"), the others ten.
int floorCount(int dungeonIndex);
QStringList floorNames(int dungeonIndex);
// Steel and Punisher's drop artifacts.
bool dropsArtifacts(int dungeonIndex);

// `cbDungeonsChange`: the floor after the dungeon changed from `previous` (99 at start-up).
int floorAfterDungeonChange(int dungeonIndex, int previous, int floor);
// `cbAndarChange`: the floor after the user chose `floor`.
int floorAfterFloorChange(int dungeonIndex, int floor);
// The same on the settings; `previous` is remembered from call to call (the engine keeps it as
// `DungeonAnterior`).
void cbDungeonsChange(Settings &s, int &previous);
void cbAndarChange(Settings &s);

// How `EscolheAndar` reaches a floor.
enum class FloorRow { Low, Mid, High }; // B1-B4, B5-B8, B9 and up
struct FloorPlan {
    FloorRow row;
    RectSearch marker;
    GamePoint tap;
};
// `dungeonIndex` is the Dungeons tab's index (used on both tabs); `useB9Marker` follows the dungeon
// (0-5), the daily quest, or on tab 5 an EXP index of 2 or less.
FloorPlan floorPlan(int floor, int dungeonIndex, bool useB9Marker);
bool useB9Marker(int tab, int dungeonIndex, int expIndex, bool dailyQuest);

// Entry images on the dungeon list, in the order they are tried.
QStringList entryImages(int tab, int dungeonIndex, int expIndex);

// `RevisaDungeon`'s searches, first hit decides.
struct RevisaRule {
    RectSearch search;
    int result;
};
const QList<RevisaRule> &revisaDungeonOrder();
} // namespace dungeon

// The steps on the device.
int RevisaDungeon(Bot &bot);
bool EscolheAndar(Bot &bot); // true when the floor was chosen
void SobeListaDungeon(Bot &bot);
void CorrecaoErroUpRune(Bot &bot);
// The single-battle drop: read, judge, sell or keep.
bool dropsArtifactsHere(Bot &bot);
SingleDropResult handleSingleDrop(Bot &bot);

class Dungeons : public Activity {
public:
    QString name() const override { return QStringLiteral("Dungeons"); }
    void pathStep(Bot &bot) override;  // tmCaminhoDungeonTimer
    void runStep(Bot &bot) override;   // tmDungeonRunTimer
    void chestStep(Bot &bot) override; // tmDungeonChestTimer

private:
    bool ownTabActive(Bot &bot) const;
    // Each re-arms its own step while the dungeon's tab is still active; startRun always.
    void walkAgain(Bot &bot);
    void runAgain(Bot &bot);
    void chestAgain(Bot &bot);
    void startRun(Bot &bot);

    bool outOfEnergyEndsRun(Bot &bot, bool finishing);
    bool startRepeatBattle(Bot &bot, bool finishing); // false: the step ends
    void runRepeat(Bot &bot);
    void processRemainingSlots(Bot &bot);
    void runSingle(Bot &bot);
    bool startBattle(Bot &bot); // false: the step ends
    void countRefusedRevive(Bot &bot);
    void whileFighting(Bot &bot);
    bool OpenDungeon = false;
    bool inRunStep_ = false;
    bool inPathStep_ = false;
};

} // namespace qv
