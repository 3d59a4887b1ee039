/*
 * Checks the stages from a connection layout to its splitting utilisation: the spacing and bolt
 * counts a layout label stands for, the effective bolt numbers, the member section and edge depth
 * to use, and the splitting check itself. Results come back through reference arguments or through
 * fields of the GlobalParameter. The tests fill the inputs of a stage by hand, so a failure points
 * to that stage and not to an earlier one.
 */
#include "Model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace varnok;

namespace {

// The twelve distances all differ, so a result tells which one was read: 30 can only be a3 and 300
// only b3. The layouts count from 1, and element 0 is not set here.
std::unique_ptr<GlobalParameter> WithDistances() {
    auto g = std::make_unique<GlobalParameter>();
    for (int k = 1; k <= 6; ++k) {
        g->Spacing.SpacingValueA[k] = 10.0f * k;  // a1 = 10 .. a6 = 60
        g->Spacing.SpacingValueB[k] = 100.0f * k; // b1 = 100 .. b6 = 600
    }
    return g;
}

} // namespace

TEST(RowParameters, EveryLayout) {
    struct Case {
        // Labels are five characters long, padded with a space where there is no letter, and the
        // leading digit is the connection type.
        const char* label;
        bool row;
        float a1; // from the distances set above
        // In layouts with a row, n times rows is the bolt count in the label's second digit: 4.6.a
        // has 2 x 3 and 4.6.b has 3 x 2, both 6.
        int n, rows;
    };
    const Case cases[] = {
        {"1.1. ", false, 0, 0, 0},  {"1.2.a", false, 0, 0, 0}, {"1.2.b", true, 30, 2, 1},
        {"1.3.a", false, 0, 0, 0},  {"1.3.b", true, 30, 3, 1}, {"1.4. ", true, 40, 2, 2},
        {"1.6. ", true, 50, 2, 3},  {"2.1. ", false, 0, 0, 0}, {"2.2. ", true, 300, 2, 1},
        {"2.3. ", true, 300, 3, 1}, {"2.4. ", true, 400, 2, 2}, {"2.6. ", true, 400, 3, 2},
        {"3.1. ", false, 0, 0, 0},  {"3.2.a", false, 0, 0, 0}, {"3.2.b", true, 300, 2, 1},
        {"3.3.a", false, 0, 0, 0},  {"3.3.b", true, 300, 3, 1}, {"3.4. ", true, 400, 2, 2},
        {"3.6. ", true, 400, 3, 2}, {"4.1. ", false, 0, 0, 0}, {"4.2.a", false, 0, 0, 0},
        {"4.2.b", true, 20, 2, 1},  {"4.3.a", false, 0, 0, 0}, {"4.3.b", true, 20, 3, 1},
        {"4.4. ", true, 20, 2, 2},  {"4.6.a", true, 20, 2, 3}, {"4.6.b", true, 20, 3, 2},
        {"5.1. ", false, 0, 0, 0},  {"5.2.a", false, 0, 0, 0}, {"5.2.b", true, 20, 2, 1},
        {"5.3.a", false, 0, 0, 0},  {"5.3.b", true, 20, 3, 1}, {"5.4. ", true, 20, 2, 2},
        {"5.6.a", true, 20, 2, 3},  {"5.6.b", true, 20, 3, 2},
    };
    for (const Case& c : cases) {
        auto g = WithDistances();
        // No layout yields -1, so an output that still holds it was left alone by the call.
        float a1 = -1;
        std::int16_t rows = -1, n = -1;
        Flag flag = kFalse;
        const int type = c.label[0] - '0';
        GetRowParameters(*g, type, c.label, a1, rows, n, flag);
        EXPECT_EQ(flag, ToFlag(c.row)) << c.label;
        if (c.row) {
            EXPECT_FLOAT_EQ(a1, c.a1) << c.label;
            EXPECT_EQ(n, c.n) << c.label;
            EXPECT_EQ(rows, c.rows) << c.label;
        } else {
            EXPECT_FLOAT_EQ(a1, -1) << c.label; // nothing written
            EXPECT_EQ(rows, -1) << c.label;
        }
        // Another type's procedure does not know the label.
        float other = -1;
        Flag otherFlag = kFalse;
        // Type 5 is paired with 4 because there is no type 6 to move on to; the other types take
        // the next one up.
        GetRowParameters(*g, type == 5 ? 4 : type + 1, c.label, other, rows, n, otherFlag);
        EXPECT_EQ(otherFlag, kFalse) << c.label;
    }
}

TEST(EffectiveNumbers, SpacingOf7dAnd20d) {
    auto g = std::make_unique<GlobalParameter>();
    g->d = 16;
    // Layout 1.3.b at 7 d: n = 3, one row.
    g->BoltsPerRow = 3;
    g->Rows = 1;
    // a1 / 13 d = 112 / 208, which is the 7 / 13 in the expected value below.
    g->a1_nef = 7 * 16;
    CalcEffectiveNumbers(*g);
    const double nef = std::pow(3.0, 0.9) * std::pow(7.0 / 13.0, 0.25); // 2.688 x 0.857
    EXPECT_NEAR(g->nef, nef, 1e-5);
    EXPECT_NEAR(g->nef, 2.30, 0.005);
    EXPECT_NEAR(g->nef_total, nef, 1e-5);
    // The connector number follows 2 + (1 - n / 20)(n - 2): for n = 3 that is 2 + 0.85 x 1 = 2.85,
    // and for n = 2 it is exactly 2.
    EXPECT_FLOAT_EQ(g->nef_connector, 2.85f);
    EXPECT_FLOAT_EQ(g->nef_connector_total, 2.85f);
    // Layout 1.6. at 20 d: 2^0.9 (20/13)^0.25 = 2.08 is cut to n = 2, three rows.
    g->BoltsPerRow = 2;
    g->Rows = 3;
    g->a1_nef = 20 * 16;
    CalcEffectiveNumbers(*g);
    EXPECT_FLOAT_EQ(g->nef, 2);
    EXPECT_FLOAT_EQ(g->nef_total, 6);
    EXPECT_FLOAT_EQ(g->nef_connector_total, 6);
}

// The depth he is the member height less one distance, and the sign of the load picks the
// distance. For 2.2. a load of 10 gives 1000 - a3 = 970, while -10 and 0 both give 1000 - a1 =
// 990, so zero counts with the negative loads. Type 1 takes h2, b2 and the B distances; the other
// types take h1, b1 and the A distances.
TEST(SplittingGeometry, LoadSignChoosesTheRow) {
    struct Case {
        const char* label;
        float loadP;
        float he; // h = 1000 (member 1) or 2000 (member 2, type 1)
    };
    const Case cases[] = {
        {"1.1. ", 10, 2000 - 100},  {"1.1. ", -10, 2000 - 200}, {"1.2.b", -1, 2000 - 300},
        {"1.3.b", 0, 2000 - 400},   {"1.6. ", 5, 2000 - 100},   {"2.1. ", 10, 1000 - 20},
        {"2.2. ", 10, 1000 - 30},   {"2.2. ", -10, 1000 - 10},  {"2.2. ", 0, 1000 - 10},
        {"2.6. ", 1, 1000 - 40},    {"3.3.a", 1, 1000 - 20},    {"3.4. ", 1, 1000 - 30},
        {"4.6.a", 1, 1000 - 30},    {"4.6.b", 1, 1000 - 40},    {"4.3.a", -1, 1000 - 10},
        {"5.1. ", 10, 1000 - 10},   {"5.1. ", -10, 1000 - 20},  {"5.2.b", -10, 1000 - 30},
        {"5.3.b", -10, 1000 - 40},  {"5.6.b", 0, 1000 - 40},    {"5.6.a", 3, 1000 - 10},
    };
    for (const Case& c : cases) {
        auto g = WithDistances();
        g->h1 = 1000;
        g->b1 = 48;
        g->h2 = 2000;
        g->b2 = 36;
        g->LoadP = c.loadP;
        const int type = c.label[0] - '0';
        float h = 0, b = 0, he = 0;
        GetSplittingGeometry(*g, type, c.label, h, b, he);
        EXPECT_FLOAT_EQ(h, type == 1 ? 2000 : 1000) << c.label;
        EXPECT_FLOAT_EQ(b, type == 1 ? 36 : 48) << c.label;
        EXPECT_FLOAT_EQ(he, c.he) << c.label << " P=" << c.loadP;
    }
    // A label of another type leaves he as it was, so a caller must pass the type that belongs to
    // the label.
    auto g = WithDistances();
    float h = -1, b = -1, he = -1;
    GetSplittingGeometry(*g, 2, "1.1. ", h, b, he);
    EXPECT_FLOAT_EQ(he, -1);
}

TEST(CheckSplitting, WorkedExample) {
    auto g = std::make_unique<GlobalParameter>();
    g->kmod = 0.8f;
    g->GammaM = 1.3f;
    g->LoadP = 10;
    g->Alpha = 25;
    g->ConnectionCode = "2.1";
    // The arguments are h, he, b, whereas GetSplittingGeometry hands back h, b, he. All are
    // floats, so the compiler will not notice a swap.
    ASSERT_TRUE(CheckSplitting(*g, 200, 150, 48));
    const double f90Rk = 14 * 48 * std::sqrt(150 / (1 - 150.0 / 200)) / 1000; // 16.46 kN
    const double f90Rd = 0.8 * f90Rk / 1.3;                                     // 10.13 kN
    // 57.297 turns degrees into radians; sin 25° is about 0.4226, so 10 kN gives 4.23 kN across
    // the grain.
    const double f90Ed = 10 * std::sin(25 / 57.297);                             // 4.23 kN
    EXPECT_NEAR(g->F90_Rd, f90Rd, 1e-4);
    EXPECT_NEAR(g->F90_Rd, 10.13, 0.005);
    EXPECT_NEAR(g->F90_Ed, f90Ed, 1e-4);
    EXPECT_NEAR(g->SplitUtilisation, f90Ed / f90Rd, 1e-5);
    // 4.226 / 10.13 = 0.417, shown as 0.42. Halving the load below gives 0.209, shown as 0.21.
    EXPECT_EQ(FormatMask(g->SplitUtilisation, "0.00"), "0.42");
    // Code 2.2: the checked member is doubled, each half takes half the load.
    g->ConnectionCode = "2.2";
    ASSERT_TRUE(CheckSplitting(*g, 200, 150, 48));
    EXPECT_NEAR(g->F90_Ed, f90Ed / 2, 1e-4);
    EXPECT_EQ(FormatMask(g->SplitUtilisation, "0.00"), "0.21");
    // Tension uses the magnitude; an angle of 0 has no component across the grain.
    g->LoadP = -10;
    g->ConnectionCode = "2.1";
    ASSERT_TRUE(CheckSplitting(*g, 200, 150, 48));
    EXPECT_NEAR(g->F90_Ed, f90Ed, 1e-4);
    g->Alpha = 0;
    ASSERT_TRUE(CheckSplitting(*g, 200, 150, 48));
    EXPECT_FLOAT_EQ(g->F90_Ed, 0);
    EXPECT_EQ(FormatMask(g->SplitUtilisation, "0.00"), "0.00");
}

TEST(CheckSplitting, DistanceOutsideTheMemberIsNotValid) {
    struct Case {
        float h, he, b, gammaM;
    };
    // With he = h the term 1 - he / h is zero and would be divided by, and with he > h the root
    // would be of a negative number. A depth or width of zero would leave no capacity to divide
    // the load by, and a zero GammaM would itself be a divisor.
    const Case cases[] = {{200, 200, 48, 1.3f}, {200, 0, 48, 1.3f},  {200, -20, 48, 1.3f},
                          {200, 250, 48, 1.3f}, {200, 150, 0, 1.3f}, {200, 150, 48, 0}};
    for (const Case& c : cases) {
        auto g = std::make_unique<GlobalParameter>();
        g->kmod = 0.8f;
        g->GammaM = c.gammaM;
        g->LoadP = 10;
        g->Alpha = 25;
        g->ConnectionCode = "2.1";
        // Starts from a non-zero value, so that the zero expected below shows that a refused check
        // clears an earlier result.
        g->SplitUtilisation = 0.5f;
        EXPECT_FALSE(CheckSplitting(*g, c.h, c.he, c.b)) << c.he;
        EXPECT_FLOAT_EQ(g->SplitUtilisation, 0);
        EXPECT_TRUE(std::isfinite(g->F90_Rd));
    }
}
