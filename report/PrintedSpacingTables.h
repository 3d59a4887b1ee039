#pragma once
// The report's tables of minimum distances of the current layout on page 2: bolts below heading
// 5.0 and toothed-plate connectors below heading 6.0. They print in the font the heading leaves.
//
// A table lists the distance rows of member 1 (a1..) and member 2 (b1..) that the layout's
// spacing rules fill, each member's sum of leading rows right after the last row it covers,
// and separators of hyphens between the groups. Line k lies at y0 - 4 k, texts start at x0 + 80.
// Bolt and connector tables of a layout have the same lines; they differ in the rule texts,
// distances and sums they read from g.Spacing and, for some layouts, in the form of the labels.
// The tables print what g.Spacing holds and check nothing.

#include "DrawingSurface.h"
#include "GlobalParameter.h"

namespace varnok {

// The table of the current layout, chosen by the exact connection code ("1.1" .. "5.3" give the
// connection type), the number of bolts and, where the count has two patterns, the arrangement
// letter ("b" exactly gives the b pattern, any other letter the a pattern). No table for a code
// or a count that has no layout.
void PrintBoltSpacingTable(DrawingSurface& printer, const GlobalParameter& g, float x0, float y0);
void PrintConnectorSpacingTable(DrawingSurface& printer, const GlobalParameter& g, float x0, float y0);
// The same, giving the table's height in report units (4 x its number of lines); height is
// left as it is when no table is printed.
void PrintConnectorSpacingTable(DrawingSurface& printer, const GlobalParameter& g, float x0, float y0,
                                float& height);

} // namespace varnok
