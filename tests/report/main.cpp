// The report tests paint fonts and pictures, which need a GUI application (offscreen).
#include <QApplication>

#include <gtest/gtest.h>

#include "PointLocale.h"

int main(int argc, char** argv) {
    varnok::test::RunInThePointLocale();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
