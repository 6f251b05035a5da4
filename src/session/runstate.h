#pragma once
// The process-wide run state shared by every part of the engine (one thread: the GUI thread).
// Fields keep the program's own names. Values are those "at window show"; Start changes some.
#include <QString>
#include <QStringList>

namespace qv {

struct RunState {
    bool Stoped = true;        // automation stopped: every template search answers "not found"
    bool Starting = false;     // the start loop is running
    bool EhTeste = false;      // test mode ("/TESTE")
    int ModuloGuardado = 0;    // module remembered at Start; 99 = none
    int ModuloGuardadoPause = 0;
    QString tmPrincipal;       // activity timer whose handler ran last
    QStringList TimersLigados; // timers switched off by Pause
    bool UsarMouse = false;    // taps go to the emulator window as mouse events
    bool PararQuorvantix = false;
    QString ImgDir;            // template folder, QuorvaDir + "img/"
    QString UltimaImagem = "SemImagem.bmp"; // template found last
    int FatorX = 0, FatorY = 0; // half width / half height of the template found last
    int ContadorPNG = 1;        // running number of temporary screenshot files
    QStringList lista;          // lines of img/config.txt (remembered tap areas)
    bool ADBErro = false;       // the last capture failed
    int TempoParado = 0;        // seconds without a tap or drag
};

RunState &runState();

} // namespace qv
