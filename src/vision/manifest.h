#pragma once
// The template manifest: every search the program runs, as data, grouped by area. Units declare
// their searches as named constants and register them, so `quorvantix-cli templates list` can
// tell users which pictures to supply, with tolerances and rectangles:
//
//   namespace { constexpr qv::TemplateSearch kBatalha{"SW-Batalha.bmp", 30, qv::searchRect(677, 665, 758, 693)}; }
//   static const bool kRegistered = qv::registerSearches("Dungeons", {kBatalha, ...});
//
// Registration runs at start-up. Put it in a .cpp file of the core library that the programs
// link anyway (one with code that is called); a file holding nothing but registrations is
// dropped by the linker from the static library.
#include "vision/matcher.h"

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
