#pragma once
// A scripted OCR source: answers by rectangle, records every read.
#include "runes/ocr.h"
#include "vision/matcher.h"

#include <QHash>
#include <QList>
#include <QRect>

namespace qvtest {


class FakeOcr : public qv::OcrSource {
public:
    // Answer for the rectangle (x1, y1, x2, y2); unknown rectangles read "" at confidence 0.
    void set(int x1, int y1, int x2, int y2, const QString &text, int confidence, bool done = true)
    {
        answers[key(qv::searchRect(x1, y1, x2, y2))] = qv::OcrResult{text, confidence, done};
    }
    void set(const QRect &r, const QString &text, int confidence, bool done = true)
    {
        answers[key(r)] = qv::OcrResult{text, confidence, done};
    }
    qv::OcrResult read(const QRect &rect) override
    {
        reads << rect;
        const auto it = answers.constFind(key(rect));
        return it == answers.constEnd() ? qv::OcrResult{QString(), 0, true} : *it;
    }
    static QString key(const QRect &r)
    {
        return QString("%1,%2,%3,%4").arg(r.left()).arg(r.top()).arg(r.right() + 1).arg(r.bottom() + 1);
    }
    QHash<QString, qv::OcrResult> answers;
    QList<QRect> reads;
};

} // namespace qvtest
