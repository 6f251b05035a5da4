#pragma once
// The rune craft of the "Extra" tab: "Iniciar" (btnCraft) starts or stops it on the game's craft
// screen, and each tick of the engine timer tmCraft crafts one rune, reads it, judges it with the
// rune filters and sells or keeps it, until the pieces or materials run out.
#include <QString>

namespace qv {

class Bot;
class Screen;

namespace craft {
// `TipoCraft` of the rune on the craft screen: 6 ancient/dimension runes, 3 beast runes, 0 others.
int craftKind(Screen &screen);
// The warning shown when Start is pressed away from the craft screen.
QString notOnCraftScreenText(const QString &idioma);
} // namespace craft

// "Iniciar": stops a running craft, otherwise starts one (input as at Start, statistics reset).
void btnCraftClick(Bot &bot);
// One tick of tmCraft.
void tmCraftTimer(Bot &bot);

} // namespace qv
