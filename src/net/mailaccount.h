#pragma once
// The mail account's password: kept in the secret store under a key made of the account and the
// server, never in the settings.
#include "platform/secretstore.h"

#include <QString>
#include <memory>

namespace qv::net {

QString mailSecretKey(const QString &user, const QString &host);
// The desktop keyring, or the private files under the data folder's "secrets/".
std::unique_ptr<platform::SecretStore> openMailSecrets();

} // namespace qv::net
