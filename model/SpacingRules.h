#pragma once
// The shared vocabulary of the spacing rules: the eleven kinds of row (edge, end and spacing
// distances of EN 1995-1-1 for bolts and toothed-plate connectors, in this program's own
// formulation), and the row tables that the rule procedures of the 35 layouts walk.
//
// Arithmetic: products are formed in double and stored as float; where a rule takes the larger
// of two candidates, both are first rounded to float and then compared, and the rule's
// tie-break decides which text is stored. Values are never rounded to whole millimetres here.

#include "GlobalParameter.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace varnok::spacing {

// What the rules read from the connection, taken once per rule procedure.
struct RuleInputs {
    double d = 0;    // bolt diameter, mm
    double D = 0;    // connector diameter, mm (48 for D50)
    double sinA = 0; // of Alpha / 57.297, the program's degree-to-radian factor
    double cosA = 0; // kept with its sign: above 90° the spacing along the grain shrinks
    int k = 0;       // chosen spacing (5 + k) x d
};
RuleInputs ReadRuleInputs(const GlobalParameter& g);

// One row for both fasteners: least distance in mm with its rule text.
struct RowValue {
    float bolt = 0;
    SpacingText boltText;
    float connector = 0;
    SpacingText connectorText;
};

// Whether a projection that equals the floor of 4 d (1.2 D) is taken.
enum class Tie : std::uint8_t { KeepFloor, TakeProjection };
// The angle of an end distance measured at an angle to the grain in type 3.
enum class Theta : std::uint8_t { Alpha, Zero };

// 3 d; 0.6 D.
RowValue UnloadedEdge(const RuleInputs& in, SpacingText boltText);
// 4 d; 1.2 D.
RowValue UnloadedEnd(const RuleInputs& in, SpacingText boltText);
// max(7 d, 80 mm), a tie giving "80 mm"; 2 D.
RowValue LoadedEnd(const RuleInputs& in);
// (2 + 2 sin a) d when it exceeds 3 d, else 3 d; (0.6 + 0.2 sin a) D with no lower bound.
RowValue LoadedEdge(const RuleInputs& in, SpacingText angleText, SpacingText floorText);
// (4 + cos a) d; (1.2 + 0.3 cos a) D.
RowValue AlongGrain(const RuleInputs& in);
// The chosen (5 + k) d; the connector takes 1.5 D unless the bolt spacing reaches it.
RowValue UserSpacing(const RuleInputs& in);
// The larger of 4 d and X sin a (1.2 D and Xc sin a), X being another row of the layout.
RowValue Projection(const RuleInputs& in, const RowValue& x, SpacingText floorText, SpacingText boltText,
                    SpacingText connectorText, Tie tie);
// (1 + 6 sin t) d when it exceeds 4 d, else 4 d; (0.9 + 0.6 sin t) D.
RowValue AngledEnd(const RuleInputs& in, Theta theta);
// 4 d; 0.8 D: the loaded edge at 90° to the grain.
RowValue LoadedEdge90(const RuleInputs& in);
// 7 d with no 80 mm floor; 1.5 D: the unloaded end at 90° to the grain.
RowValue UnloadedEnd90(const RuleInputs& in);

// ---- Row tables ----

enum class Rule : std::uint8_t {
    UnloadedEdge,
    UnloadedEnd,
    LoadedEnd,
    LoadedEdge,
    AlongGrain,
    UserSpacing,
    Projection,
    AngledEnd,
    LoadedEdge90,
    UnloadedEnd90,
    CopyOf,
};

// Row ak (member 'a') or bk (member 'b'), k = 1 to 6.
struct RowRef {
    char member = 0;
    std::int8_t k = 0;
};

// One rule with the texts and the other row it needs.
struct Branch {
    Rule rule = Rule::UnloadedEdge;
    SpacingText text;          // bolt text: unloaded edge/end; angle text of the loaded edge;
                               // projection text
    SpacingText floorText;     // loaded edge: the 3 d text; projection: the 4 d text
    SpacingText connectorText; // projection text of the connector
    RowRef of;                 // the row a projection or a copy reads
    Tie tie = Tie::KeepFloor;
    Theta theta = Theta::Alpha;
};

// Which loads take a row's tension branch. Most rows treat a load of exactly 0 as tension; a
// few treat it as compression.
enum class TensionWhen : std::uint8_t { NotPositive, Negative };

struct RowRule {
    RowRef row;
    Branch compression; // P > 0 (P >= 0 for rows tested with TensionWhen::Negative)
    Branch tension;
    TensionWhen test = TensionWhen::NotPositive;
};

// Types 1 and 3 keep their sums in the fields marked 13, types 2, 4 and 5 in those marked 245.
enum class SumPair : std::uint8_t { Types13, Types245 };

struct LayoutRules {
    std::string_view label;        // as in kLayouts
    std::span<const RowRule> rows; // in the order of computing: a row read by another comes first
    int aSumRows;                  // the member-1 sum adds a1 .. a(aSumRows)
    SpacingText aSumName;
    int bSumRows;
    SpacingText bSumName;
    SumPair sums;
};

// Writes every row of the layout, name, values and texts, then the two sums with their names.
void ApplyLayoutRules(GlobalParameter& g, const LayoutRules& rules);

// True when the rows of each member run from 1 without a gap, no row is listed twice, every row
// that a projection or a copy reads is computed before it, and the sums add only listed rows.
constexpr bool IsWellFormed(const LayoutRules& rules) {
    int count[2] = {0, 0};
    bool seen[2][7] = {};
    auto side = [](RowRef r) { return r.member == 'a' ? 0 : r.member == 'b' ? 1 : -1; };
    for (const RowRule& r : rules.rows) {
        const int m = side(r.row);
        if (m < 0 || r.row.k < 1 || r.row.k > 6 || seen[m][r.row.k]) return false;
        for (const Branch* b : {&r.compression, &r.tension}) {
            if (b->rule != Rule::Projection && b->rule != Rule::CopyOf) continue;
            const int x = side(b->of);
            if (x < 0 || b->of.k < 1 || b->of.k > 6 || !seen[x][b->of.k]) return false;
        }
        seen[m][r.row.k] = true;
        ++count[m];
    }
    for (int m = 0; m < 2; ++m)
        for (int k = 1; k <= count[m]; ++k)
            if (!seen[m][k]) return false;
    return rules.aSumRows >= 1 && rules.aSumRows <= count[0] && rules.bSumRows >= 1 &&
           rules.bSumRows <= count[1];
}

} // namespace varnok::spacing
