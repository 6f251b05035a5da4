#pragma once
// The engine's view for the rune units: their screen ports over this engine's vision and input,
// their settings as the pages hold them now, and the entry points the activities call.
#include "runes/drops.h"
#include "runes/fixedfilter.h"
#include "runes/grindgem.h"
#include "runes/judge.h"
#include "runes/reading.h"

namespace qv {

class Bot;

DropSettings dropSettingsFor(Bot &bot);
DropScreen dropScreenFor(Bot &bot);
RuneScreen runeScreenFor(Bot &bot);
// The Filter Settings page's fixed filter ("Normais", "Especiais" and the special rune sets) as
// the page holds it now, for the judgement of powered-up runes.
FixedFilterSettings fixedFilterSettingsFor(Bot &bot);
// The grind and gem choices of the Rift Raid, Beasts and Dimension pages as they are now.
GrindGemSettings grindGemSettingsFor(Bot &bot);

// A handler over the bot's screen and its settings as they are now.
SingleDropResult ProcessaDropUnico(Bot &bot, const SingleDropSpot &spot);
// A step that comes back to where a single drop showed: counts a keep or sale whose next
// screenshot had failed, now that the current one shows the drop gone (see DropHandler).
void settlePendingDrop(Bot &bot, const SingleDropSpot &spot);
bool ProcessaFimAutoFarm(Bot &bot, int slot);
bool ProcessaFimAutoFarmRaid(Bot &bot, int slot);
bool VerificaItemEvento(Bot &bot, int slot);
QString ScreenShotRunes(Bot &bot, bool kept);
// Writes a judged drop to the profile's drop journal and the log (the drop handler calls it).
// `activity` names where it dropped; empty = the activity in front (Bot::activityName).
void recordJudgedDrop(Bot &bot, const JudgedDrop &d, const QString &activity = QString());
// The same for a rune judged outside the drop handler (a crafted rune, a world boss reward), from
// its judgement; `pictureName` is what ScreenShotRunes returned ("" when none was taken).
void recordJudgedRune(Bot &bot, const QString &activity, const QString &descriptor, const DropJudgement &judged,
                      const QString &pictureName);

// A reader on the bot's screen and the process OCR engine.
QString VerificaRuna(Bot &bot);
QString RastreiaRuna(Bot &bot);
QString RastreiaRunaInventario(Bot &bot);
// Artifacts: the result list's panel read into a descriptor, judged by the artifact filters (true
// = keep), and the single-drop panel's rarity against cbRaridadeArtefato (true = keep).
QString RastreiaArtefato(Bot &bot);
bool keepListedArtifact(Bot &bot);
bool keepSingleArtifact(Bot &bot);
// The grind or gem on the reward panel, read and judged (sets `GrindGem`).
GrindGemVerdict VerificaGrindGem(Bot &bot);

} // namespace qv
