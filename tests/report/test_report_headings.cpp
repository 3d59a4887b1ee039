// The six section headings, drawn into a recording page.
#include "Headings.h"
#include "ReportFixtures.h"

#include <gtest/gtest.h>

namespace varnok::test {
namespace {

using HeadingRoutine = void (*)(DrawingSurface&, const GlobalParameter&, float, float, int);

// One heading routine with the exact text expected from it in each language. The comparison is
// literal, so double and trailing blanks belong to the text.
struct Heading {
    const char* name;
    HeadingRoutine print;
    const char* english;
    const char* norwegian;
};

// d = 20 (M20) and D = 48 (the D50 connector) in the Norwegian spacing headings.
const Heading kHeadings[] = {
    {"1.0", PrintHeadingGeneral, "1.0  General data  ", "1.0  Generelle data "},
    {"2.0", PrintHeadingConnection, "2.0  Bolt connection ", "2.0  Bolteforbindelse "},
    {"3.0", PrintHeadingLoads, "3.0 Loading, ULS ( kN ) ", "3.0 Last, Bruddgrensetilstanden ( kN ) "},
    {"4.0", PrintHeadingCapacity, "4.0  Capacity of bolts (kN)", "4.0 Kapasitet av bolter (kN ) "},
    {"5.0", PrintHeadingBoltSpacing, "5.0 Location of bolts ",
     "5.0 Min. avstand mellom bolter,   d = 20   mm"},
    {"6.0", PrintHeadingConnectorSpacing, "6.0 Location of bolts ",
     "6.0 Min. avstand mellom bulldog, D = 48   mm"},
};

TEST(ReportHeadings, TextsByLanguageAndTheFontEachLeavesBehind) {
    for (const char* code : {"Eng", "Nor", "Fra"}) {
        for (const Heading& h : kHeadings) {
            SCOPED_TRACE(std::string(code) + " " + h.name);
            GlobalParameter g;
            g.LanguageCode = code;
            g.d = 20;
            g.ConnectorDiameter = 48;
            const auto page = ReportPage();
            // A bold arial 11 left by an earlier section must not carry on.
            page->SetFontName("arial");
            page->SetFontSize(11);
            page->SetFontBold(true);
            h.print(*page, g, 15, 182, 9);
            // "Fra" stands for a code without headings and gives an empty string here, which the
            // check below takes to mean that nothing may be printed.
            const std::string expected = std::string(code) == "Eng"   ? h.english
                                         : std::string(code) == "Nor" ? h.norwegian
                                                                      : "";
            // No text at all may be recorded, not even an empty one. The page header differs: for
            // such a code it does record an empty product name.
            if (expected.empty()) {
                EXPECT_TRUE(page->Texts().empty());
            } else {
                ASSERT_EQ(page->Texts().size(), 1u);
                const PrintedText& t = page->Texts()[0];
                EXPECT_EQ(t.text, expected);
                EXPECT_FLOAT_EQ(t.x, 15);
                EXPECT_FLOAT_EQ(t.y, 182);
                EXPECT_EQ(t.fontName, "Times New Roman");
                EXPECT_EQ(t.fontSize, 9);
                EXPECT_TRUE(t.bold);
                EXPECT_TRUE(t.italic);
            }
            // The font the capacity section and the spacing tables print in.
            EXPECT_EQ(page->FontName(), "Times New Roman");
            // Checked for "Fra" as well, so a heading routine must set the font even when it
            // prints no text. Bold and italic serve the heading alone and have to be off again
            // afterwards, or the values below it would inherit them.
            EXPECT_EQ(page->FontSize(), 9);
            EXPECT_FALSE(page->FontBold());
            EXPECT_FALSE(page->FontItalic());
        }
    }
}

TEST(ReportHeadings, DiametersAreWholeNumbersOfAtLeastTwoDigits) {
    struct Case {
        float d, connectorDiameter;
        const char* bolt;
        const char* connector;
    };
    // Two digits are a minimum, not a limit: 0 is filled up to "00", while 117 keeps its three
    // digits. A diameter that has not been set therefore still prints a complete heading.
    const Case cases[] = {
        {12, 62, "5.0 Min. avstand mellom bolter,   d = 12   mm",
         "6.0 Min. avstand mellom bulldog, D = 62   mm"},
        {24, 117, "5.0 Min. avstand mellom bolter,   d = 24   mm",
         "6.0 Min. avstand mellom bulldog, D = 117   mm"},
        {0, 0, "5.0 Min. avstand mellom bolter,   d = 00   mm",
         "6.0 Min. avstand mellom bulldog, D = 00   mm"},
    };
    for (const Case& c : cases) {
        GlobalParameter g;
        g.LanguageCode = "Nor";
        g.d = c.d;
        g.ConnectorDiameter = c.connectorDiameter;
        const auto page = ReportPage();
        // Both headings go onto one page, and the joined text below lists them in this order with
        // a bar between them, so a stray extra text would also fail the comparison.
        PrintHeadingBoltSpacing(*page, g, 15, 265, 9);
        PrintHeadingConnectorSpacing(*page, g, 15, 185, 9);
        EXPECT_EQ(page->TextsJoined(), std::string(c.bolt) + "|" + c.connector);
    }
}

} // namespace
} // namespace varnok::test
