// quorvantix: the window program.
//   quorvantix [--data-dir DIR] [--device SERIAL] [/TESTE]
#include "device/adb.h"
#include "app/compose/activities.h"
#include "device/adbrunner.h"
#include "device/serial.h"
#include "platform/desktop.h"
#include "engine/bot.h"
#include "settings/config.h"
#include "core/datadir.h"
#include "settings/localdb.h"
#include "core/runstate.h"
#include "settings/settings.h"
#include "core/store.h"
#include "settings/tdm.h"
#include "core/timescale.h"
#include "core/log.h"
#include "ui/main/tfrmmain.h"
#include "ui/capture/capturetool.h"
#include "ui/live/livebinding.h"
#include "ui/live/notifier.h"
#include "ui/run/runbinding.h"
#include "ui/sidejobs/sidejobsbinding.h"
#include "ui/extra/extrabinding.h"
#include "ui/stats/statsbinding.h"
#include "ui/devtools/tfrmxyadb.h"
#include "ui/devtools/xybinding.h"
#include "ui/startup/startup.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <cstdio>

namespace {

int usage(const QString &problem)
{
    FILE *to = problem.isEmpty() ? stdout : stderr;
    if (!problem.isEmpty())
        std::fprintf(to, "%s\n", qPrintable(problem));
    std::fprintf(to, "usage: quorvantix [--data-dir DIR] [--device SERIAL] [/TESTE]\n");
    return problem.isEmpty() ? 0 : 2;
}

} // namespace

int main(int argc, char **argv)
{
    // Options first, so a wrong command line gets its answer even without a display.
    QString dataDirOption, device;
    bool testMode = false;
    QStringList args;
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    while (!args.isEmpty()) {
        const QString opt = args.takeFirst();
        if (opt == "--data-dir" && !args.isEmpty())
            dataDirOption = args.takeFirst();
        else if (opt == "--device" && !args.isEmpty())
            device = args.takeFirst();
        else if (opt.toUpper() == "/TESTE")
            testMode = true;
        else if ((opt == "-platform" || opt == "-style") && !args.isEmpty())
            args.takeFirst(); // Qt's own options, handled by QApplication
        else if (opt == "--help" || opt == "-h")
            return usage(QString());
        else
            return usage("unknown option: " + opt);
    }
    if (!device.isEmpty() && !qv::isValidSerial(device))
        return usage(QString("not a device address: \"%1\" (use it as adb lists it, e.g. 127.0.0.1:5555 or emulator-5554)")
                         .arg(device));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "No display found: the Quorvantix window needs a graphical session.\n"
                             "Headless use: quorvantix-cli help\n");
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName("QuorvantixWar");
    QApplication::setStyle("Fusion");

    qv::setDataDir(qv::resolveDataDir(dataDirOption, testMode));
    if (!qv::initTimeScaleFromEnvironment())
        std::fprintf(stderr, "ignoring QUORVANTIX_TIME_SCALE: not a positive number\n");
    const QString recovered = qv::store::recoverIfCorrupt();
    qv::dm().QuorvaDir = qv::dataDir();
    qv::dm().Version = qv::Tdm::programVersion();

    // One engine: the window edits the very settings the engine reads.
    qv::Bot bot;
    bot.state().EhTeste = testMode;
    qv::registerActivities(bot);
    qv::Settings &settings = bot.settings();
    qv::ui::TfrmMain window(settings);
    if (!recovered.isEmpty())
        QMessageBox::warning(&window, "Quorvantix", recovered);
    qv::ui::RunBinding binding(bot, window);
    qv::ui::LiveBinding live(bot, window);
    // The developer test panel is for the "/TESTE" start only.
    if (QWidget *panel = window.findChild<QWidget *>("panelTest"))
        panel->setVisible(testMode);
    live.notifier()->setTray(binding.trayIcon());
    qv::ui::SideJobsBinding sideJobs(bot, window);
    qv::ui::ExtraBinding extraRoutines(bot, window);
    qv::ui::StatsBinding statsBinding(bot, window);
    qv::ui::XYBinding xyBinding(bot, window);
    // Ctrl+T on the coordinate picker opens the template capture tool on the same device.
    QObject::connect(&xyBinding, &qv::ui::XYBinding::pickerOpened, [](qv::ui::TfrmXYADB *picker) {
        QObject::connect(picker, &qv::ui::TfrmXYADB::captureToolRequested, picker,
                         [picker] { qv::ui::CaptureTool::open(picker, qv::dm().Dispositivo); });
    });
    {
        const qv::Desktop &d = qv::desktop();
        bot.setMouseAvailable(d.available(), d.unavailableReason());
    }

    qv::ui::StartupOptions options;
    options.device = device;
    qv::ui::Startup startup(window, settings, bot.state(), options);
    if (!startup.FormShow())
        return 0;
    bot.setSession(qv::dm());
    binding.Traduzir();
    // A screen of another size matches nothing: say so now, with the fix, not after an idle run.
    if (!qv::dm().Dispositivo.isEmpty())
        qv::ui::warnAboutScreenSize(&window, qv::dm().Porta, qv::dm().Dispositivo);
    // Fits a small (1366 x 768) screen and opens centred on it.
    if (const QScreen *screen = window.screen()) {
        const QRect avail = screen->availableGeometry();
        window.resize(window.size().boundedTo(avail.size() - QSize(16, 40)));
        window.move(avail.center() - QPoint(window.frameGeometry().width() / 2, window.frameGeometry().height() / 2));
    }

    // Closing: stop the run (which saves the profile's settings), then the local database and
    // this copy's adb server.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [&] {
        if (bot.phase() != qv::RunPhase::Stopped)
            bot.Parar();
        else if (!startup.profile().isEmpty())
            qv::config::SaveConfig(settings, startup.profile());
        bot.state().Stoped = true;
        qv::LocalDb::instance().close();
        qv::killServer(qv::Adb(qv::dm().Porta));
    });
    return app.exec();
}
