#pragma once
// What the rune power-up loop and the repeat-battle drops share: judging a rune on the power-up
// result panel (`ProcessaFimUpRune`), selling it from there (`VenderRunaUpada`), and judging an
// already powered-up rune on the inventory panel (`VendeRunaInventario`).
#include "runes/fixedfilter.h"
#include "vision/manifest.h"

#include <QList>
#include <QString>

namespace qv {

class Bot;

namespace powerup {
// What the result panel's judgement found. A panel that could not be read keeps the rune and does
// not count as a power-up done: selling on a misread would lose a good rune.
enum class UpOutcome { Keep, Sell, Unreadable };

// Whether a title read by OCR names a rune set (an empty or garbled title does not).
bool titleReadable(const QString &title);
// The fixed filter as the "Filter Settings" page holds it now.
FixedFilterSettings fixedFilterFor(const Bot &bot);

// Every search of these steps, for the template manifest.
QList<TemplateSearch> searches();
} // namespace powerup

// The judgement on the power-up result panel, with pictures by `rgPrintRunaUpada`.
powerup::UpOutcome judgeUpResult(Bot &bot);
// True when the powered-up rune is to be sold (an unreadable panel keeps it).
bool ProcessaFimUpRune(Bot &bot);
// Sells the rune of the power-up result panel; true when the game came back to a list.
bool VenderRunaUpada(Bot &bot);
// On the inventory panel of a powered-up rune: true when it is to be sold.
bool VendeRunaInventario(Bot &bot);

} // namespace qv
