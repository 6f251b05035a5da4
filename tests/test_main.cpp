// Shared test entry: a QGuiApplication on the offscreen platform so that images, fonts, SQL and
// widgets work in every test program.

#include "app/compose/activities.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The program's activities and template manifest, as the programs set them up at start.
    qv::registerActivityCatalog();
    qv::buildManifest();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
