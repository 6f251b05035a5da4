#pragma once
// The engine half of the main window's first show: everything that needs no widget (run state,
// template list, database, temporary folder, point tables, the device connect and the Android
// version check). The window half lives in ui/startup and calls these in order.
#include <QString>
#include <QStringList>

namespace qv {

class Tdm;
struct RunState;

namespace startup {

// Status and message texts (Portuguese or English by Idioma).
QString statusInitializing();   // "Initializing the system... Please wait a moment."
QString statusStartFailed();    // "Quorvantix did not start correctly."
QString statusStartOk();        // "Initialized successfully."
QString databaseErrorMessage(); // "Could not connect to database.\nCheck your internet and try again."
// Shown when the device runs Android 7 (four languages, translation table).
QString unsupportedAndroidMessage();
bool isUnsupportedAndroid(const QString &release); // the release begins with "7"

// ImgDir := QuorvaDir + "img/", run state back to its window-show values.
void resetForWindowShow(RunState &state, const Tdm &session);
// Lines of img/config.txt into the run state's `lista`; the file is created empty when missing.
bool loadConfigTxt(RunState &state, const Tdm &session, QString *error = nullptr);
// The device's temporary screenshot folder, QuorvaDir + "ADB/temp/" + DispositivoFile, removed.
void removeTempScreens(const Tdm &session);

struct Prepared {
    bool ok = false;
    QString message; // for the user when !ok (the program then ends)
};
// Steps after the profile load: config.txt, the local database, the temporary folder and the
// point tables. A database that cannot be opened ends the start with databaseErrorMessage().
Prepared prepareSession(RunState &state, const Tdm &session);

// tmADB: "connect" on this copy's adb server. tmAndroid: the device's Android release.
bool connectSessionDevice(const Tdm &session);
QString readAndroidRelease(const Tdm &session);
// The release in getprop's output, or "" when the output is not a version: adb writes its own
// failures ("error: device '...' not found") to the same output, and those are no answer.
QString androidReleaseFromOutput(const QString &output);

} // namespace startup
} // namespace qv
