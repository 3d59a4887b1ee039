/*
 * Turns the row table of one layout into spacing values and texts. The inputs are read from g
 * once, then each row picks its branch by the sign of LoadP, is evaluated and is stored in
 * g.Spacing before the next row starts. Projections and copies read their source row back from
 * that same set, so the order of the rows is part of the result. The sums are added last, from the
 * stored rows.
 */
#include "SpacingRules.h"

#include "Spacing.h"

#include <array>
#include <cmath>

namespace varnok::spacing {

namespace {

// The program turns degrees into radians by this factor throughout, not by 180 / pi.
constexpr double kDegreesPerRadian = 57.297;

// Results are narrowed before they are compared, so a tie is decided on the float values that are
// stored.
float F(double v) {
    return static_cast<float>(v);
}

// Slot 0 is a filler: rows count from 1, so k indexes the names directly and must stay within 1 to
// 6.
constexpr std::array<SpacingText, 7> kNamesA = {"", "a1", "a2", "a3", "a4", "a5", "a6"};
constexpr std::array<SpacingText, 7> kNamesB = {"", "b1", "b2", "b3", "b4", "b5", "b6"};

RowValue Read(const SpacingDataSet& s, RowRef r) {
    if (r.member == 'a')
        return {s.SpacingValueA[r.k], s.SpacingFormulaA[r.k], s.ConnectorSpacingValueA[r.k],
                s.ConnectorSpacingFormulaA[r.k]};
    return {s.SpacingValueB[r.k], s.SpacingFormulaB[r.k], s.ConnectorSpacingValueB[r.k],
            s.ConnectorSpacingFormulaB[r.k]};
}

// The name comes from the target row, not from the value, so b2 copied from b1 is still called
// "b2".
void Write(SpacingDataSet& s, RowRef r, const RowValue& v) {
    if (r.member == 'a') {
        s.SpacingNameA[r.k] = kNamesA[r.k];
        s.SpacingValueA[r.k] = v.bolt;
        s.SpacingFormulaA[r.k] = v.boltText;
        s.ConnectorSpacingValueA[r.k] = v.connector;
        s.ConnectorSpacingFormulaA[r.k] = v.connectorText;
    } else {
        s.SpacingNameB[r.k] = kNamesB[r.k];
        s.SpacingValueB[r.k] = v.bolt;
        s.SpacingFormulaB[r.k] = v.boltText;
        s.ConnectorSpacingValueB[r.k] = v.connector;
        s.ConnectorSpacingFormulaB[r.k] = v.connectorText;
    }
}

RowValue Evaluate(const RuleInputs& in, const Branch& b, const SpacingDataSet& s) {
    switch (b.rule) {
    case Rule::UnloadedEdge:
        return UnloadedEdge(in, b.text);
    case Rule::UnloadedEnd:
        return UnloadedEnd(in, b.text);
    case Rule::LoadedEnd:
        return LoadedEnd(in);
    case Rule::LoadedEdge:
        return LoadedEdge(in, b.text, b.floorText);
    case Rule::AlongGrain:
        return AlongGrain(in);
    case Rule::UserSpacing:
        return UserSpacing(in);
    case Rule::Projection:
        return Projection(in, Read(s, b.of), b.floorText, b.text, b.connectorText, b.tie);
    case Rule::AngledEnd:
        return AngledEnd(in, b.theta);
    case Rule::LoadedEdge90:
        return LoadedEdge90(in);
    case Rule::UnloadedEnd90:
        return UnloadedEnd90(in);
    case Rule::CopyOf:
        return Read(s, b.of);
    }
    return {};
}

} // namespace

// The rounded factor shifts the angles slightly: at 90 degrees the cosine is about 0.00003, not 0.
RuleInputs ReadRuleInputs(const GlobalParameter& g) {
    const double a = static_cast<double>(g.Alpha) / kDegreesPerRadian;
    return {g.d, g.ConnectorDiameter, std::sin(a), std::cos(a), g.SpacingIndex};
}

RowValue UnloadedEdge(const RuleInputs& in, SpacingText boltText) {
    return {F(3 * in.d), boltText, F(0.6 * in.D), "D x 0.6"};
}

RowValue UnloadedEnd(const RuleInputs& in, SpacingText boltText) {
    return {F(4 * in.d), boltText, F(1.2 * in.D), "D x 1.2"};
}

// With d = 10, 7 d is 70, so the row keeps 80 and its text "80 mm".
RowValue LoadedEnd(const RuleInputs& in) {
    // At least 80 mm for bolts; with d from 12 mm up, 7 d always governs.
    const float sevenD = F(7 * in.d);
    RowValue v{80, "80 mm", F(2 * in.D), "D x 2"};
    if (sevenD > 80.0f) {
        v.bolt = sevenD;
        v.boltText = "7 x d";
    }
    return v;
}

// Only the bolt value has a floor. With d = 12, an Alpha of 90 gives 48 against 36; at 30 degrees
// the sine falls just short of 0.5, so 3 d and its text stay.
RowValue LoadedEdge(const RuleInputs& in, SpacingText angleText, SpacingText floorText) {
    const float angled = F((2 + 2 * in.sinA) * in.d);
    const float floor = F(3 * in.d);
    RowValue v{floor, floorText, F((0.6 + 0.2 * in.sinA) * in.D), "Dx(0.6+0.2xSin alpha)"};
    if (angled > floor) {
        v.bolt = angled;
        v.boltText = angleText;
    }
    return v;
}

// Needs no floor: from 0 to 90 degrees the bolt value only falls from 5 d to 4 d.
RowValue AlongGrain(const RuleInputs& in) {
    return {F((4 + in.cosA) * in.d), "(4+Cos alpha) x d", F((1.2 + 0.3 * in.cosA) * in.D),
            "D x(1.2+0.3xCos alpha)"};
}

RowValue UserSpacing(const RuleInputs& in) {
    // An index outside the list leaves the bolt row as the cleared set holds it: 0, no text.
    RowValue v{0, {}, F(1.5 * in.D), "D x 1.5"};
    GetSpacingMultipleOfD(static_cast<float>(in.d), in.k, v.bolt, v.boltText);
    // A tie takes the bolt's text: with d = 12, k = 1 and D = 48 both are 72, and the connector
    // row reads "6 x d".
    if (v.connector <= v.bolt) {
        v.connector = v.bolt;
        v.connectorText = v.boltText;
    }
    return v;
}

// Bolt and connector are decided separately, so one may take the projection while the other keeps
// its floor. With d = 12, D = 48, Alpha = 45 and a source row of 72 for both, the projection is
// 50.9: above the bolt floor of 48, below the connector floor of 57.6.
RowValue Projection(const RuleInputs& in, const RowValue& x, SpacingText floorText, SpacingText boltText,
                    SpacingText connectorText, Tie tie) {
    auto takes = [tie](float projection, float floor) {
        return tie == Tie::TakeProjection ? projection >= floor : projection > floor;
    };
    RowValue v{F(4 * in.d), floorText, F(1.2 * in.D), "D x 1.2"};
    const float bolt = F(x.bolt * in.sinA);
    if (takes(bolt, v.bolt)) {
        v.bolt = bolt;
        v.boltText = boltText;
    }
    const float connector = F(x.connector * in.sinA);
    if (takes(connector, v.connector)) {
        v.connector = connector;
        v.connectorText = connectorText;
    }
    return v;
}

RowValue AngledEnd(const RuleInputs& in, Theta theta) {
    const bool alpha = theta == Theta::Alpha;
    // Theta::Zero reduces the bolt formula to 1 d, so the 4 d floor governs whatever Alpha is.
    const double sinT = alpha ? in.sinA : 0.0;
    const float angled = F((1 + 6 * sinT) * in.d);
    const float floor = F(4 * in.d);
    RowValue v{floor, "4d", F((0.9 + 0.6 * sinT) * in.D),
               alpha ? "D x (0.9+0.6xSin alpha)" : "D x (0.9+0.6xSin 0)"};
    if (angled > floor) {
        v.bolt = angled;
        v.boltText = alpha ? "(1+6 x Sin alpha) x d" : "(1+6 x Sin 0) x d";
    }
    return v;
}

RowValue LoadedEdge90(const RuleInputs& in) {
    return {F(4 * in.d), "4 x d", F(0.8 * in.D), "D x 0.8"};
}

RowValue UnloadedEnd90(const RuleInputs& in) {
    return {F(7 * in.d), "7 x d", F(1.5 * in.D), "D x 1.5 "};
}

void ApplyLayoutRules(GlobalParameter& g, const LayoutRules& rules) {
    const RuleInputs in = ReadRuleInputs(g);
    SpacingDataSet& s = g.Spacing;
    for (const RowRule& r : rules.rows) {
        const bool tension = r.test == TensionWhen::Negative ? g.LoadP < 0 : g.LoadP <= 0;
        // Evaluate finishes before Write starts, and the stored row is then visible to the rows
        // after it.
        Write(s, r.row, Evaluate(in, tension ? r.tension : r.compression, s));
    }

    // Only the leading rows are added, which leaves out the end distances: layout 1.2.b adds a1
    // and a2, but not a3 and a4.
    double a = 0, ac = 0, b = 0, bc = 0;
    for (int k = 1; k <= rules.aSumRows; ++k) {
        a += s.SpacingValueA[k];
        ac += s.ConnectorSpacingValueA[k];
    }
    for (int k = 1; k <= rules.bSumRows; ++k) {
        b += s.SpacingValueB[k];
        bc += s.ConnectorSpacingValueB[k];
    }
    // Only one group of sums is written; the other keeps its content until ClearSpacingData
    // empties it.
    if (rules.sums == SumPair::Types13) {
        s.aSumName13 = rules.aSumName;
        s.aSumValue13 = F(a);
        s.ConnectorASumValue13 = F(ac);
        s.bSumName13 = rules.bSumName;
        s.bSumValue13 = F(b);
        s.ConnectorBSumValue13 = F(bc);
    } else {
        s.aSumName245 = rules.aSumName;
        s.aSumValue245 = F(a);
        s.ConnectorASumValue245 = F(ac);
        s.bSumName245 = rules.bSumName;
        s.bSumValue245 = F(b);
        s.ConnectorBSumValue245 = F(bc);
    }
}

} // namespace varnok::spacing
