// Spacing rules of connection type 2: beam (member 1) and column (member 2).
#include "spacing_check.h"

#include <cmath>

using namespace spacing_test;

namespace {
// The blanks belong to the expected text: a1 under compression is written with them around the
// plus sign, the last edge row under tension (kEdge2) without. Folding the two constants into one
// would change what one of the load cases expects.
constexpr std::string_view kEdgeA1 = "(2 + 2 x Sin alpha) x d";
constexpr std::string_view kEdge2 = "(2+2 x Sin alpha) x d";
} // namespace

// Each layout runs with a positive load (compression) and a negative one (tension). The sign moves
// the loaded edge from a1 to the last edge row of the beam and turns the column's last row from
// x.end into x.loadedEnd; the remaining rows and the sums keep their expectations.
TEST(SpacingType2, EveryLayoutUnderCompressionAndTension) {
    const Standard x;
    const auto& in = x.in;
    const Cell along = x.along();

    ExpectLayout(
        "2.1. ", in, 10,
        {{"a1", x.loadedEdge(kEdgeA1)}, {"a2", x.edge}, {"b1", x.edge}, {"b2", x.edge}, {"b3", x.end}},
        {"a1 + a2 ", 2}, {"b1+b2", 2});
    ExpectLayout(
        "2.1. ", in, -10,
        {{"a1", x.edge}, {"a2", x.loadedEdge(kEdge2)}, {"b1", x.edge}, {"b2", x.edge}, {"b3", x.loadedEnd}},
        {"a1 + a2 ", 2}, {"b1+b2", 2});

    // The beam row a2 is the column spacing b3 times sin alpha. It needs two texts because the
    // spacing formula is written with "sin" and the connector formula with "Sin".
    const Cell a2_22 = x.projection(x.user, "b3 x sin alpha ", "b3 x Sin alpha ");
    ExpectLayout("2.2. ", in, 10,
                 {{"a1", x.loadedEdge(kEdgeA1)},
                  {"a2", a2_22},
                  {"a3", x.edge},
                  {"b1", x.edge},
                  {"b2", x.edge},
                  {"b3", x.user},
                  {"b4", x.end}},
                 {"a1 + a2 +a3", 3}, {"b1+b2", 2});
    ExpectLayout("2.2. ", in, -10,
                 {{"a1", x.edge},
                  {"a2", a2_22},
                  {"a3", x.loadedEdge(kEdge2)},
                  {"b1", x.edge},
                  {"b2", x.edge},
                  {"b3", x.user},
                  {"b4", x.loadedEnd}},
                 {"a1 + a2 +a3", 3}, {"b1+b2", 2});

    // Two column spacings, b3 and b4, give two projected beam rows. Both carry the text of b4, so
    // one cell serves a2 and a3.
    const Cell a2_23 = x.projection(x.user, "b4 x sin alpha ", "b4 x Sin alpha ");
    ExpectLayout("2.3. ", in, 10,
                 {{"a1", x.loadedEdge(kEdgeA1)},
                  {"a2", a2_23},
                  {"a3", a2_23},
                  {"a4", x.edge},
                  {"b1", x.edge},
                  {"b2", x.edge},
                  {"b3", x.user},
                  {"b4", x.user},
                  {"b5", x.end}},
                 {"a1 + a2 +a3 + a4", 4}, {"b1+b2", 2});
    ExpectLayout("2.3. ", in, -10,
                 {{"a1", x.edge},
                  {"a2", a2_23},
                  {"a3", a2_23},
                  {"a4", x.loadedEdge(kEdge2)},
                  {"b1", x.edge},
                  {"b2", x.edge},
                  {"b3", x.user},
                  {"b4", x.user},
                  {"b5", x.loadedEnd}},
                 {"a1 + a2 +a3 + a4", 4}, {"b1+b2", 2});

    const Cell a2_24 = x.projection(x.user, "b4 x sin alpha ", "b4 x Sin alpha ");
    // Layout 2.4 projects both ways: a2 comes from the column spacing b4, and b2 from a4, the
    // spacing along the beam. Here the spacing and connector formulas share one text.
    const Cell b2_24 = x.projection(along, "a4 x sin alpha");
    ExpectLayout("2.4. ", in, 10,
                 {{"a1", x.loadedEdge(kEdgeA1)},
                  {"a2", a2_24},
                  {"a3", x.edge},
                  {"a4", along},
                  {"b1", x.edge},
                  {"b2", b2_24},
                  {"b3", x.edge},
                  {"b4", x.user},
                  {"b5", x.end}},
                 {"a1 + a2 +a3 ", 3}, {"b1+b2+b3", 3});
    ExpectLayout("2.4. ", in, -10,
                 {{"a1", x.edge},
                  {"a2", a2_24},
                  {"a3", x.loadedEdge(kEdge2)},
                  {"a4", along},
                  {"b1", x.edge},
                  {"b2", b2_24},
                  {"b3", x.edge},
                  {"b4", x.user},
                  {"b5", x.loadedEnd}},
                 {"a1 + a2 +a3 ", 3}, {"b1+b2+b3", 3});

    // The second column spacing and the extra beam row shift the numbers against 2.4, so the texts
    // name b5 and a5. Row a5 follows the edge row a4 and stays out of the four-term sum.
    const Cell a2_26 = x.projection(x.user, "b5 x sin alpha ", "b5 x Sin alpha ");
    const Cell b2_26 = x.projection(along, "a5 x sin alpha");
    ExpectLayout("2.6. ", in, 10,
                 {{"a1", x.loadedEdge(kEdgeA1)},
                  {"a2", a2_26},
                  {"a3", a2_26},
                  {"a4", x.edge},
                  {"a5", along},
                  {"b1", x.edge},
                  {"b2", b2_26},
                  {"b3", x.edge},
                  {"b4", x.user},
                  {"b5", x.user},
                  {"b6", x.end}},
                 {"a1 + a2 +a3 + a4", 4}, {"b1+b2+b3", 3});
    ExpectLayout("2.6. ", in, -10,
                 {{"a1", x.edge},
                  {"a2", a2_26},
                  {"a3", a2_26},
                  {"a4", x.loadedEdge(kEdge2)},
                  {"a5", along},
                  {"b1", x.edge},
                  {"b2", b2_26},
                  {"b3", x.edge},
                  {"b4", x.user},
                  {"b5", x.user},
                  {"b6", x.loadedEnd}},
                 {"a1 + a2 +a3 + a4", 4}, {"b1+b2+b3", 3});
}

// Zero has to fall on the tension side, so compression needs a load strictly above zero. The whole
// Spacing of both runs goes into the comparison.
TEST(SpacingType2, ZeroLoadIsTension) {
    const Standard x;
    for (std::string_view label : {"2.1. ", "2.2. ", "2.3. ", "2.4. ", "2.6. "}) {
        auto zero = RunLayout(label, x.in, 0);
        auto tension = RunLayout(label, x.in, -10);
        EXPECT_TRUE(SameSet(zero->Spacing, tension->Spacing)) << label;
    }
}

TEST(SpacingType2, WorkedExamples) {
    const Inputs in{16, 62, 30, 0};
    // The divisor 57.297 is slightly larger than 180 / pi. At 30 degrees that lowers this value by
    // about 0.0001, as much as the tightest tolerance in this test.
    const double loadedEdgeConnector = (0.6 + 0.2 * std::sin(30 / 57.297)) * 62; // about 43.4
    // With d = 16 the rounded divisor keeps (2 + 2 sin a) d just under 48, so a1 holds 3 d and its
    // text, while its connector value still follows the angle.
    ExpectLayout("2.1. ", in, 10,
                 {{"a1", {48, "3 x d", loadedEdgeConnector, "Dx(0.6+0.2xSin alpha)"}},
                  {"a2", {48, "3 x d", 37.2, "D x 0.6"}},
                  {"b1", {48, "3 x d", 37.2, "D x 0.6"}},
                  {"b2", {48, "3 x d", 37.2, "D x 0.6"}},
                  {"b3", {64, "4 x d", 74.4, "D x 1.2"}}},
                 {"a1 + a2 ", 2}, {"b1+b2", 2});
    auto g = RunLayout("2.1. ", in, 10);
    EXPECT_FLOAT_EQ(g->Spacing.aSumValue245, 96);
    EXPECT_FLOAT_EQ(g->Spacing.bSumValue245, 96);
    // 43.4 + 37.2 = 80.6, less about 0.0001 from the rounded divisor, hence a wider tolerance than
    // for the b sum, which contains no sine.
    EXPECT_NEAR(g->Spacing.ConnectorASumValue245, 80.6, 0.01);
    EXPECT_NEAR(g->Spacing.ConnectorBSumValue245, 74.4, 1e-4);

    ExpectLayout("2.1. ", in, -10,
                 {{"a1", {48, "3 x d", 37.2, "D x 0.6"}},
                  {"a2", {48, "3 x d", loadedEdgeConnector, "Dx(0.6+0.2xSin alpha)"}},
                  {"b1", {48, "3 x d", 37.2, "D x 0.6"}},
                  {"b2", {48, "3 x d", 37.2, "D x 0.6"}},
                  {"b3", {112, "7 x d", 124, "D x 2"}}},
                 {"a1 + a2 ", 2}, {"b1+b2", 2});
}

TEST(SpacingType2, ProjectionOfTheChosenSpacingAtRightAngles) {
    // 5 d = 80 < 1.5 D = 93: the column spacing b3 keeps 93 for connectors, and a2 projects both.
    auto g = RunLayout("2.2. ", {16, 62, 90, 0}, 10);
    const auto& s = g->Spacing;
    const double s90 = std::sin(90 / 57.297);
    EXPECT_FLOAT_EQ(s.ConnectorSpacingValueB[3], 93);
    EXPECT_EQ(s.ConnectorSpacingFormulaB[3], "D x 1.5");
    EXPECT_NEAR(s.SpacingValueA[2], 80 * s90, 1e-4);
    EXPECT_EQ(s.SpacingFormulaA[2], "b3 x sin alpha ");
    EXPECT_NEAR(s.ConnectorSpacingValueA[2], 93 * s90, 1e-4);
    EXPECT_EQ(s.ConnectorSpacingFormulaA[2], "b3 x Sin alpha ");
}

TEST(SpacingType2, ProjectionOfTheSpacingAlongTheBeam) {
    // alpha = 90 and d = 20: cos(90 / 57.297) is not quite 0, so a4 and its projection b2 end
    // up a little above 4 d = 80 and the projection wins, for connectors too.
    {
        auto g = RunLayout("2.4. ", {20, 62, 90, 0}, 10);
        const auto& s = g->Spacing;
        EXPECT_GT(s.SpacingValueA[4], 80.0f);
        EXPECT_GT(s.SpacingValueB[2], 80.0f);
        EXPECT_EQ(s.SpacingFormulaB[2], "a4 x sin alpha");
        EXPECT_GT(s.ConnectorSpacingValueB[2], 74.4f);
        EXPECT_EQ(s.ConnectorSpacingFormulaB[2], "a4 x sin alpha");
    }
    // alpha = 30: (4 + cos a) d sin a is about 2.43 d.
    {
        auto g = RunLayout("2.4. ", {20, 62, 30, 0}, 10);
        // (4 + 0.866) x 20 x 0.5 = 48.7 stays below 4 d = 80, and the connector projection of
        // about 45.3 stays below 1.2 D = 74.4, so both keep the fixed minimum and its text.
        EXPECT_FLOAT_EQ(g->Spacing.SpacingValueB[2], 80);
        EXPECT_EQ(g->Spacing.SpacingFormulaB[2], "4 x d");
        EXPECT_EQ(g->Spacing.ConnectorSpacingFormulaB[2], "D x 1.2");
    }
    // alpha = 75, d = 12, D = 48, either load.
    for (float p : {10.0f, -10.0f}) {
        auto g = RunLayout("2.4. ", {12, 48, 75, 0}, p);
        const auto& s = g->Spacing;
        // a4 = (4 + cos 75) x 12 = 51.11, and times sin 75 it gives b2 = 49.36, just above 4 d =
        // 48. The connector projection of 59.24 likewise passes 1.2 D = 57.6.
        EXPECT_NEAR(s.SpacingValueA[4], 51.11, 0.005);
        EXPECT_NEAR(s.ConnectorSpacingValueA[4], 61.33, 0.005);
        EXPECT_NEAR(s.SpacingValueB[2], 49.36, 0.005);
        EXPECT_EQ(s.SpacingFormulaB[2], "a4 x sin alpha");
        EXPECT_NEAR(s.ConnectorSpacingValueB[2], 59.24, 0.005);
        EXPECT_EQ(s.ConnectorSpacingFormulaB[2], "a4 x sin alpha");
        // The sums are 36 + 49.36 + 36 and, for connectors, 28.8 + 59.24 + 28.8. No term depends
        // on the sign of the load, so both runs share the numbers.
        EXPECT_NEAR(s.bSumValue245, 121.36, 0.005);
        EXPECT_NEAR(s.ConnectorBSumValue245, 116.84, 0.005);
    }
}
