#include "Dimensions.h"

#include "FigureResource.h"
#include "FigureSelection.h"
#include "Format.h"
#include "NorwegianEnglish.h"
#include "ReportText.h"

#include <array>
#include <cmath>
#include <optional>

namespace varnok {

namespace {

constexpr std::array<RuledLine, 4> kHorizontalLines = {{
    {0, 0, 94, 0},      // top edge
    {0, -5, 94, -5},    // under the heading row
    {40, -10, 94, -10}, // under the member names
    {0, -38, 94, -38},  // bottom edge
}};
constexpr std::array<RuledLine, 4> kVerticalLines = {{
    {0, -38, 0, 0},    // left edge
    {40, -38, 40, 0},  // right side of the figure's cell
    {67, -38, 67, -5}, // between the members
    {94, -38, 94, 0},  // right edge
}};

struct MemberNames {
    NorwegianEnglish member1, member2;
};
constexpr MemberNames kBeamAndColumn{{"Bjelke ", "Beam"}, {"Søyle ", "Column"}};
constexpr MemberNames kChords{{"Overgurt ", "Top chord"}, {"Undergurt ", "Bottom chord"}};

// Member 1 and member 2 of each connection type 1..5: chords of a truss in types 1 and 3,
// beam and column in the others.
constexpr std::array<const MemberNames*, 5> kMembersByType = {&kChords, &kBeamAndColumn, &kChords,
                                                              &kBeamAndColumn, &kBeamAndColumn};

// The value of one dimension: label at labelX, value ending at right.
struct Dimension {
    std::string_view label;
    float labelX, dy;
    float right;
    float GlobalParameter::*value;
};
constexpr std::array<Dimension, 4> kDimensions = {{
    {"b  =", 41, -17, 60, &GlobalParameter::b1},
    {"h  =", 41, -23, 60, &GlobalParameter::h1},
    {"b  =", 68, -17, 87, &GlobalParameter::b2},
    {"h  =", 68, -23, 87, &GlobalParameter::h2},
}};

} // namespace

void PrintDimensions(DrawingSurface& printer, const GlobalParameter& g, float x0, float y0, int size,
                     char decimalSeparator) {
    SetPlainFont(printer, kReportFont, static_cast<float>(size));
    printer.SetDrawWidth(1); // the printer's thinnest pen
    DrawRuledLines(printer, x0, y0, kHorizontalLines);

    PrintAt(printer, x0 + 10, y0 - 1, InKnownLanguage(g.LanguageCode, {"Forbindelse", "Connection"}));
    PrintAt(printer, x0 + 50, y0 - 1,
            InKnownLanguage(g.LanguageCode, {"Dimensjoner (mm)", "Dimensions (mm)"}));
    if (g.ConnectionType >= 1 && g.ConnectionType <= 5) {
        const MemberNames& names = *kMembersByType[g.ConnectionType - 1];
        PrintAt(printer, x0 + 45, y0 - 6, InKnownLanguage(g.LanguageCode, names.member1));
        PrintAt(printer, x0 + 72, y0 - 6, InKnownLanguage(g.LanguageCode, names.member2));
    }

    for (const Dimension& d : kDimensions) {
        PrintAt(printer, x0 + d.labelX, y0 + d.dy, d.label);
        PrintRightAligned(printer, x0 + d.right, y0 + d.dy, FormatMask(g.*d.value, "0.00", decimalSeparator));
    }
    DrawRuledLines(printer, x0, y0, kVerticalLines);
}

void PrintLoad(DrawingSurface& printer, const GlobalParameter& g, float x0, float y0, int size,
               char decimalSeparator) {
    SetPlainFont(printer, kReportFont, static_cast<float>(size));
    PrintAt(printer, x0, y0, "P=");
    PrintRightAligned(printer, x0 + 25, y0, FormatMask(std::fabs(g.LoadP), "0.00", decimalSeparator));
    // The sense is printed in Norwegian whatever the language; a load of 0 counts as tension.
    PrintAt(printer, x0 + 35, y0, g.LoadP > 0 ? "Trykk" : "Strekk");
}

void PrintPicture(DrawingSurface& printer, const Picture& picture, float x, float y, float w, float h) {
    // The frame's y grows upward, so the rectangle reaches down from (x, y): the height goes to
    // the surface negative, and the surface paints the picture upright.
    printer.PaintPicture(picture, x, y, w, -h);
}

void PrintConnectionPicture(DrawingSurface& printer, const GlobalParameter& g, float x, float y, float w,
                            float h) {
    PrintPicture(printer, FigurePicture(ConnectionFigure(g)), x, y, w, h);
}

void PrintSpacingPicture(DrawingSurface& printer, const GlobalParameter& g, float x, float y, float w,
                         float h) {
    PrintPicture(printer, FigurePicture(SpacingFigure(g)), x, y, w, h);
}

} // namespace varnok
