// quorvantix-cli run --device SERIAL [--module N] [--set NAME=VALUE]... [--time-scale S] [--max-seconds T]
//                   [--preban CODE|cancel]
// A headless run: the device's profile, Start pressed on page N, every status text printed as a
// line, and one closing line "summary: reason=R victories=V defeats=D kept=K sold=S refills=F minutes=M upgraded=U why=W" (power-ups done;
// W says why it stopped in one word: finished, user, empty-list, device-lost, language, ...).
#include "command.h"
#include "app/compose/activities.h"

#include "device/adb.h"
#include "device/adbrunner.h"
#include "device/serial.h"
#include "platform/desktop.h"
#include "engine/bot.h"
#include "settings/config.h"
#include "core/datadir.h"
#include "settings/localdb.h"
#include "core/runstate.h"
#include "settings/tdm.h"
#include "core/timescale.h"
#include "core/log.h"
#include "core/translations.h"
#include "vision/vision.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <optional>
#include <QThread>
#include <QTimer>

namespace {

int refuse(const QString &why)
{
    qv::cli::err() << "run: " << why << Qt::endl;
    return 2;
}

// The device must answer before Start is pressed; a network address is attached first.
bool connectDevice(const qv::Adb &adb, const QString &serial, QString *why)
{
    if (serial.contains(QLatin1Char(':'))) {
        bool attached = false;
        QString said;
        for (int i = 0; i < 10 && !attached; ++i) {
            const qv::AdbResult r = adb.runServer({QStringLiteral("connect"), serial}, 20000);
            said = QString::fromLocal8Bit(r.out + r.err).trimmed();
            attached = r.ok() && (said.contains(QLatin1String("connected to")));
            if (!attached)
                QThread::msleep(300);
        }
        if (!attached) {
            *why = QStringLiteral("adb could not connect to %1: %2").arg(serial, said);
            return false;
        }
    }
    for (int i = 0; i < 50; ++i) {
        const qv::AdbResult r = adb.run({QStringLiteral("get-state")}, 10000);
        if (r.ok() && r.out.trimmed() == "device")
            return true;
        QThread::msleep(100);
    }
    *why = QStringLiteral("the device %1 does not answer").arg(serial);
    return false;
}

int runRun(const QStringList &args)
{
    QString device;
    int module = 0;
    double scale = 1.0;
    double maxSeconds = 0;
    QList<QPair<QString, QString>> sets;
    // The pre-ban picker has no window here: its answer is given on the command line, as the
    // picker gives it (element digit and two-digit cell, 211 = Water cell 11), or "cancel" for a
    // picker closed without a choice. Without it no pre-ban is chosen.
    std::optional<std::optional<int>> preBan;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args.at(i);
        const bool hasValue = i + 1 < args.size();
        bool ok = true;
        if (a == QLatin1String("--device") && hasValue) {
            device = args.at(++i);
        } else if (a == QLatin1String("--module") && hasValue) {
            module = args.at(++i).toInt(&ok);
            if (!ok || module < 0 || module >= qv::ModuloCount)
                return refuse(QStringLiteral("--module must be a page number from 0 to %1").arg(qv::ModuloCount - 1));
        } else if (a == QLatin1String("--set") && hasValue) {
            const QString kv = args.at(++i);
            const int eq = kv.indexOf(QLatin1Char('='));
            if (eq <= 0)
                return refuse(QStringLiteral("--set needs NAME=VALUE, got \"%1\"").arg(kv));
            sets.append({kv.left(eq), kv.mid(eq + 1)});
        } else if (a == QLatin1String("--time-scale") && hasValue) {
            scale = args.at(++i).toDouble(&ok);
            if (!ok || !(scale > 0))
                return refuse(QStringLiteral("--time-scale must be a positive number"));
        } else if (a == QLatin1String("--preban") && hasValue) {
            const QString v = args.at(++i);
            if (v == QLatin1String("cancel")) {
                preBan = std::optional<int>();
            } else {
                const int code = v.toInt(&ok);
                if (!ok || code / 100 < 1 || code / 100 > 5 || code % 100 < 1 || code % 100 > 32 || code > 532)
                    return refuse(QStringLiteral("--preban must be an element digit 1-5 and a cell 01-32 (e.g. 211), or cancel"));
                preBan = std::optional<int>(code);
            }
        } else if (a == QLatin1String("--max-seconds") && hasValue) {
            maxSeconds = args.at(++i).toDouble(&ok);
            if (!ok || !(maxSeconds > 0))
                return refuse(QStringLiteral("--max-seconds must be a positive number"));
        } else {
            return refuse(QStringLiteral("unexpected argument: ") + a);
        }
    }
    if (device.isEmpty())
        return refuse(QStringLiteral("--device SERIAL is required"));
    if (!qv::isValidSerial(device))
        return refuse(QStringLiteral("\"%1\" is not a device serial or address").arg(device));
    if (qv::Adb::program().isEmpty())
        return refuse(qv::Adb::missingMessage());

    qv::Tdm &dm = qv::dm();
    dm.QuorvaDir = qv::dataDir();
    dm.setDevice(device);
    qv::Translations::instance().setLanguage(dm.Idioma);
    qv::log::openForProfile(dm.profileFileName());
    qv::setTimeScale(scale);

    qv::Bot bot;
    qv::registerActivities(bot);
    qv::Settings &settings = bot.settings();
    QString loadMessage;
    qv::config::chooseAndLoadProfile(settings, dm.Instancia, dm.Dispositivo, &loadMessage);
    if (!loadMessage.isEmpty())
        qv::cli::err() << loadMessage << Qt::endl;
    // Every --set is checked before anything starts: one bad value and nothing runs.
    for (const auto &[name, value] : sets) {
        QString error;
        if (!settings.setFromText(name, value, &error))
            return refuse(QStringLiteral("--set %1=%2: %3").arg(name, value, error));
    }
    if (settings.index(qv::Ctl::rgClicks) < 0) {
        // Without a window there is no emulator window to click into: taps go through adb.
        settings.setIndex(qv::Ctl::rgClicks, int(qv::ClickMode::Adb));
        qv::cli::out() << "click mode: ADB (no click mode was chosen)" << Qt::endl;
    }
    bot.timers().rescale();

    const QString imgDir = qv::dataDir() + QStringLiteral("img/");
    qv::resetRunStateAtWindowShow(bot.state(), imgDir);
    bot.state().lista = qv::loadTapAreaList(imgDir);
    QString dbError;
    if (!qv::LocalDb::instance().openForSession(dm, &dbError))
        qv::cli::err() << "task list unavailable (" << dbError << "); it counts as empty" << Qt::endl;

    bot.setSession(dm);
    QString why;
    if (!connectDevice(bot.adb(), device, &why)) {
        qv::cli::err() << "run: " << why << Qt::endl;
        qv::killServer(qv::Adb(dm.Porta));
        return 1;
    }
    // A screen of another size matches nothing: said once, at the first screenshot of the run
    // (no extra one is taken for it).
    bool sizeChecked = false;
    QObject::connect(&bot.vision(), &qv::Vision::captured, [&sizeChecked, device](const QImage &picture, int) {
        if (sizeChecked)
            return;
        sizeChecked = true;
        const QString problem = qv::screenSizeProblem(picture.size(), device);
        if (!problem.isEmpty())
            qv::cli::err() << "run: " << problem << Qt::endl;
    });

    const qv::Desktop &desk = qv::desktop();
    bot.setMouseAvailable(desk.available(), desk.unavailableReason());
    qv::UserPrompts prompts;
    prompts.inform = [](const QString &text) { qv::cli::out() << "message: " << QString(text).replace('\n', ' ') << Qt::endl; };
    prompts.askYesNo = [](const QString &) { return false; };
    if (preBan)
        prompts.choosePreBan = [preBan] { return *preBan; };
    bot.setPrompts(prompts);
    if (preBan)
        bot.askPreBan();
    // A headless run never powers the machine or the monitor off.
    bot.setShutdownAction([] { qv::cli::out() << "shutdown skipped: headless run" << Qt::endl; });
    bot.setShutdownCancel([] {});
    bot.setMonitorPower([](bool) {});

    QString lastLine;
    QObject::connect(&bot, &qv::Bot::statusText, [&lastLine](const QString &text) {
        const QString line = QString(text).replace('\n', ' ').trimmed();
        if (line.isEmpty() || line == lastLine)
            return;
        lastLine = line;
        qv::cli::out() << line << Qt::endl;
    });

    QEventLoop loop;
    bool timedOut = false;
    bool started = false;
    QObject::connect(&bot, &qv::Bot::finishReached, &loop, [&loop] { QTimer::singleShot(0, &loop, &QEventLoop::quit); });
    QObject::connect(&bot, &qv::Bot::phaseChanged, &loop, [&](qv::RunPhase p) {
        if (p == qv::RunPhase::Running)
            started = true;
        if (p == qv::RunPhase::Stopped)
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
    });
    QTimer deadline;
    deadline.setSingleShot(true);
    if (maxSeconds > 0) {
        QObject::connect(&deadline, &QTimer::timeout, &loop, [&] {
            timedOut = true;
            bot.setStopReason(QStringLiteral("timeout"), QStringLiteral("Stopped: --max-seconds reached"));
            bot.stop();
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
        });
        deadline.start(int(qMin(maxSeconds * 1000.0, 2.0e9)));
    }
    QElapsedTimer clock;
    clock.start();
    bot.setActivePage(module);
    QTimer::singleShot(0, &bot, [&] {
        bot.start();
        if (!started && bot.phase() == qv::RunPhase::Stopped)
            QTimer::singleShot(0, &loop, &QEventLoop::quit);
    });
    loop.exec();
    deadline.stop();

    // "When finish" = stand-by would sleep for hours; a headless run ends there.
    if (bot.phase() != qv::RunPhase::Stopped)
        bot.Parar();
    qv::LocalDb::instance().close();
    // This run's private adb server goes with it, as the window's does.
    qv::killServer(qv::Adb(dm.Porta));

    // A run cut by --max-seconds reports that, whatever an earlier step left as its end reason.
    QString reason = QStringLiteral("stopped");
    if (timedOut)
        reason = QStringLiteral("timeout");
    else if (bot.endReason() == qv::EndReason::Finished)
        reason = QStringLiteral("finished");
    // The whole run's counts, across every game restart inside it.
    const qv::StatCounters s = bot.stats().runTotals();
    const qint64 minutes = qint64(double(clock.elapsed()) / qv::timeScale() / 60000.0);
    qv::cli::out() << "summary: reason=" << reason << " victories=" << s.Vitoria << " defeats=" << s.Derrota
                   << " kept=" << s.RunaRec << " sold=" << s.RunaVend << " refills=" << bot.refillsUsed()
                   << " minutes=" << minutes << " upgraded=" << bot.state().RunasUpadas
                   << " why=" << (bot.stopWhy().isEmpty() ? QStringLiteral("stopped") : bot.stopWhy()) << Qt::endl;
    if (reason == QLatin1String("finished"))
        return 0;
    return reason == QLatin1String("timeout") ? 3 : 1;
}

const bool registered = qv::cli::add(
    {"run", "--device SERIAL [--module N] [--set NAME=VALUE]... [--time-scale S] [--max-seconds T] [--preban CODE|cancel]", runRun});

} // namespace
