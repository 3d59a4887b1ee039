#pragma once
// The report's tables of minimum distances of the current layout on page 2: bolts below heading
// 5.0 and toothed-plate connectors below heading 6.0. They print in the font the heading leaves.

#include "DrawingSurface.h"
#include "GlobalParameter.h"

namespace varnok {

void PrintBoltSpacingTable(DrawingSurface& printer, const GlobalParameter& g, float x0, float y0);
void PrintConnectorSpacingTable(DrawingSurface& printer, const GlobalParameter& g, float x0,
                                float y0);

} // namespace varnok
