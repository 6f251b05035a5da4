#pragma once
// The game's repeat battle, shared by the farming activities (dungeons now; rift raid, beasts, EXP
// and dimension call the same steps): opening it through the portal building on the island, the
// portal point remembered per device, counting the finished runs, minimising it while arena, RTA
// or TOA play in front, and coming back to the farming activity when it has finished.
#include "engine/framework.h"
#include "settings/controls.h"
#include "vision/manifest.h"

#include <QList>
#include <QString>
#include <optional>

namespace qv {

class Bot;

namespace repeatbattle {

constexpr int kPortalPoints = 28;
// Candidate point k (1..28) where the portal building may stand, in the order they are tried.
GamePoint portalPoint(int k);
// The four retries around a saved point (attempt 1..4); offsets that would leave the island's
// usable area are 0.
GamePoint neighbourPoint(int k, int attempt);

// What the run counters of a finished repeat battle add. A lost run is one of the runs fought, so
// it never exceeds them (an unreadable run counter reads 0), and nothing goes below zero.
struct RunTally {
    int victories = 0;
    int defeats = 0;
};
RunTally tallyRuns(int fought, int lost);

// The "AutoFarm:" box of a tab, when it has one (Dungeons, Rift Raid, Beasts, EXP, Dimension).
std::optional<Ctl> gatewayBox(int tab);

// Every search of the repeat-battle steps, for the template manifest.
QList<TemplateSearch> searches();

} // namespace repeatbattle

// `CarregaUltimoPonto`: the saved portal point (1..28). A missing or damaged value is written as 1
// and `isNew` is set.
int CarregaUltimoPonto(Bot &bot, bool *isNew = nullptr);
void SalvaUltimoPonto(Bot &bot, int k);
// `btnResetAutoFarm`: forgets the device's saved point; true when there was one.
bool ResetaUltimoPonto(const QString &dispositivo);

// Opens the repeat battle through the portal from the island; sets `AutoFarmAberto` on success and
// applies `rgAutoFarm` when no candidate point shows the portal.
void AbreAutoFarm(Bot &bot);
bool AbreAutoFarmDireto(Bot &bot);

// Reads the finished repeat battle's run counters and adds them to the statistics.
void AutoFarmRuns(Bot &bot);
void AutoFarmRunsRaid(Bot &bot);

// Background mode: minimises the repeat battle and starts the activity to play in front. True when
// it was minimised (or the repeat battle has been left), false when nothing was done.
bool ExecutaSegundoPlano(Bot &bot);
void ExecutaRTASegundoPlano(Bot &bot);
void ExecutaTOASegundoPlano(Bot &bot);
void RetornoAutoFarm(Bot &bot);
// Called first by every step of an activity played in front: true when the minimised repeat
// battle has finished and the farming activity's run step has taken over (the caller stops).
bool VerFimAutoFarm(Bot &bot);

// The repeat battle's part of the engine: the dispatcher's background hand-over (once per
// process; later calls do nothing).
void registerRepeatBattle();

} // namespace qv
