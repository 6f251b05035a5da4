#pragma once
// The end of a reroll attempt: the LD and anniversary scroll summons, the reading and judging of
// their results, and the account reset (the game's own reset dialog or a wipe of its data) that
// starts the next attempt.
#include <QString>

namespace qv {

class Bot;
class Screen;
class Settings;

namespace reroll {

// A natural grade of 0 means the result could not be read: it never ends the attempt on its own
// nor counts as a wanted monster, and its picture is kept for the user to look at.
constexpr int kGradeUnreadable = 0;

// What one summon showed.
struct SummonResult {
    int grade = kGradeUnreadable; // 3, 4, 5, or 0
    bool lightDark = false;
    QString nat4;                 // the ticked 4-star monster recognised, if any
};

// What is done with a result.
enum class Verdict {
    Log,      // written to the log; the attempt goes on (or ends with a reset)
    Stop,     // the wanted result: the run ends with the "When finish" action
    StopNat4, // a kept 4-star monster: as Stop, with its name shown
    StopNat5, // a 5-star Light or Dark monster: as Stop, picture kept and mailed
};

// `RecebeMonstro`: the grade on a single result's info screen (0 when none of the pictures shows).
int RecebeMonstro(Screen &screen);
// The Light-or-Dark mark of a single result.
bool singleLightDark(Screen &screen);
// The first ticked 4-star monster recognised on a single result ("" when none).
QString chosenNat4(Screen &screen, const Settings &settings);
// Grade and element of card 1..10 of a ten-summon result.
SummonResult readCard(Screen &screen, int card);

Verdict judgeSingle(const SummonResult &r, const Settings &settings);
// A ten-summon card: the chosen 4-star rule does not apply there.
Verdict judgeCard(const SummonResult &r, const Settings &settings);

// "Nat LD 5 Star recebido." / "Nat 4 Star recebido."
QString resultLogLine(const SummonResult &r);

// The new summoner's name: edtNome (or "GiveMeLD" when empty) with `randomNumber` (0..9998)
// appended when chkRRnumero is ticked or the name was empty.
QString summonerName(const Settings &settings, int randomNumber);

// The digits of the reset key, read position by position (fewer than six: unreadable).
QString ReadKey(Screen &screen);

void SummonarScrolls(Bot &bot);
void SummonaPergaminhosAniversario(Bot &bot);
// Judge the result on screen; true when the run was stopped for it.
bool VerificaMobSummonado(Bot &bot);
bool VerificaSummon10x(Bot &bot);
void ResetarConta(Bot &bot);
bool ResetAccount(Bot &bot);

} // namespace reroll
} // namespace qv
