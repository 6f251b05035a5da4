// Drop handling over a scripted game: the result list's geometry, pictures named by the filter
// that kept the rune, the single-battle panel, and whole result lists with their counts.
#include "runes/drops.h"
#include "runes/judge.h"
#include "engine/bot.h"
#include "activities/common/dropsteps.h"
#include "settings/settings.h"
#include "settings/tdm.h"
#include "core/clock.h"
#include "unit/runes/filter_fixture.h"
#include "support/fakescreen.h"
#include "vision/pictures.h"

#include <QDir>
#include <QFileInfo>
#include <map>

using namespace qv;

TEST(DropGeometry, NewerLayoutMapsSlotsOntoVisibleCells)
{
    struct Case {
        int slot;
        bool partial;
        int cell;
        bool last;
    };
    const Case cases[] = {
        {1, false, 1, false},   {12, false, 12, false}, {12, true, 12, false}, {13, false, 9, false},
        {16, false, 12, false}, {16, true, 16, true},   {17, false, 9, false}, {20, true, 16, true},
        {21, false, 9, false},  {24, false, 12, false}, {37, false, 9, false}, {40, false, 12, false},
        {40, true, 16, true},   {14, true, 14, false},
    };
    for (const Case &c : cases) {
        const MappedSlot m = mapNewerSlot(c.slot, c.partial);
        EXPECT_EQ(m.cell, c.cell) << "slot " << c.slot << " partial " << c.partial;
        EXPECT_EQ(m.last, c.last) << "slot " << c.slot << " partial " << c.partial;
    }
}

TEST(DropGeometry, PointTables)
{
    EXPECT_EQ(slotCount(SlotLayout::RepeatBattle), 16);
    EXPECT_EQ(slotCount(SlotLayout::RaidRunning), 12);
    EXPECT_EQ(slotCount(SlotLayout::RaidFinal), 12);
    EXPECT_EQ(*slotPoint(SlotLayout::RepeatBattle, 1), QPoint(827, 270));
    EXPECT_EQ(*slotPoint(SlotLayout::RepeatBattle, 12), QPoint(1135, 475));
    EXPECT_EQ(*slotPoint(SlotLayout::RepeatBattle, 13), QPoint(827, 515));
    EXPECT_EQ(*slotPoint(SlotLayout::RaidRunning, 5), QPoint(1052, 302));
    EXPECT_EQ(*slotPoint(SlotLayout::RaidFinal, 12), QPoint(1041, 391));
    EXPECT_FALSE(slotPoint(SlotLayout::RepeatBattle, 0));
    EXPECT_FALSE(slotPoint(SlotLayout::RepeatBattle, 17));
    EXPECT_FALSE(slotPoint(SlotLayout::RaidFinal, 13));
}

TEST(DropGeometry, PowerUpTargetBySettingsGroupAndRarity)
{
    DropSettings s;
    s.powerUp[0][3] = {PowerUpMode::ByRarity, 0};
    s.powerUp[0][2] = {PowerUpMode::Fixed, 1};
    s.powerUp[1][1] = {PowerUpMode::Fixed, 3};
    s.page = 0;
    EXPECT_EQ(powerUpTarget(s, 3), 3); // Legend by rarity: +12
    EXPECT_EQ(powerUpTarget(s, 2), 1); // fixed "+6"
    EXPECT_FALSE(powerUpTarget(s, 1)); // "Não upar"
    EXPECT_FALSE(powerUpTarget(s, 0)); // rarity not recognised
    s.page = 5;
    s.exp = 2; // Cairos location: the dungeon group
    EXPECT_EQ(powerUpTarget(s, 3), 3);
    s.exp = 8; // scenario area: no group
    EXPECT_FALSE(powerUpTarget(s, 3));
    s.page = 6;
    EXPECT_EQ(powerUpTarget(s, 1), 3);
    EXPECT_FALSE(powerUpTarget(s, 3));
    s.page = 1;
    EXPECT_FALSE(powerUpTarget(s, 1));
}

namespace {

// A small game: the repeat-battle result list (or the single-drop panel) and the panels a tap
// opens. Every template name shows at a point of its own, so a tap tells what was clicked.
class FakeGame {
public:
    FakeGame()
    {
        view.onFind = [this](const TemplateSearch &t) { return find(t); };
        view.onTapFound = [this](const QPoint &p) { tapFound(p); };
        view.onTapFixed = [this](int x, int y) { tapFixed(x, y); };
        view.onStopped = [this] { return stopped; };
    }
    FakeGame(const FakeGame &) = delete;

    enum class Kind { Empty, Rune, Sold, Grind };
    struct Item {
        Kind kind = Kind::Empty;
        QString descriptor;
    };

    std::map<int, Item> cells; // by cell 1..16; missing = empty
    bool confirms = true;      // the game asks to confirm a sale
    bool stopped = false;
    int open = 0;              // cell whose detail panel is open; 0 = the list
    bool confirmShown = false;
    bool singlePanel = false;  // the single-battle reward panel
    int tapsBeforeFreeze = -1; // the game freezes after this many taps (taps hit nothing); -1 never
    QStringList gameFilterScreens; // what the game's own sell-selected pass shows, consumed in order
    QStringList taps;          // "x,y" of fixed taps and template names clicked
    int drags = 0;
    int picturesAsked = 0;

    QPoint pointOf(const QString &file) const
    {
        const int i = names_.indexOf(file);
        return i < 0 ? QPoint() : QPoint(10 + i, 10 + i);
    }

    QPoint find(const TemplateSearch &t)
    {
        const QString f = QString::fromLatin1(t.file);
        return visible(f, t.area) ? mark(f) : QPoint();
    }

    void tapFound(const QPoint &p)
    {
        const QString f = names_.value(p.x() - 10);
        taps << f;
        if (frozenNow())
            return;
        if (f == "SellRune.bmp" || f == "AutoFarm-SellRune.bmp") {
            if (confirms)
                confirmShown = true;
        } else if (f == "YesSellRune.bmp") {
            confirmShown = false;
            if (open)
                cells[open].kind = Kind::Sold;
            open = 0;
            singlePanel = false;
        } else if (f == "AutoFarm-SellSelected1.bmp") {
            if (!gameFilterScreens.isEmpty())
                gameFilterScreens.removeFirst();
        } else if (f == "AutoFarm-YesSellSelected.bmp") {
            gameFilterScreens.clear(); // the game sold its choice and shows the list again
        }
    }

    void tapFixed(int x, int y)
    {
        taps << QString("%1,%2").arg(x).arg(y);
        if (frozenNow())
            return;
        if (singlePanel && x == 891 && y == 194) {
            singlePanel = false;
            return;
        }
        if (open && ((x == 883 && y == 140) || (x == 856 && y == 172))) {
            open = 0;
            return;
        }
        if (!open)
            for (int c = 1; c <= 16; ++c)
                if (const auto pt = slotPoint(SlotLayout::RepeatBattle, c); pt && *pt + QPoint(25, 25) == QPoint(x, y))
                    open = c;
    }

    QString openDescriptor() const
    {
        const auto it = cells.find(open);
        return it == cells.end() ? QString() : it->second.descriptor;
    }

    DropScreen screen()
    {
        DropScreen s(view);
        s.tapSimple = [this](int x, int y) { taps << QString("plain %1,%2").arg(x).arg(y); };
        s.drag = [this](int, int, int, int) { ++drags; };
        s.waitAdb = [] {};
        s.receberRecompensa = [] { return false; };
        s.screenshot = [this] {
            ++picturesAsked;
            QImage img(64, 36, QImage::Format_RGB32);
            img.fill(Qt::darkGreen);
            return img;
        };
        s.readSingleRune = [this] { return single; };
        s.readListedRune = [this] { return openDescriptor(); };
        return s;
    }

    QString single; // descriptor on the single-drop panel
    qvtest::FakeScreen view;

private:
    bool frozenNow()
    {
        if (tapsBeforeFreeze < 0)
            return false;
        if (tapsBeforeFreeze == 0)
            return true;
        --tapsBeforeFreeze;
        return false;
    }

    QPoint mark(const QString &f)
    {
        if (!names_.contains(f))
            names_ << f;
        return pointOf(f);
    }

    const Item *cellAt(const QRect &area, int dx, int dy) const
    {
        for (const auto &[c, item] : cells) {
            const auto pt = slotPoint(SlotLayout::RepeatBattle, c);
            if (pt && area.topLeft() == *pt + QPoint(dx, dy))
                return &item;
        }
        return nullptr;
    }

    bool visible(const QString &f, const QRect &area) const
    {
        if (singlePanel) {
            if (f == "SellRune.bmp")
                return !confirmShown && area.top() == 502;
            return f == "YesSellRune.bmp" && confirmShown;
        }
        if (!gameFilterScreens.isEmpty())
            return gameFilterScreens.first() == f;
        if (open) {
            const Kind k = cells.at(open).kind;
            if (confirmShown)
                return f == "YesSellRune.bmp";
            if (k == Kind::Rune)
                return f == "AutoFarm-SellRune.bmp" || f == "AutoFarm-PowerUpRune.bmp";
            if (k == Kind::Grind)
                return f == "Raid-Sell.bmp";
            return false;
        }
        if (f == "AutoFarm-Replay.bmp")
            return true;
        if (f == "AutoFarm-SlotVazio.bmp") {
            // The cell's empty marker: (X+25, Y+25) in the newer layout, (X, Y) in the older one.
            for (int c = 1; c <= 16; ++c) {
                const auto pt = slotPoint(SlotLayout::RepeatBattle, c);
                if (area.topLeft() == *pt + QPoint(25, 25) || area.topLeft() == *pt)
                    return !cells.count(c) || cells.at(c).kind == Kind::Empty;
            }
            return false;
        }
        if (f == "AutoFarm-Runa.bmp") {
            const Item *i = cellAt(area, 0, 0);
            return i && i->kind == Kind::Rune;
        }
        if (f == "AutoFarm-GHero.bmp") {
            const Item *i = cellAt(area, 3, 54);
            return i && i->kind == Kind::Grind;
        }
        if (f == "AutoFarm-SlotSold.bmp") {
            const Item *i = cellAt(area, 20, 30);
            return i && i->kind == Kind::Sold;
        }
        return false;
    }

    QStringList names_{"(none)"};
};

const QString kKeeper = "Tipo11Raridade3Slot2Star6Main01Sub1504Sub2407"; // accepted by the test filter
const QString kJunk = "Tipo11Raridade3Slot1Star6Main01Sub1504";           // rejected

class DropFlow : public FilterFiles {
protected:
    void SetUp() override
    {
        FilterFiles::SetUp();
        db = file("devFiltro.db");
        ASSERT_TRUE(runefilter::createDatabase(db, ""));
        addFilter(db, {{"Nome", "Spd: 2/4"}, {"Tipo11", 1}, {"Raridade3", 1}, {"Slot2", 1}, {"Star6", 1},
                       {"Main01", 1}, {"Subs5", 1}, {"Subs4", 1}, {"VSubs4", 5}, {"NumberGoodSubs", 1}});
        Clock::setFixed(QDateTime(QDate(2026, 3, 7), QTime(9, 5, 4)));
    }
    void TearDown() override { Clock::reset(); }

    DropSettings settings(int print = 0) const
    {
        DropSettings s;
        s.page = 0;
        s.dungeon = 0;
        s.filtroRuna = 0;
        s.print = print;
        s.filterDb = db;
        s.dispositivo = "emulator-5554";
        s.deviceFile = "emulator-5554";
        return s;
    }

    QStringList pictures(const QString &sub) const
    {
        return QDir(picturesFolder("emulator-5554", QDate(2026, 3, 7), sub)).entryList(QDir::Files);
    }

    QString db;
    RunState state;
};

} // namespace

TEST_F(DropFlow, PictureNamesCarryTheKeepingFilter)
{
    FakeGame game;
    DropHandler h(game.screen(), settings(), state);
    state.RegraUsada = cleanRuleName("Spd: 2/4");
    const QString kept = h.ScreenShotRunes(true);
    EXPECT_EQ(QFileInfo(kept).fileName(), "07-03-2026 09-05-04Spd- 2-4.jpg");
    EXPECT_TRUE(QFileInfo(kept).absolutePath().endsWith("/Prints/emulator-5554/2026-3-7/Recebidas"));
    EXPECT_TRUE(state.RegraUsada.isEmpty()); // cleared after a kept drop's picture

    state.RegraUsada = "other";
    const QString sold = h.ScreenShotRunes(false);
    EXPECT_EQ(QFileInfo(sold).fileName(), "07-03-2026 09-05-04.jpg");
    EXPECT_TRUE(QFileInfo(sold).absolutePath().endsWith("/Vendidas"));
    EXPECT_EQ(state.RegraUsada, "other"); // a sold drop's picture leaves it
}

TEST_F(DropFlow, SingleBattleKeepSellAndUnconfirmedSale)
{
    struct Case {
        QString rune;
        bool confirms;
        int print;
        SingleDropResult result;
        int kept, sold;
        int keptPictures, soldPictures;
        int tapsBeforeFreeze = -1;
    };
    const Case cases[] = {
        {kKeeper, true, 1, SingleDropResult::Kept, 1, 0, 1, 0},
        {kJunk, true, 1, SingleDropResult::Sold, 0, 1, 0, 0},
        {kJunk, true, 2, SingleDropResult::Sold, 0, 1, 0, 1},
        {kJunk, false, 0, SingleDropResult::SaleUnconfirmed, 0, 0, 0, 0},
        // The game froze: the keep tap, or the sale's Yes, never reached it. Nothing is counted
        // while the panel (or its question) still shows.
        {kKeeper, true, 0, SingleDropResult::NotTaken, 0, 0, 0, 0, 0},
        {kJunk, true, 0, SingleDropResult::NotTaken, 0, 0, 0, 0, 1},
    };
    int n = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(n++);
        QDir(dir.path() + "/Prints").removeRecursively();
        state = RunState();
        FakeGame game;
        game.singlePanel = true;
        game.single = c.rune;
        game.confirms = c.confirms;
        game.tapsBeforeFreeze = c.tapsBeforeFreeze;
        DropHandler h(game.screen(), settings(c.print), state);
        EXPECT_EQ(h.ProcessaDropUnico(dungeonDropSpot(false)), c.result);
        EXPECT_EQ(state.RunaRec, c.kept);
        EXPECT_EQ(state.RunaVend, c.sold);
        EXPECT_EQ(pictures("Recebidas").size(), c.keptPictures);
        EXPECT_EQ(pictures("Vendidas").size(), c.soldPictures);
        if (c.result == SingleDropResult::Kept || (c.result == SingleDropResult::NotTaken && c.rune == kKeeper)) {
            EXPECT_TRUE(game.taps.contains("891,194"));
            if (c.keptPictures)
                EXPECT_TRUE(pictures("Recebidas").value(0).endsWith("Spd- 2-4.jpg"));
        } else {
            EXPECT_TRUE(game.taps.contains("SellRune.bmp"));
            EXPECT_EQ(game.taps.contains("YesSellRune.bmp"), c.confirms);
        }
    }

    // No sell button: not a rune panel, nothing counted.
    FakeGame none;
    state = RunState();
    DropHandler h(none.screen(), settings(), state);
    EXPECT_EQ(h.ProcessaDropUnico(dungeonDropSpot(false)), SingleDropResult::NoDrop);
    EXPECT_EQ(state.RunaRec + state.RunaVend, 0);
}

// The screenshot after the keep tap failed (the step is being dropped): nothing is counted yet.
// The next look counts the keep when the drop is gone, and forgets it when the drop still shows
// (the tap never reached the game).
TEST_F(DropFlow, AKeepWhoseNextScreenshotFailedIsSettledByTheNextLook)
{
    for (const bool tapArrived : {true, false}) {
        SCOPED_TRACE(tapArrived ? "the game took it" : "the tap was lost");
        state = RunState();
        FakeGame game;
        game.singlePanel = true;
        game.single = kKeeper;
        game.tapsBeforeFreeze = tapArrived ? -1 : 0;
        game.view.onTapFixed = [&](int x, int y) {
            game.tapFixed(x, y);
            game.stopped = true; // the picture after the tap did not come
        };
        DropHandler h(game.screen(), settings(0), state);
        EXPECT_EQ(h.ProcessaDropUnico(dungeonDropSpot(false)), SingleDropResult::NotTaken);
        EXPECT_EQ(state.RunaRec, 0);
        EXPECT_EQ(state.DropPending, RunState::PendingDrop::Kept);

        game.stopped = false; // the step runs again from a fresh screenshot
        EXPECT_EQ(h.settlePendingDrop(dungeonDropSpot(false)), tapArrived);
        EXPECT_EQ(state.RunaRec, tapArrived ? 1 : 0);
        EXPECT_EQ(state.DropPending, RunState::PendingDrop::None);
    }
}

TEST_F(DropFlow, ResultListProcessedToItsEndWithCounts)
{
    FakeGame game;
    game.cells[1] = {FakeGame::Kind::Rune, kKeeper};
    game.cells[2] = {FakeGame::Kind::Rune, kJunk};
    game.cells[3] = {FakeGame::Kind::Sold, {}};
    game.cells[4] = {FakeGame::Kind::Grind, {}};
    game.cells[5] = {FakeGame::Kind::Rune, kKeeper};
    DropScreen screen = game.screen();
    screen.verificaGrindGem = [] { return GrindGemVerdict{false, 1}; };
    DropHandler h(screen, settings(1), state);

    int slot = 1;
    while (slot <= 40 && h.ProcessaFimAutoFarm(slot))
        ++slot;
    EXPECT_EQ(slot, 6); // slot 6 is empty: the list ended there
    EXPECT_EQ(state.RunaRec, 2);
    EXPECT_EQ(state.RunaVend, 1);
    EXPECT_EQ(state.Grinds, 1);
    EXPECT_EQ(game.cells[2].kind, FakeGame::Kind::Sold);
    // Two kept runes and the kept grind in the same second: none overwrites another.
    const QStringList kept = pictures("Recebidas");
    EXPECT_EQ(kept.size(), 3) << kept.join(", ").toStdString();
    EXPECT_TRUE(kept.contains("07-03-2026 09-05-04Spd- 2-4.jpg"));
    EXPECT_TRUE(kept.contains("07-03-2026 09-05-04.jpg")); // the grind: no rune filter decided
    // The sold slot 3 was never opened.
    EXPECT_FALSE(game.taps.contains(QString("%1,%2").arg(1032 + 25).arg(270 + 25)));
    EXPECT_EQ(game.drags, 2); // brought to its top once, at slot 1
}

// A drop of the result list counts once the game took it: a game that freezes after the panel
// opened (the keep tap, or the sale's Yes, is lost) counts nothing, in both list layouts.
TEST_F(DropFlow, ListDropWhoseTapTheGameNeverTookIsNotCounted)
{
    struct Case {
        const char *name;
        QString descriptor;
        int tapsBeforeFreeze; // 1: only the cell's tap arrives; 2: the cell's and the sell button's
        bool newer;
    };
    const Case cases[] = {
        {"kept, newer layout", kKeeper, 1, true},
        {"kept, older layout", kKeeper, 1, false},
        {"sold, newer layout", kJunk, 2, true},
        {"sold, older layout", kJunk, 2, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        RunState st;
        FakeGame game;
        game.cells[1] = {FakeGame::Kind::Rune, c.descriptor};
        game.tapsBeforeFreeze = c.tapsBeforeFreeze;
        DropSettings cfg = settings(0);
        cfg.repeatX30 = c.newer;
        DropHandler h(game.screen(), cfg, st);
        h.ProcessaFimAutoFarm(1);
        EXPECT_EQ(st.RunaRec, 0);
        EXPECT_EQ(st.RunaVend, 0);
        EXPECT_NE(game.open, 0); // the panel still shows: the game took nothing
    }
}

TEST_F(DropFlow, UnconfirmedSaleInTheListIsNotCountedAndUnbuiltGrindJudgeKeeps)
{
    FakeGame game;
    game.confirms = false;
    game.cells[1] = {FakeGame::Kind::Rune, kJunk};
    game.cells[2] = {FakeGame::Kind::Grind, {}};
    DropHandler h(game.screen(), settings(), state);
    EXPECT_TRUE(h.ProcessaFimAutoFarm(1));
    EXPECT_EQ(state.RunaVend, 0);
    EXPECT_EQ(game.open, 0); // back on the list
    EXPECT_TRUE(h.ProcessaFimAutoFarm(2));
    EXPECT_EQ(state.Grinds + state.Gems, 0); // kind unknown without the grind judgement
    EXPECT_TRUE(game.taps.contains("856,172")); // kept: panel closed
    EXPECT_FALSE(h.ProcessaFimAutoFarm(3));
}

TEST_F(DropFlow, GameFilterOnlyPressesSellSelectedAndEndsTheList)
{
    FakeGame game;
    game.cells[1] = {FakeGame::Kind::Rune, kKeeper};
    game.gameFilterScreens = {"AutoFarm-SellSelected1.bmp", "AutoFarm-YesSellSelected.bmp"};
    DropSettings s = settings();
    s.filtroRuna = 1; // "Game"; "Não upar" for every rarity by default
    DropHandler h(game.screen(), s, state);
    EXPECT_FALSE(h.ProcessaFimAutoFarm(1));
    EXPECT_EQ(game.taps, QStringList({"AutoFarm-SellSelected1.bmp", "AutoFarm-YesSellSelected.bmp"}));

    // With a power-up chosen for a rarity, the slots are still visited after the game's pass.
    FakeGame again;
    again.cells[1] = {FakeGame::Kind::Rune, kKeeper};
    again.gameFilterScreens = {"AutoFarm-SellSelected1.bmp", "AutoFarm-YesSellSelected.bmp"};
    s.powerUp[0][3] = {PowerUpMode::ByRarity, 0};
    RunState st;
    DropHandler h2(again.screen(), s, st);
    EXPECT_TRUE(h2.ProcessaFimAutoFarm(1));
    EXPECT_EQ(st.RunaRec, 1); // "Game": kept without judging
}

TEST_F(DropFlow, StoppedListEndsWithoutTaps)
{
    FakeGame game;
    game.cells[1] = {FakeGame::Kind::Rune, kKeeper};
    game.stopped = true;
    DropSettings s = settings();
    s.repeatX30 = false;
    DropHandler h(game.screen(), s, state);
    EXPECT_FALSE(h.ProcessaFimAutoFarm(1));
    EXPECT_FALSE(h.ProcessaFimAutoFarmRaid(1));
    EXPECT_TRUE(game.taps.isEmpty());
    EXPECT_EQ(game.drags, 0);
    EXPECT_EQ(state.RunaRec, 0);
}

TEST_F(DropFlow, BothListLayoutsJudgeSellAndKeep)
{
    for (const bool x30 : {true, false}) {
        SCOPED_TRACE(x30 ? "newer layout" : "older layout");
        FakeGame game;
        game.cells[1] = {FakeGame::Kind::Rune, kKeeper};
        game.cells[2] = {FakeGame::Kind::Rune, kJunk};
        game.cells[3] = {FakeGame::Kind::Grind, {}};
        DropScreen screen = game.screen();
        screen.verificaGrindGem = [] { return GrindGemVerdict{false, 2}; };
        DropSettings s = settings();
        s.repeatX30 = x30;
        RunState st;
        DropHandler h(screen, s, st);
        int slot = 1;
        while (h.ProcessaFimAutoFarm(slot))
            ++slot;
        EXPECT_EQ(slot, 4);
        EXPECT_EQ(st.RunaRec, 1);
        EXPECT_EQ(st.RunaVend, 1);
        EXPECT_EQ(st.Gems, 1);
        EXPECT_EQ(game.open, 0);
    }
    // The older layout's point table ends at 16: the list ends there.
    FakeGame game;
    game.cells[1] = {FakeGame::Kind::Rune, kKeeper};
    DropSettings s = settings();
    s.repeatX30 = false;
    DropHandler h(game.screen(), s, state);
    EXPECT_FALSE(h.ProcessaFimAutoFarm(17));
    EXPECT_TRUE(game.taps.isEmpty());
}

TEST_F(DropFlow, EventItemsAndTheRiftRaidList)
{
    // A scripted raid list (while running): slot 1 a gem, slot 2 an event item, slot 3 empty.
    bool panel = false;
    QStringList taps;
    qvtest::FakeScreen view;
    DropScreen screen(view);
    view.onFind = [&](const TemplateSearch &t) -> QPoint {
        const QString f = QString::fromLatin1(t.file);
        const QPoint tl = t.area.topLeft();
        if (panel)
            return f == "Raid-Sell.bmp" ? QPoint(520, 480) : QPoint();
        if (f == "Rift-AutoFarm-GRare.bmp" && tl == QPoint(955, 216))
            return tl + QPoint(1, 1);
        if (f == "AutoFarm-DimensionPiece.bmp" && tl == QPoint(1052 + 15, 216 + 15))
            return tl + QPoint(1, 1);
        if (f == "AutoFarm-SlotVazio.bmp" && tl == QPoint(1150, 216))
            return tl + QPoint(1, 1);
        return {};
    };
    view.onTapFixed = [&](int x, int y) {
        taps << QString("%1,%2").arg(x).arg(y);
        panel = x == 980 && y == 241;
    };
    screen.verificaGrindGem = [] { return GrindGemVerdict{false, 2}; };
    DropHandler h(screen, settings(), state);
    state.UltimoSlotUsado = 0;

    EXPECT_FALSE(h.VerificaItemEvento(1, SlotLayout::RaidRunning));
    EXPECT_TRUE(h.VerificaItemEvento(2, SlotLayout::RaidRunning));
    EXPECT_FALSE(h.VerificaItemEvento(2, SlotLayout::RepeatBattle)); // other layout, other cell

    EXPECT_TRUE(h.ProcessaFimAutoFarmRaid(1));
    EXPECT_EQ(state.Gems, 1);
    EXPECT_EQ(state.UltimoSlotUsado, 1);
    EXPECT_EQ(taps, QStringList({"980,241", "856,172"}));
    EXPECT_FALSE(h.ProcessaFimAutoFarmRaid(2)); // event item
    EXPECT_FALSE(h.ProcessaFimAutoFarmRaid(3)); // empty
    EXPECT_FALSE(h.ProcessaFimAutoFarmRaid(13)); // beyond the table
    EXPECT_EQ(taps.size(), 2);
}

// The repeat battle ends between the look at its running panel and the tap on a drop: the tap
// lands on the result list that replaced the panel and opens nothing, so the drop is not taken yet
// (the caller takes it from the result list, from the same slot on).
TEST_F(DropFlow, ARaidDropWhosePanelClosedUnderTheTapIsNotTaken)
{
    bool results = false;
    qvtest::FakeScreen view;
    DropScreen screen(view);
    view.onFind = [&](const TemplateSearch &t) -> QPoint {
        const QString f = QString::fromLatin1(t.file);
        const QPoint tl = t.area.topLeft();
        if (results)
            return f == "Rift-AutoFarm-RepeatResults.bmp" ? tl + QPoint(1, 1) : QPoint();
        if (f == "Rift-AutoFarm-GLegend.bmp" && tl == QPoint(955, 216))
            return tl + QPoint(1, 1);
        return {};
    };
    view.onTapFixed = [&](int, int) { results = true; };
    DropHandler h(screen, settings(), state);

    EXPECT_FALSE(h.ProcessaFimAutoFarmRaid(1));
    EXPECT_EQ(state.Grinds + state.Gems + state.RunaRec + state.RunaVend, 0);
}

TEST_F(DropFlow, KeptLegendPoweredUpToTwelveAndSoldAfterwards)
{
    // The detail panel of a kept Legend rune, the power-up screen and its result.
    enum class Screen { List, Detail, PowerUp, Chosen, Result, Closed } at = Screen::List;
    QStringList taps;
    bool resultOkShown = true;
    qvtest::FakeScreen view;
    DropScreen screen(view);
    view.onFind = [&](const TemplateSearch &t) -> QPoint {
        const QString f = QString::fromLatin1(t.file);
        const QPoint hit = t.area.isNull() ? QPoint(5, 5) : t.area.topLeft() + QPoint(1, 1);
        switch (at) {
        case Screen::List: return f == "AutoFarm-Replay.bmp" ? hit : QPoint();
        case Screen::Detail:
            return f == "AutoFarm-SellRune.bmp" || f == "AutoFarm-PowerUpRune.bmp" || f == "Runa-Raridade3.bmp" ? hit
                                                                                                                   : QPoint();
        case Screen::PowerUp: return f == "Runa-PowerUpButtonStart.bmp" ? hit : QPoint();
        case Screen::Chosen: return f == "Runa-PowerUpButtonStart.bmp" || f == "Runa-UpTo12.bmp" ? hit : QPoint();
        case Screen::Result:
            if (f == "Runa-UpResultScreen.bmp")
                return hit;
            return f == "Runa-UpResultOK.bmp" && resultOkShown ? hit : QPoint();
        case Screen::Closed: return f == "AutoFarm-PowerUpRune.bmp" ? hit : QPoint();
        }
        return {};
    };
    view.onTapFixed = [&](int x, int y) {
        taps << QString("%1,%2").arg(x).arg(y);
        if (at == Screen::List && x == 852 && y == 295)
            at = Screen::Detail;
        else if (at == Screen::PowerUp && x == 562 && y == 433)
            at = Screen::Chosen;
        else if (at == Screen::Closed && x == 883 && y == 140)
            at = Screen::List;
    };
    screen.tapSimple = [&](int, int) {
        taps << "power-up";
        at = Screen::PowerUp;
    };
    view.onTapFound = [&](const QPoint &p) {
        if (at == Screen::Chosen && p == QPoint(429, 555)) {
            taps << "start";
            at = Screen::Result;
        } else if (at == Screen::Result) {
            taps << "ok";
            resultOkShown = false;
            at = Screen::Closed;
        }
    };
    bool judgedAgain = false, soldAfter = false;
    screen.processaFimUpRune = [&] { judgedAgain = true; return true; };
    screen.venderRunaUpada = [&] { soldAfter = true; };
    DropSettings s = settings();
    s.powerUp[0][3] = {PowerUpMode::ByRarity, 0};
    DropHandler h(screen, s, state);

    EXPECT_TRUE(h.ProcessaFimAutoFarm(1));
    EXPECT_TRUE(judgedAgain);
    EXPECT_TRUE(soldAfter);
    EXPECT_EQ(state.RunaRec, 0); // kept at first, sold after the power-up
    EXPECT_EQ(state.RunaVend, 1);
    EXPECT_EQ(taps, QStringList({"852,295", "power-up", "562,433", "start", "ok", "883,140"}));
}

TEST_F(DropFlow, SettingsReadFromTheEngine)
{
    Tdm session;
    session.setDevice("127.0.0.1:5555");
    Bot bot;
    bot.setSession(session);
    Settings &set = bot.settings();
    set.setIndex(Ctl::rgFiltroRuna, 2);
    set.setIndex(Ctl::rgPrint, 1);
    set.setIndex(Ctl::cbDungeons, 5);
    set.setChecked(Ctl::chkRepeatBattlex30, false);
    set.setChecked(Ctl::rbUparRaridadeM0R3, true);
    set.setChecked(Ctl::rbUparFixoM6R2, true);
    set.setIndex(Ctl::cbUparFixoM6R2, 2);
    bot.setActivePage(0);
    const DropSettings s = dropSettingsFor(bot);
    EXPECT_EQ(s.filtroRuna, 2);
    EXPECT_EQ(s.filtroArtefato, 1); // "Game" at creation
    EXPECT_EQ(s.print, 1);
    EXPECT_EQ(s.dungeon, 5);
    EXPECT_FALSE(s.repeatX30);
    EXPECT_EQ(s.powerUp[0][1].mode, PowerUpMode::None);
    EXPECT_EQ(s.powerUp[0][3].mode, PowerUpMode::ByRarity);
    EXPECT_EQ(s.powerUp[1][2].mode, PowerUpMode::Fixed);
    EXPECT_EQ(s.powerUp[1][2].fixedIndex, 2);
    EXPECT_EQ(s.deviceFile, "127.0.0.1-5555");
    EXPECT_TRUE(s.filterDb.endsWith("127.0.0.1-5555Filtro.db"));
}
