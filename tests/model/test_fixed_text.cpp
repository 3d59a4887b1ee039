/*
 * Pins how FixedText<N> holds a string: N characters at a time, NUL before the first assignment,
 * afterwards cut or padded with blanks.
 */
#include "Model.h"

#include <gtest/gtest.h>

using namespace varnok;

TEST(FixedText, StartsAsNulAndEqualsNoLanguage) {
    FixedText<3> code;
    EXPECT_EQ(code.str(), std::string(3, '\0'));
    EXPECT_FALSE(code == "Eng");
    EXPECT_FALSE(code == "Nor");
    EXPECT_FALSE(code == "");
}

TEST(FixedText, PadsAndCutsByCharacters) {
    FixedText<3> code;
    code = "English";
    EXPECT_EQ(code.str(), "Eng");
    code = "N";
    EXPECT_EQ(code.str(), "N  ");
    FixedText<20> text;
    text = "Halvårslast   ";
    EXPECT_EQ(text.str(), "Halvårslast         "); // 20 characters, 21 bytes
    text = "Instantaneous action";
    EXPECT_EQ(text.str(), "Instantaneous action");
    FixedText<5> label = "1.1. ";
    EXPECT_TRUE(label == "1.1. ");
    // The padding blank counts: four characters do not equal the five stored.
    EXPECT_FALSE(label == "1.1.");
}
