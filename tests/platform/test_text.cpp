/*
 * Checks the conversions between the program's byte strings and Qt's QString, in UTF-8 and in the
 * Windows-1252 of the files, there and back.
 */
#include "Text.h"

#include <gtest/gtest.h>

using namespace varnok;

TEST(TextCodec, NorwegianLettersCrossTheQtEdge) {
    const std::string utf8 = "æøåÆØÅ";
    const QString text = FromUtf8(utf8);
    // Six characters from twelve bytes; asserted first because the loop indexes that far.
    ASSERT_EQ(text.size(), 6);
    const char16_t expected[] = {0xE6, 0xF8, 0xE5, 0xC6, 0xD8, 0xC5};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(text[i].unicode(), expected[i]) << i;
    EXPECT_EQ(ToUtf8(text), utf8);
    EXPECT_EQ(ToUtf8(FromUtf8("")), "");
}

TEST(TextCodec, FileBytesInWindows1252) {
    const std::string bytes = "\xE6\xF8\xE5\xC6\xD8\xC5"; // æøåÆØÅ as the files hold them
    EXPECT_EQ(From1252(bytes), QString::fromUtf8("æøåÆØÅ"));
    EXPECT_EQ(To1252(QString::fromUtf8("æøåÆØÅ")), bytes);
    // A character the code page lacks becomes a question mark, so this direction can lose text.
    EXPECT_EQ(To1252(QString::fromUtf8("Søyle Ω")), "S\xF8yle ?"); // no Omega in Windows-1252
}

TEST(TextCodec, TextWithANulCharacterIsKeptWhole) {
    // The length is given because construction from the literal alone would stop at the NUL, after
    // "Eng".
    const std::string withNul("Eng\0x", 5);
    EXPECT_EQ(ToUtf8(FromUtf8(withNul)), withNul);
}
