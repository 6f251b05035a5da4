#include "net/mailaccount.h"

#include "core/datadir.h"

namespace qv::net {

QString mailSecretKey(const QString &user, const QString &host)
{
    return QStringLiteral("smtp:") + user.trimmed() + QLatin1Char('@') + host.trimmed().toLower();
}

std::unique_ptr<platform::SecretStore> openMailSecrets()
{
    return platform::openSecretStore(dataDir() + QStringLiteral("secrets"));
}

} // namespace qv::net
