#pragma once
// The text lines of the report's two tables of minimum distances, the bolt table under heading
// 5.0 and the connector table under heading 6.0: a distance line, and the sum line of a member's
// leading distances with its verdict against the member's depth.
//
// Positions are report units of the page frame (200 across, 290 up, y growing upward). Line
// `line` of a table lies at y = y0 - pitch x line; the table keeps the counter and the pitch, the
// printers only read them. Every text is placed explicitly, and nothing here sets a font, weight
// or colour: the lines print in the font the heading above the table left, and a sum that does
// not fit its member is marked by the verdict text alone.

#include "DrawingSurface.h"
#include "GlobalParameter.h"
#include "SpacingMembers.h"

#include <cstdint>
#include <string_view>

namespace varnok {

// The label at x0 + 80, "=" at x0 + 130 and the distance (mm) with the mask "00" at x0 + 135:
// 7.2 gives "07", 141.6 gives "142". An empty label prints nothing visible; "=" and the value
// are still printed.
void PrintSpacingRow(DrawingSurface& printer, std::string_view label, float value_mm, float x0, float y0,
                     float line, std::int16_t pitch);

// A sum line: label, "=" and value as a distance line, then the verdict at x0 + 140 and the
// member word one unit lower at x0 + 147. The verdict is "  < h" while the sum fits the depth
// of its member (equality included, as the screen shows it) and "  > h" only when the sum is
// greater; a sum that is not a number never shows as fitting. Only "Nor" and "Eng", exactly,
// have a member word. The two member words of each SumLine stand in the table of
// PrintedSpacingRows.cpp, each row under its routine's name; the depth (h1 of member 1, h2 of
// member 2) is the one the screen's sum line checks (SpacingFields.h).
void PrintSumVsHeight(DrawingSurface& printer, const GlobalParameter& g, SumLine sum, std::string_view label,
                      float value_mm, float x0, float y0, float line, std::int16_t pitch);

} // namespace varnok
