#include "PrintMain.h"

#include "CapacitySection.h"
#include "Dimensions.h"
#include "FigureResource.h"
#include "GeneralData.h"
#include "Headings.h"
#include "PageHeader.h"
#include "PrintedSpacingTables.h"
#include "ShearCase.h"

#include <array>

namespace varnok {

namespace {

enum class ShearSet { Single, Double };

struct EquationPicture {
    ShearSet set;
    std::string_view box; // the picture of the figure set that shows the mode's equation
    float x, y, w, h;     // top-left corner, width and height on page 1
};

// The rectangles of c and d, and of e and f, overlap by one unit, and that of e is 109 wide:
// the equations sit beside their capacity lines, whose pitch is not theirs.
constexpr std::array<EquationPicture, 10> kEquationPictures = {{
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

void PaintSet(DrawingSurface& printer, ShearSet set) {
    for (const EquationPicture& p : kEquationPictures) {
        if (p.set != set) continue;
        PrintPicture(printer, FigurePicture(EquationFigure(p.box)), p.x, p.y, p.w, p.h);
    }
}

// The report's font size, in points, for the headings and the text sections.
constexpr int kSize = 9;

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
    PrintCapacitySection(printer, g, 16, 177, kSize, decimalSeparator);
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
