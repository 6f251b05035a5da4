#pragma once
// How rune readers turn several OCR reads of nearly the same rectangle into one text. The game's
// text sits a few pixels higher or lower from screen to screen, so every text is read over a base
// rectangle and a list of variants.
#include "runes/ocr.h"

#include <QList>
#include <QRect>
#include <QString>
#include <optional>

namespace qv {

// Best-of: the base is read first and its confidence is the best so far; a variant replaces the
// kept text only with a strictly greater confidence (ties keep the earlier text). With a threshold
// the kept text is the result only when the best confidence reaches it, otherwise "".
// `rects` holds the base first. A read that did not happen keeps the previous read's text.
struct PolicyResult {
    QString text;
    int confidence = 0; // best (best-of) or last (retry) confidence
    int reads = 0;      // reads made
};
PolicyResult bestOf(OcrSource &ocr, const QList<QRect> &rects, std::optional<int> threshold,
                    const std::function<void()> &afterVariant = {});

// Retry-while-low: read the base; then, only while the last read's confidence is below 82, read
// the next variant and take its text. With the final check, a last confidence below 75 gives "".
constexpr int kRetryBelow = 82;
constexpr int kRetryAccept = 75;
PolicyResult retryWhileLow(OcrSource &ocr, const QList<QRect> &rects, bool finalCheck);

// Rectangles (x1, y1)-(x2, y2) for each (top, bottom) band, in order.
QList<QRect> bands(int x1, int x2, const QList<std::pair<int, int>> &topBottom);
// Base (x1, y1)-(x2, y2), then (x1, y1 - i)-(x2, y2 + j) for i = 1..grow (outer), j = 1..grow (inner).
QList<QRect> grownVariants(int x1, int y1, int x2, int y2, int grow);

} // namespace qv
