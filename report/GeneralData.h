#pragma once
// The general data of the connection below heading 1.0: bolt, number of bolts, bolt strength
// and partial factor; the connector (when used); the timber; the load-duration class, the
// service class and kmod. Labels at the left of each column, values right-aligned.

#include "DrawingSurface.h"
#include "GlobalParameter.h"

namespace varnok {

// Three lines from (x0, y0) down, 5 units apart, or four with connectors; in "Times New Roman"
// at `size`, not bold.
void PrintGeneralData(DrawingSurface& printer, const GlobalParameter& g, float x0, float y0, int size,
                      char decimalSeparator = '.');

} // namespace varnok
