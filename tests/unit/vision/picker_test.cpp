// The coordinate picker's engine helpers.
#include "core/datadir.h"
#include "vision/picker.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qv;

TEST(Picker, ZoomMagnifiesAroundTheCursorWithBlackOutside)
{
    QImage img(10, 10, QImage::Format_RGB32);
    img.fill(qRgb(0, 0, 200));
    img.setPixel(0, 0, qRgb(255, 0, 0));
    const QImage z = zoomAround(img, {0, 0}, 1, 4);
    ASSERT_EQ(z.size(), QSize(12, 12));
    EXPECT_EQ(z.pixel(0, 0), qRgb(0, 0, 0));       // (-1, -1): outside
    EXPECT_EQ(z.pixel(4, 4), qRgb(255, 0, 0));     // the cursor pixel, 4 x 4
    EXPECT_EQ(z.pixel(7, 7), qRgb(255, 0, 0));
    EXPECT_EQ(z.pixel(8, 8), qRgb(0, 0, 200));
}

TEST(Picker, RectangleTextAndDebugPicture)
{
    EXPECT_EQ(pickedRectangleText({677, 665}, {758, 693}), "677, 665, 758, 693");
    QTemporaryDir dir;
    setDataDir(dir.path() + "/");
    QDir().mkpath(dir.path() + "/Debug");
    QImage img(4, 4, QImage::Format_RGB32);
    img.fill(Qt::white);
    ASSERT_TRUE(img.save(dir.path() + "/Debug/arena.bmp"));
    EXPECT_EQ(pickerDebugPicture("arena"), dir.path() + "/Debug/arena.bmp");
    EXPECT_EQ(pickerDebugPicture("missing"), "");
    EXPECT_EQ(pickerDebugPicture("../Debug/arena"), ""); // a typed name never leaves the folder
}
