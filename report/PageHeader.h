#pragma once
// The ruled box at the top of each page of the report: the program's name, description,
// version and copyright, the project, the page, the identification of the connection, the
// date and time of printing and the project file.

#include "Clock.h"
#include "DrawingSurface.h"
#include "GlobalParameter.h"

namespace varnok {

// Draws the header with the top-left corner of its box at (x0, y0), 170 wide and 19 high in
// the report's frame. Leaves the surface at line width 6 and in "arial" 7, not bold.
void PrintPageHeader(DrawingSurface& printer, const GlobalParameter& g, const Clock& clock, float x0,
                     float y0, int page);

} // namespace varnok
