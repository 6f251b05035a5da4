#include "ui/login/devicelisting.h"

#include "device/adbrunner.h"
#include "platform/desktop.h"
#include "settings/tdm.h"

namespace qv::ui {

void DeviceListing::append(const QString &text, const QString &device, const QString &serial, const QString &instance)
{
    display << text;
    devices << device;
    emuladores << serial;
    instancias << instance;
}

DeviceListing DeviceListing::fromEntries(const QList<DeviceEntry> &entries)
{
    DeviceListing list;
    for (const DeviceEntry &e : entries)
        list.append(e.display, e.address, e.serial, e.instance);
    return list;
}

LoginSources LoginSources::system()
{
    LoginSources s;
    s.adb = [] { return DeviceListing::fromEntries(listAdbDevices()); };
    s.bs4 = [] { return DeviceListing::fromEntries(listBlueStacks4(windowTitles(desktop()))); };
    s.bs5 = [] {
        return DeviceListing::fromEntries(listBlueStacks5Instances(blueStacksConfPath(), windowTitles(desktop())));
    };
    s.bsVersion = [] { return blueStacksGeneration(); };
    s.processRunning = [](const QString &name) { return ProcessoExiste(name); };
    s.restartAdbServer = [] {
        GetDosOutputLogin({"kill-server"});
        GetDosOutputLogin({"start-server"});
    };
    return s;
}

} // namespace qv::ui
