// Double-sided toothed-plate connectors: capacity of one connector and the check that it suits
// the bolt. Expected capacities were worked out by hand from EN 1995-1-1 (8.73) with the factor
// 25 and k2 = 1: Fv,Rk = 25 k1 k2 k3 dc^1.5 / 1000 kN, k1 = min(1, t1 / 3he, t2 / 5he),
// k3 = min(1.5, ρk / 350), he = (hc - t) / 2, or 9.5 and 12.5 mm for D95 and D117.
#include "Model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

using namespace varnok;

namespace {

std::unique_ptr<GlobalParameter> Members(int connectorIndex, float t1, float t2, float rho_k) {
    auto g = std::make_unique<GlobalParameter>();
    g->ConnectorIndex = static_cast<std::int16_t>(connectorIndex);
    g->t1 = t1;
    g->t2 = t2;
    g->rho_k = rho_k;
    return g;
}

} // namespace

TEST(ConnectorCapacity, ByConnectorAndMembers) {
    struct Case {
        const char* what;
        int connectorIndex;
        float t1, t2, rho_k;  // mm, mm, kg/m³
        float hc;             // mm
        double k1, k3, FvRkc; // kN
    };
    const Case cases[] = {
        // 36 and 48 mm members at 350 kg/m³: k1 = 1 up to D95.
        {"D50", 0, 36, 48, 350, 13, 1, 1, 25 * std::pow(50.0, 1.5) / 1000},   // 8.84
        {"D62", 1, 36, 48, 350, 16, 1, 1, 25 * std::pow(62.0, 1.5) / 1000},   // 12.20
        {"D75", 2, 36, 48, 350, 19.5, 1, 1, 25 * std::pow(75.0, 1.5) / 1000}, // 16.24
        {"D95", 3, 36, 48, 350, 24, 1, 1, 25 * std::pow(95.0, 1.5) / 1000},   // 23.15
        // he = 12.5: the middle member limits, 48 / 62.5.
        {"D117", 4, 36, 48, 350, 30, 0.768, 1, 25 * 0.768 * std::pow(117.0, 1.5) / 1000}, // 24.30
        // he = 9.5: a 15 mm side member limits, 15 / 28.5.
        {"D95 thin side member", 3, 15, 48, 350, 24, 15 / 28.5, 1,
         25 * (15 / 28.5) * std::pow(95.0, 1.5) / 1000},
        // he = 7.4: 20 / 22.2 = 0.901 but 30 / 37 = 0.811 governs.
        {"D62 thin middle member", 1, 20, 30, 380, 16, 30 / 37.0, 380 / 350.0,
         25 * (30 / 37.0) * (380 / 350.0) * std::pow(62.0, 1.5) / 1000},
        // he = 9.125: 40 / 45.625.
        {"D75 420 kg/m3", 2, 48, 40, 420, 19.5, 40 / 45.625, 1.2,
         25 * (40 / 45.625) * 1.2 * std::pow(75.0, 1.5) / 1000},
        // Dense timber: k3 stops at 1.5, reached at 525 kg/m³.
        {"D62 525 kg/m3", 1, 36, 48, 525, 16, 1, 1.5, 25 * 1.5 * std::pow(62.0, 1.5) / 1000},
        {"D62 700 kg/m3", 1, 36, 48, 700, 16, 1, 1.5, 25 * 1.5 * std::pow(62.0, 1.5) / 1000}, // 18.31
    };
    for (const Case& c : cases) {
        auto g = Members(c.connectorIndex, c.t1, c.t2, c.rho_k);
        float FvRkc = -1;
        ASSERT_TRUE(CalcConnectorCapacity(*g, FvRkc)) << c.what;
        EXPECT_NEAR(FvRkc, c.FvRkc, 1e-5 * c.FvRkc) << c.what;
        EXPECT_EQ(g->Fv_Rk_connector, FvRkc) << c.what;
        EXPECT_EQ(g->ConnectorHeight, c.hc) << c.what;

        static constexpr float kPlate[] = {1.0f, 1.2f, 1.25f, 1.35f, 1.5f};
        static constexpr float kDiameter[] = {50, 62, 75, 95, 117};
        float k1 = -1, k2 = -1, k3 = -1;
        CalcConnectorFactors(*g, k1, k2, k3, kPlate[c.connectorIndex], c.hc, kDiameter[c.connectorIndex]);
        EXPECT_NEAR(k1, c.k1, 1e-6) << c.what;
        EXPECT_EQ(k2, 1) << c.what;
        EXPECT_NEAR(k3, c.k3, 1e-6) << c.what;
    }
}

// Sizes other than the five: below 95 mm the depth is half of height less plate, and from 95 mm
// up only 95 and 117 have their own depth.
TEST(ConnectorCapacity, PenetrationDepthOfOtherSizes) {
    struct Case {
        float t, hc, dc;
        double he; // mm
    };
    const Case cases[] = {{1.2f, 16, 62, 7.4},      {1.2f, 16, 94.9f, 7.4}, {1.35f, 24, 95, 9.5},
                          {1.35f, 24, 100, 11.325}, {1.5f, 30, 117, 12.5},  {1.5f, 30, 120, 14.25}};
    for (const Case& c : cases) {
        // A 3 mm side member makes k1 = 3 / (3 he) = 1 / he.
        auto g = Members(1, 3, 1000, 350);
        float k1 = 0, k2 = 0, k3 = 0;
        CalcConnectorFactors(*g, k1, k2, k3, c.t, c.hc, c.dc);
        EXPECT_NEAR(k1, 1 / c.he, 1e-6) << c.dc;
    }
}

TEST(ConnectorCapacity, InvalidInputsGiveNoCapacity) {
    struct Case {
        const char* what;
        int connectorIndex;
        float t1, t2, rho_k;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {"connector index 5", 5, 36, 48, 350},
        {"connector index -1", -1, 36, 48, 350},
        {"empty material row", 1, 36, 48, 0},
        {"negative density", 1, 36, 48, -350},
        {"zero width at position 1", 2, 0, 48, 350},
        {"negative width at position 2", 2, 36, -48, 350},
        {"infinite density", 3, 36, 48, inf},
        {"width not a number", 4, std::numeric_limits<float>::quiet_NaN(), 48, 350},
    };
    for (const Case& c : cases) {
        auto g = Members(c.connectorIndex, c.t1, c.t2, c.rho_k);
        g->ConnectorHeight = 99;
        g->Fv_Rk_connector = 99;
        float FvRkc = 99;
        EXPECT_FALSE(CalcConnectorCapacity(*g, FvRkc)) << c.what;
        EXPECT_EQ(FvRkc, 0) << c.what;
        EXPECT_EQ(g->Fv_Rk_connector, 0) << c.what;
        if (c.connectorIndex < 0 || c.connectorIndex > 4) {
            EXPECT_EQ(g->ConnectorHeight, 99) << c.what; // no connector: its height is not looked up
        }

        float k1 = 0, k2 = 0, k3 = 0;
        CalcConnectorFactors(*g, k1, k2, k3, 1.2f, 16, 62);
        EXPECT_TRUE(std::isfinite(k1) && std::isfinite(k3)) << c.what;
    }
}

// Every pair of the five connectors and eight bolts, in both languages and in neither.
TEST(ConnectorFit, WholeTableOfConnectorsAndBolts) {
    // By connector D50, D62, D75, D95, D117; bolts M12, M16, M20, M24 of grade 4.6, then 8.8.
    constexpr bool kFits[5][8] = {
        {true, true, false, false, true, true, false, false},
        {true, true, true, false, true, true, true, false},
        {true, true, true, false, true, true, true, false},
        {false, true, true, true, false, true, true, true},
        {false, true, true, true, false, true, true, true},
    };
    struct Language {
        FixedText<3> code;
        std::string_view message;
    };
    const Language languages[] = {
        {"Eng", "Use larger connector or smaller bolt"},
        {"Nor", "Bruk større forbinder eller mindre bolt"},
        {"Ger", ""},
        {FixedText<3>(), ""}, // never assigned
    };
    for (const Language& language : languages) {
        for (int connector = 0; connector < 5; ++connector) {
            for (int bolt = 0; bolt < 8; ++bolt) {
                const std::string what = "connector " + std::to_string(connector) + ", bolt " +
                                         std::to_string(bolt) + ", " + language.code.str();
                auto g = std::make_unique<GlobalParameter>();
                g->LanguageCode = language.code;
                g->ConnectorIndex = static_cast<std::int16_t>(connector);
                g->BoltSizeIndex = static_cast<std::int16_t>(bolt);
                // Start from the opposite state, so that each outcome is a change.
                g->ConnectorBoltMismatch = ToFlag(kFits[connector][bolt]);
                const std::string_view message = CheckConnectorBoltFit(*g);
                if (kFits[connector][bolt]) {
                    EXPECT_EQ(g->ConnectorBoltMismatch, kFalse) << what;
                    EXPECT_EQ(message, "") << what;
                    EXPECT_EQ(ConnectorListColour(*g), 16777215) << what;
                    EXPECT_TRUE(PrintEntryEnabled(*g)) << what;
                } else {
                    EXPECT_EQ(g->ConnectorBoltMismatch, kTrue) << what;
                    EXPECT_EQ(message, language.message) << what;
                    EXPECT_EQ(ConnectorListColour(*g), 65280) << what;
                    EXPECT_FALSE(PrintEntryEnabled(*g)) << what;
                }
            }
        }
    }
}

TEST(ConnectorFit, AFittingBoltClearsAnEarlierMisfit) {
    auto g = std::make_unique<GlobalParameter>();
    g->LanguageCode = "Eng";
    g->ConnectorIndex = 0; // D50
    g->BoltSizeIndex = 2;  // M20 4.6
    EXPECT_EQ(CheckConnectorBoltFit(*g), "Use larger connector or smaller bolt");
    EXPECT_EQ(ConnectorListColour(*g), 65280);
    EXPECT_FALSE(PrintEntryEnabled(*g));
    g->BoltSizeIndex = 1; // M16 4.6
    EXPECT_EQ(CheckConnectorBoltFit(*g), "");
    EXPECT_EQ(ConnectorListColour(*g), 16777215);
    EXPECT_TRUE(PrintEntryEnabled(*g));
}

TEST(ConnectorFit, UnknownConnectorChangesNothing) {
    for (int connector : {-1, 5, 100}) {
        for (Flag before : {kTrue, kFalse}) {
            auto g = std::make_unique<GlobalParameter>();
            g->LanguageCode = "Eng";
            g->ConnectorIndex = static_cast<std::int16_t>(connector);
            g->BoltSizeIndex = 3;
            g->ConnectorBoltMismatch = before;
            EXPECT_EQ(CheckConnectorBoltFit(*g), "") << connector;
            EXPECT_EQ(g->ConnectorBoltMismatch, before) << connector;
        }
    }
}
