#include <QGuiApplication>

#include <gtest/gtest.h>

#include "PointLocale.h"

int main(int argc, char** argv) {
    varnok::test::RunInThePointLocale();
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
