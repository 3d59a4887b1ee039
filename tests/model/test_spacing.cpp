// The spacing data set, the chosen spacing, the shared rules at their boundaries and the
// dispatch from a layout to its rules.
#include "SpacingRules.h"
#include "spacing_check.h"

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

using namespace varnok;
using namespace spacing_test;
using spacing::RowValue;
using spacing::RuleInputs;

namespace {

void Fill(SpacingDataSet& s) {
    for (int k = 1; k <= 6; ++k) {
        s.SpacingNameA[k] = s.SpacingNameB[k] = "x";
        s.SpacingFormulaA[k] = s.SpacingFormulaB[k] = "x";
        s.ConnectorSpacingFormulaA[k] = s.ConnectorSpacingFormulaB[k] = "x";
        s.SpacingValueA[k] = s.SpacingValueB[k] = 1;
        s.ConnectorSpacingValueA[k] = s.ConnectorSpacingValueB[k] = 1;
    }
    s.aSumName13 = s.bSumName13 = s.aSumName245 = s.bSumName245 = "x";
    s.aSumValue13 = s.bSumValue13 = s.aSumValue245 = s.bSumValue245 = 1;
    s.ConnectorASumValue13 = s.ConnectorBSumValue13 = s.ConnectorASumValue245 = s.ConnectorBSumValue245 = 1;
}

float F(double v) {
    return static_cast<float>(v);
}

RuleInputs With(double d, double D, double sinA, double cosA = 0, int k = 0) {
    return {d, D, sinA, cosA, k};
}

void ExpectValue(const RowValue& v, float bolt, std::string_view boltText, float connector,
                 std::string_view connectorText) {
    EXPECT_EQ(v.bolt, bolt);
    EXPECT_EQ(v.boltText, boltText);
    EXPECT_EQ(v.connector, connector);
    EXPECT_EQ(v.connectorText, connectorText);
}

} // namespace

TEST(SpacingDataSet, ClearEmptiesEveryRowAndSum) {
    auto g = std::make_unique<GlobalParameter>();
    Fill(g->Spacing);
    ClearSpacingData(*g);
    EXPECT_TRUE(SameSet(g->Spacing, SpacingDataSet{}));
}

TEST(SpacingDataSet, ChosenSpacingAsMultipleOfD) {
    const char* texts[] = {"5 x d",  "6 x d",  "7 x d",  "8 x d",  "9 x d",  "10 x d", "11 x d", "12 x d",
                           "13 x d", "14 x d", "15 x d", "16 x d", "17 x d", "18 x d", "19 x d", "20 x d"};
    for (int k = 0; k <= 15; ++k) {
        float value = -1;
        SpacingText text = "old";
        GetSpacingMultipleOfD(16, k, value, text);
        EXPECT_EQ(value, 16.0f * (5 + k)) << k;
        EXPECT_EQ(text, texts[k]) << k;
    }
    for (int k : {-1, 16, 100, -32768}) {
        float value = -1;
        SpacingText text = "old";
        GetSpacingMultipleOfD(16, k, value, text);
        EXPECT_EQ(value, -1) << k;
        EXPECT_EQ(text, "old") << k;
    }
}

// d = 16, D = 62, alpha = 30: sin(30 / 57.297) is slightly below 0.5.
TEST(SpacingRules, WorkedValues) {
    auto g = std::make_unique<GlobalParameter>();
    g->d = 16;
    g->ConnectorDiameter = 62;
    g->Alpha = 30;
    g->SpacingIndex = 4;
    const RuleInputs in = spacing::ReadRuleInputs(*g);
    EXPECT_LT(in.sinA, 0.5);
    EXPECT_DOUBLE_EQ(in.sinA, std::sin(30 / 57.297));

    ExpectValue(spacing::UnloadedEdge(in, "3 x d"), 48, "3 x d", F(0.6 * 62), "D x 0.6");
    ExpectValue(spacing::UnloadedEnd(in, "4 x d"), 64, "4 x d", F(1.2 * 62), "D x 1.2");
    ExpectValue(spacing::LoadedEnd(in), 112, "7 x d", 124, "D x 2");
    const RowValue edge = spacing::LoadedEdge(in, "(2+2xSin alpha) x d", "3 x d");
    EXPECT_EQ(edge.bolt, 48);
    EXPECT_EQ(edge.boltText, "3 x d");
    EXPECT_NEAR(edge.connector, 43.4, 0.01);
    EXPECT_EQ(edge.connectorText, "Dx(0.6+0.2xSin alpha)");
    const RowValue along = spacing::AlongGrain(in);
    EXPECT_NEAR(along.bolt, 77.86, 0.005);
    EXPECT_EQ(along.boltText, "(4+Cos alpha) x d");
    EXPECT_NEAR(along.connector, 90.51, 0.005);
    EXPECT_EQ(along.connectorText, "D x(1.2+0.3xCos alpha)");
    ExpectValue(spacing::UserSpacing(in), 144, "9 x d", 144, "9 x d");
    ExpectValue(spacing::LoadedEdge90(in), 64, "4 x d", F(0.8 * 62), "D x 0.8");
    ExpectValue(spacing::UnloadedEnd90(in), 112, "7 x d", 93, "D x 1.5 ");
}

TEST(SpacingRules, LoadedEndFloorOf80mm) {
    struct Case {
        double d;
        float bolt;
        const char* text;
    };
    const Case cases[] = {
        {11, 80, "80 mm"},       // 7 d = 77 < 80
        {80.0 / 7, 80, "80 mm"}, // a tie gives the floor's text
        {11.5, 80.5f, "7 x d"},  // just above
        {12, 84, "7 x d"},       // the smallest bolt of the system
        {24, 168, "7 x d"},
    };
    for (const Case& c : cases) {
        const RowValue v = spacing::LoadedEnd(With(c.d, 62, 0.5));
        EXPECT_EQ(v.bolt, c.bolt) << c.d;
        EXPECT_EQ(v.boltText, c.text) << c.d;
        EXPECT_EQ(v.connector, 124) << c.d;
    }
}

TEST(SpacingRules, LoadedEdgeTakesTheAngleOnlyAbove3d) {
    // (2 + 2 sin a) d against 3 d: sin a = 0.5 is an exact tie, which keeps 3 d.
    const RowValue tie = spacing::LoadedEdge(With(16, 62, 0.5), "angle", "3d");
    ExpectValue(tie, 48, "3d", F((0.6 + 0.1) * 62), "Dx(0.6+0.2xSin alpha)");
    const RowValue above = spacing::LoadedEdge(With(16, 62, 0.500001), "angle", "3d");
    EXPECT_GT(above.bolt, 48.0f);
    EXPECT_EQ(above.boltText, "angle");
    // The connector value has no floor: at sin a = 0 it is 0.6 D, equal to the unloaded edge.
    const RowValue flat = spacing::LoadedEdge(With(16, 62, 0), "angle", "3 x d");
    ExpectValue(flat, 48, "3 x d", F(0.6 * 62), "Dx(0.6+0.2xSin alpha)");

    // Through a layout: at exactly 30 degrees the division by 57.297 keeps 3 d; just above, the
    // angle rule takes over; at 90 degrees it is 4 d.
    struct Case {
        float alpha;
        double bolt;
        const char* text;
    };
    const Case cases[] = {
        {0, 48, "3 x d"},
        {30, 48, "3 x d"},
        {30.01f, (2 + 2 * std::sin(30.01f / 57.297)) * 16, "(2 + 2 x Sin alpha) x d"},
        {90, 64, "(2 + 2 x Sin alpha) x d"},
    };
    for (const Case& c : cases) {
        auto g = RunLayout("2.1. ", {16, 62, c.alpha, 0}, 10);
        EXPECT_NEAR(g->Spacing.SpacingValueA[1], c.bolt, 1e-4) << c.alpha;
        EXPECT_EQ(g->Spacing.SpacingFormulaA[1], c.text) << c.alpha;
    }
}

TEST(SpacingRules, SpacingAlongTheGrainKeepsTheSignOfCos) {
    struct Case {
        float alpha;
        double bolt, connector; // in d and D
    };
    const Case cases[] = {
        {0, 5, 1.5},
        {90, 4 + std::cos(90 / 57.297), 1.2 + 0.3 * std::cos(90 / 57.297)},
        {120, 4 + std::cos(120 / 57.297), 1.2 + 0.3 * std::cos(120 / 57.297)},
    };
    for (const Case& c : cases) {
        auto g = RunLayout("1.2.a", {20, 62, c.alpha, 0}, 10);
        EXPECT_NEAR(g->Spacing.SpacingValueB[3], c.bolt * 20, 1e-4) << c.alpha;
        EXPECT_NEAR(g->Spacing.ConnectorSpacingValueB[3], c.connector * 62, 1e-4) << c.alpha;
    }
    // cos(90 / 57.297) is about 3e-5, so at 90 degrees the value stays a little above 4 d;
    // above 90 degrees it falls below (about 3.5 d at 120).
    auto at90 = RunLayout("1.2.a", {20, 62, 90, 0}, 10);
    EXPECT_GT(at90->Spacing.SpacingValueB[3], 80.0f);
    auto at120 = RunLayout("1.2.a", {20, 62, 120, 0}, 10);
    EXPECT_NEAR(at120->Spacing.SpacingValueB[3], 3.5 * 20, 0.01);
    // At alpha = 0 the projection of that spacing vanishes and a2 keeps 4 d and 1.2 D.
    auto at0 = RunLayout("1.2.a", {20, 62, 0, 0}, 10);
    EXPECT_EQ(at0->Spacing.SpacingValueA[2], 80);
    EXPECT_EQ(at0->Spacing.SpacingFormulaA[2], "4 x d");
    EXPECT_EQ(at0->Spacing.ConnectorSpacingValueA[2], F(1.2 * 62));
    EXPECT_EQ(at0->Spacing.ConnectorSpacingFormulaA[2], "D x 1.2");
}

TEST(SpacingRules, ChosenSpacingForConnectors) {
    struct Case {
        double d, D;
        int k;
        float bolt;
        const char* boltText;
        float connector;
        const char* connectorText;
    };
    const Case cases[] = {
        {12, 48, 0, 60, "5 x d", 72, "D x 1.5"}, // D50 counts as 48 mm: 1.5 D = 72 > 60
        {12, 48, 1, 72, "6 x d", 72, "6 x d"},   // a tie gives the bolt spacing and its text
        {12, 48, 2, 84, "7 x d", 84, "7 x d"},
        {16, 62, 4, 144, "9 x d", 144, "9 x d"},
        {24, 117, 2, 168, "7 x d", 175.5, "D x 1.5"},
        {16, 62, -1, 0, "", 93, "D x 1.5"}, // an index outside the list: bolt row as cleared
        {16, 62, 16, 0, "", 93, "D x 1.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "d " << c.d << " D " << c.D << " k " << c.k);
        ExpectValue(spacing::UserSpacing(With(c.d, c.D, 0.5, 0, c.k)), c.bolt, c.boltText, c.connector,
                    c.connectorText);
    }
    // Through a layout, the user row of 1.2.b with an index outside 0 to 15.
    auto g = RunLayout("1.2.b", {16, 62, 60, 20}, 10);
    EXPECT_EQ(g->Spacing.SpacingValueA[3], 0);
    EXPECT_EQ(g->Spacing.SpacingFormulaA[3], "");
    EXPECT_EQ(g->Spacing.ConnectorSpacingValueA[3], 93);
    EXPECT_EQ(g->Spacing.ConnectorSpacingFormulaA[3], "D x 1.5");
    EXPECT_EQ(g->Spacing.SpacingNameA[3], "a3");
    // Its projection b2 then compares 4 d with 0 and 1.2 D with 93 sin a.
    EXPECT_EQ(g->Spacing.SpacingValueB[2], 64);
    EXPECT_EQ(g->Spacing.SpacingFormulaB[2], "4 x d");
    EXPECT_NEAR(g->Spacing.ConnectorSpacingValueB[2], 93 * std::sin(60 / 57.297), 1e-4);
    EXPECT_EQ(g->Spacing.ConnectorSpacingFormulaB[2], "a3 x Sin alpha ");
}

TEST(SpacingRules, ProjectionTieBreaks) {
    // 60 sin a = 48 = 4 d for d = 12 and sin a = 0.8, and 75 sin a = 60 = 1.2 D for D = 50: exact
    // ties for both fasteners.
    const RuleInputs in = With(12, 50, 0.8);
    const RowValue x{60, "x", 75, "xc"};
    ExpectValue(spacing::Projection(in, x, "4 x d", "proj", "projc", spacing::Tie::KeepFloor), 48, "4 x d",
                60, "D x 1.2");
    ExpectValue(spacing::Projection(in, x, "4d", "proj", "projc", spacing::Tie::TakeProjection), 48, "proj",
                60, "projc");
    // Each fastener is decided on its own values.
    const RowValue mixed{61, "x", 74, "xc"};
    ExpectValue(spacing::Projection(in, mixed, "4 x d", "proj", "projc", spacing::Tie::KeepFloor),
                F(61 * 0.8), "proj", 60, "D x 1.2");
}

TEST(SpacingRules, AngledEndOfType3) {
    // (1 + 6 sin t) d against 4 d: sin t = 0.5 ties and keeps 4 d.
    ExpectValue(spacing::AngledEnd(With(16, 62, 0.5), spacing::Theta::Alpha), 64, "4d", F((0.9 + 0.3) * 62),
                "D x (0.9+0.6xSin alpha)");
    const RowValue above = spacing::AngledEnd(With(16, 62, 0.500001), spacing::Theta::Alpha);
    EXPECT_GT(above.bolt, 64.0f);
    EXPECT_EQ(above.boltText, "(1+6 x Sin alpha) x d");
    // With t = 0 the angle is not read: always 4 d and 0.9 D.
    ExpectValue(spacing::AngledEnd(With(16, 62, 1), spacing::Theta::Zero), 64, "4d", F(0.9 * 62),
                "D x (0.9+0.6xSin 0)");
}

// 4.3.b and 5.3.b run one procedure; they differ only where the column stands, which exchanges
// the two edge rows of the beam.
TEST(SpacingDispatch, SharedProcedureDiffersOnlyWhereTheColumnStands) {
    auto hanging = RunLayout("4.3.b", {20, 75, 50, 3}, 10);
    auto standing = RunLayout("5.3.b", {20, 75, 50, 3}, 10);
    EXPECT_EQ(hanging->Spacing.SpacingValueA[1], standing->Spacing.SpacingValueA[4]);
    EXPECT_EQ(hanging->Spacing.SpacingValueA[4], standing->Spacing.SpacingValueA[1]);
    EXPECT_EQ(hanging->Spacing.aSumName245, standing->Spacing.aSumName245);
}

TEST(SpacingDispatch, IndexOutsideTheLayoutsDoesNothing) {
    for (int index : {-1, 35, 1000, -1000}) {
        auto g = Prepared({16, 62, 30, 0}, 10);
        Fill(g->Spacing);
        const SpacingDataSet before = g->Spacing;
        CalcSpacingData(*g, index);
        EXPECT_TRUE(SameSet(g->Spacing, before)) << index;
    }
}

// Each procedure writes only the rows and sums of its layout: run over a set that another
// layout has filled, it leaves that layout's other rows as they were.
TEST(SpacingDispatch, RulesOverwriteOnlyTheirOwnRows) {
    auto g = Prepared({16, 62, 30, 0}, 10);
    CalcSpacingData(*g, FindLayoutByLabel("1.6. "));
    CalcSpacingData(*g, FindLayoutByLabel("4.1. "));
    EXPECT_EQ(g->Spacing.SpacingNameA[6], "a6");
    EXPECT_EQ(g->Spacing.aSumName13, "a1+a2+a3+a4");
    EXPECT_EQ(g->Spacing.aSumName245, "a1 + a2  ");
    EXPECT_EQ(g->Spacing.SpacingFormulaA[3], "7 x d");
    EXPECT_EQ(g->Spacing.ConnectorSpacingFormulaA[3], "D x 1.5 ");
}

// The rows of every layout are exactly the distances that its bolt-pattern figure names:
// first those across the member, then those along it.
TEST(SpacingDispatch, RowNamesAreThoseOfTheBoltPatternFigures) {
    struct Figure {
        std::string_view label;
        const char* member1; // across | along
        const char* member2;
    };
    const Figure figures[] = {
        {"1.1. ", "a1 a2 | a3", "b1 b2 | b3"},
        {"1.2.a", "a1 a2 a3 | a4", "b1 b2 | b3 b4"},
        {"1.2.b", "a1 a2 | a3 a4", "b1 b2 b3 | b4"},
        {"1.3.a", "a1 a2 a3 a4 | a5", "b1 b2 | b3 b4 b5"},
        {"1.3.b", "a1 a2 | a3 a4 a5", "b1 b2 b3 b4 | b5"},
        {"1.4. ", "a1 a2 a3 | a4 a5", "b1 b2 b3 | b4 b5"},
        {"1.6. ", "a1 a2 a3 a4 | a5 a6", "b1 b2 b3 | b4 b5 b6"},
        {"2.1. ", "a1 a2 |", "b1 b2 | b3"},
        {"2.2. ", "a1 a2 a3 |", "b1 b2 | b3 b4"},
        {"2.3. ", "a1 a2 a3 a4 |", "b1 b2 | b3 b4 b5"},
        {"2.4. ", "a1 a2 a3 | a4", "b1 b2 b3 | b4 b5"},
        {"2.6. ", "a1 a2 a3 a4 | a5", "b1 b2 b3 | b4 b5 b6"},
        {"3.1. ", "a1 a2 |", "b1 b2 | b3"},
        {"3.2.a", "a1 a2 | a3", "b1 b2 b3 | b4"},
        {"3.2.b", "a1 a2 a3 |", "b1 b2 | b3 b4"},
        {"3.3.a", "a1 a2 | a3 a4", "b1 b2 b3 b4 | b5"},
        {"3.3.b", "a1 a2 a3 a4 |", "b1 b2 | b3 b4 b5"},
        {"3.4. ", "a1 a2 a3 | a4", "b1 b2 b3 | b4 b5"},
        {"3.6. ", "a1 a2 a3 a4 | a5", "b1 b2 b3 | b4 b5 b6"},
        {"4.1. ", "a1 a2 | a3", "b1 b2 | b3"},
        {"4.2.a", "a1 a2 | a3", "b1 b2 b3 | b4"},
        {"4.2.b", "a1 a2 a3 | a4", "b1 b2 | b3"},
        {"4.3.a", "a1 a2 | a3", "b1 b2 b3 b4 | b5"},
        {"4.3.b", "a1 a2 a3 a4 | a5", "b1 b2 | b3"},
        {"4.4. ", "a1 a2 a3 | a4", "b1 b2 b3 | b4"},
        {"4.6.a", "a1 a2 a3 | a4", "b1 b2 b3 b4 | b5"},
        {"4.6.b", "a1 a2 a3 a4 | a5", "b1 b2 b3 | b4"},
        {"5.1. ", "a1 a2 | a3", "b1 b2 | b3"},
        {"5.2.a", "a1 a2 | a3", "b1 b2 b3 | b4"},
        {"5.2.b", "a1 a2 a3 | a4", "b1 b2 | b3"},
        {"5.3.a", "a1 a2 | a3", "b1 b2 b3 b4 | b5"},
        {"5.3.b", "a1 a2 a3 a4 | a5", "b1 b2 | b3"},
        {"5.4. ", "a1 a2 a3 | a4", "b1 b2 b3 | b4"},
        {"5.6.a", "a1 a2 a3 | a4", "b1 b2 b3 b4 | b5"},
        {"5.6.b", "a1 a2 a3 a4 | a5", "b1 b2 b3 | b4"},
    };
    ASSERT_EQ(std::size(figures), kLayouts.size());
    auto names = [](const char* figure) {
        std::vector<std::string> out;
        std::istringstream words(figure);
        for (std::string w; words >> w;)
            if (w != "|") out.push_back(w);
        return out;
    };
    for (const Figure& f : figures)
        for (float p : {10.0f, -10.0f}) {
            SCOPED_TRACE(::testing::Message() << f.label << " P = " << p);
            auto g = RunLayout(f.label, {16, 62, 45, 2}, p);
            const auto& s = g->Spacing;
            std::vector<std::string> a, b;
            for (int k = 1; k <= 6; ++k) {
                if (!s.SpacingNameA[k].empty()) a.emplace_back(s.SpacingNameA[k]);
                if (!s.SpacingNameB[k].empty()) b.emplace_back(s.SpacingNameB[k]);
            }
            EXPECT_EQ(a, names(f.member1));
            EXPECT_EQ(b, names(f.member2));
            // A named row has both fasteners filled in.
            for (int k = 1; k <= 6; ++k) {
                EXPECT_EQ(s.SpacingNameA[k].empty(),
                          s.SpacingValueA[k] == 0 && s.ConnectorSpacingValueA[k] == 0);
                EXPECT_EQ(s.SpacingNameB[k].empty(),
                          s.SpacingValueB[k] == 0 && s.ConnectorSpacingValueB[k] == 0);
            }
        }
}

// At an angle where the projection equals its floor exactly (d = 12, D = 48, computed
// independently in float): projections of the spacing along the grain keep the floor, those of
// the chosen spacing take the projection.
TEST(SpacingRules, ProjectionTieBreakOfEveryLayout) {
    // (4 + cos a) d sin a = 4 d and (1.2 + 0.3 cos a) D sin a = 1.2 D, both rounded to float.
    constexpr float kAlongTie = 64.55843353271484f;
    // 5 d sin a = 4 d and 1.5 D sin a = 1.2 D, both rounded to float.
    constexpr float kChosenTie = 53.13123321533203f;
    struct Case {
        std::string_view label;
        char member;
        int row;
        float alpha;
        std::string_view boltText, connectorText;
    };
    const Case cases[] = {
        {"1.2.a", 'a', 2, kAlongTie, "4 x d", "D x 1.2"},
        {"1.3.a", 'a', 2, kAlongTie, "4 x d", "D x 1.2"},
        {"1.4. ", 'a', 2, kAlongTie, "4 x d", "D x 1.2"},
        {"1.6. ", 'a', 2, kAlongTie, "4 x d", "D x 1.2"},
        {"2.4. ", 'b', 2, kAlongTie, "4 x d", "D x 1.2"},
        {"2.6. ", 'b', 2, kAlongTie, "4 x d", "D x 1.2"},
        {"3.2.a", 'b', 2, kAlongTie, "4d", "D x 1.2"},
        {"3.3.a", 'b', 2, kAlongTie, "4d", "D x 1.2"},
        {"3.4. ", 'b', 2, kAlongTie, "4 x d", "D x 1.2"},
        {"3.6. ", 'b', 2, kAlongTie, "4 x d", "D x 1.2"},
        {"1.2.b", 'b', 2, kChosenTie, "a3 x Sin alpha ", "a3 x Sin alpha "},
        {"1.3.b", 'b', 2, kChosenTie, "a3 x Sin alpha ", "a3 x Sin alpha "},
        {"1.4. ", 'b', 2, kChosenTie, "a4 x Sin alpha ", "a4 x Sin alpha "},
        {"1.6. ", 'b', 2, kChosenTie, "a5 x Sin alpha ", "a5 x Sin alpha "},
        {"2.2. ", 'a', 2, kChosenTie, "b3 x sin alpha ", "b3 x Sin alpha "},
        {"2.3. ", 'a', 2, kChosenTie, "b4 x sin alpha ", "b4 x Sin alpha "},
        {"2.4. ", 'a', 2, kChosenTie, "b4 x sin alpha ", "b4 x Sin alpha "},
        {"2.6. ", 'a', 2, kChosenTie, "b5 x sin alpha ", "b5 x Sin alpha "},
        {"3.2.b", 'a', 2, kChosenTie, "b3 x Sin alpha ", "b3 x Sin alpha "},
        {"3.3.b", 'a', 2, kChosenTie, "b3 x Sin alpha ", "b3 x Sin alpha "},
        {"3.4. ", 'a', 2, kChosenTie, "b4 x Sin alpha ", "b4 x Sin alpha "},
        {"3.6. ", 'a', 2, kChosenTie, "b5 x Sin alpha ", "b5 x Sin alpha "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.label << " " << c.member << c.row);
        auto g = RunLayout(c.label, {12, 48, c.alpha, 0}, 10);
        const auto& s = g->Spacing;
        const bool a = c.member == 'a';
        EXPECT_EQ(a ? s.SpacingValueA[c.row] : s.SpacingValueB[c.row], 48);
        EXPECT_EQ(a ? s.SpacingFormulaA[c.row] : s.SpacingFormulaB[c.row], c.boltText);
        EXPECT_EQ(a ? s.ConnectorSpacingValueA[c.row] : s.ConnectorSpacingValueB[c.row], F(1.2 * 48));
        EXPECT_EQ(a ? s.ConnectorSpacingFormulaA[c.row] : s.ConnectorSpacingFormulaB[c.row], c.connectorText);
    }
}
