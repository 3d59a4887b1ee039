#pragma once
// The two on-screen tables of required distances of the current bolt pattern: bolts and
// toothed-plate connectors. Each table lists the rows of member 1 (a1..) and member 2 (b1..),
// the sum of each member's leading rows against its depth, and rule lines between the groups;
// ten layouts add a note in the bolt table on rows whose rule does not hold for small angles.
//
// The drivers only draw what g.Spacing holds: the recalculation has already run the layout's
// spacing rules (CalcSpacingData) before a complete run is shown. Both tables are drawn in
// every call, also when bolts alone are chosen and the window hides the connector table.

#include "DrawingSurface.h"
#include "GlobalParameter.h"
#include "SpacingRows.h"

namespace varnok {

// The window's one entry after a complete run (layoutIndex from RunResult::layoutIndex, an index
// into kLayouts): clears both surfaces and runs the layout's driver. An index outside 0..34
// leaves both tables empty.
void WriteSpacingTables(const GlobalParameter& g, int layoutIndex, DrawingSurface& bolts,
                        DrawingSurface& connectors, char decimalSeparator = '.');

// The driver of one layout: clears the bolt table (not the connector table, which the caller
// has cleared), then writes both tables row by row from the line counter 1 and the layout's
// pitch (5.3 in 1.1, 1.2.b and 3.1, whose tables have fewer lines; 5 elsewhere). The drivers
// and the row writers they call are rows of one table (SpacingTables.cpp) under their names.
void WriteSpacingText(const GlobalParameter& g, int layoutIndex, DrawingSurface& bolts,
                      DrawingSurface& connectors, char decimalSeparator = '.');

} // namespace varnok
