#pragma once
// The companion service in the device: an accessibility service that performs "tap X Y" and
// "swipe X1 Y1 X2 Y2 MS" lines received on a TCP port, which adb forwards from 127.0.0.1.
// It spares the adb process start of every tap.
#include "device/adb.h"

#include <QString>
#include <memory>

class QTcpSocket;

namespace qv {

class DeviceEvents;

inline const QString kCompanionPackage = QStringLiteral("com.example.androidtouchservice");
inline const QString kCompanionService =
    QStringLiteral("com.example.androidtouchservice/com.example.androidtouchservice.TouchAccessibilityService");
inline const QString kCompanionVersion = QStringLiteral("2.0");
inline const QString kCompanionPortFile =
    QStringLiteral("/sdcard/Android/data/com.example.androidtouchservice/files/port.txt");

class Companion {
public:
    // port: PortaVedirEvedudi (TCP port on both sides of the forward).
    // Status texts and problems go to `events` (nullptr: the process's channel).
    Companion(Adb adb, int port, DeviceEvents *events = nullptr);
    ~Companion();
    Companion(const Companion &) = delete;
    Companion &operator=(const Companion &) = delete;

    // Installs the app when missing or outdated, sends it its port, switches the service on and
    // forwards the port. Empty text when all went well, else what went wrong (also logged).
    QString StartVedirEvedudi();
    // Switches the accessibility service on and forwards the port (Start and Resume).
    bool StartaAcessibilidade();
    // Sends one command line; false (and the error text in lastError()) when it could not be sent.
    bool EnviarComandoTCP(const QString &command);

    QString lastError() const { return lastError_; }
    int port() const { return port_; }

    // The app archive: "VedirEvedudi.apk" in the tool folder, or unpacked from "VedirEvedudi.zip"
    // there. Empty path and a message when neither exists.
    static QString findApk(QString *problem);

private:
    Adb adb_;
    int port_;
    DeviceEvents *events_ = nullptr;
    QString lastError_;
    std::unique_ptr<QTcpSocket> socket_; // the forwarded connection, kept open across commands
};

} // namespace qv
