#pragma once
// The guild rival battle (`GVGPVE`): once per battle day, served by the task dispatcher as a side
// job, it walks over the battle map into the guild rival battle, attacks the rival bases 1 to 4
// until the game shows no attack left, marks the battle day done and walks home.
#include <QDate>
#include <QDateTime>
#include <QString>

namespace qv {

class Bot;

namespace guildbattle {

// The battle day of a moment: a new one begins at `startHour` o'clock local time, so the hours
// before it still belong to the previous calendar day.
QDate battleDay(const QDateTime &localNow, int startHour);
// Due unless the stored marker holds the current battle day. The marker is stored and compared as
// the same shifted battle day; an empty or unreadable marker is due.
bool isDue(const QString &storedMarker, const QDate &currentBattleDay);
QString markerText(const QDate &battleDay);
// The key of a device's marker ("GVG" under the device's settings key).
QString markerKey(const QString &dispositivo);

// How a visit ended, for the marker and the log.
enum class Outcome {
    NotDue,
    Stopped,        // stopped, or the walk ran out of passes: still due
    NotEnterable,   // the entrance shows the battle closed: tried again at a later dispatch
    NoGuild,        // no guild, or joined too recently: nothing to do this battle day
    NoAttacksLeft,  // the game shows no attack left: done for the battle day
    AttacksLeft,    // base 4 was worked and attacks remain: still due
};
// True when the outcome marks the battle day done.
bool marksDayDone(Outcome o);

// The side job.
Outcome GVGPVE(Bot &bot);

} // namespace guildbattle
} // namespace qv
