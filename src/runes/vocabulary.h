#pragma once
// Rune, artifact, grind and gem vocabulary: the closed code sets, the game's keywords for them,
// the filter-database column names, and the small classifiers that turn OCR text into codes.
// Pure functions; they never fail (unknown input gives 0, an empty text or the documented fallback).
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <span>

namespace qv {

// ---- Rune sets (codes 1..23) ----
struct RuneSetInfo {
    int code;
    const char *name;          // English set name
    const char *specialCaption; // caption in the special-sets check list (two keep the game's old spelling)
    QStringList keywords;      // substrings of the cleaned, upper-cased title; OCR misreadings included
    const char *group;         // editor group (dungeon that drops it), with its blanks
};
const std::array<RuneSetInfo, 23> &runeSets();
const RuneSetInfo *runeSet(int code); // nullptr outside 1..23
QString setColumn(int code);          // "Tipo01".."Tipo23"

// Editor groups of rune sets in their display order, each with the set codes it holds.
struct RuneSetGroup {
    const char *caption; // " Giant: ", ...
    QList<int> codes;
};
const QList<RuneSetGroup> &runeSetGroups();

// ---- Stats (codes 1..11; 9..11 are the flat variants) ----
struct StatInfo {
    int code;
    const char *caption;        // editor caption
    const char *mainColumn;     // Main01..Main11
    const char *subColumn;      // Subs1..Subs8, nullptr for flat stats
    const char *mandatoryColumn; // MSubs1..MSubs6, nullptr from 7 on
    const char *minColumn;      // VSubs1..VSubs8
    const char *powerUpCheck;   // MinSpd ..
    const char *powerUpValue;   // MinSpdValor ..
    int fixedMin, fixedMax, fixedDefault; // range and default of the fixed filter's value spin (0 for flat)
};
const std::array<StatInfo, 11> &stats();
const StatInfo *stat(int code); // nullptr outside 1..11

// The game allows each main stat only on some slots.
bool mainStatAllowedOnSlot(int statCode, int slot);
// Main stats allowed by a slot selection (index 1..6 of `slots`); index 1..11 of the result.
std::array<bool, 12> mainStatsForSlots(const std::array<bool, 7> &chosen);

// ---- Rarity, star, slot ----
QString rarityColumn(int code); // Raridade1..3
const char *rarityCaption(int code); // "Rare", "Hero", "Legend", nullptr otherwise
QString starColumn(int star);   // Star5, Star6
QString slotColumn(int slot);   // Slot1..Slot6

// ---- Artifacts ----
struct ArtifactTypeInfo {
    int code;
    const char *column;
    const char *group;
    const char *caption;
};
const std::array<ArtifactTypeInfo, 9> &artifactTypes();
const char *artifactMainCaption(int code); // 1 "HP+", 2 "ATK+", 3 "DEF+"
// Caption of an artifact substat 1..40; empty for the codes without a caption of their own (34..38).
QString artifactSubCaption(int code);
bool artifactSubHidden(int code); // 39, 40 are not shown by the editor

// ---- Grinds and gems ----
enum class GrindKind { Grind = 1, Gem = 2 };
struct GrindStatInfo {
    int code;
    const char *stat;
    const char *testName; // name used in test-mode texts
    int runeStat;         // the matching rune stat code
};
const std::array<GrindStatInfo, 11> &grindStats();

// ---- Classifiers ----
QString LimparTexto(const QString &text);
// Digits of the text in order as one number; 0 without digits. A run too long for 32 bits is
// clamped to INT_MAX (OCR lines never hold one, but garbage must not wrap to a small number).
int ExtrairNumeros(const QString &text);
int TipoRuna(const QString &title);       // 1..23; 11 (Violent) when nothing matches
int TipoSub(const QString &line);         // 1..11, 0 when not recognised
int TipoMainStatus(const QString &line);  // 1..11, 0 when not recognised
int ValorSub(const QString &line);
int LevelRune(const QString &title);      // 0..15 (0 without "+")
QString SlotRuna(const QString &title);   // the character after the first "(", empty without one

} // namespace qv
