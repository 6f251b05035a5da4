#pragma once
// Which of the manifest's pictures a user has made: for each template, whether img/ holds it,
// whether it is still a generated stand-in, whether it fits the rectangles it is searched in, and
// in which of the user's screenshots the program's own search finds it. Also the verdict of one
// search on one screenshot in words, for the capture tool ("found at X,Y" or why not).
#include "vision/manifest.h"

#include <QImage>
#include <QList>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

namespace qv {

// The screen every rectangle of the program is written for.
constexpr QSize kGameScreenSize(1280, 720);

// A template name that is a plain file name in img/ (no folder separators, not hidden, no "..").
bool isPlainTemplateName(const QString &name);

// True when `picture` is exactly the stand-in `templates generate` makes for `name` at its size.
bool isStandIn(const QString &name, const QImage &picture);

// Why a picture of `size` can never be found by `search` ("larger than its rectangle ..."), or ""
// when it fits.
QString fitProblem(const QSize &size, const TemplateSearch &search);

// One search of one picture on one screenshot, with the program's matcher.
struct SearchVerdict {
    bool found = false; // found where the program counts a find (both coordinates above 0)
    QPoint at;
    QString text;       // "found at 682,668", or why not
};
SearchVerdict trySearch(const QImage &screen, const QImage &picture, const TemplateSearch &search);

enum class PictureState { Missing, Unreadable, StandIn, TooLarge, Ready };
QString pictureStateText(PictureState s); // "missing", "unreadable", "stand-in", "too large", "ready"

struct Screenshot {
    QString name; // file name, for the report
    QImage image;
};

struct CoverageItem {
    QString name;
    QList<TemplateSearch> searches; // this group's searches of the picture
    PictureState state = PictureState::Missing;
    QSize size;
    QString detail;      // what is wrong, when it is not ready
    QStringList foundIn; // screenshots one of the searches finds it in
};

struct CoverageGroup {
    QString name;
    QList<CoverageItem> items;
    int ready() const;
};

// Every manifest group in registration order, each template once per group.
QList<CoverageGroup> checkCoverage(const std::vector<ManifestEntry> &manifest, const QString &imgDir,
                                   const QList<Screenshot> &screens = {});

// The report as text lines: per group "NAME: R of N ready" and one line per picture, then the totals.
QStringList coverageReport(const QList<CoverageGroup> &groups, bool withScreens);

// Every picture (png, jpg, bmp) in `dir`, sorted by name, as screenshots; unreadable ones are
// named in `errors`.
QList<Screenshot> loadScreenshots(const QString &dir, QStringList *errors);

} // namespace qv
