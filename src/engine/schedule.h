#pragma once
// Daily scheduled start and stop, decided every 30 s by the schedule clock (tmHorarioProgramado).
// The start selects a tab and presses Start when it is enabled; the stop only raises the stop
// request (`PararQuorvantix`) that the activities honour at their next safe point.
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <optional>

namespace qv {

struct ScheduleSettings {
    bool chkAgendamentoLigar = false;
    QTime timeLiga;
    bool chkAgendamentoDesligar = false;
    QTime timeDesliga;
    int cbTarefaProgramada = 0; // page index selected before the scheduled start
};

// Kept between ticks: the clock's tag (999 = the previous tick acted) and the minutes already
// acted on, so one minute never acts twice even when the clock ticks faster than every 30 s
// (a time scale below 1, or a late tick).
struct ScheduleMemory {
    int tag = 0;
    QDateTime lastStartMinute;
    QDateTime lastStopMinute;
};

struct ScheduleAction {
    bool skipped = false;                // the tick after an action does nothing
    std::optional<int> selectPage;       // tab to select (scheduled start)
    bool pressStart = false;             // only when Start is enabled
    std::optional<bool> PararQuorvantix; // new value of the stop request
};

// One tick of the schedule at local time `now`. Seconds are ignored; start is tested first, so a
// start and a stop set to the same minute both act in the same tick.
ScheduleAction scheduleTick(ScheduleMemory &memory, const ScheduleSettings &settings, const QDateTime &now,
                            bool startEnabled);
// The same at Clock::now().
ScheduleAction scheduleTick(ScheduleMemory &memory, const ScheduleSettings &settings, bool startEnabled);

} // namespace qv
