#pragma once
// Least spacings, end and edge distances of bolts and toothed-plate connectors for the bolt
// pattern of the connection (EN 1995-1-1, 8.5 and 8.10), each with the rule text that gives it,
// written into g.Spacing.
//
// The recalculation empties the set with ClearSpacingData and then runs the rules of the current
// layout with CalcSpacingData; the on-screen and printed tables, the effective numbers and the
// splitting check only read the set afterwards. The rule procedures never empty the set
// themselves: every call overwrites exactly the rows and sums of its layout.
//
// Inputs read: d, ConnectorDiameter (48 for D50), Alpha (types 1 to 3), LoadP (its sign) and
// SpacingIndex. Nothing is allocated.

#include "GlobalParameter.h"

namespace varnok {

// Empties every row (names, values, texts of bolts and connectors) and all eight sums with
// their four names.
void ClearSpacingData(GlobalParameter& g);

// The chosen bolt spacing (5 + k) x d with its text "5 x d" .. "20 x d", for k = 0 to 15. For
// any other k, value and text are left as they are.
void GetSpacingMultipleOfD(float d, int k, float& value, SpacingText& text);

// Runs the rule procedure of layout kLayouts[layoutIndex] (model/Layouts.h); an index outside
// 0 to 34 does nothing. The procedures are rows of a table (SpacingLayouts.cpp) under their
// names. Types 4 and 5 share two of them, which tell a column standing on the beam (type 5) from
// a hanging one (type 4): a standing column pushes the beam's lower edge under compression, so
// the two edge rows of member 1 exchange their loaded-edge rules.
void CalcSpacingData(GlobalParameter& g, int layoutIndex);

} // namespace varnok
