#include "ui/live/logpanel.h"

#include "core/translations.h"
#include "ui/main/traduzir.h"
#include "core/clock.h"
#include "core/log.h"

#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QUrl>
#include <QVBoxLayout>

namespace qv::ui {

LogPanel::LogPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName("logPanel");
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    view_ = new QPlainTextEdit;
    view_->setObjectName("memoLog");
    view_->setReadOnly(true);
    view_->setMaximumBlockCount(kMaxLines);
    view_->setLineWrapMode(QPlainTextEdit::NoWrap);
    view_->setFont(QFont(QStringLiteral("Monospace"), 9));
    v->addWidget(view_, 1);
    auto *h = new QHBoxLayout;
    copy_ = new QPushButton(ListaTraducao(6106));
    copy_->setProperty(kTagProperty, 6106);
    copy_->setObjectName("btnLogCopy");
    open_ = new QPushButton(ListaTraducao(6107));
    open_->setProperty(kTagProperty, 6107);
    open_->setObjectName("btnLogOpen");
    h->addWidget(copy_);
    h->addWidget(open_);
    h->addStretch();
    v->addLayout(h);
    connect(copy_, &QPushButton::clicked, this, [this] { QApplication::clipboard()->setText(text()); });
    openFile = [](const QString &path) { QDesktopServices::openUrl(QUrl::fromLocalFile(path)); };
    connect(open_, &QPushButton::clicked, this, [this] {
        const QString path = log::currentFile();
        if (path.isEmpty() || !QFileInfo::exists(path)) {
            addLine('W', QStringLiteral("No log file yet: %1").arg(path.isEmpty() ? QStringLiteral("no profile open") : path));
            return;
        }
        if (openFile)
            openFile(path);
    });
}

void LogPanel::addLine(char level, const QString &text, const QString &stamp)
{
    // The same text from the status bar and from the log arrives twice; one line is enough.
    if (text == lastText_)
        return;
    lastText_ = text;
    const QString time = (stamp.isEmpty() ? Clock::now().toString("yyyy-MM-dd HH:mm:ss.zzz") : stamp).mid(11, 8);
    const char *colour = level == 'E' ? "#c00000" : level == 'W' ? "#b36b00" : "#202020";
    QScrollBar *bar = view_->verticalScrollBar();
    const bool atEnd = bar->value() == bar->maximum();
    view_->appendHtml(QStringLiteral("<span style=\"color:%1\">%2 %3</span>")
                          .arg(QLatin1String(colour), time, text.toHtmlEscaped()));
    if (atEnd)
        bar->setValue(bar->maximum());
}

int LogPanel::lineCount() const
{
    const int n = view_->document()->blockCount();
    return view_->document()->isEmpty() ? 0 : n;
}

QString LogPanel::text() const { return view_->toPlainText(); }

} // namespace qv::ui
