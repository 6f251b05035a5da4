#include "device/serial.h"

#include <QRegularExpression>

namespace qv {

bool isValidSerial(const QString &serial)
{
    static const QRegularExpression re(QStringLiteral(R"(^[A-Za-z0-9][A-Za-z0-9._:\-\[\]]{0,127}$)"));
    return re.match(serial).hasMatch() && !serial.contains("..");
}

bool isValidInstanceName(const QString &name)
{
    static const QRegularExpression re(QStringLiteral(R"(^[A-Za-z0-9][A-Za-z0-9._\-]{0,63}$)"));
    return re.match(name).hasMatch() && !name.contains("..");
}

} // namespace qv
