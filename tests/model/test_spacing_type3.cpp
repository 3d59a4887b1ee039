// Spacing rules of connection type 3.
#include "spacing_check.h"

#include <cmath>

using namespace spacing_test;

namespace {
// As in the type 2 tests, the two texts differ only in the blanks around the plus sign: this one
// is for a1 under compression, kEdge3 for the last edge row under tension.
constexpr std::string_view kEdgeA1 = "(2 + 2 x Sin alpha) x d";
constexpr std::string_view kEdge3 = "(2+2 x Sin alpha) x d";
} // namespace

// The load's sign decides which member 1 edge is loaded (a1 for 10, the last edge row for -10) and
// which end cell closes member 2. Under tension that is x.loadedEnd in every layout; under
// compression it is end0, angledEnd() or end, depending on the layout, so a change to one family
// of layouts must not be carried over to the others.
TEST(SpacingType3, EveryLayoutUnderCompressionAndTension) {
    const Standard x;
    const auto& in = x.in;
    const Cell along = x.along();

    // edge3d stands for the same 3 d and 0.6 D as edge but with the text "3d" instead of "3 x d".
    // Layouts 3.1 to 3.3 use the short form in their unloaded edge rows, 3.4 and 3.6 the long one.
    ExpectLayout(
        "3.1. ", in, 10,
        {{"a1", x.loadedEdge(kEdgeA1)}, {"a2", x.edge3d}, {"b1", x.edge3d}, {"b2", x.edge3d}, {"b3", x.end0}},
        {"a1 + a2 ", 2}, {"b1+b2", 2});
    ExpectLayout("3.1. ", in, -10,
                 {{"a1", x.edge3d},
                  {"a2", x.loadedEdge(kEdge3)},
                  {"b1", x.edge3d},
                  {"b2", x.edge3d},
                  {"b3", x.loadedEnd}},
                 {"a1 + a2 ", 2}, {"b1+b2", 2});

    // b2 is the spacing a3 times sin alpha, with a single text since the spacing and connector
    // formulas both write "Sin". The 3.3.a rows below reuse this cell.
    const Cell b2_32a = x.projection(along, "a3 x Sin alpha");
    ExpectLayout("3.2.a", in, 10,
                 {{"a1", x.loadedEdge(kEdgeA1)},
                  {"a2", x.edge3d},
                  {"a3", along},
                  {"b1", x.edge3d},
                  {"b2", b2_32a},
                  {"b3", x.edge3d},
                  {"b4", x.end0}},
                 {"a1 + a2 ", 2}, {"b1+b2+b3", 3});
    ExpectLayout("3.2.a", in, -10,
                 {{"a1", x.edge3d},
                  {"a2", x.loadedEdge(kEdge3)},
                  {"a3", along},
                  {"b1", x.edge3d},
                  {"b2", b2_32a},
                  {"b3", x.edge3d},
                  {"b4", x.loadedEnd}},
                 {"a1 + a2 ", 2}, {"b1+b2+b3", 3});

    // The second spacing a4 adds a projected row b3 to member 2. Both projections carry the text
    // of a3, which loses nothing in value because a3 and a4 hold the same spacing.
    ExpectLayout("3.3.a", in, 10,
                 {{"a1", x.loadedEdge(kEdgeA1)},
                  {"a2", x.edge3d},
                  {"a3", along},
                  {"a4", along},
                  {"b1", x.edge3d},
                  {"b2", b2_32a},
                  {"b3", b2_32a},
                  {"b4", x.edge3d},
                  {"b5", x.end0}},
                 {"a1 + a2 ", 2}, {"b1+b2+b3+b4", 4});
    ExpectLayout("3.3.a", in, -10,
                 {{"a1", x.edge3d},
                  {"a2", x.loadedEdge(kEdge3)},
                  {"a3", along},
                  {"a4", along},
                  {"b1", x.edge3d},
                  {"b2", b2_32a},
                  {"b3", b2_32a},
                  {"b4", x.edge3d},
                  {"b5", x.loadedEnd}},
                 {"a1 + a2 ", 2}, {"b1+b2+b3+b4", 4});

    // The "b" layouts turn the projection round: the chosen spacing b3 lies on member 2 and a2 is
    // its projection. The text ends in a blank, unlike the one built from a3. The compressed end
    // is the angle-dependent angledEnd() here, not end0.
    const Cell a2_b3 = x.projection(x.user, "b3 x Sin alpha ");
    ExpectLayout("3.2.b", in, 10,
                 {{"a1", x.loadedEdge(kEdgeA1)},
                  {"a2", a2_b3},
                  {"a3", x.edge3d},
                  {"b1", x.edge3d},
                  {"b2", x.edge3d},
                  {"b3", x.user},
                  {"b4", x.angledEnd()}},
                 {"a1 + a2 + a3 ", 3}, {"b1+b2", 2});
    ExpectLayout("3.2.b", in, -10,
                 {{"a1", x.edge3d},
                  {"a2", a2_b3},
                  {"a3", x.loadedEdge(kEdge3)},
                  {"b1", x.edge3d},
                  {"b2", x.edge3d},
                  {"b3", x.user},
                  {"b4", x.loadedEnd}},
                 {"a1 + a2 + a3 ", 3}, {"b1+b2", 2});

    // Rows b3 and b4 both hold the chosen spacing, so a2 and a3 share one projection, and both
    // name b3 in their text.
    ExpectLayout("3.3.b", in, 10,
                 {{"a1", x.loadedEdge(kEdgeA1)},
                  {"a2", a2_b3},
                  {"a3", a2_b3},
                  {"a4", x.edge3d},
                  {"b1", x.edge3d},
                  {"b2", x.edge3d},
                  {"b3", x.user},
                  {"b4", x.user},
                  {"b5", x.angledEnd()}},
                 {"a1 + a2 + a3 + a4", 4}, {"b1+b2", 2});
    ExpectLayout("3.3.b", in, -10,
                 {{"a1", x.edge3d},
                  {"a2", a2_b3},
                  {"a3", a2_b3},
                  {"a4", x.loadedEdge(kEdge3)},
                  {"b1", x.edge3d},
                  {"b2", x.edge3d},
                  {"b3", x.user},
                  {"b4", x.user},
                  {"b5", x.loadedEnd}},
                 {"a1 + a2 + a3 + a4", 4}, {"b1+b2", 2});

    // From here on both members have a projected row: a2 from the chosen spacing b4, b2 from a4.
    // The compressed end is the plain x.end again, with no angle in it.
    const Cell a2_34 = x.projection(x.user, "b4 x Sin alpha ");
    const Cell b2_34 = x.projection(along, "a4 x Sin alpha");
    ExpectLayout("3.4. ", in, 10,
                 {{"a1", x.loadedEdge(kEdgeA1)},
                  {"a2", a2_34},
                  {"a3", x.edge},
                  {"a4", along},
                  {"b1", x.edge},
                  {"b2", b2_34},
                  {"b3", x.edge},
                  {"b4", x.user},
                  {"b5", x.end}},
                 {"a1 + a2 + a3", 3}, {"b1+b2+b3", 3});
    ExpectLayout("3.4. ", in, -10,
                 {{"a1", x.edge},
                  {"a2", a2_34},
                  {"a3", x.loadedEdge(kEdge3)},
                  {"a4", along},
                  {"b1", x.edge},
                  {"b2", b2_34},
                  {"b3", x.edge},
                  {"b4", x.user},
                  {"b5", x.loadedEnd}},
                 {"a1 + a2 + a3", 3}, {"b1+b2+b3", 3});

    // With a second chosen spacing the sources move to b5 and a5. Unlike in 3.3.b, the projected
    // rows a2 and a3 name the last chosen spacing, not the first.
    const Cell a2_36 = x.projection(x.user, "b5 x Sin alpha ");
    const Cell b2_36 = x.projection(along, "a5 x Sin alpha");
    ExpectLayout("3.6. ", in, 10,
                 {{"a1", x.loadedEdge(kEdgeA1)},
                  {"a2", a2_36},
                  {"a3", a2_36},
                  {"a4", x.edge},
                  {"a5", along},
                  {"b1", x.edge},
                  {"b2", b2_36},
                  {"b3", x.edge},
                  {"b4", x.user},
                  {"b5", x.user},
                  {"b6", x.end}},
                 {"a1 + a2 + a3 + a4", 4}, {"b1+b2+b3", 3});
    ExpectLayout("3.6. ", in, -10,
                 {{"a1", x.edge},
                  {"a2", a2_36},
                  {"a3", a2_36},
                  {"a4", x.loadedEdge(kEdge3)},
                  {"a5", along},
                  {"b1", x.edge},
                  {"b2", b2_36},
                  {"b3", x.edge},
                  {"b4", x.user},
                  {"b5", x.user},
                  {"b6", x.loadedEnd}},
                 {"a1 + a2 + a3 + a4", 4}, {"b1+b2+b3", 3});
}

// At a small angle every loaded edge falls back to 3 d, and the text it then stores is the
// row's own: "3d" in most rows, "3 x d" in some rows of 3.4 and 3.6.
TEST(SpacingType3, LoadedEdgesFallBackToTheirOwnThreeDText) {
    struct Case {
        std::string_view label;
        float loadP;
        int row; // of member 1
        std::string_view text;
    };
    // The row is the loaded edge: a1 for a load of 10, the last edge row of the layout for -10. In
    // 3.4 the two signs expect different texts, so the text cannot be derived from the layout
    // alone.
    const Case cases[] = {
        {"3.1. ", 10, 1, "3d"},    {"3.1. ", -10, 2, "3d"},    {"3.2.a", 10, 1, "3d"},
        {"3.2.a", -10, 2, "3d"},   {"3.3.a", 10, 1, "3d"},     {"3.3.a", -10, 2, "3d"},
        {"3.2.b", 10, 1, "3d"},    {"3.2.b", -10, 3, "3d"},    {"3.3.b", 10, 1, "3d"},
        {"3.3.b", -10, 4, "3d"},   {"3.4. ", 10, 1, "3 x d"},  {"3.4. ", -10, 3, "3d"},
        {"3.6. ", 10, 1, "3 x d"}, {"3.6. ", -10, 4, "3 x d"},
    };
    // At 20 degrees and d = 20 the angle formula gives (2 + 2 x 0.342) x 20 = 53.7, less than 3 d
    // = 60. The connector value keeps its angle term, about 41.4 against 0.6 D = 37.2.
    const double s = std::sin(20 / 57.297);
    for (const Case& c : cases) {
        auto g = RunLayout(c.label, {20, 62, 20, 0}, c.loadP);
        const auto& sp = g->Spacing;
        // The EXPECT checks do not stop the loop, so the trace is what tells which case a failure
        // belongs to.
        SCOPED_TRACE(::testing::Message() << c.label << " a" << c.row << " P = " << c.loadP);
        EXPECT_FLOAT_EQ(sp.SpacingValueA[c.row], 60);
        EXPECT_EQ(sp.SpacingFormulaA[c.row], c.text);
        EXPECT_NEAR(sp.ConnectorSpacingValueA[c.row], (0.6 + 0.2 * s) * 62, 1e-4);
        EXPECT_EQ(sp.ConnectorSpacingFormulaA[c.row], "Dx(0.6+0.2xSin alpha)");
    }
}

// A load of 0 must therefore give the 7 d end and load the last edge row rather than a1, in all
// seven layouts.
TEST(SpacingType3, ZeroLoadIsTension) {
    const Standard x;
    for (std::string_view label : {"3.1. ", "3.2.a", "3.2.b", "3.3.a", "3.3.b", "3.4. ", "3.6. "}) {
        auto zero = RunLayout(label, x.in, 0);
        auto tension = RunLayout(label, x.in, -10);
        EXPECT_TRUE(SameSet(zero->Spacing, tension->Spacing)) << label;
    }
}

TEST(SpacingType3, CompressedEndOfTheBottomChord) {
    // Measured along the grain in 3.1, 3.2.a and 3.3.a: always 4 d, whatever the angle.
    struct Case {
        std::string_view label;
        int row;
    };
    // The row is the last one of member 2, whose number grows with the layout. The angles include
    // 0, 90 and an obtuse one, so an angle term slipping into this end would show up.
    for (const Case& c : {Case{"3.1. ", 3}, Case{"3.2.a", 4}, Case{"3.3.a", 5}})
        for (float alpha : {0.0f, 30.0f, 60.0f, 90.0f, 135.0f}) {
            auto g = RunLayout(c.label, {16, 62, alpha, 0}, 10);
            const auto& s = g->Spacing;
            SCOPED_TRACE(::testing::Message() << c.label << " alpha " << alpha);
            EXPECT_FLOAT_EQ(s.SpacingValueB[c.row], 64);
            EXPECT_EQ(s.SpacingFormulaB[c.row], "4d");
            EXPECT_FLOAT_EQ(s.ConnectorSpacingValueB[c.row], 0.9f * 62);
            // The text keeps the general form with a literal 0 for the angle: 0.9 + 0.6 x 0 leaves
            // 0.9 D = 55.8.
            EXPECT_EQ(s.ConnectorSpacingFormulaB[c.row], "D x (0.9+0.6xSin 0)");
        }
    // At the angle in 3.2.b and 3.3.b: alpha = 60, d = 16 gives (1 + 6 sin a) d = 99.14.
    for (const Case& c : {Case{"3.2.b", 4}, Case{"3.3.b", 5}}) {
        auto g = RunLayout(c.label, {16, 62, 60, 0}, 10);
        const auto& s = g->Spacing;
        EXPECT_NEAR(s.SpacingValueB[c.row], 99.14, 0.005) << c.label;
        EXPECT_EQ(s.SpacingFormulaB[c.row], "(1+6 x Sin alpha) x d") << c.label;
        // The sine has to use 57.297 here too: with 180 / pi the expected value would rise by
        // about 0.0004, beyond the tolerance of 1e-4.
        EXPECT_NEAR(s.ConnectorSpacingValueB[c.row], (0.9 + 0.6 * std::sin(60 / 57.297)) * 62, 1e-4);
        EXPECT_EQ(s.ConnectorSpacingFormulaB[c.row], "D x (0.9+0.6xSin alpha)") << c.label;
        // A small angle leaves 4 d with the short text.
        auto small = RunLayout(c.label, {16, 62, 10, 0}, 10);
        // (1 + 6 x 0.174) x 16 = 32.7 is below 4 d = 64. The two are equal where sin alpha = 0.5,
        // so the change of text lies around 30 degrees.
        EXPECT_FLOAT_EQ(small->Spacing.SpacingValueB[c.row], 64) << c.label;
        EXPECT_EQ(small->Spacing.SpacingFormulaB[c.row], "4d") << c.label;
    }
}

TEST(SpacingType3, WorkedExamples) {
    // 3.1, d = 20, D = 62, alpha = 27, compression.
    ExpectLayout("3.1. ", {20, 62, 27, 0}, 10,
                 {{"a1", {60, "3d", (0.6 + 0.2 * std::sin(27 / 57.297)) * 62, "Dx(0.6+0.2xSin alpha)"}},
                  {"a2", {60, "3d", 37.2, "D x 0.6"}},
                  {"b1", {60, "3d", 37.2, "D x 0.6"}},
                  {"b2", {60, "3d", 37.2, "D x 0.6"}},
                  {"b3", {80, "4d", 55.8, "D x (0.9+0.6xSin 0)"}}},
                 {"a1 + a2 ", 2}, {"b1+b2", 2});
    {
        auto g = RunLayout("3.1. ", {20, 62, 27, 0}, 10);
        const auto& s = g->Spacing;
        // (0.6 + 0.2 x 0.454) x 62 = 42.83, although the spacing itself stays at 3 d because (2 +
        // 2 x 0.454) x 20 = 58.2 is below 60. With a2 at 37.2 the connector sum is 80.03; the end
        // row b3 enters neither b sum.
        EXPECT_NEAR(s.ConnectorSpacingValueA[1], 42.83, 0.005);
        EXPECT_FLOAT_EQ(s.aSumValue13, 120);
        EXPECT_NEAR(s.ConnectorASumValue13, 80.03, 0.005);
        EXPECT_FLOAT_EQ(s.bSumValue13, 120);
        EXPECT_NEAR(s.ConnectorBSumValue13, 74.4, 1e-4);
    }
    // The same under tension at alpha = 45.
    {
        auto g = RunLayout("3.1. ", {20, 62, 45, 0}, -10);
        const auto& s = g->Spacing;
        EXPECT_FLOAT_EQ(s.SpacingValueA[1], 60);
        EXPECT_EQ(s.SpacingFormulaA[1], "3d");
        EXPECT_FLOAT_EQ(s.ConnectorSpacingValueA[1], 37.2f);
        EXPECT_EQ(s.ConnectorSpacingFormulaA[1], "D x 0.6");
        // (2 + 2 x 0.707) x 20 = 68.28 now exceeds 3 d = 60, so the angle formula and its text are
        // stored. The load is on a2, which leaves a1 at its plain minimum.
        EXPECT_NEAR(s.SpacingValueA[2], 68.28, 0.005);
        EXPECT_EQ(s.SpacingFormulaA[2], "(2+2 x Sin alpha) x d");
        EXPECT_NEAR(s.ConnectorSpacingValueA[2], 45.97, 0.005);
        EXPECT_FLOAT_EQ(s.SpacingValueB[3], 140);
        EXPECT_EQ(s.SpacingFormulaB[3], "7 x d");
        EXPECT_FLOAT_EQ(s.ConnectorSpacingValueB[3], 124);
        EXPECT_EQ(s.ConnectorSpacingFormulaB[3], "D x 2");
    }
    // 3.2.b, d = 16, D = 75, alpha = 60, 8 d: the chosen spacing 128 exceeds 1.5 D = 112.5.
    {
        auto g = RunLayout("3.2.b", {16, 75, 60, 3}, 10);
        const auto& s = g->Spacing;
        EXPECT_FLOAT_EQ(s.SpacingValueB[3], 128);
        EXPECT_EQ(s.SpacingFormulaB[3], "8 x d");
        // The last input selects the multiple of d: 3 gives 8 d here, while 0 gives 5 d in the
        // type 2 tests. As 8 d is the larger value, connectors take it over with its text, and a2
        // projects 128 x 0.866 = 110.85 for both.
        EXPECT_FLOAT_EQ(s.ConnectorSpacingValueB[3], 128);
        EXPECT_EQ(s.ConnectorSpacingFormulaB[3], "8 x d");
        EXPECT_NEAR(s.SpacingValueA[2], 110.85, 0.005);
        EXPECT_EQ(s.SpacingFormulaA[2], "b3 x Sin alpha ");
        EXPECT_NEAR(s.ConnectorSpacingValueA[2], 110.85, 0.005);
        EXPECT_EQ(s.ConnectorSpacingFormulaA[2], "b3 x Sin alpha ");
    }
    // 3.4, d = 20, D = 62: b2 keeps 4 d at 60 degrees and takes the projection at 75.
    {
        auto g = RunLayout("3.4. ", {20, 62, 60, 0}, 10);
        EXPECT_FLOAT_EQ(g->Spacing.SpacingValueB[2], 80);
        EXPECT_EQ(g->Spacing.SpacingFormulaB[2], "4 x d");
        // a4 = (4 + cos 60) x 20 = 90, and its projection 77.94 falls just short of 80, which is
        // why b2 keeps the minimum above.
        EXPECT_NEAR(g->Spacing.SpacingValueA[4] * std::sin(60 / 57.297), 77.94, 0.005);
    }
    {
        auto g = RunLayout("3.4. ", {20, 62, 75, 0}, 10);
        // (4 + 0.259) x 20 x 0.966 = 82.27 passes 80, and the connector projection 76.51 passes
        // 1.2 D = 74.4, so both texts switch to the projection.
        EXPECT_NEAR(g->Spacing.SpacingValueB[2], 82.27, 0.005);
        EXPECT_EQ(g->Spacing.SpacingFormulaB[2], "a4 x Sin alpha");
        EXPECT_NEAR(g->Spacing.ConnectorSpacingValueB[2], 76.51, 0.005);
        EXPECT_EQ(g->Spacing.ConnectorSpacingFormulaB[2], "a4 x Sin alpha");
    }
}
