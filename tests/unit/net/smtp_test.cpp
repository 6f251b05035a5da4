// The result mail against a local SMTP server: encrypted sends arrive with the picture; a server
// without encryption, an untrusted certificate or a refused login get nothing (and no password).
#include "net/smtp.h"
#include "platform/secretstore.h"
#include "support/smtplistener.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace qv::net;
using qvtest::SmtpListener;

namespace {

const QString kLocalCert = QStringLiteral(QV_TEST_DATA_MAIL "/local-cert.pem");
const QString kOtherCert = QStringLiteral(QV_TEST_DATA_MAIL "/other-cert.pem");
const QString kOtherKey = QStringLiteral(QV_TEST_DATA_MAIL "/other-key.pem");

QByteArray pictureBytes()
{
    QByteArray b("\xFF\xD8\xFF\xE0 not quite a JPEG\r\n.\r\nbut binary enough ");
    for (int i = 0; i < 300; ++i)
        b += char(i);
    return b;
}

// The attached file as the server received it.
QByteArray attachmentOf(const QByteArray &message)
{
    const qsizetype part = message.indexOf("Content-Disposition: attachment");
    if (part < 0)
        return {};
    const qsizetype start = message.indexOf("\r\n\r\n", part) + 4;
    const qsizetype end = message.indexOf("\r\n--", start);
    return QByteArray::fromBase64(message.mid(start, end - start).replace("\r\n", ""));
}

struct SendCase {
    const char *name;
    SmtpListener::Mode server;
    SmtpSecurity client;
    bool otherCertificate; // the server shows a certificate the client does not trust
    const char *password;  // what the client logs in with (the server wants "right-pass")
    bool delivered;
    const char *error; // part of the failure text
};

class Sending : public ::testing::TestWithParam<SendCase>
{};

TEST_P(Sending, OnlyEncryptedAndTrustedConnectionsCarryTheMail)
{
    const SendCase &c = GetParam();
    QTemporaryDir dir;
    const QString picture = dir.filePath("01-02-2026 10-11-12.jpg");
    {
        QFile f(picture);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pictureBytes());
    }
    SmtpListener server;
    SmtpListener::Options o;
    o.mode = c.server;
    o.user = "me@example.net";
    o.password = "right-pass";
    if (c.otherCertificate) {
        o.certFile = kOtherCert;
        o.keyFile = kOtherKey;
    }
    ASSERT_TRUE(server.start(o));

    SmtpAccount account;
    account.host = "127.0.0.1";
    account.port = server.port();
    account.security = c.client;
    account.user = "me@example.net";
    account.password = QString::fromLatin1(c.password);
    account.caFile = kLocalCert;
    account.timeoutMs = 120000;
    const SendResult r = sendMail(account, {"you@example.org", "Reroll Quorvantix",
                                            QStringLiteral("Foto do seu Monstro 5 star resultado do Reroll, PARABÉNS!!!"),
                                            picture});
    EXPECT_EQ(r.ok, c.delivered) << qPrintable(r.error);
    if (c.delivered) {
        ASSERT_EQ(server.messages().size(), 1);
        const QByteArray m = server.messages().first();
        EXPECT_EQ(attachmentOf(m), pictureBytes());
        EXPECT_TRUE(m.contains("Subject: Reroll Quorvantix\r\n"));
        EXPECT_TRUE(m.contains("To: <you@example.org>"));
        EXPECT_TRUE(m.contains("filename=\"01-02-2026 10-11-12.jpg\""));
    } else {
        EXPECT_TRUE(r.error.contains(QLatin1String(c.error))) << qPrintable(r.error);
        EXPECT_TRUE(server.messages().isEmpty());
    }
    // Whatever happened, nothing but the greeting and the switch to TLS went over a plain line.
    for (const QString &line : server.plainCommands())
        EXPECT_TRUE(line.startsWith("EHLO") || line == "STARTTLS") << qPrintable(line);
    EXPECT_FALSE(r.error.contains("right-pass") || r.error.contains("wrong-pass"));
}

INSTANTIATE_TEST_SUITE_P(
    Smtp, Sending,
    ::testing::Values(
        SendCase{"StartTlsDelivers", SmtpListener::Mode::StartTls, SmtpSecurity::StartTls, false, "right-pass", true, ""},
        SendCase{"ImplicitTlsDelivers", SmtpListener::Mode::ImplicitTls, SmtpSecurity::ImplicitTls, false, "right-pass",
                 true, ""},
        SendCase{"PlainOnlyServerIsRefused", SmtpListener::Mode::PlainOnly, SmtpSecurity::StartTls, false, "right-pass",
                 false, "offers no encryption"},
        SendCase{"UntrustedCertificateIsRefusedWithStartTls", SmtpListener::Mode::StartTls, SmtpSecurity::StartTls, true,
                 "right-pass", false, "not trusted"},
        SendCase{"UntrustedCertificateIsRefusedWithTls", SmtpListener::Mode::ImplicitTls, SmtpSecurity::ImplicitTls, true,
                 "right-pass", false, "not trusted"},
        SendCase{"WrongPasswordIsReported", SmtpListener::Mode::StartTls, SmtpSecurity::StartTls, false, "wrong-pass",
                 false, "refused the login"}),
    [](const ::testing::TestParamInfo<SendCase> &i) { return std::string(i.param.name); });

TEST(Smtp, UnsafeOrMissingPartsAreRefusedBeforeAnyConnection)
{
    QString error;
    EXPECT_TRUE(composeMessage("me@example.net", {"you@example.org\r\nBcc: x@evil.example", "s", "b", {}}, &error).isEmpty());
    EXPECT_TRUE(composeMessage("me@example.net", {"you@example.org", "s\r\nBcc: x@evil.example", "b", {}}, &error).isEmpty());
    EXPECT_TRUE(composeMessage("me@example.net", {"you@example.org", "s", "b", "/no/such/picture.jpg"}, &error).isEmpty());
    EXPECT_TRUE(error.contains("cannot read the picture"));
    // A line of the text that is a lone dot is sent doubled, so it cannot end the data early.
    SmtpListener server;
    ASSERT_TRUE(server.start({}));
    SmtpAccount account{"127.0.0.1", server.port(), SmtpSecurity::StartTls, {}, {}, "me@example.net", kLocalCert, 120000};
    const SendResult r = sendMail(account, {"you@example.org", "s", "line\n.\nmore", {}});
    ASSERT_TRUE(r.ok) << qPrintable(r.error);
    ASSERT_EQ(server.messages().size(), 1);
    EXPECT_TRUE(server.messages().first().contains("--qv-")) << "the message was cut at the dot";
    // Nothing listens on a closed port: a clear failure, no hang.
    account.port = 1;
    EXPECT_FALSE(sendMail(account, {"you@example.org", "s", "b", {}}).ok);
}

TEST(SecretFile, KeepsTheSecretReadableByTheUserOnly)
{
    QTemporaryDir dir;
    const QString where = dir.filePath("secrets");
    auto store = qv::platform::openFileSecretStore(where);
    EXPECT_FALSE(store->isDesktopStore());
    EXPECT_FALSE(store->lookup("smtp:me@example.net@mail").has_value());
    ASSERT_TRUE(store->store("smtp:me@example.net@mail", "pässword"));
    EXPECT_EQ(store->lookup("smtp:me@example.net@mail").value_or(""), QStringLiteral("pässword"));
    const QFileInfoList files = QDir(where).entryInfoList(QDir::Files);
    ASSERT_EQ(files.size(), 1);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(files[0].filePath()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    ASSERT_EQ(::stat(QFile::encodeName(where).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u) << "the folder is open to others";
    EXPECT_FALSE(files[0].fileName().contains("example")) << "the account name became a file name";
    // A copy that widened the mode is narrowed again when read.
    ::chmod(QFile::encodeName(files[0].filePath()).constData(), 0644);
    EXPECT_TRUE(store->lookup("smtp:me@example.net@mail").has_value());
    ASSERT_EQ(::stat(QFile::encodeName(files[0].filePath()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // Saving an empty password removes it.
    ASSERT_TRUE(store->store("smtp:me@example.net@mail", ""));
    EXPECT_FALSE(store->lookup("smtp:me@example.net@mail").has_value());
}

} // namespace
