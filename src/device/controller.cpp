#include "device/controller.h"

#include "core/log.h"

#include <algorithm>

namespace qv {

namespace {
constexpr int kKept = 32;      // round trips a median is taken over
constexpr int kLogEvery = 200; // round trips between two log lines
} // namespace

double Controller::medianMs(RoundTrip kind) const
{
    QVector<qint64> v = trips_[int(kind)];
    if (v.isEmpty())
        return 0;
    std::sort(v.begin(), v.end());
    const int n = int(v.size());
    return n % 2 ? double(v[n / 2]) : (v[n / 2 - 1] + v[n / 2]) / 2.0;
}

void Controller::measuredTrip(RoundTrip kind, qint64 ms)
{
    QVector<qint64> &v = trips_[int(kind)];
    if (v.size() >= kKept)
        v.removeFirst();
    v.append(ms);
    if (++tripsSinceLog_ >= kLogEvery) {
        tripsSinceLog_ = 0;
        log::info(QStringLiteral("Device %1 over %2: capture median %3 ms, input median %4 ms")
                      .arg(serial(), linkName())
                      .arg(medianMs(RoundTrip::Capture), 0, 'f', 1)
                      .arg(medianMs(RoundTrip::Input), 0, 'f', 1));
    }
}

} // namespace qv
