#include "ui/login/devicelisting.h"

#include "device/adbrunner.h"
#include "device/serial.h"
#include "platform/desktop.h"
#include "session/tdm.h"

#include <QRegularExpression>

namespace qv::ui {

void DeviceListing::append(const QString &text, const QString &device, const QString &serial, const QString &instance)
{
    display << text;
    devices << device;
    emuladores << serial;
    instancias << instance;
}

DeviceListing parseAdbDevices(const QString &output, const QStringList &windowTitles,
                              const std::function<QString(const QString &)> &model)
{
    DeviceListing list;
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    for (const QString &raw : output.split('\n')) {
        const QString line = raw.trimmed();
        if (line.contains("attached", Qt::CaseInsensitive) || line.contains("localhost:5555", Qt::CaseInsensitive))
            continue;
        const QStringList words = line.split(spaces, Qt::SkipEmptyParts);
        if (words.size() < 2 || words.at(1).compare("device", Qt::CaseInsensitive) != 0)
            continue;
        const QString serial = words.at(0);
        // A serial adb prints but we could not pass safely is left out rather than offered.
        if (!isValidSerial(serial) || existWindowByTitle(windowTitles, serial))
            continue;
        bool ok = false;
        const qlonglong digits = LimpaNumeros(serial).toLongLong(&ok);
        const QString address = ok ? "127.0.0.1:" + QString::number(digits + 1) : QString();
        list.append(serial + "-" + (model ? model(serial).trimmed() : QString()), address, serial);
    }
    return list;
}

LoginSources LoginSources::system()
{
    LoginSources s;
    s.adb = [] {
        const QString out = GetDosOutputLogin({"devices"});
        return parseAdbDevices(out, windowTitles(desktop()), [](const QString &serial) {
            return GetDosOutputLogin({"-s", serial, "shell", "getprop", "ro.product.model"});
        });
    };
    // BlueStacks keeps its lists in the Windows registry; on this platform there are none.
    s.bs4 = [] { return DeviceListing{}; };
    s.bs5 = [] { return DeviceListing{}; };
    s.bsVersion = [] { return QString(); };
    s.processRunning = [](const QString &name) { return ProcessoExiste(name); };
    s.restartAdbServer = [] {
        GetDosOutputLogin({"kill-server"});
        GetDosOutputLogin({"start-server"});
    };
    return s;
}

} // namespace qv::ui
