#include "ui/capture/capturetool.h"

#include "app/compose/activities.h"
#include "core/datadir.h"
#include "device/adb.h"
#include "device/adbcontroller.h"
#include "settings/tdm.h"
#include "vision/capture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImageWriter>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSaveFile>
#include <QScrollArea>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <functional>

namespace qv::ui {

namespace {

constexpr QRgb kMagenta = 0xffff00ffu;

QString rectText(const QRect &r)
{
    return QStringLiteral("(%1,%2)-(%3,%4)").arg(r.x()).arg(r.y()).arg(r.x() + r.width()).arg(r.y() + r.height());
}

QImage takeScreenshot(const QString &device, QString *why)
{
    AdbController c(Adb(dm().Porta, device));
    const CaptureData d = c.screencap(kCaptureTimeoutMs);
    if (!d.started || d.timedOut) {
        *why = d.timedOut ? QStringLiteral("the device did not answer in time") : QStringLiteral("adb could not be started");
        return {};
    }
    QImage img = decodeScreenshot(d.picture, why);
    if (img.isNull() && !d.said.trimmed().isEmpty())
        *why = QString::fromLocal8Bit(d.said).trimmed();
    return img;
}

} // namespace

// The screenshot at a whole-number zoom, the selected picture's search rectangle (yellow), the
// user's box (red) and the pixels painted transparent (magenta). Coordinates are screen pixels.
class ScreenView : public QWidget {
public:
    explicit ScreenView(QWidget *parent) : QWidget(parent)
    {
        setFocusPolicy(Qt::StrongFocus);
        setMouseTracking(true);
    }

    void setScreen(const QImage &img)
    {
        screen_ = img;
        if (paint_.size() != img.size()) {
            paint_ = QImage(img.size(), QImage::Format_ARGB32);
            paint_.fill(Qt::transparent);
        }
        updateSize();
    }
    void setZoom(int z)
    {
        zoom_ = qBound(1, z, 8);
        updateSize();
    }
    int zoom() const { return zoom_; }
    void setSearchArea(const QRect &r) { area_ = r; update(); }
    void setBox(const QRect &r) { box_ = r.normalized().intersected(screen_.rect()); update(); }
    QRect box() const { return box_; }
    void setPaintMode(bool on) { paintMode_ = on; }
    QImage &paint() { return paint_; }
    std::function<void()> boxChanged;
    std::function<void(const QPoint &)> hover;
    std::function<bool(QKeyEvent *)> keys; // arrow keys move the box instead of scrolling

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(40, 40, 40));
        if (screen_.isNull()) {
            p.setPen(Qt::white);
            p.drawText(rect(), Qt::AlignCenter, QStringLiteral("No screenshot yet: press \"Screenshot\" or \"Open picture\""));
            return;
        }
        const QRect target(0, 0, screen_.width() * zoom_, screen_.height() * zoom_);
        p.drawImage(target, screen_);
        p.drawImage(target, paint_);
        if (!area_.isNull()) {
            p.setPen(QPen(QColor(255, 220, 0), 2, Qt::DashLine));
            p.drawRect(scaled(area_));
        }
        if (!box_.isEmpty()) {
            p.setPen(QPen(Qt::red, 1));
            p.drawRect(scaled(box_).adjusted(0, 0, -1, -1));
        }
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        setFocus();
        const QPoint s = toScreen(e->position().toPoint());
        if (paintMode_ && box_.contains(s)) {
            painting_ = true;
            erasing_ = e->button() == Qt::RightButton;
            paintAt(s);
            return;
        }
        dragFrom_ = s;
        dragging_ = true;
        setBox(QRect(s, QSize(1, 1)));
        if (boxChanged)
            boxChanged();
    }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        const QPoint s = toScreen(e->position().toPoint());
        if (hover)
            hover(s);
        if (painting_) {
            paintAt(s);
        } else if (dragging_) {
            setBox(QRect(QPoint(qMin(dragFrom_.x(), s.x()), qMin(dragFrom_.y(), s.y())),
                         QPoint(qMax(dragFrom_.x(), s.x()), qMax(dragFrom_.y(), s.y()))));
            if (boxChanged)
                boxChanged();
        }
    }
    void mouseReleaseEvent(QMouseEvent *) override { dragging_ = painting_ = false; }
    void keyPressEvent(QKeyEvent *e) override
    {
        if (!(keys && keys(e)))
            QWidget::keyPressEvent(e);
    }

private:
    QRect scaled(const QRect &r) const { return QRect(r.x() * zoom_, r.y() * zoom_, r.width() * zoom_, r.height() * zoom_); }
    QPoint toScreen(const QPoint &w) const { return QPoint(w.x() / zoom_, w.y() / zoom_); }
    void paintAt(const QPoint &s)
    {
        if (!box_.contains(s))
            return;
        paint_.setPixel(s, erasing_ ? 0u : kMagenta);
        update();
        if (boxChanged)
            boxChanged();
    }
    void updateSize()
    {
        resize(screen_.isNull() ? QSize(640, 360) : screen_.size() * zoom_);
        setMinimumSize(size());
        update();
    }

    QImage screen_, paint_;
    QRect area_, box_;
    int zoom_ = 1;
    bool paintMode_ = false, dragging_ = false, painting_ = false, erasing_ = false;
    QPoint dragFrom_;
};

CaptureTool::CaptureTool(const QString &device, QWidget *parent) : QDialog(parent), device_(device)
{
    setObjectName(QStringLiteral("frmCaptureTool"));
    setWindowTitle(device.isEmpty() ? QStringLiteral("Template capture") : QStringLiteral("Template capture - %1").arg(device));
    imgDir_ = dataDir() + QStringLiteral("img/");

    tabs_ = new QTabWidget(this);
    auto *outer = new QVBoxLayout(this);
    outer->addWidget(tabs_);

    // Capture tab: the list on the left, the screenshot in the middle, the controls below.
    auto *capture = new QWidget;
    capture->setObjectName(QStringLiteral("tabCapture"));
    auto *split = new QSplitter(Qt::Horizontal, capture);
    auto *left = new QWidget;
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    filter_ = new QLineEdit;
    filter_->setPlaceholderText(QStringLiteral("Filter pictures"));
    list_ = new QTreeWidget;
    list_->setObjectName(QStringLiteral("lstTemplates"));
    list_->setHeaderLabels({QStringLiteral("Picture"), QStringLiteral("Searched in")});
    list_->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    leftLayout->addWidget(filter_);
    leftLayout->addWidget(list_);
    split->addWidget(left);

    auto *middle = new QWidget;
    auto *mid = new QVBoxLayout(middle);
    mid->setContentsMargins(0, 0, 0, 0);
    auto *bar = new QHBoxLayout;
    auto *shot = new QPushButton(QStringLiteral("Screenshot"));
    shot->setObjectName(QStringLiteral("btnScreenshot"));
    shot->setEnabled(!device.isEmpty());
    auto *load = new QPushButton(QStringLiteral("Open picture..."));
    zoom_ = new QComboBox;
    zoom_->setObjectName(QStringLiteral("cbZoom"));
    for (int z : {1, 2, 3, 4, 6, 8})
        zoom_->addItem(QStringLiteral("%1:1").arg(z), z);
    paintMode_ = new QCheckBox(QStringLiteral("Paint transparent (magenta)"));
    paintMode_->setObjectName(QStringLiteral("cbPaint"));
    paintMode_->setToolTip(QStringLiteral("Left button paints pixels of the box magenta, which every search skips; right "
                                          "button takes the paint away. For backgrounds that change."));
    auto *clear = new QPushButton(QStringLiteral("Clear paint"));
    record_ = new QPushButton(QStringLiteral("Record screens"));
    record_->setObjectName(QStringLiteral("btnRecord"));
    record_->setCheckable(true);
    record_->setEnabled(!device.isEmpty());
    record_->setToolTip(QStringLiteral("Saves a screenshot every second while you play, skipping near-identical ones"));
    bar->addWidget(shot);
    bar->addWidget(load);
    bar->addWidget(new QLabel(QStringLiteral("Zoom")));
    bar->addWidget(zoom_);
    bar->addWidget(paintMode_);
    bar->addWidget(clear);
    bar->addStretch();
    bar->addWidget(record_);
    mid->addLayout(bar);
    view_ = new ScreenView(nullptr);
    scroll_ = new QScrollArea;
    scroll_->setWidget(view_);
    scroll_->setMinimumSize(660, 380);
    mid->addWidget(scroll_, 1);

    auto *bottom = new QHBoxLayout;
    preview_ = new QLabel;
    preview_->setObjectName(QStringLiteral("lblPreview"));
    preview_->setFixedSize(200, 90);
    preview_->setAlignment(Qt::AlignCenter);
    preview_->setStyleSheet(QStringLiteral("background: #282828"));
    auto *info = new QVBoxLayout;
    searchLabel_ = new QLabel(QStringLiteral("Choose a picture in the list."));
    searchLabel_->setObjectName(QStringLiteral("lblSearch"));
    boxLabel_ = new QLabel(QStringLiteral("Drag a box on the screenshot; arrow keys move it, Shift+arrows resize it."));
    boxLabel_->setObjectName(QStringLiteral("lblBox"));
    result_ = new QLabel;
    result_->setObjectName(QStringLiteral("lblResult"));
    result_->setWordWrap(true);
    auto *save = new QPushButton(QStringLiteral("Save picture"));
    save->setObjectName(QStringLiteral("btnSave"));
    info->addWidget(searchLabel_);
    info->addWidget(boxLabel_);
    info->addWidget(result_);
    bottom->addWidget(preview_);
    bottom->addLayout(info, 1);
    bottom->addWidget(save);
    mid->addLayout(bottom);
    split->addWidget(middle);
    split->setStretchFactor(1, 1);
    split->setSizes({330, 900});
    auto *capLayout = new QVBoxLayout(capture);
    capLayout->addWidget(split);
    tabs_->addTab(capture, QStringLiteral("Capture"));

    // Coverage tab.
    auto *cov = new QWidget;
    cov->setObjectName(QStringLiteral("tabCoverage"));
    auto *covLayout = new QVBoxLayout(cov);
    auto *covBar = new QHBoxLayout;
    screensDir_ = new QLineEdit;
    screensDir_->setObjectName(QStringLiteral("edScreens"));
    screensDir_->setPlaceholderText(QStringLiteral("Folder of your screenshots (optional)"));
    auto *browse = new QPushButton(QStringLiteral("Choose..."));
    auto *check = new QPushButton(QStringLiteral("Check"));
    check->setObjectName(QStringLiteral("btnCheck"));
    covBar->addWidget(new QLabel(QStringLiteral("Screenshots:")));
    covBar->addWidget(screensDir_, 1);
    covBar->addWidget(browse);
    covBar->addWidget(check);
    coverageSummary_ = new QLabel;
    coverageSummary_->setObjectName(QStringLiteral("lblCoverage"));
    coverage_ = new QTreeWidget;
    coverage_->setObjectName(QStringLiteral("treeCoverage"));
    coverage_->setHeaderLabels({QStringLiteral("Activity / picture"), QStringLiteral("State"), QStringLiteral("Searched in"),
                                QStringLiteral("Found in")});
    for (int c : {0, 1, 2})
        coverage_->header()->setSectionResizeMode(c, QHeaderView::ResizeToContents);
    covLayout->addLayout(covBar);
    covLayout->addWidget(coverageSummary_);
    covLayout->addWidget(coverage_, 1);
    tabs_->addTab(cov, QStringLiteral("Coverage"));

    recordTimer_ = new QTimer(this);
    recordTimer_->setInterval(1000);

    connect(list_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem *item) { onItemSelected(item); });
    connect(filter_, &QLineEdit::textChanged, this, [this](const QString &text) {
        for (int g = 0; g < list_->topLevelItemCount(); ++g) {
            QTreeWidgetItem *group = list_->topLevelItem(g);
            int shown = 0;
            for (int i = 0; i < group->childCount(); ++i) {
                const bool hit = text.isEmpty() || group->child(i)->text(0).contains(text, Qt::CaseInsensitive);
                group->child(i)->setHidden(!hit);
                shown += hit;
            }
            group->setHidden(shown == 0);
            group->setExpanded(!text.isEmpty() && shown > 0);
        }
    });
    connect(shot, &QPushButton::clicked, this, [this] { refreshScreenshot(); });
    connect(load, &QPushButton::clicked, this, [this] {
        const QString f = QFileDialog::getOpenFileName(this, QStringLiteral("Open a screenshot"), {},
                                                       QStringLiteral("Pictures (*.png *.bmp *.jpg)"));
        if (f.isEmpty())
            return;
        const QImage img(f);
        if (img.isNull())
            setResult(QStringLiteral("cannot read %1").arg(QDir::toNativeSeparators(f)), false);
        else
            setScreenshot(img);
    });
    connect(zoom_, &QComboBox::currentIndexChanged, this, [this] { view_->setZoom(zoom_->currentData().toInt()); });
    connect(paintMode_, &QCheckBox::toggled, this, [this](bool on) { view_->setPaintMode(on); });
    connect(clear, &QPushButton::clicked, this, [this] { clearPaint(); });
    connect(save, &QPushButton::clicked, this, [this] { saveCut(); });
    connect(record_, &QPushButton::toggled, this, [this](bool on) { toggleRecording(on); });
    connect(recordTimer_, &QTimer::timeout, this, [this] { recordFrame(); });
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString d = QFileDialog::getExistingDirectory(this, QStringLiteral("Folder of screenshots"), screensDir_->text());
        if (!d.isEmpty())
            screensDir_->setText(d);
    });
    connect(check, &QPushButton::clicked, this, [this] { refreshCoverage(screensDir_->text().trimmed()); });
    connect(tabs_, &QTabWidget::currentChanged, this, [this, cov](int) {
        if (tabs_->currentWidget() == cov && coverage_->topLevelItemCount() == 0)
            refreshCoverage(screensDir_->text().trimmed());
    });
    view_->boxChanged = [this] { showBox(); };
    view_->keys = [this](QKeyEvent *e) { return nudge(e); };
    view_->hover = [this](const QPoint &p) {
        if (view_->box().isEmpty())
            boxLabel_->setText(QStringLiteral("Pointer at %1,%2").arg(p.x()).arg(p.y()));
    };

    buildList();
    resize(1300, 860);
}

CaptureTool::~CaptureTool() = default;

CaptureTool *CaptureTool::open(QWidget *parent, const QString &device)
{
    static QPointer<CaptureTool> current;
    if (current && current->device_ != device)
        current->close();
    if (!current || current->device_ != device) {
        current = new CaptureTool(device, parent);
        current->setAttribute(Qt::WA_DeleteOnClose);
    }
    current->show();
    current->raise();
    current->activateWindow();
    if (!device.isEmpty() && current->screen_.isNull())
        QTimer::singleShot(0, current.data(), [] {
            if (current)
                current->refreshScreenshot();
        });
    return current;
}

void CaptureTool::setImgDir(const QString &dir)
{
    imgDir_ = dir.endsWith(QLatin1Char('/')) ? dir : dir + QLatin1Char('/');
}

void CaptureTool::buildList()
{
    buildManifest();
    list_->clear();
    QHash<QString, QTreeWidgetItem *> groups, items;
    for (const ManifestEntry &e : manifest()) {
        const QString g = QString::fromUtf8(e.group), name = QString::fromUtf8(e.search.file);
        QTreeWidgetItem *&group = groups[g];
        if (!group) {
            group = new QTreeWidgetItem(list_, {g});
            group->setFlags(Qt::ItemIsEnabled);
        }
        QTreeWidgetItem *&item = items[g + QLatin1Char('\n') + name];
        if (!item) {
            item = new QTreeWidgetItem(group, {name, describeSearch(e.search)});
            item->setData(0, Qt::UserRole, g);
        } else {
            item->setText(1, item->text(1) + QStringLiteral("; ") + describeSearch(e.search));
        }
    }
}

void CaptureTool::onItemSelected(QTreeWidgetItem *item)
{
    selected_ = {};
    if (!item || !item->parent()) {
        view_->setSearchArea({});
        searchLabel_->setText(QStringLiteral("Choose a picture in the list."));
        return;
    }
    selected_.group = item->data(0, Qt::UserRole).toString();
    selected_.name = item->text(0);
    for (const ManifestEntry &e : manifest())
        if (QString::fromUtf8(e.group) == selected_.group && QString::fromUtf8(e.search.file) == selected_.name)
            selected_.searches.append(e.search);
    const TemplateSearch s = selectedSearch();
    view_->setSearchArea(s.whole() ? QRect() : s.area);
    const bool exists = QFileInfo::exists(imgDir_ + selected_.name);
    searchLabel_->setText(QStringLiteral("%1 (%2): %3%4")
                              .arg(selected_.name, selected_.group, describeSearch(s),
                                   exists ? QStringLiteral(", img/ holds one") : QStringLiteral(", not in img/ yet")));
    if (!s.whole() && !s.area.isEmpty())
        scroll_->ensureVisible(s.area.center().x() * view_->zoom(), s.area.center().y() * view_->zoom(),
                               s.area.width() * view_->zoom() / 2 + 40, s.area.height() * view_->zoom() / 2 + 40);
}

TemplateSearch CaptureTool::selectedSearch() const
{
    return selected_.searches.isEmpty() ? TemplateSearch{nullptr, 10, QRect()} : selected_.searches.first();
}

bool CaptureTool::selectTemplate(const QString &name)
{
    for (int g = 0; g < list_->topLevelItemCount(); ++g)
        for (int i = 0; i < list_->topLevelItem(g)->childCount(); ++i)
            if (list_->topLevelItem(g)->child(i)->text(0) == name) {
                list_->setCurrentItem(list_->topLevelItem(g)->child(i));
                return true;
            }
    return false;
}

void CaptureTool::setScreenshot(const QImage &picture)
{
    screen_ = PngToBmp(picture);
    view_->setScreen(screen_);
    const QString problem = screenSizeProblem(screen_.size(), device_.isEmpty() ? QStringLiteral("SERIAL") : device_);
    if (!problem.isEmpty())
        setResult(problem, false);
    showBox();
}

bool CaptureTool::refreshScreenshot()
{
    if (device_.isEmpty()) {
        setResult(QStringLiteral("no device: open a saved screenshot instead"), false);
        return false;
    }
    QString why;
    const QImage img = takeScreenshot(device_, &why);
    if (img.isNull()) {
        setResult(QStringLiteral("no screenshot from %1: %2").arg(device_, why), false);
        return false;
    }
    setScreenshot(img);
    return true;
}

void CaptureTool::setBox(const QRect &box)
{
    view_->setBox(box);
    showBox();
}

QRect CaptureTool::box() const { return view_->box(); }

void CaptureTool::paintTransparent(const QRect &area, bool erase)
{
    const QRect r = area.intersected(view_->box());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            view_->paint().setPixel(x, y, erase ? 0u : kMagenta);
    view_->update();
    showBox();
}

void CaptureTool::clearPaint()
{
    view_->paint().fill(Qt::transparent);
    view_->update();
    showBox();
}

QImage CaptureTool::cut() const
{
    const QRect b = view_->box();
    if (screen_.isNull() || b.isEmpty())
        return {};
    QImage img = CortarImagem(screen_, b);
    const QImage &paint = view_->paint();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(paint.pixel(b.x() + x, b.y() + y)) != 0)
                img.setPixel(x, y, kMagenta);
    return img;
}

void CaptureTool::showBox()
{
    const QRect b = view_->box();
    if (b.isEmpty()) {
        preview_->clear();
        return;
    }
    boxLabel_->setText(QStringLiteral("Box %1, %2 x %3").arg(rectText(b)).arg(b.width()).arg(b.height()));
    const QImage c = cut();
    preview_->setPixmap(QPixmap::fromImage(c.scaled(preview_->size(), Qt::KeepAspectRatio, Qt::FastTransformation)));
}

void CaptureTool::keyPressEvent(QKeyEvent *e)
{
    if (!nudge(e))
        QDialog::keyPressEvent(e);
}

bool CaptureTool::nudge(QKeyEvent *e)
{
    QRect b = view_->box();
    const bool resize = e->modifiers() & Qt::ShiftModifier;
    int dx = 0, dy = 0;
    switch (e->key()) {
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Up: dy = -1; break;
    case Qt::Key_Down: dy = 1; break;
    default: return false;
    }
    if (b.isEmpty())
        return true;
    if (resize)
        b.setSize(QSize(qMax(1, b.width() + dx), qMax(1, b.height() + dy)));
    else
        b.translate(dx, dy);
    if (screen_.rect().contains(b))
        setBox(b);
    return true;
}

void CaptureTool::setResult(const QString &text, bool good)
{
    result_->setText(text);
    result_->setStyleSheet(good ? QStringLiteral("color: #1a7f1a; font-weight: bold") : QStringLiteral("color: #b00020"));
}

QString CaptureTool::resultText() const { return result_->text(); }

bool CaptureTool::saveCut()
{
    if (selected_.name.isEmpty()) {
        setResult(QStringLiteral("Choose the picture to save in the list first."), false);
        return false;
    }
    // The name becomes a file name in img/: nothing that points elsewhere.
    if (!isPlainTemplateName(selected_.name)) {
        setResult(QStringLiteral("\"%1\" is not a plain file name; nothing saved").arg(selected_.name), false);
        return false;
    }
    const QImage img = cut();
    if (img.isNull()) {
        setResult(QStringLiteral("Drag a box on a screenshot first."), false);
        return false;
    }
    if (!QDir().mkpath(imgDir_)) {
        setResult(QStringLiteral("cannot create %1").arg(QDir::toNativeSeparators(imgDir_)), false);
        return false;
    }
    const QString path = imgDir_ + selected_.name;
    if (QFileInfo::exists(path)) {
        // The user's earlier picture is kept: a bad cut must never lose a good one.
        const QString bak = path + QStringLiteral(".bak");
        QFile::remove(bak);
        if (!QFile::copy(path, bak)) {
            setResult(QStringLiteral("cannot keep the old picture as %1; nothing saved").arg(QDir::toNativeSeparators(bak)),
                      false);
            return false;
        }
    }
    QSaveFile file(path);
    QImageWriter writer(&file, "bmp");
    if (!file.open(QIODevice::WriteOnly) || !writer.write(img.convertToFormat(QImage::Format_RGB888)) || !file.commit()) {
        setResult(QStringLiteral("cannot write %1: %2")
                      .arg(QDir::toNativeSeparators(path), writer.errorString().isEmpty() ? file.errorString() : writer.errorString()),
                  false);
        return false;
    }
    // Checked as the program will read it: the file, not the cut in memory.
    const SearchVerdict v = trySearch(screen_, QImage(path), selectedSearch());
    setResult(QStringLiteral("Saved %1 (%2 x %3): %4").arg(selected_.name).arg(img.width()).arg(img.height()).arg(v.text),
              v.found);
    return true;
}

void CaptureTool::toggleRecording(bool on)
{
    if (!on) {
        recordTimer_->stop();
        record_->setText(QStringLiteral("Record screens"));
        setResult(QStringLiteral("Recording stopped: %1 screens in %2").arg(recorded_).arg(QDir::toNativeSeparators(recordDir_)),
                  true);
        return;
    }
    recordDir_ = dataDir() + QStringLiteral("Screens/") + QString(device_).replace(QLatin1Char(':'), QLatin1Char('-'));
    if (!QDir().mkpath(recordDir_)) {
        setResult(QStringLiteral("cannot create %1").arg(QDir::toNativeSeparators(recordDir_)), false);
        record_->setChecked(false);
        return;
    }
    screensDir_->setText(recordDir_);
    recorded_ = 0;
    lastRecorded_ = {};
    record_->setText(QStringLiteral("Stop recording"));
    recordTimer_->start();
    recordFrame();
}

void CaptureTool::recordFrame()
{
    QString why;
    const QImage img = takeScreenshot(device_, &why);
    if (img.isNull()) {
        setResult(QStringLiteral("no screenshot from %1: %2").arg(device_, why), false);
        return;
    }
    setScreenshot(img);
    if (screenDifference(img, lastRecorded_) < kSameScreenDifference)
        return;
    const QDir dir(recordDir_);
    QString name;
    int n = 0;
    do
        name = QStringLiteral("screen-%1.png").arg(++n, 4, 10, QLatin1Char('0'));
    while (QFileInfo::exists(dir.filePath(name)));
    QSaveFile f(dir.filePath(name));
    if (!f.open(QIODevice::WriteOnly) || !img.save(&f, "PNG") || !f.commit()) {
        setResult(QStringLiteral("cannot write %1").arg(QDir::toNativeSeparators(dir.filePath(name))), false);
        record_->setChecked(false);
        return;
    }
    lastRecorded_ = img;
    ++recorded_;
    setResult(QStringLiteral("Recording: %1 screens saved to %2").arg(recorded_).arg(QDir::toNativeSeparators(recordDir_)),
              true);
}

void CaptureTool::refreshCoverage(const QString &screensDir)
{
    buildManifest();
    QList<Screenshot> screens;
    QStringList errors;
    if (!screensDir.isEmpty())
        screens = loadScreenshots(screensDir, &errors);
    const QList<CoverageGroup> groups = checkCoverage(manifest(), imgDir_, screens);
    coverage_->clear();
    QHash<QString, bool> names;
    for (const CoverageGroup &g : groups) {
        auto *group = new QTreeWidgetItem(coverage_, {QStringLiteral("%1: %2 of %3 ready").arg(g.name).arg(g.ready()).arg(g.items.size())});
        if (g.ready() == g.items.size())
            group->setForeground(0, QColor(26, 127, 26));
        for (const CoverageItem &i : g.items) {
            QStringList searches;
            for (const TemplateSearch &s : i.searches)
                searches << describeSearch(s);
            QString state = pictureStateText(i.state);
            if (!i.detail.isEmpty())
                state += QStringLiteral(": ") + i.detail;
            auto *item = new QTreeWidgetItem(group, {i.name, state, searches.join(QStringLiteral("; ")),
                                                     screensDir.isEmpty() ? QString() : i.foundIn.join(QStringLiteral(", "))});
            item->setForeground(1, i.state == PictureState::Ready ? QColor(26, 127, 26)
                                   : i.state == PictureState::StandIn ? QColor(160, 110, 0)
                                                                       : QColor(176, 0, 32));
            names[i.name] = names.value(i.name, true) && i.state == PictureState::Ready;
        }
    }
    int ready = 0;
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        ready += it.value();
    QString summary = QStringLiteral("All pictures: %1 of %2 ready in %3").arg(ready).arg(names.size()).arg(QDir::toNativeSeparators(imgDir_));
    if (!screensDir.isEmpty())
        summary += QStringLiteral("; %1 screenshots searched").arg(screens.size());
    if (!errors.isEmpty())
        summary += QStringLiteral("; unreadable: ") + errors.join(QStringLiteral(", "));
    coverageSummary_->setText(summary);
}

QString warnAboutScreenSize(QWidget *parent, const QString &port, const QString &device)
{
    AdbController c(Adb(port, device));
    const CaptureData d = c.screencap(kCaptureTimeoutMs);
    const QImage img = d.started && !d.timedOut ? decodeScreenshot(d.picture) : QImage();
    if (img.isNull())
        return {}; // no picture now: the run reports capture failures itself
    const QString problem = screenSizeProblem(img.size(), device);
    if (!problem.isEmpty() && parent)
        QMessageBox::warning(parent, QStringLiteral("Quorvantix"), problem);
    return problem;
}

} // namespace qv::ui
