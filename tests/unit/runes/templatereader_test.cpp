// The template reader on pictures composed from small stand-in templates, searched by the real
// matcher: slot, rarity family, set, star, main stat with its percent mark, and substat lines.
#include "runes/reading.h"
#include "engine/bot.h"
#include "activities/common/dropsteps.h"
#include "core/runstate.h"
#include "vision/vision.h"
#include "support/fakescreen.h"

#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A distinct 10 x 8 noise picture per name (opaque, never magenta).
QImage noiseTemplate(const QString &name)
{
    QRandomGenerator rng(qHash(name));
    QImage img(10, 8, QImage::Format_RGB32);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb(int(rng.bounded(256)), int(rng.bounded(200)) + 40, int(rng.bounded(256))));
    return img;
}

struct Placed {
    const char *file;
    int x, y;
};

class TemplateReader : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        state.ImgDir = dir.path() + "/";
        state.Stoped = false;
        state.EhTeste = false;
        view.onFind = [this](const qv::TemplateSearch &t) { return vision.search(t); };
        // Every picture the reader may look for exists, so "not found" is a real miss.
        for (const qv::ManifestEntry &e : qv::manifest())
            if (QString::fromUtf8(e.group).startsWith("Rune reading"))
                noiseTemplate(e.search.file).save(dir.path() + "/" + e.search.file, "BMP");
    }
    static QImage compose(const QList<Placed> &placed)
    {
        QImage shot(1280, 720, QImage::Format_RGB32);
        shot.fill(qRgb(28, 24, 30));
        for (const Placed &p : placed) {
            const QImage t = noiseTemplate(p.file);
            for (int y = 0; y < t.height(); ++y)
                for (int x = 0; x < t.width(); ++x)
                    shot.setPixel(p.x + x, p.y + y, t.pixel(x, y));
        }
        return shot;
    }
    QString read(const QList<Placed> &placed, qv::RuneScreen screen)
    {
        vision.ImagemBS = compose(placed);
        NoOcr none;
        return qv::RuneReader(screen, none).VerificaRuna();
    }
    struct NoOcr : qv::OcrSource {
        qv::OcrResult read(const QRect &) override
        {
            ADD_FAILURE() << "the template reader never reads text";
            return {};
        }
    };
    QTemporaryDir dir;
    qv::RunState state;
    qv::Vision vision{state};
    qvtest::FakeScreen view; // searches through the vision above
};

qv::RuneScreen screenFor(qv::Screen &screen, int page, bool crafting = false, int craftKind = 0, bool worldBoss = false)
{
    qv::RuneScreen s(screen);
    s.page = page;
    s.crafting = crafting;
    s.craftKind = craftKind;
    s.worldBoss = worldBoss;
    return s;
}

// A drop panel with its rectangles moved up by `up` (the craft panel), star and rarity given apart.
QList<Placed> dropPanel(int up)
{
    return {
        {"Runa-NTipo11.bmp", 400, 505 - up},
        {"Runa-NMain4.bmp", 510, 245 - up},
        {"RunePorcent.bmp", 560, 245 - up},
        // Line 1: CRIT Rate 6. Line 2: DEF without percent (flat). Line 3: HP% 10. Line 4: SPD, no value.
        {"Runa-NSubStat5.bmp", 395, 338 - up},
        {"Runa-NSubStatusValor6.bmp", 420, 338 - up},
        {"Runa-NSubStat3.bmp", 395, 369 - up},
        {"Runa-NSubStatusValor9.bmp", 420, 369 - up},
        {"Runa-NSubStat2.bmp", 395, 400 - up},
        {"Runa-NSubStat%.bmp", 440, 400 - up},
        {"Runa-NSubStatusValor10.bmp", 470, 400 - up},
        {"Runa-NSubStat1.bmp", 395, 431 - up},
    };
}

} // namespace

TEST_F(TemplateReader, ReadsTheDropPanelOnEveryScreen)
{
    const QString subs = "Sub1506Sub3210Sub4100";
    struct Case {
        const char *name;
        QList<Placed> extra;
        int up;
        qv::RuneScreen screen;
        QString expected;
    } cases[] = {
        {"dungeon drop",
         {{"RuneSlot4.bmp", 400, 250}, {"RunaLegend.bmp", 810, 250}, {"Runa6star.bmp", 390, 235}},
         0, screenFor(view, 0), "Tipo11Raridade3Slot4Star6Main04" + subs},
        {"dimension hole: own slot and rarity pictures",
         {{"D-RuneSlot3.bmp", 400, 250}, {"D-RunaEpic.bmp", 570, 185}},
         0, screenFor(view, 6), "Tipo11Raridade2Slot3Star5Main04" + subs},
        {"rift beasts: raid star, rarity found by the dimension family's second place",
         {{"RuneSlot1.bmp", 400, 250}, {"Runa-6Star-Raid.bmp", 390, 190}, {"D-RunaLegend.bmp", 806, 245}},
         0, screenFor(view, 3), "Tipo11Raridade3Slot1Star6Main04" + subs},
        {"craft of an ancient rune: 45 px higher, dimension craft family",
         {{"D-RuneSlot6.bmp", 400, 250 - 45}, {"D-RunaRare.bmp", 770, 200}, {"Runa6star-UpRune.bmp", 390, 235}},
         45, screenFor(view, 0, true, 6), "Tipo11Raridade1Slot6Star6Main04" + subs},
        {"beast craft: beast family, second rectangle",
         {{"RuneSlot2.bmp", 400, 250 - 45}, {"RunaRareBeast.bmp", 825, 205}},
         45, screenFor(view, 0, true, 3), "Tipo11Raridade1Slot2Star5Main04" + subs},
        {"craft during the world boss: nothing moves",
         {{"RuneSlot5.bmp", 400, 250}, {"RunaEpicBeast.bmp", 825, 205}},
         0, screenFor(view, 0, true, 0, true), "Tipo11Raridade2Slot5Star5Main04" + subs},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(read(dropPanel(c.up) + c.extra, c.screen), c.expected) << c.name;
    }
}

TEST_F(TemplateReader, UnrecognisedFieldsGiveTheirMarks)
{
    EXPECT_EQ(read({}, screenFor(view, 0)), "TipoXXRaridadeXSlotXStar5MainXX");
    // HP main stat without the percent mark is HP flat; the highest set code is tried first.
    EXPECT_EQ(read({{"Runa-NMain2.bmp", 510, 245}, {"Runa-NTipo23.bmp", 400, 505}, {"Runa-NTipo2.bmp", 500, 505}},
                   screenFor(view, 0)),
              "Tipo23RaridadeXSlotXStar5Main09");
    // A shifted panel outside a craft is not found where the drop panel belongs.
    EXPECT_EQ(read({{"Runa-NMain1.bmp", 510, 245 - 45}}, screenFor(view, 0)), "TipoXXRaridadeXSlotXStar5MainXX");
}

TEST_F(TemplateReader, EngineViewFollowsPageCraftAndWorldBoss)
{
    qv::Bot bot;
    bot.state().ImgDir = dir.path() + "/";
    bot.state().Stoped = false;
    bot.setActivePage(6);
    bot.timers().setTag("tmCraft", 1);
    bot.state().ExecutandoWorldBoss = false;
    qv::RuneScreen s = qv::runeScreenFor(bot);
    EXPECT_EQ(s.page, 6);
    EXPECT_TRUE(s.crafting);
    EXPECT_EQ(s.fatorBeast(), 45);
    bot.state().ExecutandoWorldBoss = true;
    EXPECT_EQ(qv::runeScreenFor(bot).fatorBeast(), 0);

    bot.timers().setTag("tmCraft", 0);
    bot.state().ExecutandoWorldBoss = false;
    QStringList shown;
    QObject::connect(&bot, &qv::Bot::statusText, [&](const QString &t) { shown << t; });
    qv::runeScreenFor(bot).status("x");
    EXPECT_EQ(shown, QStringList{"x"});

    // The engine's own entry point reads the bot's current screenshot with its searches.
    bot.vision().ImagemBS = compose(dropPanel(0) + QList<Placed>{{"D-RuneSlot2.bmp", 400, 250}, {"D-RunaRare.bmp", 570, 185}});
    EXPECT_EQ(qv::VerificaRuna(bot), "Tipo11Raridade1Slot2Star5Main04Sub1506Sub3210Sub4100");
}
