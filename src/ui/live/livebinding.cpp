#include "ui/live/livebinding.h"

#include "ui/main/traduzir.h"
#include "core/log.h"
#include "core/translations.h"
#include "engine/bot.h"
#include "ui/live/livepreview.h"
#include "ui/live/logpanel.h"
#include "ui/live/notifier.h"
#include "ui/main/tfrmmain.h"

#include <QDockWidget>
#include <QElapsedTimer>
#include <QLabel>
#include <QMetaObject>
#include <QStatusBar>
#include <QThread>
#include <QTimer>

namespace qv::ui {
namespace {

QString phaseWord(RunPhase p)
{
    switch (p) {
    case RunPhase::Running: return ListaTraducao(6141);
    case RunPhase::Paused: return ListaTraducao(6142);
    case RunPhase::StandBy: return ListaTraducao(6143);
    case RunPhase::Stopped: break;
    }
    return ListaTraducao(6144);
}

// The notification's kind for a stop's reason: a run that ran out of work finished; one the
// program had to give up on is an error.
QString eventFor(const QString &why)
{
    if (why == QLatin1String("finished") || why == QLatin1String("empty-list") || why == QLatin1String("no-refills"))
        return QStringLiteral("finish");
    if (why == QLatin1String("device-lost") || why == QLatin1String("login-expired") || why == QLatin1String("language"))
        return QStringLiteral("error");
    return QStringLiteral("stop");
}

QElapsedTimer sinceCapture;

} // namespace

LiveBinding::LiveBinding(Bot &bot, TfrmMain &window, QObject *parent) : QObject(parent), bot_(bot), w_(window)
{
    log_ = new LogPanel;
    logDock_ = new QDockWidget(ListaTraducao(6104), &w_);
    logDock_->setProperty(kTagProperty, 6104);
    logDock_->setObjectName("dockLog");
    logDock_->setWidget(log_);
    logDock_->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    w_.addDockWidget(Qt::BottomDockWidgetArea, logDock_);

    preview_ = new LivePreview;
    previewDock_ = new QDockWidget(ListaTraducao(6105), &w_);
    previewDock_->setProperty(kTagProperty, 6105);
    previewDock_->setObjectName("dockPreview");
    previewDock_->setWidget(preview_);
    w_.addDockWidget(Qt::RightDockWidgetArea, previewDock_);

    connection_ = new QLabel;
    connection_->setObjectName("lblConnection");
    w_.statusBar()->addPermanentWidget(connection_);

    notifier_ = new Notifier(this);

    // "Show messages in the panel" shows or hides the log.
    Settings &s = bot_.settings();
    const auto showLog = [this, &s] { logDock_->setVisible(s.checked(Ctl::chkPainelMsg)); };
    showLog();
    connect(&s, &Settings::valueChanged, this, [showLog](Ctl id) {
        if (id == Ctl::chkPainelMsg)
            showLog();
    });

    QPointer<LogPanel> panel = log_;
    log::setListener([panel](char level, const QString &stamp, const QString &message) {
        if (!panel)
            return;
        if (QThread::currentThread() == panel->thread())
            panel->addLine(level, message, stamp);
        else
            QMetaObject::invokeMethod(panel.data(), [panel, level, stamp, message] {
                if (panel)
                    panel->addLine(level, message, stamp);
            }, Qt::QueuedConnection);
    });
    connect(&bot_, &Bot::statusText, log_, [this](const QString &text) { log_->addLine('I', text); });

    connect(&bot_, &Bot::captured, this, [this](const QImage &picture, int ms) {
        sinceCapture.start();
        preview_->showCapture(picture, ms);
        refreshConnection();
    });
    connect(&bot_, &Bot::matched, preview_, &LivePreview::showMatch);
    connect(&w_, &TfrmMain::translated, preview_, &LivePreview::retranslate);
    connect(&bot_, &Bot::deviceHealthChanged, this, [this](const QString &notice) {
        lostNotice_ = notice;
        refreshConnection();
    });
    connect(&bot_, &Bot::phaseChanged, this, [this](RunPhase phase) {
        // Nothing else says that the run waits for Continue.
        if (phase == RunPhase::Paused) {
            w_.setStatusText(ListaTraducao(1927));
            log::info(QStringLiteral("Run paused"));
        }
        refreshConnection();
    });
    connect(&bot_, &Bot::runEnded, this, &LiveBinding::onRunEnded);

    clock_ = new QTimer(this);
    clock_->setInterval(1000);
    connect(clock_, &QTimer::timeout, this, &LiveBinding::refreshConnection);
    clock_->start();
    refreshConnection();
}

LiveBinding::~LiveBinding() { log::setListener({}); }

void LiveBinding::refreshConnection()
{
    const QString device = bot_.session().Dispositivo.isEmpty() ? ListaTraducao(6140) : bot_.session().Dispositivo;
    QString text = device + QStringLiteral(" · ") + phaseWord(bot_.phase());
    const DeviceHealth &h = bot_.deviceHealth();
    if (!lostNotice_.isEmpty()) {
        text += QStringLiteral(" · ") + ListaTraducao(6145).arg(h.failures());
        connection_->setStyleSheet(QStringLiteral("color:#c00000"));
    } else {
        connection_->setStyleSheet(QString());
    }
    if (sinceCapture.isValid())
        text += QStringLiteral(" · ") + ListaTraducao(6146).arg(sinceCapture.elapsed() / 1000).arg(h.roundTripMs());
    else
        text += QStringLiteral(" · ") + ListaTraducao(6147);
    // How commands travel, and (on hover, the bar is narrow) what they cost lately: the typical
    // (median) capture and input round trip.
    const Controller &link = bot_.controller();
    text += QStringLiteral(" · %1").arg(link.linkName());
    connection_->setToolTip(QStringLiteral("%1 link: capture median %2 ms, input median %3 ms")
                                .arg(link.linkName())
                                .arg(link.medianMs(RoundTrip::Capture), 0, 'f', 0)
                                .arg(link.medianMs(RoundTrip::Input), 0, 'f', 0));
    connection_->setText(text);
}

void LiveBinding::onRunEnded(const QString &why, const QString &text)
{
    lostNotice_.clear();
    refreshConnection();
    notifier_->notify(eventFor(why), why, text, bot_.settings().text(Ctl::edtWebhook), bot_.session().Dispositivo);
}

} // namespace qv::ui
