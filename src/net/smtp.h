#pragma once
// Sending one mail with an attached picture over SMTP, always encrypted: STARTTLS on a plain
// connection or TLS from the first byte, with the server's certificate checked. A server that
// offers no encryption is refused rather than sent a password in the clear.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

class QSslSocket;
class QTimer;

namespace qv::net {

enum class SmtpSecurity { StartTls, ImplicitTls };

struct SmtpAccount {
    QString host;
    quint16 port = 587;
    SmtpSecurity security = SmtpSecurity::StartTls;
    QString user;     // empty: the server takes mail without a login
    QString password; // from the secret store, never from the settings
    QString sender;   // the From address (the user when empty)
    QString caFile;   // extra certificates to trust (PEM), beside the system's
    int timeoutMs = 60000;
};

struct MailMessage {
    QString to;
    QString subject;
    QString body;
    QString attachment; // path of a file to attach (a JPEG picture here)
};

// The message as it goes over the wire (headers, text part, base64 attachment), lines ending CRLF.
QByteArray composeMessage(const QString &from, const MailMessage &mail, QString *error = nullptr);

// One send, driven by the event loop; finished() is emitted exactly once.
class SmtpSender : public QObject
{
    Q_OBJECT
public:
    explicit SmtpSender(QObject *parent = nullptr);
    ~SmtpSender() override;
    void send(const SmtpAccount &account, const MailMessage &mail);

Q_SIGNALS:
    void finished(bool ok, const QString &error);

private:
    enum class Stage { Greeting, Ehlo, StartTls, EhloAgain, Auth, MailFrom, RcptTo, Data, Body, Quit, Done };
    void onReadable();
    void onReply(int code, const QStringList &lines);
    void sendLine(const QByteArray &line);
    void afterEhlo(const QStringList &lines);
    void fail(const QString &why);
    void succeed();

    std::unique_ptr<QSslSocket> socket_;
    QTimer *timer_ = nullptr;
    SmtpAccount account_;
    QByteArray message_, from_, to_;
    QByteArray buffer_;
    QStringList replyLines_;
    Stage stage_ = Stage::Greeting;
    bool encrypted_ = false;
    bool done_ = false;
};

struct SendResult {
    bool ok = false;
    QString error;
};

// Sends and waits for the end while the event loop keeps running (the window and timers stay live).
SendResult sendMail(const SmtpAccount &account, const MailMessage &mail);

} // namespace qv::net
