#pragma once
// How the device layer tells the rest of the program what happened without knowing any window:
// status texts for the status bar and the log. The GUI and the headless runner connect to it.
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

namespace qv {

class DeviceEvents : public QObject {
    Q_OBJECT
public:
    // The process's channel: start-up, the dialogs, and whoever has no engine of its own.
    static DeviceEvents &instance();
    // `events`, or the process's channel when there is none (each engine has its own).
    static DeviceEvents &of(DeviceEvents *events) { return events ? *events : instance(); }
    // Shows a status text (status bar panel 0) and logs it.
    void setStatus(const QString &text);
    // Reports a problem once per distinct text and key (log + status), so a failing command
    // repeated every second does not flood the log.
    void reportError(const QString &key, const QString &text);

Q_SIGNALS:
    void status(const QString &text);
    // "X:<x> Y:<y>-<template>" after each tap (developer label).
    void tapped(const QString &label);
};

// Modal questions asked by device routines. The GUI answers with message boxes; tests and the
// headless runner answer with fixed values. Unset members mean "inform: log only", "ask: No".
struct UserPrompts {
    std::function<void(const QString &)> inform;
    std::function<bool(const QString &)> askYesNo;
    // The real-time arena's pre-ban picker: the chosen element and cell as one number (211 =
    // Water, cell 11), or nothing when it was closed without a choice. Unset: no picker here.
    std::function<std::optional<int>()> choosePreBan;

    void tell(const QString &text) const;
    bool ask(const QString &text) const;
};

} // namespace qv
