#pragma once
// The program's only source of "now". Game logic never reads the wall clock directly, so tests
// can fix the date, the time and the time zone.
#include <QDateTime>
#include <QTimeZone>
#include <optional>

namespace qv {

class Clock {
public:
    // Current local date and time (the fixed one when a test set it).
    static QDateTime now();
    // Base offset of the local time zone in seconds east of UTC, without daylight saving.
    static int standardOffsetSeconds();

    static void setFixed(const QDateTime &localNow);
    static void setZone(const QTimeZone &zone);
    static void reset();
};

} // namespace qv
