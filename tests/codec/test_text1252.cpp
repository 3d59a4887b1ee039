#include "Text1252.h"

#include <gtest/gtest.h>

using namespace varnok;

TEST(Text1252, NorwegianLettersRoundTrip) {
    const std::string bytes = "\xE6\xF8\xE5\xC6\xD8\xC5 \x80"; // æøåÆØÅ €
    const std::string utf8 = Utf8From1252(bytes);
    EXPECT_EQ(utf8, "æøåÆØÅ €");
    EXPECT_EQ(Utf8To1252(utf8), bytes);
    EXPECT_EQ(Utf8To1252("Ω"), "?");
    EXPECT_EQ(Utf8To1252("søyle"), "s\xF8yle");
}
