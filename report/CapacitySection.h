#pragma once
// The capacity section of the report's first page: embedment, members and angles, the failure
// modes of one bolt, the effective numbers, splitting, the design capacities and the control
// lines. It prints in the font that heading 4.0 leaves behind and shows the values the last
// calculation left in the state, computing none of its own.

#include "DrawingSurface.h"
#include "GlobalParameter.h"

#include <optional>

namespace varnok {

// (x, y): the section's origin in report units, its first line's top-left corner; the driver
// passes (16, 177). size is accepted and not used: the heading has set the font. Numbers are
// written with decimalSeparator, the user's decimal sign.
void PrintCapacitySection(DrawingSurface& printer, const GlobalParameter& g, float x, float y, int size,
                          char decimalSeparator = '.');

// The top of the line of failure mode `mode` ('a' to 'k') in a section whose origin is at height
// y; nothing for a letter that has no line (there is no mode i).
std::optional<float> FailureModeLineY(char mode, float y);

} // namespace varnok
