#include "ui/stats/statsbinding.h"

#include "core/translations.h"
#include "core/log.h"
#include "engine/bot.h"
#include "engine/stats.h"
#include "ui/main/tfrmmain.h"
#include "ui/stats/statisticswindow.h"
#include "vision/pictures.h"

#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace qv::ui {

StatsBinding::StatsBinding(qv::Bot &bot, TfrmMain &window, QObject *parent)
    : QObject(parent), bot_(bot), w_(window)
{
    if (auto *b = w_.findChild<QPushButton *>("btnStatus"))
        connect(b, &QPushButton::clicked, this, &StatsBinding::btnStatusClick);
    if (auto *b = w_.findChild<QPushButton *>("btnPrints"))
        connect(b, &QPushButton::clicked, this, &StatsBinding::btnPrintsClick);
    if (auto *b = w_.findChild<QPushButton *>("btnStatistics"))
        connect(b, &QPushButton::clicked, this, [this] { showStatistics(); });
    if (auto *panel = w_.findChild<QLabel *>("lblStatistics")) {
        panel->setToolTip(ListaTraducao(6132));
        panel->installEventFilter(this);
    }
}

StatisticsWindow *StatsBinding::showStatistics()
{
    if (!page_) {
        page_ = new StatisticsWindow(statusFolder(bot_.session().DispositivoFile), bot_.dropJournal(), &w_);
        page_->setAttribute(Qt::WA_DeleteOnClose);
        connect(page_, &StatisticsWindow::openStatusFolderRequested, this, &StatsBinding::btnStatusClick);
        connect(page_, &StatisticsWindow::openPrintsRequested, this, &StatsBinding::btnPrintsClick);
    } else {
        page_->reload();
    }
    page_->show();
    page_->raise();
    page_->activateWindow();
    return page_;
}

void StatsBinding::btnStatusClick()
{
    const QString folder = statusFolder(bot_.session().DispositivoFile);
    if (!QDir().mkpath(folder) || !QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        log::warning("Cannot open the status folder " + folder);
}

void StatsBinding::btnPrintsClick()
{
    if (!openPrintsFolder(bot_.session().DispositivoFile))
        log::warning("Cannot open the pictures folder");
}

void StatsBinding::memoStatusDblClick() { bot_.stats().resetFromPanel(); }

bool StatsBinding::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonDblClick)
        memoStatusDblClick();
    return QObject::eventFilter(watched, event);
}

} // namespace qv::ui
