#pragma once
// The run state of one engine (one per driven device, all on the GUI thread): its run flags, the
// template found last and its statistics counters. Fields keep the program's own names. Initial
// values are those "at window show"; Start changes some of them (run control owns that reset).
#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace qv {

// The counters, zeroed together by a reset. Meanings differ per tab (arena: Grinds = normal
// battles, Gems = rival battles; power-up: VarGeral/Grinds/Gems = Rare/Hero/Legend runes, ...).
inline constexpr int kPreBanCancelled = -1;

struct StatCounters {
    int RunaRec = 0;
    int RunaVend = 0;
    int Vitoria = 0;
    int Derrota = 0;
    int Grinds = 0;
    int Gems = 0;
    int VarGeral = 0;
    qint64 total() const
    {
        return qint64(RunaRec) + RunaVend + Vitoria + Derrota + Grinds + Gems + VarGeral;
    }
};

// What the last template search found (searches also return it); taps inside "the template
// found last" and the remembered tap areas read it.
struct LastMatch {
    QString UltimaImagem = "SemImagem.bmp"; // template found last
    int FatorX = 0, FatorY = 0;             // width and height of the template found last
};

struct RunFlags {
    // Start-up and run control.
    bool Stoped = true;        // automation stopped: every template search answers "not found"
    bool Starting = false;     // the start loop is running
    bool EhTeste = false;      // test mode ("/TESTE"); from the command line, never reset
    int ModuloGuardado = 0;    // module remembered at Start; 99 = none
    int ModuloGuardadoPause = 0; // module remembered at Pause
    QString tmPrincipal;       // activity timer whose handler ran last
    QStringList TimersLigados; // timers switched off by Pause
    bool UsarMouse = false;    // taps go to the emulator window as mouse events
    bool Prepare = false;      // the EXP team must be prepared before the next battle

    // Interrupt flags, read by activities at safe points and cleared by the task dispatcher.
    bool HoraArena = false;
    bool HoraMagicShop = false;
    bool PararQuorvantix = false; // stop when the current activity ends

    // Vision.
    QString ImgDir;            // template folder, QuorvaDir + "img/"
    int ContadorPNG = 1;        // running number of temporary screenshot files
    QStringList lista;          // lines of img/config.txt (remembered tap areas)
    bool ADBErro = false;       // the last capture failed
    // A step that loses its picture half-way is dropped rather than continued blind: from the failed
    // capture on it searches nothing, taps nothing and takes no screenshots, and it runs again
    // from a fresh screenshot (or, after a recovery took over inside it, not at all).
    bool InStep = false;         // an activity step is running
    bool StepAbandoned = false;  // the running step is being dropped

    // Activities and watchdogs.
    bool Main = false;          // the main-screen watchdog step ran last
    bool AutoFarmAberto = false; // the game's repeat battle is open for the current activity
    int SlotAutoFarm = 1;        // next result slot of the repeat battle (from 1)
    int AutoFarmAtual = 0;       // page of the activity whose repeat battle was minimised
    bool SegundoPlano = false;   // a repeat battle runs minimised behind another activity
    QDate DateRTA;               // game date on which RTA was last played (its unit sets it)
    int MonthTOA = 0;            // game month in which TOA was last played (its unit sets it)
    int RunasUpadas = 0;         // power-ups done since Start (the headless summary's "upgraded")
    int ContadorGeral = 0;       // tries on one selection screen
    int TempoParado = 0;         // seconds without a tap or drag
    int TempoExecucao = 0;       // run time in seconds
    bool AfterFreeze = false;    // a game restart took place
    bool UpdateSW = false;       // the game is being updated through the store
    bool IsDead = false;         // the last battle ended with a refused revive
    bool Contar = false;         // a started battle still to be counted
    bool ExecutandoDailyQuest = false;
    bool ExecutandoWorldBoss = false;
    bool LDScroll = false, LSElvenRanger = false; // reroll reward state
    // Reroll progress: FReroll 10 starting, 1..9 the story area, 0 finished (reset next);
    // Introducao while the first tutorial runs; ComLS a Legend scroll is held too; the fresh-start
    // mark is 999 from Start and each data wipe until the coupon codes were entered.
    int FReroll = 10;
    bool Introducao = true;
    bool ComLS = false;
    int RerollFreshStart = 999;
    int UltimoSlotUsado = 0;     // the last rift-raid slot opened (the raid resets it to 1)
    QString RegraUsada;          // the filter that kept the last rune (names its picture)
    int TipoCraft = 0;           // kind of rune being crafted: 6 ancient/dimension, 3 beast, 0 other
    // A keep or sale that was sent, but whose next screenshot failed: counted once a later
    // screenshot shows the drop gone, dropped when it shows the drop again (the tap was lost).
    enum class PendingDrop { None, Kept, Sold };
    PendingDrop DropPending = PendingDrop::None;
    int DungeonAnterior = 99;    // cbDungeons' index before its last change (99: none yet)
    // `UseSocialPoints`: a social-points refill is pending; armed from the setting at the first look
    // and again every 6 hours after SocialPointsArmedAt.
    bool UseSocialPoints = false;
    QDateTime SocialPointsArmedAt;

    // The real-time arena's pre-ban (PRE - BAN button): element digit and two-digit cell, 211 =
    // Water cell 11; 0 = none chosen; kPreBanCancelled = the picker was closed without a choice.
    int PreBanSlot = 0;

    // When the daily quest and the special gift were last done (task dispatcher).
    QDateTime DateDailyQuest;
    QDateTime DateSpecialGift;
};

// One engine's whole state; `state.Stoped`, `state.UltimaImagem` and `state.Vitoria` read as before.
struct RunState : RunFlags, LastMatch, StatCounters {
    LastMatch &lastMatch() { return *this; }
    StatCounters &counters() { return *this; }
    const StatCounters &counters() const { return *this; }
};

// Puts the fields that the first show of the main window sets back to those values. `EhTeste`
// keeps its command-line value; `ImgDir` becomes imgDir; `lista` is emptied (loaded afterwards).
void resetRunStateAtWindowShow(RunState &s, const QString &imgDir);

} // namespace qv
