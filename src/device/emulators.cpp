#include "device/emulators.h"

#include "device/adbrunner.h"
#include "device/controller.h"
#include "core/delay.h"
#include "device/devicestatus.h"
#include "device/serial.h"
#include "platform/desktop.h"
#include "core/runstate.h"
#include "core/store.h"
#include "core/log.h"
#include "core/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace qv {
namespace {

void pump()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}

bool isPort(const QString &text)
{
    bool ok = false;
    const int p = text.toInt(&ok);
    return ok && p > 0 && p <= 65535;
}

QString withSlash(QString dir)
{
    if (!dir.isEmpty() && !dir.endsWith(QLatin1Char('/')) && !dir.endsWith(QLatin1Char('\\')))
        dir += QLatin1Char('/');
    return dir;
}

} // namespace

QStringList parseAdbDevices(const QString &devicesOutput)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    QStringList serials;
    const QStringList lines = devicesOutput.split(QLatin1Char('\n'));
    for (const QString &raw : lines) {
        const QString line = raw.trimmed();
        if (line.contains(QLatin1String("attached"), Qt::CaseInsensitive) ||
            line.contains(QLatin1String("localhost:5555"), Qt::CaseInsensitive))
            continue;
        // "<serial><TAB><state>": only devices in state "device" can be driven (not offline,
        // unauthorized, ...). The state is its own word, so a serial containing "device" is fine.
        const QStringList words = line.split(blanks, Qt::SkipEmptyParts);
        if (words.size() < 2 || words[1].compare(QLatin1String("device"), Qt::CaseInsensitive) != 0)
            continue;
        serials << words[0];
    }
    return serials;
}

QString addressForSerial(const QString &serial)
{
    static const QRegularExpression hostPort(QStringLiteral(R"(^[A-Za-z0-9.\-]+:(\d{1,5})$)"));
    const auto m = hostPort.match(serial);
    if (m.hasMatch() && isPort(m.captured(1)))
        return serial;
    QString digits;
    for (const QChar c : serial)
        if (c.isDigit())
            digits += c;
    bool ok = false;
    const qlonglong n = digits.left(10).toLongLong(&ok);
    if (!ok || digits.size() > 9 || n + 1 > 65535)
        return {};
    return QStringLiteral("127.0.0.1:%1").arg(n + 1);
}

QList<DeviceEntry> adbDeviceEntries(const QString &devicesOutput, const QStringList &windowTitles,
                                    const std::function<QString(const QString &)> &modelOf)
{
    QList<DeviceEntry> out;
    for (const QString &serial : parseAdbDevices(devicesOutput)) {
        if (!isValidSerial(serial)) {
            log::once(QStringLiteral("bad-serial|") + serial,
                      QStringLiteral("adb listed a device with an unusable serial, left out: %1").arg(serial));
            continue;
        }
        if (existWindowByTitle(windowTitles, serial))
            continue; // another running copy drives it
        DeviceEntry e;
        e.serial = serial;
        e.address = addressForSerial(serial);
        e.display = serial + QLatin1Char('-') + (modelOf ? modelOf(serial).trimmed() : QString());
        out << e;
    }
    return out;
}

QList<DeviceEntry> listAdbDevices()
{
    const QString devices = GetDosOutputLogin({QStringLiteral("devices")});
    return adbDeviceEntries(devices, windowTitles(desktop()), [](const QString &serial) {
        return GetDosOutputLogin({QStringLiteral("-s"), serial, QStringLiteral("shell"), QStringLiteral("getprop"),
                                  QStringLiteral("ro.product.model")});
    });
}

QList<DeviceEntry> listBlueStacks4(const QStringList &windowTitles)
{
    QList<DeviceEntry> out;
    for (const QString &root : {QStringLiteral("Software/BlueStacks/Guests"), QStringLiteral("Software/BlueStacks_bgp64/Guests")}) {
        for (const QString &guest : store::childGroups(root)) {
            const QString config = root + QLatin1Char('/') + guest + QStringLiteral("/Config");
            if (!store::contains(config + QStringLiteral("/DisplayName")))
                continue;
            const QString name = store::value(config + QStringLiteral("/DisplayName")).toString();
            const QString port = QString::number(store::value(config + QStringLiteral("/BstAdbPort")).toInt());
            if (drivenByAnotherCopy(windowTitles, name))
                continue;
            if (!isPort(port)) {
                log::once(QStringLiteral("bs4-port|") + guest,
                          QStringLiteral("BlueStacks guest %1 has no usable adb port, left out").arg(guest));
                continue;
            }
            out << DeviceEntry{name, QString(), QString(), QStringLiteral("127.0.0.1:") + port};
        }
    }
    return out;
}

QList<BlueStacksInstance> parseBlueStacksConf(const QString &text)
{
    static const QString prefix = QStringLiteral("bst.instance.");
    const auto quoted = [](const QString &line, const QString &key) -> std::optional<QString> {
        const int at = line.indexOf(key + QLatin1Char('"'));
        if (at < 0)
            return std::nullopt;
        const int start = at + key.size() + 1;
        const int end = line.indexOf(QLatin1Char('"'), start);
        return line.mid(start, end < 0 ? -1 : end - start);
    };
    QList<BlueStacksInstance> out;
    QString current, lastFinished, displayName;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (QString line : lines) {
        line.remove(QLatin1Char('\r'));
        const int p = line.indexOf(prefix, 0, Qt::CaseInsensitive);
        if (p < 0)
            continue;
        const int nameStart = p + prefix.size();
        const int dot = line.indexOf(QLatin1Char('.'), nameStart);
        if (dot < 0 || dot - nameStart > 27 || dot == nameStart)
            continue;
        const QString name = line.mid(nameStart, dot - nameStart);
        if (name == lastFinished)
            continue;
        if (name != current) {
            // A display name belongs to its own instance; one without a name line must not
            // borrow the previous instance's.
            current = name;
            displayName.clear();
        }
        if (const auto v = quoted(line, QStringLiteral("display_name=")))
            displayName = *v;
        if (const auto v = quoted(line, QStringLiteral("status.adb_port="))) {
            lastFinished = name;
            out << BlueStacksInstance{name, displayName, *v};
        }
    }
    return out;
}

QList<DeviceEntry> blueStacks5Entries(const QList<BlueStacksInstance> &instances, const QStringList &windowTitles)
{
    QList<DeviceEntry> out;
    for (const BlueStacksInstance &i : instances) {
        if (!windowTitles.contains(i.displayName) || i.displayName.isEmpty())
            continue; // not running
        if (drivenByAnotherCopy(windowTitles, i.displayName))
            continue;
        if (!isValidInstanceName(i.name) || !isPort(i.adbPort)) {
            log::once(QStringLiteral("bs5-bad|") + i.name,
                      QStringLiteral("bluestacks.conf: instance \"%1\" has an unusable name or port, left out").arg(i.name));
            continue;
        }
        out << DeviceEntry{i.displayName, QString(), i.name, QStringLiteral("127.0.0.1:") + i.adbPort};
    }
    return out;
}

QString blueStacksConfPath()
{
    const QString dir = store::value(QStringLiteral("Software/BlueStacks_nxt/UserDefinedDir")).toString();
    if (dir.isEmpty())
        return {};
    return withSlash(dir) + QStringLiteral("bluestacks.conf");
}

QList<DeviceEntry> listBlueStacks5Instances(const QString &confPath, const QStringList &windowTitles)
{
    if (confPath.isEmpty())
        return {};
    QFile f(confPath);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return blueStacks5Entries(parseBlueStacksConf(QString::fromUtf8(f.readAll())), windowTitles);
}

QString blueStacksGeneration()
{
    for (const QString &key : {QStringLiteral("Software/BlueStacks_nxt/Version"), QStringLiteral("Software/BlueStacks/Version")}) {
        const QString v = store::value(key).toString();
        if (store::contains(key))
            return v.left(1);
    }
    return {};
}

InstallInfo AtualizaInstallDir()
{
    InstallInfo info;
    info.installDir = withSlash(store::value(QStringLiteral("Software/BlueStacks/InstallDir")).toString());
    if (info.installDir.isEmpty()) {
        info.installDir = withSlash(store::value(QStringLiteral("Software/BlueStacks_nxt/InstallDir")).toString());
        info.playerFound = !info.installDir.isEmpty() &&
                           QFileInfo(info.installDir + QStringLiteral("HD-Player.exe")).isFile();
    }
    return info;
}

LocateResult LocalizaBS(Desktop &d, const QString &nomeEmulador, bool afterFreeze,
                        const std::function<bool(const MouseGeometry &)> &sidebarOpen, const UserPrompts &prompts)
{
    LocateResult r;
    const auto measure = [&]() -> bool {
        const std::optional<TopLevelWindow> w = findWindowExtd(d.windows(), nomeEmulador);
        if (!w)
            return false;
        r.geometry = geometryFromRect(w->id, d.outerRect(w->id));
        d.bringToFront(w->id);
        pump();
        return r.geometry.valid;
    };
    const auto stopWith = [&](const QString &message) {
        r.stop = true;
        r.message = message;
        prompts.tell(message);
        return r;
    };
    if (!d.available())
        return stopWith(d.unavailableReason());
    if (!measure())
        // Without a window there is nothing to aim at: every mouse tap would land elsewhere.
        return stopWith(QStringLiteral("The emulator window \"%1\" was not found. Open the emulator, or choose an "
                                       "ADB click mode.")
                            .arg(nomeEmulador));
    if (r.geometry.WProporcional > 10000)
        return stopWith(ListaTraducao(349));
    if (!afterFreeze && sidebarOpen && sidebarOpen(r.geometry)) {
        if (!prompts.ask(ListaTraducao(322))) {
            r.stop = true;
            return r;
        }
        if (!measure())
            return stopWith(QStringLiteral("The emulator window \"%1\" was not found.").arg(nomeEmulador));
    }
    return r;
}

bool BarraLateralBSAtiva(Desktop &d, const MouseGeometry &g, const ImageFinder &find, QImage *stripOut)
{
    const QImage strip = d.capture(QRect(g.WX + g.WWidth - 20, g.WY + 50, 20, g.WHeight - 50));
    if (stripOut)
        *stripOut = strip;
    pump();
    if (!find || strip.isNull())
        return false;
    const QPoint p = find(strip, QString::fromLatin1(kSideBarSearch.file), kSideBarSearch.tolerance, QRect(QPoint(1, 1), QPoint(20, g.WHeight - 50)));
    return p.x() > 0 && p.y() > 0;
}

bool GameControl::startThroughPlayer()
{
    const QString player = options_.installDir + QStringLiteral("HD-Player.exe");
    if (options_.installDir.isEmpty() || !QFileInfo(player).isFile())
        return false;
    if (!isValidInstanceName(options_.instancia)) {
        log::once(QStringLiteral("bad-instance|") + options_.instancia,
                  QStringLiteral("Instance name \"%1\" is not usable; starting the game through adb").arg(options_.instancia));
        return false;
    }
    return QProcess::startDetached(player, {QStringLiteral("--instance"), options_.instancia, QStringLiteral("--cmd"),
                                            QStringLiteral("launchApp"), QStringLiteral("--package"), kGamePackage});
}

bool GameControl::ExecutaSW()
{
    DeviceEvents::of(events_).setStatus(ListaTraducao(75));
    pump();
    const bool viaPlayer = st_.UsarMouse || (!options_.instancia.isEmpty() && options_.fecharEmulador);
    bool ok = false;
    if (viaPlayer && startThroughPlayer()) {
        ok = true;
    } else {
        if (viaPlayer)
            log::once(QStringLiteral("no-player"),
                      QStringLiteral("The emulator's player program was not found; starting the game through adb."));
        ok = controller_ && controller_->startApp(kGamePackage);
    }
    pump();
    return ok;
}

bool GameControl::homeScreenShown()
{
    if (!finder_)
        return false;
    const struct {
        const char *name;
        int tol;
        QRect area;
    } homes[] = {
        {"BS5-TelaInicial.bmp", -1, QRect()},
        {"BS5-TelaInicialb.bmp", -1, QRect()},
        {"BS5-TelaInicialc.bmp", 20, QRect(QPoint(101, 97), QPoint(129, 124))},
        {"BS-TelaInicial.bmp", -1, QRect()},
        {"BS5-TelaIniciald.bmp", 50, QRect(QPoint(107, 93), QPoint(125, 114))},
    };
    for (const auto &h : homes) {
        const QPoint p = finder_->locate(QString::fromLatin1(h.name), h.tol, h.area);
        if (p.x() > 0 && p.y() > 0)
            return true;
    }
    return false;
}

void GameControl::FechaSW()
{
    closeRounds_ = 0;
    if (!options_.instancia.isEmpty() && options_.fecharEmulador && options_.activePage != 10) {
        if (controller_)
            controller_->shell({QStringLiteral("reboot"), QStringLiteral("-p")});
        Delay(10000);
        return;
    }
    if (controller_)
        controller_->stopApp(kGamePackage);
    while (closeRounds_ < 30 && !st_.Stoped) {
        ++closeRounds_;
        if (finder_)
            finder_->refresh();
        if (homeScreenShown())
            return;
        Delay(1000);
    }
}

void GameControl::RestartSW()
{
    FechaSW();
    ExecutaSW();
}

} // namespace qv
