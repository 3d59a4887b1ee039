// The window tests (of the main window and of the explanation windows) run the real widgets on
// Qt's offscreen platform.
#include <QApplication>
#include <QFont>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "PointLocale.h"

int main(int argc, char** argv) {
    varnok::test::RunInThePointLocale();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    QApplication::setFont(QFont("Liberation Sans", 8));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
