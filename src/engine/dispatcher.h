#pragma once
// The task dispatcher (`ProcessarTarefas`) and the side jobs it serves. It runs on the island's
// main screen at the end of every return-home walk and enables exactly one timer, or performs the
// "When finish" action when nothing is left.
#include "vision/manifest.h"
#include "engine/tasklist.h"

#include <QPoint>
#include <QString>
#include <functional>
#include <optional>

namespace qv {

class Bot;

// The dispatcher's own searches, for the template manifest.
QList<TemplateSearch> dispatcherSearches();

// The jobs that run beside the activities. Each is served by the unit that owns it, which
// registers its handler at start-up (from its register function); a job nobody registered is
// "not due": it is said once in the log and does nothing, so nothing pretends to have run.
enum class SideJob {
    WorldBoss,      // once per game day, from the dispatcher
    GuildBattle,    // the guild rival battle, from the dispatcher
    MagicShop,      // a visit to the shop; the argument says who asked (1: the hourly clock)
    MagicShopClock, // (re)arms the hourly shop clock
    ArenaClock,     // (re)arms the arena clock
    SpecialGift,    // the daily special gift
    BackgroundRta,  // the real-time arena while a repeat battle runs behind
    RerollBanners,  // closes the banners of a fresh account
    Reroll,         // one reroll step
    RerollWipeData, // wipes the game's data for a fresh account (the Reroll page's button)
};
using SideJobHandler = std::function<void(Bot &bot, int arg)>;
// False while the daily-quest unit lets the quest rest (its guard "DailyQuestMayRun").
bool dailyQuestMayRun(Bot &bot);
// False while the special gift rests before trying again (its guard "SpecialGiftMayRun").
bool specialGiftMayRun(Bot &bot);
// Registers (or replaces) the handler of a job.
void registerSideJob(SideJob job, SideJobHandler handler);
const SideJobHandler *findSideJob(SideJob job);

class SideJobs {
public:
    virtual ~SideJobs() = default;
    // Whether a job exists at all; a job that does not is never due.
    virtual bool hasSpecialGift() const { return findSideJob(SideJob::SpecialGift) != nullptr; }
    virtual bool hasDailyQuest() const;
    virtual bool hasBackgroundRta() const { return findSideJob(SideJob::BackgroundRta) != nullptr; }
    virtual bool hasMagicShop() const { return findSideJob(SideJob::MagicShop) != nullptr; }

    virtual void WorldBoss(Bot &bot) { run(SideJob::WorldBoss, bot, 0, "World boss"); }
    virtual void GVGPVE(Bot &bot) { run(SideJob::GuildBattle, bot, 0, "Guild rival battle"); }
    virtual void ComprarMagicShop(Bot &bot, int caller) { run(SideJob::MagicShop, bot, caller, "Magic shop"); }
    virtual void StartaTimerMagicShop(Bot &bot) { run(SideJob::MagicShopClock, bot, 0, "Magic shop clock"); }
    virtual void StartaTimerArena(Bot &bot) { run(SideJob::ArenaClock, bot, 0, "Arena clock"); }
    virtual void SpecialGift(Bot &bot) { run(SideJob::SpecialGift, bot, 0, "Special gift"); }
    virtual void ExecutaRTASegundoPlano(Bot &bot) { run(SideJob::BackgroundRta, bot, 0, "Background real-time arena"); }
    virtual void BannersReroll(Bot &bot) { run(SideJob::RerollBanners, bot, 0, "Reroll banner closer"); }
    virtual void Reroll(Bot &bot) { run(SideJob::Reroll, bot, 0, "Reroll"); }

protected:
    static void notBuilt(const char *job);

private:
    static void run(SideJob job, Bot &bot, int arg, const char *label);
};

class Dispatcher {
public:
    explicit Dispatcher(Bot &bot) : bot_(bot) {}

    void ProcessarTarefas();

    // The task table (`tarefas` of the profile's local database). Without an open database the
    // list counts as empty.
    std::optional<TaskRow> firstTask() const;
    int taskCount() const;
    bool deleteTask(int indice);
    // Writes a row into its page's controls (sub-choice, amount), as if the user had typed them.
    void applyTaskRow(const TaskRow &row);

    // What the dispatcher knows when it runs (exposed for tests).
    DispatchInputs inputs() const;

    // True from the dispatch that starts or resumes an activity until that activity's first step
    // runs: its path timer is on and nothing has happened on the screen yet. The watchdog leaves
    // such an activity alone.
    bool activityJustStarted() const;
    // A step of an activity ran (the engine calls this for every step).
    void stepRan() { justStarted_.clear(); }

private:
    void startActivity(const QString &pathTimer);

    Bot &bot_;
    // The path timer a running dispatch is about to enable (its steps tap, and a tap lets the
    // watchdog dispatch again inside it); empty when no dispatch is starting an activity.
    QString startingPathTimer_;
    QString justStarted_; // the path timer the last dispatch enabled, until a step runs
};

} // namespace qv
