#pragma once
// The detailed-calculation sheet: every intermediate value of the last complete calculation,
// drawn from top to bottom in the frame (0,100)-(100,0) of the sheet, with the equation figure
// of each failure mode in a box beside its line. The sheet only shows values of the state: it
// computes none of them; the only arithmetic here is the placing of lines.
//
// One running line counter places every line: line L lies at y = SheetTop - L x SheetPitch
// (98 and 2.5), and each routine advances L by its own fixed amounts.

#include "DrawingSurface.h"
#include "GlobalParameter.h"

#include <array>
#include <string_view>

namespace varnok {

struct SheetLines {
    float SheetTop = 98;
    float SheetLine = 0;
    float SheetPitch = 2.5f;
    float Y() const { return SheetTop - SheetLine * SheetPitch; }
};

// The ten equation boxes beside the failure-mode lines, by name ("Pic_r_a" ... "Pic_r_k").
class EquationBoxes {
public:
    virtual ~EquationBoxes() = default;
    virtual void SetBoxVisible(std::string_view box, bool visible) = 0;
    // Gives the box the stored figure of the same name and takes its border away; lineY is
    // the y (user units of the sheet) of the failure-mode line the figure stands beside, level
    // with it.
    virtual void ShowFigure(std::string_view box, float lineY) = 0;
};

// The boxes of single shear (modes a to f) and of double shear (g, h, j, k); there is no mode i.
inline constexpr std::array<std::string_view, 6> kSingleShearBoxes = {"Pic_r_a", "Pic_r_b", "Pic_r_c",
                                                                      "Pic_r_d", "Pic_r_e", "Pic_r_f"};
inline constexpr std::array<std::string_view, 4> kDoubleShearBoxes = {"Pic_r_g", "Pic_r_h", "Pic_r_j",
                                                                      "Pic_r_k"};

// Draws the whole sheet over what the surface shows, in the surface's current font and colour,
// and shows the equation boxes of the connection's shear case. Texts are Norwegian for "Nor"
// and English for any other language code, except the three bolt-property lines, which are
// English for "Eng" and Norwegian for any other code.
void DrawDetailedSheet(DrawingSurface& sheet, EquationBoxes& boxes, const GlobalParameter& g,
                       char decimalSeparator = '.');

// The sheet as each opening of the window shows it: the surface cleared and given back its
// stored font and colour, then DrawDetailedSheet. Drawing it again gives the same sheet.
void DrawDetailedSheetAnew(DrawingSurface& sheet, EquationBoxes& boxes, const GlobalParameter& g,
                           char decimalSeparator = '.');

// The routines the sheet driver hands its line counter to, each advancing it as the sheet's
// layout needs. Texts of the member blocks and the beta block are Norwegian for "Nor" and
// English for any other code.
void DrawMemberEmbedmentBlocks(DrawingSurface& sheet, const GlobalParameter& g, SheetLines& lines,
                               char decimalSeparator = '.');
// The beta block of the connection type (1, 3, or 2, 4 and 5) for a code it knows; nothing for
// any other type or code, and then the line counter is left as it was.
void DrawBetaBlock(DrawingSurface& sheet, const GlobalParameter& g, SheetLines& lines,
                   char decimalSeparator = '.');
// The failure-mode lines of single shear (both members single) or double shear (a member doubled).
void DrawFailureModeLines(DrawingSurface& sheet, EquationBoxes& boxes, const GlobalParameter& g,
                          SheetLines& lines, char decimalSeparator = '.');
void DrawBoltDesignCapacity(DrawingSurface& sheet, const GlobalParameter& g, SheetLines& lines,
                            char decimalSeparator = '.');
void DrawConnectorDesignCapacity(DrawingSurface& sheet, const GlobalParameter& g, SheetLines& lines,
                                 char decimalSeparator = '.');

} // namespace varnok
