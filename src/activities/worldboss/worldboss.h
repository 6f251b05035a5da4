#pragma once
// The world boss, once per game day: the walk from the island to its building, the fight with the
// monsters the game places, the runes of the 3 x 3 result grid judged by the rune filter, and the
// walk home. It runs to its end inside one call of the task dispatcher.
#include <QDate>
#include <QList>
#include <QPoint>
#include <QString>

namespace qv {

class Bot;

namespace worldboss {

// How a visit to the building ended.
enum class Outcome {
    Fought,       // a battle was fought and its result handled: done for the game day
    NoFightToday, // the game has nothing for today (no monster to place, an empty slot it cannot
                  // fill, a full inventory, or the boss over): not done, but not tried again today
    NotDone,      // stopped, cycle limit, finished or tallying screen: due again at the next dispatch
};

// `SetaPontos`: the nine result-grid points, row by row.
QList<QPoint> SetaPontos();

// The store key of the last game day a fight counted ("WB" of the device).
QString dateKey(const QString &dispositivo);
// The game day of the last fight that counted, or an invalid date.
QDate lastFightDay(const QString &dispositivo);
// Due when no fight counted on the game day `today`.
bool isDue(const QString &dispositivo, const QDate &today);

void AbreWB(Bot &bot);
Outcome ExecutaWB(Bot &bot);
// Judges the runes of the result grid; answers how many were found.
int VerificaRunaWB(Bot &bot);
void FecharWorldBoss(Bot &bot);

// The dispatcher's check: does the whole routine when it is due, else returns at once.
void WorldBoss(Bot &bot);

} // namespace worldboss
} // namespace qv
