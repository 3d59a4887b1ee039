#pragma once
// The lines of the two on-screen tables of required distances: the bolt table and the
// toothed-plate connector table. Both tables always get the same lines at the same heights; a
// distance row shows the bolt rule and distance in one and the connector rule and distance in
// the other.
//
// Positions are in the tables' user frame (0,100)-(100,0): x from the left edge, y growing
// upward. Line L of a table lies at y = 99 - L x pitch; the line counter L belongs to the
// table's driver and is moved on by the row writers, the pitch never changes within a table.
// Both are 32-bit floats and every advance is a float addition, so fractional lines (a rule
// 0.6 or 0.4 line below its row) land where the stored layout of the tables puts them.
//
// Nothing here sets a font or size: the tables print in their surfaces' own font. Only the sum
// of a member is bold and coloured, and the sum line leaves both surfaces at normal weight in
// black.

#include "DrawingSurface.h"
#include "GlobalParameter.h"
#include "SpacingMembers.h"

#include <string_view>

namespace varnok {

// 53 hyphens, the rule between the groups of a table.
inline constexpr std::string_view kSpacingRuleLine = "-----------------------------------------------------";

// One distance row in both tables at height y: in `bolts` the name at x = 2, "=" at 25, the
// bolt rule text at 31, "=" at 85 and the bolt distance (mm) at 89; in `connectors` the same
// name with the connector rule text and distance. A distance of 100 or more is written with the
// mask "00", a smaller one with "  00" (two blanks keep the digits of short and long distances
// roughly aligned); the choice is made on the unrounded value, so 99.7 shows "  100". Nothing is
// checked: an empty text is printed as it is.
void WriteSpacingRow(DrawingSurface& bolts, DrawingSurface& connectors, std::string_view name,
                     std::string_view boltRule, float boltDistance, std::string_view connectorRule,
                     float connectorDistance, float y, char decimalSeparator = '.');

// The sum line of a member at height y in both tables: the sum name at x = 2, "=" at 48, the
// sum (mm, mask "00") at 58 in bold, dark green when it fits the member's depth and red when it
// does not, then at normal weight in black "  < h" or "  > h" at 68, the member word in the
// current language at 78 a little below the line, and a rule line one pitch below at x = 2. The
// bolt table shows the bolt sum, the connector table the connector sum, both against the same
// depth. A sum equal to the depth fits. Only "Eng" and "Nor" have a member word. The word
// stands 2 units below the line for the top chord and in the connector table of the bottom
// chord, 0.4 line below it otherwise; at the usual pitch of 5 the two are the same.
//
// The four lines are rows of one table (SpacingRows.cpp) under the names of their writers:
//
//   TopChord     aSumValue13  / ConnectorASumValue13  against h1, "top chord" / "overgurt"
//   BottomChord  bSumValue13  / ConnectorBSumValue13  against h2, "bot. chord" / "undergurt"
//   Beam         aSumValue245 / ConnectorASumValue245 against h1, "beam" / "bjelke"
//   Column       bSumValue245 / ConnectorBSumValue245 against h2, "column" / "søyle"
void WriteSumVsHeight(SumLine which, const GlobalParameter& g, DrawingSurface& bolts,
                      DrawingSurface& connectors, std::string_view sumName, float y, float pitch,
                      char decimalSeparator = '.');

// The four shapes of a row writer.
enum class RowShape {
    RowAndRule,     // one row, then a rule `gap` lines below it; L ends on the rule
    TwoRowsAndRule, // two consecutive rows one line apart, then a rule `gap` lines below the second
    RowsAndSum,     // the leading rows 1..n of a member, then its sum line one line below the last
    SingleRow,      // one row and nothing else; L unchanged
};

// One row writer of the tables, called like a procedure: writer(g, bolts, connectors, line,
// pitch). The drivers' table (SpacingTables.cpp) holds every writer under its name.
struct RowWriter {
    RowShape shape;
    Member member;
    int row;     // the (first) row drawn; for RowsAndSum the last leading row n
    float gap;   // lines between the last row and its rule (RowAndRule, TwoRowsAndRule)
    SumLine sum; // RowsAndSum only
    // RowsAndSum: leaves L one line past the sum line, on the sum line's rule. The one writer of
    // layout 1.1 that leaves L on the sum line itself has its driver step 2 lines instead.
    bool stepPastSum;

    // Member 1's leading rows always start the table: a1 goes to the top line, y = 99, whatever
    // L holds, and a2 to the line of L as received. Every other first row goes to the line of L.
    void operator()(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors, float& line,
                    float pitch, char decimalSeparator = '.') const;

    friend constexpr bool operator==(const RowWriter&, const RowWriter&) = default;
};

constexpr RowWriter RowAndRule(Member m, int row, float gap) {
    return {RowShape::RowAndRule, m, row, gap, SumLine::TopChord, false};
}
constexpr RowWriter TwoRowsAndRule(Member m, int firstRow, float gap) {
    return {RowShape::TwoRowsAndRule, m, firstRow, gap, SumLine::TopChord, false};
}
constexpr RowWriter RowsAndSum(Member m, int lastRow, SumLine sum, bool stepPastSum = true) {
    return {RowShape::RowsAndSum, m, lastRow, 0, sum, stepPastSum};
}
constexpr RowWriter SingleRow(Member m, int row) {
    return {RowShape::SingleRow, m, row, 0, SumLine::TopChord, false};
}

} // namespace varnok
