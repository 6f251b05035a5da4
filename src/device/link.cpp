#include "device/link.h"

#include "core/log.h"
#include "core/store.h"

namespace qv {

QString deviceLinkName(DeviceLink link)
{
    return link == DeviceLink::Socket ? QStringLiteral("socket") : QStringLiteral("process");
}

bool parseDeviceLink(const QString &text, DeviceLink *link)
{
    const QString t = text.trimmed().toLower();
    if (t == QLatin1String("socket"))
        *link = DeviceLink::Socket;
    else if (t == QLatin1String("process"))
        *link = DeviceLink::Process;
    else
        return false;
    return true;
}

DeviceLink configuredDeviceLink()
{
    const QString text = store::value(QStringLiteral("Device/link")).toString();
    DeviceLink link = kDefaultDeviceLink;
    if (!text.trimmed().isEmpty() && !parseDeviceLink(text, &link))
        log::once(QStringLiteral("device-link|") + text,
                  QStringLiteral("settings.ini: Device/link = \"%1\" is neither \"socket\" nor \"process\"; using %2")
                      .arg(text, deviceLinkName(kDefaultDeviceLink)));
    return link;
}

} // namespace qv
