// The coordinate picker: two clicks give the rectangle in the picture's own pixels, Escape
// cancels, and Ctrl+T hands the picture to whoever listens.
#include "ui/devtools/tfrmxyadb.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace qv::ui;

TEST(CoordinatePicker, TwoClicksPickTheRectangleAndClose)
{
    QImage img(1280, 720, QImage::Format_RGB32);
    img.fill(Qt::darkGreen);
    TfrmXYADB picker;
    picker.setPicture(img, "screen.bmp");
    EXPECT_EQ(picker.size(), QSize(1280, 720));
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    EXPECT_EQ(picker.ADBX1, -1) << "a fresh show clears the points";
    QSignalSpy tool(&picker, &TfrmXYADB::captureToolRequested);
    QTest::keyClick(&picker, Qt::Key_T, Qt::ControlModifier);
    ASSERT_EQ(tool.size(), 1);
    EXPECT_EQ(tool.first().at(1).toString(), "screen.bmp");
    QTest::mouseClick(&picker, Qt::LeftButton, {}, QPoint(622, 260));
    EXPECT_TRUE(picker.isVisible());
    QTest::mouseClick(&picker, Qt::LeftButton, {}, QPoint(652, 278));
    EXPECT_EQ(picker.result(), QDialog::Accepted);
    EXPECT_FALSE(picker.isVisible());
    EXPECT_EQ(picker.rectangleText(), "622, 260, 652, 278");

    // Shown again: the old points are gone; Escape leaves without a rectangle.
    picker.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&picker));
    EXPECT_EQ(picker.ADBX2, -1);
    QTest::mouseClick(&picker, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClick(&picker, Qt::Key_Escape);
    EXPECT_EQ(picker.result(), QDialog::Rejected);
    EXPECT_EQ(picker.ADBX2, -1);
}
