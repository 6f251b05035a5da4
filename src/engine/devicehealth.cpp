#include "engine/devicehealth.h"

namespace qv {

void DeviceHealth::answered(qint64 nowMs, int roundTripMs)
{
    failures_ = 0;
    firstFailMs_ = -1;
    since_ = {};
    lastAnswerMs_ = nowMs;
    roundTripMs_ = roundTripMs;
}

bool DeviceHealth::failed(qint64 nowMs, const QDateTime &wallNow)
{
    if (failures_++ == 0) {
        firstFailMs_ = nowMs;
        since_ = wallNow;
    }
    return nowMs - firstFailMs_ >= limitMs_;
}

void DeviceHealth::reset()
{
    const qint64 limit = limitMs_;
    *this = DeviceHealth();
    limitMs_ = limit;
}

QString DeviceHealth::notice() const
{
    if (!lost())
        return {};
    return QStringLiteral("Device not reachable since %1 — retrying (%2)")
        .arg(since_.toString(QStringLiteral("HH:mm:ss")))
        .arg(failures_);
}

} // namespace qv
