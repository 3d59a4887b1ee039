#include "Calculate.h"

#include "Capacity.h"
#include "EffectiveSplitting.h"
#include "Layouts.h"
#include "Lookups.h"
#include "NorwegianEnglish.h"
#include "ShearCase.h"
#include "Spacing.h"
#include "Stored.h"

#include <algorithm>
#include <cmath>

namespace varnok {

namespace {

bool Positive(float v) {
    return std::isfinite(v) && v > 0;
}

bool KnownMaterialType(const std::string& type) {
    return type == "T" || type == "L" || type == "Ke" || type == "K";
}

using GP = GlobalParameter;
using SD = SpacingDataSet;

// A fixed list of float members, cleared and checked member by member: with the members known at
// compile time the clearing compiles to a few wide stores, which matters once per recalculation.
template <typename Record, float Record::*... Members> struct FloatFields {
    static void Clear(Record& r) { ((r.*Members = 0), ...); }
    static bool Finite(const Record& r) { return (std::isfinite(r.*Members) && ...); }
};

// Every number a run looks up or computes outside the spacing rows, in the order of the state.
// The run empties them first and checks them last, from this one list.
// clang-format off
using RunNumbers = FloatFields<GP,
    &GP::kmod, &GP::GammaM, &GP::d, &GP::fu, &GP::WasherDia, &GP::WasherThick, &GP::ConnectorHeight,
    &GP::fc90k, &GP::rho_k, &GP::a1_nef, &GP::k90, &GP::fh0k, &GP::fh1k, &GP::fh2k, &GP::alpha1, &GP::alpha2,
    &GP::beta, &GP::t1, &GP::t2, &GP::My_Rk, &GP::F_tension, &GP::F_washer,
    &GP::Rk_a, &GP::Rk_b, &GP::Rk_c, &GP::Rk_d, &GP::Rk_e, &GP::Rk_f, &GP::Rk_g, &GP::Rk_h, &GP::Rk_j, &GP::Rk_k,
    &GP::Fax_Rk, &GP::Fv_Rk_connector, &GP::nef, &GP::nef_total, &GP::nef_connector, &GP::nef_connector_total,
    &GP::Rd_bolts, &GP::Rd_connectors, &GP::Utilisation, &GP::he, &GP::F90_Rd, &GP::F90_Ed, &GP::SplitUtilisation>;
using SpacingSums = FloatFields<SD,
    &SD::bSumValue13, &SD::aSumValue13, &SD::bSumValue245, &SD::aSumValue245,
    &SD::ConnectorBSumValue13, &SD::ConnectorASumValue13, &SD::ConnectorASumValue245, &SD::ConnectorBSumValue245>;
// clang-format on

// Every number a run looks up or computes, back to 0, so that a run that stops leaves none of an
// earlier run's values behind.
void ClearRunNumbers(GlobalParameter& g) {
    RunNumbers::Clear(g);
    g.NumberOfBolts = 0;
    g.BoltsPerRow = 0;
    g.Rows = 0;
    ClearSpacingData(g);
}

// The numbers a run writes; the inputs are the caller's.
bool RunValuesFinite(const GlobalParameter& g) {
    if (!RunNumbers::Finite(g) || !SpacingSums::Finite(g.Spacing)) return false;
    const SpacingDataSet& s = g.Spacing;
    for (int k = 1; k <= 6; ++k) {
        if (!std::isfinite(s.SpacingValueA[k]) || !std::isfinite(s.SpacingValueB[k]) ||
            !std::isfinite(s.ConnectorSpacingValueA[k]) || !std::isfinite(s.ConnectorSpacingValueB[k]))
            return false;
    }
    return true;
}

// Every number and flag a run looks up or computes, back to the value of a state that never ran:
// each run then computes from the current inputs alone, and a lookup that finds nothing leaves
// its value empty instead of the previous run's.
void ClearRunValues(GlobalParameter& g) {
    ClearRunNumbers(g);
    g.ConnectorBoltMismatch = kFalse;
    g.ArrangementHasVariants = kFalse;
    g.RowAlongGrain = kFalse;
}

// The codes and captions of the steps that a run which stopped did not reach, back to those of a
// state that never ran. A run that completes writes every one of them (and the class captions
// are written before any stop), so only a stop pays for this.
void ClearTextsNotReached(GlobalParameter& g, int lastStep) {
    if (lastStep < kStepConnectionCode) {
        g.ConnectionCode.clear();
        g.t1Label.clear();
        g.t2Label.clear();
    }
    if (lastStep < kStepLayoutLabel) g.ArrangementLabel.clear();
}

// The body of the recalculation; returns the outcome with the last step it finished.
RunResult Run(GlobalParameter& g) {
    RunResult r;
    const auto stop = [&](NotValidCause cause) {
        r.outcome = RunOutcome::NotValid;
        r.cause = cause;
        ClearTextsNotReached(g, r.lastStep);
        return r;
    };

    ClearRunValues(g);
    r.lastStep = kStepProjectTexts; // the window writes the project texts back into their boxes

    if (EnglishElseNorwegian(g.LanguageCode) == Language::English)
        SetLoadDurationTextEng(g);
    else
        SetLoadDurationTextNor(g);
    r.lastStep = kStepClassTexts;

    SetKmod(g);
    // A class outside the table has no kmod, and no name either.
    if (!Positive(g.kmod)) {
        g.LoadDurationText.clear();
        return stop(NotValidCause::LoadDuration);
    }
    r.lastStep = kStepKmod;

    g.NumberOfBolts = static_cast<std::int16_t>(BoltCountFor(g.BoltCountIndex));
    if (g.NumberOfBolts == 0) return stop(NotValidCause::Arrangement);
    r.lastStep = kStepNumberOfBolts;

    if (g.UseConnectors == kTrue) {
        r.message = CheckConnectorBoltFit(g);
        if (g.ConnectorBoltMismatch == kTrue) {
            r.outcome = RunOutcome::ConnectorMisfit;
            ClearTextsNotReached(g, r.lastStep);
            return r;
        }
    }
    r.lastStep = kStepConnectorFit;

    SetBoltDimensions(g);
    if (!Positive(g.d)) return stop(NotValidCause::Bolt);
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

    g.ConnectionCode.clear(); // both members doubled, or neither, finds no code
    SetConnectionCode(g);
    SetArrangementHasVariants(g);
    const int codeType = ConnectionTypeOfCode(g.ConnectionCode);
    if (codeType == 0 || codeType != g.ConnectionType) return stop(NotValidCause::Arrangement);
    r.layoutIndex = LayoutOfPattern(g, codeType, g.NumberOfBolts);
    if (r.layoutIndex < 0) return stop(NotValidCause::Arrangement);
    r.lastStep = kStepConnectionCode;

    float boltCapacity_N = 0; // per bolt and shear plane; lives for this run only
    if (!CalcBoltCapacityByCode(g, boltCapacity_N)) return stop(NotValidCause::BoltCapacity);
    r.lastStep = kStepBoltCapacity;

    float connectorCapacity_kN = 0;
    if (g.UseConnectors == kTrue && !CalcConnectorCapacity(g, connectorCapacity_kN))
        return stop(NotValidCause::ConnectorCapacity);
    r.lastStep = kStepConnectorCapacity;

    // Step 12: the spacing data set was emptied with everything else at the start of the run.
    r.lastStep = kStepConnectorControls; // steps 12 and 13: the window hides the connector controls

    if (g.SpacingIndex < 0 || g.SpacingIndex > kSpacingIndexLast) return stop(NotValidCause::Spacing);
    CalcSpacingData(g, r.layoutIndex);
    r.lastStep = kStepSpacingRules;

    const Layout& layout = kLayouts[r.layoutIndex];
    g.ArrangementLabel = layout.label;
    r.lastStep = kStepLayoutLabel;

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

    const double planes = DoubleShear(g) ? 2 : 1;
    const double bolts = g.RowAlongGrain == kTrue ? g.nef_total : g.NumberOfBolts;
    bool finite = true;
    g.Rd_bolts = Stored(static_cast<double>(g.kmod) * boltCapacity_N * bolts * planes /
                            (static_cast<double>(g.GammaM) * 1000.0),
                        finite);
    if (!finite) return stop(NotValidCause::NonFinite);
    if (!(g.Rd_bolts > 0)) return stop(NotValidCause::DesignCapacity);
    r.lastStep = kStepRdBolts;

    if (g.UseConnectors == kTrue) {
        const double connectors = g.RowAlongGrain == kTrue ? g.nef_connector_total : g.NumberOfBolts;
        g.Rd_connectors = Stored(
            static_cast<double>(g.kmod) * connectorCapacity_kN * connectors * planes / g.GammaM, finite);
        if (!finite) return stop(NotValidCause::NonFinite);
        if (!(g.Rd_connectors > 0)) return stop(NotValidCause::DesignCapacity);
    }
    r.lastStep = kStepCheckLines;

    const double capacity = g.UseConnectors == kTrue ? static_cast<double>(g.Rd_connectors) + g.Rd_bolts
                                                     : static_cast<double>(g.Rd_bolts);
    g.Utilisation = Stored(std::fabs(g.LoadP / capacity), finite);
    if (!finite) return stop(NotValidCause::NonFinite);
    r.lastStep = kStepEnd;
    return r;
}

} // namespace

int LayoutOfPattern(const GlobalParameter& g, int type, int bolts) {
    return FindLayout(type, bolts, g.ArrangementLetter == "b" ? "b" : "a");
}

int CurrentLayoutIndex(const GlobalParameter& g) {
    return LayoutOfPattern(g, ConnectionTypeOfCode(g.ConnectionCode), g.NumberOfBolts);
}

RunResult CalculateConnection(GlobalParameter& g) {
    RunResult r = Run(g);
    // However the run ends, no infinity or NaN may stay in the state for the report, the detailed
    // sheet or a project file to pick up: a value that slipped past its own step's check voids
    // every number of the run.
    if (!RunValuesFinite(g)) {
        ClearRunNumbers(g);
        r.outcome = RunOutcome::NotValid;
        r.cause = NotValidCause::NonFinite;
        r.lastStep = std::min(r.lastStep, static_cast<int>(kStepClassTexts));
        ClearTextsNotReached(g, r.lastStep);
        r.message = {};
        r.layoutIndex = -1;
    }
    // However the run ends, no control may be left dead by a flag that a stop did not clear.
    g.SuppressRecalc = kFalse;
    return r;
}

} // namespace varnok
