#pragma once
// What a player watching (or coming back to) a run sees beside the pages: the log panel (shown by
// "Show messages in the panel"), the live picture of the last capture, the connection indicator in
// the status bar, and the notifications sent when a run stops, finishes or fails.
#include <QObject>
#include <QPointer>
#include <functional>

class QDockWidget;
class QLabel;
class QTimer;

namespace qv {
class Bot;
}

namespace qv::ui {

class TfrmMain;
class LogPanel;
class LivePreview;
class Notifier;

class LiveBinding : public QObject {
    Q_OBJECT
public:
    LiveBinding(qv::Bot &bot, TfrmMain &window, QObject *parent = nullptr);
    ~LiveBinding() override;

    LogPanel *logPanel() const { return log_; }
    QDockWidget *logDock() const { return logDock_; }
    LivePreview *preview() const { return preview_; }
    QDockWidget *previewDock() const { return previewDock_; }
    QLabel *connectionLabel() const { return connection_; }
    Notifier *notifier() const { return notifier_; }
    // Rewrites the connection indicator now (a clock does it every second).
    void refreshConnection();

private:
    void onRunEnded(const QString &why, const QString &text);

    qv::Bot &bot_;
    TfrmMain &w_;
    LogPanel *log_ = nullptr;
    QDockWidget *logDock_ = nullptr;
    LivePreview *preview_ = nullptr;
    QDockWidget *previewDock_ = nullptr;
    QLabel *connection_ = nullptr;
    Notifier *notifier_ = nullptr;
    QTimer *clock_ = nullptr;
    qint64 lastCaptureMs_ = -1;
    QString lostNotice_;
};

} // namespace qv::ui
