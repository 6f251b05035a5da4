#include "runes/ocrpolicy.h"

#include "vision/matcher.h"

namespace qv {

namespace {

// One read into `text`: a read that did not happen leaves the text as it was and counts as
// confidence 0, so it never wins and never ends a retry.
int readInto(OcrSource &ocr, const QRect &r, QString &text)
{
    const OcrResult res = ocr.read(r);
    if (!res.done)
        return 0;
    text = res.text;
    return res.confidence;
}

} // namespace

PolicyResult bestOf(OcrSource &ocr, const QList<QRect> &rects, std::optional<int> threshold,
                    const std::function<void()> &afterVariant)
{
    PolicyResult out;
    if (rects.isEmpty())
        return out;
    QString current;
    out.confidence = readInto(ocr, rects.first(), current);
    out.text = current;
    out.reads = 1;
    for (qsizetype i = 1; i < rects.size(); ++i) {
        const int conf = readInto(ocr, rects[i], current);
        ++out.reads;
        if (conf > out.confidence) {
            out.confidence = conf;
            out.text = current;
        }
        if (afterVariant)
            afterVariant();
    }
    if (threshold && out.confidence < *threshold)
        out.text.clear();
    return out;
}

PolicyResult retryWhileLow(OcrSource &ocr, const QList<QRect> &rects, bool finalCheck)
{
    PolicyResult out;
    if (rects.isEmpty())
        return out;
    out.confidence = readInto(ocr, rects.first(), out.text);
    out.reads = 1;
    for (qsizetype i = 1; i < rects.size() && out.confidence < kRetryBelow; ++i) {
        out.confidence = readInto(ocr, rects[i], out.text);
        ++out.reads;
    }
    if (finalCheck && out.confidence < kRetryAccept)
        out.text.clear();
    return out;
}

QList<QRect> bands(int x1, int x2, const QList<std::pair<int, int>> &topBottom)
{
    QList<QRect> out;
    for (const auto &[top, bottom] : topBottom)
        out << searchRect(x1, top, x2, bottom);
    return out;
}

QList<QRect> grownVariants(int x1, int y1, int x2, int y2, int grow)
{
    QList<QRect> out{searchRect(x1, y1, x2, y2)};
    for (int i = 1; i <= grow; ++i)
        for (int j = 1; j <= grow; ++j)
            out << searchRect(x1, y1 - i, x2, y2 + j);
    return out;
}

} // namespace qv
