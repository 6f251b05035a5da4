#pragma once
// A small SMTP server on 127.0.0.1 for tests, in a thread of its own (so it answers while the test
// waits on a program it started). It speaks STARTTLS, TLS from the first byte, or plain only, with
// the certificate it is given, and keeps what it was sent.
#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QThread>
#include <memory>

namespace qvtest {

class SmtpListener
{
public:
    enum class Mode { StartTls, ImplicitTls, PlainOnly };
    struct Options {
        Mode mode = Mode::StartTls;
        QString certFile = QStringLiteral(QV_TEST_DATA_MAIL "/local-cert.pem");
        QString keyFile = QStringLiteral(QV_TEST_DATA_MAIL "/local-key.pem");
        QString user;     // when set, mail is taken only after AUTH PLAIN with these
        QString password;
    };

    SmtpListener();
    ~SmtpListener();
    bool start(const Options &options); // false when the port cannot be bound
    quint16 port() const { return port_; }

    // What came in: the message data of each accepted mail, and every command line in order
    // (the line after "AUTH PLAIN" is kept as sent, for the test to check it was encrypted).
    QList<QByteArray> messages() const;
    QStringList commands() const;
    // Commands that arrived before the connection was encrypted.
    QStringList plainCommands() const;
    bool waitForMessages(int count, int timeoutMs) const;

    // Used by the server thread.
    void record(const QString &command, bool encrypted);
    void accept(const QByteArray &message);
    const Options &options() const { return options_; }

private:
    class Thread;
    Options options_;
    std::unique_ptr<Thread> thread_;
    quint16 port_ = 0;
    mutable QMutex mutex_;
    QList<QByteArray> messages_;
    QStringList commands_, plain_;
};

} // namespace qvtest
