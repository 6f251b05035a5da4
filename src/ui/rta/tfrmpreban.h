#pragma once
// The pre-ban picker of the real-time arena's Special League: the ban grid of one element at a
// time (4 rows of 8 cells, as the game shows them), five element buttons, and a close button.
// A cell ends the dialog with element digit and two-digit cell (211 = Water, cell 11); closing it
// any other way answers nothing.
#include <QDialog>
#include <QList>
#include <optional>

class QLabel;
class QPushButton;

namespace qv::ui {

class TfrmPreBan : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPreBan(QWidget *parent = nullptr);

    // Shows the picker modally; the choice, or nothing when it was closed without one.
    static std::optional<int> choose(QWidget *parent);

    int Elemento() const { return elemento_; }
    void showElement(int element); // 1 Fire .. 5 Dark
    QPushButton *cellButton(int n) const { return cells_.value(n - 1); }
    QPushButton *elementButton(int e) const { return elements_.value(e - 1); }
    QPushButton *closeButton() const { return close_; }
    // The answer of the last modal run (the element and cell code, or 0 when closed without one).
    static int codeOf(int element, int cell) { return element * 100 + cell; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    int elemento_ = 1;
    QList<QLabel *> pictures_;
    QList<QPushButton *> cells_;
    QList<QPushButton *> elements_;
    QPushButton *close_ = nullptr;
};

} // namespace qv::ui
