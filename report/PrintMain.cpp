#include "PrintMain.h"

#include "CapacitySection.h"
#include "Dimensions.h"
#include "FigureResource.h"
#include "GeneralData.h"
#include "Headings.h"
#include "PageHeader.h"
#include "Picture.h"
#include "PrintedSpacingTables.h"
#include "ReportText.h"
#include "ShearCase.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace varnok {

namespace {

enum class ShearSet { Single, Double };

struct EquationPlace {
    ShearSet set;
    std::string_view box; // the picture of the figure set that shows the mode's equation
    float x, y, w, h;     // the rectangle it stands in on page 1: top-left corner, width, height
};

// The rectangles of c and d, and of e and f, overlap by one unit, and that of e is 109 wide:
// the equations sit beside their capacity lines, whose pitch is not theirs.
constexpr std::array<EquationPlace, 10> kEquationPlaces = {{
    {ShearSet::Single, "Pic_r_a", 30, 112, 18, 7},
    {ShearSet::Single, "Pic_r_b", 30, 105, 18, 7},
    {ShearSet::Single, "Pic_r_c", 30, 98, 111, 15},
    {ShearSet::Single, "Pic_r_d", 30, 84, 111, 15},
    {ShearSet::Single, "Pic_r_e", 30, 68, 109, 15},
    {ShearSet::Single, "Pic_r_f", 30, 54, 60, 15},
    {ShearSet::Double, "Pic_r_g", 30, 112, 18, 7},
    {ShearSet::Double, "Pic_r_h", 30, 103, 18, 7},
    {ShearSet::Double, "Pic_r_j", 30, 94, 111, 15},
    {ShearSet::Double, "Pic_r_k", 30, 78, 60, 15},
}};

// The report's font size, in points, for the headings and the text sections.
constexpr int kSize = 9;
// The capacity section's origin, which its failure-mode lines hang from.
constexpr float kCapacityX0 = 16;
constexpr float kCapacityY0 = 177;

// The equations print as the detailed sheet shows them: undistorted, all of a set at one size,
// and each level with its capacity line. A figure filling its rectangle exactly would be
// stretched out of its own proportions, by up to a quarter, and its formula would stand off
// its line. So one scale serves the whole set, the largest at which every figure of the set
// fits its rectangle; each starts at its rectangle's left edge, with its middle at the middle of
// its line's text as on the sheet, as near to it as the rectangle lets it stand.
void PaintSet(DrawingSurface& printer, ShearSet set) {
    struct Placed {
        const EquationPlace* place;
        const Picture* picture;
    };
    std::vector<Placed> figures;
    double scale = std::numeric_limits<double>::infinity(); // report units per figure pixel
    for (const EquationPlace& p : kEquationPlaces) {
        if (p.set != set) continue;
        const Picture& picture = EquationPicture(p.box);
        const QSize natural = picture.NaturalSize();
        if (!natural.isEmpty()) scale = std::min({scale, p.w / double(natural.width()), p.h / double(natural.height())});
        figures.push_back({&p, &picture});
    }
    // The line's text in the capacity section's font, measured without changing what later
    // text is printed in.
    const std::string font = printer.FontName();
    const float size = printer.FontSize();
    const bool bold = printer.FontBold(), italic = printer.FontItalic();
    SetPlainFont(printer, kReportFont, kSize);
    const float lineHeight = printer.TextHeight("Rk");
    printer.SetFontName(font);
    printer.SetFontSize(size);
    printer.SetFontBold(bold);
    printer.SetFontItalic(italic);

    for (const Placed& f : figures) {
        const EquationPlace& p = *f.place;
        const QSize natural = f.picture->NaturalSize();
        if (natural.isEmpty() || !std::isfinite(scale)) {
            PrintPicture(printer, *f.picture, p.x, p.y, p.w, p.h); // nothing to keep in proportion
            continue;
        }
        const float w = static_cast<float>(natural.width() * scale);
        const float h = static_cast<float>(natural.height() * scale);
        const std::optional<float> line = FailureModeLineY(p.box.back(), kCapacityY0);
        const float rectMiddle = p.y - p.h / 2;
        const float wanted = line ? *line - lineHeight / 2 : rectMiddle;
        // The middle may move within the rectangle by what the figure leaves free of its height.
        const float slack = (p.h - h) / 2;
        const float middle = std::clamp(wanted, rectMiddle - slack, rectMiddle + slack);
        PrintPicture(printer, *f.picture, p.x, middle + h / 2, w, h);
    }
}

} // namespace

void PrintFailureModePictures(DrawingSurface& printer, const GlobalParameter& g) {
    // The same two tests as the capacity lines beside the pictures: both sets or neither for flags
    // that are not consistent.
    if (BothMembersSingle(g)) PaintSet(printer, ShearSet::Single);
    if (DoubleShear(g)) PaintSet(printer, ShearSet::Double);
}

void PrintReport(PageSurface& printer, const GlobalParameter& g, const Clock& clock, char decimalSeparator) {
    SetScale(printer, 0, 290, 200, 0);

    // Page 1. Every section stands at its fixed place; none moves another. The capacity
    // section prints in the font that heading 4.0 leaves, so nothing stands between them.
    PrintPageHeader(printer, g, clock, 15, 290, 1);
    PrintHeadingGeneral(printer, g, 15, 268, kSize);
    PrintGeneralData(printer, g, 15, 262, kSize, decimalSeparator);
    PrintHeadingConnection(printer, g, 15, 240, kSize);
    PrintConnectionPicture(printer, g, 16, 229, 30, 30);
    PrintDimensions(printer, g, 15, 235, kSize, decimalSeparator);
    PrintHeadingLoads(printer, g, 15, 194, kSize);
    PrintLoad(printer, g, 15, 188, kSize, decimalSeparator);
    PrintHeadingCapacity(printer, g, 15, 182, kSize);
    PrintCapacitySection(printer, g, kCapacityX0, kCapacityY0, kSize, decimalSeparator);
    PrintFailureModePictures(printer, g);
    printer.NewPage();

    // Page 2: the spacing tables print in the font of their headings, with only a picture
    // between.
    PrintPageHeader(printer, g, clock, 15, 290, 2);
    PrintHeadingBoltSpacing(printer, g, 15, 265, kSize);
    PrintSpacingPicture(printer, g, 10, 255, 65, 67.6f);
    PrintBoltSpacingTable(printer, g, 15, 262);
    if (g.UseConnectors == kTrue) {
        PrintHeadingConnectorSpacing(printer, g, 15, 185, kSize);
        PrintSpacingPicture(printer, g, 15, 170, 65, 67.6f);
        PrintConnectorSpacingTable(printer, g, 15, 175);
    }
    printer.EndDoc();
}

} // namespace varnok
