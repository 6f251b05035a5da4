#include "core/runstate.h"

namespace qv {

void resetRunStateAtWindowShow(RunState &s, const QString &imgDir)
{
    s.Stoped = true;
    s.Starting = false;
    s.ModuloGuardado = 0;
    s.tmPrincipal.clear();
    s.TimersLigados.clear();
    s.UsarMouse = false;
    s.PararQuorvantix = false;
    s.Prepare = false;
    s.ImgDir = imgDir;
    s.UltimaImagem = "SemImagem.bmp";
    s.ContadorPNG = 1;
    s.lista.clear();
}

} // namespace qv
