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

// Runs the spacing rules of layout kLayouts[layoutIndex] (model/Layouts.h); an index outside
// 0 to 34 does nothing.
void CalcSpacingData(GlobalParameter& g, int layoutIndex);

// Where the column stands against the beam in the two routines shared by types 4 and 5. A
// column standing on the beam (type 5) pushes the beam's lower edge under compression, so the
// two edge rows of member 1 exchange their loaded-edge rules with respect to a hanging column
// (type 4).
enum class ColumnOnBeam { Hanging, Standing };

// One rule procedure per layout. "4.3.b" and "5.3.b" share CalcSpacingData_5_3_b, "4.6.b" and
// "5.6.b" share CalcSpacingData_4_6_b; each of the two takes by default the layout of its own
// name.
void CalcSpacingData_1_1(GlobalParameter& g);
void CalcSpacingData_1_2_a(GlobalParameter& g);
void CalcSpacingData_1_2_b(GlobalParameter& g);
void CalcSpacingData_1_3_a(GlobalParameter& g);
void CalcSpacingData_1_3_b(GlobalParameter& g);
void CalcSpacingData_1_4(GlobalParameter& g);
void CalcSpacingData_1_6(GlobalParameter& g);

void CalcSpacingData_2_1(GlobalParameter& g);
void CalcSpacingData_2_2(GlobalParameter& g);
void CalcSpacingData_2_3(GlobalParameter& g);
void CalcSpacingData_2_4(GlobalParameter& g);
void CalcSpacingData_2_6(GlobalParameter& g);

void CalcSpacingData_3_1(GlobalParameter& g);
void CalcSpacingData_3_2_a(GlobalParameter& g);
void CalcSpacingData_3_2_b(GlobalParameter& g);
void CalcSpacingData_3_3_a(GlobalParameter& g);
void CalcSpacingData_3_3_b(GlobalParameter& g);
void CalcSpacingData_3_4(GlobalParameter& g);
void CalcSpacingData_3_6(GlobalParameter& g);

void CalcSpacingData_4_1(GlobalParameter& g);
void CalcSpacingData_4_2_a(GlobalParameter& g);
void CalcSpacingData_4_2_b(GlobalParameter& g);
void CalcSpacingData_4_3_a(GlobalParameter& g);
void CalcSpacingData_4_4(GlobalParameter& g);
void CalcSpacingData_4_6_a(GlobalParameter& g);
void CalcSpacingData_4_6_b(GlobalParameter& g, ColumnOnBeam column = ColumnOnBeam::Hanging);

void CalcSpacingData_5_1(GlobalParameter& g);
void CalcSpacingData_5_2_a(GlobalParameter& g);
void CalcSpacingData_5_2_b(GlobalParameter& g);
void CalcSpacingData_5_3_a(GlobalParameter& g);
void CalcSpacingData_5_3_b(GlobalParameter& g, ColumnOnBeam column = ColumnOnBeam::Standing);
void CalcSpacingData_5_4(GlobalParameter& g);
void CalcSpacingData_5_6_a(GlobalParameter& g);

} // namespace varnok
