#include "platform/secretstore.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef QV_HAVE_LIBSECRET
#include <dlfcn.h>
// glib's headers use the word Qt defines as a macro; this file needs no signals of its own.
#undef signals
#include <libsecret/secret.h>
#endif

namespace qv::platform {

namespace {

QString osError() { return QString::fromLocal8Bit(std::strerror(errno)); }

// ---- one private file per secret

class FileSecretStore final : public SecretStore
{
public:
    explicit FileSecretStore(QString dir) : dir_(QDir::cleanPath(std::move(dir))) {}

    bool store(const QString &key, const QString &secret, QString *error) override
    {
        if (!ensureDir(error))
            return false;
        const QByteArray path = QFile::encodeName(fileFor(key));
        if (secret.isEmpty()) {
            if (::unlink(path.constData()) != 0 && errno != ENOENT)
                return fail(error, QStringLiteral("cannot remove the password file: ") + osError());
            return true;
        }
        // Written beside and renamed, created 0600 from the start so no other user can ever read it.
        const QByteArray tmp = path + ".new";
        ::unlink(tmp.constData());
        const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0)
            return fail(error, QStringLiteral("cannot write the password file: ") + osError());
        const QByteArray data = secret.toUtf8();
        bool ok = ::fchmod(fd, 0600) == 0 && ::write(fd, data.constData(), size_t(data.size())) == data.size()
                  && ::fsync(fd) == 0;
        ok = ::close(fd) == 0 && ok;
        if (!ok || ::rename(tmp.constData(), path.constData()) != 0) {
            const QString why = osError();
            ::unlink(tmp.constData());
            return fail(error, QStringLiteral("cannot write the password file: ") + why);
        }
        return true;
    }

    std::optional<QString> lookup(const QString &key, QString *error) override
    {
        const QByteArray path = QFile::encodeName(fileFor(key));
        struct stat st {};
        if (::stat(path.constData(), &st) != 0) {
            if (errno != ENOENT && error)
                *error = QStringLiteral("cannot read the password file: ") + osError();
            return std::nullopt;
        }
        // A copy or an editor may have widened the mode: it is narrowed again before use.
        if ((st.st_mode & 077) != 0)
            ::chmod(path.constData(), 0600);
        QFile f(QFile::decodeName(path));
        if (!f.open(QIODevice::ReadOnly)) {
            if (error)
                *error = QStringLiteral("cannot read the password file: ") + f.errorString();
            return std::nullopt;
        }
        return QString::fromUtf8(f.readAll());
    }

    bool isDesktopStore() const override { return false; }
    QString where() const override
    {
        return QStringLiteral("No desktop keyring was found: the password is kept in a file under %1 that only "
                              "your user account can read.")
            .arg(QDir::toNativeSeparators(dir_));
    }

private:
    // The key is hashed so no name typed by the user ever becomes part of a path.
    QString fileFor(const QString &key) const
    {
        return dir_ + QLatin1Char('/')
               + QString::fromLatin1(QCryptographicHash::hash(key.toUtf8(), QCryptographicHash::Sha256).toHex());
    }
    bool ensureDir(QString *error) const
    {
        if (!QDir().mkpath(dir_))
            return fail(error, QStringLiteral("cannot create the folder ") + dir_);
        ::chmod(QFile::encodeName(dir_).constData(), 0700);
        return true;
    }
    static bool fail(QString *error, const QString &why)
    {
        if (error)
            *error = why;
        return false;
    }

    QString dir_;
};

#ifdef QV_HAVE_LIBSECRET
// ---- the freedesktop Secret Service, through libsecret loaded at run time

const SecretSchema *schema()
{
    static const SecretSchema s = {"org.quorvantix.Password",
                                   SECRET_SCHEMA_NONE,
                                   {{"account", SECRET_SCHEMA_ATTRIBUTE_STRING}, {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                   0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &s;
}

struct LibSecret {
    decltype(&secret_password_store_sync) storeSync = nullptr;
    decltype(&secret_password_lookup_sync) lookupSync = nullptr;
    decltype(&secret_password_clear_sync) clearSync = nullptr;
    decltype(&secret_password_free) passwordFree = nullptr;
    decltype(&g_error_free) errorFree = nullptr;
    decltype(&secret_service_get_sync) serviceGet = nullptr;
    decltype(&secret_collection_for_alias_sync) collectionForAlias = nullptr;
    decltype(&g_object_unref) objectUnref = nullptr;

    static const LibSecret *load()
    {
        static const LibSecret lib = [] {
            LibSecret l;
            void *h = ::dlopen("libsecret-1.so.0", RTLD_NOW | RTLD_LOCAL);
            if (!h)
                return l;
            l.storeSync = reinterpret_cast<decltype(l.storeSync)>(::dlsym(h, "secret_password_store_sync"));
            l.lookupSync = reinterpret_cast<decltype(l.lookupSync)>(::dlsym(h, "secret_password_lookup_sync"));
            l.clearSync = reinterpret_cast<decltype(l.clearSync)>(::dlsym(h, "secret_password_clear_sync"));
            l.passwordFree = reinterpret_cast<decltype(l.passwordFree)>(::dlsym(h, "secret_password_free"));
            l.errorFree = reinterpret_cast<decltype(l.errorFree)>(::dlsym(h, "g_error_free"));
            l.serviceGet = reinterpret_cast<decltype(l.serviceGet)>(::dlsym(h, "secret_service_get_sync"));
            l.collectionForAlias =
                reinterpret_cast<decltype(l.collectionForAlias)>(::dlsym(h, "secret_collection_for_alias_sync"));
            l.objectUnref = reinterpret_cast<decltype(l.objectUnref)>(::dlsym(h, "g_object_unref"));
            return l;
        }();
        return lib.storeSync && lib.lookupSync && lib.clearSync && lib.passwordFree && lib.errorFree && lib.serviceGet
                       && lib.collectionForAlias && lib.objectUnref
                   ? &lib
                   : nullptr;
    }
};

class DesktopSecretStore final : public SecretStore
{
public:
    explicit DesktopSecretStore(const LibSecret *lib) : lib_(lib) {}

    bool store(const QString &key, const QString &secret, QString *error) override
    {
        const QByteArray k = key.toUtf8();
        GError *e = nullptr;
        if (secret.isEmpty())
            lib_->clearSync(schema(), nullptr, &e, "account", k.constData(), nullptr);
        else
            lib_->storeSync(schema(), SECRET_COLLECTION_DEFAULT, ("Quorvantix: " + k).constData(),
                            secret.toUtf8().constData(), nullptr, &e, "account", k.constData(), nullptr);
        return !take(e, error);
    }

    std::optional<QString> lookup(const QString &key, QString *error) override
    {
        GError *e = nullptr;
        gchar *found = lib_->lookupSync(schema(), nullptr, &e, "account", key.toUtf8().constData(), nullptr);
        if (take(e, error) || !found)
            return std::nullopt;
        const QString secret = QString::fromUtf8(found);
        lib_->passwordFree(found);
        return secret;
    }

    // Passwords go to the default collection: a service that has none (a keyring daemon started on
    // demand with no login keyring, and no prompt to make one) would refuse every store.
    bool hasDefaultCollection(QString *error) const
    {
        GError *e = nullptr;
        SecretService *service = lib_->serviceGet(SECRET_SERVICE_NONE, nullptr, &e);
        if (take(e, error) || !service)
            return false;
        SecretCollection *collection =
            lib_->collectionForAlias(service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &e);
        const bool found = !take(e, error) && collection;
        if (collection)
            lib_->objectUnref(collection);
        lib_->objectUnref(service);
        return found;
    }

    bool isDesktopStore() const override { return true; }
    QString where() const override { return QStringLiteral("The password is kept in the desktop's keyring."); }

private:
    bool take(GError *e, QString *error) const
    {
        if (!e)
            return false;
        if (error)
            *error = QString::fromUtf8(e->message);
        lib_->errorFree(e);
        return true;
    }

    const LibSecret *lib_;
};

bool sessionBusAround()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
}
#endif

} // namespace

std::unique_ptr<SecretStore> openFileSecretStore(const QString &dir) { return std::make_unique<FileSecretStore>(dir); }

bool secretServiceSupported()
{
#ifdef QV_HAVE_LIBSECRET
    return LibSecret::load() != nullptr;
#else
    return false;
#endif
}

std::unique_ptr<SecretStore> openSecretStore(const QString &fallbackDir)
{
#ifdef QV_HAVE_LIBSECRET
    // Without a session bus libsecret would try to start one; the private file is used instead.
    if (sessionBusAround()) {
        if (const LibSecret *lib = LibSecret::load()) {
            auto desktop = std::make_unique<DesktopSecretStore>(lib);
            QString error;
            if (desktop->hasDefaultCollection(&error)) {
                desktop->lookup(QStringLiteral("quorvantix-probe"), &error);
                if (error.isEmpty())
                    return desktop;
            }
        }
    }
#endif
    return openFileSecretStore(fallbackDir);
}

} // namespace qv::platform
