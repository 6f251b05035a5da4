#pragma once
// A captioned box of radio items with one selected index (-1 = none), whose items can be
// replaced (translation) without losing the selection.
#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

namespace qv::ui {

class RadioGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit RadioGroup(QWidget *parent = nullptr);
    QStringList items() const { return items_; }
    void setItems(const QStringList &items); // keeps the index when it is still valid
    int itemIndex() const;
    void setItemIndex(int index);
    QAbstractButton *button(int index) const { return group_->button(index); }

Q_SIGNALS:
    void itemIndexChanged(int index); // user clicks only

private:
    QButtonGroup *group_;
    QStringList items_;
};

} // namespace qv::ui
