#pragma once
// The template capture tool: a live screenshot of the device at 1:1, the manifest's pictures by
// area with their search rectangles, a box the user draws and nudges, magenta painting for
// pixels that change, and saving the box as the named picture in img/, checked at once with the
// program's own search. A second tab shows the coverage report (which pictures are ready).
#include "vision/coverage.h"

#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QRect>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace qv::ui {

class ScreenView;

class CaptureTool : public QDialog {
    Q_OBJECT
public:
    // `device`: the serial screenshots are taken from ("" = none: the user loads a picture).
    explicit CaptureTool(const QString &device, QWidget *parent = nullptr);
    ~CaptureTool() override;

    // Opens the tool for `device` (or brings the open one to the front) and returns it; for the
    // main window's menu and the coordinate picker.
    static CaptureTool *open(QWidget *parent, const QString &device);

    // Where pictures are saved (default: the data folder's img/).
    void setImgDir(const QString &dir);
    QString imgDir() const { return imgDir_; }

    // The picture boxes are cut from (a fresh screenshot, or one loaded from a file).
    void setScreenshot(const QImage &picture);
    QImage screenshot() const { return screen_; }
    // Takes a fresh screenshot from the device; false (and the reason shown) when there is none.
    bool refreshScreenshot();

    // Selects a picture of the list by file name (its first area); false when it is not listed.
    bool selectTemplate(const QString &name);
    QString selectedTemplate() const { return selected_.name; }
    TemplateSearch selectedSearch() const;

    void setBox(const QRect &box);
    QRect box() const;
    // Paints screen pixels magenta (transparent) in the box; `erase` takes the paint away.
    void paintTransparent(const QRect &area, bool erase = false);
    void clearPaint();
    // The box as it would be saved: the screenshot's pixels, painted ones magenta.
    QImage cut() const;

    // Saves the cut as the selected picture (keeping an existing one as NAME.bak), then searches
    // the screenshot for it; false with the reason in resultText() when nothing was saved.
    bool saveCut();
    QString resultText() const;

    // Rebuilds the coverage tab; screenshots from `screensDir` when given.
    void refreshCoverage(const QString &screensDir = {});
    QTreeWidget *coverageTree() const { return coverage_; }
    QTabWidget *tabs() const { return tabs_; }

protected:
    void keyPressEvent(QKeyEvent *e) override;
    // Arrow keys move the box by a pixel, Shift+arrows resize it; false for other keys.
    bool nudge(QKeyEvent *e);

private:
    void buildList();
    void onItemSelected(QTreeWidgetItem *item);
    void showBox();
    void setResult(const QString &text, bool good);
    void toggleRecording(bool on);
    void recordFrame();

    struct Selection {
        QString group, name;
        QList<TemplateSearch> searches;
    };
    QString device_;
    QString imgDir_;
    QImage screen_;
    Selection selected_;
    QTabWidget *tabs_ = nullptr;
    QTreeWidget *list_ = nullptr;
    QLineEdit *filter_ = nullptr;
    ScreenView *view_ = nullptr;
    QScrollArea *scroll_ = nullptr;
    QComboBox *zoom_ = nullptr;
    QCheckBox *paintMode_ = nullptr;
    QLabel *boxLabel_ = nullptr;
    QLabel *searchLabel_ = nullptr;
    QLabel *result_ = nullptr;
    QLabel *preview_ = nullptr;
    QPushButton *record_ = nullptr;
    QTimer *recordTimer_ = nullptr;
    QString recordDir_;
    QImage lastRecorded_;
    int recorded_ = 0;
    QTreeWidget *coverage_ = nullptr;
    QLabel *coverageSummary_ = nullptr;
    QLineEdit *screensDir_ = nullptr;
};

// Takes one screenshot of `device` and, when its size is not the game's 1280 x 720, tells the
// user (a message box over `parent`) with the command that fixes it. Returns the problem or "".
QString warnAboutScreenSize(QWidget *parent, const QString &port, const QString &device);

} // namespace qv::ui
