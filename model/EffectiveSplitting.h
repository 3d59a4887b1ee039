#pragma once
// The two checks that follow the spacing rules in every recalculation, both reading distances
// that the rules have just left in the spacing data set: the effective number of bolts and
// connectors in a row along the grain, and the splitting check of the member loaded across the
// grain.

#include "GlobalParameter.h"

#include <string_view>

namespace varnok {

// Row data of a layout of connection type `type`: for a label of that type with a row along the
// grain, a1 := its user-spacing distance, n and rows as the layout has them, rowFlag := True.
// Any other label writes nothing.
void GetRowParameters(const GlobalParameter& g, int type, std::string_view label, float& a1,
                      std::int16_t& rows, std::int16_t& n, Flag& rowFlag);
// The same for a layout given by its index into kLayouts, as the recalculation knows it.
void GetRowParametersOfLayout(const GlobalParameter& g, int layoutIndex, float& a1, std::int16_t& rows,
                              std::int16_t& n, Flag& rowFlag);

// True when the layout (index into kLayouts) has a row of bolts along the grain.
bool LayoutHasRowAlongGrain(int layoutIndex);

// nef, nef_total, nef_connector and nef_connector_total from BoltsPerRow, Rows, a1_nef and d.
void CalcEffectiveNumbers(GlobalParameter& g);

// The member checked for splitting in connection type `connectionType`: member 2 (h2, b2) in type
// 1, member 1 (h1, b1) in the others.
struct SplitMember {
    float h_mm;
    float b_mm;
};
SplitMember SplitMemberOf(const GlobalParameter& g, int connectionType);

// Depth h, width b and loaded-edge distance he of the checked member (SplitMemberOf) for a label
// of connection type `type`; the sign of LoadP chooses the distance row (compression when P > 0).
// Any other label writes nothing.
void GetSplittingGeometry(const GlobalParameter& g, int type, std::string_view label, float& h, float& b,
                          float& he);
void GetSplittingGeometryOfLayout(const GlobalParameter& g, int layoutIndex, float& h, float& b, float& he);

// Splitting capacity with w = 1: F90_Rd, F90_Ed and SplitUtilisation. The formula needs
// 0 < he < h, b > 0 and a positive design capacity; otherwise the three results are set to 0 and
// false is returned, so that no stale or non-finite ratio stays behind.
bool CheckSplitting(GlobalParameter& g, float h, float he, float b);

} // namespace varnok
