#pragma once
// The rune power-up loop: walks the game's rune inventory one cell at a time, sells the runes that
// fail the judgement, and powers the others up to a target chosen by rarity or fixed by the user,
// judging them again after each power-up.
#include "engine/activity.h"

#include <QString>

namespace qv {

class Settings;

namespace powerup {

// What the panel of the open rune shows.
struct PanelRune {
    int rarity = 1; // 1 Rare, 2 Hero, 3 Legend (unreadable counts as Rare)
    int level = 0;  // +0..+15 (unreadable counts as +0)
    bool equipped = false;
};

// The Power-Up tab's choices.
struct UpChoices {
    bool byRarity = true;     // rbRaridadeRuna; else cbUpRuna
    int fixedTarget = 3;      // cbUpRuna as a level: 3, 6, 9, 12, 15
    bool equippedTo15 = false; // chkUparEquipadas
    bool onlyZero = false;     // chkUparSemUp
    bool onlyEquipped = false; // chkUparapenasEquipadas
    bool rarity[4] = {false, true, true, true}; // chkUpRuneRare, chkUpRuneEpic, chkUpRuneLegend
    static UpChoices from(const Settings &s);
};

// The level the rune is powered up to, or 0 when it is skipped (its rarity unticked, not equipped
// while only equipped runes are wanted, above +0 while only +0 runes are wanted).
int targetLevel(const PanelRune &rune, const UpChoices &c);

} // namespace powerup

class PowerUp : public Activity {
public:
    QString name() const override { return QStringLiteral("Power-Up"); }
    void pathStep(Bot &bot) override; // tmCaminhoUpRune
    void runStep(Bot &bot) override;  // tmUpRune

private:
    bool ownTabActive(Bot &bot) const;
    // Moves to the next cell, scrolling the list at cell 25 until its end; past the last cell
    // it walks home and answers false.
    bool advance(Bot &bot);
    void closePanel(Bot &bot);
    void tapCell(Bot &bot);
    bool filtersMatch(Bot &bot); // false when a filter switch was tapped
    powerup::PanelRune readPanel(Bot &bot);
    void handleOpenRune(Bot &bot);
    void powerUpDialog(Bot &bot);
    void powerUpResult(Bot &bot);
    // Sells the rune of the inventory panel (a locked or busy rune is skipped).
    void sellFromPanel(Bot &bot);

    int RunaAtual = 1;
    bool UltimaRolagem = false;
    bool ClicarRuna = true;
    int UparAte = 0;
    int rarityOpen = 1; // the open rune's rarity, for the counters
    bool inRunStep_ = false;
};

} // namespace qv
