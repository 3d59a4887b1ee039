// The capacity section on paper, with the real faces, printed as the report prints it: heading
// 4.0 above it and the failure-mode equation pictures, in their own proportions within their
// rectangles, after it. No text may run into the next item of its line, each mode label must end
// before its picture's rectangle begins, and each rectangle before the "=" of its line. The
// pictures' texts are text on the page, in the italic and plain serif that they name, after the
// bold values.
//
// With VARNOK_REPORT_PDF_DIR set, the two pages are kept there as capacity-single.pdf and
// capacity-double.pdf, to be looked at.
#include "capacity_section_check.h"

#include "ReportFixtures.h"

#include "FigureSelection.h"
#include "Headings.h"
#include "PrintMain.h"
#include "PrinterSurface.h"

#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace varnok {
namespace {

using namespace varnok::testing;

// Page 1 from heading 4.0 down, as the report prints it: the heading, the section and the
// pictures. Every picture of the set is one of the stored figures.
void PrintCapacityPage(PageSurface& page, const GlobalParameter& g, std::span<const EquationPlace> pictures) {
    for (const EquationPlace& p : pictures)
        ASSERT_TRUE(EquationFigure(p.box)) << p.box;
    SetScale(page, 0, 290, 200, 0);
    PrintHeadingCapacity(page, g, 15, 182, 9);
    PrintCapacitySection(page, g, kX0, kY0, 9);
    PrintFailureModePictures(page, g);
}

struct Fixture {
    const char* name;
    std::unique_ptr<GlobalParameter> g;
    std::span<const EquationPlace> pictures;
    std::vector<std::string> figureTexts; // as pdftotext reads them off the page
};

std::vector<Fixture> Fixtures() {
    std::vector<Fixture> fixtures;
    fixtures.push_back({"capacity-single.pdf",
                        WorkedExampleRun("Nor", false),
                        kSingleShearEquations,
                        {"fh,1,k t1 d", "fh,2,k t2 d", "1 + 2β", "1,05 ·", "My,Rk", "1,15 ·", "Fax,Rk /4"}});
    fixtures.push_back({"capacity-double.pdf",
                        WorkedExampleRun("Eng", true, true),
                        kDoubleShearEquations,
                        {"fh,1,k t1 d", "0,5 fh,2,k t2 d", "1,05 ·", "My,Rk", "1,15 ·", "Fax,Rk /4"}});
    return fixtures;
}

// The page of f printed to a PDF file at path, by the printer surface that is returned.
std::unique_ptr<PrinterSurface> PrintedPage(const Fixture& f, const QString& path) {
    auto printer = test::A4PdfPrinter(path);
    printer->setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    auto paper = std::make_unique<PrinterSurface>(std::move(printer));
    PrintCapacityPage(*paper, *f.g, f.pictures);
    paper->EndDoc();
    return paper;
}

TEST(CapacitySectionOnPaper, TheEquationPicturesAreTextInTheFacesTheyName) {
    // After the section's bold values, as the report paints them: their letters are text, not
    // outlines, and italic of normal weight, which the section itself never prints.
    QTemporaryDir dir;
    for (const Fixture& f : Fixtures()) {
        const QString path = test::KeptOrTemporaryPdf(dir, f.name);
        const auto paper = PrintedPage(f, path);
        ASSERT_FALSE(paper->Failed()) << f.name;
        const std::string text = test::PdfText(path, 1);
        for (const std::string& t : f.figureTexts)
            EXPECT_TRUE(test::ContainsLoosely(text, t)) << f.name << ": " << t << "\n" << text;
        const std::string fonts = test::RunTool("pdffonts", {path});
        EXPECT_NE(fonts.find("LiberationSerif-Italic"), std::string::npos) << f.name << "\n" << fonts;
    }
}

TEST(CapacitySectionOnPaper, NoTextRunsIntoTheNextAndLabelsEndBeforeTheirPictures) {
    QTemporaryDir dir;
    for (const Fixture& f : Fixtures()) {
        const QString path = test::KeptOrTemporaryPdf(dir, f.name);
        const auto printed = PrintedPage(f, path);
        PrinterSurface& paper = *printed;
        EXPECT_FALSE(paper.Failed()) << f.name;
        EXPECT_EQ(paper.PageCount(), 1) << f.name;
        EXPECT_GT(QFile(path).size(), 1000) << f.name;

        // What stands where, measured in the printer's faces.
        auto recorded = PrintedSection(*f.g);
        std::map<float, std::vector<std::pair<float, float>>> lines; // y -> (left, right) of each text
        for (const PrintedText& t : recorded->Texts()) {
            paper.SetFontBold(t.bold);
            const float right = t.x + paper.TextWidth(t.text);
            lines[t.y].emplace_back(t.x, right);
            EXPECT_LE(right, 200) << f.name << ": \"" << t.text << "\" runs off the page";
            if (t.text.rfind("Rk(", 0) == 0) {
                const auto picture =
                    std::find_if(f.pictures.begin(), f.pictures.end(),
                                 [&](const EquationPlace& p) { return p.box.back() == t.text[3]; });
                ASSERT_NE(picture, f.pictures.end()) << f.name << ": " << t.text;
                EXPECT_LT(right, picture->x)
                    << f.name << ": \"" << t.text << "\" runs into its equation picture";
            }
        }
        paper.SetFontBold(false);
        for (auto& [y, items] : lines) {
            std::sort(items.begin(), items.end());
            for (std::size_t i = 1; i < items.size(); ++i)
                EXPECT_LE(items[i - 1].second, items[i].first + 0.2f)
                    << f.name << ": texts at y " << y << " overlap at x " << items[i].first;
        }
        // Each picture ends before the "=" of its mode line.
        for (const EquationPlace& p : f.pictures)
            EXPECT_LT(p.x + p.width, kX0 + 150) << p.box;
    }
}

} // namespace
} // namespace varnok
