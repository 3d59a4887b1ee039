// The page header, drawn into a recording page.
#include "PageHeader.h"
#include "ReportFixtures.h"
#include "ReportText.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace varnok::test {
namespace {

// A text of n characters, the pattern's characters over and over, as UTF-8.
std::string Repeat(std::string_view pattern, int n) {
    std::u32string out;
    // Decoding to UTF-32 makes one element one character, so n counts characters: "å" with n 37
    // gives 37 letters in 74 bytes. The pattern must not be empty, since its length divides the
    // index.
    const std::u32string p = QString::fromUtf8(pattern.data(), qsizetype(pattern.size())).toStdU32String();
    for (int i = 0; i < n; ++i)
        out += p[i % p.size()];
    return QString::fromStdU32String(out).toStdString();
}

// Keeps the clock beside the page it was used for, so that a test can compare the printed date and
// time with the clock's own values and check how often it was read.
struct Printed {
    std::unique_ptr<RecordingSurface> page = ReportPage();
    FakeClock clock;
};

// Draws one header with its top-left corner at x 15, y 290. The fixed positions in these tests
// follow from that corner: the project text at x 90 stands 75 units in.
std::unique_ptr<Printed> Header(const GlobalParameter& g, int page = 1) {
    auto p = std::make_unique<Printed>();
    PrintPageHeader(*p->page, g, p->clock, 15, 290, page);
    return p;
}

TEST(ReportHeader, ProjectAndIdentificationAreCutByCharacters) {
    struct Case {
        const char* what;
        std::string text;
        bool identification;
        std::string first, second;
    };
    // "å" at the 37th and "ø" at the 38th place: a cut by bytes would split one of them.
    const std::string project40 = Repeat("abc", 36) + "åøæZ";
    // 115 characters, more than both lines hold: the first line takes 44 (the x's and "æ"), the
    // second 60 ("å" and 59 of the "ø"), and the last 11 are dropped.
    const std::string ident = Repeat("x", 43) + "æå" + Repeat("ø", 70);
    // A project gets 37 characters on its first line and 60 on its second. In the text of 120 the
    // second line starts at index 37, the digit 7 of the pattern, and runs to index 96; the last
    // 23 characters appear on neither line. A text of exactly 37 or 44 characters leaves the
    // second line empty.
    const Case cases[] = {
        {"short project", "Prosjekt 1", false, "Prosjekt 1", ""},
        {"37 characters", Repeat("å", 37), false, Repeat("å", 37), ""},
        {"letters at the cut", project40, false, Repeat("abc", 36) + "å", "øæZ"},
        {"120 characters", Repeat("ø123456789", 120), false, Repeat("ø123456789", 37),
         "789" + Repeat("ø123456789", 57)},
        {"empty project", "", false, "", ""},
        {"44 characters", Repeat("æ", 44), true, Repeat("æ", 44), ""},
        {"identification at the cut", ident, true, Repeat("x", 43) + "æ", "å" + Repeat("ø", 59)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GlobalParameter g;
        g.LanguageCode = "Nor";
        (c.identification ? g.IdentificationText : g.ProjectText) = c.text;
        const auto p = Header(g);
        const float x = c.identification ? 96 : 90;
        const float y1 = c.identification ? 281.3f : 289.2f;
        const float y2 = c.identification ? 278 : 286;
        EXPECT_EQ(TextOrNothing(*p->page, x, y1), c.first);
        EXPECT_EQ(TextOrNothing(*p->page, x, y2), c.second);
    }
}

TEST(ReportHeader, CharactersCountsCharactersNotBytes) {
    struct Case {
        std::string text;
        // first counts from 1, and the range is clipped to the text: place 3 of "æøå" with a count
        // of 60 gives "å", and place 38 of "abc" gives an empty text instead of an error.
        std::size_t first, count;
        std::string expected;
    };
    const Case cases[] = {
        {"Halvårslast   ", 1, 9, "Halvårsla"},
        {"Øyeblikkslast ", 1, 9, "Øyeblikks"},
        {"abc", 38, 60, ""},
        {"æøå", 2, 1, "ø"},
        {"æøå", 3, 60, "å"},
        {"", 1, 37, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Characters(c.text, c.first, c.count), c.expected) << c.text;
}

TEST(ReportHeader, LabelsAndAboutTextsByLanguage) {
    struct Case {
        const char* code;
        const char* product;
        const char* project;
        const char* page;
        const char* identification;
        const char* date;
        const char* time;
        const char* file;
        bool about; // the three About texts are printed
    };
    // A code other than "Eng" and "Nor" gets no labels; it does not fall back to English as the
    // general data section does.
    const Case cases[] = {
        {"Eng", "Varnok", "Project:", "Page:", "Identification:", "Date:", "Time:", "File:", true},
        {"Nor", "Varnok", "Prosjekt:", "Side:", "Identifikation:", "Dato:", "Tid:", "File:", true},
        {"Fra", "", "", "", "", "", "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        GlobalParameter g;
        g.LanguageCode = c.code;
        g.AboutDescription = "Calculation of bolts according to Eurocode 5";
        g.AboutVersion = "Version  1.2.0";
        g.AboutCopyright = "(c) Varnok";
        g.ProjectText = "Bru over Glomma";
        g.IdentificationText = "Knutepunkt K3";
        g.ProjectFileName = "/home/kari/prosjekter/bru.vrnkp";
        const auto p = Header(g, 2);
        EXPECT_EQ(TextOrNothing(*p->page, 16, 289.8f), c.product);
        EXPECT_EQ(TextOrNothing(*p->page, 16, 284.2f), c.about ? g.AboutDescription : "");
        EXPECT_EQ(TextOrNothing(*p->page, 16, 281.3f), c.about ? g.AboutVersion : "");
        EXPECT_EQ(TextOrNothing(*p->page, 16, 278.2f), c.about ? g.AboutCopyright : "");
        EXPECT_EQ(TextOrNothing(*p->page, 78, 289.2f), c.project);
        EXPECT_EQ(TextOrNothing(*p->page, 174, 289.3f), c.page);
        EXPECT_EQ(TextOrNothing(*p->page, 78, 281.3f), c.identification);
        EXPECT_EQ(TextOrNothing(*p->page, 16, 274.3f), c.file);
        // Whatever the language: the values, the page number and the count.
        EXPECT_EQ(TextOrNothing(*p->page, 90, 289.2f), "Bru over Glomma");
        EXPECT_EQ(TextOrNothing(*p->page, 96, 281.3f), "Knutepunkt K3");
        EXPECT_EQ(TextOrNothing(*p->page, 23, 274.3f), g.ProjectFileName);
        // The number is printed with a leading blank. The count is a separate text 3 units further
        // on, and its 2 is the length of the report, not the page number passed in.
        EXPECT_EQ(TextOrNothing(*p->page, 174, 286), " 2");
        EXPECT_EQ(TextOrNothing(*p->page, 177, 286), "/ 2");
        // Date and time start 2 units after their label, measured in arial 7: 0.7 a character.
        const float dateX = 163 + 0.7f * static_cast<float>(std::string_view(c.date).size()) + 2;
        // "Date:" puts its value at 163 + 3.5 + 2 = 168.5 and "Tid:" at 163 + 2.8 + 2 = 167.8. An
        // empty label still leaves the gap, so the value then starts at 165.
        const float timeX = 163 + 0.7f * static_cast<float>(std::string_view(c.time).size()) + 2;
        EXPECT_EQ(TextOrNothing(*p->page, 163, 281.3f), c.date);
        EXPECT_EQ(TextOrNothing(*p->page, dateX, 281.3f), p->clock.date);
        EXPECT_EQ(TextOrNothing(*p->page, 163, 278), c.time);
        EXPECT_EQ(TextOrNothing(*p->page, timeX, 278), p->clock.time);
    }
}

TEST(ReportHeader, BoxAndFontsAsTheHeaderLeavesThem) {
    GlobalParameter g;
    g.LanguageCode = "Eng";
    const auto p = Header(g);
    const RecordingSurface& page = *p->page;
    ASSERT_EQ(page.Lines().size(), 11u);
    // The extremes start far outside the page so that the first line replaces them. Report units
    // grow upwards, which makes the top edge the largest y and the bottom edge the smallest.
    float left = 1e9f, right = -1e9f, top = -1e9f, bottom = 1e9f;
    for (const DrawnLine& l : page.Lines()) {
        EXPECT_EQ(l.drawWidth, 6);
        left = std::min({left, l.x1, l.x2});
        right = std::max({right, l.x1, l.x2});
        top = std::max({top, l.y1, l.y2});
        bottom = std::min({bottom, l.y1, l.y2});
    }
    EXPECT_FLOAT_EQ(left, 15);
    EXPECT_FLOAT_EQ(right, 185);
    EXPECT_FLOAT_EQ(top, 290);
    EXPECT_FLOAT_EQ(bottom, 271);
    // The cell under the project and page: from x 77 across, at y 282.
    EXPECT_FLOAT_EQ(page.Lines()[1].x1, 77);
    EXPECT_FLOAT_EQ(page.Lines()[1].y1, 282);

    const auto name = TextAt(page, 16, 289.8f);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->fontName, "arial");
    EXPECT_EQ(name->fontSize, 11);
    EXPECT_TRUE(name->bold);
    // The loop must go by reference: the product name is recognised below by its address as the
    // first text printed, and a copy would have another address. It is the one bold text in the
    // header.
    for (const PrintedText& t : page.Texts()) {
        EXPECT_EQ(t.fontName, "arial") << t.text;
        if (&t != &page.Texts().front()) {
            EXPECT_FALSE(t.bold) << t.text;
        }
    }
    // The second project line keeps the font of the first.
    EXPECT_EQ(TextAt(page, 90, 286)->fontSize, 8);
    // This state stays on the page for whatever is printed next, so a section that needs another
    // font or line width has to set it itself.
    EXPECT_EQ(page.FontName(), "arial");
    EXPECT_EQ(page.FontSize(), 7);
    EXPECT_FALSE(page.FontBold());
    EXPECT_EQ(page.DrawWidth(), 6);
    // Read once for the date and once for the time.
    EXPECT_EQ(p->clock.reads, 2);
}

} // namespace
} // namespace varnok::test
