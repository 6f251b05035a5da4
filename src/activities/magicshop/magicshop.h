#pragma once
// The magic shop: opening it from the island by the chest above the building, buying every offered
// item of the ticked kinds, refreshing the offer, closing it; the hourly clock that asks the
// dispatcher for a visit; and the stand-alone refill of the Extra page.
#include "settings/controls.h"
#include "vision/manifest.h"

#include <QList>
#include <QPoint>
#include <QString>

namespace qv {

class Bot;

namespace magicshop {

// An item kind the user can tick, with its pictures (the second, when there is one, is tried when
// the first is not found) and where they are searched inside an offer tile.
struct ItemKind {
    Ctl control;
    const char *files[2];
    bool food;      // bought with the food button, and may hit the full monster storage
    bool stoneArea; // the summoning stone's picture sits lower in its tile
};
// In buying order: Summoning Stone, Mystical Scroll, Legend Scroll, Light Dark Scroll, Unknown
// scroll, Food.
const QList<ItemKind> &itemKinds();

// Top-left corner of offer tile 1..12 (row by row, four to a row).
QPoint tilePoint(int tile);
TemplateSearch tileSearch(const ItemKind &kind, const char *file, int tile);

enum class Failure {
    None,
    Stopped,
    ChestNotFound, // no chest above the building in three screenshots
    NeverOpened,   // the chest was tapped twenty times and the shop did not open
};
struct Visit {
    bool opened = false;
    int bought = 0; // purchases confirmed
    Failure failure = Failure::None;
};
// Why a visit bought nothing, for the status bar (Portuguese or English by `idioma`).
QString failureText(Failure failure, bool willRetry, const QString &idioma);

// One pass over the twelve tiles for each ticked kind; answers the purchases confirmed.
int RastreiaECompra(Bot &bot);
// Opens the shop (or uses it when it is already open), buys from `numVezes` offers with a refresh
// between two of them, and closes it.
Visit ComprarMagicShop(Bot &bot, int numVezes);

// Re-arms the hourly clock: flag down, 60 to 105 minutes, running only with the shop ticked.
void StartaTimerMagicShop(Bot &bot);
// The clock's tick: on the Rift Raid page with extra tasks disabled it only re-arms (and keeps
// running); otherwise it asks for a visit and stops until the visit re-arms it.
void tmHoraMagicShopTimer(Bot &bot);

// The dispatcher's side jobs. A visit that could not open the shop is not served: the next
// re-arm raises the flag again, once per clock period, so the next dispatch tries again.
void serveVisit(Bot &bot, int numVezes);
void serveClock(Bot &bot);
// Whether the next re-arm will ask for a retry (for tests and the status).
bool retryPending(const Bot &bot);

// The stand-alone refill: the amount typed by the user, digits only; nullopt-like -1 when no
// digit is left.
int refillAmount(const QString &typed);
// Buys from `refills` + 1 offers (the current one and `refills` refreshes), then stops the run.
// Answers false (and says why) when the game is not on the island or in the shop.
bool refillMagicShop(Bot &bot, int refills, QString *why = nullptr);

} // namespace magicshop
} // namespace qv
