// Spacing rules of connection type 1: top chord (member 1) and bottom chord (member 2).
#include "spacing_check.h"

#include <cmath>

using namespace spacing_test;

namespace {
// The formula texts are expected character for character. Layout 1.1 writes this one without a
// space before the first x, while the other six layouts of the type use kEdge1, so the two
// constants cannot be merged.
constexpr std::string_view kEdge11 = "(2+2xSin alpha) x d";
constexpr std::string_view kEdge1 = "(2+2 x Sin alpha) x d";
} // namespace

// Each layout runs once with P = 10 (compression) and once with P = -10 (tension). The change of
// sign swaps two pairs of rows: the ends of the two members, and the first and last edge of member
// 2. The edges of member 1 stay unloaded, and the inner rows (spacings and projections) do not
// depend on the sign, so their cells are built once and used in both calls.
TEST(SpacingType1, EveryLayoutUnderCompressionAndTension) {
    const Standard x;
    const auto& in = x.in;
    // This spacing follows alpha but not the load or the chosen index. It fills the inner rows
    // along member 2 in 1.2.a, 1.3.a, 1.4 and 1.6, and its projection gives the inner rows across
    // member 1 there.
    const Cell along = x.along();

    ExpectLayout("1.1. ", in, 10,
                 {{"a1", x.edge},
                  {"a2", x.edge},
                  {"a3", x.end},
                  {"b1", x.edge},
                  {"b2", x.loadedEdge(kEdge11)},
                  {"b3", x.loadedEnd}},
                 {"a1 + a2", 2}, {"b1 + b2", 2});
    ExpectLayout("1.1. ", in, -10,
                 {{"a1", x.edge},
                  {"a2", x.edge},
                  {"a3", x.loadedEnd},
                  {"b1", x.loadedEdge(kEdge11)},
                  {"b2", x.edge},
                  {"b3", x.end}},
                 {"a1 + a2", 2}, {"b1 + b2", 2});

    // A projected row is the larger of its floor (4 d for bolts, 1.2 D for connectors) and the
    // source spacing times sin alpha; the text passed here is expected when the projection wins.
    // It has no trailing space, unlike the texts for projections of the chosen spacing below.
    const Cell a2_12a = x.projection(along, "b3 x Sin alpha");
    // The pairs after the rows hold the name of a sum and the number of leading rows in it: a1 to
    // a3 make 3, and the end row a4 stays out.
    ExpectLayout("1.2.a", in, 10,
                 {{"a1", x.edge},
                  {"a2", a2_12a},
                  {"a3", x.edge},
                  {"a4", x.end},
                  {"b1", x.edge},
                  {"b2", x.loadedEdge(kEdge1)},
                  {"b3", along},
                  {"b4", x.loadedEnd}},
                 {"a1+a2+a3", 3}, {"b1 + b2 ", 2});
    ExpectLayout("1.2.a", in, -10,
                 {{"a1", x.edge},
                  {"a2", a2_12a},
                  {"a3", x.edge},
                  {"a4", x.loadedEnd},
                  {"b1", x.loadedEdge(kEdge1)},
                  {"b2", x.edge},
                  {"b3", along},
                  {"b4", x.end}},
                 {"a1+a2+a3", 3}, {"b1 + b2 ", 2});

    // Here the roles are reversed: the chosen spacing lies along member 1 in a3 and is projected
    // across member 2 into b2. The trailing space belongs to the expected text.
    const Cell b2_12b = x.projection(x.user, "a3 x Sin alpha ");
    ExpectLayout("1.2.b", in, 10,
                 {{"a1", x.edge},
                  {"a2", x.edge},
                  {"a3", x.user},
                  {"a4", x.end},
                  {"b1", x.edge},
                  {"b2", b2_12b},
                  {"b3", x.loadedEdge(kEdge1)},
                  {"b4", x.loadedEnd}},
                 {"a1+a2", 2}, {"b1 + b2 +b3", 3});
    ExpectLayout("1.2.b", in, -10,
                 {{"a1", x.edge},
                  {"a2", x.edge},
                  {"a3", x.user},
                  {"a4", x.loadedEnd},
                  {"b1", x.loadedEdge(kEdge1)},
                  {"b2", b2_12b},
                  {"b3", x.edge},
                  {"b4", x.end}},
                 {"a1+a2", 2}, {"b1 + b2 +b3", 3});

    // b3 and b4 hold the same spacing, and the text names the second of them. One cell serves both
    // a2 and a3, since the projected row is repeated.
    const Cell a2_13a = x.projection(along, "b4 x Sin alpha");
    // This layout takes its unloaded end from end4d, in a5 under compression and in b5 under
    // tension; the other layouts in this test use end.
    ExpectLayout("1.3.a", in, 10,
                 {{"a1", x.edge},
                  {"a2", a2_13a},
                  {"a3", a2_13a},
                  {"a4", x.edge},
                  {"a5", x.end4d},
                  {"b1", x.edge},
                  {"b2", x.loadedEdge(kEdge1)},
                  {"b3", along},
                  {"b4", along},
                  {"b5", x.loadedEnd}},
                 {"a1+a2+a3+a4", 4}, {"b1 + b2 ", 2});
    ExpectLayout("1.3.a", in, -10,
                 {{"a1", x.edge},
                  {"a2", a2_13a},
                  {"a3", a2_13a},
                  {"a4", x.edge},
                  {"a5", x.loadedEnd},
                  {"b1", x.loadedEdge(kEdge1)},
                  {"b2", x.edge},
                  {"b3", along},
                  {"b4", along},
                  {"b5", x.end4d}},
                 {"a1+a2+a3+a4", 4}, {"b1 + b2 ", 2});

    // Both a3 and a4 hold the chosen spacing, but the text names a3, the first of them, for b2 and
    // b3 alike.
    const Cell b2_13b = x.projection(x.user, "a3 x Sin alpha ");
    ExpectLayout("1.3.b", in, 10,
                 {{"a1", x.edge},
                  {"a2", x.edge},
                  {"a3", x.user},
                  {"a4", x.user},
                  {"a5", x.end},
                  {"b1", x.edge},
                  {"b2", b2_13b},
                  {"b3", b2_13b},
                  {"b4", x.loadedEdge(kEdge1)},
                  {"b5", x.loadedEnd}},
                 {"a1+a2", 2}, {"b1 + b2 + b3 + b4", 4});
    ExpectLayout("1.3.b", in, -10,
                 {{"a1", x.edge},
                  {"a2", x.edge},
                  {"a3", x.user},
                  {"a4", x.user},
                  {"a5", x.loadedEnd},
                  {"b1", x.loadedEdge(kEdge1)},
                  {"b2", b2_13b},
                  {"b3", b2_13b},
                  {"b4", x.edge},
                  {"b5", x.end}},
                 {"a1+a2", 2}, {"b1 + b2 + b3 + b4", 4});

    // This layout has a projection in both directions: a2 comes from the spacing along the grain
    // in b4, and b2 from the chosen spacing in a4. The two are independent, so neither row feeds
    // back into the other.
    const Cell a2_14 = x.projection(along, "b4 x Sin alpha");
    const Cell b2_14 = x.projection(x.user, "a4 x Sin alpha ");
    ExpectLayout("1.4. ", in, 10,
                 {{"a1", x.edge},
                  {"a2", a2_14},
                  {"a3", x.edge},
                  {"a4", x.user},
                  {"a5", x.end},
                  {"b1", x.edge},
                  {"b2", b2_14},
                  {"b3", x.loadedEdge(kEdge1)},
                  {"b4", along},
                  {"b5", x.loadedEnd}},
                 {"a1+a2+a3", 3}, {"b1 + b2 +b3", 3});
    ExpectLayout("1.4. ", in, -10,
                 {{"a1", x.edge},
                  {"a2", a2_14},
                  {"a3", x.edge},
                  {"a4", x.user},
                  {"a5", x.loadedEnd},
                  {"b1", x.loadedEdge(kEdge1)},
                  {"b2", b2_14},
                  {"b3", x.edge},
                  {"b4", along},
                  {"b5", x.end}},
                 {"a1+a2+a3", 3}, {"b1 + b2 +b3", 3});

    // The same two projections as in 1.4 with one more row of fasteners: a3 repeats a2 and b5
    // repeats b4. The row numbers in the texts move to b5 and a5 accordingly.
    const Cell a2_16 = x.projection(along, "b5 x Sin alpha");
    const Cell b2_16 = x.projection(x.user, "a5 x Sin alpha ");
    ExpectLayout("1.6. ", in, 10,
                 {{"a1", x.edge},
                  {"a2", a2_16},
                  {"a3", a2_16},
                  {"a4", x.edge},
                  {"a5", x.user},
                  {"a6", x.end},
                  {"b1", x.edge},
                  {"b2", b2_16},
                  {"b3", x.loadedEdge(kEdge1)},
                  {"b4", along},
                  {"b5", along},
                  {"b6", x.loadedEnd}},
                 {"a1+a2+a3+a4", 4}, {"b1 + b2 +b3", 3});
    ExpectLayout("1.6. ", in, -10,
                 {{"a1", x.edge},
                  {"a2", a2_16},
                  {"a3", a2_16},
                  {"a4", x.edge},
                  {"a5", x.user},
                  {"a6", x.loadedEnd},
                  {"b1", x.loadedEdge(kEdge1)},
                  {"b2", b2_16},
                  {"b3", x.edge},
                  {"b4", along},
                  {"b5", along},
                  {"b6", x.end}},
                 {"a1+a2+a3+a4", 4}, {"b1 + b2 +b3", 3});
}

// A load of exactly 0 takes the tension rules, except in the one edge row of member 2 that takes
// its tension rule only below 0: there both edges of the bottom chord become loaded edges.
TEST(SpacingType1, ZeroLoadLoadsBothBottomChordEdgesWhereTheLayoutSaysSo) {
    const Standard x;
    struct Case {
        std::string_view label;
        std::string_view edgeText;
        int zeroRow; // the member-2 edge row that keeps its compression rule at P = 0, or 0
        // Number of leading member-2 rows in the b sum, matching the counts given to ExpectLayout
        // above.
        int bSumRows;
    };
    // The space that pads a label such as "1.1. " to five characters is part of it. A zeroRow of 0
    // never matches in the loop below, which starts at 1, so all rows of those layouts are
    // compared with tension.
    const Case cases[] = {{"1.1. ", kEdge11, 0, 2}, {"1.2.a", kEdge1, 0, 2}, {"1.2.b", kEdge1, 3, 3},
                          {"1.3.a", kEdge1, 0, 2},  {"1.3.b", kEdge1, 4, 4}, {"1.4. ", kEdge1, 3, 3},
                          {"1.6. ", kEdge1, 3, 3}};
    // Only the two numbers of this cell are read; the formula text is checked against c.edgeText
    // instead, so the argument has no effect here.
    const Cell loaded = x.loadedEdge("");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label));
        auto zero = RunLayout(c.label, x.in, 0);
        auto tension = RunLayout(c.label, x.in, -10);
        const varnok::SpacingDataSet& z = zero->Spacing;
        const varnok::SpacingDataSet& t = tension->Spacing;
        EXPECT_NEAR(z.SpacingValueB[1], loaded.bolt, Tol(loaded.bolt));
        // This needs a standard angle at which (2 + 2 sin a) d exceeds 3 d. At 30 degrees or less
        // the rule would give the text of the 3 d floor and the check would fail.
        EXPECT_EQ(z.SpacingFormulaB[1], c.edgeText);
        double bSum = 0;
        for (int k = 1; k <= 6; ++k) {
            // Exact equality is fine between two runs that apply the same rule to the same inputs.
            // The loaded edge is calculated separately by the test, so it is compared with a
            // tolerance.
            EXPECT_EQ(z.SpacingValueA[k], t.SpacingValueA[k]) << "a" << k;
            EXPECT_EQ(z.SpacingFormulaA[k], t.SpacingFormulaA[k]) << "a" << k;
            if (k == c.zeroRow) {
                EXPECT_NEAR(z.SpacingValueB[k], loaded.bolt, Tol(loaded.bolt));
                EXPECT_EQ(z.SpacingFormulaB[k], c.edgeText);
                EXPECT_NEAR(z.ConnectorSpacingValueB[k], loaded.connector, Tol(loaded.connector));
            } else {
                EXPECT_EQ(z.SpacingValueB[k], t.SpacingValueB[k]) << "b" << k;
                EXPECT_EQ(z.SpacingFormulaB[k], t.SpacingFormulaB[k]) << "b" << k;
            }
            // The sum is rebuilt from the rows of the zero-load run, because with a zeroRow it
            // contains two loaded edges and differs from the tension sum.
            if (k <= c.bSumRows) bSum += z.SpacingValueB[k];
        }
        EXPECT_NEAR(z.bSumValue13, bSum, Tol(bSum));
        EXPECT_EQ(z.aSumValue13, t.aSumValue13);
    }
}

TEST(SpacingType1, WorkedExamples) {
    // The last input, the index of the chosen spacing, plays no part here: layout 1.1 has no row
    // that uses it.
    const Inputs in{16, 62, 30, 0};
    // The divisor must be the one the rules use. 57.297 is slightly more than 180 / pi, so the
    // sine comes out just under 0.5.
    const double s = std::sin(30 / 57.297);
    // The connector edge has no floor, so it follows the angle even where the bolt row falls back
    // to 3 d.
    const double loadedEdgeConnector = (0.6 + 0.2 * s) * 62; // about 43.4

    // Layout 1.1 under compression: the loaded edge (2 + 2 sin a) d stays just below 3 d = 48.
    ExpectLayout("1.1. ", in, 10,
                 {{"a1", {48, "3 x d", 37.2, "D x 0.6"}},
                  {"a2", {48, "3 x d", 37.2, "D x 0.6"}},
                  {"a3", {64, "4 x d", 74.4, "D x 1.2"}},
                  {"b1", {48, "3 x d", 37.2, "D x 0.6"}},
                  {"b2", {48, "3 x d", loadedEdgeConnector, "Dx(0.6+0.2xSin alpha)"}},
                  {"b3", {112, "7 x d", 124, "D x 2"}}},
                 {"a1 + a2", 2}, {"b1 + b2", 2});
    auto g = RunLayout("1.1. ", in, 10);
    EXPECT_FLOAT_EQ(g->Spacing.aSumValue13, 96);
    EXPECT_FLOAT_EQ(g->Spacing.bSumValue13, 96);
    EXPECT_NEAR(g->Spacing.ConnectorASumValue13, 74.4, 1e-4);
    // 37.2 + 43.4 = 80.6, where 43.4 is itself rounded up from a sine just under 0.5; hence the
    // wider tolerance than for the a sum.
    EXPECT_NEAR(g->Spacing.ConnectorBSumValue13, 80.6, 0.01);

    // The same under tension swaps the loaded end and the loaded edge over.
    ExpectLayout("1.1. ", in, -10,
                 {{"a1", {48, "3 x d", 37.2, "D x 0.6"}},
                  {"a2", {48, "3 x d", 37.2, "D x 0.6"}},
                  {"a3", {112, "7 x d", 124, "D x 2"}},
                  {"b1", {48, "3 x d", loadedEdgeConnector, "Dx(0.6+0.2xSin alpha)"}},
                  {"b2", {48, "3 x d", 37.2, "D x 0.6"}},
                  {"b3", {64, "4 x d", 74.4, "D x 1.2"}}},
                 {"a1 + a2", 2}, {"b1 + b2", 2});
}

TEST(SpacingType1, ProjectionOfTheChosenSpacing) {
    // Along the grain (alpha = 0) the projection vanishes: b2 keeps its floor for any spacing.
    for (int k = 0; k <= 15; ++k) {
        auto g = RunLayout("1.2.b", {16, 62, 0, k}, 10);
        // The floors are 4 x 16 = 64 and 1.2 x 62 = 74.4.
        EXPECT_FLOAT_EQ(g->Spacing.SpacingValueB[2], 64) << k;
        EXPECT_EQ(g->Spacing.SpacingFormulaB[2], "4 x d") << k;
        EXPECT_FLOAT_EQ(g->Spacing.ConnectorSpacingValueB[2], 74.4f) << k;
        EXPECT_EQ(g->Spacing.ConnectorSpacingFormulaB[2], "D x 1.2") << k;
    }
    // 20 d at alpha = 90: a little under 20 d, for connectors too, since 20 d = 320 > 1.5 D.
    auto g = RunLayout("1.2.b", {16, 62, 90, 15}, 10);
    const double s90 = std::sin(90 / 57.297);
    EXPECT_NEAR(g->Spacing.SpacingValueB[2], 320 * s90, 1e-4);
    // Equality must be allowed: 320 * s90 is less than 320 by only about 2e-7, far below the step
    // between floats of that size (about 3e-5), so the stored value can round to 320 itself.
    EXPECT_LE(g->Spacing.SpacingValueB[2], 320.0f);
    EXPECT_EQ(g->Spacing.SpacingFormulaB[2], "a3 x Sin alpha ");
    EXPECT_NEAR(g->Spacing.ConnectorSpacingValueB[2], 320 * s90, 1e-4);
    EXPECT_EQ(g->Spacing.ConnectorSpacingFormulaB[2], "a3 x Sin alpha ");
}

TEST(SpacingType1, ProjectionOfTheSpacingAlongTheGrain) {
    // alpha = 60, d = 20: b3 = 4.5 d = 90, and 90 sin a = 77.9 stays below 4 d = 80.
    {
        auto g = RunLayout("1.2.a", {20, 62, 60, 0}, 10);
        const double c = std::cos(60 / 57.297), s = std::sin(60 / 57.297);
        EXPECT_NEAR(g->Spacing.SpacingValueB[3], (4 + c) * 20, 1e-4);
        // The check above uses the divisor 57.297, this one the round value for a true 60 degrees.
        // They differ by about 0.0004, which 1e-4 would reject.
        EXPECT_NEAR(g->Spacing.SpacingValueB[3], 90, 0.01);
        EXPECT_FLOAT_EQ(g->Spacing.SpacingValueA[2], 80);
        EXPECT_EQ(g->Spacing.SpacingFormulaA[2], "4 x d");
        // (1.2 + 0.3 cos a) D sin a = 72.5 < 1.2 D = 74.4
        ASSERT_LT((1.2 + 0.3 * c) * 62 * s, 74.4);
        EXPECT_FLOAT_EQ(g->Spacing.ConnectorSpacingValueA[2], 74.4f);
        EXPECT_EQ(g->Spacing.ConnectorSpacingFormulaA[2], "D x 1.2");
    }
    // alpha = 75, d = 12, D = 48 (the D50 connector): both projections beat their floors.
    {
        auto g = RunLayout("1.2.a", {12, 48, 75, 0}, -10);
        const auto& s = g->Spacing;
        EXPECT_NEAR(s.SpacingValueB[3], 51.11, 0.005);
        EXPECT_NEAR(s.ConnectorSpacingValueB[3], 61.33, 0.005);
        // 51.11 x sin 75 = 49.36 beats 4 d = 48, and for the connector 61.33 x sin 75 = 59.24
        // beats 1.2 D = 57.6.
        EXPECT_NEAR(s.SpacingValueA[2], 49.36, 0.005);
        EXPECT_EQ(s.SpacingFormulaA[2], "b3 x Sin alpha");
        EXPECT_NEAR(s.ConnectorSpacingValueA[2], 59.24, 0.005);
        EXPECT_EQ(s.ConnectorSpacingFormulaA[2], "b3 x Sin alpha");
        // a1 and a3 are unloaded edges: 36 + 49.36 + 36 = 121.36 for bolts and 28.8 + 59.24 + 28.8
        // = 116.84 for connectors.
        EXPECT_NEAR(s.aSumValue13, 121.36, 0.005);
        EXPECT_NEAR(s.ConnectorASumValue13, 116.84, 0.005);
        // The sign of the load moves the end row a4, which is not in the sum, so a2 and the a sum
        // must be identical in both runs.
        auto compression = RunLayout("1.2.a", {12, 48, 75, 0}, 10);
        EXPECT_EQ(compression->Spacing.SpacingValueA[2], s.SpacingValueA[2]);
        EXPECT_EQ(compression->Spacing.aSumValue13, s.aSumValue13);
    }
}

TEST(SpacingType1, RepeatedRowsAddUp) {
    // In 1.3.a rows a3 and a4 repeat a2 and a1, so the sum is a1 + a2 + a2 + a1.
    auto g = RunLayout("1.3.a", {20, 95, 70, 3}, 10);
    const auto& s = g->Spacing;
    // With these inputs a1 is 3 d = 60 and a2 is the projection, about 86.84 x sin 70 = 81.6,
    // above its floor of 80. The sum is then about 283.2; two different values make a missing or
    // doubled row show up.
    const double bolts = 2.0 * s.SpacingValueA[1] + 2.0 * s.SpacingValueA[2];
    const double connectors = 2.0 * s.ConnectorSpacingValueA[1] + 2.0 * s.ConnectorSpacingValueA[2];
    EXPECT_NEAR(s.aSumValue13, bolts, Tol(bolts));
    EXPECT_NEAR(s.ConnectorASumValue13, connectors, Tol(connectors));
    EXPECT_EQ(s.SpacingFormulaA[3], s.SpacingFormulaA[2]);
    // a4 repeats the unloaded edge a1, not the projection beside it.
    EXPECT_EQ(s.SpacingFormulaA[4], "3 x d");
}
