#include "engine/schedule.h"

#include "core/clock.h"

namespace qv {
namespace {

constexpr int kActedTag = 999;

QDateTime minuteOf(const QDateTime &t)
{
    return QDateTime(t.date(), QTime(t.time().hour(), t.time().minute()));
}

bool sameHourMinute(const QTime &a, const QTime &b)
{
    return a.isValid() && b.isValid() && a.hour() == b.hour() && a.minute() == b.minute();
}

} // namespace

ScheduleAction scheduleTick(ScheduleMemory &memory, const ScheduleSettings &s, const QDateTime &now,
                            bool startEnabled)
{
    ScheduleAction act;
    if (memory.tag == kActedTag) {
        memory.tag = 0;
        act.skipped = true;
        return act;
    }
    const QDateTime minute = minuteOf(now);
    if (s.chkAgendamentoLigar && sameHourMinute(now.time(), s.timeLiga) && memory.lastStartMinute != minute) {
        memory.tag = kActedTag;
        memory.lastStartMinute = minute;
        act.PararQuorvantix = false;
        if (s.cbTarefaProgramada >= 0 && s.cbTarefaProgramada <= 9)
            act.selectPage = s.cbTarefaProgramada;
        act.pressStart = startEnabled;
    }
    if (s.chkAgendamentoDesligar && sameHourMinute(now.time(), s.timeDesliga) && memory.lastStopMinute != minute) {
        memory.tag = kActedTag;
        memory.lastStopMinute = minute;
        act.PararQuorvantix = true;
    }
    return act;
}

ScheduleAction scheduleTick(ScheduleMemory &memory, const ScheduleSettings &settings, bool startEnabled)
{
    return scheduleTick(memory, settings, Clock::now(), startEnabled);
}

} // namespace qv
