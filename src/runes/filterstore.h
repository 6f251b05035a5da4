#pragma once
// The rune filter database: one SQLite file per profile with the table Filtro (one row per filter,
// tried in ID order), its template and presets under dataDir() + "Repository/", the upgrades of the
// two older layouts, and the safe file operations behind presets, export and import.
//
// Every function opens its own uniquely named connection and removes it before returning, so a
// judgement never closes the editor's connection and vice versa.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

class QSqlDatabase;

namespace qv::runefilter {

// Column names in table order, read from the schema resource (data/schema/filter.sql).
const QStringList &columns();        // current layout, 119 columns, ends with CampoExtra20
const QStringList &layout2Columns(); // ends with RSubs8
const QStringList &layout1Columns(); // ends with MSubs6, no Tipo22/Tipo23
bool isKnownColumn(const QString &name);
// Declaration of a column as in the schema ("BOOLEAN DEFAULT (0)"), empty when unknown.
QString columnDeclaration(const QString &name);

enum class Layout { Unknown = 0, V1 = 1, V2 = 2, Current = 3 };
Layout layoutOfColumns(const QStringList &names);

// File names.
QString profileFileName(const QString &instancia, const QString &dispositivo); // ":" -> "-"
QString databasePath(const QString &profileFile);                              // dataDir() + profile + "Filtro.db"
QString repositoryDir();                                                       // dataDir() + "Repository/"
QString templatePath();                                                        // repositoryDir() + "Filter"
const QStringList &presetNames();                                              // start, mid, end, pro
QString presetPath(const QString &name);

// Writes the template and the presets into the repository folder when they are missing.
bool installRepository(QString *error = nullptr);
// Builds a fresh database file from the schema and, when given, a preset's rows (atomic).
bool createDatabase(const QString &path, const QString &preset, QString *error = nullptr);
// Creates the file from the template when it does not exist.
bool ensureDatabase(const QString &path, QString *error = nullptr);

// Brings the file to the current layout (`AtualizaFiltroRuna`). Filters keep every value their
// layout had, including the Intangible/Seal choices of layout 2; the rest takes the defaults.
// A missing file is left alone (returns true). `dispositivo` may be empty (no marker written).
bool AtualizaFiltroRuna(const QString &path, const QString &dispositivo, QString *error = nullptr);
Layout layoutOfFile(const QString &path, QString *error = nullptr);

// The per-device marker that the judgement side has run the upgrade once.
QString markerKey(const QString &dispositivo);
int upgradeMarker(const QString &dispositivo);
void setUpgradeMarker(const QString &dispositivo, int value);

// Opened read-only: empty when the file is an intact SQLite database with a Filtro table of a known
// layout, otherwise the reason it is refused.
QString checkFilterFile(const QString &path);
// Replaces `target` by a checked copy of `source`, upgraded to the current layout. The target is
// only touched by the final atomic rename, so a refused or failed file leaves it as it was.
bool replaceDatabase(const QString &source, const QString &target, QString *error = nullptr);
// Byte copy of the database file to `target` (written beside it first, then renamed).
bool exportDatabase(const QString &source, const QString &target, QString *error = nullptr);

// One filter row as the judges use it. Arrays are indexed by code (index 0 unused).
struct FilterRow {
    qint64 id = 0;
    QString nome;
    bool selecionado = true;
    std::array<bool, 24> tipo{};
    std::array<bool, 7> slot{};
    std::array<bool, 4> raridade{};
    std::array<bool, 7> star{}; // 5 and 6
    std::array<bool, 12> main{};
    std::array<bool, 9> subs{};
    std::array<int, 9> vsubs{};
    int numberGoodSubs = 0;
    std::array<bool, 7> msubs{};
    bool calculaEficiencia = true;
    int minEficiencia = 45;
    bool subsFixoEficiencia = true;
    bool verificaMinValores = true;
    std::array<bool, 9> minCheck{};
    std::array<int, 9> minValor{};

    FilterRow(); // the column defaults
};

// Reads every row in table order over a read-only connection. Files of an older layout are read
// as their upgrade would leave them. nullopt with a reason when the file cannot be read.
std::optional<QList<FilterRow>> loadFilterRows(const QString &path, QString *error = nullptr);

// Opens the profile's database for judging (`AbreBDFiltro`): creates it from the template when
// missing, runs the upgrade once per device (marker), then reads the rows.
std::optional<QList<FilterRow>> AbreBDFiltro(const QString &path, const QString &dispositivo,
                                             QString *error = nullptr);

} // namespace qv::runefilter
