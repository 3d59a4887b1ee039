/*
 * Checks the surface that keeps what is drawn on it as data, so that other tests can ask for
 * texts, lines and pictures without a screen or a printer. Each drawing call stores an item with
 * the state in force at that moment, such as font, colour and draw width, and that state stays
 * until it is set again. Text is measured by a fixed rule instead of a real font, which makes
 * expected positions computable by hand. The surface also acts as a paged document: the first
 * print opens it, NewPage adds to it, and EndDoc or Abort closes it. A fault chosen with FailAt is
 * thrown by the operation itself, not saved up for EndDoc.
 */
#include "Picture.h"
#include "RecordingSurface.h"

#include <gtest/gtest.h>

using namespace varnok;

TEST(RecordingSurface, KeepsTheWholeStateOfEachPrint) {
    RecordingSurface s;
    SetScale(s, 0, 100, 100, 0);
    s.SetFontName("Tahoma");
    s.SetFontSize(8);
    PrintAt(s, 2, 77.8f, "a1");
    s.SetFontBold(true);
    s.SetForeColor(kDarkGreen);
    PrintAt(s, 58, 72.8f, "120");
    PrintAt(s, 58, 67.8f, "95"); // still bold and green: the state is kept between prints
    s.SetFontBold(false);
    s.SetForeColor(kBlack);
    s.SetFontName("Symbol");
    s.SetFontItalic(true);
    s.SetFontSize(10);
    PrintAt(s, 30, 50, "a");

    // Asserted and not merely expected, because the lines below index into the list.
    ASSERT_EQ(s.Texts().size(), 4u);
    const PrintedText& a1 = s.Texts()[0];
    EXPECT_EQ(a1.text, "a1");
    EXPECT_FLOAT_EQ(a1.x, 2);
    EXPECT_FLOAT_EQ(a1.y, 77.8f);
    EXPECT_EQ(a1.fontName, "Tahoma");
    EXPECT_FLOAT_EQ(a1.fontSize, 8);
    EXPECT_FALSE(a1.bold);
    EXPECT_EQ(a1.colour, kBlack);
    for (int i : {1, 2}) {
        EXPECT_TRUE(s.Texts()[i].bold) << i;
        EXPECT_EQ(s.Texts()[i].colour, kDarkGreen) << i;
    }
    const PrintedText& alpha = s.Texts()[3];
    EXPECT_EQ(alpha.text, "a");
    // The stored text stays the plain "a" that was printed; only Shown() translates it, and it
    // does so because the font of this text is "Symbol".
    EXPECT_EQ(alpha.Shown(), "α");
    EXPECT_TRUE(alpha.italic);
    EXPECT_FALSE(alpha.bold);
    EXPECT_EQ(s.Texts()[0].Shown(), "a1"); // no translation outside "Symbol"
}

TEST(RecordingSurface, AnswersWhatWasDrawnWhere) {
    RecordingSurface s;
    SetScale(s, 0, 100, 100, 0);
    PrintAt(s, 2, 94, "a2");
    PrintAt(s, 25, 94, "=");
    PrintAt(s, 2, 89, "a3");
    PrintAt(s, 89, 94, "  60");
    s.SetDrawWidth(6);
    s.Line(15, 90, 185, 90);
    s.Line(0, 0, 10, 10, kRed);
    s.PaintPicture(
        Picture::FromSvg(R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2"/>)", "Pic1_1"), 10,
        255, 65, -67.6f);
    // A picture without content is still recorded, marked as empty, so a test can tell a blank
    // picture from one that was not painted.
    s.PaintPicture(Picture(), 16, 229, 30, -30);

    // The row comes in the order of drawing. "a3" was printed between these texts but lies at y =
    // 89 and is left out.
    const auto row = s.TextsAtY(94);
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(row[0].text, "a2");
    EXPECT_EQ(row[1].text, "=");
    EXPECT_EQ(row[2].text, "  60");
    EXPECT_FLOAT_EQ(row[2].x, 89);
    // The result must be checked before the next line reads through it: a text that was not
    // printed gives an empty result, as "a4" shows.
    ASSERT_TRUE(s.FindText("a3"));
    EXPECT_FLOAT_EQ(s.FindText("a3")->y, 89);
    EXPECT_FALSE(s.FindText("a4"));
    EXPECT_EQ(s.TextsJoined(), "a2|=|a3|  60");

    ASSERT_EQ(s.Lines().size(), 2u);
    EXPECT_EQ(s.Lines()[0].drawWidth, 6);
    EXPECT_EQ(s.Lines()[0].colour, kBlack); // the fore colour
    EXPECT_EQ(s.Lines()[1].colour, kRed);
    // Both pictures were painted after this line, so the check also shows that painting a picture
    // does not move the position.
    EXPECT_FLOAT_EQ(s.CurrentX(), 10); // a line leaves the position at its end
    EXPECT_FLOAT_EQ(s.CurrentY(), 10);

    ASSERT_EQ(s.Pictures().size(), 2u);
    EXPECT_EQ(s.Pictures()[0].name, "Pic1_1");
    EXPECT_FLOAT_EQ(s.Pictures()[0].height, -67.6f);
    EXPECT_FALSE(s.Pictures()[0].empty);
    EXPECT_TRUE(s.Pictures()[1].empty);
}

TEST(RecordingSurface, TextMetricIsHalfAnEmACharacterAndOnePointTwoEmsALine) {
    struct Case {
        float x1, y1, x2, y2; // frame
        float size;           // points
        const char* text;
        float width, height; // user units on the default 1000 x 1000 pt device
    };
    // Width is characters x size / 2 and height is 1.2 x size, both in points, then scaled by
    // frame / 1000. For "12.50" at 9 pt on the page frame: 5 x 4.5 = 22.5 pt, x 200 / 1000 = 4.5;
    // 10.8 pt x 290 / 1000 = 3.132.
    const Case cases[] = {
        {0, 100, 100, 0, 10, "abcd", 2.0f, 1.2f},
        {0, 100, 100, 0, 8, "søyle", 2.0f, 0.96f},     // five characters, six bytes
        {0, 290, 200, 0, 9, "12.50", 4.5f, 3.132f},    // the page frame
        {0, 0, 1000, 1000, 12, "Rk(a) = ", 48, 14.4f}, // device units
        {0, 100, 100, 0, 10, "", 0, 1.2f},
    };
    for (const Case& c : cases) {
        RecordingSurface s;
        SetScale(s, c.x1, c.y1, c.x2, c.y2);
        s.SetFontSize(c.size);
        EXPECT_NEAR(s.TextWidth(c.text), c.width, 1e-4) << c.text;
        EXPECT_NEAR(s.TextHeight(c.text), c.height, 1e-4) << c.text;
    }
}

TEST(RecordingSurface, PrintAdvancesOneLineDownTheSurface) {
    RecordingSurface s;
    SetScale(s, 0, 100, 100, 0);
    s.SetFontSize(10);
    PrintAt(s, 40, 90, "first");
    EXPECT_FLOAT_EQ(s.CurrentX(), 0);
    // A 10 pt line is 12 pt high, which is 1.2 units of this frame: 90 - 1.2 = 88.8.
    EXPECT_NEAR(s.CurrentY(), 88.8f, 1e-4);
    s.Print("second"); // continues where the first left off
    EXPECT_FLOAT_EQ(s.Texts()[1].x, 0);
    EXPECT_NEAR(s.Texts()[1].y, 88.8f, 1e-4);

    // The direction of the advance follows the frame. With the top at 0 and the bottom at 100 the
    // same 1.2 units are added: 10 + 1.2 = 11.2.
    SetScale(s, 0, 0, 100, 100); // y growing downward: the next line has a larger y
    PrintAt(s, 5, 10, "third");
    EXPECT_NEAR(s.CurrentY(), 11.2f, 1e-4);
}

TEST(RecordingSurface, ClsClearsTheRecordAndPagesAreCounted) {
    RecordingSurface s;
    SetScale(s, 0, 290, 200, 0);
    PrintAt(s, 15, 268, "1.0  General data  ");
    s.Cls();
    EXPECT_TRUE(s.Texts().empty());
    EXPECT_EQ(s.ClsCount(), 1);
    EXPECT_FLOAT_EQ(s.ScaleTop(), 290); // the frame stays

    PrintAt(s, 16, 289.8f, "Varnok");
    s.NewPage();
    PrintAt(s, 16, 289.8f, "Varnok");
    PrintAt(s, 15, 265, "5.0 Location of bolts ");
    EXPECT_EQ(s.CurrentPage(), 2);
    // The text printed before Cls is not on page 1 either: the clear removed it from the record
    // for good.
    EXPECT_EQ(s.TextsJoined(1), "Varnok");
    EXPECT_EQ(s.TextsJoined(2), "Varnok|5.0 Location of bolts ");
    EXPECT_TRUE(s.DocumentOpen());
    s.EndDoc();
    s.EndDoc();
    // The second EndDoc finds no open document and adds nothing to the count.
    EXPECT_EQ(s.EndedDocuments(), 1);
    EXPECT_FALSE(s.DocumentOpen());
    EXPECT_FALSE(s.Failed());
    // The fault strikes at the next print, since that is what opens the next document. Setting it
    // does not by itself change the state.
    s.FailAt(PageOperation::FirstPage); // a printer that fails on the next document
    try {
        PrintAt(s, 16, 289.8f, "Varnok");
    } catch (const PrintError&) {
    }
    EXPECT_TRUE(s.Failed());
}

TEST(RecordingSurface, FailsAtTheChosenOperationAndLeavesTheDocumentToAbort) {
    struct Case {
        PageOperation failAt;
        int textsRecorded;  // of "page 1" and "page 2"
        bool openAfterFail; // the document began before the failure
    };
    // A FirstPage fault is thrown before "page 1" is stored and before a document is open. A
    // NewPage fault comes with "page 1" stored, and an EndDoc fault with both texts stored; in
    // these two cases the document stays open.
    const Case cases[] = {
        {PageOperation::FirstPage, 0, false},
        {PageOperation::NewPage, 1, true},
        {PageOperation::EndDoc, 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.failAt));
        RecordingSurface s;
        s.FailAt(c.failAt);
        SetScale(s, 0, 290, 200, 0);
        // One try block holds the whole sequence because the throwing call differs from case to
        // case.
        try {
            PrintAt(s, 16, 289.8f, "page 1");
            s.NewPage();
            PrintAt(s, 16, 289.8f, "page 2");
            s.EndDoc();
            // Reached only when no call threw, which would otherwise pass unnoticed.
            ADD_FAILURE() << "no failure";
        } catch (const PrintError&) {
        }
        EXPECT_TRUE(s.Failed());
        EXPECT_EQ(static_cast<int>(s.Texts().size()), c.textsRecorded);
        EXPECT_EQ(s.DocumentOpen(), c.openAfterFail);
        EXPECT_EQ(s.EndedDocuments(), 0);
        s.Abort();
        EXPECT_FALSE(s.DocumentOpen());
        // Only a document that was open counts as aborted, so the FirstPage case stays at 0.
        EXPECT_EQ(s.AbortedDocuments(), c.openAfterFail ? 1 : 0);
        s.Abort(); // nothing open: nothing happens
        EXPECT_EQ(s.AbortedDocuments(), c.openAfterFail ? 1 : 0);

        // Repaired, the next document starts without the failure.
        s.FailAt(std::nullopt);
        PrintAt(s, 16, 289.8f, "again");
        EXPECT_FALSE(s.Failed());
        s.EndDoc();
        EXPECT_EQ(s.EndedDocuments(), 1);
    }
}
