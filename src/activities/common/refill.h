#pragma once
// Energy refill: what happens on the out-of-energy dialog. Gift-box energy first when wanted,
// otherwise a purchase in the game's shop (crystals or social points) within the allowance the
// user sets on the activity's tab; each bought refill lowers that allowance and is saved.
#include "vision/manifest.h"

#include <QPoint>
#include <QString>

namespace qv {

struct RunState;

class Bot;
class Settings;

// The refill's searches, for the template manifest.
QList<TemplateSearch> refillSearches();

// --- Pure parts -----------------------------------------------------------------------------------

// The tabs with a "Refill:" field. Other tabs read 0 and are never limited.
bool refillLimitedTab(int tab);
// The allowance of a tab (0 on a tab without a field, or for a field that is not a number).
int refillAllowance(const Settings &s, int tab);
// One refill used: the tab's field goes down by one when it is 1 or more.
void lowerRefillAllowance(Settings &s, int tab);

// Crystals per refill for the `cbRefil` index (0 "30", 1 "60", 2 "90").
int crystalsPerRefill(int cbRefilIndex);
// The cost label beside a refill field: refills x pack + " crystals"; empty for an empty field.
QString calculacristais(int refills, int cbRefilIndex);
QString refillCostLabel(const QString &fieldText, int cbRefilIndex, bool arenaField);

// What the refill does before it opens anything.
struct RefillGateInputs {
    int tab = 0;
    int allowance = 0;
    bool worldBoss = false;       // ExecutandoWorldBoss
    bool interrupt = false;       // HoraArena / HoraMagicShop / PararQuorvantix
    bool dailyQuest = false;      // ExecutandoDailyQuest
    bool useSocialPoints = false; // a social-points refill is pending
};
struct RefillGate {
    bool leave = false;           // end the activity (VoltarInicio) without buying
    bool startArenaClock = false; // arena out of allowance: its clock is started first
    bool clearAutoFarm = false;   // AutoFarmAberto cleared on leaving
    // Crystals may be spent in this refill. Off when only a pending social-points refill let it
    // through an used-up allowance: a failed social-points purchase then buys nothing else.
    bool crystalsAllowed = true;
};
RefillGate refillGate(const RefillGateInputs &in);

// The purchase machine's phase bookkeeping. A phase whose screen never shows is given up after
// 11 ticks; the purchase counts only when it was really confirmed on screen.
struct RefillProgress {
    enum Phase { FindOffer = 2, ConfirmPurchase = 3, PurchaseOk = 4, PurchaseDone = 5, ClosePurchase = 6, End = 7 };
    int phase = FindOffer;
    int tick = 0;
    bool confirmed = false; // "OK" of the purchase was clicked: the refill was bought
    bool socialPoints = false;
    void moveTo(int p) { phase = p; tick = 0; }
    // End of one pass: true when the machine is finished.
    bool endPass();
};

// `UseSocialPoints`: armed from the setting at the first look and again every 6 hours, cleared by
// the first social-points attempt. Kept here, with its own clock, rather than in a window timer.
bool useSocialPoints(RunState &state, const Settings &s);
void clearUseSocialPoints(RunState &state);
void resetSocialPointsClock(RunState &state); // tests and Start: the next look re-arms from the setting

// --- Steps on the device ---------------------------------------------------------------------------

enum class RefillOutcome {
    Bought,     // one refill bought (and counted)
    NotBought,  // the shop was left without a purchase
    GiftEnergy, // energy taken from the gift box instead
    WentHome,   // the activity ended through the return-home walk: the caller re-arms nothing
};
// The out-of-energy dialog was found at `at`.
RefillOutcome PreRefil(Bot &bot, const QPoint &at);
RefillOutcome PreRefilRaid(Bot &bot, const QPoint &at);
// The purchase on the shop screen.
RefillOutcome RecarregaRefil(Bot &bot);
bool ExecuteRefilSocialPoints(Bot &bot);
void EnergiaBau(Bot &bot);

} // namespace qv
