#include "ui/startup/startup.h"

#include "device/clickmode.h"
#include "device/companion.h"
#include "platform/launchers.h"
#include "runes/ocr.h"
#include "settings/config.h"
#include "core/datadir.h"
#include "engine/datahelpers.h"
#include "core/runstate.h"
#include "settings/settings.h"
#include "core/store.h"
#include "settings/tdm.h"
#include "core/timescale.h"
#include "core/log.h"
#include "core/translations.h"
#include "ui/login/tfrmlogin.h"
#include "ui/main/tfrmmain.h"

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

namespace qv::ui {

// "We were unable to find your emulator, make sure it is open and try again."
constexpr int kDeviceNotFoundText = 191;

Startup::Startup(TfrmMain &window, Settings &settings, RunState &state, StartupOptions options, QObject *parent)
    : QObject(parent), w_(window), settings_(settings), state_(state), opts_(std::move(options))
{
}

void Startup::message(QMessageBox::Icon icon, const QString &text)
{
    if (opts_.showMessage) {
        opts_.showMessage(icon, text);
        return;
    }
    QMessageBox box(icon, w_.windowTitle(), text, QMessageBox::Ok, &w_);
    box.exec();
}

void Startup::pump() { QCoreApplication::processEvents(); }

void Startup::placeAtTopRight()
{
    const QScreen *screen = w_.screen();
    if (!screen)
        return;
    // Top right of the work area, as large as the pages need but never beyond the screen.
    const QRect area = screen->availableGeometry();
    const QSize wanted = w_.sizeHint().expandedTo(QSize(1100, 760));
    w_.resize(wanted.boundedTo(area.size()));
    w_.move(area.right() - w_.frameGeometry().width() + 1, area.top());
}

bool Startup::FormShow()
{
    Tdm &s = dm();

    // 1. Pre-sets before the dialog: the language from the stored index, version and folder.
    placeAtTopRight();
    bool ok = false;
    const int storedLang = store::value("Software/Quorvantix/Idioma").toInt(&ok);
    s.Idioma = ok && storedLang == 0 ? "PT" : "EN";
    s.Version = Tdm::programVersion();
    s.QuorvaDir = dataDir();
    w_.startButton()->setEnabled(false);
    w_.setStatusText(startup::statusInitializing());
    pump();

    // 3. Caption and first pages.
    w_.setWindowTitle("Quorvantix " + s.Version);
    w_.pageMain()->setCurrentIndex(0);
    w_.pgConfigs()->setCurrentIndex(0);
    pump();

    // 4. Run state back to its window-show values.
    startup::resetForWindowShow(state_, s);

    // 5. The start-up dialog, or the device named on the command line.
    if (opts_.device.isEmpty()) {
        TfrmLogin login(opts_.sources, &w_);
        if (opts_.showMessage)
            login.showMessage = opts_.showMessage;
        const int result = opts_.execLogin ? opts_.execLogin(login) : login.exec();
        if (result != QDialog::Accepted)
            return false;
    } else {
        s.setDevice(opts_.device);
        s.NomeEmulador = opts_.device;
        s.BSEmu = false;
        // No dialog to choose in: the stored choice holds, Spanish and Korean included.
        if (ok && storedLang >= 0 && storedLang < languageCodes().size())
            s.Idioma = languageCodes().at(storedLang);
    }
    Translations::instance().setLanguage(s.Idioma);
    w_.show();
    placeAtTopRight();
    log::openForProfile(s.profileFileName());
    log::info(QString("session: device %1, instance %2, adb server port %3").arg(s.Dispositivo, s.Instancia, s.Porta));
    QString settingsMessage;
    profile_ = config::chooseAndLoadProfile(settings_, s.Instancia, s.Dispositivo, &settingsMessage);
    w_.setProfileName(profile_);
    if (!settingsMessage.isEmpty())
        message(QMessageBox::Warning, settingsMessage);

    // 7-8, 10-11. config.txt, defaults that must hold, the local database, temporary folder, points.
    if (settings_.index(Ctl::cbCPU) < 0)
        settings_.setIndex(Ctl::cbCPU, 2);
    settings_.setNumber(Ctl::edRTATimes, 30);
    const startup::Prepared prepared = startup::prepareSession(state_, s);
    if (!prepared.ok) {
        message(s.Idioma == "PT" ? QMessageBox::Warning : QMessageBox::Information, prepared.message);
        return false;
    }

    // 9. Caption with the device, translation.
    w_.setSessionCaption(s.Version, s.NomeEmulador);
    w_.Traduzir();
    if (settings_.checked(Ctl::chkAutoFarmTOA))
        settings_.setIndex(Ctl::cbDificuldadeToa, 0);
    w_.hideButton()->setEnabled(true);

    // Without text recognition the power-up filters fall back to their choices that need none.
    if (!(opts_.ocrAvailable ? opts_.ocrAvailable() : ocrAvailable())) {
        message(QMessageBox::Information, ocrFailureMessage());
        settings_.setIndex(Ctl::rgPowerUpFiltroRunas, 0);
        settings_.setIndex(Ctl::rgFiltroAposUpar, 2);
        settings_.setEnabled(Ctl::rgPowerUpFiltroRunas, false);
        settings_.setEnabled(Ctl::rgFiltroAposUpar, false);
    }

    // 12. No click mode chosen yet: show where to choose it.
    if (settings_.index(Ctl::rgClicks) == -1) {
        w_.pageMain()->setCurrentIndex(ModSettings);
        w_.pgConfigs()->setCurrentIndex(CfgClicks);
        message(QMessageBox::Information, ListaTraducao(kClickModeNotChosenKey));
    }

    // 13. tmADB: attach the device to this copy's adb server, then check its Android version.
    pump();
    QTimer::singleShot(scaledMs(500), this, &Startup::tmADBTimer);
    return true;
}

void Startup::tmADBTimer()
{
    const Tdm &s = dm();
    if (!(opts_.connectDevice ? opts_.connectDevice() : startup::connectSessionDevice(s)))
        log::warning("could not connect " + s.Dispositivo);
    if (clickModeFromIndex(settings_.index(Ctl::rgClicks)) == ClickMode::Companion) {
        Companion companion(Adb(s.Porta, s.Dispositivo), s.PortaVedirEvedudi.toInt());
        const QString problem = companion.StartVedirEvedudi();
        if (!problem.isEmpty())
            w_.setStatusText(problem);
    }
    QTimer::singleShot(scaledMs(100), this, &Startup::tmAndroidTimer);
}

void Startup::tmAndroidTimer()
{
    const QString release = opts_.androidRelease ? opts_.androidRelease() : startup::readAndroidRelease(dm());
    if (startup::isUnsupportedAndroid(release)) {
        message(QMessageBox::Information, startup::unsupportedAndroidMessage());
        w_.setStatusText(startup::statusStartFailed());
        w_.startButton()->setEnabled(false);
        pump();
        Q_EMIT initialized(false);
        return;
    }
    // A device that gave no answer is not "initialized successfully"; Start stays usable so the
    // user can try again once the emulator is up.
    if (release.isEmpty()) {
        log::warning("no Android version from " + dm().Dispositivo);
        w_.setStatusText(ListaTraducao(kDeviceNotFoundText));
    } else {
        log::info("device answered: Android " + release);
        w_.setStatusText(startup::statusStartOk());
    }
    w_.startButton()->setEnabled(true);
    if (clickModeFromIndex(settings_.index(Ctl::rgClicks)) == ClickMode::Companion)
        ApagarAtalhosDoApp("VedirEvedudi");
    pump();
    Q_EMIT initialized(true);
}

} // namespace qv::ui
