// The platform tests need a QApplication; they run on the offscreen platform unless told
// otherwise, also when ctest lists them. Qt's own settings (the file dialog remembers its
// folder) go to a test location, not into the user's configuration.
#include <QApplication>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "PointLocale.h"

int main(int argc, char** argv) {
    varnok::test::RunInThePointLocale();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
