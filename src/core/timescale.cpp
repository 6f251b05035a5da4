#include "core/timescale.h"

#include <QByteArray>
#include <algorithm>
#include <atomic>
#include <cmath>

namespace qv {
namespace {
std::atomic<double> scale{1.0};
}

double timeScale() { return scale.load(); }

void setTimeScale(double s)
{
    if (std::isfinite(s) && s > 0)
        scale.store(s);
}

bool initTimeScaleFromEnvironment()
{
    const QByteArray v = qgetenv("QUORVANTIX_TIME_SCALE");
    if (v.isEmpty())
        return true;
    bool ok = false;
    const double s = v.toDouble(&ok);
    if (!ok || !std::isfinite(s) || s <= 0)
        return false;
    setTimeScale(s);
    return true;
}

int scaledMs(qint64 ms)
{
    if (ms <= 0)
        return 0;
    const double real = std::round(double(ms) * scale.load());
    return int(std::clamp(real, 1.0, double(std::numeric_limits<int>::max())));
}

} // namespace qv
