// The whole report drawn into a recording page: the sections on their pages, the end of the
// document, and a printer failure that stops the report where it happens.
#include "PrintMain.h"
#include "ReportFixtures.h"

#include <gtest/gtest.h>

namespace varnok::test {
namespace {

int PicturesOnPage(const RecordingSurface& page, int number) {
    int n = 0;
    for (const PaintedPicture& p : page.Pictures())
        n += p.page == number;
    return n;
}

int TextsOnPage(const RecordingSurface& page, int number) {
    int n = 0;
    for (const PrintedText& t : page.Texts())
        n += t.page == number;
    return n;
}

TEST(ReportDriver, TwoPagesAndOneEndedDocument) {
    struct Case {
        const char* what;
        std::unique_ptr<GlobalParameter> (*make)();
        int page2Pictures;
    };
    const Case cases[] = {{"English, bolts only", EnglishStart, 1},
                          {"Norwegian, connectors", NorwegianWithConnectors, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto g = c.make();
        const auto page = ReportPage();
        FakeClock clock;
        PrintReport(*page, *g, clock);
        EXPECT_EQ(page->CurrentPage(), 2);
        EXPECT_EQ(page->EndedDocuments(), 1);
        EXPECT_FALSE(page->DocumentOpen());
        page->EndDoc(); // the print command's second end: no extra page, no second document
        EXPECT_EQ(page->EndedDocuments(), 1);
        EXPECT_EQ(page->CurrentPage(), 2);
        // The frame the report sets.
        EXPECT_FLOAT_EQ(page->ScaleTop(), 290);
        EXPECT_FLOAT_EQ(page->ScaleHeight(), -290);
        EXPECT_FLOAT_EQ(page->ScaleWidth(), 200);
        // Page 1: the connection figure and the six single-shear equations; page 2 the
        // bolt-pattern figure, twice with connectors.
        EXPECT_EQ(PicturesOnPage(*page, 1), 7);
        EXPECT_EQ(PicturesOnPage(*page, 2), c.page2Pictures);
        // Both headers, read from the clock on each page.
        EXPECT_EQ(clock.reads, 4);
        EXPECT_EQ(TextAt(*page, 174, 286)->page, 1);
        EXPECT_EQ(page->Texts().back().page, 2);
    }
}

TEST(ReportDriver, SectionsStandAtTheirPlaces) {
    const auto g = NorwegianWithConnectors();
    const auto page = ReportPage();
    FakeClock clock;
    PrintReport(*page, *g, clock);
    struct Case {
        float x, y;
        int page;
        const char* text;
    };
    const Case cases[] = {
        {16, 289.8f, 1, "Varnok"},
        {15, 268, 1, "1.0  Generelle data "},
        {15, 262, 1, "Boltebetegnelse ="},
        {15, 240, 1, "2.0  Bolteforbindelse "},
        {25, 234, 1, "Forbindelse"},
        {15, 194, 1, "3.0 Last, Bruddgrensetilstanden ( kN ) "},
        {15, 188, 1, "P="},
        {15, 182, 1, "4.0 Kapasitet av bolter (kN ) "},
        {16, 289.8f, 2, "Varnok"},
        {15, 265, 2, "5.0 Min. avstand mellom bolter,   d = 20   mm"},
        {15, 185, 2, "6.0 Min. avstand mellom bulldog, D = 62   mm"},
    };
    for (const Case& c : cases) {
        bool found = false;
        for (const PrintedText& t : page->Texts())
            found |= t.page == c.page && t.text == c.text && std::abs(t.x - c.x) < 1e-3f &&
                     std::abs(t.y - c.y) < 1e-3f;
        EXPECT_TRUE(found) << c.text;
    }
    const std::vector<PaintedPicture>& pictures = page->Pictures();
    ASSERT_EQ(pictures.size(), 9u);
    EXPECT_FLOAT_EQ(pictures[0].x, 16);
    EXPECT_FLOAT_EQ(pictures[0].y, 229);
    EXPECT_FLOAT_EQ(pictures[7].x, 10);
    EXPECT_FLOAT_EQ(pictures[7].y, 255);
    EXPECT_FLOAT_EQ(pictures[7].height, -67.6f);
    EXPECT_FLOAT_EQ(pictures[8].x, 15);
    EXPECT_FLOAT_EQ(pictures[8].y, 170);
    EXPECT_EQ(pictures[7].name, pictures[8].name); // the same bolt-pattern figure again
}

TEST(ReportDriver, OnlyTrueUsesTheConnectorSection) {
    for (const Flag flag : {kTrue, kFalse, Flag(1)}) {
        SCOPED_TRACE(flag);
        auto g = NorwegianWithConnectors();
        g->UseConnectors = flag;
        const auto page = ReportPage();
        FakeClock clock;
        PrintReport(*page, *g, clock);
        EXPECT_EQ(page->CurrentPage(), 2); // both pages always
        EXPECT_EQ(static_cast<bool>(TextAt(*page, 15, 185)), flag == kTrue);
        EXPECT_EQ(PicturesOnPage(*page, 2), flag == kTrue ? 2 : 1);
    }
}

TEST(ReportDriver, AnotherLanguageCodePrintsNoHeadingsAndNoLabels) {
    auto g = EnglishStart();
    g->LanguageCode = "Fra";
    const auto page = ReportPage();
    FakeClock clock;
    PrintReport(*page, *g, clock);
    for (const float y : {268.f, 240.f, 194.f, 182.f})
        EXPECT_FALSE(TextAt(*page, 15, y)) << y;
    EXPECT_EQ(TextAt(*page, 16, 289.8f)->text, "");
    // The values are still printed; the general data falls back to English.
    EXPECT_TRUE(page->FindText("M20x8.8"));
    EXPECT_TRUE(page->FindText("Bolt type       ="));
    EXPECT_TRUE(page->FindText("Trykk"));
}

TEST(ReportDriver, APrinterFailureStopsTheReportWhereItHappens) {
    struct Case {
        PageOperation failAt;
        bool page1, page2; // texts recorded on each page before the failure
    };
    const Case cases[] = {
        {PageOperation::FirstPage, false, false},
        {PageOperation::NewPage, true, false},
        {PageOperation::EndDoc, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.failAt));
        const auto g = EnglishStart();
        const auto page = ReportPage();
        page->FailAt(c.failAt);
        FakeClock clock;
        EXPECT_THROW(PrintReport(*page, *g, clock), PrintError);
        EXPECT_EQ(TextsOnPage(*page, 1) > 0, c.page1);
        EXPECT_EQ(TextsOnPage(*page, 2) > 0, c.page2);
        EXPECT_TRUE(page->Failed());
        // The report leaves the document to its caller, which aborts it: never ended.
        EXPECT_EQ(page->EndedDocuments(), 0);
    }
}

} // namespace
} // namespace varnok::test
