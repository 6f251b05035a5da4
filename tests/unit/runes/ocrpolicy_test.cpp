// Best-of and retry rules of the OCR readers, over a scripted source.
#include "fakeocr.h"
#include "runes/ocrpolicy.h"

#include <gtest/gtest.h>

using qv::searchRect;
using qvtest::FakeOcr;

namespace {

QList<QRect> rects(int n)
{
    QList<QRect> out;
    for (int i = 0; i < n; ++i)
        out << searchRect(10, 10 + i, 50, 30 + i);
    return out;
}

struct Read {
    QString text;
    int conf;
    bool done = true;
};

FakeOcr scripted(const QList<Read> &reads)
{
    FakeOcr f;
    const QList<QRect> r = rects(int(reads.size()));
    for (qsizetype i = 0; i < reads.size(); ++i)
        f.set(r[i], reads[i].text, reads[i].conf, reads[i].done);
    return f;
}

} // namespace

TEST(OcrPolicy, BestOfKeepsTheStrictlyBestAndTheEarliestOnTies)
{
    struct Case {
        const char *name;
        QList<Read> reads;
        std::optional<int> threshold;
        QString text;
        int conf;
    } cases[] = {
        {"later better wins", {{"a", 50}, {"b", 70}, {"c", 60}}, std::nullopt, "b", 70},
        {"tie keeps earliest", {{"a", 70}, {"b", 70}, {"c", 70}}, std::nullopt, "a", 70},
        {"tie with a later variant", {{"a", 10}, {"b", 60}, {"c", 60}}, std::nullopt, "b", 60},
        {"below threshold gives empty", {{"a", 30}, {"b", 39}}, 40, "", 39},
        {"threshold reached exactly", {{"a", 30}, {"b", 40}}, 40, "b", 40},
        {"no threshold keeps a poor text", {{"a", 5}, {"b", 2}}, std::nullopt, "a", 5},
        // A read that did not happen (engine busy) keeps the previous text at confidence 0.
        {"busy read never wins", {{"a", 50}, {"zzz", 99, false}}, std::nullopt, "a", 50},
        {"busy base, good variant", {{"x", 99, false}, {"b", 45}}, 40, "b", 45},
    };
    for (const Case &c : cases) {
        FakeOcr ocr = scripted(c.reads);
        const qv::PolicyResult r = qv::bestOf(ocr, rects(int(c.reads.size())), c.threshold);
        EXPECT_EQ(r.text, c.text) << c.name;
        EXPECT_EQ(r.confidence, c.conf) << c.name;
        EXPECT_EQ(r.reads, c.reads.size()) << c.name;
    }
}

TEST(OcrPolicy, RetryReadsOnlyWhileTheLastConfidenceIsLow)
{
    struct Case {
        const char *name;
        QList<Read> reads;
        bool finalCheck;
        QString text;
        int readsMade;
    } cases[] = {
        {"good base stops at once", {{"a", 82}, {"b", 99}}, true, "a", 1},
        {"last read wins even when worse", {{"a", 81}, {"b", 76}, {"c", 90}, {"d", 95}}, true, "c", 3},
        {"last read wins though worse than the first", {{"a", 80}, {"b", 75}}, true, "b", 2},
        {"final check empties a low last read", {{"a", 81}, {"b", 74}}, true, "", 2},
        {"no final check keeps it", {{"a", 81}, {"b", 10}}, false, "b", 2},
        // A busy read keeps the previous text and, at confidence 0, lets the retry go on.
        {"busy read keeps text and retries", {{"a", 50}, {"zz", 99, false}, {"c", 85}}, true, "c", 3},
        {"busy last read fails the final check", {{"a", 80}, {"zz", 99, false}}, true, "", 2},
    };
    for (const Case &c : cases) {
        FakeOcr ocr = scripted(c.reads);
        const qv::PolicyResult r = qv::retryWhileLow(ocr, rects(int(c.reads.size())), c.finalCheck);
        EXPECT_EQ(r.text, c.text) << c.name;
        EXPECT_EQ(r.reads, c.readsMade) << c.name;
        EXPECT_EQ(ocr.reads.size(), c.readsMade) << c.name;
    }
}

TEST(OcrPolicy, GrownVariantsGrowTheTopOuterAndTheBottomInner)
{
    const QList<QRect> r = qv::grownVariants(700, 172, 1070, 195, 3);
    ASSERT_EQ(r.size(), 10);
    EXPECT_EQ(FakeOcr::key(r[0]), "700,172,1070,195");
    EXPECT_EQ(FakeOcr::key(r[1]), "700,171,1070,196");
    EXPECT_EQ(FakeOcr::key(r[3]), "700,171,1070,198");
    EXPECT_EQ(FakeOcr::key(r[4]), "700,170,1070,196");
    EXPECT_EQ(FakeOcr::key(r[9]), "700,169,1070,198");
    EXPECT_EQ(qv::grownVariants(723, 100, 1000, 120, 4).size(), 17);
}
