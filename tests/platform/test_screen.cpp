/*
 * Checks the conversion between twips, 1440 to the inch, and pixels at a given resolution, first
 * through the free functions and then through the screen metrics. The metrics apply the same rule
 * with a separate resolution for each axis, tried on a fake with settable values and on the real
 * Qt screen.
 */
#include "FakePlatform.h"
#include "QtPlatform.h"
#include "ScreenMetrics.h"

#include <gtest/gtest.h>

using namespace varnok;

TEST(Twips, PixelsAreTwipsTimesDpiOver1440) {
    struct Case {
        int dpi;
        double twips, pixels;
    };
    // For example 3735 x 96 / 1440 = 249, and 100 x 120 / 1440 = 8.33: pixels are not rounded to
    // whole numbers.
    const Case cases[] = {
        {96, 1440, 96}, {96, 15, 1},        {96, 1024 * 15, 1024}, {96, 3735, 249}, {120, 1440, 120},
        {120, 12, 1},   {120, 15360, 1280}, {120, 100, 8.3333333}, {144, 10, 1},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(PixelsFromTwips(c.twips, c.dpi), c.pixels, 1e-6) << c.dpi << " " << c.twips;
        EXPECT_NEAR(TwipsFromPixels(c.pixels, c.dpi), c.twips, 1e-6) << c.dpi << " " << c.pixels;
    }
    EXPECT_EQ(TwipsFromPixels(10, 0), 0); // no resolution: no division by zero
}

TEST(Twips, ScreenMetricsUseEachAxisOwnResolution) {
    FakeScreenMetrics screen;
    // The fake starts at 96 dpi on both axes: 1440 / 96 = 15.
    EXPECT_DOUBLE_EQ(screen.TwipsPerPixelX(), 15);
    EXPECT_DOUBLE_EQ(screen.TwipsPerPixelY(), 15);
    screen.dpiX = 120;
    screen.dpiY = 96;
    EXPECT_DOUBLE_EQ(screen.TwipsPerPixelX(), 12);
    EXPECT_DOUBLE_EQ(screen.TwipsPerPixelY(), 15);
    EXPECT_DOUBLE_EQ(screen.PixelsFromTwipsX(1440), 120);
    EXPECT_DOUBLE_EQ(screen.PixelsFromTwipsY(1440), 96);
    // At 120 dpi a pixel is 12 twips, so 1280 x 12 = 15360.
    EXPECT_DOUBLE_EQ(screen.TwipsFromPixelsX(1280), 15360);
    EXPECT_DOUBLE_EQ(screen.TwipsFromPixelsY(1), 15);
}

TEST(Twips, TheQtScreenReportsAWholeLogicalResolution) {
    const QtScreenMetrics screen;
    EXPECT_GT(screen.LogicalDpiX(), 0);
    EXPECT_GT(screen.LogicalDpiY(), 0);
    // 1440 twips are one inch, so the answer must equal the resolution, whatever screen the test
    // runs on.
    EXPECT_NEAR(screen.PixelsFromTwipsX(1440), screen.LogicalDpiX(), 1e-9);
}
