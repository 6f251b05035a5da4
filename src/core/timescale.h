#pragma once
// Process-wide time scale: every wait and timer interval is multiplied by it, so simulated runs
// and tests go many times faster than real time. 1 means real time.
#include <QtGlobal>

namespace qv {

double timeScale();
void setTimeScale(double scale);
// Reads QUORVANTIX_TIME_SCALE when present; returns false (and keeps 1) for a bad value.
bool initTimeScaleFromEnvironment();
// A game duration in milliseconds turned into real milliseconds (at least 1 when ms > 0).
int scaledMs(qint64 ms);

} // namespace qv
