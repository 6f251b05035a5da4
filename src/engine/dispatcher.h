#pragma once
// The task dispatcher (`ProcessarTarefas`) and the side jobs it serves. It runs on the island's
// main screen at the end of every return-home walk and enables exactly one timer, or performs the
// "When finish" action when nothing is left.
#include "vision/manifest.h"
#include "engine/tasklist.h"

#include <QPoint>
#include <QString>
#include <optional>

namespace qv {

class Bot;

// The jobs that run beside the activities, each owned by its own unit. Until a unit exists its
// job is "not due": the default answers say so once in the log and do nothing, so nothing
// pretends to have run. Units override what they provide.
// The dispatcher's own searches, for the template manifest.
QList<TemplateSearch> dispatcherSearches();

class SideJobs {
public:
    virtual ~SideJobs() = default;
    // Whether a job exists at all; a job that does not is never due.
    virtual bool hasSpecialGift() const { return false; }
    virtual bool hasDailyQuest() const { return false; }
    virtual bool hasBackgroundRta() const { return false; }
    virtual bool hasMagicShop() const { return false; }

    virtual void WorldBoss(Bot &bot);
    virtual void GVGPVE(Bot &bot);
    virtual void ComprarMagicShop(Bot &bot, int caller);
    virtual void StartaTimerMagicShop(Bot &bot);
    virtual void StartaTimerArena(Bot &bot);
    virtual void SpecialGift(Bot &bot);
    virtual void ExecutaRTASegundoPlano(Bot &bot);
    virtual void BannersReroll(Bot &bot);
    virtual void Reroll(Bot &bot);

protected:
    static void notBuilt(const char *job);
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

private:
    Bot &bot_;
};

} // namespace qv
