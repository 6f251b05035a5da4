#pragma once
// The template manifest: every search the program runs, as data, grouped by area. Units declare
// their searches as named constants and expose them as a table; the composition root collects
// every table into the manifest (explicitly, not through static initialisers, which the linker
// may drop from static libraries), so `quorvantix-cli templates list` can tell users which
// pictures to supply, with tolerances and rectangles.
#include "vision/matcher.h"

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <vector>

namespace qv {

struct TemplateSearch {
    const char *file;  // template file name in the img/ folder, e.g. "SW-Batalha.bmp"
    int tolerance;     // per-channel tolerance (10 for the whole-screen search)
    QRect area;        // searchRect(X1, Y1, X2, Y2); a null QRect means the whole screenshot
    constexpr bool whole() const { return area.isNull(); }
};

// A whole-screenshot search (always tolerance 10).
constexpr TemplateSearch wholeScreen(const char *file) { return {file, 10, QRect()}; }

bool registerSearches(const char *group, std::initializer_list<TemplateSearch> searches);
bool registerSearches(const char *group, const QList<TemplateSearch> &searches);

struct ManifestEntry {
    const char *group;
    TemplateSearch search;
};
// Every registered search, in registration order.
const std::vector<ManifestEntry> &manifest();
// Every template file name in the manifest, once, sorted case-insensitively.
QStringList manifestTemplateNames();
// One line per template: "NAME<TAB>t30 (677,665)-(758,693); t10 whole", sorted like the names.
QStringList manifestLines();
// The text of one search: "t30 (677,665)-(758,693)" or "t10 whole".
QString describeSearch(const TemplateSearch &s);

} // namespace qv
