#include "core/clock.h"

namespace qv {
namespace {
std::optional<QDateTime> fixedNow;
std::optional<QTimeZone> fixedZone;
}

QDateTime Clock::now()
{
    return fixedNow ? *fixedNow : QDateTime::currentDateTime();
}

int Clock::standardOffsetSeconds()
{
    const QTimeZone zone = fixedZone ? *fixedZone : QTimeZone::systemTimeZone();
    return zone.standardTimeOffset(now());
}

void Clock::setFixed(const QDateTime &localNow) { fixedNow = localNow; }
void Clock::setZone(const QTimeZone &zone) { fixedZone = zone; }
void Clock::reset()
{
    fixedNow.reset();
    fixedZone.reset();
}

} // namespace qv
