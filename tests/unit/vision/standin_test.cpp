// Stand-in templates and the manifest they are made for.
#include "vision/manifest.h"
#include "vision/matcher.h"
#include "vision/standin.h"

#include <gtest/gtest.h>

using namespace qv;

TEST(Manifest, ListsEverySearchOncePerTemplate)
{
    const QStringList lines = manifestLines();
    EXPECT_TRUE(lines.contains("SW-Batalha.bmp\tt30 (677,665)-(758,693)"));
    EXPECT_TRUE(lines.contains("Arena-Close.bmp\tt20 (1133,40)-(1162,69); t20 (1110,85)-(1139,114)"));
    EXPECT_TRUE(lines.contains("LostConnectionScreen.bmp\tt10 whole"));
    EXPECT_EQ(lines.size(), manifestTemplateNames().size());
    EXPECT_EQ(describeSearch({"x.bmp", 20, searchRect(1231, -3, 1259, 24)}), "t20 (1231,-3)-(1259,24)");
}

TEST(StandIns, FitTheirRectanglesAndAreFoundThere)
{
    const auto &m = manifest();
    for (const auto &e : m) {
        const QString name = QString::fromUtf8(e.search.file);
        const QImage img = makeStandIn(name, standInSize(name, m));
        SCOPED_TRACE(name.toStdString());
        ASSERT_FALSE(img.isNull());
        EXPECT_FALSE(isTransparent(img.pixel(0, 0)));
        if (e.search.whole())
            continue;
        // Drawn at the first place where a find counts, it is found there.
        const QRect &r = e.search.area;
        QImage screen(1280, 720, QImage::Format_RGB32);
        screen.fill(qRgb(90, 120, 150));
        const QPoint at(std::max(r.x(), 1), std::max(r.y(), 1));
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                screen.setPixel(at.x() + x, at.y() + y, img.pixel(x, y));
        const Template t(img);
        EXPECT_EQ(findTemplate(screen, t, e.search.tolerance, r), at);
    }
}

TEST(StandIns, NoneIsFoundInsideAnother)
{
    const QStringList names = manifestTemplateNames();
    std::vector<QImage> pics;
    std::vector<std::unique_ptr<Template>> tpls;
    for (const QString &n : names) {
        pics.push_back(makeStandIn(n, standInSize(n, manifest())));
        tpls.push_back(std::make_unique<Template>(pics.back()));
    }
    // The loosest tolerance the program uses is 80; test above it.
    for (qsizetype a = 0; a < names.size(); ++a)
        for (qsizetype b = 0; b < names.size(); ++b) {
            if (a == b)
                continue;
            const QImage &other = pics[b];
            // every position fully inside the other picture
            const QRect area(0, 0, other.width() - pics[a].width() + 1, other.height() - pics[a].height() + 1);
            if (area.width() <= 0 || area.height() <= 0)
                continue;
            ASSERT_FALSE(findTemplate(other, *tpls[a], 90, area)) << names[a].toStdString() << " in " << names[b].toStdString();
        }
}

TEST(StandIns, SameNameSamePicture)
{
    EXPECT_EQ(makeStandIn("SW-Batalha.bmp", {40, 20}), makeStandIn("SW-Batalha.bmp", {40, 20}));
    EXPECT_NE(makeStandIn("SW-Batalha.bmp", {40, 20}), makeStandIn("SW-Batalhab.bmp", {40, 20}));
    EXPECT_EQ(makeStandIn("Tiny.bmp", {1, 1}).size(), QSize(1, 1));
}

TEST(StandIns, SizeFollowsTheTightestRectangle)
{
    std::vector<ManifestEntry> m = {
        {"g", {"A.bmp", 20, searchRect(1231, -3, 1259, 24)}}, // on screen from y = 1: 23 rows
        {"g", {"A.bmp", 20, searchRect(100, 100, 130, 140)}},
        {"g", {"B.bmp", 20, searchRect(1158, 0, 1186, 22)}}, // y = 0 does not count: 21 rows
        {"g", {"C.bmp", 10, QRect()}},
        {"g", {"D.bmp", 50, searchRect(119, 130, 1189, 578)}},
    };
    EXPECT_EQ(standInSize("A.bmp", m), QSize(28, 23));
    EXPECT_EQ(standInSize("B.bmp", m), QSize(28, 21));
    EXPECT_EQ(standInSize("C.bmp", m), QSize(48, 20));
    EXPECT_EQ(standInSize("D.bmp", m), QSize(64, 28));
    EXPECT_EQ(standInSize("Unknown.bmp", m), QSize(48, 20));
}

TEST(StandIns, BmpNamesFromScenarioJson)
{
    QStringList names{"SW-Batalha.bmp"};
    const QByteArray json = R"({"screens":[{"elements":[{"template":"SW-Batalha.bmp"},{"template":"Deep-One.BMP"}],
        "taps":[{"when":{"any":["x.png","Nested.bmp",3,true,null]}}]}],"bg":"Top.bmp","n":1.5})";
    ASSERT_TRUE(collectBmpNames(json, names));
    names.sort();
    EXPECT_EQ(names, (QStringList{"Deep-One.BMP", "Nested.bmp", "SW-Batalha.bmp", "Top.bmp"}));
    QString error;
    EXPECT_FALSE(collectBmpNames("{ not json", names, &error));
    EXPECT_FALSE(error.isEmpty());
}
