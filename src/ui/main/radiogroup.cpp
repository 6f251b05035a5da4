#include "ui/main/radiogroup.h"

#include <QRadioButton>
#include <QVBoxLayout>

namespace qv::ui {

RadioGroup::RadioGroup(QWidget *parent) : QGroupBox(parent), group_(new QButtonGroup(this))
{
    new QVBoxLayout(this);
    connect(group_, &QButtonGroup::idClicked, this, &RadioGroup::itemIndexChanged);
}

void RadioGroup::setItems(const QStringList &items)
{
    const int keep = itemIndex();
    const auto buttons = group_->buttons();
    for (QAbstractButton *b : buttons) {
        group_->removeButton(b);
        delete b;
    }
    items_ = items;
    for (int i = 0; i < items.size(); ++i) {
        auto *b = new QRadioButton(items.at(i), this);
        b->setObjectName(objectName() + "_item" + QString::number(i));
        group_->addButton(b, i);
        layout()->addWidget(b);
    }
    setItemIndex(keep < items.size() ? keep : -1);
}

int RadioGroup::itemIndex() const { return group_->checkedId(); }

void RadioGroup::setItemIndex(int index)
{
    if (QAbstractButton *b = group_->button(index)) {
        b->setChecked(true);
        return;
    }
    // An exclusive group cannot uncheck its last button; "none" needs the exclusivity off.
    group_->setExclusive(false);
    for (QAbstractButton *b : group_->buttons())
        b->setChecked(false);
    group_->setExclusive(true);
}

} // namespace qv::ui
