#pragma once
// The daily quest, once per daily-quest day: the mission window opened from the island, finished
// missions collected, and for the next unfinished one either the job itself (friend gifts, a scroll
// summon and a shop purchase) or the activity that fulfils it, started with the daily-quest flag so
// that it does one short job and comes back. Missions whose activity is not built count as not
// done; when nothing doable is left the quest rests for an hour, so finished missions are still
// collected later the same day.
#include <QDate>
#include <QDateTime>
#include <QString>

namespace qv {

class Bot;

namespace dailyquest {

enum class Mission { Friendship, Arena, Beast, SummonersDuty, DungeonRune };
const char *missionName(Mission m);

// How many times one mission's job may be started on one day before it is left for that day.
constexpr int kMaxStarts = 3;
// How long the quest rests when nothing doable is left (game minutes).
constexpr int kRestMinutes = 60;

// `ExecuteDailyQuest`: one pass; true when the timer must run again.
bool ExecuteDailyQuest(Bot &bot);
// The `tmDailyQuest` tick.
void tmDailyQuestTimer(Bot &bot);
// Whether the dispatcher may start the quest now (false while it rests).
bool mayRun(const Bot &bot);
// Until when the quest rests (invalid: it does not).
QDateTime restingUntil(const Bot &bot);

// The steps of a pass.
void FecharTelaMission(Bot &bot);
void EnviarPontosAmizade(Bot &bot);
void SummonarScrolls(Bot &bot);

} // namespace dailyquest
} // namespace qv
