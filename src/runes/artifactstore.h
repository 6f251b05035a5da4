#pragma once
// The artifact filter database: one SQLite file per profile ("FiltroArtef.db") with the table
// Filtro (one row per filter, tried in name order), its template "FilterArt" and the presets
// "startart", "midart", "endart", "proart" beside the rune filter's in the repository folder, and
// the checked, atomic file operations behind presets, export and import. There is one layout.
//
// Every function opens its own uniquely named connection and removes it before returning.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

namespace qv::artfilter {

// Column names in table order, read from the schema resource (data/schema/filterart.sql).
const QStringList &columns(); // 62 columns: ID .. Subs40, ApenasSelecionados
bool isKnownColumn(const QString &name);
QString subsColumn(int code); // "Subs01".."Subs40"

QString databasePath(const QString &profileFile); // dataDir() + profile + "FiltroArtef.db"
QString templatePath();                           // repository + "FilterArt"
const QStringList &presetNames();                 // startart, midart, endart, proart
QString presetPath(const QString &name);

bool installRepository(QString *error = nullptr);
bool createDatabase(const QString &path, const QString &preset, QString *error = nullptr);
bool ensureDatabase(const QString &path, QString *error = nullptr);

// Empty when the file is an intact SQLite database whose Filtro table has the artifact layout.
QString checkFilterFile(const QString &path);
// Replaces `target` by a checked copy of `source`; the target is only touched by the final rename.
bool replaceDatabase(const QString &source, const QString &target, QString *error = nullptr);

// A copy of the filter `id` (same name, every column but ID), with every value bound. The new ID.
std::optional<qint64> duplicateFilter(const QString &path, qint64 id, QString *error = nullptr);

// One filter row as the judgement uses it. Arrays are indexed by code (index 0 unused).
struct ArtifactFilterRow {
    qint64 id = 0;
    QString nome;
    bool selecionado = true;
    std::array<bool, 10> tipo{};
    std::array<bool, 4> raridade{};
    std::array<bool, 4> main{};
    int msub1 = 0;
    int msub2 = 0;
    int numberGoodSubs = 0;
    std::array<bool, 41> subs{};
    bool apenasSelecionados = false;
};

// Every row in name order over a read-only connection; nullopt with a reason when unreadable.
std::optional<QList<ArtifactFilterRow>> loadRows(const QString &path, QString *error = nullptr);
// Opens the profile's database for judging: created from the template when missing, then read.
std::optional<QList<ArtifactFilterRow>> openForJudging(const QString &path, QString *error = nullptr);

} // namespace qv::artfilter
