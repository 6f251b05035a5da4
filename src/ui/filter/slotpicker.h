#pragma once
// The rune picture of the filter editor: six slot areas around a centre. Each area carries a
// button that is enabled while its slot is selected; clicking the button deselects the slot, and
// the click on a deselected (disabled) button falls through to the area underneath, which selects
// it again. The centre selects all six, or none when all six are selected.
#include <QLabel>
#include <QToolButton>
#include <array>

namespace qv::ui {

class SlotArea : public QLabel {
    Q_OBJECT
public:
    explicit SlotArea(const QString &text, QWidget *parent = nullptr);
Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

class SlotPicker : public QWidget {
    Q_OBJECT
public:
    explicit SlotPicker(QWidget *parent = nullptr);

    // Index 1..6.
    std::array<bool, 7> selection() const { return selected_; }
    void setSelection(const std::array<bool, 7> &selection);
    QToolButton *button(int slot) const { return buttons_[slot]; }
    SlotArea *area(int slot) const { return areas_[slot]; }
    SlotArea *centre() const { return centre_; }

Q_SIGNALS:
    // The user changed the selection on the picture (not by setSelection).
    void selectionEdited();

private:
    void setSlot(int slot, bool on);
    void refresh();

    std::array<bool, 7> selected_{};
    std::array<QToolButton *, 7> buttons_{};
    std::array<SlotArea *, 7> areas_{};
    SlotArea *centre_ = nullptr;
};

} // namespace qv::ui
