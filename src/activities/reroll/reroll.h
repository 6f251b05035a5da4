#pragma once
// The account reroll's play-through: one reaction pass over the current screen per tick of
// tmReroll, from the guest login of a fresh account through the tutorial and the story areas to
// the LD scroll, and the hand-over to the summon, result check and reset that end an attempt.
#include "engine/activity.h"

#include <QPoint>
#include <QString>

namespace qv {

class Bot;
class Settings;

namespace reroll {

// The interfaces through which an attempt ends, and the coupon and scroll collectors. Each is a
// named hook; a unit that builds it registers it under this name. Until then, the not-built path:
// said once in the log, and for the attempt's ending hooks the run stops at the hand-over point.
inline constexpr const char *kResetAccount = "ResetarConta";
inline constexpr const char *kSummonScrolls = "SummonarScrolls";
inline constexpr const char *kSummonAnniversary = "SummonaPergaminhosAniversario";
inline constexpr const char *kEnterGiftCodes = "InserirCodigoGift";
inline constexpr const char *kCollectAnniversary = "PegaPergaminhosAniversario";
inline constexpr const char *kCollectRefund = "PegaPergaminhosRefound";

// Consecutive answers to the same prompt after which the pass leaves it alone (so the stall
// watchdog restarts the game) and says so in the status bar.
constexpr int kPromptLimit = 30;

// Status text suffix: "(Starting...)" for a fresh account, else "(" + stage + ")".
QString stageSuffix(int FReroll);
// The server of cbServerReroll's item: where it is tapped on the server list.
QPoint serverPoint(int serverIndex);

// One reaction pass (`Reroll`), as the start loop, the watchdog and tmReroll run it.
void RerollPass(Bot &bot);
// The event-banner list (`BannersReroll`).
void BannersReroll(Bot &bot);
// Wipes the game's data for a fresh account and starts the game again (`RestartContaReroll`).
void RestartContaReroll(Bot &bot);
// The mentor search on the friends list (`AdicionarMentor`).
void AdicionarMentor(Bot &bot);

} // namespace reroll

class Reroll : public Activity {
public:
    QString name() const override { return QStringLiteral("Reroll"); }
    void pathStep(Bot &bot) override; // tmRerollTimer
    void runStep(Bot &bot) override { pathStep(bot); }
};

} // namespace qv
