#pragma once
// Artifacts: the artifact descriptor ("Tipo" + type + "Raridade" + rarity + "Main" + main, then
// "Sub" + line + two-digit substat code per substat line), the reader of the result list's
// artifact panel (`RastreiaArtefato`), the artifact-filter judgement (`ProcessaFiltroArt`), and
// the single-drop rarity check of the artifact dungeons (`VerificaArtefato`).
#include "runes/artifactstore.h"
#include "runes/descriptor.h"
#include "vision/screen.h"

#include <QList>
#include <QPair>
#include <QString>
#include <functional>

namespace qv {

// A descriptor's fields as codes (runes/descriptor.h has the text form): 0 stands for "X".
struct ArtifactCodes {
    int type = 0;   // 1..9
    int rarity = 0; // 1..3
    int main = 0;   // 1..3
    QList<QPair<int, int>> subs; // (line 1..4, code 1..40) in line order
};
// nullopt (with the reason) when the text is not a descriptor or a field is neither a code nor "X".
std::optional<ArtifactCodes> artifactCodes(const QString &text, QString *why = nullptr);

enum class ArtifactVerdict {
    KeptByFilter,      // a filter accepted it (rule = its name)
    KeptUnreadable,    // rarity or main stat not read: never sold on a failed read
    KeptMalformed,     // the descriptor itself could not be read
    KeptDatabaseError, // the filter database could not be read
    SoldNoFilter,      // readable and no active filter accepted it
};

struct ArtifactJudgement {
    bool keep = false;
    ArtifactVerdict verdict = ArtifactVerdict::SoldNoFilter;
    QString rule;
    int filterIndex = -1; // position in name order
    QString detail;
};

bool artifactFilterAccepts(const artfilter::ArtifactFilterRow &row, const ArtifactCodes &a, QString *why = nullptr);
ArtifactJudgement judgeArtifact(const QString &descriptor, const QList<artfilter::ArtifactFilterRow> &rows);
// Filter by filter, why it accepted or rejected; the last line is the verdict ("keep NAME", "keep", "sell").
QString explainArtifact(const QString &descriptor, const QList<artfilter::ArtifactFilterRow> &rows);
QString artifactVerdictLine(const ArtifactJudgement &j);

// Judges an artifact against the profile's artifact filters (the file is created when missing).
// Sets `regraUsada` to the keeping filter's name made safe for a file name.
bool ProcessaFiltroArt(const QString &dbPath, const QString &descriptor, ArtifactJudgement *details = nullptr,
                       QString *regraUsada = nullptr);

// The result list's artifact panel read into a descriptor.
QString RastreiaArtefato(Screen &screen);

// Rarity on the single-drop panel: the craft-layout pictures while a craft (kind 0 or 3) runs,
// the reward panel's otherwise; 0 when none matched.
int artifactPanelRarity(Screen &screen, bool craftLayout);
// `cbRaridadeArtefato` item index (0 keeps Rare and better, 1 Hero and Legend, 2 Legend only)
// against a rarity 1..3: true when the artifact is to be sold. A rarity that was not read (0)
// is kept; the caller logs it.
bool VerificaArtefato(int minimumIndex, int rarity);

// Adds the artifact readers' searches to the template manifest (once).
bool registerArtifactSearches();

} // namespace qv
