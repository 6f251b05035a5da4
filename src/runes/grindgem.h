#pragma once
// Grinds and gems on a reward panel (`VerificaGrindGem`): the reader that turns the panel into
// kind, rarity, set, stat and quantity, and the per-stat rule of the Rift Raid, Beasts and
// Dimension pages that keeps or sells the item. The rule is a pure function of the reading and
// the page's choices, so it can be tested and explained without a screen.
#include "vision/screen.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

namespace qv {

// What the reader saw. Codes of the grind/gem vocabulary (runes/vocabulary.h).
struct GrindGemRead {
    int kind = 0;      // `GrindGem`: 1 grind, 2 gem, 0 not recognised
    int rarity = 0;    // 1 Rare, 2 Hero, 3 Legend, 0 Magic or lower
    int set = 23;      // rune set 1..23; 23 (Seal) when no set picture matched
    int stat = 0;      // grind stat code 1..11, 0 not recognised
    int quantity = 99; // 0..9, 99 not read
};

// One rule of a page: the rarity list "cb" + kind + group + stat (index 0..3, -1 none chosen) and
// the quantity spin "edt" + kind + group + stat (0 = unlimited).
struct GrindGemRule {
    int minRarity = -1;
    int maxQuantity = 9;
};

// The choices the rule reads, as the pages hold them.
struct GrindGemSettings {
    bool dimension = false;     // Dimension tab: group "D" whatever the special lists say
    bool gatewayDim = false;    // chkGatewayDim: the Dimension panel is not moved down
    std::array<bool, 24> riftEspeciais{};   // chkRiftEspeciais, set codes 1..23
    std::array<bool, 24> beastsEspeciais{}; // chkBeastsEspeciais
    // Rules by group name ("D", "RN", "RE", "BN", "BE") and kind; empty when the page has none.
    std::function<std::optional<GrindGemRule>(int kind, const QString &group, int stat)> rule;

    // `FatorDim`: the Dimension tab's panel sits 45 px lower, unless it is reached by auto-farm.
    int fatorDim() const { return dimension && !gatewayDim ? 45 : 0; }
};

// Group of the rule that judges an item: "D", "RN"/"RE" (grinds), "BN"/"BE" (gems), "" unknown kind.
QString grindGemGroup(const GrindGemRead &read, const GrindGemSettings &settings);

enum class GrindGemReason {
    Unreadable,   // kind or stat not recognised: kept, never sold on a failed read
    NoRule,       // no rule, or the rule's list at index 0 / none: sold
    BelowRarity,  // rarer items only: sold
    Unlimited,    // spin 0: kept
    QuantityUnread, // the quantity could not be read: kept
    WithinQuantity, // quantity at most the spin: kept
    OverQuantity,   // sold
};

struct GrindGemDecision {
    bool sell = false;
    GrindGemReason reason = GrindGemReason::Unreadable;
    QString group;
};

GrindGemDecision judgeGrindGem(const GrindGemRead &read, const GrindGemSettings &settings);

// The reader on the current screenshot (rectangles moved down by `fatorDim`).
GrindGemRead readGrindGem(Screen &screen, int fatorDim);

// Adds the reader's searches to the template manifest (once).
bool registerGrindGemSearches();

} // namespace qv
