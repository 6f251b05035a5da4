#pragma once
// The screen watchdogs: the main-screen dispatcher (tmMain), the error watchdog (tmErros), the
// return-home walk, the game restart and the banner closer. Their rules are the tables of
// watchdog_rules.h; this class carries out the steps and hooks on the engine.
#include "engine/watchdog_rules.h"

#include <QPoint>

namespace qv {

class Bot;

// The watchdog's own searches, for the template manifest.
QList<TemplateSearch> watchdogSearches();

class Watchdog : public RuleEnv {
public:
    explicit Watchdog(Bot &bot) : bot_(bot) {}

    void tmMainTimer();   // recognise the screen, hand over
    void onMainScreen();  // the island's main screen is showing
    void tmErrosTimer();  // every 20 s: stall counter, pop-ups, restart
    void VoltarInicio();  // walk home, then the task dispatcher
    void AntiFreeze();    // restart the game and run the start loop
    WalkResult Banners(); // close promotional banners on the current screenshot
    bool emulatorHomeVisible();

    // Passes the last return-home walk took (tests).
    int lastHomePasses() const { return homePasses_; }

    // RuleEnv
    Match find(const TemplateSearch &s) override;
    void tapFound(const QPoint &p) override;
    void tapFixed(int x, int y) override;
    void plainTap(int x, int y) override;
    void wait(int ms) override;
    void capture() override;
    bool guard(RuleGuard g) override;
    bool namedGuard(const char *name) override;
    bool hook(RuleHook h) override;
    bool namedHook(const char *name) override;
    bool stopped() const override;

private:
    void enableWatchdogs();
    Bot &bot_;
    QPoint lastHit_;
    int homePasses_ = 0;
    bool inHomeWalk_ = false;
};

} // namespace qv
