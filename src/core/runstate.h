#pragma once
// The process-wide run state shared by every part of the engine (one thread: the GUI thread).
// Fields keep the program's own names. Initial values are those "at window show"; Start changes
// some of them (run control owns that reset).
#include <QDateTime>
#include <QString>
#include <QStringList>

namespace qv {

struct RunState {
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
    QString UltimaImagem = "SemImagem.bmp"; // template found last
    int FatorX = 0, FatorY = 0; // width and height of the template found last
    int ContadorPNG = 1;        // running number of temporary screenshot files
    QStringList lista;          // lines of img/config.txt (remembered tap areas)
    bool ADBErro = false;       // the last capture failed

    // Activities and watchdogs.
    bool Main = false;          // the main-screen watchdog step ran last
    bool AutoFarmAberto = false; // the game's repeat battle is open for the current activity
    int SlotAutoFarm = 1;        // next result slot of the repeat battle (from 1)
    int AutoFarmAtual = 0;       // page of the activity whose repeat battle was minimised
    bool SegundoPlano = false;   // a repeat battle runs minimised behind another activity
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

    // Statistics counters (the status panel reads them; src/status/stats.h).
    int Vitoria = 0, Derrota = 0;
    int RunaRec = 0, RunaVend = 0;
    int Grinds = 0, Gems = 0, VarGeral = 0;

    // When the daily quest and the special gift were last done (task dispatcher).
    QDateTime DateDailyQuest;
    QDateTime DateSpecialGift;
};

RunState &runState();

// Puts the fields that the first show of the main window sets back to those values. `EhTeste`
// keeps its command-line value; `ImgDir` becomes imgDir; `lista` is emptied (loaded afterwards).
void resetRunStateAtWindowShow(const QString &imgDir);

} // namespace qv
