// Crops, picture folders and names, and the JPEG pictures for the user.
#include "core/clock.h"
#include "core/datadir.h"
#include "vision/capture.h"
#include "vision/pictures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qv;

TEST(Crop, RectangleAcrossTheTopEdge)
{
    QImage src(1280, 720, QImage::Format_RGB32);
    src.fill(qRgb(10, 200, 30));
    src.setPixel(1231, 0, qRgb(1, 2, 3));
    const QImage part = CortarImagem(src, QRect(1231, -3, 1259 - 1231, 24 + 3));
    ASSERT_EQ(part.size(), QSize(28, 27));
    EXPECT_EQ(part.pixel(0, 3), qRgb(1, 2, 3));      // first screen row lands on row 3
    EXPECT_EQ(part.pixel(27, 26), qRgb(10, 200, 30));
    EXPECT_NE(part.pixel(0, 2), qRgb(10, 200, 30));  // rows from outside the screenshot
    EXPECT_TRUE(CortarImagem(src, QRect(5, 5, 0, 3)).isNull());
}

TEST(Pictures, FolderAndFileNames)
{
    QTemporaryDir dir;
    setDataDir(dir.path() + "/");
    EXPECT_EQ(picturesFolder("127.0.0.1-5555", QDate(2024, 3, 7), "UpRunes"),
              dir.path() + "/Prints/127.0.0.1-5555/2024-3-7/UpRunes/");
    EXPECT_EQ(pictureStem(QDateTime(QDate(2024, 3, 7), QTime(9, 5, 3))), "07-03-2024 09-05-03");
    EXPECT_EQ(pictureStem(QDateTime(QDate(2024, 12, 31), QTime(21, 0, 0))), "31-12-2024 21-00-00");
    // names cannot climb out of the picture folder
    EXPECT_EQ(picturesFolder("..", QDate(2024, 1, 2), "a/b"), dir.path() + "/Prints/-/2024-1-2/a-b/");
}

TEST(Pictures, CleanFileNames)
{
    EXPECT_EQ(LimpaNomeArquivo("a:b/c"), "a-b-c");
    EXPECT_EQ(LimpaNomeArquivo("\"*/:<>?\\|"), "---------");
    EXPECT_EQ(LimpaNomeArquivo("Rune 6* Violent.v2 (speed)"), "Rune 6- Violent.v2 (speed)");
    EXPECT_EQ(LimpaNomeArquivo("Plain name 123.txt"), "Plain name 123.txt");
}

TEST(Pictures, SavedAsJpegWithoutOverwritingTheSameSecond)
{
    QTemporaryDir dir;
    setDataDir(dir.path() + "/");
    QImage img(64, 36, QImage::Format_RGB32);
    img.fill(qRgb(200, 100, 0));
    const QDateTime when(QDate(2024, 3, 7), QTime(9, 5, 3));
    const QString folder = picturesFolder("dev", when.date(), "UpRunes");
    const QString first = savePicture(img, folder, when);
    EXPECT_EQ(first, folder + "07-03-2024 09-05-03.jpg");
    const QString second = savePicture(img, folder, when);
    EXPECT_EQ(second, folder + "07-03-2024 09-05-03 (2).jpg");
    EXPECT_GT(TamanhoArquivo(first), 0);
    EXPECT_EQ(QImage(first).size(), img.size());
    EXPECT_EQ(savePicture(img, folder, when, "Speed: fast"), folder + "07-03-2024 09-05-03Speed- fast.jpg");
    EXPECT_EQ(TamanhoArquivo(folder + "none.jpg"), -1);

    QString error;
    EXPECT_TRUE(savePicture(QImage(), folder, when, {}, &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
    // a folder that cannot be made (a file is in the way)
    QFile blocker(dir.path() + "/blocked");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_TRUE(savePicture(img, dir.path() + "/blocked/sub/", when, {}, &error).isEmpty());
}
