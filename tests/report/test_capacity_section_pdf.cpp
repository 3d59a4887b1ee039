// The capacity section on paper, with the real faces: heading 4.0 above it and the failure-mode
// equation pictures where the report paints them after it. No text may run into the next item
// of its line, and each mode label must end before its picture begins. The pictures' texts are
// text on the page, in the italic and plain serif that they name, after the bold values.
//
// With VARNOK_REPORT_PDF_DIR set, the two pages are kept there as capacity-single.pdf and
// capacity-double.pdf, to be looked at.
#include "capacity_section_check.h"

#include "ReportFixtures.h"

#include "FigureResource.h"
#include "Picture.h"
#include "PrinterSurface.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace varnok {
namespace {

using namespace varnok::testing;

// Where the report paints the equation picture of each mode (top-left corner, width, height).
struct EquationPlace {
    std::string_view box;
    float x, y, width, height;
};
constexpr EquationPlace kSingleShearPictures[] = {
    {"Pic_r_a", 30, 112, 18, 7},  {"Pic_r_b", 30, 105, 18, 7},  {"Pic_r_c", 30, 98, 111, 15},
    {"Pic_r_d", 30, 84, 111, 15}, {"Pic_r_e", 30, 68, 109, 15}, {"Pic_r_f", 30, 54, 60, 15},
};
constexpr EquationPlace kDoubleShearPictures[] = {
    {"Pic_r_g", 30, 112, 18, 7},
    {"Pic_r_h", 30, 103, 18, 7},
    {"Pic_r_j", 30, 94, 111, 15},
    {"Pic_r_k", 30, 78, 60, 15},
};

std::unique_ptr<QPrinter> PdfPrinter(const QString& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize(QPageSize::A4));
    printer->setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    return printer;
}

// Page 1 from heading 4.0 down: the heading as the report prints it, the section, the pictures.
void PrintCapacityPage(PageSurface& page, const GlobalParameter& g, std::span<const EquationPlace> pictures) {
    SetScale(page, 0, 290, 200, 0);
    page.SetCurrentX(15);
    page.SetCurrentY(182);
    page.SetFontName("Times New Roman");
    page.SetFontSize(9);
    page.SetFontBold(true);
    page.SetFontItalic(true);
    page.Print(g.LanguageCode == "Nor" ? "4.0 Kapasitet av bolter (kN ) " : "4.0  Capacity of bolts (kN)");
    page.SetFontBold(false);
    page.SetFontItalic(false);
    PrintCapacitySection(page, g, kX0, kY0, 9);
    for (const EquationPlace& p : pictures) {
        const auto key = EquationFigure(p.box);
        ASSERT_TRUE(key) << p.box;
        page.PaintPicture(Picture::Load(FigureResourcePath(*key)), p.x, p.y, p.width, -p.height);
    }
}

QString KeptOrTemporary(const QTemporaryDir& dir, const QString& name) {
    const QString keep = qEnvironmentVariable("VARNOK_REPORT_PDF_DIR");
    if (keep.isEmpty()) return dir.filePath(name);
    QDir().mkpath(keep);
    return QDir(keep).filePath(name);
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
                        kSingleShearPictures,
                        {"fh,1,k t1 d", "fh,2,k t2 d", "1 + 2β", "1,05 ·", "My,Rk", "1,15 ·", "Fax,Rk /4"}});
    fixtures.push_back({"capacity-double.pdf",
                        WorkedExampleRun("Eng", true, true),
                        kDoubleShearPictures,
                        {"fh,1,k t1 d", "0,5 fh,2,k t2 d", "1,05 ·", "My,Rk", "1,15 ·", "Fax,Rk /4"}});
    return fixtures;
}

// The page of f printed to a PDF file at path, by the printer surface that is returned.
std::unique_ptr<PrinterSurface> PrintedPage(const Fixture& f, const QString& path) {
    auto paper = std::make_unique<PrinterSurface>(PdfPrinter(path));
    PrintCapacityPage(*paper, *f.g, f.pictures);
    paper->EndDoc();
    return paper;
}

TEST(CapacitySectionOnPaper, TheEquationPicturesAreTextInTheFacesTheyName) {
    // After the section's bold values, as the report paints them: their letters are text, not
    // outlines, and italic of normal weight, which the section itself never prints.
    QTemporaryDir dir;
    for (const Fixture& f : Fixtures()) {
        const QString path = KeptOrTemporary(dir, f.name);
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
        const QString path = KeptOrTemporary(dir, f.name);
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
                EXPECT_LT(right, 30) << f.name << ": \"" << t.text << "\" runs into its equation picture";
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
