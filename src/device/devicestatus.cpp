#include "device/devicestatus.h"

#include "core/log.h"

namespace qv {

DeviceEvents &DeviceEvents::instance()
{
    static DeviceEvents events;
    return events;
}

void DeviceEvents::setStatus(const QString &text)
{
    Q_EMIT status(text);
}

void DeviceEvents::reportError(const QString &key, const QString &text)
{
    log::once(key + QLatin1Char('|') + text, text);
    Q_EMIT status(text);
}

void UserPrompts::tell(const QString &text) const
{
    log::info(text);
    if (inform)
        inform(text);
}

bool UserPrompts::ask(const QString &text) const
{
    log::info(text);
    return askYesNo ? askYesNo(text) : false;
}

} // namespace qv
