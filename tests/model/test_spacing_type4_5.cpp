// Spacing rules of connection types 4 and 5: beam (member 1) and a column (member 2) hanging
// below it (type 4) or standing on it (type 5). No rule reads the angle.
#include "spacing_check.h"

using namespace spacing_test;

namespace {

// The two edge rows of the beam: which takes 4 d (0.8 D) under compression and which under
// tension. A hanging column loads a1 under compression, a standing one under tension.
struct Beam {
    // The layout name handed to RunLayout. The names used here are five characters long, so one
    // without a letter suffix is filled up with a blank, as in "4.1. ".
    std::string_view label;
    // Index into the a rows, counted from 1. It is 2 when nothing lies between the two edges and
    // grows by one with each inner row: 5.4 has 3, 5.6.b has 4. The first edge needs no field,
    // being row 1.
    int otherEdge; // the beam's second edge row
};

} // namespace

// Checks the full row tables of sixteen layouts for both load directions. The expected cells that
// depend on the load are picked once per direction; the tables then differ only in how many inner
// rows stand between the fixed ones. Types 4 and 5 come in pairs with the same b rows and with the
// two beam edges exchanged.
TEST(SpacingType4And5, EveryLayoutUnderCompressionAndTension) {
    const Standard x;
    const auto& in = x.in;
    // Only the sign matters to the choices below. Zero is left out because it belongs to neither
    // branch for the beam edges; it has a test of its own.
    for (float p : {10.0f, -10.0f}) {
        const bool compression = p > 0;
        // Type 4: a1 is loaded under compression; type 5: under tension.
        const Cell a1_4 = compression ? x.edge90 : x.edge;
        // The opposite choice to a1_4, so exactly one of the two edges expects the loaded cell
        // x.edge90 for either sign.
        const Cell other_4 = compression ? x.edge : x.edge90;
        // Type 5 is type 4 with the edges exchanged, so its cells are references to the type 4
        // ones and cannot drift from them. With p = 10, a1_5 is x.edge and other_5 is x.edge90;
        // with p = -10 it is the other way round.
        const Cell& a1_5 = other_4;
        const Cell& other_5 = a1_4;
        // Unlike the beam edges, the column end follows the same rule in both types: the loaded
        // end belongs to tension, whichever side of the beam the column is on.
        const Cell columnEnd = compression ? x.end : x.loadedEnd;

        // The two last arguments give the text of a sum and the number of leading rows in it. Here
        // a1 + a2 covers 2 rows, so the beam end a3 stays outside the sum, as the column end b3
        // does for b1+b2.
        ExpectLayout("4.1. ", in, p,
                     {{"a1", a1_4},
                      {"a2", other_4},
                      {"a3", x.beamEnd},
                      {"b1", x.edge},
                      {"b2", x.edge},
                      {"b3", columnEnd}},
                     {"a1 + a2  ", 2}, {"b1+b2", 2});
        // The blanks in the sum texts differ between layouts: two at the end for 4.1, one here.
        // They are part of the expected text, so a text should not be copied from one layout to
        // another.
        ExpectLayout("5.1. ", in, p,
                     {{"a1", a1_5},
                      {"a2", other_5},
                      {"a3", x.beamEnd},
                      {"b1", x.edge},
                      {"b2", x.edge},
                      {"b3", columnEnd}},
                     {"a1 + a2 ", 2}, {"b1+b2", 2});

        // The ".a" form of 4.2 adds a row along the column. The new b2 expects x.end whatever the
        // sign of the load, while the actual end moves to b4 and still follows the load.
        ExpectLayout("4.2.a", in, p,
                     {{"a1", a1_4},
                      {"a2", other_4},
                      {"a3", x.beamEnd},
                      {"b1", x.edge},
                      {"b2", x.end},
                      {"b3", x.edge},
                      {"b4", columnEnd}},
                     {"a1 + a2  ", 2}, {"b1+b2+b3", 3});
        ExpectLayout("5.2.a", in, p,
                     {{"a1", a1_5},
                      {"a2", other_5},
                      {"a3", x.beamEnd},
                      {"b1", x.edge},
                      {"b2", x.end},
                      {"b3", x.edge},
                      {"b4", columnEnd}},
                     {"a1 + a2 ", 2}, {"b1+b2+b3", 3});

        // The ".b" form adds its row across the beam instead. The inner a2 takes the spacing
        // chosen by the user, which pushes the second edge to a3 and the beam end to a4; the
        // column keeps the three rows of 4.1.
        ExpectLayout("4.2.b", in, p,
                     {{"a1", a1_4},
                      {"a2", x.user},
                      {"a3", other_4},
                      {"a4", x.beamEnd},
                      {"b1", x.edge},
                      {"b2", x.edge},
                      {"b3", columnEnd}},
                     {"a1 + a2 +a3 ", 3}, {"b1+b2", 2});
        ExpectLayout("5.2.b", in, p,
                     {{"a1", a1_5},
                      {"a2", x.user},
                      {"a3", other_5},
                      {"a4", x.beamEnd},
                      {"b1", x.edge},
                      {"b2", x.edge},
                      {"b3", columnEnd}},
                     {"a1 + a2 + a3", 3}, {"b1+b2", 2});

        // Two inner column rows, b2 and b3, with the same expectation for both. The sum then runs
        // over four rows and leaves out b5.
        ExpectLayout("4.3.a", in, p,
                     {{"a1", a1_4},
                      {"a2", other_4},
                      {"a3", x.beamEnd},
                      {"b1", x.edge},
                      {"b2", x.end},
                      {"b3", x.end},
                      {"b4", x.edge},
                      {"b5", columnEnd}},
                     {"a1 + a2 ", 2}, {"b1+b2+b3+b4", 4});
        ExpectLayout("5.3.a", in, p,
                     {{"a1", a1_5},
                      {"a2", other_5},
                      {"a3", x.beamEnd},
                      {"b1", x.edge},
                      {"b2", x.end},
                      {"b3", x.end},
                      {"b4", x.edge},
                      {"b5", columnEnd}},
                     {"a1 + a2  ", 2}, {"b1+b2+b3+b4", 4});

        // Two inner beam rows, both at the user's spacing, so the second edge is row 4. That is
        // the number the Beam tables further down give as otherEdge for 4.3.b and 5.3.b.
        ExpectLayout("4.3.b", in, p,
                     {{"a1", a1_4},
                      {"a2", x.user},
                      {"a3", x.user},
                      {"a4", other_4},
                      {"a5", x.beamEnd},
                      {"b1", x.edge},
                      {"b2", x.edge},
                      {"b3", columnEnd}},
                     {"a1 + a2 +a3 + a4 ", 4}, {"b1+b2", 2});
        ExpectLayout("5.3.b", in, p,
                     {{"a1", a1_5},
                      {"a2", x.user},
                      {"a3", x.user},
                      {"a4", other_5},
                      {"a5", x.beamEnd},
                      {"b1", x.edge},
                      {"b2", x.edge},
                      {"b3", columnEnd}},
                     {"a1 + a2 +a3 + a4 ", 4}, {"b1+b2", 2});

        // One inner row in each direction: the a rows of 4.2.b together with the b rows of 4.2.a.
        ExpectLayout("4.4. ", in, p,
                     {{"a1", a1_4},
                      {"a2", x.user},
                      {"a3", other_4},
                      {"a4", x.beamEnd},
                      {"b1", x.edge},
                      {"b2", x.end},
                      {"b3", x.edge},
                      {"b4", columnEnd}},
                     {"a1 + a2 +a3 ", 3}, {"b1+b2+b3", 3});
        ExpectLayout("5.4. ", in, p,
                     {{"a1", a1_5},
                      {"a2", x.user},
                      {"a3", other_5},
                      {"a4", x.beamEnd},
                      {"b1", x.edge},
                      {"b2", x.end},
                      {"b3", x.edge},
                      {"b4", columnEnd}},
                     {"a1 + a2 +a3 ", 3}, {"b1+b2+b3", 3});

        // Combines the a rows of 4.2.b with the b rows of 4.3.a, giving the longest b table here,
        // five rows.
        ExpectLayout("4.6.a", in, p,
                     {{"a1", a1_4},
                      {"a2", x.user},
                      {"a3", other_4},
                      {"a4", x.beamEnd},
                      {"b1", x.edge},
                      {"b2", x.end},
                      {"b3", x.end},
                      {"b4", x.edge},
                      {"b5", columnEnd}},
                     {"a1 + a2 +a3 ", 3}, {"b1+b2+b3+b4", 4});
        ExpectLayout("5.6.a", in, p,
                     {{"a1", a1_5},
                      {"a2", x.user},
                      {"a3", other_5},
                      {"a4", x.beamEnd},
                      {"b1", x.edge},
                      {"b2", x.end},
                      {"b3", x.end},
                      {"b4", x.edge},
                      {"b5", columnEnd}},
                     {"a1 + a2 +a3 ", 3}, {"b1+b2+b3+b4", 4});

        // The counterpart of 4.6.a: two inner rows across the beam and one along the column.
        ExpectLayout("4.6.b", in, p,
                     {{"a1", a1_4},
                      {"a2", x.user},
                      {"a3", x.user},
                      {"a4", other_4},
                      {"a5", x.beamEnd},
                      {"b1", x.edge},
                      {"b2", x.end},
                      {"b3", x.edge},
                      {"b4", columnEnd}},
                     {"a1 + a2 +a3 + a4 ", 4}, {"b1+b2+b3", 3});
        ExpectLayout("5.6.b", in, p,
                     {{"a1", a1_5},
                      {"a2", x.user},
                      {"a3", x.user},
                      {"a4", other_5},
                      {"a5", x.beamEnd},
                      {"b1", x.edge},
                      {"b2", x.end},
                      {"b3", x.edge},
                      {"b4", columnEnd}},
                     {"a1 + a2 +a3 + a4 ", 4}, {"b1+b2+b3", 3});
    }
}

// A load of exactly 0 loads neither edge of the beam and takes the tension end of the column.
TEST(SpacingType4And5, ZeroLoadLoadsNeitherBeamEdge) {
    // The numbers expected below fix what these inputs hold: 3 d = 48 means d = 16, and 0.6 D = 45
    // means D = 75.
    const Standard x;
    // The second number must be the row of the beam's second edge. An inner row's index would
    // compare a user spacing with the 3 d edge value.
    const Beam beams[] = {
        {"4.1. ", 2}, {"4.2.a", 2}, {"4.2.b", 3}, {"4.3.a", 2}, {"4.3.b", 4}, {"4.4. ", 3},
        {"4.6.a", 3}, {"4.6.b", 4}, {"5.1. ", 2}, {"5.2.a", 2}, {"5.2.b", 3}, {"5.3.a", 2},
        {"5.3.b", 4}, {"5.4. ", 3}, {"5.6.a", 3}, {"5.6.b", 4},
    };
    for (const Beam& b : beams) {
        // Names the layout in any failure below, since the row messages carry only "a" or "b" and
        // an index.
        SCOPED_TRACE(std::string(b.label));
        // The result is held in a local because z refers into it and is read until the end of the
        // loop body.
        auto zero = RunLayout(b.label, x.in, 0);
        auto tension = RunLayout(b.label, x.in, -10);
        const auto& z = zero->Spacing;
        // Both edges expect the unloaded values. Under tension or compression one of them would
        // hold 4 d = 64 and 0.8 D = 60.
        for (int row : {1, b.otherEdge}) {
            EXPECT_FLOAT_EQ(z.SpacingValueA[row], 48) << "a" << row;
            EXPECT_EQ(z.SpacingFormulaA[row], "3 x d") << "a" << row;
            EXPECT_FLOAT_EQ(z.ConnectorSpacingValueA[row], 45) << "a" << row;
            EXPECT_EQ(z.ConnectorSpacingFormulaA[row], "D x 0.6") << "a" << row;
        }
        // Member 2 as under tension, with its loaded end.
        for (int k = 1; k <= 6; ++k) {
            // Runs to 6 although no layout here has more than five b rows, so rows beyond the
            // layout's own must agree between the two runs as well. Exact comparison is possible
            // because both sides come from the same calculation.
            EXPECT_EQ(z.SpacingValueB[k], tension->Spacing.SpacingValueB[k]) << "b" << k;
            EXPECT_EQ(z.SpacingFormulaB[k], tension->Spacing.SpacingFormulaB[k]) << "b" << k;
            EXPECT_EQ(z.ConnectorSpacingFormulaB[k], tension->Spacing.ConnectorSpacingFormulaB[k])
                << "b" << k;
        }
        EXPECT_EQ(z.bSumValue245, tension->Spacing.bSumValue245);
        // The loaded edge's 4 d of tension becomes 3 d in the beam's sum.
        EXPECT_FLOAT_EQ(z.aSumValue245, tension->Spacing.aSumValue245 - 16);
        // The same step for connectors: the loaded edge falls from 0.8 D = 60 to 0.6 D = 45, which
        // is the 15 taken off.
        EXPECT_FLOAT_EQ(z.ConnectorASumValue245, tension->Spacing.ConnectorASumValue245 - 15);
    }
}

// Takes the run at angle 0 as the reference and compares runs at other angles with it, for
// compression, zero and tension. It needs no expected numbers, so it stays valid when a spacing
// rule changes, as long as the rule ignores the angle.
TEST(SpacingType4And5, TheAngleChangesNothing) {
    for (std::string_view label : {"4.1. ", "4.2.a", "4.2.b", "4.3.a", "4.3.b", "4.4. ", "4.6.a", "4.6.b",
                                   "5.1. ", "5.2.a", "5.2.b", "5.3.a", "5.3.b", "5.4. ", "5.6.a", "5.6.b"})
        for (float p : {10.0f, 0.0f, -10.0f}) {
            auto at0 = RunLayout(label, {20, 95, 0, 2}, p);
            // An oblique angle, the right angle and one beyond it, so a rule depending on the
            // sine, the cosine or the cosine's sign would show up.
            for (float alpha : {25.0f, 90.0f, 140.0f}) {
                auto other = RunLayout(label, {20, 95, alpha, 2}, p);
                EXPECT_TRUE(SameSet(at0->Spacing, other->Spacing)) << label << " alpha " << alpha;
            }
        }
}

// Spells out values and texts as literals instead of taking them from the shared cells, so an
// error in those cells cannot hide here.
TEST(SpacingType4, WorkedExamples) {
    // In order: d, D, the angle and the index of the user's spacing. Index 0 gives 5 d, 1 gives 6
    // d and 2 gives 7 d, as the expected texts in this file show.
    const Inputs in{20, 62, 25, 0};
    // 4.4 under compression: the chosen 5 d = 100 exceeds 1.5 D = 93, so connectors take it too.
    ExpectLayout("4.4. ", in, 10,
                 {{"a1", {80, "4 x d", 49.6, "D x 0.8"}},
                  {"a2", {100, "5 x d", 100, "5 x d"}},
                  {"a3", {60, "3 x d", 37.2, "D x 0.6"}},
                  {"a4", {140, "7 x d", 93, "D x 1.5 "}},
                  {"b1", {60, "3 x d", 37.2, "D x 0.6"}},
                  {"b2", {80, "4 x d", 74.4, "D x 1.2"}},
                  {"b3", {60, "3 x d", 37.2, "D x 0.6"}},
                  {"b4", {80, "4 x d", 74.4, "D x 1.2"}}},
                 {"a1 + a2 +a3 ", 3}, {"b1+b2+b3", 3});
    struct Sums {
        // Expected sums for one load: a and b for bolts, ac and bc for connectors.
        float loadP, a, ac, b, bc;
    };
    // For compression a is 80 + 100 + 60 = 240 and ac is 49.6 + 100 + 37.2 = 186.8. Tension
    // exchanges the first and last terms and keeps the sums. Zero has 3 d at both edges: 60 + 100
    // + 60 = 220 and 37.2 + 100 + 37.2 = 174.4. The b sums stay at 200 and 148.8 because the load
    // changes only b4, which is not summed.
    for (const Sums& c : {Sums{10, 240, 186.8f, 200, 148.8f}, Sums{-10, 240, 186.8f, 200, 148.8f},
                          Sums{0, 220, 174.4f, 200, 148.8f}}) {
        auto g = RunLayout("4.4. ", in, c.loadP);
        const auto& s = g->Spacing;
        // The connector terms are decimal fractions that binary floats cannot hold exactly, hence
        // a tolerance instead of equality.
        EXPECT_NEAR(s.aSumValue245, c.a, 1e-3) << c.loadP;
        EXPECT_NEAR(s.ConnectorASumValue245, c.ac, 1e-3) << c.loadP;
        EXPECT_NEAR(s.bSumValue245, c.b, 1e-3) << c.loadP;
        EXPECT_NEAR(s.ConnectorBSumValue245, c.bc, 1e-3) << c.loadP;
    }
    // Under tension the other edge is loaded and the column end is the loaded end.
    ExpectLayout("4.4. ", in, -10,
                 {{"a1", {60, "3 x d", 37.2, "D x 0.6"}},
                  {"a2", {100, "5 x d", 100, "5 x d"}},
                  {"a3", {80, "4 x d", 49.6, "D x 0.8"}},
                  {"a4", {140, "7 x d", 93, "D x 1.5 "}},
                  {"b1", {60, "3 x d", 37.2, "D x 0.6"}},
                  {"b2", {80, "4 x d", 74.4, "D x 1.2"}},
                  {"b3", {60, "3 x d", 37.2, "D x 0.6"}},
                  {"b4", {140, "7 x d", 124, "D x 2"}}},
                 {"a1 + a2 +a3 ", 3}, {"b1+b2+b3", 3});

    // 4.2.b, d = 24, D = 117, 7 d: 1.5 D = 175.5 is the larger for connectors; the beam end has
    // the same numbers with its own texts.
    auto g = RunLayout("4.2.b", {24, 117, 25, 2}, 10);
    const auto& s = g->Spacing;
    EXPECT_FLOAT_EQ(s.SpacingValueA[2], 168);
    EXPECT_EQ(s.SpacingFormulaA[2], "7 x d");
    EXPECT_FLOAT_EQ(s.ConnectorSpacingValueA[2], 175.5);
    // No blank after 1.5 here, but one in the beam end's text below. The two rows have equal
    // numbers, so the text alone shows which rule filled the row.
    EXPECT_EQ(s.ConnectorSpacingFormulaA[2], "D x 1.5");
    EXPECT_FLOAT_EQ(s.SpacingValueA[4], 168);
    EXPECT_EQ(s.SpacingFormulaA[4], "7 x d");
    // The beam end takes 1.5 D for connectors even where 7 d is larger: with d = 20 and D = 62
    // above it is 93, not 140. Row 2 takes the larger of the two.
    EXPECT_FLOAT_EQ(s.ConnectorSpacingValueA[4], 175.5);
    EXPECT_EQ(s.ConnectorSpacingFormulaA[4], "D x 1.5 ");
}

// Repeats the worked numbers for a standing column, one layout per load direction, so both
// positions of the loaded edge are covered.
TEST(SpacingType5, WorkedExamples) {
    // 5.4 under compression: a3 is the loaded edge, member 2 as in 4.4.
    ExpectLayout("5.4. ", {20, 62, 25, 0}, 10,
                 {{"a1", {60, "3 x d", 37.2, "D x 0.6"}},
                  {"a2", {100, "5 x d", 100, "5 x d"}},
                  {"a3", {80, "4 x d", 49.6, "D x 0.8"}},
                  {"a4", {140, "7 x d", 93, "D x 1.5 "}},
                  {"b1", {60, "3 x d", 37.2, "D x 0.6"}},
                  {"b2", {80, "4 x d", 74.4, "D x 1.2"}},
                  {"b3", {60, "3 x d", 37.2, "D x 0.6"}},
                  {"b4", {80, "4 x d", 74.4, "D x 1.2"}}},
                 {"a1 + a2 +a3 ", 3}, {"b1+b2+b3", 3});
    {
        auto g = RunLayout("5.4. ", {20, 62, 25, 0}, 10);
        // The same four sums as for 4.4, since exchanging the edges only reorders the terms: 60 +
        // 100 + 80 = 240.
        EXPECT_NEAR(g->Spacing.aSumValue245, 240, 1e-3);
        EXPECT_NEAR(g->Spacing.ConnectorASumValue245, 186.8, 1e-3);
        EXPECT_NEAR(g->Spacing.bSumValue245, 200, 1e-3);
        EXPECT_NEAR(g->Spacing.ConnectorBSumValue245, 148.8, 1e-3);
    }
    // 5.3.a under tension: a1 is the loaded edge.
    ExpectLayout("5.3.a", {20, 75, 25, 0}, -10,
                 {{"a1", {80, "4 x d", 60, "D x 0.8"}},
                  {"a2", {60, "3 x d", 45, "D x 0.6"}},
                  {"a3", {140, "7 x d", 112.5, "D x 1.5 "}},
                  {"b1", {60, "3 x d", 45, "D x 0.6"}},
                  {"b2", {80, "4 x d", 90, "D x 1.2"}},
                  {"b3", {80, "4 x d", 90, "D x 1.2"}},
                  {"b4", {60, "3 x d", 45, "D x 0.6"}},
                  {"b5", {140, "7 x d", 150, "D x 2"}}},
                 {"a1 + a2  ", 2}, {"b1+b2+b3+b4", 4});
    {
        auto g = RunLayout("5.3.a", {20, 75, 25, 0}, -10);
        // Two rows only: 80 + 60 = 140, and for connectors 60 + 45 = 105. The beam end a3 with its
        // 140 and 112.5 is not added.
        EXPECT_NEAR(g->Spacing.aSumValue245, 140, 1e-3);
        EXPECT_NEAR(g->Spacing.ConnectorASumValue245, 105, 1e-3);
    }
}

// Three bolts one above the other, d = 16, D = 62, 6 d, under tension: a hanging column (4.3.b)
// loads the beam's edge a4, a standing one (5.3.b) the edge a1. The standing column's lower
// beam edge gets 4 d as in the other type-5 layouts; the sums do not change.
TEST(SpacingType5, StandingColumnLoadsTheOtherBeamEdge) {
    // Index 1 selects 6 d, that is 96.
    const Inputs in{16, 62, 25, 1};
    const Cell user{96, "6 x d", 96, "6 x d"}; // 1.5 D = 93 is smaller
    const Cell edge{48, "3 x d", 37.2, "D x 0.6"};
    const Cell loadedEdge{64, "4 x d", 49.6, "D x 0.8"};
    const Cell beamEnd{112, "7 x d", 93, "D x 1.5 "};
    // For connectors the loaded column end is 2 D = 124, against 1.5 D = 93 at the beam end,
    // although both have 7 d = 112 for bolts.
    const Cell columnEnd{112, "7 x d", 124, "D x 2"};
    ExpectLayout("4.3.b", in, -10,
                 {{"a1", edge},
                  {"a2", user},
                  {"a3", user},
                  {"a4", loadedEdge},
                  {"a5", beamEnd},
                  {"b1", edge},
                  {"b2", edge},
                  {"b3", columnEnd}},
                 {"a1 + a2 +a3 + a4 ", 4}, {"b1+b2", 2});
    ExpectLayout("5.3.b", in, -10,
                 {{"a1", loadedEdge},
                  {"a2", user},
                  {"a3", user},
                  {"a4", edge},
                  {"a5", beamEnd},
                  {"b1", edge},
                  {"b2", edge},
                  {"b3", columnEnd}},
                 {"a1 + a2 +a3 + a4 ", 4}, {"b1+b2", 2});
    for (std::string_view label : {"4.3.b", "5.3.b"}) {
        auto g = RunLayout(label, in, -10);
        // 48 + 96 + 96 + 64 = 304, and 37.2 + 96 + 96 + 49.6 = 278.8 for connectors. Both layouts
        // share these numbers because only the place of the 64 and the 49.6 differs.
        EXPECT_NEAR(g->Spacing.aSumValue245, 304, 1e-3) << label;
        EXPECT_NEAR(g->Spacing.ConnectorASumValue245, 278.8, 1e-3) << label;
        EXPECT_NEAR(g->Spacing.bSumValue245, 96, 1e-3) << label;
        EXPECT_NEAR(g->Spacing.ConnectorBSumValue245, 74.4, 1e-3) << label;
    }
}

// In every type-5 layout the beam edge a1 takes 4 d exactly under tension, and the other edge
// row exactly under compression, as the splitting check assumes.
TEST(SpacingType5, EveryLayoutLoadsA1UnderTension) {
    // A new type 5 layout needs an entry here, with its second edge row, to be covered by this
    // rule.
    const Beam beams[] = {{"5.1. ", 2}, {"5.2.a", 2}, {"5.2.b", 3}, {"5.3.a", 2},
                          {"5.3.b", 4}, {"5.4. ", 3}, {"5.6.a", 3}, {"5.6.b", 4}};
    for (const Beam& b : beams) {
        // With d = 12 the loaded edge is 4 d = 48 and the other 3 d = 36, so a swapped pair fails
        // in both runs. The load differs in size from the other tests; only its sign should count.
        auto tension = RunLayout(b.label, {12, 48, 0, 0}, -5);
        auto compression = RunLayout(b.label, {12, 48, 0, 0}, 5);
        EXPECT_FLOAT_EQ(tension->Spacing.SpacingValueA[1], 48) << b.label;
        EXPECT_FLOAT_EQ(tension->Spacing.SpacingValueA[b.otherEdge], 36) << b.label;
        EXPECT_FLOAT_EQ(compression->Spacing.SpacingValueA[1], 36) << b.label;
        EXPECT_FLOAT_EQ(compression->Spacing.SpacingValueA[b.otherEdge], 48) << b.label;
        // 0.8 D = 38.4, so the connector value moves to the loaded edge together with the bolt
        // value.
        EXPECT_FLOAT_EQ(compression->Spacing.ConnectorSpacingValueA[b.otherEdge], 0.8f * 48) << b.label;
    }
}
