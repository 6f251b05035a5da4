#include "ui/rta/tfrmpreban.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

namespace qv::ui {
namespace {

constexpr int kWidth = 987, kHeight = 429;
constexpr int kCellLeft[8] = {3, 116, 228, 341, 453, 566, 678, 791};
constexpr int kCellTop[4] = {4, 116, 228, 340};
constexpr int kCellW = 95, kCellH = 94;
struct ElementDef {
    const char *picture, *button, *name;
    QColor colour;
    int x, y;
};
const ElementDef kElements[5] = {
    {"imgFire", "btnFire", "Fire", QColor(0xd6, 0x28, 0x28), 933, 42},
    {"imgWater", "btnWater", "Water", QColor(0x1d, 0x6f, 0xd6), 935, 112},
    {"imgWind", "btnWind", "Wind", QColor(0xe9, 0xb1, 0x1f), 934, 187},
    {"imgLight", "btnLight", "Light", QColor(0xe8, 0xe8, 0xe8), 936, 258},
    {"imgDark", "btnDark", "Dark", QColor(0x6a, 0x2c, 0x91), 936, 333},
};

// The element's ban grid as the game lays it out. The game's portraits are not shipped: each cell
// shows its number on the element's colour, in the same places.
QPixmap gridPicture(const ElementDef &e)
{
    QPixmap pm(kWidth - 60, kHeight);
    pm.fill(QColor(0x22, 0x22, 0x2a));
    QPainter p(&pm);
    QFont f = p.font();
    f.setPixelSize(26);
    f.setBold(true);
    p.setFont(f);
    for (int n = 0; n < 32; ++n) {
        const QRect r(kCellLeft[n % 8], kCellTop[n / 8], kCellW, kCellH);
        p.fillRect(r.adjusted(2, 2, -2, -2), e.colour.darker(160));
        p.setPen(e.colour);
        p.drawRect(r.adjusted(2, 2, -2, -2));
        p.setPen(Qt::white);
        p.drawText(r, Qt::AlignCenter, QStringLiteral("%1").arg(n + 1, 2, 10, QLatin1Char('0')));
    }
    return pm;
}

} // namespace

TfrmPreBan::TfrmPreBan(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName("frmPreBan");
    setWindowTitle(QString::fromUtf8("Pré-Ban"));
    setFixedSize(kWidth, kHeight);
    setModal(true);
    for (const ElementDef &e : kElements) {
        auto *img = new QLabel(this);
        img->setObjectName(QString::fromLatin1(e.picture));
        img->setPixmap(gridPicture(e));
        img->setGeometry(0, 0, kWidth - 60, kHeight);
        pictures_ << img;
    }
    for (int n = 1; n <= 32; ++n) {
        auto *b = new QPushButton(this);
        b->setObjectName(QStringLiteral("btnCell%1").arg(n, 2, 10, QLatin1Char('0')));
        b->setFlat(true);
        b->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"
                                        "QPushButton:hover { border: 2px solid white; }"));
        b->setGeometry(kCellLeft[(n - 1) % 8], kCellTop[(n - 1) / 8], kCellW, kCellH);
        b->setToolTip(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
        connect(b, &QPushButton::clicked, this, [this, n] { done(codeOf(elemento_, n)); });
        cells_ << b;
    }
    for (int i = 0; i < 5; ++i) {
        const ElementDef &e = kElements[i];
        auto *b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(e.button));
        b->setGeometry(e.x, e.y, 32, 33);
        b->setToolTip(QString::fromLatin1(e.name));
        b->setStyleSheet(QStringLiteral("QPushButton { background: %1; border: 1px solid #444; }").arg(e.colour.name()));
        connect(b, &QPushButton::clicked, this, [this, i] { showElement(i + 1); });
        elements_ << b;
    }
    close_ = new QPushButton(QString::fromUtf8("×"), this);
    close_->setObjectName("btnClose");
    close_->setGeometry(kWidth - 30, 4, 26, 26);
    close_->setToolTip(QStringLiteral("Close without a pre-ban"));
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    showElement(1);
}

void TfrmPreBan::showElement(int element)
{
    elemento_ = qBound(1, element, 5);
    for (int i = 0; i < pictures_.size(); ++i)
        pictures_[i]->setVisible(i == elemento_ - 1);
}

void TfrmPreBan::showEvent(QShowEvent *event)
{
    showElement(1);
    // At the right end of the top of the desktop's work area.
    if (const QScreen *screen = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.right() - width() + 1, area.top());
    }
    QDialog::showEvent(event);
}

std::optional<int> TfrmPreBan::choose(QWidget *parent)
{
    TfrmPreBan picker(parent);
    const int result = picker.exec();
    // Rejected (0) and Accepted (1) carry no cell: only a cell button's code is an answer.
    if (result >= codeOf(1, 1))
        return result;
    return std::nullopt;
}

} // namespace qv::ui
