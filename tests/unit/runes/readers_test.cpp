// The OCR readers' rectangles, rules and descriptors, with scripted template hits and OCR reads.
#include "fakeocr.h"
#include "support/fakescreen.h"
#include "runes/reading.h"
#include "core/runstate.h"
#include "core/translations.h"

#include <QSet>
#include <gtest/gtest.h>

using qv::searchRect;
using qvtest::FakeOcr;

namespace {

// Template hits by file name and rectangle; everything else is not found.
struct FakeScreen {
    QHash<QString, QPoint> hits;
    QStringList searched;
    QList<QPoint> taps;
    QStringList statuses;
    int unreadable = 0;
    bool testMode = false;
    qvtest::FakeScreen view;

    static QString key(const char *file, const QRect &r) { return QString::fromUtf8(file) + "@" + FakeOcr::key(r); }
    void hit(const char *file, int x1, int y1, int x2, int y2, QPoint at = {})
    {
        hits[key(file, searchRect(x1, y1, x2, y2))] = at.isNull() ? QPoint(x1 + 1, y1 + 1) : at;
    }
    qv::RuneScreen screen()
    {
        view.onFind = [this](const qv::TemplateSearch &t) {
            searched << key(t.file, t.area);
            return hits.value(key(t.file, t.area));
        };
        view.onTapFixed = [this](int x, int y) { taps << QPoint(x, y); };
        qv::RuneScreen s(view);
        s.testMode = testMode;
        s.status = [this](const QString &t) { statuses << t; };
        s.unreadableTitle = [this] { ++unreadable; };
        return s;
    }
};

class Readers : public ::testing::Test {
protected:
    void SetUp() override
    {
        qv::Translations::instance().setLanguage("EN");
    }
};

} // namespace

TEST_F(Readers, InventoryRuneFromBestTitleRetriedLinesAndTemplates)
{
    FakeScreen fs;
    fs.hit("Runa-Raridade3.bmp", 1118, 73, 1265, 103);
    fs.hit("Runa-Up6Star.bmp", 752, 72, 828, 81);
    FakeOcr ocr;
    ocr.set(832, 24, 1194, 57, "+12 Vio1ent Rune (2)", 79);
    ocr.set(832, 22, 1194, 57, "+12 Violent Rune (2)", 85); // the fifth band reads best
    ocr.set(832, 19, 1194, 58, "+12 Violent Rune (3)", 85);  // a later tie never replaces it
    ocr.set(861, 78, 1100, 103, "SPD +42", 90);
    ocr.set(748, 166, 950, 185, "CRI Rate +12%", 90);
    ocr.set(748, 192, 950, 215, "HP +250", 90); // flat: left out, a gap in the line digits
    ocr.set(748, 221, 950, 242, "Accurary +8%", 60);
    ocr.set(748, 217, 950, 240, "Accuracy +8%", 85); // the retry takes the first good variant
    ocr.set(748, 250, 950, 270, "ATK +7% (+3)", 88);

    qv::RuneReader reader(fs.screen(), ocr);
    EXPECT_EQ(reader.RastreiaRunaInventario(), "Tipo11Raridade3Slot2Star6Main01Sub1512Sub3708Sub4407");
    EXPECT_EQ(fs.unreadable, 0);
    // 15 title bands, one main read (confident), then lines 1, 2 and 4 at once and line 3 retried once.
    EXPECT_EQ(ocr.reads.size(), 15 + 1 + 1 + 1 + 2 + 1);
}

TEST_F(Readers, InventoryRuneWithUnreadableTitleKeepsTheFieldPositions)
{
    FakeScreen fs;
    FakeOcr ocr;
    ocr.set(832, 24, 1194, 57, "+9 Swift Rune (4)", 79); // never reaches 80: no title
    ocr.set(861, 78, 1100, 103, "HP +4", 60);
    ocr.set(861, 78, 1100, 102, "HP +4%", 70); // low first read: the second one is taken, whatever it says
    qv::RuneReader reader(fs.screen(), ocr);
    EXPECT_EQ(reader.RastreiaRunaInventario(), "Tipo11RaridadeXSlot0Star5Main02");
    EXPECT_EQ(fs.unreadable, 1);

    fs.testMode = true; // no debug picture in test mode
    FakeOcr again;
    qv::RuneReader(fs.screen(), again).RastreiaRunaInventario();
    EXPECT_EQ(fs.unreadable, 1);
}

TEST_F(Readers, InventoryStarGradeAsANumber)
{
    FakeScreen fs;
    FakeOcr ocr;
    EXPECT_EQ(qv::RuneReader(fs.screen(), ocr).EstrelasRunaInventario(), 7);
    fs.hit("Runa-Up4Star.bmp", 752, 72, 828, 81);
    fs.hit("Runa-Up2Star.bmp", 752, 72, 828, 81);
    EXPECT_EQ(qv::RuneReader(fs.screen(), ocr).EstrelasRunaInventario(), 4);
}

TEST_F(Readers, RepeatBattleListTitleBandFollowsTheFixedMarker)
{
    FakeScreen fs;
    fs.hit("Runa-Raridade2.bmp", 863, 193, 918, 233);
    fs.hit("PixelRunaFixoH.bmp", 450, 151, 640, 155, QPoint(460, 152));
    fs.hit("Runa-Main3.bmp", 499, 196, 598, 228); // no percent mark: DEF flat
    fs.hit("Runa-SubStat1.bmp", 391, 290, 571, 313);
    fs.hit("Runa-SubStatusValor5.bmp", 391, 290, 571, 313);
    fs.hit("Runa-SubStat2.bmp", 391, 322, 571, 345); // HP without "%": flat, nothing appended
    fs.hit("Runa-SubStat6.bmp", 391, 354, 571, 377); // no value template: "00"
    fs.hit("Runa-SubStat4.bmp", 391, 385, 571, 408);
    fs.hit("Runa-SubStat%.bmp", 391, 385, 571, 408);
    fs.hit("Runa-SubStatusValor10.bmp", 391, 385, 571, 408);
    FakeOcr ocr;
    // Band X1 = 460 - 3, X2 = 1283 - 460.
    ocr.set(457, 143, 823, 173, "Swift Rune (4)", 30);
    ocr.set(457, 141, 823, 175, "Swift Rune (4)", 60);
    qv::RuneReader reader(fs.screen(), ocr);
    EXPECT_EQ(reader.RastreiaRuna(), "Tipo03Raridade2Slot4Star5Main10Sub1105Sub3600Sub4410");
    EXPECT_EQ(ocr.reads.size(), 10);
}

TEST_F(Readers, RepeatBattleListWithoutRarityOrMarkerReadsNoTitle)
{
    FakeOcr ocr;
    FakeScreen none;
    EXPECT_EQ(qv::RuneReader(none.screen(), ocr).RastreiaRuna(), "Tipo11Raridade0Slot0Star5MainXX");
    FakeScreen noMarker;
    noMarker.hit("Runa-Raridade1.bmp", 863, 193, 918, 233);
    noMarker.hit("Runa-6StarAutoFarm.bmp", 394, 189, 469, 207);
    EXPECT_EQ(qv::RuneReader(noMarker.screen(), ocr).RastreiaRuna(), "Tipo11Raridade1Slot0Star6MainXX");
    EXPECT_TRUE(ocr.reads.isEmpty());
}

TEST_F(Readers, PowerUpPanelTitleAndMainStat)
{
    FakeScreen fs;
    FakeOcr ocr;
    ocr.set(700, 172, 1070, 195, "+12 Fatal Rune (1)", 39);
    ocr.set(700, 169, 1070, 198, "+12 Fatal Rune (1)", 41);
    ocr.set(835, 224, 1050, 250, "ATK +118", 20); // no threshold: a poor read still counts
    qv::RuneReader reader(fs.screen(), ocr);
    EXPECT_EQ(reader.TituloRunaResults(), "+12 Fatal Rune (1)");
    EXPECT_EQ(reader.MainStatusRunaUpada(), "Main11");
    EXPECT_EQ(reader.MainStatusRunaInventario(), "Main00");
    FakeOcr low;
    low.set(700, 172, 1070, 195, "+12 Fatal Rune (1)", 39);
    EXPECT_EQ(qv::RuneReader(fs.screen(), low).TituloRunaResults(), "");
}

TEST_F(Readers, PowerUpPanelLinesAndProgress)
{
    const QString label = qv::ListaTraducao(339);
    {
        FakeScreen fs; // no marker at all: nothing read, progress stays at 10
        FakeOcr ocr;
        const qv::PowerUpPanelLines r = qv::RuneReader(fs.screen(), ocr).SubstatusRunaUpada();
        EXPECT_FALSE(r.fixedPresent);
        EXPECT_TRUE(ocr.reads.isEmpty());
        EXPECT_EQ(fs.statuses, (QStringList{label + " 5%", label + " 10%"}));
    }
    FakeScreen fs;
    fs.hit("PixelRunaFixo.bmp", 830, 257, 865, 286, QPoint(840, 265));
    fs.hit("PixelRuna.bmp", 723, 347, 748, 376, QPoint(725, 355));
    fs.hit("PixelRuna.bmp", 723, 403, 750, 433, QPoint(725, 410));
    FakeOcr ocr;
    ocr.set(832, 263, 1035, 285, "HP +8%", 50);
    ocr.set(723, 353, 1000, 373, "SPD +6", 45);
    ocr.set(723, 349, 1000, 377, "SPD +16", 60);
    ocr.set(723, 408, 1000, 428, "CRI Dmg +5%", 30); // below 40 everywhere: empty
    const qv::PowerUpPanelLines r = qv::RuneReader(fs.screen(), ocr).SubstatusRunaUpada();
    EXPECT_TRUE(r.fixedPresent);
    EXPECT_EQ(r.fixedLine, "HP +8%");
    EXPECT_EQ(r.present, (std::array<bool, 4>{false, true, false, true}));
    EXPECT_EQ(r.lines[1], "SPD +16");
    EXPECT_EQ(r.lines[3], "");
    EXPECT_EQ(ocr.reads.size(), 3 * 17);
    // 5, 10, then one step per variant read: 10 + 48 * 90 / 3 / 16 = 100.
    ASSERT_EQ(fs.statuses.size(), 2 + 48);
    EXPECT_EQ(fs.statuses[2], label + " 12%"); // 10 + 1.875 rounds to 12
    EXPECT_EQ(fs.statuses.last(), label + " 100%");
}

TEST_F(Readers, InventorySubstatsSwitchGroupedValuesOnce)
{
    {
        FakeScreen fs;
        FakeOcr ocr;
        ocr.set(748, 166, 950, 185, "SPD +6", 90);
        ocr.set(860, 117, 1100, 137, "ATK +5%", 90);
        const qv::InventoryPanelLines r = qv::RuneReader(fs.screen(), ocr).SubstatusRunaInventario();
        EXPECT_TRUE(fs.taps.isEmpty());
        EXPECT_FALSE(r.regrouped);
        EXPECT_EQ(r.fixedLine, "ATK +5%");
        EXPECT_EQ(r.lines[0], "SPD +6");
        EXPECT_EQ(fs.statuses.value(0), qv::ListaTraducao(335));
        EXPECT_EQ(ocr.reads.size(), 1 + 6 + 5 + 7 + 7);
    }
    FakeScreen fs;
    FakeOcr ocr;
    ocr.set(748, 192, 950, 215, "SPD +6 +2", 90);
    const qv::InventoryPanelLines r = qv::RuneReader(fs.screen(), ocr).SubstatusRunaInventario();
    EXPECT_EQ(fs.taps, (QList<QPoint>{QPoint(766, 171)}));
    EXPECT_TRUE(r.regrouped);
    EXPECT_EQ(ocr.reads.size(), 7 + 2 * (6 + 5 + 7 + 7));
}
