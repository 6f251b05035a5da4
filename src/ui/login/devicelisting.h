#pragma once
// Where the start-up dialog gets its candidates. Kept behind plain functions so the dialog can be
// tested with fixed lists and the sources can be swapped without touching the dialog.
#include "device/emulators.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace qv::ui {

// Parallel lists, index for index with the dialog's device box (the manual entry has no row).
struct DeviceListing {
    QStringList display;    // text shown in the box
    QStringList devices;    // "127.0.0.1:" + port
    QStringList emuladores; // adb serial (adb listing only)
    QStringList instancias; // BlueStacks 5 instance name (BlueStacks 5 listing only)
    void append(const QString &text, const QString &device, const QString &serial = {}, const QString &instance = {});
    static DeviceListing fromEntries(const QList<DeviceEntry> &entries);
};

struct LoginSources {
    std::function<DeviceListing()> adb;  // devices that "adb devices" lists
    std::function<DeviceListing()> bs4;  // BlueStacks 4 guests
    std::function<DeviceListing()> bs5;  // running BlueStacks 5 instances
    std::function<QString()> bsVersion;  // first character of the installed BlueStacks version, or empty
    std::function<bool(const QString &)> processRunning;
    std::function<void()> restartAdbServer; // first refresh of a dialog: kill-server, start-server

    // The real sources of this machine.
    static LoginSources system();
};

} // namespace qv::ui
