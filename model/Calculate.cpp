#include "Calculate.h"

#include "Capacity.h"
#include "EffectiveSplitting.h"
#include "Layouts.h"
#include "Lookups.h"
#include "Spacing.h"

#include <cmath>

namespace varnok {

namespace {

constexpr std::int16_t kBoltCounts[] = {1, 2, 3, 4, 6};

bool Positive(float v) { return std::isfinite(v) && v > 0; }

bool KnownMaterialType(const std::string& type) {
    return type == "T" || type == "L" || type == "Ke" || type == "K";
}

// The body of the recalculation; returns the outcome with the last step it finished.
RunResult Run(GlobalParameter& g) {
    RunResult r;
    const auto stop = [&](NotValidCause cause) {
        r.outcome = RunOutcome::NotValid;
        r.cause = cause;
        return r;
    };

    r.lastStep = kStepProjectTexts; // the window writes the project texts back into their boxes

    if (g.LanguageCode == "Eng")
        SetLoadDurationTextEng(g);
    else
        SetLoadDurationTextNor(g);
    r.lastStep = kStepClassTexts;

    SetKmod(g);
    // A class outside the table leaves kmod unset, and every capacity would come out 0.
    if (!Positive(g.kmod)) return stop(NotValidCause::DesignCapacity);
    r.lastStep = kStepKmod;

    if (g.BoltCountIndex >= 0 && g.BoltCountIndex <= 4) g.NumberOfBolts = kBoltCounts[g.BoltCountIndex];
    r.lastStep = kStepNumberOfBolts;

    if (g.UseConnectors == kTrue) {
        r.message = CheckConnectorBoltFit(g);
        if (g.ConnectorBoltMismatch == kTrue) {
            r.outcome = RunOutcome::ConnectorMisfit;
            return r;
        }
    }
    r.lastStep = kStepConnectorFit;

    SetBoltDimensions(g);
    SetWasherSize(g);
    r.lastStep = kStepBolt;

    GetMaterialProperties(g, g.MaterialIndex);
    SetGammaM(g);
    if (g.MaterialIndex < 0 || g.MaterialIndex > kMaterialTableLast) return stop(NotValidCause::Material);
    {
        const MaterialRecord& m = g.MaterialTable[g.MaterialIndex];
        if (!Positive(m.dens) || !Positive(m.fc90k) || !KnownMaterialType(m.Type))
            return stop(NotValidCause::Material);
    }
    if (!Positive(g.GammaM)) return stop(NotValidCause::PartialFactor);
    r.lastStep = kStepMaterial;

    if (g.StandardSections == kTrue) {
        const auto inTable = [](std::int16_t i) { return i >= 0 && i <= kProfileTableLast; };
        if (!inTable(g.Profile1Index) || !inTable(g.Profile2Index)) return stop(NotValidCause::MemberSize);
        g.b1 = g.ProfileTable[g.Profile1Index].b;
        g.h1 = g.ProfileTable[g.Profile1Index].h;
        g.b2 = g.ProfileTable[g.Profile2Index].b;
        g.h2 = g.ProfileTable[g.Profile2Index].h;
    }
    if (!Positive(g.b1) || !Positive(g.h1) || !Positive(g.b2) || !Positive(g.h2))
        return stop(NotValidCause::MemberSize);
    r.lastStep = kStepMemberSizes;

    SetConnectionCode(g);
    SetArrangementHasVariants(g);
    // Both members doubled leaves the code of an earlier run, which may be of another type.
    if (ConnectionTypeOfCode(g.ConnectionCode) != g.ConnectionType) return stop(NotValidCause::Arrangement);
    r.layoutIndex = CurrentLayoutIndex(g);
    if (r.layoutIndex < 0) return stop(NotValidCause::Arrangement);
    r.lastStep = kStepConnectionCode;

    float boltCapacity_N = 0; // per bolt and shear plane; lives for this run only
    if (!CalcBoltCapacityByCode(g, boltCapacity_N)) return stop(NotValidCause::BoltCapacity);
    r.lastStep = kStepBoltCapacity;

    float connectorCapacity_kN = 0;
    if (g.UseConnectors == kTrue && !CalcConnectorCapacity(g, connectorCapacity_kN))
        return stop(NotValidCause::ConnectorCapacity);
    r.lastStep = kStepConnectorCapacity;

    ClearSpacingData(g);
    r.lastStep = kStepConnectorControls; // steps 12 and 13: the window hides the connector controls

    CalcSpacingData(g, r.layoutIndex);
    r.lastStep = kStepSpacingRules;

    const Layout& layout = kLayouts[r.layoutIndex];
    g.ArrangementLabel = layout.label;
    r.lastStep = kStepLayoutLabel;

    g.RowAlongGrain = kFalse;
    GetRowParametersOfLayout(g, r.layoutIndex, g.a1_nef, g.Rows, g.BoltsPerRow, g.RowAlongGrain);
    r.lastStep = kStepRowData;

    CalcEffectiveNumbers(g);
    r.lastStep = kStepEffectiveDisplay;

    {
        float h = 0, b = 0, he = 0;
        GetSplittingGeometryOfLayout(g, r.layoutIndex, h, b, he);
        // A typed he is checked again in every run, so that the ratio follows the load and angle.
        g.he = g.ManualHeOn == kTrue ? g.ManualHe : he;
        if (!CheckSplitting(g, h, g.he, b)) return stop(NotValidCause::Splitting);
    }
    r.lastStep = kStepSplitting;

    const bool doubleShear = g.Member1Double == kTrue || g.Member2Double == kTrue;
    const double planes = doubleShear ? 2 : 1;
    const double bolts = g.RowAlongGrain == kTrue ? g.nef_total : g.NumberOfBolts;
    g.Rd_bolts = static_cast<float>(static_cast<double>(g.kmod) * boltCapacity_N * bolts * planes /
                                    (static_cast<double>(g.GammaM) * 1000.0));
    if (!Positive(g.Rd_bolts)) return stop(NotValidCause::DesignCapacity);
    r.lastStep = kStepRdBolts;

    if (g.UseConnectors == kTrue) {
        const double connectors = g.RowAlongGrain == kTrue ? g.nef_connector_total : g.NumberOfBolts;
        g.Rd_connectors = static_cast<float>(static_cast<double>(g.kmod) * connectorCapacity_kN * connectors *
                                             planes / g.GammaM);
        if (!Positive(g.Rd_connectors)) return stop(NotValidCause::DesignCapacity);
    }
    r.lastStep = kStepCheckLines;

    const double capacity = g.UseConnectors == kTrue ? static_cast<double>(g.Rd_connectors) + g.Rd_bolts
                                                     : static_cast<double>(g.Rd_bolts);
    g.Utilisation = static_cast<float>(std::fabs(g.LoadP / capacity));
    if (!std::isfinite(g.Utilisation) || !AllStoredValuesFinite(g)) return stop(NotValidCause::NonFinite);
    r.lastStep = kStepEnd;
    return r;
}

} // namespace

int CurrentLayoutIndex(const GlobalParameter& g) {
    const std::string_view letter = g.ArrangementLetter == "b" ? "b" : "a";
    return FindLayout(ConnectionTypeOfCode(g.ConnectionCode), g.NumberOfBolts, letter);
}

bool AllStoredValuesFinite(const GlobalParameter& g) {
    const float values[] = {
        g.ConnectorDiameter, g.Alpha, g.b1, g.h1, g.b2, g.h2, g.LoadP, g.ManualHe, g.kmod, g.GammaM, g.d,
        g.fu, g.WasherDia, g.WasherThick, g.ConnectorHeight, g.fc90k, g.rho_k, g.a1_nef, g.k90, g.fh0k,
        g.fh1k, g.fh2k, g.alpha1, g.alpha2, g.beta, g.t1, g.t2, g.My_Rk, g.F_tension, g.F_washer, g.Rk_a,
        g.Rk_b, g.Rk_c, g.Rk_d, g.Rk_e, g.Rk_f, g.Rk_g, g.Rk_h, g.Rk_j, g.Rk_k, g.Fax_Rk,
        g.Fv_Rk_connector, g.nef, g.nef_total, g.nef_connector, g.nef_connector_total, g.Rd_bolts,
        g.Rd_connectors, g.Utilisation, g.he, g.F90_Rd, g.F90_Ed, g.SplitUtilisation,
        g.Spacing.bSumValue13, g.Spacing.aSumValue13, g.Spacing.bSumValue245, g.Spacing.aSumValue245,
        g.Spacing.ConnectorBSumValue13, g.Spacing.ConnectorASumValue13, g.Spacing.ConnectorASumValue245,
        g.Spacing.ConnectorBSumValue245};
    for (float v : values)
        if (!std::isfinite(v)) return false;
    for (int k = 1; k <= 6; ++k) {
        if (!std::isfinite(g.Spacing.SpacingValueA[k]) || !std::isfinite(g.Spacing.SpacingValueB[k]) ||
            !std::isfinite(g.Spacing.ConnectorSpacingValueA[k]) ||
            !std::isfinite(g.Spacing.ConnectorSpacingValueB[k]))
            return false;
    }
    return true;
}

RunResult CalculateConnection(GlobalParameter& g) {
    const RunResult r = Run(g);
    // However the run ends, no control may be left dead by a flag that a stop did not clear.
    g.SuppressRecalc = kFalse;
    return r;
}

} // namespace varnok
