#include "ui/live/notifier.h"

#include "core/clock.h"
#include "core/log.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSystemTrayIcon>
#include <QUrl>

namespace qv::ui {

Notifier::Notifier(QObject *parent) : QObject(parent)
{
    desktop = [this](const QString &title, const QString &body) { showOnDesktop(title, body); };
}

void Notifier::notify(const QString &event, const QString &why, const QString &text, const QString &webhookUrl,
                      const QString &device)
{
    const QString title = event == QLatin1String("error")    ? QStringLiteral("Quorvantix: error")
                          : event == QLatin1String("finish") ? QStringLiteral("Quorvantix: run finished")
                                                             : QStringLiteral("Quorvantix: run stopped");
    if (desktop)
        desktop(title, text);
    if (webhookUrl.trimmed().isEmpty())
        return;
    QJsonObject o;
    o.insert("event", event);
    o.insert("why", why);
    o.insert("text", text);
    o.insert("device", device);
    o.insert("time", Clock::now().toString(Qt::ISODate));
    post(webhookUrl.trimmed(), QJsonDocument(o).toJson(QJsonDocument::Compact));
}

void Notifier::showOnDesktop(const QString &title, const QString &body)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (bus.isConnected()) {
        QDBusInterface service(QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("/org/freedesktop/Notifications"),
                               QStringLiteral("org.freedesktop.Notifications"), bus);
        if (service.isValid()) {
            const QDBusReply<uint> reply = service.call(QStringLiteral("Notify"), QStringLiteral("Quorvantix"), uint(0),
                                                        QString(), title, body, QStringList(), QVariantMap(), int(-1));
            if (reply.isValid())
                return;
        }
    }
    if (tray_ && QSystemTrayIcon::isSystemTrayAvailable() && QSystemTrayIcon::supportsMessages()) {
        tray_->showMessage(title, body);
        return;
    }
    log::info(QStringLiteral("No desktop notification service: %1: %2").arg(title, body));
}

void Notifier::post(const QString &url, const QByteArray &json)
{
    const QUrl target(url);
    if (!target.isValid() || (target.scheme() != QLatin1String("http") && target.scheme() != QLatin1String("https"))) {
        const QString error = QStringLiteral("Webhook not sent: \"%1\" is not an http(s) address").arg(url);
        log::warning(error);
        Q_EMIT webhookDone(error);
        return;
    }
    if (!net_)
        net_ = new QNetworkAccessManager(this);
    QNetworkRequest request(target);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    request.setTransferTimeout(15000);
    QNetworkReply *reply = net_->post(request, json);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        reply->deleteLater();
        QString error;
        if (reply->error() != QNetworkReply::NoError)
            error = QStringLiteral("Webhook failed: %1").arg(reply->errorString());
        if (!error.isEmpty())
            log::warning(error);
        Q_EMIT webhookDone(error);
    });
}

} // namespace qv::ui
