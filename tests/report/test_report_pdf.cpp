// The whole report rendered to PDF through the printer surface, read back with poppler's
// command-line tools.
#include "Dimensions.h"
#include "Picture.h"
#include "PrinterSurface.h"
#include "ReportFixtures.h"

#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace varnok::test {
namespace {

struct Fixture {
    const char* name;
    std::unique_ptr<GlobalParameter> (*make)();
    // With any run of blanks matching any run of blanks. Page 1 ends in texts of the equation
    // figures (the subscripts follow their letters: f with h,1,k is "fh,1,k").
    std::vector<std::string> page1;
    std::vector<std::string> page2;
};

const Fixture kFixtures[] = {
    {"English start, bolts only",
     EnglishStart,
     {"Varnok",
      "Project:",
      "Project 1",
      "/ 2",
      "1.0 General data",
      "Bolt type =",
      "M20x8.8",
      "Timber quality =",
      "C16",
      "Load duration class=",
      "2.0 Bolt connection",
      "Connection",
      "Dimensions (mm)",
      "Top chord",
      "Bottom chord",
      "3.0 Loading, ULS ( kN )",
      "P=",
      "10.00",
      "Trykk",
      "4.0 Capacity of bolts (kN)",
      "fh,1,k t1 d",
      "fh,2,k t2 d",
      "1,05 ·",
      "My,Rk",
      "Fax,Rk /4",
      "1,15 ·"},
     {"Page:", "/ 2", "5.0 Location of bolts", "a1 = 3 x d = 60"}},
    {"Norwegian with connectors D62",
     NorwegianWithConnectors,
     {"Varnok",
      "Prosjekt:",
      "Prosjekt 1",
      "/ 2",
      "1.0 Generelle data",
      "Boltebetegnelse =",
      "M20x8.8",
      "Tannet forbinder =",
      "Tosidig",
      "D62",
      "Trekvalitet =",
      "C16",
      "Lastvarighetsklasse =",
      "2.0 Bolteforbindelse",
      "Forbindelse",
      "Dimensjoner (mm)",
      "Overgurt",
      "Undergurt",
      "3.0 Last, Bruddgrensetilstanden ( kN )",
      "P=",
      "10.00",
      "Trykk",
      "4.0 Kapasitet av bolter (kN )",
      "fh,1,k t1 d",
      "My,Rk",
      "Fax,Rk /4"},
     {"Side:", "/ 2", "5.0 Min. avstand mellom bolter, d = 20 mm", "a1 = 3 x d = 60",
      "6.0 Min. avstand mellom bulldog, D = 62 mm", "a1 = D x 0.6 = 37"}},
};

TEST(ReportPdf, BothFixturesGiveTwoPagesWithTheirTexts) {
    for (const Fixture& f : kFixtures) {
        SCOPED_TRACE(f.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("report.pdf");
        const auto g = f.make();
        ASSERT_TRUE(RenderReportPdf(*g, path));
        // Two pages, also after the print command's second end of the document.
        EXPECT_EQ(PdfPages(path), 2);
        const std::string page1 = PdfText(path, 1);
        const std::string page2 = PdfText(path, 2);
        for (const std::string& text : f.page1)
            EXPECT_TRUE(ContainsLoosely(page1, text)) << text << "\n" << page1;
        for (const std::string& text : f.page2)
            EXPECT_TRUE(ContainsLoosely(page2, text)) << text << "\n" << page2;
        // The header's page number on each page; the count stands 3 units after it.
        EXPECT_TRUE(QString::fromStdString(page1).contains(QRegularExpression(R"(\b1\s*/\s*2\b)"))) << page1;
        EXPECT_TRUE(QString::fromStdString(page2).contains(QRegularExpression(R"(\b2\s*/\s*2\b)"))) << page2;
    }
}

TEST(ReportPdf, TheReportsFontsAreTheirMetricTwins) {
    // "Times New Roman" and "arial" become Liberation Serif and Sans, whose widths are theirs, so
    // right-aligned values and the header's cells come out as laid out.
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    ASSERT_TRUE(RenderReportPdf(*EnglishStart(), path));
    const std::string fonts = RunTool("pdffonts", {path});
    // LiberationSerif-Italic, italic of normal weight, only the equation figures use: their
    // symbols are text in the face that the figure names, not outlines, and take no weight from
    // the bold text printed before them.
    for (const char* font : {"LiberationSerif-BoldItalic", "LiberationSerif", "LiberationSerif-Italic",
                             "LiberationSans-Bold", "LiberationSans"})
        EXPECT_NE(fonts.find(font), std::string::npos) << font << "\n" << fonts;
}

TEST(ReportPdf, TheFiguresAreTextAndLinesNotOutlinesOfLetters) {
    // Each letter of a figure drawn as its outline, and that outline stroked once more, made the
    // report about 350 KB; as text it is about 50 KB.
    for (const Fixture& f : kFixtures) {
        SCOPED_TRACE(f.name);
        QTemporaryDir dir;
        const QString path = dir.filePath("report.pdf");
        ASSERT_TRUE(RenderReportPdf(*f.make(), path));
        EXPECT_LT(QFileInfo(path).size(), 120 * 1024);
    }
}

TEST(ReportPdf, WithoutConnectorsPageTwoHasNoConnectorSection) {
    QTemporaryDir dir;
    const QString path = dir.filePath("report.pdf");
    const auto g = EnglishStart();
    ASSERT_TRUE(RenderReportPdf(*g, path));
    const std::string page2 = PdfText(path, 2);
    EXPECT_FALSE(ContainsLoosely(page2, "6.0")) << page2;
}

// A picture whose top-left quarter is black and the rest white: upside down or mirrored, the
// black quarter lands in another corner.
const QByteArray kCornerPicture = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
  <rect width="100" height="100" fill="#ffffff"/><rect width="50" height="50" fill="#000000"/></svg>)";

TEST(ReportPdf, PicturesArePaintedUprightIntoTheirRectangle) {
    QTemporaryDir dir;
    const QString path = dir.filePath("picture.pdf");
    {
        auto printer = A4PdfPrinter(path);
        // No margins: the printable area is the page, so report units map straight onto pixels.
        printer->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        PrinterSurface page(*printer);
        SetScale(page, 0, 290, 200, 0);
        // Where the report puts the bolt-pattern figure of page 2: x 10 to 75, y 255 down to 187.4.
        PrintPicture(page, Picture::FromSvg(kCornerPicture, "corner"), 10, 255, 65, 67.6f);
        page.EndDoc();
    }
    RunTool("pdftoppm", {"-png", "-r", "40", "-singlefile", path, dir.filePath("picture")});
    const QImage image(dir.filePath("picture.png"));
    ASSERT_FALSE(image.isNull());
    // Report units to pixels: x across 200 units, y down from 290.
    const auto pixel = [&image](float x, float y) {
        const int px = static_cast<int>(x / 200 * image.width());
        const int py = static_cast<int>((290 - y) / 290 * image.height());
        return qGray(image.pixel(px, py));
    };
    EXPECT_LT(pixel(20, 245), 64);  // top-left quarter: black
    EXPECT_GT(pixel(65, 245), 192); // top-right: white
    EXPECT_GT(pixel(20, 197), 192); // bottom-left: white
    EXPECT_GT(pixel(65, 197), 192); // bottom-right: white
    EXPECT_GT(pixel(5, 245), 192);  // left of the rectangle: nothing painted
    EXPECT_GT(pixel(20, 260), 192); // above it: nothing painted
}

} // namespace
} // namespace varnok::test
