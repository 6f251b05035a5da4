#pragma once
// The small routines that are not activities of their own: the mock battle of the "Extra" tab,
// the shop's daily special gift (a side job of the task dispatcher) and the anniversary event's
// collectors the reroll calls (coupon codes, event scrolls, refund scrolls, the event inbox).
// Each runs inside the call that starts it, with the engine's waits.
#include <QDateTime>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

namespace qv {

class Bot;

namespace extra {

// --- Mock battle ---------------------------------------------------------------------------------

// One scripted action: skill 1..3 on target 1..10 (1..5 enemy points, 6..10 own points 1..5).
struct Action {
    int skill = 1;
    int target = 1;
};
// Reads a stored action value such as 3.6 (skill 3, target 6).
Action decodeAction(double value);

struct Stage {
    int own = 3;
    int enemies = 3;
    QList<double> actions;
};
// The script of training battle 1..20 (a stage outside that range gives an empty script).
const Stage &stageScript(int stage);
// The screen points of the own monsters (3 or 4) and of the enemies (3, 4 or 5).
QList<QPoint> ownPoints(int count);
QList<QPoint> enemyPoints(int count);
// Where an action's target stands in a battle of `own` against `enemies` (null when outside).
QPoint targetPoint(const Action &a, int own, int enemies);

// `DescobreMockBattle`: the training battle on the screen, 0 when none is recognised.
int DescobreMockBattle(Bot &bot);
// `VerificaTerceiroMob`: puts a monster in the third own slot when it is empty.
void VerificaTerceiroMob(Bot &bot, int stage);
// `BattleTraining`: plays the actions until the script is done, the battle ends or Stop.
// Returns the number of actions carried out (given-up actions are not counted).
int BattleTraining(Bot &bot, const Stage &stage);

// The mock battle from its button: checks, the battle, Stop and the closing dialog. Returns the
// stage played (0 when none was).
int MockBattle(Bot &bot);
// Whether the mock battle's notice (entry 351) is still to be shown in this program run.
bool &AvisoMockBattle();

// --- Daily special gift ------------------------------------------------------------------------

// How long the gift rests when the shop's entrance is not on the island (game time).
inline constexpr int kGiftRetryMinutes = 30;
// `SpecialGift`: collects the shop's daily special gift; returns home (to the dispatcher).
void SpecialGift(Bot &bot);
// False while the gift rests after a missing entrance (until the retry time, the same day).
bool specialGiftMayRun(const Bot &bot);
// The time the gift may be tried again (invalid when it does not rest).
QDateTime specialGiftRetryAt(const Bot &bot);

// --- Anniversary event ---------------------------------------------------------------------------

// The coupon codes of the setting, in order; `bad` lists the ones the game cannot take (anything
// but letters and digits, at most 20 characters): they are never typed.
QStringList couponCodes(const QString &setting, QStringList *bad = nullptr);
// `InserirCodigoGift`: types the coupon codes into the event's coupon page. Returns the number
// of codes entered.
int InserirCodigoGift(Bot &bot);
// `PegaPergaminhosAniversario`: buys the event scrolls with the event currency. Returns the
// number of purchases.
int PegaPergaminhosAniversario(Bot &bot);
// `PegaPergaminhosRefound`: collects the refund scrolls. Returns the number collected.
int PegaPergaminhosRefound(Bot &bot);
// `ReceberPergaminhosAniversario`: collects the event items from the inbox. True when the inbox
// was opened.
bool ReceberPergaminhosAniversario(Bot &bot);

// The manual routines of the Extra tab besides the mock battle, each from its own button.
enum class Manual { Coupons, Scrolls, Refund, Inbox };
// Runs one from its button: the window's routine state, the routine, Stop and the closing
// dialog. False when it could not start (no click mode, a run going on).
bool runManual(Bot &bot, Manual which);
// The closing dialog's text of a manual routine.
QString closingText(const QString &idioma, Manual which, int count);

} // namespace extra
} // namespace qv
