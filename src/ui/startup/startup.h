#pragma once
// The first show of the main window: pre-sets, the start-up dialog, the profile, the local
// database and the rest of the session, then the device connect (tmADB) and the Android version
// check (tmAndroid) that finally enables Start. The widget-free steps are in session/datahelpers.
#include "ui/login/devicelisting.h"

#include <QMessageBox>
#include <QObject>
#include <functional>

namespace qv {
class Settings;
struct RunState;
}

namespace qv::ui {

class TfrmMain;

struct StartupOptions {
    // --device: use this device and skip the dialog's choice (checked by the caller).
    QString device;
    LoginSources sources = LoginSources::system();
    // How messages reach the user; tests replace it. Default: modal message boxes.
    std::function<void(QMessageBox::Icon, const QString &)> showMessage;
    // Tests answer the dialog themselves; default: the modal dialog.
    std::function<int(class TfrmLogin &)> execLogin;
    // tmADB's connect and tmAndroid's version query; default: this copy's adb server.
    std::function<bool()> connectDevice;
    std::function<QString()> androidRelease;
    // Whether the text recognition engine could start; default: the process engine.
    std::function<bool()> ocrAvailable;
};

class Startup : public QObject {
    Q_OBJECT
public:
    // state: the engine's run state (window-show values, remembered tap areas).
    Startup(TfrmMain &window, Settings &settings, RunState &state, StartupOptions options, QObject *parent = nullptr);

    // Runs the first show up to the device connect. False when the program must end (dialog
    // cancelled or failed, local database unusable); the reason was shown already.
    bool FormShow();
    // Settings profile chosen after the dialog.
    QString profile() const { return profile_; }

Q_SIGNALS:
    // After tmAndroid: true when Start was enabled.
    void initialized(bool ok);

private:
    void tmADBTimer();
    void tmAndroidTimer();
    void message(QMessageBox::Icon icon, const QString &text);
    void pump();
    void placeAtTopRight();

    TfrmMain &w_;
    Settings &settings_;
    RunState &state_;
    StartupOptions opts_;
    QString profile_;
};

} // namespace qv::ui
