#pragma once
// The engine's view for the rune units: their screen ports over this engine's vision and input,
// their settings as the pages hold them now, and the entry points the activities call.
#include "runes/drops.h"
#include "runes/reading.h"

namespace qv {

class Bot;

DropSettings dropSettingsFor(Bot &bot);
DropScreen dropScreenFor(Bot &bot);
RuneScreen runeScreenFor(Bot &bot);

// A handler over the bot's screen and its settings as they are now.
SingleDropResult ProcessaDropUnico(Bot &bot, const SingleDropSpot &spot);
// A step that comes back to where a single drop showed: counts a keep or sale whose next
// screenshot had failed, now that the current one shows the drop gone (see DropHandler).
void settlePendingDrop(Bot &bot, const SingleDropSpot &spot);
bool ProcessaFimAutoFarm(Bot &bot, int slot);
bool ProcessaFimAutoFarmRaid(Bot &bot, int slot);
bool VerificaItemEvento(Bot &bot, int slot);
QString ScreenShotRunes(Bot &bot, bool kept);

// A reader on the bot's screen and the process OCR engine.
QString VerificaRuna(Bot &bot);
QString RastreiaRuna(Bot &bot);
QString RastreiaRunaInventario(Bot &bot);

} // namespace qv
