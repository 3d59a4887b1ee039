#include "Text1252.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

using namespace varnok;

namespace {

// The test's own encoder, so that the codec is not checked against itself.
std::string Utf8Of(char32_t cp) {
    std::string s;
    if (cp < 0x80) {
        s += static_cast<char>(cp);
    } else if (cp < 0x800) {
        s += static_cast<char>(0xC0 | (cp >> 6));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        s += static_cast<char>(0xE0 | (cp >> 12));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (cp >> 18));
        s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (cp & 0x3F));
    }
    return s;
}

} // namespace

TEST(Text1252, NorwegianLettersRoundTrip) {
    const std::string bytes = "\xE6\xF8\xE5\xC6\xD8\xC5 \x80"; // æøåÆØÅ €
    const std::string utf8 = Utf8From1252(bytes);
    EXPECT_EQ(utf8, "æøåÆØÅ €");
    EXPECT_EQ(Utf8To1252(utf8), bytes);
    EXPECT_EQ(Utf8To1252("Ω"), "?");
    EXPECT_EQ(Utf8To1252("søyle"), "s\xF8yle");
}

TEST(Text1252, SaysWhichCodePointsItHolds) {
    struct Case {
        char32_t codePoint;
        bool held;
    };
    const Case cases[] = {
        {U'A', true},    {U'?', true},    {0x007F, true},  {U'æ', true},      {U'Ø', true},   {U'ÿ', true},
        {0x00A0, true},  {U'€', true},    {U'Š', true},    {U'“', true},      {U'”', true},   {U'–', true},
        {U'™', true},    {U'Ÿ', true},    {0x0081, true},  {0x008D, true},    {0x008F, true}, {0x0090, true},
        {0x009D, true},  {0x0080, false}, {0x009F, false}, {U'č', false},     {U'Ω', false},  {0x0100, false},
        {0xFFFD, false}, {0xD83D, false}, {U'😀', false},   {0x10FFFF, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Holds1252(c.codePoint), c.held) << std::hex << static_cast<unsigned>(c.codePoint);
}

// What a box lets through must come back from the file as it went in: every code point said to be
// held is written as a byte of its own and read back unchanged, and those are the 256 bytes' own.
TEST(Text1252, EveryHeldCodePointRoundTrips) {
    std::size_t held = 0;
    for (char32_t cp = 0; cp <= 0x10FFFF; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) {
            EXPECT_FALSE(Holds1252(cp)) << std::hex << static_cast<unsigned>(cp);
            continue;
        }
        if (!Holds1252(cp)) continue;
        ++held;
        const std::string utf8 = Utf8Of(cp);
        const std::string bytes = Utf8To1252(utf8);
        ASSERT_EQ(bytes.size(), 1u) << std::hex << static_cast<unsigned>(cp);
        if (cp != U'?') {
            EXPECT_NE(bytes, "?") << std::hex << static_cast<unsigned>(cp);
        }
        EXPECT_EQ(Utf8From1252(bytes), utf8) << std::hex << static_cast<unsigned>(cp);
    }
    EXPECT_EQ(held, 256u);
}
