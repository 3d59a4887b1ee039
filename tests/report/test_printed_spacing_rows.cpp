// The two kinds of line of the printed distance tables: a distance line, and a sum line with its
// verdict against the member's depth and the member word.
#include "PrintedSpacingRows.h"
#include "RecordingSurface.h"
#include "printed_table_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

using namespace varnok;
using namespace printed_test;

namespace {

std::unique_ptr<GlobalParameter> State(const char* language, float h1, float h2) {
    auto g = std::make_unique<GlobalParameter>();
    g->LanguageCode = language;
    g->h1 = h1;
    g->h2 = h2;
    return g;
}

struct Expected {
    std::string_view text;
    float x, y;
};

void ExpectTexts(const RecordingSurface& page, std::initializer_list<Expected> want) {
    ASSERT_EQ(page.Texts().size(), want.size()) << page.TextsJoined();
    std::size_t i = 0;
    for (const Expected& w : want) {
        const PrintedText& t = page.Texts()[i++];
        EXPECT_EQ(t.text, w.text);
        EXPECT_FLOAT_EQ(t.x, w.x) << w.text;
        EXPECT_FLOAT_EQ(t.y, w.y) << w.text;
        // The lines print in the font the heading left: nothing is set here.
        EXPECT_EQ(t.fontName, "Times New Roman") << w.text;
        EXPECT_FLOAT_EQ(t.fontSize, 9) << w.text;
        EXPECT_FALSE(t.bold) << w.text;
        EXPECT_FALSE(t.italic) << w.text;
        EXPECT_EQ(t.colour, kBlack) << w.text;
    }
}

} // namespace

TEST(PrintedSpacingRow, StandsAtItsLineOfTheTable) {
    auto page = ReportPageAfterHeading();
    PrintSpacingRow(*page, "a1   =  3 x d", 48, 15, 175, 1, 4);
    PrintSpacingRow(*page, "b3  = 4 x d", 64, 15, 262, 11, 4);
    ExpectTexts(*page, {{"a1   =  3 x d", 95, 171},
                        {"=", 145, 171},
                        {"48", 150, 171},
                        {"b3  = 4 x d", 95, 218},
                        {"=", 145, 218},
                        {"64", 150, 218}});
}

TEST(PrintedSpacingRow, WritesWholeMillimetresOfAtLeastTwoDigits) {
    const struct {
        float mm;
        const char* shown;
    } cases[] = {{7.2f, "07"}, {7.6f, "08"}, {0, "00"}, {36, "36"}, {123.4f, "123"}, {141.6f, "142"}};
    for (const auto& c : cases) {
        auto page = ReportPageAfterHeading();
        PrintSpacingRow(*page, "a1", c.mm, 15, 262, 1, 4);
        ASSERT_EQ(page->Texts().size(), 3u);
        EXPECT_EQ(page->Texts()[2].text, c.shown) << c.mm;
    }
}

TEST(PrintedSpacingRow, AnEmptyLabelStillPrintsTheEqualsSignAndValue) {
    auto page = ReportPageAfterHeading();
    PrintSpacingRow(*page, "", 0, 15, 262, 2, 4);
    ExpectTexts(*page, {{"", 95, 254}, {"=", 145, 254}, {"00", 150, 254}});
}

TEST(PrintedSumLine, VerdictAndMemberWordFollowTheValue) {
    auto page = ReportPageAfterHeading();
    auto g = State("Nor", 200, 120);
    PrintSumVsHeight(*page, *g, SumLine::TopChord, "a1 + a2", 96, 15, 175, 1, 4);
    ExpectTexts(*page, {{"a1 + a2", 95, 171},
                        {"=", 145, 171},
                        {"96", 150, 171},
                        {"  < h", 155, 171},
                        {"overgurt", 162, 170}});
}

// Each sum is compared with the depth of the member its rows lie in: a-sums with h1, b-sums with
// h2. A sum equal to the depth fits, as on screen; only a greater sum prints "  > h".
TEST(PrintedSumLine, VerdictAgainstTheDepthOfItsOwnMember) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        SumLine sum;
        float value, h1, h2;
        const char* verdict;
    } cases[] = {
        {SumLine::TopChord, 200, 200, 50, "  < h"},     // at the depth
        {SumLine::TopChord, 199.9f, 200, 50, "  < h"},  // just below
        {SumLine::TopChord, 200.1f, 200, 500, "  > h"}, // just above
        {SumLine::BottomChord, 180, 50, 200, "  < h"},  // below h2 while above h1
        {SumLine::BottomChord, 200, 500, 200, "  < h"}, // at h2
        {SumLine::BottomChord, 150, 200, 120, "  > h"}, // above h2 while below h1
        {SumLine::Beam, 120, 120, 10, "  < h"},         // at h1
        {SumLine::Beam, std::nextafter(120.0f, 200.0f), 120, 500, "  > h"},
        {SumLine::Column, 150, 120, 200, "  < h"},    // below h2 while above h1
        {SumLine::Column, 200, 10, 200, "  < h"},     // at h2
        {SumLine::Column, 200.1f, 500, 200, "  > h"}, // just above h2
        {SumLine::Column, nan, 500, 200, "  > h"},    // a broken sum never fits
    };
    for (const auto& c : cases) {
        auto page = ReportPageAfterHeading();
        auto g = State("Eng", c.h1, c.h2);
        PrintSumVsHeight(*page, *g, c.sum, "sum", c.value, 15, 262, 3, 4);
        const auto verdict = page->TextsAtY(250);
        ASSERT_EQ(verdict.size(), 4u) << page->TextsJoined();
        EXPECT_EQ(verdict[3].text, c.verdict) << "sum line " << static_cast<int>(c.sum) << " value "
                                              << c.value << " h1 " << c.h1 << " h2 " << c.h2;
        EXPECT_FLOAT_EQ(verdict[3].x, 155);
    }
}

// The member words: "Nor" and "Eng" exactly, two separate tests, and no word for any other code
// (the printed beam word is "bjelk").
TEST(PrintedSumLine, MemberWordByTheLanguageCode) {
    const struct {
        SumLine sum;
        const char* language;
        const char* word; // null: no word
    } cases[] = {
        {SumLine::TopChord, "Nor", "overgurt"},
        {SumLine::TopChord, "Eng", "top chord"},
        {SumLine::BottomChord, "Nor", "undergurt"},
        {SumLine::BottomChord, "Eng", "bot. chord"},
        {SumLine::Beam, "Nor", "bjelk"},
        {SumLine::Beam, "Eng", "beam"},
        {SumLine::Column, "Nor", "søyle"},
        {SumLine::Column, "Eng", "column"},
        {SumLine::TopChord, "nor", nullptr},
        {SumLine::BottomChord, "ENG", nullptr},
        {SumLine::Beam, "Ger", nullptr},
        {SumLine::Column, "", nullptr},
    };
    for (const auto& c : cases) {
        auto page = ReportPageAfterHeading();
        auto g = State(c.language, 100, 100);
        PrintSumVsHeight(*page, *g, c.sum, "b1+b2", 50, 15, 262, 1, 4);
        SCOPED_TRACE(std::string(c.language) + " sum line " + std::to_string(static_cast<int>(c.sum)));
        std::vector<PrintedLine> lines;
        ASSERT_TRUE(ReadPrintedTable(*page, 15, lines));
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].verdict, "  < h"); // the rest of the line prints in every language
        EXPECT_EQ(lines[0].word, c.word ? c.word : "");
        EXPECT_EQ(page->Texts().size(), c.word ? 5u : 4u);
    }
}
