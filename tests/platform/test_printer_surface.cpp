/*
 * Drives PrinterSurface through a real QPrinter set to write PDF into a temporary folder, then
 * judges the result by the surface's own state and by what stands on disk. PdfPrinter supplies the
 * printer and PdfPageCount reads the finished file back. Drawing only fills the open document;
 * EndDoc is the step that writes it, so a printer fault shows up there and not at the drawing
 * call. The failure tests share DrawTwoPages, which leaves its document open so that the caller
 * can end it, abort it or let it fail. In each test the folder is declared first and the surface
 * last, so the surface goes before the printer it refers to, and the folder after both.
 */
#include "Picture.h"
#include "PrinterSurface.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace varnok;

namespace {

// The A4 sheet of 210 x 297 mm less 10 mm on each side leaves 190 x 277 mm. The conversions from
// units to millimetres in the tests below rest on these two numbers, so another page size or
// margin means changing them too.
std::unique_ptr<QPrinter> PdfPrinter(const QString& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageMargins(QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    return printer;
}

// Counts the page objects in the raw bytes of the PDF. The result is -1 when the file cannot be
// opened, which no expected page count can equal, and 0 for a file that opens but holds no page
// object.
int PdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    // Latin-1 turns every byte into exactly one character, so the binary streams in the PDF cannot
    // upset the decoding of the text around them.
    const QString content = QString::fromLatin1(file.readAll());
    // Page objects, not the page tree ("/Type /Pages").
    return static_cast<int>(content.count(QRegularExpression(R"(/Type\s*/Page(?![s\w]))")));
}

const QByteArray kBlock = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40">
  <rect width="40" height="40" fill="#808080"/></svg>)";

} // namespace

TEST(PrinterSurface, NewPageGivesATwoPagePdf) {
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    auto printer = PdfPrinter(path);
    {
        PrinterSurface page(*printer);
        // The frame runs from (0, 290) at the top left to (200, 0) at the bottom right: y falls on
        // the way down the page, as in the report.
        SetScale(page, 0, 290, 200, 0);
        page.SetFontName("arial");
        page.SetFontSize(11);
        page.SetCurrentX(16);
        page.SetCurrentY(289.8f);
        page.Print("Varnok");
        page.Line(15, 290, 185, 290);
        // With y growing upward a height of -30 reaches downward, from y = 229 to y = 199.
        page.PaintPicture(Picture::FromSvg(kBlock, "block"), 16, 229, 30, -30);
        EXPECT_TRUE(page.DocumentOpen());
        page.NewPage();
        page.SetCurrentX(16);
        page.SetCurrentY(289.8f);
        page.Print("Side 2");
        page.EndDoc();
        EXPECT_FALSE(page.DocumentOpen());
        page.EndDoc(); // the print command ends the job once more: nothing happens
        // The first page is counted without a NewPage call, so one call makes two. The count can
        // still be read after the document has ended.
        EXPECT_EQ(page.PageCount(), 2);
        EXPECT_FALSE(page.Failed());
    }
    // Read only after the surface is gone, so the count is that of the finished file.
    EXPECT_EQ(PdfPageCount(path), 2);
}

TEST(PrinterSurface, EndDocWithNothingDrawnMakesNoJob) {
    QTemporaryDir dir;
    const QString path = dir.filePath("none.pdf");
    auto printer = PdfPrinter(path);
    PrinterSurface page(*printer);
    SetScale(page, 0, 290, 200, 0);
    page.SetFontBold(true); // state alone opens no document
    page.EndDoc();
    EXPECT_FALSE(page.DocumentOpen());
    EXPECT_FALSE(QFile::exists(path));
}

TEST(PrinterSurface, AnOpenDocumentIsDroppedWhenTheSurfaceGoes) {
    // An unfinished report (the print command never reached its end) is not printed.
    QTemporaryDir dir;
    const QString path = dir.filePath("left-open.pdf");
    {
        // Here the surface is given the printer itself and not a reference to one, so nothing
        // outside it keeps the printer alive.
        PrinterSurface page(PdfPrinter(path));
        page.Line(0, 0, 100, 100);
    }
    EXPECT_FALSE(QFile::exists(path));
    // The hidden entries are listed as well, so a temporary file whose name begins with a dot
    // would be found too.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

TEST(PrinterSurface, PageFrameCoversThePrintableArea) {
    QTemporaryDir dir;
    auto printer = PdfPrinter(dir.filePath("frame.pdf"));
    PrinterSurface page(*printer);
    SetScale(page, 0, 290, 200, 0);
    const QRectF area = page.PrintableArea();
    EXPECT_NEAR(area.width(), printer->pageRect(QPrinter::DevicePixel).width(), 1e-6);
    // A4 less 10 mm each side: 190 x 277 mm at the printer's resolution (the PDF writer keeps
    // page and margins in whole points, hence the half millimetre).
    const double pxPerMm = printer->resolution() / 25.4;
    EXPECT_NEAR(area.width(), 190 * pxPerMm, 0.5 * pxPerMm);
    EXPECT_NEAR(area.height(), 277 * pxPerMm, 0.5 * pxPerMm);

    struct Case {
        float x, y;    // report units
        double fx, fy; // fraction of the printable area from its top-left corner
    };
    // The fractions are x / 200 and (290 - y) / 290. For (50, 217.5) that is 50 / 200 = 0.25 and
    // 72.5 / 290 = 0.25; for (15, 271) it is 0.075 and 19 / 290.
    const Case cases[] = {
        {0, 290, 0, 0},
        {200, 0, 1, 1},
        {100, 145, 0.5, 0.5},
        {50, 217.5f, 0.25, 0.25},
        {15, 271, 0.075, 19.0 / 290},
    };
    for (const Case& c : cases) {
        const QPointF p = page.ToDevice(c.x, c.y);
        // ToDevice counts from the corner of the printable area, not of the paper, so the margin
        // is not added here. Half a device pixel of rounding is allowed.
        EXPECT_NEAR(p.x(), c.fx * area.width(), 0.5) << c.x << "," << c.y;
        EXPECT_NEAR(p.y(), c.fy * area.height(), 0.5) << c.x << "," << c.y;
    }
}

TEST(PrinterSurface, FontSizesArePointsOnPaper) {
    QTemporaryDir dir;
    auto printer = PdfPrinter(dir.filePath("fonts.pdf"));
    PrinterSurface page(*printer);
    SetScale(page, 0, 290, 200, 0); // 190 x 277 mm printable
    page.SetFontName("Times New Roman");
    page.SetFontSize(72); // one inch from ascender to descender, about 1.15 inch a line
    // TextHeight answers in user units, and 290 of them span the 277 mm of printable height. A
    // line of 1.15 inch is about 29.2 mm, between the two bounds below.
    const double lineMm = page.TextHeight("M") * 277.0 / 290.0;
    EXPECT_GT(lineMm, 25.4);
    EXPECT_LT(lineMm, 33.0);
    page.SetFontSize(9);
    // "M" of Times New Roman is 0.889 em wide: 9 pt gives 2.82 mm.
    const double mMm = page.TextWidth("M") * 190.0 / 200.0;
    // 0.889 x 9 = 8.0 pt, and 8.0 x 25.4 / 72 = 2.82 mm. The width is scaled by 190 / 200, the
    // horizontal ratio, which differs from the vertical one used for the line height.
    EXPECT_NEAR(mMm, 0.889 * 9 * 25.4 / 72, 0.1);
}

TEST(PrinterSurface, PrintMovesToTheNextLineDownThePage) {
    QTemporaryDir dir;
    auto printer = PdfPrinter(dir.filePath("lines.pdf"));
    PrinterSurface page(*printer);
    SetScale(page, 0, 290, 200, 0);
    page.SetFontName("Times New Roman");
    page.SetFontSize(9);
    page.SetCurrentX(95);
    page.SetCurrentY(258);
    // Measured before printing, with the same font and text, because Print moves the current
    // position by this height.
    const float height = page.TextHeight("a1");
    page.Print("a1");
    // Print returns to the left edge of the frame, not to the x = 95 where the text began.
    EXPECT_FLOAT_EQ(page.CurrentX(), 0);
    EXPECT_NEAR(page.CurrentY(), 258 - height, 1e-3);
    page.EndDoc();
}

// Two pages drawn as the report draws them.
static void DrawTwoPages(PrinterSurface& page) {
    // Sets its own frame and position, so it can be called again on the same surface after a
    // failure or an abort. There is no EndDoc here: the caller decides how the document ends.
    SetScale(page, 0, 290, 200, 0);
    page.SetCurrentX(16);
    page.SetCurrentY(289.8f);
    page.Print("Varnok");
    page.Line(15, 290, 185, 290);
    page.NewPage();
    page.Line(15, 290, 185, 290);
}

TEST(PrinterSurface, APrinterThatCannotStartThrowsAndLeavesNothing) {
    QTemporaryDir dir;
    auto printer = PdfPrinter(dir.filePath("no-such-folder/report.pdf"));
    PrinterSurface page(*printer);
    DrawTwoPages(page); // nothing reaches the printer while the pages are drawn
    EXPECT_FALSE(page.Failed());
    EXPECT_THROW(page.EndDoc(), PrintError);
    EXPECT_TRUE(page.Failed());
    EXPECT_FALSE(page.DocumentOpen());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("no-such-folder")));
    EXPECT_NO_THROW(page.EndDoc()); // the print command's second end finds nothing open
}

TEST(PrinterSurface, AFailureAtAnyOperationLeavesNoFileAndKeepsAnEarlierOne) {
    struct Case {
        PageOperation failAt;
        bool earlierFile; // a file of that name from an earlier print
    };
    // Each of the three operations fails once in an empty folder and once where a file of the
    // target name already stands.
    const Case cases[] = {
        {PageOperation::FirstPage, false}, {PageOperation::NewPage, false}, {PageOperation::EndDoc, false},
        {PageOperation::FirstPage, true},  {PageOperation::NewPage, true},  {PageOperation::EndDoc, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.failAt));
        SCOPED_TRACE(c.earlierFile);
        // A new folder for each case keeps the count of files below exact.
        QTemporaryDir dir;
        const QString path = dir.filePath("report.pdf");
        if (c.earlierFile) {
            // Closed at the end of this block, so its content is on disk before the printer is
            // given the same path.
            QFile earlier(path);
            ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
            earlier.write("earlier");
        }
        auto printer = PdfPrinter(path);
        PrinterSurface page(*printer);
        // The fault is set before the drawing, yet even FirstPage and NewPage faults come out of
        // EndDoc, since DrawTwoPages does not touch the printer.
        page.FailAt(c.failAt);
        DrawTwoPages(page);
        EXPECT_THROW(page.EndDoc(), PrintError);
        // Aborting after the failure is allowed and does not clear it: Failed() still answers true
        // on the next line.
        page.Abort();
        EXPECT_TRUE(page.Failed());
        QFile left(path);
        if (c.earlierFile) {
            ASSERT_TRUE(left.open(QIODevice::ReadOnly));
            EXPECT_EQ(left.readAll(), QByteArray("earlier"));
        } else {
            EXPECT_FALSE(left.exists());
        }
        // No temporary file is left beside it either, and the printer keeps the chosen name.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), c.earlierFile ? 1 : 0);
        EXPECT_EQ(printer->outputFileName(), path);
    }
}

TEST(PrinterSurface, AbortDropsTheDocumentAndTheNextOneStartsAfresh) {
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    auto printer = PdfPrinter(path);
    PrinterSurface page(*printer);
    page.FailAt(PageOperation::NewPage);
    DrawTwoPages(page);
    EXPECT_THROW(page.EndDoc(), PrintError);
    EXPECT_TRUE(page.Failed());

    // The NewPage fault is still set, but these pages are aborted before anything is sent to the
    // printer, so nothing throws.
    DrawTwoPages(page);
    page.Abort();
    EXPECT_FALSE(page.DocumentOpen());
    EXPECT_FALSE(QFile::exists(path));

    // The same printer, repaired: a new document has no failure and counts its own pages.
    page.FailAt(std::nullopt);
    DrawTwoPages(page);
    EXPECT_FALSE(page.Failed());
    // Three documents of two pages have been drawn on this surface by now; the answer is 2 and not
    // 6 because each document starts its own count.
    EXPECT_EQ(page.PageCount(), 2);
    page.EndDoc();
    EXPECT_FALSE(page.Failed());
    EXPECT_EQ(PdfPageCount(path), 2);
}

TEST(PrinterSurface, AnExistingFileIsReplacedOnlyByACompleteDocument) {
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    {
        QFile earlier(path);
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier");
    }
    auto printer = PdfPrinter(path);
    PrinterSurface page(*printer);
    DrawTwoPages(page);
    page.EndDoc();
    // The earlier content has no page object and would count as 0, so a 2 proves that the file was
    // replaced.
    EXPECT_EQ(PdfPageCount(path), 2);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}
