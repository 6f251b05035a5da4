#pragma once
// The monster storage picker of the EXP page: the storage's first page as the game lays it out
// (4 rows of 8 cells). A cell ends the dialog with its position (1..32, row by row); closing it
// any other way (its close button, the window's close, Escape) answers nothing, so the stored
// position stays as it was.
#include <QDialog>
#include <QList>
#include <optional>

class QPushButton;

namespace qv::ui {

class TfrmStorage : public QDialog {
    Q_OBJECT
public:
    explicit TfrmStorage(QWidget *parent = nullptr);

    // Shows the picker modally; the chosen position, or nothing when it was closed without one.
    static std::optional<int> choose(QWidget *parent);

    QPushButton *cellButton(int n) const { return cells_.value(n - 1); }
    QPushButton *closeButton() const { return close_; }
    // A cell's modal result; results below it (Rejected, Accepted) carry no position.
    static constexpr int kCellBase = 100;

private:
    QList<QPushButton *> cells_;
    QPushButton *close_ = nullptr;
};

} // namespace qv::ui
