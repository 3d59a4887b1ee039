#pragma once
// Section 2.0 with the figure of the connection type beside the ruled table of the members'
// widths and depths, the load line of section 3.0, and the bolt-pattern figure beside the
// spacing tables of page 2. The figures are those the last calculation chose for the main
// window.

#include "DrawingSurface.h"
#include "GlobalParameter.h"
#include "Picture.h"

namespace varnok {

// The table with its top-left corner at (x0, y0): 94 wide, 38 high; a heading row, the
// figure's cell at the left and a column per member.
void PrintDimensions(DrawingSurface& printer, const GlobalParameter& g, float x0, float y0, int size,
                     char decimalSeparator = '.');

// "P=", the size of the load and its sense ("Strekk" or "Trykk", in both languages).
void PrintLoad(DrawingSurface& printer, const GlobalParameter& g, float x0, float y0, int size,
               char decimalSeparator = '.');

// The figure of the connection type, and the figure of the bolt pattern, each scaled upright
// into the rectangle w wide and h high whose top-left corner is (x, y) in the y-up frame.
void PrintConnectionPicture(DrawingSurface& printer, const GlobalParameter& g, float x, float y, float w,
                            float h);
void PrintSpacingPicture(DrawingSurface& printer, const GlobalParameter& g, float x, float y, float w,
                         float h);

// Paints a picture as the two above do.
void PrintPicture(DrawingSurface& printer, const Picture& picture, float x, float y, float w, float h);

} // namespace varnok
