// The mail password's store on a real desktop keyring: each case runs this program again inside a
// private session bus (dbus-run-session), with a gnome-keyring unlocked for it or with none, so the
// keyring never outlives the case and the user's own keyring is never touched. Where the machine
// has no session bus tools or no keyring daemon the cases are skipped, saying why.
#include "platform/secretstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

using qv::platform::openSecretStore;

namespace {

const QString kKey = QStringLiteral("smtp:me@example.net@mail.example.net");
const QString kOtherKey = QStringLiteral("smtp:you@example.net@mail.example.net");

// What the keyring holds under the store's attribute, read by libsecret's own tool (empty when it
// is not installed: the check is then left out).
QString keyringHolds(const QString &key)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("secret-tool"));
    if (tool.isEmpty())
        return {};
    QProcess p;
    p.start(tool, {QStringLiteral("lookup"), QStringLiteral("account"), key});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList filesIn(const QString &dir) { return QDir(dir).entryList(QDir::Files); }

struct Session {
    int exitCode = -1;
    QString output;
};

// Runs the named child case of this program inside a new session bus; with a keyring password the
// keyring daemon is started and its login keyring unlocked (made) with it first. The password goes
// through standard input, never the command line.
Session runInSession(const QString &childCase, const QString &keyringPassword, const QString &home)
{
    const QString script = QStringLiteral(
        "if [ -n \"$QV_TEST_KEYRING\" ]; then gnome-keyring-daemon --unlock --components=secrets >/dev/null || exit 97; fi\n"
        "exec \"$@\"");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *dir : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString path = home + QLatin1Char('/') + QLatin1String(dir);
        QDir().mkpath(path);
        ::chmod(QFile::encodeName(path).constData(), 0700);
        env.insert(QLatin1String(dir), path);
    }
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    env.remove(QStringLiteral("DISPLAY")); // no prompt window may open
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (!keyringPassword.isEmpty())
        env.insert(QStringLiteral("QV_TEST_KEYRING"), QStringLiteral("1"));
    env.insert(QStringLiteral("QV_TEST_SECRETS_DIR"), home + QStringLiteral("/secrets"));

    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("dbus-run-session"),
            {QStringLiteral("--"), QStringLiteral("/bin/sh"), QStringLiteral("-c"), script, QStringLiteral("sh"),
             QCoreApplication::applicationFilePath(), QStringLiteral("--gtest_also_run_disabled_tests"),
             QStringLiteral("--gtest_filter=") + childCase});
    if (!p.waitForStarted(30000))
        return {};
    p.write(keyringPassword.toUtf8());
    p.closeWriteChannel();
    if (!p.waitForFinished(180000)) {
        p.kill();
        p.waitForFinished(5000);
        return {-1, QString::fromUtf8(p.readAll()) + QStringLiteral("\n(no end within 180 s)")};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAll())};
}

// The reason to skip the keyring cases on this machine, or nothing.
QString missingTools(bool keyring)
{
    if (!qv::platform::secretServiceSupported())
        return QStringLiteral("this build has no Secret Service support (libsecret-1 missing at build or run time)");
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-run-session")).isEmpty())
        return QStringLiteral("no dbus-run-session on this machine (package dbus-daemon)");
    if (keyring && QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")).isEmpty())
        return QStringLiteral("no gnome-keyring-daemon on this machine (package gnome-keyring)");
    return {};
}

void expectChildPassed(const Session &s)
{
    EXPECT_EQ(s.exitCode, 0) << qPrintable(s.output);
    EXPECT_TRUE(s.output.contains(QStringLiteral("[  PASSED  ] 1 test"))) << qPrintable(s.output);
}

} // namespace

TEST(SecretStoreKeyring, StoresReadsReplacesAndRemovesInTheDesktopKeyring)
{
    if (const QString why = missingTools(true); !why.isEmpty())
        GTEST_SKIP() << qPrintable(why);
    QTemporaryDir home;
    const Session s = runInSession(QStringLiteral("DISABLED_InSession.KeyringHoldsThePassword"),
                                   QStringLiteral("keyring-pass"), home.path());
    if (s.exitCode == 97)
        GTEST_SKIP() << "gnome-keyring-daemon did not unlock a keyring here: " << qPrintable(s.output);
    expectChildPassed(s);
}

TEST(SecretStoreKeyring, WithoutAKeyringThePrivateFileIsUsed)
{
    // No session bus at all: the file, at once.
    {
        const QByteArray bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        QTemporaryDir dir;
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
        auto store = openSecretStore(dir.filePath("secrets"));
        EXPECT_FALSE(store->isDesktopStore());
        EXPECT_TRUE(store->where().contains("only your user account can read")) << qPrintable(store->where());
        if (!bus.isEmpty())
            qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
        if (!runtime.isEmpty())
            qputenv("XDG_RUNTIME_DIR", runtime);
    }
    // A session bus whose keyring service (if any is installed, it is started on demand) has no
    // keyring to keep the password in.
    if (const QString why = missingTools(false); !why.isEmpty())
        GTEST_SKIP() << qPrintable(why);
    QTemporaryDir home;
    expectChildPassed(runInSession(QStringLiteral("DISABLED_InSession.NoKeyringMeansThePrivateFile"), QString(),
                                   home.path()));
}

// ---- the child cases, run only inside the session the cases above make

TEST(DISABLED_InSession, KeyringHoldsThePassword)
{
    const QString fallback = qEnvironmentVariable("QV_TEST_SECRETS_DIR");
    ASSERT_FALSE(fallback.isEmpty());
    auto store = openSecretStore(fallback);
    ASSERT_TRUE(store->isDesktopStore()) << "an unlocked keyring was not used";
    EXPECT_EQ(store->where(), QStringLiteral("The password is kept in the desktop's keyring."));

    QString error;
    EXPECT_FALSE(store->lookup(kKey, &error).has_value());
    EXPECT_TRUE(error.isEmpty()) << qPrintable(error) << " (a missing password is no failure)";

    ASSERT_TRUE(store->store(kKey, QStringLiteral("pässwörd 1"), &error)) << qPrintable(error);
    EXPECT_EQ(store->lookup(kKey).value_or(QString()), QStringLiteral("pässwörd 1"));
    if (const QString held = keyringHolds(kKey); !held.isNull())
        EXPECT_EQ(held, QStringLiteral("pässwörd 1")) << "not in the keyring under the account attribute";
    EXPECT_TRUE(filesIn(fallback).isEmpty()) << "the password also went to the private file";

    // A second save replaces it; another account's password is kept apart.
    ASSERT_TRUE(store->store(kKey, QStringLiteral("second"), &error)) << qPrintable(error);
    ASSERT_TRUE(store->store(kOtherKey, QStringLiteral("other"), &error)) << qPrintable(error);
    EXPECT_EQ(store->lookup(kKey).value_or(QString()), QStringLiteral("second"));

    // An empty password removes only its own account's.
    ASSERT_TRUE(store->store(kKey, QString(), &error)) << qPrintable(error);
    EXPECT_FALSE(store->lookup(kKey, &error).has_value());
    EXPECT_TRUE(error.isEmpty()) << qPrintable(error);

    // The store opened afresh (as the mail's send does) finds what was kept.
    EXPECT_EQ(openSecretStore(fallback)->lookup(kOtherKey).value_or(QString()), QStringLiteral("other"));
}

TEST(DISABLED_InSession, NoKeyringMeansThePrivateFile)
{
    const QString fallback = qEnvironmentVariable("QV_TEST_SECRETS_DIR");
    ASSERT_FALSE(fallback.isEmpty());
    auto store = openSecretStore(fallback);
    ASSERT_FALSE(store->isDesktopStore()) << "a keyring that cannot keep the password was chosen";
    EXPECT_TRUE(store->where().contains("only your user account can read")) << qPrintable(store->where());
    QString error;
    ASSERT_TRUE(store->store(kKey, QStringLiteral("pässwörd"), &error)) << qPrintable(error);
    EXPECT_EQ(store->lookup(kKey).value_or(QString()), QStringLiteral("pässwörd"));
    ASSERT_EQ(filesIn(fallback).size(), 1);
}
