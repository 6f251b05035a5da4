#pragma once
// Where account passwords live: never in the settings file or a log. On a Linux desktop that is the
// freedesktop Secret Service (through libsecret, loaded at run time so the program also runs where
// it is missing); elsewhere a file per secret that only the user may read (mode 0600).
#include <QString>
#include <memory>
#include <optional>

namespace qv::platform {

class SecretStore
{
public:
    virtual ~SecretStore() = default;
    // Stores (or replaces) the secret under key; an empty secret removes it.
    virtual bool store(const QString &key, const QString &secret, QString *error = nullptr) = 0;
    // The secret, or nothing when none is stored (error tells a failure from a missing one).
    virtual std::optional<QString> lookup(const QString &key, QString *error = nullptr) = 0;
    // True for the desktop's keyring, false for the private file.
    virtual bool isDesktopStore() const = 0;
    // One sentence for the window: where the secret is kept.
    virtual QString where() const = 0;
};

// The Secret Service when libsecret loads and a session bus answers, else the private files in
// fallbackDir (created with mode 0700 when missing).
std::unique_ptr<SecretStore> openSecretStore(const QString &fallbackDir);
// True when this build can speak to the Secret Service (libsecret was there at build time and loads
// now); whether a keyring answers is only known when the store is opened.
bool secretServiceSupported();
// The private files alone (tests, and desktops without a keyring).
std::unique_ptr<SecretStore> openFileSecretStore(const QString &dir);

} // namespace qv::platform
