#pragma once
// Finding the device to drive (plain adb devices, BlueStacks 4 and 5 instances) and locating the
// emulator window for mouse mode. BlueStacks facts come from the key/value store (settings.ini,
// the same key paths as the emulator's registry keys, under "Software/...") and from its
// bluestacks.conf; on a desktop without BlueStacks those lists are simply empty.
#include "device/input.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace qv {

class Desktop;
struct UserPrompts;

// One row of the start-up dialog's device list (the manual entry is the dialog's own).
struct DeviceEntry {
    QString display;  // text shown in the list
    QString serial;   // adb serial as "adb devices" lists it (adb listing only)
    QString instance; // BlueStacks 5 instance name (BlueStacks 5 listing only)
    QString address;  // "127.0.0.1:" + adb port of the device
};

// --- plain adb devices ---
// Serials of the lines in state "device" ("List of devices attached" and localhost:5555 left out).
QStringList parseAdbDevices(const QString &devicesOutput);
// "127.0.0.1:" + (the serial's digits + 1): emulator-5554 -> 127.0.0.1:5555. A serial that is
// already host:port keeps its own address; digits that make no port give an empty address.
QString addressForSerial(const QString &serial);
// Entries for the serials that no other running copy drives (its window caption holds the serial).
QList<DeviceEntry> adbDeviceEntries(const QString &devicesOutput, const QStringList &windowTitles,
                                    const std::function<QString(const QString &serial)> &modelOf);
// The real thing: "devices" and "getprop ro.product.model" on the default adb server.
QList<DeviceEntry> listAdbDevices();

// --- BlueStacks 4 (every configured guest, running or not) ---
QList<DeviceEntry> listBlueStacks4(const QStringList &windowTitles);

// --- BlueStacks 5 ---
struct BlueStacksInstance {
    QString name;        // "Pie64", "Nougat64_1"
    QString displayName; // window title of the instance
    QString adbPort;
};
QList<BlueStacksInstance> parseBlueStacksConf(const QString &text);
// Running instances (a window titled exactly with the display name) not driven by another copy.
QList<DeviceEntry> blueStacks5Entries(const QList<BlueStacksInstance> &instances, const QStringList &windowTitles);
// UserDefinedDir + "/bluestacks.conf" (empty when the store names no folder).
QString blueStacksConfPath();
QList<DeviceEntry> listBlueStacks5Instances(const QString &confPath, const QStringList &windowTitles);

// First character of the installed BlueStacks version ("5", "4") or empty.
QString blueStacksGeneration();

struct InstallInfo {
    QString installDir;       // with a trailing '/' (empty when none)
    bool playerFound = false; // "HD-Player.exe" there: chkFecharEmulador may be shown
};
InstallInfo AtualizaInstallDir();

// --- the emulator window (mouse mode) ---
struct LocateResult {
    MouseGeometry geometry;
    bool stop = false;  // the run must not start (Stoped is set by the caller's run control)
    QString message;    // shown to the user when stop is set
};
// sidebarOpen: BarraLateralBSAtiva bound to the matcher; not called after a game restart.
LocateResult LocalizaBS(Desktop &desktop, const QString &nomeEmulador, bool afterFreeze,
                        const std::function<bool(const MouseGeometry &)> &sidebarOpen, const UserPrompts &prompts);
// Finds a template inside a picture; (0, 0) when not found.
using ImageFinder = std::function<QPoint(const QImage &picture, const QString &templateName, int tolerance,
                                         const QRect &area)>;
// Captures the 20-pixel strip at the window's right edge and looks for the open side bar in it.
bool BarraLateralBSAtiva(Desktop &desktop, const MouseGeometry &g, const ImageFinder &find, QImage *strip = nullptr);

// --- the game ---
struct GameOptions {
    QString instancia;          // BlueStacks 5 instance (empty for plain adb devices)
    bool fecharEmulador = false;// chkFecharEmulador
    QString installDir;         // AtualizaInstallDir().installDir
    int activePage = 0;         // module index of pageMain (10 = Reroll)
};

class GameControl {
public:
    explicit GameControl(RunState &state) : st_(state) {}
    // The device the game runs on (not owned).
    void setController(Controller *c) { controller_ = c; }
    void setOptions(const GameOptions &o) { options_ = o; }
    const GameOptions &options() const { return options_; }
    // Searches in the current screenshot and takes new ones (not owned).
    void setFinder(TemplateFinder *finder) { finder_ = finder; }
    // Where status texts go (nullptr: the process's channel).
    void setEvents(DeviceEvents *events) { events_ = events; }

    // Starts the game: through the emulator's player program in mouse mode or after a power-off,
    // otherwise through a launcher intent over adb. True when the start command was accepted.
    bool ExecutaSW();
    // Closes the game (or powers the instance off) and waits up to 30 rounds for the home screen.
    void FechaSW();
    void RestartSW();
    // Rounds FechaSW waited for the home screen last time (tests).
    int lastCloseRounds() const { return closeRounds_; }

private:
    bool startThroughPlayer();
    bool homeScreenShown();

    RunState &st_;
    Controller *controller_ = nullptr;
    GameOptions options_;
    TemplateFinder *finder_ = nullptr;
    DeviceEvents *events_ = nullptr;
    int closeRounds_ = 0;
};

} // namespace qv
