// Figure tests need a GUI application for Qt Svg's text; they run headless.
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "PointLocale.h"

int main(int argc, char** argv) {
    varnok::test::RunInThePointLocale();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    Q_INIT_RESOURCE(figures);
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
