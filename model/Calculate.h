#pragma once
// The one recalculation: every accepted change of an input, the end of the start and the opening
// of a project run it, and it recomputes the whole connection from the inputs in a fixed order.
// It writes only the state; the window derives what it shows from the state and the outcome
// (Presentation.h).

#include "GlobalParameter.h"

#include <string_view>

namespace varnok {

enum class RunOutcome {
    Complete,        // every step ran; the results can be shown
    ConnectorMisfit, // the chosen connector does not fit the bolt; the run stopped early
    NotValid,        // an input or a result cannot be trusted; the run stopped at `cause`
};

enum class NotValidCause {
    None,
    Arrangement,       // no bolt count, connection code or bolt layout for the count, type and members
    MemberSize,        // a member size <= 0 or not a number
    Material,          // the strength class has no density or compression strength, or an unknown type
    PartialFactor,     // gamma M <= 0
    BoltCapacity,      // the bolt capacity cannot be formed (zero embedment strength, ...)
    ConnectorCapacity, // the connector capacity cannot be formed
    Splitting,         // he outside 0 < he < h, or no splitting capacity
    DesignCapacity,    // a design capacity <= 0
    NonFinite,         // a value has no finite float; it is stored as 0
    LoadDuration,      // no kmod: the load-duration class is none of the five
    Bolt,              // no bolt diameter and strength for the chosen bolt
    Spacing,           // the chosen bolt spacing is none of the list's
};

struct RunResult {
    RunOutcome outcome = RunOutcome::Complete;
    NotValidCause cause = NotValidCause::None;
    int lastStep = 0;          // the last of the 24 steps that ran to its end
    std::string_view message;  // the connector misfit message in the current language, if any
    int layoutIndex = -1;      // index into kLayouts of the layout of this run
    bool complete() const { return outcome == RunOutcome::Complete; }
};

// The steps by number, so that the window knows what a run that stopped early has rewritten.
enum CalculationStep : int {
    kStepProjectTexts = 1,
    kStepClassTexts = 2,
    kStepKmod = 3,
    kStepNumberOfBolts = 4,
    kStepConnectorFit = 5,
    kStepBolt = 6,
    kStepMaterial = 7,
    kStepMemberSizes = 8,
    kStepConnectionCode = 9,
    kStepBoltCapacity = 10,
    kStepConnectorCapacity = 11,
    kStepClearSpacing = 12,
    kStepConnectorControls = 13,
    kStepSpacingRules = 14,
    kStepLayoutLabel = 15,
    kStepRowData = 16,
    kStepEffectiveNumbers = 17,
    kStepEffectiveDisplay = 18,
    kStepSplitting = 19,
    kStepRdBolts = 20,
    kStepRdConnectors = 21,
    kStepCheckLines = 22,
    kStepUtilisation = 23,
    kStepEnd = 24,
};

// Whether the run got as far as its spacing rules: then the spacing data set, the bolt-pattern
// figures and both spacing tables are this run's; a run that stopped before leaves them empty.
inline bool SpacingRulesRan(const RunResult& run) { return run.lastStep >= kStepSpacingRules; }

// Member sizes come from ProfileTable with standard sections, and otherwise are the typed sizes
// that the size boxes stored in b1, h1, b2, h2. SuppressRecalc is False when the run returns,
// however it ends.
// Each run computes from the inputs, the tables and the factors alone: it first empties every
// value it looks up or computes, so a lookup that finds nothing stops the run as not valid
// instead of reusing the previous run's value, and a run that stops leaves the values of the
// steps it did not reach empty (0). However it ends, every value it stores is finite.
RunResult CalculateConnection(GlobalParameter& g);

// The layout of connection type `type` with `bolts` bolts in the pattern of ArrangementLetter
// ("b" chooses the b pattern, any other letter the a pattern, as the bolt-pattern figures do);
// -1 when there is none.
int LayoutOfPattern(const GlobalParameter& g, int type, int bolts);

// LayoutOfPattern of the current connection code's type and number of bolts.
int CurrentLayoutIndex(const GlobalParameter& g);

} // namespace varnok
