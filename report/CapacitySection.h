#pragma once
// The capacity section of the report's first page: embedment, members and angles, the failure
// modes of one bolt, the effective numbers, splitting, the design capacities and the control
// lines. It prints in the font that heading 4.0 leaves behind.

#include "DrawingSurface.h"
#include "GlobalParameter.h"

namespace varnok {

void PrintCapacitySection(DrawingSurface& printer, const GlobalParameter& g, float x, float y,
                          int size, char decimalSeparator = '.');

} // namespace varnok
