/*
 * Fixes the text form in which a recorded drawing is written out, one item to a line with tabs
 * between the fields, so that drawings can be compared as plain text. SurfaceListing writes the
 * whole record in drawing order, and ListingLine writes a single item. The last test covers
 * RecordingTee, which passes each call on to a shown surface and a recording, and takes its
 * measures from the shown one. That way the recording holds the positions that were really used.
 */
#include "Picture.h"
#include "RecordingSurface.h"
#include "RecordingTee.h"
#include "SurfaceListing.h"

#include <gtest/gtest.h>

using namespace varnok;

TEST(SurfaceListing, WritesEveryKindOfItemInTheOrderDrawn) {
    RecordingSurface s;
    SetScale(s, 0, 100, 100, 0);
    s.SetFontSize(8);
    s.SetFontBold(true);
    // The colour is written as one number with red in the lowest byte: this one gives 192, while
    // kBlue has its 255 in the third byte, 255 x 65536 = 16711680.
    s.SetForeColor(RGB(192, 0, 0));
    PrintAt(s, 79, 9.25f, "2.39");
    s.SetFontBold(false);
    s.SetDrawWidth(2);
    s.Line(1, 50, 99, 50, kBlue);
    s.PaintPicture(Picture::Load(":/test/red-block.svg"), 10, 57, 9.5f, -4.375f);
    s.SetFontName("Symbol");
    s.SetFontItalic(true);
    PrintAt(s, 14, 81.25f, "a");

    // A text line holds x, y, font, size, bold, italic, colour and the quoted text. The last item
    // still has colour 192, because the fore colour was not set again.
    EXPECT_EQ(SurfaceListing(s), "text\t79\t9.25\tTahoma\t8\t1\t0\t192\t\"2.39\"\n"
                                 "line\t1\t50\t99\t50\t2\t16711680\n"
                                 "picture\t:/test/red-block.svg\t10\t57\t9.5\t-4.375\n"
                                 "text\t14\t81.25\tSymbol\t8\t0\t1\t192\t\"a\"\n");
}

TEST(SurfaceListing, NumbersHaveAtMostThreeDecimals) {
    struct Case {
        float value;
        const char* written;
    };
    // -0.0001 rounds to zero and is written without a minus sign, so tiny differences in a
    // computed position do not alter the listing.
    const Case cases[] = {{98, "98"},      {94.25f, "94.25"}, {79.9f, "79.9"},     {66.5444f, "66.544"},
                          {8.25f, "8.25"}, {-0.0001f, "0"},   {-4.3684f, "-4.368"}};
    for (const Case& c : cases) {
        RecordingSurface s;
        PrintAt(s, c.value, 0, "x");
        // The piece compared is "text", a tab, the number and the tab after it. Including that
        // second tab catches surplus digits, such as the tail of 79.9 held as a float.
        EXPECT_EQ(ListingLine(s.Texts()[0]).substr(0, 5 + std::string(c.written).size() + 1),
                  std::string("text\t") + c.written + "\t")
            << c.value;
    }
}

TEST(SurfaceListing, QuotesTextsSoThatEveryLineStaysOneLine) {
    RecordingSurface s;
    // Quote, tab, backslash and newline are each written as a backslash and one character, so a
    // printed text can neither split a line nor add a field.
    PrintAt(s, 2, 3, "say \"ok\"\tC:\\dir\nnext");
    PrintAt(s, 2, 3, "");
    EXPECT_EQ(ListingLine(s.Texts()[0]),
              "text\t2\t3\tTahoma\t8.25\t0\t0\t0\t\"say \\\"ok\\\"\\tC:\\\\dir\\nnext\"");
    EXPECT_EQ(ListingLine(s.Texts()[1]), "text\t2\t3\tTahoma\t8.25\t0\t0\t0\t\"\"");
}

TEST(SurfaceListing, MarksPagesWhenAsked) {
    RecordingSurface s;
    PrintAt(s, 1, 2, "first");
    s.NewPage();
    s.Line(0, 0, 1, 1);
    PrintAt(s, 1, 2, "second");
    EXPECT_EQ(SurfaceListing(s, {.pageLines = true}), "page\t1\n"
                                                      "text\t1\t2\tTahoma\t8.25\t0\t0\t0\t\"first\"\n"
                                                      "page\t2\n"
                                                      "line\t0\t0\t1\t1\t1\t0\n"
                                                      "text\t1\t2\tTahoma\t8.25\t0\t0\t0\t\"second\"\n");
    // Without the option no page lines are written, even though the record spans two pages.
    EXPECT_EQ(SurfaceListing(s).find("page"), std::string::npos);
}

TEST(SurfaceListing, StartsAgainAfterAClear) {
    RecordingSurface s;
    PrintAt(s, 1, 2, "gone");
    s.Line(0, 0, 1, 1);
    s.Cls();
    PrintAt(s, 1, 2, "kept");
    EXPECT_EQ(SurfaceListing(s), "text\t1\t2\tTahoma\t8.25\t0\t0\t0\t\"kept\"\n");
}

TEST(RecordingTee, RecordsWhatTheShownSurfaceDrawsWithItsMeasures) {
    // A shown surface with other metrics: a device four times as wide.
    RecordingSurface shown(4000, 1000);
    RecordingSurface record;
    RecordingTee tee(shown, record);
    // Set through the tee, so both surfaces get the same frame, although their devices differ in
    // width.
    SetScale(tee, 0, 100, 100, 0);
    tee.SetFontSize(10);
    const std::string value = "12.50";
    // 5 characters of 5 pt on a 4000 pt device: 0.625 units; the recording alone would say 2.5.
    EXPECT_FLOAT_EQ(tee.TextWidth(value), 0.625f);
    // Right-aligned to x = 75 with the width the tee reports: 75 - 0.625 = 74.375, the x expected
    // in the record below.
    PrintAt(tee, 75 - tee.TextWidth(value), 40, value);
    tee.SetForeColor(kRed);
    tee.Line(0, 1, 2, 3);

    ASSERT_EQ(record.Texts().size(), 1u);
    EXPECT_FLOAT_EQ(record.Texts()[0].x, 74.375f);
    EXPECT_FLOAT_EQ(record.Texts()[0].fontSize, 10);
    // The listing has no measured widths in it, so the two agree in spite of the different
    // devices.
    EXPECT_EQ(SurfaceListing(record), SurfaceListing(shown));
    // After a print the current position is the shown surface's.
    EXPECT_FLOAT_EQ(record.CurrentY(), shown.CurrentY());
    tee.Cls();
    EXPECT_TRUE(record.Items().empty());
    EXPECT_TRUE(shown.Items().empty());
}
