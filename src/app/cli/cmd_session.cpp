// quorvantix-cli session DEVICE [INSTANCE]: the session fields derived from a device address.
#include "command.h"

#include "device/serial.h"
#include "settings/tdm.h"

namespace {

int runSession(const QStringList &args)
{
    auto &err = qv::cli::err();
    if (args.isEmpty() || args.size() > 2) {
        err << "usage: quorvantix-cli session DEVICE [INSTANCE]" << Qt::endl;
        return 2;
    }
    const QString device = args.at(0);
    const QString instance = args.size() > 1 ? args.at(1) : QString();
    if (!qv::isValidSerial(device)) {
        err << "not a device address: \"" << device
            << "\" (letters, digits and . _ : - [ ] only, as adb lists it, e.g. 127.0.0.1:5555 or emulator-5554)"
            << Qt::endl;
        return 2;
    }
    if (!instance.isEmpty() && !qv::isValidInstanceName(instance)) {
        err << "not an instance name: \"" << instance << "\" (letters, digits and . _ - only, e.g. Pie64)"
            << Qt::endl;
        return 2;
    }
    qv::Tdm session;
    session.setDevice(device, instance);
    auto &out = qv::cli::out();
    out << "Dispositivo=" << session.Dispositivo << '\n'
        << "DispositivoFile=" << session.DispositivoFile << '\n'
        << "PortaEmulador=" << session.PortaEmulador << '\n'
        << "Porta=" << session.Porta << '\n'
        << "PortaVedirEvedudi=" << session.PortaVedirEvedudi << '\n'
        << "Instancia=" << session.Instancia << '\n'
        << "Profile=" << session.profileName() << Qt::endl;
    return 0;
}

const bool registered = qv::cli::add({"session", "DEVICE [INSTANCE]", runSession});

} // namespace
