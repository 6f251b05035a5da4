#pragma once
// Which way an engine's device commands travel.
//   Socket:  requests on the adb server's own TCP port (no process per command; raw screenshots).
//   Process: the adb program started for every command, as the program always did.
// settings.ini key "Device/link" ("socket" or "process") overrides the default for every engine.
#include <QString>

namespace qv {

enum class DeviceLink { Socket, Process };

// THE default: flip it here to make the process path the default again.
inline constexpr DeviceLink kDefaultDeviceLink = DeviceLink::Socket;

// The link settings.ini asks for, else the default. An unknown value logs once and keeps the default.
DeviceLink configuredDeviceLink();
QString deviceLinkName(DeviceLink link);
// "socket" / "process"; false for anything else.
bool parseDeviceLink(const QString &text, DeviceLink *link);

} // namespace qv
