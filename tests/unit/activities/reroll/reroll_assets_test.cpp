// The reroll unit's searches as data: the whole picture list reaches the manifest, the banner list
// keeps its rows, and the demo's fresh-account world only draws pictures the program looks for.
#include "activities/reroll/assets.h"
#include "activities/reroll/reroll.h"
#include "app/compose/activities.h"
#include "vision/manifest.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <gtest/gtest.h>

using namespace qv;

TEST(RerollAssets, EverySearchReachesTheManifestAndTheBannerListKeepsItsRows)
{
    QSet<QString> files;
    for (const TemplateSearch &s : reroll::assets::all()) {
        ASSERT_NE(s.file, nullptr);
        files << QString::fromLatin1(s.file);
    }
    EXPECT_GE(files.size(), 260) << "the play-through looks at about 270 pictures";
    EXPECT_EQ(reroll::assets::bannerRows().size(), 153);
    buildManifest();
    const QStringList manifest = manifestTemplateNames();
    for (const QString &f : files)
        EXPECT_TRUE(manifest.contains(f)) << qPrintable(f);
    EXPECT_EQ(reroll::assets::mentorFiles(0).first(), "RR-MentorHomunculus.bmp");
    EXPECT_TRUE(reroll::assets::mentorFiles(6).isEmpty());
}

TEST(RerollAssets, TheFreshAccountWorldDrawsOnlyPicturesTheProgramSearches)
{
    buildManifest();
    const QStringList manifest = manifestTemplateNames();
    QFile f(QStringLiteral(QUORVANTIX_SOURCE_DIR "/data/scenarios/reroll.json"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonObject doc = QJsonDocument::fromJson(f.readAll()).object();
    QJsonArray screens = doc["screens"].toArray();
    for (const QJsonValue &e : doc["extend"].toArray())
        screens.append(e);
    for (const QJsonValue &s : screens)
        for (const QJsonValue &e : s.toObject()["elements"].toArray()) {
            const QString t = e.toObject()["template"].toString();
            if (!t.isEmpty())
                EXPECT_TRUE(manifest.contains(t)) << qPrintable(s.toObject()["name"].toString()) << ": " << qPrintable(t);
        }
}

TEST(Reroll, StatusShowsTheStageAndServersHaveTheirPlaceOnTheList)
{
    EXPECT_EQ(reroll::stageSuffix(10), "(Starting...)");
    EXPECT_EQ(reroll::stageSuffix(3), "(3)");
    EXPECT_EQ(reroll::serverPoint(0), QPoint(445, 252));
    EXPECT_EQ(reroll::serverPoint(5), QPoint(445, 531));
    EXPECT_EQ(reroll::serverPoint(-1), QPoint(445, 252)) << "no choice: Global";
}
