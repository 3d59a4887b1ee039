/*
 * Runs the whole recalculation on a started state and checks three things: the numbers left in the
 * state, the outcome with its cause, and what the main window would present from both. Expected
 * values are worked out again by hand in double, so that the tests do not lean on the code they
 * check. Tests of stopped runs often make a complete run first, because the point is that nothing
 * of it survives. Two broad loops at the end reuse one state over thousands of runs and look for
 * numbers that are not finite.
 */
#include "Model.h"
#include "StartedState.h"
#include "StateNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <random>

using namespace varnok;

namespace {

// The program's start in the given language, with the recalculation held as while the window
// fills its controls.
std::unique_ptr<GlobalParameter> StartedConnection(const char* language) {
    // The flag is set so that the tests can see a run clear it, whether the run completes or
    // stops.
    auto g = test::StartedState({.language = language});
    g->SuppressRecalc = kTrue;
    return g;
}

// Typed sizes, so that a test can choose them freely.
void UseTypedSizes(GlobalParameter& g, float b1, float h1, float b2, float h2) {
    // With standard sections on, a run takes the sizes from the section rows and the four values
    // below would not count. The order is width before depth, member 1 before member 2.
    g.StandardSections = kFalse;
    g.b1 = b1;
    g.h1 = h1;
    g.b2 = b2;
    g.h2 = h2;
}

// What a stopped run must look like, whatever stopped it: no utilisation, no capacity, and neither
// printing nor details on offer. The splitting label is left to the callers, which check its text
// or colour themselves.
void ExpectNoResultShown(const MainWindowPresentation& p) {
    EXPECT_EQ(p.Lbl_uf.text, "");
    EXPECT_NE(p.Lbl_uf.colour, kColourDarkGreen);
    EXPECT_EQ(p.Lbl_bolt_kap2, "");
    EXPECT_EQ(p.Lbl_Rd_kontroll, "");
    EXPECT_FALSE(p.mnuprint_enabled);
    EXPECT_FALSE(p.Cmd_detail_enabled);
}

} // namespace

// The start-up connection worked out by hand: C16 (rho 310, fc90k 2.2, gamma M 1.3), sections
// 28x95 and 34x120, two M20 8.8 bolts in layout 1.2.b at 5 d, 10 kN compression at 25 degrees,
// kmod 0.6, code 1.1 (t1 = 28, t2 = 34).
TEST(CalculateConnection, StartUpConnectionFromTheShippedFiles) {
    // The language may change texts only, so both rounds expect the same numbers.
    for (const char* language : {"Eng", "Nor"}) {
        auto g = StartedConnection(language);
        const RunResult run = CalculateConnection(*g);
        ASSERT_EQ(run.outcome, RunOutcome::Complete) << language;
        EXPECT_EQ(g->SuppressRecalc, kFalse);
        EXPECT_EQ(g->ConnectionCode.str(), "1.1");
        EXPECT_EQ(g->ArrangementLabel.str(), "1.2.b");

        // 25 degrees in radians, 0.43632.
        const double a = 25 / 57.297;
        const double fh0 = 0.082 * (1 - 0.01 * 20) * 310; // 20.336
        // Member 2 takes the load at 25 degrees to its grain. The factor 1.65 is Eurocode 5's 1.35
        // + 0.015 d for softwood with d = 20, which gives fh2 = 20.336 / 1.116 = 18.22.
        const double fh2 = fh0 / (1.65 * std::sin(a) * std::sin(a) + std::cos(a) * std::cos(a));
        const double beta = fh2 / fh0;
        const double r = 34.0 / 28;
        // The Johansen part of mode c, without the rope effect: 6006 x (2.807 - 1.984) = 4943 N.
        const double Jc = fh0 * 28 * 20 / (1 + beta) *
                          (std::sqrt(beta + 2 * beta * beta * (1 + r + r * r) + std::pow(beta, 3) * r * r) -
                           beta * (1 + r));
        const double fax = 3 * 2.2 * 3.14159 / 4 * (60 * 60 - 22 * 22); // washer governs
        // The rope effect is the smaller of 0.25 x 4943 = 1236 N and 16152 / 4 = 4038 N, so the
        // cap decides and Rc = 4943 + 1236 = 6179 N.
        const double Rc = Jc + std::min(0.25 * Jc, fax / 4);             // mode c governs: 6179 N
        EXPECT_NEAR(g->Rk_c, Rc, 0.02);
        EXPECT_NEAR(g->Rk_c, 6179.3, 0.1);
        // Two bolts in a row at 5 d = 100 mm count as 1.866 x 0.7875 = 1.47 bolts, the spacing
        // being measured against 13 d = 260 mm.
        const double nef = std::pow(2, 0.9) * std::pow(100.0 / (13 * 20), 0.25);
        EXPECT_NEAR(g->nef_total, nef, 1e-5);
        // kmod 0.6 and gamma M 1.3 make the design value, and 1000 turns N into kN.
        const double Rd = 0.6 * Rc * nef / (1.3 * 1000); // 4.19 kN
        EXPECT_NEAR(g->Rd_bolts, Rd, 1e-4);
        EXPECT_NEAR(g->Utilisation, 10 / Rd, 1e-4);
        // Splitting of the bottom chord: he = 120 - b1 (3 d = 60) under compression.
        EXPECT_FLOAT_EQ(g->he, 60);
        // 60 / (1 - 0.5) = 120 under the root, so the characteristic value is 5.21 kN and the
        // design value 2.41 kN.
        const double f90Rd = 0.6 * (14 * 34 * std::sqrt(60 / (1 - 60.0 / 120)) / 1000) / 1.3;
        // Only the part of the load across the grain splits the chord: 10 x sin 25 = 4.23 kN, and
        // 4.23 / 2.41 = 1.76.
        EXPECT_NEAR(g->SplitUtilisation, 10 * std::sin(a) / f90Rd, 1e-4);

        // The texts are compared exactly, trailing blanks included, and the labels differ in this:
        // the same 4.2 kN has a blank in one and none in the other.
        const MainWindowPresentation p = PresentMainWindow(*g, run);
        EXPECT_EQ(p.Lbl_kmod2, "0.60 ");
        EXPECT_EQ(p.Lbl_skive_diameter2, "60.0 ");
        EXPECT_EQ(p.Lbl_skive_tykk2, "6.0 ");
        EXPECT_EQ(p.lbl_densitet2, "310 ");
        EXPECT_EQ(p.Lbl_fc90k2, "2.2 ");
        EXPECT_EQ(p.lbl_gm, "1.30 ");
        // Must hold before the optional is read below. The order is b1, h1, b2, h2.
        ASSERT_TRUE(p.sizeBoxes.has_value());
        EXPECT_EQ((*p.sizeBoxes)[0], "28.0");
        EXPECT_EQ((*p.sizeBoxes)[1], "95.0");
        EXPECT_EQ((*p.sizeBoxes)[2], "34.0");
        EXPECT_EQ((*p.sizeBoxes)[3], "120.0");
        EXPECT_EQ(p.Lbl_bolt_kap2, "4.2 ");
        EXPECT_EQ(p.Lbl_Rd_kontroll, "4.2");
        EXPECT_EQ(p.Lbl_last_kontroll, "10.0");
        EXPECT_EQ(p.Lbl_2_nef_max, "1.47 ");
        EXPECT_EQ(p.Lbl_uf.text, "2.39 ");
        EXPECT_EQ(p.Lbl_uf.colour, kColourRed);
        EXPECT_TRUE(p.Lbl_uf.bold);
        EXPECT_EQ(p.Lbl_tverr_2.text, "1.76");
        EXPECT_EQ(p.Lbl_tverr_2.colour, kColourRed);
        // With no typed he, the box shows the one the run worked out.
        EXPECT_EQ(p.Txt_man_he, "60");
        EXPECT_TRUE(p.spacingChoiceVisible);
        EXPECT_TRUE(p.Cmd_boltetype_enabled);
        EXPECT_FALSE(p.connectorControlsVisible);
        EXPECT_TRUE(p.mnuprint_enabled);
        EXPECT_TRUE(p.Cmd_detail_enabled);
        EXPECT_TRUE(p.Txt_alp_enabled);
        EXPECT_EQ(p.Lbl_klima_2, "1");
        const bool english = std::string(language) == "Eng";
        EXPECT_EQ(p.Lbl_lastvar_2, english ? "Permanent action    " : "Permanent           ");
        EXPECT_EQ(p.txtprosjekt, english ? "Project 1" : "Prosjekt 1");
    }
}

// The limit of 1 belongs to the passing side, and the colour follows the unrounded ratio, not the
// text: 1.001 still reads "1.00 " but is red.
TEST(CalculateConnection, UtilisationOfExactlyOneIsGreen) {
    auto g = StartedConnection("Eng");
    ASSERT_TRUE(CalculateConnection(*g).complete());
    // Taking the capacity as the load gives a ratio of 1 because the capacity does not move with
    // the size of the load while its sense stays the same.
    g->LoadP = g->Rd_bolts;
    RunResult run = CalculateConnection(*g);
    ASSERT_TRUE(run.complete());
    EXPECT_FLOAT_EQ(g->Utilisation, 1);
    MainWindowPresentation p = PresentMainWindow(*g, run);
    EXPECT_EQ(p.Lbl_uf.text, "1.00 ");
    EXPECT_EQ(p.Lbl_uf.colour, kColourDarkGreen);
    g->LoadP = g->Rd_bolts * 1.001f;
    run = CalculateConnection(*g);
    p = PresentMainWindow(*g, run);
    EXPECT_EQ(p.Lbl_uf.text, "1.00 ");
    EXPECT_EQ(p.Lbl_uf.colour, kColourRed);
    EXPECT_TRUE(p.Lbl_uf.bold);
}

TEST(CalculateConnection, DoubleShearCountsTwoPlanes) {
    auto g = StartedConnection("Eng");
    // The single and double flags of a member are a pair and have to be switched together. Member
    // 2 stays single, which makes this code 1.2.
    g->Member1Single = kFalse;
    g->Member1Double = kTrue;
    g->BoltCountIndex = 0; // one bolt: no row along the grain
    ASSERT_TRUE(CalculateConnection(*g).complete());
    EXPECT_EQ(g->ConnectionCode.str(), "1.2");
    EXPECT_EQ(g->RowAlongGrain, kFalse);
    // The weakest of the four double-shear modes governs.
    const double fvRk = std::min({g->Rk_g, g->Rk_h, g->Rk_j, g->Rk_k});
    // One bolt, so no reduction for a row, times two shear planes.
    EXPECT_NEAR(g->Rd_bolts, 0.6 * fvRk * 1 * 2 / (1.3 * 1000), 1e-5);
}

TEST(CalculateConnection, ConnectorsAddTheirDesignCapacity) {
    auto g = StartedConnection("Eng");
    // These two flags are opposites as well, and a test that changes one changes the other.
    g->UseConnectors = kTrue;
    g->BoltsOnly = kFalse;
    const RunResult run = CalculateConnection(*g);
    ASSERT_TRUE(run.complete());
    // D62 on t1 = 28, t2 = 34: he = 7.4, k1 = min(1, 28/22.2, 34/37) = 34/37, k3 = 310/350.
    const double k1 = 34.0 / 37;
    // 25 x 0.9189 x 0.8857 x 488.2 / 1000 = 9.93 kN. This is in kN already, so the design value
    // below has no further division by 1000.
    const double fc = 25 * k1 * 1 * (310.0 / 350) * std::pow(62, 1.5) / 1000;
    EXPECT_NEAR(g->Fv_Rk_connector, fc, 1e-4);
    // The second term counts connectors beyond two. With two in the row it is 0 and both count in
    // full.
    const double nc = 2 + (1 - 2.0 / 20) * 0; // two connectors in the row
    EXPECT_NEAR(g->Rd_connectors, 0.6 * fc * nc / 1.3, 1e-4);
    // Bolts and connectors share the load, so their design capacities are added before the ratio
    // is taken.
    EXPECT_NEAR(g->Utilisation, 10 / (g->Rd_connectors + g->Rd_bolts), 1e-5);
    const MainWindowPresentation p = PresentMainWindow(*g, run);
    EXPECT_TRUE(p.connectorControlsVisible);
    EXPECT_EQ(p.Lbl_tot_eff_bulldog_2, "2.0 ");
    EXPECT_FALSE(p.Lbl_bulldog_kap2.empty());
}

TEST(CalculateConnection, ConnectorMisfitStopsAndBlanksTheResults) {
    auto g = StartedConnection("Eng");
    // A complete run comes first, so that there are results to blank.
    ASSERT_TRUE(CalculateConnection(*g).complete());
    g->UseConnectors = kTrue;
    g->BoltsOnly = kFalse;
    g->ConnectorIndex = 0; // D50
    g->ConnectorDiameter = 48;
    g->BoltSizeIndex = 7; // M24: too large for D50
    // Set again because the complete run above cleared it; the misfit must clear it too.
    g->SuppressRecalc = kTrue;
    const RunResult run = CalculateConnection(*g);
    EXPECT_EQ(run.outcome, RunOutcome::ConnectorMisfit);
    EXPECT_EQ(run.message, "Use larger connector or smaller bolt");
    EXPECT_EQ(g->SuppressRecalc, kFalse);
    const MainWindowPresentation p = PresentMainWindow(*g, run);
    ExpectNoResultShown(p);
    EXPECT_EQ(p.message, "Use larger connector or smaller bolt");
    // This green marks the box to be changed. It is another colour than the dark green of a passed
    // check.
    EXPECT_EQ(p.Comb_bulldog_colour, kColourGreen);
    EXPECT_FALSE(p.spacingFilled);
    EXPECT_EQ(p.Lbl_skive_diameter2, ""); // the washer of the new bolt was never looked up

    // Bolts only again: Print comes back with the first complete run.
    g->UseConnectors = kFalse;
    // The bolt is still M24. Without a connector there is nothing for it to misfit, so the run
    // completes.
    g->BoltsOnly = kTrue;
    const RunResult again = CalculateConnection(*g);
    ASSERT_TRUE(again.complete());
    EXPECT_TRUE(PresentMainWindow(*g, again).mnuprint_enabled);
}

// Each case spoils the start-up state in one way and expects the run to stop with the matching
// cause. The checks do not end the test, so one failing case does not hide the next.
TEST(CalculateConnection, NotValidCausesBlankTheResults) {
    struct Case {
        const char* what;
        void (*change)(GlobalParameter&);
        NotValidCause cause;
    };
    // The start-up connection uses material row 3, which is why the material cases change that
    // row.
    const Case cases[] = {
        {"empty material row", [](GlobalParameter& g) { g.MaterialIndex = 0; }, NotValidCause::Material},
        {"material without density", [](GlobalParameter& g) { g.MaterialTable[3].dens = 0; }, NotValidCause::Material},
        {"material without fc90k", [](GlobalParameter& g) { g.MaterialTable[3].fc90k = 0; }, NotValidCause::Material},
        {"unknown material type", [](GlobalParameter& g) { g.MaterialTable[3].Type = "X"; }, NotValidCause::Material},
        {"material index out of range", [](GlobalParameter& g) { g.MaterialIndex = 101; }, NotValidCause::Material},
        {"gamma M of 0", [](GlobalParameter& g) { g.gam_timb = 0; }, NotValidCause::PartialFactor},
        {"gamma M negative", [](GlobalParameter& g) { g.gam_timb = -1.3f; }, NotValidCause::PartialFactor},
        {"empty section row", [](GlobalParameter& g) { g.Profile1Index = 1; }, NotValidCause::MemberSize},
        {"section index out of range", [](GlobalParameter& g) { g.Profile2Index = 401; }, NotValidCause::MemberSize},
        {"typed size 0", [](GlobalParameter& g) { UseTypedSizes(g, 48, 200, 0, 200); }, NotValidCause::MemberSize},
        {"typed size negative", [](GlobalParameter& g) { UseTypedSizes(g, -48, 200, 48, 200); },
         NotValidCause::MemberSize},
        {"typed size not a number", [](GlobalParameter& g) { UseTypedSizes(g, 48, NAN, 48, 200); },
         NotValidCause::MemberSize},
        {"typed size infinite", [](GlobalParameter& g) { UseTypedSizes(g, 48, 200, 48, INFINITY); },
         NotValidCause::MemberSize},
        {"both members doubled",
         [](GlobalParameter& g) {
             g.ConnectionType = 2;
             g.Member1Single = g.Member2Single = kFalse;
             g.Member1Double = g.Member2Double = kTrue;
         },
         NotValidCause::Arrangement},
        {"member too small for the pattern", [](GlobalParameter& g) { UseTypedSizes(g, 48, 200, 48, 50); },
         NotValidCause::Splitting},
        {"typed he equal to the depth",
         [](GlobalParameter& g) {
             // The typed he equals h2 = 120, so 1 - he / h is 0 and the splitting formula would
             // divide by it.
             g.ManualHeOn = kTrue;
             g.ManualHe = 120;
         },
         NotValidCause::Splitting},
        {"no load-duration class", [](GlobalParameter& g) { g.LoadDurationClass = 0; }, NotValidCause::LoadDuration},
    };
    for (const Case& c : cases) {
        auto g = std::make_unique<GlobalParameter>();
        // A fresh state, so that nothing of an earlier run stands in for a missing value.
        *g = *StartedConnection("Eng");
        c.change(*g);
        g->SuppressRecalc = kTrue;
        const RunResult run = CalculateConnection(*g);
        EXPECT_EQ(run.outcome, RunOutcome::NotValid) << c.what;
        EXPECT_EQ(run.cause, c.cause) << c.what;
        EXPECT_EQ(g->SuppressRecalc, kFalse) << c.what;
        const MainWindowPresentation p = PresentMainWindow(*g, run);
        ExpectNoResultShown(p);
        EXPECT_FALSE(p.notValidReason.empty()) << c.what;
        // A run without a result must not leave the splitting check looking passed either.
        EXPECT_NE(p.Lbl_tverr_2.colour, kColourDarkGreen) << c.what;
    }
}

// A lookup that finds nothing after a complete run (utilisation 10 / 4.19 = 2.386) must stop the
// run exactly as it does on a state that never ran, not carry the last run's kmod, bolt, count or
// connection code into a complete result.
TEST(CalculateConnection, AMissingLookupStopsTheRunInsteadOfReusingTheLastOne) {
    // lastStep pins how far the run came, so a lookup that is noticed later than expected fails
    // the case even when the cause is right.
    struct Case {
        const char* what;
        void (*change)(GlobalParameter&);
        NotValidCause cause;
        int lastStep;
    };
    // Several indexes lie just past values used elsewhere here: bolt 7, count 4 and spacing 15 are
    // accepted, while 8, 5 and 16 are not.
    const Case cases[] = {
        {"load-duration class 0", [](GlobalParameter& g) { g.LoadDurationClass = 0; },
         NotValidCause::LoadDuration, kStepClassTexts},
        {"load-duration class 6", [](GlobalParameter& g) { g.LoadDurationClass = 6; },
         NotValidCause::LoadDuration, kStepClassTexts},
        {"bolt index 8", [](GlobalParameter& g) { g.BoltSizeIndex = 8; }, NotValidCause::Bolt,
         kStepConnectorFit},
        {"bolt index -1", [](GlobalParameter& g) { g.BoltSizeIndex = -1; }, NotValidCause::Bolt,
         kStepConnectorFit},
        {"bolt count index 5", [](GlobalParameter& g) { g.BoltCountIndex = 5; }, NotValidCause::Arrangement,
         kStepKmod},
        {"both members doubled",
         [](GlobalParameter& g) {
             // Both members doubled, or neither single nor doubled, matches no connection code.
             // The code of the earlier run must not stand in for it.
             g.Member1Single = g.Member2Single = kFalse;
             g.Member1Double = g.Member2Double = kTrue;
         },
         NotValidCause::Arrangement, kStepMemberSizes},
        {"neither member single nor doubled",
         [](GlobalParameter& g) {
             g.Member1Single = g.Member2Single = g.Member1Double = g.Member2Double = kFalse;
         },
         NotValidCause::Arrangement, kStepMemberSizes},
        {"connection type 0", [](GlobalParameter& g) { g.ConnectionType = 0; }, NotValidCause::Arrangement,
         kStepMemberSizes},
        {"spacing index 16", [](GlobalParameter& g) { g.SpacingIndex = 16; }, NotValidCause::Spacing,
         kStepConnectorControls},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Two states get the same fault, one after a complete run and one that never ran. They
        // must end up alike.
        auto after = StartedConnection("Eng");
        ASSERT_TRUE(CalculateConnection(*after).complete());
        // Makes sure there is a real result to carry over; without it the comparison below would
        // prove little.
        ASSERT_NEAR(after->Utilisation, 2.386, 0.001);
        auto fresh = StartedConnection("Eng");
        c.change(*after);
        c.change(*fresh);
        // The member sizes are inputs as well: the sizes boxes hold the last standard section.
        fresh->b1 = after->b1;
        // The complete run wrote the section sizes into one state only. Without these copies the
        // two would differ for a reason that has nothing to do with leftovers.
        fresh->h1 = after->h1;
        fresh->b2 = after->b2;
        fresh->h2 = after->h2;
        const RunResult run = CalculateConnection(*after);
        const RunResult first = CalculateConnection(*fresh);
        EXPECT_EQ(run.outcome, RunOutcome::NotValid);
        EXPECT_EQ(run.cause, c.cause);
        EXPECT_EQ(run.lastStep, c.lastStep);
        EXPECT_EQ(first.outcome, RunOutcome::NotValid);
        EXPECT_EQ(first.cause, c.cause);
        EXPECT_FLOAT_EQ(after->Utilisation, 0);
        EXPECT_FLOAT_EQ(after->Rd_bolts, 0);
        // Compares the states as a whole, so a leftover in a field nobody thought of shows up too.
        // It also covers the SuppressRecalc flag, which was clear in one state and set in the
        // other before these runs.
        EXPECT_TRUE(*after == *fresh);
        // The cause has a text for both values of the language flag.
        EXPECT_FALSE(NotValidText(c.cause, true).empty());
        EXPECT_FALSE(NotValidText(c.cause, false).empty());
    }
}

// With gamma M = 1.2e-38 the start-up connection passes the splitting check but its design
// capacity has no float: Rd = 0.6 x 6179 N x 1.468 / (1.2e-38 x 1000) = 4.5e38 kN > 3.4e38, while
// F90,Rd = 0.6 x 14 x 34 x sqrt(60 / 0.5) / 1000 / 1.2e-38 = 2.6e38 kN still is one. The run stops
// after the splitting check; the capacity and the utilisation are stored as 0 (not infinity, not
// the 2.386 of the run before) and the splitting ratio is not shown in green.
TEST(CalculateConnection, ARunThatStopsLeavesOnlyFiniteValuesAndNothingGreen) {
    auto g = StartedConnection("Eng");
    ASSERT_TRUE(CalculateConnection(*g).complete());
    // Just above the smallest normal float, about 1.18e-38, so it is still a positive number and
    // the check of the partial factor lets it pass. The stop has to come from the overflow
    // instead.
    g->gam_timb = 1.2e-38f;
    const RunResult run = CalculateConnection(*g);
    EXPECT_EQ(run.outcome, RunOutcome::NotValid);
    EXPECT_EQ(run.cause, NotValidCause::NonFinite);
    EXPECT_EQ(run.lastStep, kStepSplitting);
    EXPECT_FLOAT_EQ(g->Rd_bolts, 0);
    EXPECT_FLOAT_EQ(g->Utilisation, 0);
    // Checked as a ratio, since an absolute tolerance means little for numbers of this size.
    EXPECT_NEAR(g->F90_Rd / 2.607e38, 1, 0.001);
    EXPECT_EQ(test::NotFiniteNumber(*g), std::nullopt);
    const MainWindowPresentation p = PresentMainWindow(*g, run);
    // With so large a splitting capacity the ratio is almost 0 and would count as passed, so the
    // colour has to be withheld because the run stopped.
    EXPECT_NE(p.Lbl_tverr_2.colour, kColourDarkGreen);
    EXPECT_EQ(p.Lbl_tverr_2.text, "");
    ExpectNoResultShown(p);

    // A later run that stops earlier, and a connector misfit, keep every value finite too.
    g->MaterialIndex = 0;
    // This stop comes before the splitting check, so the huge F90_Rd of the previous run has to be
    // reset, not merely left alone.
    EXPECT_EQ(CalculateConnection(*g).cause, NotValidCause::Material);
    EXPECT_EQ(test::NotFiniteNumber(*g), std::nullopt);
    EXPECT_FLOAT_EQ(g->F90_Rd, 0);
    // Back to the start-up material, so that the run gets as far as the connector fit, where D50
    // and M24 do not go together. Gamma M is still the tiny value.
    g->MaterialIndex = 3;
    g->UseConnectors = kTrue;
    g->BoltsOnly = kFalse;
    g->ConnectorIndex = 0;
    g->BoltSizeIndex = 7;
    EXPECT_EQ(CalculateConnection(*g).outcome, RunOutcome::ConnectorMisfit);
    EXPECT_EQ(test::NotFiniteNumber(*g), std::nullopt);
}

// A caller's connector diameter of 3e38 mm gives the spacing rules an unloaded end of
// 1.2 D = 3.6e38 mm, beyond the float range: the run is not valid and leaves no number behind.
TEST(CalculateConnection, AValueThatOverflowsInAnyStepVoidsTheRun) {
    auto g = StartedConnection("Eng");
    ASSERT_TRUE(CalculateConnection(*g).complete());
    // The value itself is finite, below the float limit of 3.4e38; only the product overflows. The
    // connection has bolts only, yet the connector spacings are worked out and have to be finite
    // as well.
    g->ConnectorDiameter = 3e38f;
    const RunResult run = CalculateConnection(*g);
    EXPECT_EQ(run.outcome, RunOutcome::NotValid);
    EXPECT_EQ(run.cause, NotValidCause::NonFinite);
    EXPECT_EQ(test::NotFiniteNumber(*g), std::nullopt);
    EXPECT_FLOAT_EQ(g->Utilisation, 0);
    // The connector spacings are cleared with the rest, so no half-filled set is left to show.
    EXPECT_FLOAT_EQ(g->Spacing.ConnectorSpacingValueB[1], 0);
    const MainWindowPresentation p = PresentMainWindow(*g, run);
    ExpectNoResultShown(p);
    EXPECT_FALSE(p.spacingFilled);
    EXPECT_EQ(p.Lbl_tverr_2.text, "");
}

// The reason follows the LanguageCode in the state, so changing it between two runs on the same
// state is enough to change the text.
TEST(CalculateConnection, NotValidReasonInBothLanguages) {
    auto g = StartedConnection("Nor");
    g->MaterialIndex = 0;
    RunResult run = CalculateConnection(*g);
    EXPECT_EQ(PresentMainWindow(*g, run).notValidReason, "Fasthetsklassen mangler densitet, trykkfasthet eller type");
    g->LanguageCode = "Eng";
    run = CalculateConnection(*g);
    EXPECT_EQ(PresentMainWindow(*g, run).notValidReason,
              "The strength class lacks density, compression strength or type");
}

TEST(CalculateConnection, TypedHeFollowsTheLoad) {
    auto g = StartedConnection("Eng");
    // ManualHe counts only with this flag on; otherwise the run works out he itself, 60 for this
    // connection.
    g->ManualHeOn = kTrue;
    g->ManualHe = 80;
    RunResult run = CalculateConnection(*g);
    ASSERT_TRUE(run.complete());
    EXPECT_FLOAT_EQ(g->he, 80);
    const float first = g->SplitUtilisation;
    EXPECT_FALSE(PresentMainWindow(*g, run).Txt_man_he.has_value()); // the box keeps what was typed
    // The splitting capacity does not depend on the load, so twice the load gives twice the ratio.
    g->LoadP = 20;
    ASSERT_TRUE(CalculateConnection(*g).complete());
    EXPECT_NEAR(g->SplitUtilisation, 2 * first, 1e-5);
    // 80 / (1 - 2/3) = 240 under the root gives a design value of 3.40 kN, and 8.45 / 3.40 = 2.48
    // is the ratio expected below.
    const double f90Rd = 0.6 * (14 * 34 * std::sqrt(80 / (1 - 80.0 / 120)) / 1000) / 1.3;
    EXPECT_NEAR(g->SplitUtilisation, 20 * std::sin(25 / 57.297) / f90Rd, 1e-4);
}

TEST(CalculateConnection, SpacingChoiceChangesTheEffectiveNumber) {
    auto g = StartedConnection("Eng");
    ASSERT_TRUE(CalculateConnection(*g).complete());
    const float rd5d = g->Rd_bolts;
    g->SpacingIndex = 2; // 7 d
    ASSERT_TRUE(CalculateConnection(*g).complete());
    // 7 x 20 mm. The effective number rises from 1.47 to 1.866 x 0.8566 = 1.60, and the capacity
    // rises with it.
    EXPECT_FLOAT_EQ(g->a1_nef, 140);
    EXPECT_NEAR(g->nef_total, std::pow(2, 0.9) * std::pow(7.0 / 13, 0.25), 1e-5);
    EXPECT_GT(g->Rd_bolts, rd5d);
    // One bolt: no row along the grain, the spacing list is hidden and the count is shown.
    g->BoltCountIndex = 0;
    const RunResult run = CalculateConnection(*g);
    ASSERT_TRUE(run.complete());
    const MainWindowPresentation p = PresentMainWindow(*g, run);
    EXPECT_EQ(g->RowAlongGrain, kFalse);
    // A single bolt counts in full, whatever the spacing index still says.
    EXPECT_EQ(p.Lbl_2_nef_max, "1.00 ");
    EXPECT_FALSE(p.spacingChoiceVisible);
}

// Every code, count, pattern, sense of the load, fastener and spacing ends complete or not valid,
// and never leaves a non-finite number in the state.
TEST(CalculateConnection, SweepNeverLeavesANonFiniteValue) {
    // One state serves all 5 x 3 x 5 x 2 x 3 x 2 x 16 = 14400 runs, so each run after the first
    // also starts from what another one left, complete or stopped.
    auto base = StartedConnection("Eng");
    UseTypedSizes(*base, 48, 198, 36, 148);
    int complete = 0;
    int runs = 0;
    for (int type = 1; type <= 5; ++type) {
        for (int variant = 1; variant <= 3; ++variant) {
            for (int count = 0; count <= 4; ++count) {
                for (const char* letter : {"a", "b"}) {
                    for (float load : {12.0f, -12.0f, 0.0f}) {
                        for (bool connectors : {false, true}) {
                            for (int spacing = 0; spacing <= 15; ++spacing) {
                                GlobalParameter& g = *base;
                                g.ConnectionType = static_cast<std::int16_t>(type);
                                // Types 4 and 5 are run at 90 degrees, the others at 30.
                                g.Alpha = type >= 4 ? 90 : 30;
                                // Variant 1 has both members single, 2 doubles member 1 and 3
                                // doubles member 2. Both doubled is left out, as it is not valid.
                                g.Member1Single = ToFlag(variant != 2);
                                g.Member1Double = ToFlag(variant == 2);
                                g.Member2Single = ToFlag(variant != 3);
                                g.Member2Double = ToFlag(variant == 3);
                                g.BoltCountIndex = static_cast<std::int16_t>(count);
                                g.ArrangementLetter = letter;
                                g.LoadP = load;
                                g.UseConnectors = ToFlag(connectors);
                                g.BoltsOnly = ToFlag(!connectors);
                                // The spacing counter also picks the connector, which saves a
                                // loop: spacing 5 goes with index 2, spacing 15 with index 0.
                                g.ConnectorIndex = static_cast<std::int16_t>(spacing % 3); // D50..D75 fit M16
                                g.BoltSizeIndex = 5;                                     // M16 x 8.8
                                g.SpacingIndex = static_cast<std::int16_t>(spacing);
                                const RunResult run = CalculateConnection(g);
                                ++runs;
                                // M16 fits the three connectors used, so a misfit here would mean
                                // that the fit check or the set-up has changed.
                                ASSERT_NE(run.outcome, RunOutcome::ConnectorMisfit);
                                ASSERT_EQ(test::NotFiniteNumber(g), std::nullopt)
                                    << type << "." << variant << " n" << count << letter << " P" << load;
                                if (run.complete()) {
                                    ++complete;
                                    EXPECT_GT(g.Rd_bolts, 0);
                                    // The label begins with the connection type, so type 3 must
                                    // give a label starting with '3'.
                                    EXPECT_EQ(g.ArrangementLabel.str()[0], '0' + type);
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    // Keeps the sweep from passing merely because most runs stop early: more than 7200 have to
    // complete.
    EXPECT_GT(complete, runs / 2); // the sizes fit most patterns
}

TEST(CalculateConnection, RandomInputsNeverLeaveANonFiniteValue) {
    // The fixed seed makes the engine give the same sequence on each test run, so the i printed on
    // a failure leads back to the same inputs.
    std::mt19937 random(12345);
    std::uniform_real_distribution<float> any(-1000, 1000);
    auto g = StartedConnection("Eng");
    for (int i = 0; i < 20000; ++i) {
        g->StandardSections = kFalse;
        // Each size is negative about half the time, so many runs stop at the member sizes, and
        // the state has to stay finite there too.
        g->b1 = any(random);
        g->h1 = any(random);
        g->b2 = any(random);
        g->h2 = any(random);
        // Angles from -200 to 200 degrees, well outside those of a real connection.
        g->Alpha = any(random) / 5;
        g->LoadP = any(random);
        g->ManualHeOn = ToFlag(i % 3 == 0);
        g->ManualHe = any(random);
        // The remainder keeps its sign in C++: -37 gives -17, so the index runs from -19 to 19 and
        // is out of range on both sides.
        g->SpacingIndex = static_cast<std::int16_t>(static_cast<int>(any(random)) % 20);
        g->ConnectionType = static_cast<std::int16_t>(1 + i % 5);
        // Rows 0 to 39, including row 0, which is empty.
        g->MaterialIndex = static_cast<std::int16_t>(i % 40);
        const RunResult run = CalculateConnection(*g);
        ASSERT_EQ(test::NotFiniteNumber(*g), std::nullopt) << i;
        // A stopped run has no capacity to check. A complete one must have one above 0, or the
        // utilisation would divide by 0.
        if (run.complete()) {
            EXPECT_GT(g->Rd_bolts, 0);
            EXPECT_TRUE(std::isfinite(g->Utilisation));
        }
    }
}
