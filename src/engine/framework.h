#pragma once
// What the battle activities share: the activity of each tab with its timers, the screens that
// end a battle, as data. The activity units walk
// these tables; none of them copies a search.
#include "vision/manifest.h"

#include <QList>
#include <QString>

namespace qv {

// A template search in a rectangle of the 1280 x 720 game screen (left, top, right, bottom).
struct RectSearch {
    const char *file;
    int tolerance;
    int x1, y1, x2, y2;
};

// The same search in both spellings: the rule tables keep corners, the matcher takes a rectangle.
constexpr RectSearch rect(const TemplateSearch &s)
{
    return {s.file, s.tolerance, s.area.x(), s.area.y(), s.area.x() + s.area.width(), s.area.y() + s.area.height()};
}
constexpr TemplateSearch toSearch(const RectSearch &r) { return {r.file, r.tolerance, searchRect(r.x1, r.y1, r.x2, r.y2)}; }

// A fixed game-screen point.
struct GamePoint {
    int x, y;
};

// Tabs of the main tab control; the index is the module index stored in tasks and settings.
namespace Tab {
constexpr int Dungeons = 0, RiftRaid = 1, TOA = 2, Beasts = 3, RTA = 4, EXP = 5, Dimension = 6, Arena = 7,
              PowerUp = 8, Tasks = 9, Reroll = 10, Extra = 11, Settings = 12, FilterSettings = 13;
constexpr int None = 99; // `ModuloGuardado`: nothing to resume
}

struct ActivityRow {
    int tab;
    const char *caption;
    const char *pathTimer;  // empty when the tab has no activity
    const char *runTimer;
    const char *chestTimer;
};

// One row per tab, from the activity catalog (each activity's own descriptor, or the engine's
// placeholder while it is not built).
const QList<ActivityRow> &activityTable();

// The tabs whose battles run as the game's repeat battle (dungeons, rift raid, beasts, dimension).
bool farmingWithRepeat(int tab);

// The first four EXP locations are Cairos dungeons and run on the dungeon timers.
bool expUsesDungeonTimers(int expIndex);
// The timer a dispatcher enables to start the activity of a tab (empty when the tab has none).
QString pathTimerFor(int tab, int expIndex);
// The timer the watchdog enables when it finds the tab's battle already on screen.
QString runTimerFor(int tab, int expIndex);

// --- Battle end ---------------------------------------------------------------------------------

enum class BattleScreen {
    Preparation,          // "Batalha.bmp"
    RepeatPreparation,    // repeat-battle preparation
    Home,                 // the island's main screen
    Victory,              // dungeon-family victory screen
    DefeatBanner,
    ReviveOffer,          // "NoRevive.bmp": a refused revive is one defeat
    OutOfEnergy,
    RepeatFinished,
    RepeatRunning,
    ConfirmEndRepeat,
    SiegePopup,
    InventoryFull,
    DontShowAgain,
    LevelUp,
    SellHighGrade,
};

struct BattleScreenRule {
    BattleScreen screen;
    const char *name;
    QList<RectSearch> searches; // tried in order; the first one found decides
    QList<GamePoint> taps;          // fixed taps of the rule (empty: click the found template or nothing)
};

const QList<BattleScreenRule> &battleEndVocabulary();
const BattleScreenRule &battleScreenRule(BattleScreen screen);

// Every search of the tables above, for the template manifest.
QList<TemplateSearch> battleTableSearches();

} // namespace qv
