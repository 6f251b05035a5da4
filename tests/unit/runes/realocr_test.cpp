// Real recognition: rune panels drawn in the game's style (light text on a dark panel, DejaVu
// fonts) at the readers' rectangles of a 1280 x 720 screenshot, read back by Tesseract.
#include "runes/ocr.h"
#include "runes/reading.h"
#include "runes/vocabulary.h"
#include "support/fakescreen.h"

#include <QCoreApplication>
#include <QFont>
#include <QPainter>
#include <QThread>
#include <gtest/gtest.h>

namespace {

const QColor kPanel(38, 31, 27);
const QColor kText(236, 230, 214);
const QColor kLegend(250, 170, 60);

void text(QPainter &p, int x1, int y1, int x2, int y2, const QString &s, int pixelSize, const QColor &color,
          bool bold = false, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    p.setFont(f);
    p.setPen(color);
    p.drawText(QRect(x1, y1, x2 - x1, y2 - y1), int(align), s);
}

QImage blankScreen()
{
    QImage shot(1280, 720, QImage::Format_RGB32);
    shot.fill(qRgb(12, 14, 22));
    return shot;
}

struct InventoryRune {
    QString title, main;
    QStringList lines;
    QString descriptor;
};

QImage inventoryPanel(const InventoryRune &r)
{
    QImage shot = blankScreen();
    QPainter p(&shot);
    p.fillRect(QRect(740, 15, 530, 280), kPanel);
    text(p, 832, 24, 1194, 57, r.title, 22, kLegend, true, Qt::AlignCenter);
    text(p, 861, 78, 1100, 103, r.main, 18, kText, true);
    const int tops[4] = {166, 192, 221, 250}, bottoms[4] = {185, 215, 242, 270};
    for (int i = 0; i < r.lines.size(); ++i)
        text(p, 752, tops[i], 950, bottoms[i], r.lines[i], 15, kText);
    return shot;
}

class RealOcr : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(qv::OcrEngine::instance().initialize()) << qv::OcrEngine::instance().lastError().toStdString(); }
    qv::RuneReader reader(const QImage &shot)
    {
        ocr = std::make_unique<qv::ScreenOcr>([shot] { return shot; }, [] { return false; });
        qv::RuneScreen s(noTemplates); // no templates here: text only
        s.testMode = true;
        return qv::RuneReader(s, *ocr);
    }
    std::unique_ptr<qv::ScreenOcr> ocr;
    qvtest::FakeScreen noTemplates;
};

} // namespace

TEST_F(RealOcr, EngineRecognisesOffTheCallingThread)
{
    qv::OcrEngine &e = qv::OcrEngine::instance();
    EXPECT_TRUE(qv::ocrAvailable());
    EXPECT_FALSE(e.dataPath().isEmpty());
    QImage line(240, 30, QImage::Format_RGB32);
    line.fill(kPanel);
    {
        QPainter p(&line);
        text(p, 4, 0, 240, 30, "Resistance +9%", 18, kText);
    }
    const QThread *caller = QThread::currentThread();
    bool pumped = false;
    qv::OcrResult nested{"untouched", 1, true};
    // The caller's event loop keeps running during a recognition; a handler that runs meanwhile
    // finds the engine busy and gets nothing.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&] {
        pumped = QThread::currentThread() == caller;
        nested = e.recognize(line);
    }, Qt::QueuedConnection);
    const qv::OcrResult r = e.recognize(line);
    EXPECT_TRUE(pumped);
    EXPECT_FALSE(nested.done);
    EXPECT_TRUE(r.done);
    EXPECT_EQ(qv::TipoSub(r.text), 8) << r.text.toStdString();
    EXPECT_EQ(qv::ValorSub(r.text), 9) << r.text.toStdString();
    EXPECT_GT(r.confidence, 0);
    EXPECT_FALSE(e.busy());

    // Past the time limit the read gives up with an empty text; the recognition still finishes in
    // the background and keeps the engine busy until then.
    const qv::OcrResult late = e.recognize(line, 0);
    EXPECT_TRUE(late.done);
    EXPECT_TRUE(late.text.isEmpty());
    EXPECT_EQ(late.confidence, 0);
    if (e.busy()) {
        EXPECT_FALSE(e.recognize(line).done);
    }
    for (int i = 0; i < 500 && e.busy(); ++i)
        QThread::msleep(10);
    ASSERT_FALSE(e.busy());
    EXPECT_EQ(qv::TipoSub(e.recognize(line).text), 8);

    // A stop returns at once with nothing read.
    EXPECT_FALSE(e.recognize(line, 10000, [] { return true; }).done);
}

TEST_F(RealOcr, RepeatBattleListTitleInTheMarkersBand)
{
    struct Case {
        QString title;
        int marker; // x of the fixed-substat marker
        QString descriptor;
    } cases[] = {
        {"Endure Rune (5)", 520, "Tipo07Raridade3Slot5Star5MainXX"},
        {"Determination Rune (3)", 470, "Tipo18Raridade3Slot3Star5MainXX"},
    };
    for (const Case &c : cases) {
        QImage shot = blankScreen();
        {
            QPainter p(&shot);
            p.fillRect(QRect(380, 130, 520, 300), kPanel);
            text(p, c.marker - 3, 143, 1283 - c.marker, 173, c.title, 20, kLegend, true, Qt::AlignCenter);
        }
        ocr = std::make_unique<qv::ScreenOcr>([shot] { return shot; }, [] { return false; });
        qvtest::FakeScreen markers;
        qv::RuneScreen s(markers);
        s.testMode = true;
        const int m = c.marker;
        markers.onFind = [m](const qv::TemplateSearch &t) {
            const QString f = QString::fromUtf8(t.file);
            if (f == "Runa-Raridade3.bmp")
                return QPoint(870, 200);
            if (f == "PixelRunaFixoL.bmp")
                return QPoint(m, 152);
            return QPoint();
        };
        EXPECT_EQ(qv::RuneReader(s, *ocr).RastreiaRuna(), c.descriptor) << c.title.toStdString();
    }
}

TEST_F(RealOcr, InventoryPanelsReadIntoDescriptors)
{
    const InventoryRune runes[] = {
        {"+12 Violent Rune (2)", "SPD +42", {"CRI Rate +12%", "HP +250", "Accuracy +8%", "ATK +7%"},
         "Tipo11RaridadeXSlot2Star5Main01Sub1512Sub3708Sub4407"},
        {"+15 Swift Rune (4)", "ATK +63%", {"SPD +18", "CRI Dmg +7%", "Resistance +9%", "DEF +22"},
         "Tipo03RaridadeXSlot4Star5Main04Sub1118Sub2607Sub3809"},
        {"+9 Despair Rune (6)", "HP +38%", {"DEF +12%", "ATK +5%", "HP +6%", "SPD +5"},
         "Tipo09RaridadeXSlot6Star5Main02Sub1312Sub2405Sub3206Sub4105"},
        {"+3 Intangible Rune (1)", "ATK +40", {"CRI Dmg +6%", "HP +4%"},
         "Tipo22RaridadeXSlot1Star5Main11Sub1606Sub2204"},
    };
    for (const InventoryRune &r : runes) {
        EXPECT_EQ(reader(inventoryPanel(r)).RastreiaRunaInventario(), r.descriptor) << r.title.toStdString();
    }
}

TEST_F(RealOcr, PowerUpResultPanelTitleAndMainStat)
{
    struct Case {
        QString title, main, wantMain;
        int set;
    } cases[] = {
        {"+12 Fatal Rune (3)", "DEF +118", "Main10", 8},
        {"+15 Rage Rune (4)", "CRI Dmg +80%", "Main06", 5},
    };
    for (const Case &c : cases) {
        QImage shot = blankScreen();
        {
            QPainter p(&shot);
            p.fillRect(QRect(690, 160, 400, 300), kPanel);
            text(p, 700, 172, 1070, 195, c.title, 18, kLegend, true, Qt::AlignCenter);
            text(p, 840, 224, 1050, 250, c.main, 18, kText, true);
        }
        qv::RuneReader rr = reader(shot);
        const QString title = rr.TituloRunaResults();
        EXPECT_EQ(qv::TipoRuna(title), c.set) << title.toStdString();
        EXPECT_EQ(qv::LevelRune(title), c.title.mid(1, 2).toInt()) << title.toStdString();
        EXPECT_EQ(qv::SlotRuna(title), c.title.mid(c.title.indexOf('(') + 1, 1)) << title.toStdString();
        EXPECT_EQ(rr.MainStatusRunaUpada(), c.wantMain);
    }
}
