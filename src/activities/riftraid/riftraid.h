#pragma once
// Rift raid: the walk to the raid, the element and level, creating or joining a room (public,
// private with invitations by name, or waiting to be invited), waiting for the partners, starting
// the fight, counting its end, taking the reward chest, and the game's repeat battle of the raid
// (the party repeat, or the solo one behind "AutoFarm:").
#include "engine/activity.h"
#include "engine/framework.h"

#include <QElapsedTimer>
#include <QList>
#include <QPoint>
#include <QString>

namespace qv {

class Settings;

namespace riftraid {
// Element taps on the party and repeat-battle screens ("Chaos", "Blazing", "Frostjade", "Tempest").
GamePoint elementTap(int element);
// The level list's tap for level index 0..4, on the party screen or the repeat-battle screen.
GamePoint levelTap(int level, bool autoFarm);
// Level markers RiftRaidLv<n>.bmp, else RiftRaidLv<n>a.bmp, for level index 0..4.
QList<TemplateSearch> levelMarkers(int level, bool autoFarm);
// `RiftPlace`: the left offset of team column 1..3 on the party screen.
int columnOffset(int column);
// Seconds without progress after which an idle room is left (`cbOciosidade` index 0..4 = 1..5 min).
int idleLimitSeconds(int minutesIndex);
// Whether a room of this kind creates its own party (public, or private inviting names).
bool createsParty(bool privateRoom, int privateMode);

// Leader management of one room: what each column shows, and which of the player's teams switch.
struct ColumnLeader {
    int column = 0;       // 1..3
    bool present = false; // a team stands in the column
    bool own = false;     // one of the player's teams (its skill choice opens)
    int current = -1;     // leader skill shown: 0 none, 1..6 "Res" .. "HP", -1 not read
    QList<int> choices;   // skills whose choice point was registered for the column
};
struct LeaderChange {
    int column = 0;
    int skill = 0;
    bool operator==(const LeaderChange &) const = default;
};
// Skills other players provide are not asked for; ticked skills go in list order to the first own
// team that can take them; at most three skills are covered; no change to the skill a team has.
QList<LeaderChange> planLeaders(const QList<ColumnLeader> &columns, const QList<int> &wanted);

// BJ5 leader kinds: 1 "Atk Fire", 2 "C.R Fire", 3 "C.R All". The first kind no column provides
// whose box is ticked names the deck team (0..4) to put in, from `cbLiderBJ3`, `cbLiderBJ1` and
// `cbLiderBJ2` respectively; -1 when nothing is to change.
struct BJ5Choice {
    bool atkFire = true, crFire = true, crAll = true; // chkLiderBJAtkFire, chkLiderBJCRFire, chkLiderBJCRAll
    int teamAtkFire = 2, teamCrFire = 0, teamCrAll = 1; // cbLiderBJ3, cbLiderBJ1, cbLiderBJ2
};
// The first kind (1..3) no other player's team provides; 0 when all three are there.
int bj5KindToAsk(const QList<int> &providedKinds);
int bj5TeamToPut(const QList<int> &providedKinds, const BJ5Choice &choice);
// Where deck team 0..4 is tapped on the deck list.
GamePoint deckTeamTap(int team);
} // namespace riftraid

bool VerificaLevel(Bot &bot);
bool VerificaLevelAutoFarm(Bot &bot);
void ConfirmaAbrirRaid(Bot &bot);
void FazerInvites(Bot &bot);
bool VerificaPublico(Bot &bot);
bool VerificaInvites(Bot &bot);
bool Verifica2Times(Bot &bot);
bool VerificaBJ5(Bot &bot);
void LiderBJ5(Bot &bot);
void MudarTime(Bot &bot, int team);

class RiftRaid : public Activity {
public:
    QString name() const override { return QStringLiteral("Rift Raid"); }
    void pathStep(Bot &bot) override;  // tmCaminhoRiftTimer
    void runStep(Bot &bot) override;   // tmRiftRunTimer
    void chestStep(Bot &bot) override; // tmRiftChestTimer

private:
    void walkAgain(Bot &bot);
    void runAgain(Bot &bot);
    void chestAgain(Bot &bot);
    bool roomOpen(Bot &bot, bool allowRoom); // the common "room is open" hand-over
    void runRepeat(Bot &bot);
    void runSolo(Bot &bot);
    void runParty(Bot &bot);
    bool roomStartChecks(Bot &bot);          // false: the step ended
    void putSecondTeam(Bot &bot);
    void inviteNames(Bot &bot);
    // Leader skills: the choice points seen per column (1..3) and skill (0..6), built again for a
    // new room.
    void ChangeLiderRift(Bot &bot);
    void FRegistraLideres(Bot &bot);
    void ProcessaLideres(Bot &bot);
    void TrocarLider(Bot &bot, int column, int skill);
    QPoint lideres_[4][7] = {};
    bool RegistraLideres = true;
    int Fails = 0; // defeats since the last room change
    bool bj5Missing_ = false; // the last look found the room short of BJ5 teams
    QElapsedTimer winTapped_; // since the win was last tapped (invalid: not on the win)
    bool tapWin(Bot &bot);    // the win tapped again, at most every few game seconds
    bool inStep_ = false;
};

} // namespace qv
