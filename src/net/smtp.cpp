#include "net/smtp.h"

#include <QDateTime>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTimer>

namespace qv::net {

namespace {

// A line break in an address or header would let it add headers or commands of its own.
bool headerSafe(const QString &s) { return !s.contains(QLatin1Char('\r')) && !s.contains(QLatin1Char('\n')); }
bool addressSafe(const QString &s)
{
    return !s.isEmpty() && headerSafe(s) && !s.contains(QLatin1Char('<')) && !s.contains(QLatin1Char('>'))
           && !s.contains(QLatin1Char(' '));
}

QByteArray encodedWord(const QString &text)
{
    for (QChar c : text)
        if (c.unicode() > 126 || c.unicode() < 32)
            return "=?UTF-8?B?" + text.toUtf8().toBase64() + "?=";
    return text.toLatin1();
}

// Base64 in lines of 76 characters, as mail wants them.
QByteArray base64Lines(const QByteArray &data)
{
    const QByteArray b = data.toBase64();
    QByteArray out;
    out.reserve(b.size() + b.size() / 76 * 2 + 2);
    for (qsizetype i = 0; i < b.size(); i += 76)
        out += b.mid(i, 76) + "\r\n";
    return out;
}

QString sslErrorsText(const QList<QSslError> &errors)
{
    QStringList all;
    for (const QSslError &e : errors)
        all << e.errorString();
    return all.join(QStringLiteral("; "));
}

} // namespace

QByteArray composeMessage(const QString &from, const MailMessage &mail, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return QByteArray();
    };
    if (!addressSafe(from) || !addressSafe(mail.to))
        return fail(QStringLiteral("the sender or recipient address is not valid"));
    if (!headerSafe(mail.subject))
        return fail(QStringLiteral("the subject holds a line break"));
    QByteArray picture;
    QString name;
    if (!mail.attachment.isEmpty()) {
        QFile f(mail.attachment);
        if (!f.open(QIODevice::ReadOnly))
            return fail(QStringLiteral("cannot read the picture %1: %2").arg(mail.attachment, f.errorString()));
        picture = f.readAll();
        // Only the file's own name goes into the header, stripped of quotes.
        name = QFileInfo(mail.attachment).fileName().remove(QLatin1Char('"'));
    }
    const QByteArray boundary =
        "qv-" + QByteArray::number(QRandomGenerator::global()->generate64(), 16) + "-boundary";
    QByteArray m;
    m += "From: <" + from.toUtf8() + ">\r\n";
    m += "To: <" + mail.to.toUtf8() + ">\r\n";
    m += "Subject: " + encodedWord(mail.subject) + "\r\n";
    m += "Date: " + QDateTime::currentDateTime().toString(Qt::RFC2822Date).toLatin1() + "\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: multipart/mixed; boundary=\"" + boundary + "\"\r\n\r\n";
    m += "--" + boundary + "\r\n";
    m += "Content-Type: text/plain; charset=UTF-8\r\nContent-Transfer-Encoding: base64\r\n\r\n";
    m += base64Lines(mail.body.toUtf8());
    if (!mail.attachment.isEmpty()) {
        const QByteArray type = name.endsWith(QLatin1String(".png"), Qt::CaseInsensitive) ? "image/png" : "image/jpeg";
        m += "--" + boundary + "\r\n";
        m += "Content-Type: " + type + "; name=\"" + encodedWord(name) + "\"\r\n";
        m += "Content-Disposition: attachment; filename=\"" + encodedWord(name) + "\"\r\n";
        m += "Content-Transfer-Encoding: base64\r\n\r\n";
        m += base64Lines(picture);
    }
    m += "--" + boundary + "--\r\n";
    return m;
}

SmtpSender::SmtpSender(QObject *parent) : QObject(parent) {}

SmtpSender::~SmtpSender()
{
    if (socket_)
        socket_->disconnect(this);
}

void SmtpSender::send(const SmtpAccount &account, const MailMessage &mail)
{
    account_ = account;
    const QString from = account.sender.isEmpty() ? account.user : account.sender;
    QString error;
    message_ = composeMessage(from, mail, &error);
    if (message_.isEmpty())
        return fail(error);
    if (account.host.trimmed().isEmpty() || account.port == 0)
        return fail(QStringLiteral("no mail server is set"));
    from_ = from.toUtf8();
    to_ = mail.to.toUtf8();
    // Dots that start a line are doubled so the text cannot end the message early.
    message_.replace("\r\n.", "\r\n..");
    if (message_.startsWith('.'))
        message_.prepend('.');

    socket_ = std::make_unique<QSslSocket>();
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    tls.setProtocol(QSsl::SecureProtocols);
    if (!account.caFile.isEmpty()) {
        const QList<QSslCertificate> extra = QSslCertificate::fromPath(account.caFile, QSsl::Pem);
        if (extra.isEmpty())
            return fail(QStringLiteral("no certificate could be read from %1").arg(account.caFile));
        tls.addCaCertificates(extra);
    }
    socket_->setSslConfiguration(tls);
    socket_->setPeerVerifyName(account.host);

    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    connect(timer_, &QTimer::timeout, this, [this] {
        fail(QStringLiteral("the mail server did not answer within %1 s").arg(account_.timeoutMs / 1000));
    });
    timer_->start(account.timeoutMs);

    connect(socket_.get(), &QSslSocket::readyRead, this, &SmtpSender::onReadable);
    connect(socket_.get(), &QSslSocket::sslErrors, this, [this](const QList<QSslError> &errors) {
        fail(QStringLiteral("the mail server's certificate is not trusted: ") + sslErrorsText(errors));
    });
    connect(socket_.get(), &QSslSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        fail(QStringLiteral("connection to the mail server failed: ") + socket_->errorString());
    });
    connect(socket_.get(), &QSslSocket::encrypted, this, [this] {
        encrypted_ = true;
        if (stage_ == Stage::StartTls) {
            stage_ = Stage::EhloAgain;
            sendLine("EHLO localhost");
        }
    });
    stage_ = Stage::Greeting;
    if (account.security == SmtpSecurity::ImplicitTls)
        socket_->connectToHostEncrypted(account.host, account.port);
    else
        socket_->connectToHost(account.host, account.port);
}

void SmtpSender::sendLine(const QByteArray &line) { socket_->write(line + "\r\n"); }

void SmtpSender::onReadable()
{
    buffer_ += socket_->readAll();
    qsizetype end;
    while (!done_ && (end = buffer_.indexOf("\r\n")) >= 0) {
        const QByteArray line = buffer_.left(end);
        buffer_.remove(0, end + 2);
        if (line.size() < 3)
            return fail(QStringLiteral("the mail server's answer is not SMTP"));
        bool isNumber = false;
        const int code = line.left(3).toInt(&isNumber);
        if (!isNumber)
            return fail(QStringLiteral("the mail server's answer is not SMTP"));
        replyLines_ << QString::fromUtf8(line.mid(4));
        if (line.size() > 3 && line.at(3) == '-')
            continue;
        const QStringList lines = replyLines_;
        replyLines_.clear();
        onReply(code, lines);
    }
}

void SmtpSender::afterEhlo(const QStringList &lines)
{
    if (!encrypted_) {
        // Nothing but the switch to TLS is said on a plain connection.
        bool offers = false;
        for (const QString &l : lines)
            offers = offers || l.trimmed().compare(QLatin1String("STARTTLS"), Qt::CaseInsensitive) == 0;
        if (!offers)
            return fail(QStringLiteral("the mail server offers no encryption (STARTTLS); the mail is not sent"));
        stage_ = Stage::StartTls;
        sendLine("STARTTLS");
        return;
    }
    if (!account_.user.isEmpty()) {
        bool plain = false;
        for (const QString &l : lines)
            if (l.startsWith(QLatin1String("AUTH"), Qt::CaseInsensitive))
                plain = plain || l.split(QRegularExpression(QStringLiteral("[\\s=]+"))).contains(QStringLiteral("PLAIN"), Qt::CaseInsensitive);
        if (!plain)
            return fail(QStringLiteral("the mail server offers no password login (AUTH PLAIN)"));
        stage_ = Stage::Auth;
        const QByteArray token = QByteArray(1, '\0') + account_.user.toUtf8() + QByteArray(1, '\0') + account_.password.toUtf8();
        sendLine("AUTH PLAIN " + token.toBase64());
        return;
    }
    stage_ = Stage::MailFrom;
    sendLine("MAIL FROM:<" + from_ + ">");
}

void SmtpSender::onReply(int code, const QStringList &lines)
{
    const QString said = QString::number(code) + QLatin1Char(' ') + lines.value(lines.size() - 1);
    switch (stage_) {
    case Stage::Greeting:
        if (code != 220)
            return fail(QStringLiteral("the mail server refused the connection: ") + said);
        stage_ = Stage::Ehlo;
        sendLine("EHLO localhost");
        return;
    case Stage::Ehlo:
    case Stage::EhloAgain:
        if (code != 250)
            return fail(QStringLiteral("the mail server refused EHLO: ") + said);
        return afterEhlo(lines);
    case Stage::StartTls:
        if (code != 220)
            return fail(QStringLiteral("the mail server refused STARTTLS: ") + said);
        socket_->startClientEncryption();
        return;
    case Stage::Auth:
        if (code != 235)
            return fail(QStringLiteral("the mail server refused the login: ") + said);
        stage_ = Stage::MailFrom;
        sendLine("MAIL FROM:<" + from_ + ">");
        return;
    case Stage::MailFrom:
        if (code != 250)
            return fail(QStringLiteral("the mail server refused the sender: ") + said);
        stage_ = Stage::RcptTo;
        sendLine("RCPT TO:<" + to_ + ">");
        return;
    case Stage::RcptTo:
        if (code != 250 && code != 251)
            return fail(QStringLiteral("the mail server refused the recipient: ") + said);
        stage_ = Stage::Data;
        sendLine("DATA");
        return;
    case Stage::Data:
        if (code != 354)
            return fail(QStringLiteral("the mail server refused the message: ") + said);
        stage_ = Stage::Body;
        socket_->write(message_ + ".\r\n");
        return;
    case Stage::Body:
        if (code != 250)
            return fail(QStringLiteral("the mail server refused the message: ") + said);
        stage_ = Stage::Quit;
        sendLine("QUIT");
        return succeed();
    case Stage::Quit:
    case Stage::Done:
        return;
    }
}

void SmtpSender::fail(const QString &why)
{
    if (done_)
        return;
    done_ = true;
    stage_ = Stage::Done;
    if (timer_)
        timer_->stop();
    if (socket_) {
        socket_->disconnect(this);
        socket_->abort();
    }
    Q_EMIT finished(false, why);
}

void SmtpSender::succeed()
{
    if (done_)
        return;
    done_ = true;
    if (timer_)
        timer_->stop();
    socket_->disconnect(this);
    socket_->flush();
    socket_->disconnectFromHost();
    Q_EMIT finished(true, {});
}

SendResult sendMail(const SmtpAccount &account, const MailMessage &mail)
{
    // Left as it is when the program quits while the mail is on its way.
    SendResult result{false, QStringLiteral("the program ended before the mail was sent")};
    bool over = false;
    QEventLoop loop;
    SmtpSender sender;
    QObject::connect(&sender, &SmtpSender::finished, &loop, [&](bool ok, const QString &error) {
        result = {ok, error};
        over = true;
        loop.quit();
    });
    sender.send(account, mail);
    if (!over)
        loop.exec();
    return result;
}

} // namespace qv::net
