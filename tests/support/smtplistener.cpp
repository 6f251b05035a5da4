#include "support/smtplistener.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSemaphore>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>

namespace qvtest {

namespace {

// One client: SMTP commands line by line, then the message data up to the lone dot.
class Session : public QObject
{
public:
    Session(SmtpListener &owner, QSslSocket *socket, const QSslConfiguration &tls)
        : owner_(owner), socket_(socket), tls_(tls)
    {
        socket_->setParent(this);
        socket_->setSslConfiguration(tls_);
        connect(socket_, &QSslSocket::readyRead, this, [this] { read(); });
        connect(socket_, &QSslSocket::disconnected, this, &QObject::deleteLater);
        connect(socket_, &QSslSocket::encrypted, this, [this] {
            if (owner_.options().mode == SmtpListener::Mode::ImplicitTls)
                say("220 localhost ESMTP test");
        });
        connect(socket_, &QSslSocket::sslErrors, this, [this](const QList<QSslError> &) { socket_->abort(); });
        if (owner_.options().mode == SmtpListener::Mode::ImplicitTls)
            socket_->startServerEncryption();
        else
            say("220 localhost ESMTP test");
    }

private:
    void say(const QByteArray &line) { socket_->write(line + "\r\n"); }
    void read()
    {
        buffer_ += socket_->readAll();
        qsizetype end;
        while ((end = buffer_.indexOf("\r\n")) >= 0) {
            const QByteArray line = buffer_.left(end);
            buffer_.remove(0, end + 2);
            if (inData_) {
                if (line == ".") {
                    inData_ = false;
                    owner_.accept(data_);
                    data_.clear();
                    say("250 queued");
                } else {
                    data_ += (line.startsWith("..") ? line.mid(1) : line) + "\r\n";
                }
                continue;
            }
            command(line);
        }
    }
    void command(const QByteArray &line)
    {
        const bool encrypted = socket_->isEncrypted();
        owner_.record(QString::fromUtf8(line), encrypted);
        const QByteArray verb = line.split(' ').value(0).toUpper();
        const SmtpListener::Options &o = owner_.options();
        if (verb == "EHLO") {
            QByteArray reply = "250-localhost\r\n";
            if (o.mode == SmtpListener::Mode::StartTls && !encrypted)
                reply += "250-STARTTLS\r\n";
            reply += "250-AUTH PLAIN LOGIN\r\n250 8BITMIME";
            say(reply);
        } else if (verb == "STARTTLS" && o.mode == SmtpListener::Mode::StartTls && !encrypted) {
            say("220 go ahead");
            socket_->startServerEncryption();
        } else if (verb == "AUTH") {
            const QByteArray want = QByteArray(1, '\0') + o.user.toUtf8() + QByteArray(1, '\0') + o.password.toUtf8();
            authed_ = line.split(' ').value(2) == want.toBase64();
            say(authed_ ? "235 ok" : "535 bad login");
        } else if (verb == "MAIL") {
            say(o.user.isEmpty() || authed_ ? "250 ok" : "530 login first");
        } else if (verb == "RCPT") {
            say("250 ok");
        } else if (verb == "DATA") {
            inData_ = true;
            say("354 go on");
        } else if (verb == "QUIT") {
            say("221 bye");
            socket_->disconnectFromHost();
        } else {
            say("502 not here");
        }
    }

    SmtpListener &owner_;
    QSslSocket *socket_;
    QSslConfiguration tls_;
    QByteArray buffer_, data_;
    bool inData_ = false;
    bool authed_ = false;
};

class Server : public QTcpServer
{
public:
    Server(SmtpListener &owner, const QSslConfiguration &tls) : owner_(owner), tls_(tls) {}

protected:
    void incomingConnection(qintptr handle) override
    {
        auto *socket = new QSslSocket;
        if (!socket->setSocketDescriptor(handle)) {
            delete socket;
            return;
        }
        new Session(owner_, socket, tls_);
    }

private:
    SmtpListener &owner_;
    QSslConfiguration tls_;
};

QSslConfiguration serverTls(const SmtpListener::Options &o)
{
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    QFile cert(o.certFile), key(o.keyFile);
    if (cert.open(QIODevice::ReadOnly))
        tls.setLocalCertificate(QSslCertificate(&cert, QSsl::Pem));
    if (key.open(QIODevice::ReadOnly))
        tls.setPrivateKey(QSslKey(&key, QSsl::Rsa, QSsl::Pem));
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    return tls;
}

} // namespace

class SmtpListener::Thread : public QThread
{
public:
    explicit Thread(SmtpListener &owner) : owner_(owner) {}
    quint16 port = 0;
    QSemaphore ready;

protected:
    void run() override
    {
        Server server(owner_, serverTls(owner_.options()));
        if (server.listen(QHostAddress::LocalHost, 0))
            port = server.serverPort();
        ready.release();
        if (port)
            exec();
    }

private:
    SmtpListener &owner_;
};

SmtpListener::SmtpListener() = default;

SmtpListener::~SmtpListener()
{
    if (thread_) {
        thread_->quit();
        thread_->wait();
    }
}

bool SmtpListener::start(const Options &options)
{
    options_ = options;
    thread_ = std::make_unique<Thread>(*this);
    thread_->start();
    thread_->ready.acquire();
    port_ = thread_->port;
    return port_ != 0;
}

void SmtpListener::record(const QString &command, bool encrypted)
{
    QMutexLocker lock(&mutex_);
    commands_ << command;
    if (!encrypted)
        plain_ << command;
}

void SmtpListener::accept(const QByteArray &message)
{
    QMutexLocker lock(&mutex_);
    messages_ << message;
}

QList<QByteArray> SmtpListener::messages() const
{
    QMutexLocker lock(&mutex_);
    return messages_;
}

QStringList SmtpListener::commands() const
{
    QMutexLocker lock(&mutex_);
    return commands_;
}

QStringList SmtpListener::plainCommands() const
{
    QMutexLocker lock(&mutex_);
    return plain_;
}

bool SmtpListener::waitForMessages(int count, int timeoutMs) const
{
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        if (messages().size() >= count)
            return true;
        QThread::msleep(20);
    }
    return messages().size() >= count;
}

} // namespace qvtest
