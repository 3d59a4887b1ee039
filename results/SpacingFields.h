#pragma once
// Where the tables of required distances read their lines in the state: the on-screen tables
// (SpacingRows.cpp) and the report's printed tables read the same fields of g.Spacing for a
// member's distance rows and for each sum line.

#include "GlobalParameter.h"
#include "SpacingMembers.h"

#include <array>

namespace varnok {

// The rows 1..6 of one member: its row names, and the rule text and the distance (mm) of each
// row for bolts and for toothed-plate connectors.
struct MemberRowFields {
    std::array<SpacingText, 7> SpacingDataSet::*name;
    std::array<SpacingText, 7> SpacingDataSet::*boltRule;
    std::array<float, 7> SpacingDataSet::*bolt_mm;
    std::array<SpacingText, 7> SpacingDataSet::*connectorRule;
    std::array<float, 7> SpacingDataSet::*connector_mm;
};

// Indexed by Member.
inline constexpr MemberRowFields kMemberRowFields[] = {
    {&SpacingDataSet::SpacingNameA, &SpacingDataSet::SpacingFormulaA, &SpacingDataSet::SpacingValueA,
     &SpacingDataSet::ConnectorSpacingFormulaA, &SpacingDataSet::ConnectorSpacingValueA},
    {&SpacingDataSet::SpacingNameB, &SpacingDataSet::SpacingFormulaB, &SpacingDataSet::SpacingValueB,
     &SpacingDataSet::ConnectorSpacingFormulaB, &SpacingDataSet::ConnectorSpacingValueB},
};

// One sum line: its name, the bolt and the connector sum (mm), and the depth of the member it is
// checked against (h1 of member 1, h2 of member 2).
struct SumLineFields {
    SpacingText SpacingDataSet::*name;
    float SpacingDataSet::*bolt_mm;
    float SpacingDataSet::*connector_mm;
    float GlobalParameter::*depth_mm;
};

// Indexed by SumLine: the chords of types 1 and 3 with the sums of a13/b13, beam and column of
// types 2, 4 and 5 with a245/b245.
inline constexpr SumLineFields kSumLineFields[] = {
    {&SpacingDataSet::aSumName13, &SpacingDataSet::aSumValue13, &SpacingDataSet::ConnectorASumValue13,
     &GlobalParameter::h1},
    {&SpacingDataSet::bSumName13, &SpacingDataSet::bSumValue13, &SpacingDataSet::ConnectorBSumValue13,
     &GlobalParameter::h2},
    {&SpacingDataSet::aSumName245, &SpacingDataSet::aSumValue245, &SpacingDataSet::ConnectorASumValue245,
     &GlobalParameter::h1},
    {&SpacingDataSet::bSumName245, &SpacingDataSet::bSumValue245, &SpacingDataSet::ConnectorBSumValue245,
     &GlobalParameter::h2},
};

inline const MemberRowFields& FieldsOf(Member m) {
    return kMemberRowFields[static_cast<int>(m)];
}
inline const SumLineFields& FieldsOf(SumLine sum) {
    return kSumLineFields[static_cast<int>(sum)];
}

} // namespace varnok
