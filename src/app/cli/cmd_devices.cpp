// quorvantix-cli devices [--bluestacks4 | --bluestacks5]: the devices the start-up dialog would
// offer, one "ADDRESS<TAB>SERIAL<TAB>INSTANCE<TAB>DISPLAY" a line.
#include "command.h"

#include "device/adb.h"
#include "device/emulators.h"
#include "platform/desktop.h"

namespace {

int runDevices(const QStringList &args)
{
    QList<qv::DeviceEntry> entries;
    const QString which = args.value(0);
    if (which == "--bluestacks4") {
        entries = qv::listBlueStacks4(qv::windowTitles(qv::desktop()));
    } else if (which == "--bluestacks5") {
        entries = qv::listBlueStacks5Instances(qv::blueStacksConfPath(), qv::windowTitles(qv::desktop()));
    } else if (which.isEmpty()) {
        if (qv::Adb::program().isEmpty()) {
            qv::cli::err() << qv::Adb::missingMessage() << Qt::endl;
            return 2;
        }
        entries = qv::listAdbDevices();
    } else {
        qv::cli::err() << "usage: devices [--bluestacks4 | --bluestacks5]" << Qt::endl;
        return 2;
    }
    if (entries.isEmpty())
        qv::cli::err() << "no devices found" << Qt::endl; // on stderr: the list itself stays empty
    for (const qv::DeviceEntry &e : entries)
        qv::cli::out() << e.address << '\t' << e.serial << '\t' << e.instance << '\t' << e.display << Qt::endl;
    return 0;
}

const bool registered = qv::cli::add({"devices", "[--bluestacks4 | --bluestacks5]", runDevices});

} // namespace
