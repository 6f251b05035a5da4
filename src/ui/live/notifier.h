#pragma once
// Tells the player that a run stopped, finished or failed while they were away: a desktop
// notification (the freedesktop notification service where it runs, else the tray's message)
// and, when a URL is set, an HTTP POST of a small JSON to a webhook. A webhook that fails is
// logged; it never touches the run.
#include <QObject>
#include <QString>
#include <functional>

class QNetworkAccessManager;
class QSystemTrayIcon;

namespace qv::ui {

class Notifier : public QObject {
    Q_OBJECT
public:
    explicit Notifier(QObject *parent = nullptr);

    // `event` is "stop", "finish" or "error"; `why` the one-word reason.
    void notify(const QString &event, const QString &why, const QString &text, const QString &webhookUrl,
                const QString &device);

    // Where desktop notifications go; default: the notification service, else `tray`.
    std::function<void(const QString &title, const QString &body)> desktop;
    void setTray(QSystemTrayIcon *tray) { tray_ = tray; }

Q_SIGNALS:
    // The webhook's answer: an empty error when it was accepted.
    void webhookDone(const QString &error);

private:
    void showOnDesktop(const QString &title, const QString &body);
    void post(const QString &url, const QByteArray &json);

    QNetworkAccessManager *net_ = nullptr;
    QSystemTrayIcon *tray_ = nullptr;
};

} // namespace qv::ui
