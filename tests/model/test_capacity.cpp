// Capacity of one bolt per shear plane. Expected numbers were worked out independently in
// double precision from EN 1995-1-1 (8.30) to (8.32) for the embedment strength and the yield
// moment and (8.6) and (8.7) for the failure modes, with the rope part limited to 25 % of the
// Johansen part, the washer bearing at 3 fc90k on a ring of outer diameter 3 d and hole d + 2,
// π = 3.14159 and degrees / 57.297.
#include "Model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace varnok;

namespace {

// Stored values are 32-bit floats rounded at every step; 1e-5 of the value is 0.1 N on 10 kN.
void ExpectClose(double actual, double expected, const std::string& what) {
    EXPECT_NEAR(actual, expected, 1e-5 * std::fabs(expected) + 1e-6) << what;
}

struct Inputs {
    std::string_view code;
    int boltSizeIndex; // 0..3 M12..M24 grade 4.6, 4..7 grade 8.8
    float rho_k;       // kg/m³
    float fc90k;       // N/mm²
    float b1, b2;      // mm
    float alpha;       // degrees
};

std::unique_ptr<GlobalParameter> Connection(const Inputs& in) {
    auto g = std::make_unique<GlobalParameter>();
    g->BoltSizeIndex = static_cast<std::int16_t>(in.boltSizeIndex);
    SetBoltDimensions(*g);
    SetWasherSize(*g);
    g->rho_k = in.rho_k;
    g->fc90k = in.fc90k;
    g->ConnectionCode = in.code;
    g->b1 = in.b1;
    g->b2 = in.b2;
    g->Alpha = in.alpha;
    return g;
}

// Every value the bolt capacity stores.
std::vector<std::pair<const char*, float>> StoredValues(const GlobalParameter& g) {
    return {{"k90", g.k90},   {"fh0k", g.fh0k},     {"fh1k", g.fh1k},           {"fh2k", g.fh2k},
            {"beta", g.beta}, {"alpha1", g.alpha1}, {"alpha2", g.alpha2},       {"t1", g.t1},
            {"t2", g.t2},     {"My_Rk", g.My_Rk},   {"F_tension", g.F_tension}, {"F_washer", g.F_washer},
            {"Rk_a", g.Rk_a}, {"Rk_b", g.Rk_b},     {"Rk_c", g.Rk_c},           {"Rk_d", g.Rk_d},
            {"Rk_e", g.Rk_e}, {"Rk_f", g.Rk_f},     {"Rk_g", g.Rk_g},           {"Rk_h", g.Rk_h},
            {"Rk_j", g.Rk_j}, {"Rk_k", g.Rk_k},     {"Fax_Rk", g.Fax_Rk}};
}

void FillModes(GlobalParameter& g, float value) {
    for (float* v : {&g.Rk_a, &g.Rk_b, &g.Rk_c, &g.Rk_d, &g.Rk_e, &g.Rk_f, &g.Rk_g, &g.Rk_h, &g.Rk_j, &g.Rk_k,
                     &g.Fax_Rk})
        *v = value;
}

} // namespace

// C24-like timber (350 kg/m³, fc90k 2.5), M20 grade 8.8 with a 60 mm washer, both members 48 mm,
// load at 25° to the grain of member 2.
TEST(BoltCapacity, SingleShearWorkedExample) {
    auto g = Connection({"1.1", 6, 350, 2.5f, 48, 48, 25});
    float FvRk = -1;
    ASSERT_TRUE(CalcBoltCapacityByCode(*g, FvRk));

    ExpectClose(g->k90, 1.65, "k90");
    ExpectClose(g->fh0k, 22.96, "fh0k");
    ExpectClose(g->fh1k, 22.96, "fh1k at 0°");
    ExpectClose(g->fh2k, 20.57182876, "fh2k at 25°");
    ExpectClose(g->beta, 0.8959855733, "beta");
    ExpectClose(g->alpha1, 0, "alpha1");
    ExpectClose(g->alpha2, 25, "alpha2");
    ExpectClose(g->My_Rk, 579280.9283, "My_Rk");
    ExpectClose(g->F_tension, 251327.2, "F_tension");
    ExpectClose(g->F_washer, 18354.73958, "F_washer");
    ExpectClose(g->Rk_a, 22041.6, "Rk_a");
    ExpectClose(g->Rk_b, 19748.95561, "Rk_b");
    // Johansen parts 8651.28, 16921.31 and 16772.76 take 25 % (below Fax / 4 = 4588.68) ...
    ExpectClose(g->Rk_c, 1.25 * 8651.284299, "Rk_c");
    ExpectClose(g->Rk_d, 1.25 * 16921.314, "Rk_d");
    ExpectClose(g->Rk_e, 1.25 * 16772.76101, "Rk_e");
    // ... while 25 % of 25787.33 is more than Fax / 4.
    ExpectClose(g->Rk_f, 25787.33043 + 18354.73958 / 4, "Rk_f");
    ExpectClose(FvRk, 10814.10537, "FvRk");
    EXPECT_EQ(g->t1Label, "t1 = ");
    EXPECT_EQ(g->t2Label, "t2 = ");
}

// The same timber and bolt, member 1 doubled (36 mm side pieces), member 2 48 mm in the middle.
TEST(BoltCapacity, DoubleShearWorkedExample) {
    auto g = Connection({"1.2", 6, 350, 2.5f, 36, 48, 25});
    float FvRk = -1;
    ASSERT_TRUE(CalcBoltCapacityByCode(*g, FvRk));

    ExpectClose(g->t1, 36, "t1");
    ExpectClose(g->t2, 48, "t2");
    ExpectClose(g->Rk_g, 16531.2, "Rk_g");
    ExpectClose(g->Rk_h, 9874.477806, "Rk_h");
    ExpectClose(g->Rk_j, 1.25 * 16652.32747, "Rk_j");
    ExpectClose(g->Rk_k, 25787.33043 + 18354.73958 / 4, "Rk_k");
    ExpectClose(g->Fax_Rk, 18354.73958, "Fax_Rk");
    ExpectClose(FvRk, 9874.477806, "FvRk");
    EXPECT_EQ(g->t1Label, "t1 =  ");
    EXPECT_EQ(g->t2Label, "t2 =");
}

TEST(BoltCapacity, K90GrowsWithTheBoltDiameterOnly) {
    struct Case {
        int boltSizeIndex;
        float rho_k;
        double k90;
    };
    const Case cases[] = {{0, 350, 1.53}, {5, 350, 1.59}, {2, 500, 1.65}, {7, 420, 1.71}, {4, 480, 1.53}};
    for (const Case& c : cases) {
        auto g = Connection({"1.1", c.boltSizeIndex, c.rho_k, 2.5f, 48, 48, 30});
        float FvRk = 0;
        CalcBoltCapacityByCode(*g, FvRk);
        ExpectClose(g->k90, c.k90, "bolt " + std::to_string(c.boltSizeIndex));
    }
}

// For each code: the width at each position, the position that carries the grain angle, single
// or double shear and the captions. Member 1 is 40 mm, member 2 70 mm, the load at 30°; timber
// 380 kg/m³, M16 grade 8.8.
TEST(BoltCapacity, PositionsByConnectionCode) {
    struct Case {
        std::string_view code;
        float t1, t2;         // mm
        float alpha1, alpha2; // degrees
        bool doubleShear;
        std::string_view t1Label, t2Label;
        double FvRk; // N
    };
    const Case cases[] = {
        {"1.1", 40, 70, 0, 30, false, "t1 = ", "t2 = ", 11501.40},
        {"1.2", 40, 70, 0, 30, true, "t1 =  ", "t2 =", 12773.63},
        {"1.3", 70, 40, 30, 0, true, "t1 = ", "t2 =  ", 8375.808},
        {"2.1", 70, 40, 0, 30, false, "t1 =  ", "t2 = ", 12201.34},
        {"2.2", 40, 70, 30, 0, true, "t1 =  ", "t2 =  ", 14598.43},
        {"2.3", 70, 40, 0, 30, true, "t1 =", "t2 = ", 7299.215},
        {"3.1", 70, 40, 0, 30, false, "t1 =  ", "t2 = ", 12201.34},
        {"3.2", 40, 70, 30, 0, true, "t1 =  ", "t2 =  ", 14598.43},
        {"3.3", 70, 40, 0, 30, true, "t1 =  ", "t2 = ", 7299.215},
        // Beam and column cross at a right angle: 90° whatever Alpha holds.
        {"4.1", 70, 40, 0, 90, false, "t1 = ", "t2 = ", 10535.61},
        {"4.2", 40, 70, 90, 0, true, "t1 =  ", "t2 = ", 10535.61},
        {"4.3", 70, 40, 0, 30, true, "t1 =  ", "t2 = ", 7299.215},
        {"5.1", 70, 40, 0, 30, false, "t1 =  ", "t2 = ", 12201.34},
        {"5.2", 40, 70, 30, 0, true, "t1 = ", "t2 = ", 14598.43},
        {"5.3", 70, 40, 0, 30, true, "t1 = ", "t2 = ", 7299.215},
    };
    constexpr float kUntouched = -7;
    for (const Case& c : cases) {
        const std::string what(c.code);
        auto g = Connection({c.code, 5, 380, 2.5f, 40, 70, 30});
        FillModes(*g, kUntouched);
        float FvRk = -1;
        ASSERT_TRUE(CalcBoltCapacityByCode(*g, FvRk)) << what;

        EXPECT_EQ(g->t1, c.t1) << what;
        EXPECT_EQ(g->t2, c.t2) << what;
        ExpectClose(g->alpha1, c.alpha1, what + " alpha1");
        ExpectClose(g->alpha2, c.alpha2, what + " alpha2");
        // Along the grain the embedment strength is fh0k itself; at an angle it is lower.
        if (c.alpha1 == 0) {
            EXPECT_EQ(g->fh1k, g->fh0k) << what;
        } else {
            EXPECT_LT(g->fh1k, g->fh0k) << what;
        }
        if (c.alpha2 == 0) {
            EXPECT_EQ(g->fh2k, g->fh0k) << what;
        } else {
            EXPECT_LT(g->fh2k, g->fh0k) << what;
        }
        EXPECT_EQ(g->t1Label, c.t1Label) << what;
        EXPECT_EQ(g->t2Label, c.t2Label) << what;
        ExpectClose(FvRk, c.FvRk, what + " FvRk");

        // Only the modes of its own shear case are written; the others keep what they held.
        const bool singleWritten = g->Rk_a != kUntouched && g->Rk_f != kUntouched;
        const bool doubleWritten = g->Rk_g != kUntouched && g->Rk_k != kUntouched && g->Fax_Rk != kUntouched;
        EXPECT_EQ(singleWritten, !c.doubleShear) << what;
        EXPECT_EQ(doubleWritten, c.doubleShear) << what;
        if (c.doubleShear) {
            EXPECT_EQ(g->Rk_a, kUntouched) << what;
        } else {
            EXPECT_EQ(g->Fax_Rk, kUntouched) << what;
        }
    }
}

TEST(BoltCapacity, RightAngleCodesIgnoreAlpha) {
    for (std::string_view code : {"4.1", "4.2"}) {
        float reference = 0;
        auto g = Connection({code, 2, 420, 2.7f, 60, 90, 90});
        ASSERT_TRUE(CalcBoltCapacityByCode(*g, reference));
        for (float alpha : {0.0f, 25.0f, 45.0f, 120.0f}) {
            auto other = Connection({code, 2, 420, 2.7f, 60, 90, alpha});
            float FvRk = 0;
            ASSERT_TRUE(CalcBoltCapacityByCode(*other, FvRk));
            EXPECT_EQ(FvRk, reference) << code << " at " << alpha;
        }
    }
}

// Each of the ten modes governs at least once; both grades; both limits of the rope effect; the
// axial capacity from the washer and, with an unusually strong fc90k, from the bolt's tension.
TEST(BoltCapacity, EachModeGovernsSomewhere) {
    struct Case {
        Inputs in;
        double fax;     // N
        double FvRk;    // N
        char governing; // 'a'..'f' single shear, 'g', 'h', 'j', 'k' double shear
        double modes[6];
    };
    const Case cases[] = {
        // M16 4.6, a 12 mm plate-like member 1: the rope part is Fax / 4 in modes c, e, f.
        {{"1.1", 1, 380, 2.5f, 12, 120, 30},
         11663.15,
         5025.485,
         'a',
         {5025.485, 43795.29, 18396.34, 10616.16, 20020.31, 15849.01}},
        // M16 8.8, a 12 mm member 2 at 45°: every Johansen part large, all take Fax / 4.
        {{"1.1", 5, 420, 2.7f, 140, 12, 45},
         12596.21,
         4289.209,
         'b',
         {64802.3, 4289.209, 25218.06, 27012.18, 15939.25, 21749.79}},
        // M20 8.8, 48 + 48 mm: mode c with its 25 % rope part.
        {{"1.1", 6, 350, 2.5f, 48, 48, 25},
         18354.74,
         10814.11,
         'c',
         {22041.6, 19748.96, 10814.11, 21151.64, 20965.95, 30376.02}},
        // M20 8.8, thin member 1 and thick member 2: one hinge, 25 % rope part in mode d.
        {{"1.1", 6, 350, 2.5f, 68, 192, 30},
         18354.74,
         22435.45,
         'd',
         {31225.6, 75842.47, 30564.67, 22435.45, 34972.9, 30097.83}},
        // The mirror of it: 25 % rope part in mode e.
        {{"1.1", 6, 350, 2.5f, 172, 76, 30},
         18354.74,
         22395.29,
         'e',
         {78982.4, 30020.98, 30300.8, 34813.6, 22395.29, 30097.83}},
        // M12 4.6 through two 150 mm members: two hinges, Fax / 4.
        {{"2.1", 0, 350, 2.5f, 150, 150, 60},
         6479.529,
         8783.767,
         'f',
         {45460.8, 32530.33, 17706.02, 17071.04, 14168.66, 8783.767}},
        // M24 4.6 in a beam-column joint: two hinges, 25 % rope part.
        {{"4.1", 3, 450, 3.0f, 250, 250, 0},
         31865.15,
         30906.09,
         'f',
         {168264, 98400, 62609.78, 62716.93, 47294.95, 30906.09}},
        // M12 8.8 with 10 mm side pieces: mode g, both Johansen parts at Fax / 4.
        {{"1.2", 4, 350, 2.5f, 10, 48, 25}, 6479.529, 3030.72, 'g', {3030.72, 6644.752, 8898.222, 12458.79}},
        {{"4.2", 5, 350, 2.5f, 50, 150, 90},
         11663.15,
         12129.81,
         'g',
         {12129.81, 28929.6, 13000.37, 18899.59}},
        // A 15 mm middle member: mode h.
        {{"1.2", 7, 380, 2.5f, 160, 15, 20},
         26554.29,
         3935.815,
         'h',
         {90937.34, 3935.815, 43754.89, 43288.18}},
        {{"1.2", 6, 350, 2.5f, 36, 48, 25}, 18354.74, 9874.478, 'h', {16531.2, 9874.478, 20815.41, 30376.02}},
        // M20 4.6: mode j with its 25 % rope part.
        {{"3.2", 2, 420, 2.7f, 40, 100, 10}, 19823.12, 17397.78, 'j', {21617.91, 27552, 17397.78, 25402.16}},
        // M12 4.6, thick members: mode k at Fax / 4.
        {{"5.3", 0, 350, 2.5f, 200, 200, 90},
         6479.529,
         8593.638,
         'k',
         {60614.4, 19808.63, 21562.78, 8593.638}},
        // fc90k 20 makes the washer stronger than the M12 4.6 bolt in tension: Fax = F_tension,
        // and mode k takes 25 %.
        {{"2.3", 0, 420, 20.0f, 150, 100, 35},
         45238.9,
         10300.59,
         'k',
         {36368.64, 23226.71, 16421.93, 10300.59}},
    };
    for (const Case& c : cases) {
        auto g = Connection(c.in);
        const std::string what = std::string(c.in.code) + " mode " + c.governing;
        float FvRk = -1;
        ASSERT_TRUE(CalcBoltCapacityByCode(*g, FvRk)) << what;
        ExpectClose(FvRk, c.FvRk, what + " FvRk");
        ExpectClose(std::min(g->F_tension, g->F_washer), c.fax, what + " Fax");

        const bool single = c.governing <= 'f';
        const float* modes[6] = {&g->Rk_a, &g->Rk_b, &g->Rk_c, &g->Rk_d, &g->Rk_e, &g->Rk_f};
        const float* twin[4] = {&g->Rk_g, &g->Rk_h, &g->Rk_j, &g->Rk_k};
        const char* names = single ? "abcdef" : "ghjk";
        const int count = single ? 6 : 4;
        for (int i = 0; i < count; ++i) {
            const float value = single ? *modes[i] : *twin[i];
            ExpectClose(value, c.modes[i], what + " Rk_" + names[i]);
            if (names[i] == c.governing) {
                EXPECT_EQ(value, FvRk) << what;
            }
        }
        if (!single) ExpectClose(g->Fax_Rk, c.fax, what + " Fax_Rk");
    }
}

// Inputs with which the expressions have no meaning give an invalid run, a zero capacity and
// only finite stored values, in single and in double shear.
TEST(BoltCapacity, InvalidInputsGiveAnOrderlyInvalidRun) {
    struct Case {
        const char* what;
        void (*spoil)(GlobalParameter&);
        bool onlyWhereAlphaIsRead = false; // "4.1" and "4.2" fix the angle at 90°
    };
    const Case cases[] = {
        {"empty material row", [](GlobalParameter& g) { GetMaterialProperties(g, 0); }},
        {"zero density in the file", [](GlobalParameter& g) { g.rho_k = 0; }},
        {"negative density", [](GlobalParameter& g) { g.rho_k = -350; }},
        {"zero width of member 1", [](GlobalParameter& g) { g.b1 = 0; }},
        {"zero width of member 2", [](GlobalParameter& g) { g.b2 = 0; }},
        {"negative width of member 2", [](GlobalParameter& g) { g.b2 = -48; }},
        {"infinite width", [](GlobalParameter& g) { g.b1 = std::numeric_limits<float>::infinity(); }},
        {"infinite angle", [](GlobalParameter& g) { g.Alpha = std::numeric_limits<float>::infinity(); },
         true},
        {"angle not a number", [](GlobalParameter& g) { g.Alpha = std::numeric_limits<float>::quiet_NaN(); },
         true},
        {"negative fc90k", [](GlobalParameter& g) { g.fc90k = -2.5f; }},
        {"no bolt chosen", [](GlobalParameter& g) { g.d = 0, g.fu = 0, g.WasherDia = 0; }},
        {"negative yield moment", [](GlobalParameter& g) { g.fu = -800; }},
    };
    for (std::string_view code : {"1.1", "1.2", "4.1", "4.2"}) {
        for (const Case& c : cases) {
            if (c.onlyWhereAlphaIsRead && code.starts_with('4')) continue;
            const std::string what = std::string(code) + ": " + c.what;
            auto g = Connection({code, 6, 350, 2.5f, 48, 48, 25});
            c.spoil(*g);
            float FvRk = 12345;
            EXPECT_FALSE(CalcBoltCapacityByCode(*g, FvRk)) << what;
            EXPECT_EQ(FvRk, 0) << what;
            for (const auto& [name, value] : StoredValues(*g))
                EXPECT_TRUE(std::isfinite(value)) << what << ": " << name << " = " << value;
        }
    }
}

TEST(BoltCapacity, UnknownCodeRunsNothing) {
    // The last one was never assigned and holds three NUL characters.
    const FixedText<3> codes[] = {"0.1", "6.1", "1.4", "1 1", "", FixedText<3>()};
    for (const FixedText<3>& code : codes) {
        auto g = Connection({"1.1", 2, 350, 2.5f, 48, 48, 25});
        g->ConnectionCode = code;
        FillModes(*g, 5);
        g->t1 = 11;
        float FvRk = 12345;
        EXPECT_FALSE(CalcBoltCapacityByCode(*g, FvRk)) << code.str();
        EXPECT_EQ(FvRk, 0) << code.str();
        ExpectClose(g->k90, 1.65, "k90");
        EXPECT_EQ(g->t1, 11) << code.str();
        EXPECT_EQ(g->Rk_a, 5) << code.str();
        EXPECT_EQ(g->Rk_g, 5) << code.str();
    }
}

// The capacity of a run never carries over from the run before.
TEST(BoltCapacity, EachRunStartsFromZero) {
    auto g = Connection({"1.1", 6, 350, 2.5f, 48, 48, 25});
    float FvRk = 0;
    ASSERT_TRUE(CalcBoltCapacityByCode(*g, FvRk));
    ExpectClose(FvRk, 10814.10537, "first run");
    g->rho_k = 0;
    EXPECT_FALSE(CalcBoltCapacityByCode(*g, FvRk));
    EXPECT_EQ(FvRk, 0);
    g->rho_k = 350;
    EXPECT_TRUE(CalcBoltCapacityByCode(*g, FvRk));
    ExpectClose(FvRk, 10814.10537, "after the invalid run");
}
