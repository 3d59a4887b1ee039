/*
 * Checks how FormatMask turns a number into text: zeros after the point fix the decimals, zeros
 * before it the least number of integer digits, and blanks in the mask are copied.
 */
#include "Model.h"

#include <gtest/gtest.h>

using namespace varnok;

TEST(FormatMask, MasksOfTheWindowAndTheReport) {
    struct Case {
        double value;
        const char* mask;
        // The mask is written with a point whatever the separator: 25 under "0.0" with ',' gives
        // "25,0".
        char separator;
        const char* text;
    };
    // Halves round away from zero, not to the even neighbour: 2.5 gives 3 and -2.5 gives -3.
    const Case cases[] = {
        {0.6, "0.00 ", '.', "0.60 "},     {1.0, "0.00 ", '.', "1.00 "},     {1.001, "0.00 ", '.', "1.00 "},
        {0.125, "0.00", '.', "0.13"},     {-0.125, "0.00", '.', "-0.13"},   {0.005, "0.00", '.', "0.01"},
        {2.5, "0", '.', "3"},             {3.5, "0", '.', "4"},             {-2.5, "0", '.', "-3"},
        {350, "0 ", '.', "350 "},         {10, "0.0", '.', "10.0"},         {25, "0.0", ',', "25,0"},
        {12345.678, "0.0", ',', "12345,7"}, // no digit grouping
        {5, "00", '.', "05"},             {150, "00", '.', "150"},          {99.5, "00", '.', "100"},
        {48, "  00", '.', "  48"},        {7.4, "  00", '.', "  07"},       {0, "0.00", '.', "0.00"},
        {-0.001, "0.00", '.', "0.00"},    // rounds to zero: no minus sign
        {9.96, "0.0 ", '.', "10.0 "},     {0.5, ".00", '.', ".50"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatMask(c.value, c.mask, c.separator), c.text) << c.value << " " << c.mask;
}

TEST(FormatMask, FloatsRoundOnTheirStoredValue) {
    // 1.115f is stored a little above 1.115, 1.115 as a double a little below.
    EXPECT_EQ(FormatMask(1.115f, "0.00"), "1.12");
    EXPECT_EQ(FormatMask(1.115, "0.00"), "1.11");
}
