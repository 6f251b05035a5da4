#include "ui/filter/slotpicker.h"

#include <QMouseEvent>
#include <cmath>

namespace qv::ui {

SlotArea::SlotArea(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    setAlignment(Qt::AlignCenter);
    setFrameShape(QFrame::StyledPanel);
}

void SlotArea::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        event->accept();
        Q_EMIT clicked();
        return;
    }
    QLabel::mousePressEvent(event);
}

SlotPicker::SlotPicker(QWidget *parent) : QWidget(parent)
{
    constexpr int size = 210, area = 54, radius = 72;
    setFixedSize(size, size);
    setObjectName(QStringLiteral("SlotPicker"));
    centre_ = new SlotArea(QStringLiteral("\u2B22"), this);
    centre_->setObjectName(QStringLiteral("imgSlotCentro"));
    centre_->setGeometry(size / 2 - area / 2, size / 2 - area / 2, area, area);
    connect(centre_, &SlotArea::clicked, this, [this] {
        const bool all = std::all_of(selected_.begin() + 1, selected_.end(), [](bool b) { return b; });
        for (int s = 1; s <= 6; ++s)
            selected_[s] = !all;
        refresh();
        Q_EMIT selectionEdited();
    });
    // Slots sit clockwise from the top, as on the game's rune.
    for (int s = 1; s <= 6; ++s) {
        const double angle = (-90.0 + 60.0 * (s - 1)) * M_PI / 180.0;
        const int x = size / 2 + int(std::lround(radius * std::cos(angle))) - area / 2;
        const int y = size / 2 + int(std::lround(radius * std::sin(angle))) - area / 2;
        auto *img = new SlotArea(QString(), this);
        img->setObjectName(QStringLiteral("imgSlot%1").arg(s));
        img->setGeometry(x, y, area, area);
        img->setToolTip(QStringLiteral("Slot %1").arg(s));
        connect(img, &SlotArea::clicked, this, [this, s] { setSlot(s, true); });
        auto *btn = new QToolButton(img);
        btn->setObjectName(QStringLiteral("btnSlot%1").arg(s));
        btn->setText(QString::number(s));
        btn->setGeometry(0, 0, area, area);
        btn->setAutoRaise(false);
        connect(btn, &QToolButton::clicked, this, [this, s] { setSlot(s, false); });
        areas_[s] = img;
        buttons_[s] = btn;
    }
    refresh();
}

void SlotPicker::setSelection(const std::array<bool, 7> &selection)
{
    selected_ = selection;
    selected_[0] = false;
    refresh();
}

void SlotPicker::setSlot(int slot, bool on)
{
    if (selected_[slot] == on)
        return;
    selected_[slot] = on;
    refresh();
    Q_EMIT selectionEdited();
}

void SlotPicker::refresh()
{
    for (int s = 1; s <= 6; ++s) {
        buttons_[s]->setEnabled(selected_[s]);
        // A deselected slot's button lets the click through to the picture underneath.
        buttons_[s]->setAttribute(Qt::WA_TransparentForMouseEvents, !selected_[s]);
        // The "off" look: a flat, greyed button lets the area show through.
        buttons_[s]->setStyleSheet(selected_[s] ? QStringLiteral("QToolButton { background: #c89b3c; font-weight: bold; }")
                                                : QStringLiteral("QToolButton { background: #555; color: #999; }"));
    }
}

} // namespace qv::ui
