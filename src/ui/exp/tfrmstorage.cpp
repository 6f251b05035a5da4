#include "ui/exp/tfrmstorage.h"

#include <QPushButton>

namespace qv::ui {
namespace {
constexpr int kCellW = 96, kCellH = 96, kGap = 6, kMargin = 8, kTitle = 30;
} // namespace

TfrmStorage::TfrmStorage(QWidget *parent) : QDialog(parent)
{
    setObjectName("frmStorage");
    setWindowTitle(QStringLiteral("Monster storage"));
    setModal(true);
    const int w = kMargin * 2 + 8 * kCellW + 7 * kGap;
    const int h = kTitle + kMargin * 2 + 4 * kCellH + 3 * kGap;
    setFixedSize(w, h);
    setStyleSheet(QStringLiteral("QDialog { background: #22222a; }"));
    for (int n = 1; n <= 32; ++n) {
        auto *b = new QPushButton(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')), this);
        b->setObjectName(QStringLiteral("btnStorage%1").arg(n, 2, 10, QLatin1Char('0')));
        const int col = (n - 1) % 8, row = (n - 1) / 8;
        b->setGeometry(kMargin + col * (kCellW + kGap), kTitle + kMargin + row * (kCellH + kGap), kCellW, kCellH);
        b->setStyleSheet(QStringLiteral("QPushButton { background: #3a3a48; color: white; font: bold 20px; border: 1px solid #666; }"
                                        "QPushButton:hover { border: 2px solid white; }"));
        b->setToolTip(QStringLiteral("Storage position %1").arg(n));
        connect(b, &QPushButton::clicked, this, [this, n] { done(kCellBase + n); });
        cells_ << b;
    }
    close_ = new QPushButton(QString::fromUtf8("×"), this);
    close_->setObjectName("btnClose");
    close_->setGeometry(w - 30, 4, 26, 22);
    close_->setToolTip(QStringLiteral("Close without choosing"));
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<int> TfrmStorage::choose(QWidget *parent)
{
    TfrmStorage picker(parent);
    const int result = picker.exec();
    // Only a cell's result is a position; a cancel (0) or any other ending leaves it unchanged.
    if (result > kCellBase && result <= kCellBase + 32)
        return result - kCellBase;
    return std::nullopt;
}

} // namespace qv::ui
