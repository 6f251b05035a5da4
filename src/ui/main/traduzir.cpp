#include "ui/main/traduzir.h"

#include "core/translations.h"
#include "ui/main/radiogroup.h"

#include <QAbstractButton>
#include <QAction>
#include <QDockWidget>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabWidget>

namespace qv::ui {
namespace {

void translateOne(QWidget *w, const QStringList &texts)
{
    const QString first = texts.first();
    if (auto *rg = qobject_cast<RadioGroup *>(w)) {
        rg->setTitle(first);
        if (texts.size() > 1) {
            const int keep = rg->itemIndex();
            rg->setItems(texts.mid(1));
            rg->setItemIndex(keep);
        }
    } else if (auto *rb = qobject_cast<QRadioButton *>(w)) {
        rb->setText(first);
    } else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
        b->setText(first);
        if (texts.size() > 1)
            b->setToolTip(texts.at(1));
    } else if (auto *l = qobject_cast<QLabel *>(w)) {
        l->setText(first);
    } else if (auto *g = qobject_cast<QGroupBox *>(w)) {
        g->setTitle(first);
    } else if (auto *e = qobject_cast<QLineEdit *>(w)) {
        e->setPlaceholderText(first);
    } else if (auto *m = qobject_cast<QMenu *>(w)) {
        m->setTitle(first);
    } else if (auto *d = qobject_cast<QDockWidget *>(w)) {
        d->setWindowTitle(first);
    } else if (auto *stack = qobject_cast<QStackedWidget *>(w->parentWidget())) {
        if (auto *tabs = qobject_cast<QTabWidget *>(stack->parentWidget()))
            tabs->setTabText(tabs->indexOf(w), first);
    }
}

} // namespace

void translateWidgetTree(QWidget *root, const QString &language)
{
    if (!root)
        return;
    // Collect first: replacing a radio group's items deletes its untagged item buttons.
    QList<QPair<QWidget *, int>> tagged;
    QList<QWidget *> widgets{root};
    widgets += root->findChildren<QWidget *>();
    QList<QMenu *> menus;
    for (QWidget *w : widgets) {
        if (const int key = w->property(kTagProperty).toInt(); key > 0)
            tagged.append({w, key});
        if (auto *m = qobject_cast<QMenu *>(w))
            menus.append(m);
    }
    const auto &table = Translations::instance();
    for (const auto &[w, key] : tagged) {
        const QStringList texts = table.list(key, language);
        if (!texts.isEmpty())
            translateOne(w, texts);
    }
    // Menu items are actions, not widgets: the same caption and hint rule.
    for (QMenu *m : menus) {
        for (QAction *a : m->actions()) {
            const QStringList texts = table.list(a->property(kTagProperty).toInt(), language);
            if (texts.isEmpty())
                continue;
            a->setText(texts.first());
            if (texts.size() > 1)
                a->setToolTip(texts.at(1));
        }
    }
}

} // namespace qv::ui
