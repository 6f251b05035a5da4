#pragma once
// The engine's eyes: the current screenshot (`ImagemBS`), taking it from the device controller, and
// the template searches every activity step runs on it. One instance per engine.
#include "device/finder.h"
#include "vision/capture.h"
#include "vision/manifest.h"
#include "vision/templates.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QString>
#include <optional>

namespace qv {

// "Found" as callers test it: both coordinates above 0.
inline bool found(const QPoint &p) { return p.x() > 0 && p.y() > 0; }

class Controller;
struct RunState;

class Vision : public QObject, public TemplateFinder {
    Q_OBJECT
public:
    explicit Vision(RunState &state, QObject *parent = nullptr);

    // The current screenshot, Format_RGB32 (24-bit colour, 0xffRRGGBB) at the device's size
    // (1280 x 720); null after a failed capture until the next good one.
    QImage ImagemBS;

    // The device screenshots come from (not owned); none: every capture fails.
    void setController(Controller *c) { controller_ = c; }
    Controller *controller() const { return controller_; }
    // `DispositivoFile`: names the test-mode area file and the picture folders.
    void setDeviceFileName(const QString &name) { deviceFile_ = name; }
    QString deviceFileName() const { return deviceFile_; }

    // Replaces ImagemBS with a fresh screenshot. On any failure (adb missing or hung, an error text
    // instead of a picture, a damaged or cut picture) ImagemBS stays null, `ADBErro` is set, the
    // status shows why, and the device link is restarted and the device reconnected once.
    void CapturarTelaADB();

    // Rectangle search (X1, Y1, X2, Y2; right and bottom exclusive). (0, 0) when not found, while
    // `Stoped` is set, or without a screenshot; a hit sets `UltimaImagem`, `FatorX`, `FatorY`.
    QPoint RastreiaPixelConf(const QString &name, quint16 tolerance, int x1, int y1, int x2, int y2);
    // Whole-screenshot search with tolerance 10; zeroes `FatorX`/`FatorY` first.
    QPoint RastreiaPixel(const QString &name);
    // A search of the manifest: rectangle or whole screen as it says.
    QPoint search(const TemplateSearch &s);

    // The remembered tap area line of `lista` for a template (case-insensitive), or "".
    QString PesqImgHumanizada(const QString &name) const;

    // Full path of a template file (ImgDir + name); empty for a name that is not a plain file name.
    QString templatePath(const QString &name) const;
    // The decoded template, or null after reporting (once per name) that it is missing or broken.
    std::shared_ptr<const Template> loadTemplate(const QString &name);
    TemplateCache &cache() { return cache_; }

    // Saves a fresh screenshot as a JPEG under Prints/<device>/<y-m-d>/<subFolder>/ and returns the
    // file name, or "" when there was no screenshot or the file could not be written.
    QString ScreenShotCaminho(const QString &subFolder);
    QString ScreenShotLD() { return ScreenShotCaminho(QStringLiteral("Reroll")); }

    // For input and game control (device/finder.h).
    QPoint locate(const QString &name, int tolerance, const QRect &area) override;
    void refresh() override { CapturarTelaADB(); }

Q_SIGNALS:
    void status(const QString &text);            // status bar, panel 0
    void searching(const QString &templateName); // developer label: the name during a search, "" after
    // Every capture's outcome, for the device health and the window's live picture (no extra
    // captures are taken for them): the picture and its round trip, or why there is none.
    void captured(const QImage &picture, int roundTripMs);
    void captureFailed(const QString &why);
    // A template was found at `rect` on the current picture.
    void matched(const QString &templateName, const QRect &rect);

private:
    // Searches `screen` and remembers the hit as the last match.
    QPoint locate(const QImage &screen, const QString &name, quint16 tolerance, const QRect &area);
    void reportTemplateProblem(const QString &name, const QString &why);
    QString imgDir() const;

    RunState &st_;
    Controller *controller_ = nullptr;
    QString deviceFile_;
    TemplateCache cache_;
};

// Remembered tap areas: the numbers in columns 51-70 of a `lista` line (four fields of five
// characters, padded with '#'), as the rectangle (X1, Y1, X2, Y2). Nothing when a field holds
// anything but digits and '#'.
std::optional<QRect> tapAreaFromLine(const QString &line);

// Reads <imgDir>/config.txt into lines (creating an empty file when there is none).
QStringList loadTapAreaList(const QString &imgDir);

} // namespace qv
