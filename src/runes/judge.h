#pragma once
// Keep-or-sell judgements of runes: by the user's rune filters as a rune drops, by the filters'
// power-up columns after a power-up, and by the fixed filter. Pure code; the database is read
// through runes/filterstore.h over a connection of its own per call.
#include "runes/descriptor.h"
#include "runes/filterstore.h"
#include "runes/fixedfilter.h"

#include <QString>
#include <QStringList>

namespace qv {

// Why a drop was kept or sold.
enum class DropVerdict {
    KeptByFilter,     // a filter accepted it (rule = its name)
    KeptUnreadable,   // an "X"/"XX" mark
    KeptZeroMark,     // a "0"/"00" mark (callers leave a debug screenshot)
    KeptInvalidField, // a field that is neither a code nor a mark (an OCR letter): no column to judge by
    KeptMalformed,    // the descriptor itself could not be read
    KeptDatabaseError, // the filter database could not be read: never sell on a failure
    SoldWorldBoss,    // world boss running and the rarity unreadable
    SoldNoFilter,     // readable and no active filter accepted it
};

struct DropJudgement {
    bool keep = false;
    DropVerdict verdict = DropVerdict::SoldNoFilter;
    QString rule;         // name of the accepting filter, as stored
    int filterIndex = -1; // its position in the rows
    QString detail;       // parse or database error
};

bool filterAcceptsDrop(const runefilter::FilterRow &row, const RuneDescriptor &rune);
DropJudgement judgeDrop(const QString &descriptor, const QList<runefilter::FilterRow> &rows, bool worldBoss);
// Filter by filter, which condition accepted or rejected the rune; the last line is the verdict as
// the command line prints it ("keep NAME", "keep" or "sell").
QString explainDrop(const QString &descriptor, const QList<runefilter::FilterRow> &rows, bool worldBoss);
QString verdictLine(const DropJudgement &j);
// A filter name from a database as plain text for a terminal: control and format characters
// (escape sequences, line breaks, direction overrides) become \\xNN or \\u{NNNN}, and a backslash
// doubles.
QString printableName(const QString &name);

// The filter name as it goes into a picture file name (LimpaNomeArquivo).
QString cleanRuleName(const QString &name);

// Judges a dropped rune against the profile's filter database (created, upgraded once per device).
// Sets `regraUsada` (the engine's `RegraUsada`: the keeping filter's name made safe for a file
// name, which the print of the kept rune appends) when a filter keeps it. A database that cannot
// be read keeps the rune and logs why.
bool ProcessaFiltroRuna(const QString &dbPath, const QString &dispositivo, const QString &descriptor,
                        bool executandoWorldBoss, DropJudgement *details = nullptr, QString *regraUsada = nullptr);

// ---- Powered-up runes ----
enum class PowerUpVerdict { KeptByFilter, KeptUnreadable, KeptZeroMark, KeptInvalidField, KeptMalformed,
                            KeptDatabaseError, SoldNoFilter };
struct PowerUpJudgement {
    bool keep = false;
    PowerUpVerdict verdict = PowerUpVerdict::SoldNoFilter;
    int filterIndex = -1;
    QString detail;
};
PowerUpJudgement judgePowerUp(const QString &descriptor, const QString &fixedSub, const QStringList &subs,
                              const QList<runefilter::FilterRow> &rows);
bool ProcessaFiltroRunaUpada(const QString &dbPath, const QString &dispositivo, const QString &descriptor,
                             const QString &fixedSub, const QStringList &subs, PowerUpJudgement *details = nullptr);

// Efficiency of substat texts (empty texts skipped), summed as an unsigned 8-bit number.
int CalculaEficiencia(const QStringList &texts);
// "Rune efficiency: " + sum in the interface language, for the status bar.
QString efficiencyStatusText(int efficiency);

// Fixed filter: does one of the substats 1..4 reach its minimum for the set's column?
bool SubstatusMinimoAlcancado(const QStringList &subs, int setCode, const FixedFilterSettings &settings);
// Fixed-filter judgement after a power-up; `sell` is the caller's starting decision.
bool fixedFilterSells(int setCode, int level, const QString &fixedSub, const QStringList &subs,
                      const FixedFilterSettings &settings, bool sell = false);

// The efficiency explanation in a language ("PT", "EN", "ES", "KO"; others get English).
QString MensagemExplicativaEficiencia(const QString &language);

} // namespace qv
