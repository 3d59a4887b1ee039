/*
 * Turns the state and the outcome of a run into the captions, colours and enabled flags of the
 * main window, changing neither. PresentMainWindow starts from a blank presentation and fills a
 * calculated caption only when the run got as far as the step it belongs to, so a stopped run
 * leaves later ones empty. Echoed inputs and the choice controls are filled for every run. Both
 * ratios share one colour rule and need a complete run, while a run that ended as not valid takes
 * its reason from a bilingual table.
 */
#include "Presentation.h"

#include "Capacity.h"
#include "EffectiveSplitting.h"
#include "Format.h"
#include "Layouts.h"
#include "Lookups.h"
#include "NorwegianEnglish.h"

#include <cmath>

namespace varnok {

namespace {

// English comes before Norwegian here, the reverse of NorwegianEnglish. Both are string views, so
// a row with its texts swapped would still compile.
struct CauseTexts {
    NotValidCause cause;
    std::string_view english;
    std::string_view norwegian;
};

// Rows are found by their cause, not by position, so their order is free. A new cause needs a row
// here, or its reason stays empty.
constexpr CauseTexts kCauseTexts[] = {
    {NotValidCause::Arrangement, "No bolt layout for this connection", "Ingen bolteplassering for denne forbindelsen"},
    {NotValidCause::MemberSize, "Member sizes must be greater than 0", "Tverrsnittsmål må være større enn 0"},
    {NotValidCause::Material, "The strength class lacks density, compression strength or type",
     "Fasthetsklassen mangler densitet, trykkfasthet eller type"},
    {NotValidCause::PartialFactor, "Partial factor gamma M must be greater than 0",
     "Materialfaktor gamma M må være større enn 0"},
    {NotValidCause::BoltCapacity, "The bolt capacity cannot be calculated for these values",
     "Boltekapasiteten kan ikke beregnes for disse verdiene"},
    {NotValidCause::ConnectorCapacity, "The connector capacity cannot be calculated for these values",
     "Forbinderkapasiteten kan ikke beregnes for disse verdiene"},
    {NotValidCause::Splitting, "Member too small for the bolt pattern: he must lie between 0 and h",
     "For lite tverrsnitt for bolteplasseringen: he må ligge mellom 0 og h"},
    {NotValidCause::DesignCapacity, "The design capacity is 0: check kmod and gamma M",
     "Dimensjonerende kapasitet er 0: kontroller kmod og gamma M"},
    {NotValidCause::NonFinite, "The calculation gave no finite result", "Beregningen ga ikke et endelig resultat"},
    {NotValidCause::LoadDuration, "No kmod: choose a load-duration class", "Ingen kmod: velg lastvarighetsklasse"},
    {NotValidCause::Bolt, "No bolt chosen", "Ingen bolt valgt"},
    {NotValidCause::Spacing, "No bolt spacing chosen", "Ingen bolteavstand valgt"},
};

// Bold, dark green up to 1 and red above, so that exactly 1 is green.
ResultLabel RatioLabel(float ratio, std::string_view mask, char sep) {
    // The colour follows the unrounded ratio, not the text: 1.004 reads as 1.00 but is red.
    return {FormatMask(ratio, mask, sep), true, ratio > 1 ? kColourRed : kColourDarkGreen};
}

} // namespace

// The caller decides validity, so a splitting check can be shown without a RunResult. When it is
// false the default label results: no text, not bold, black.
ResultLabel PresentSplitting(const GlobalParameter& g, bool valid, char sep) {
    return valid ? RatioLabel(g.SplitUtilisation, "0.00", sep) : ResultLabel{};
}

std::string_view NotValidText(NotValidCause cause, bool english) {
    for (const CauseTexts& t : kCauseTexts)
        if (t.cause == cause) return english ? t.english : t.norwegian;
    // Reached only for a cause that has no row in the table.
    return {};
}

MainWindowPresentation PresentMainWindow(const GlobalParameter& g, const RunResult& run, char sep) {
    MainWindowPresentation p;
    // True for the last step reached and every step before it, which relies on the kStep constants
    // rising in the order of the run.
    const auto reached = [&](int step) { return run.lastStep >= step; };
    const auto mask = [&](double v, std::string_view m) { return FormatMask(v, m, sep); };
    const bool connectors = g.UseConnectors == kTrue;

    p.txtprosjekt = g.ProjectText;
    p.txtid = g.IdentificationText;
    p.Fra_klasse = g.ClassFrameCaption;
    p.Lbl_lastvar_1 = g.LoadDurationLabelCaption;
    p.Lbl_lastvar_2 = g.LoadDurationText.str();
    p.Lbl_klima_2 = std::to_string(g.ServiceClass);
    if (reached(kStepKmod)) p.Lbl_kmod2 = mask(g.kmod, "0.00 ");
    if (reached(kStepBolt)) {
        p.Lbl_skive_diameter2 = mask(g.WasherDia, "0.0 ");
        p.Lbl_skive_tykk2 = mask(g.WasherThick, "0.0 ");
    }
    if (reached(kStepMaterial)) {
        p.lbl_densitet2 = mask(g.rho_k, "0 ");
        p.Lbl_fc90k2 = mask(g.fc90k, "0.0 ");
        p.lbl_gm = mask(g.GammaM, "0.00 ");
    }
    if (reached(kStepMemberSizes))
        p.sizeBoxes = std::array<std::string, 4>{mask(g.b1, "0.0"), mask(g.h1, "0.0"), mask(g.b2, "0.0"),
                                                 mask(g.h2, "0.0")};

    // The choice controls follow the inputs, so that a run that stopped can be put right.
    const int bolts = BoltCountFor(g.BoltCountIndex);
    p.Cmd_boltetype_enabled = LayoutHasVariants(g.ConnectionType, bolts);
    p.connectorControlsVisible = connectors;
    p.Lbl_tot_eff_bulldog_visible = connectors;
    p.Comb_bolt_avstand_index = g.SpacingIndex;
    const int layout = LayoutOfPattern(g, g.ConnectionType, bolts);
    p.spacingChoiceVisible = LayoutHasRowAlongGrain(layout);
    // Types 1 to 3 take an angle; for 4 and 5 the box is disabled, overriding the default of true.
    p.Txt_alp_enabled = g.ConnectionType >= 1 && g.ConnectionType <= 3;
    p.Comb_bulldog_colour = ConnectorListColour(g);

    // Both conditions count: with connectors off the caption stays blank, whatever capacity the
    // state holds.
    if (connectors && reached(kStepConnectorCapacity)) p.Lbl_bulldog2 = mask(g.Fv_Rk_connector, "0.00 ");
    p.connectionFigureUpdated = reached(kStepConnectionCode);
    p.spacingFilled = SpacingRulesRan(run);
    if (reached(kStepEffectiveDisplay)) {
        const bool row = g.RowAlongGrain == kTrue;
        // Without a row along the grain the full bolt count stands in for the effective number, so
        // 4 bolts show as 4, for bolts and connectors alike.
        p.Lbl_2_nef_max = mask(row ? g.nef_total : g.NumberOfBolts, "0.00 ");
        p.Lbl_tot_eff_bulldog_2 = mask(row ? g.nef_connector_total : g.NumberOfBolts, "0.0 ");
    }
    // Stays unset when he was typed, and also when the run stopped before the splitting step.
    if (reached(kStepSplitting) && g.ManualHeOn != kTrue) p.Txt_man_he = mask(g.he, "00");
    // A ratio in green reads as "this holds": only a run that completed may show one.
    p.Lbl_tverr_2 = PresentSplitting(g, run.complete(), sep);
    if (reached(kStepRdBolts)) {
        p.Lbl_bolt_kap2 = mask(g.Rd_bolts, "0.0 ");
        p.Lbl_Rd_kontroll = mask(g.Rd_bolts, "0.0");
    }
    if (reached(kStepCheckLines)) {
        if (connectors) p.Lbl_bulldog_kap2 = mask(g.Rd_connectors, "0.0 ");
        if (connectors) p.Lbl_Rd_bulldog_kontroll = mask(g.Rd_connectors, "0.0");
        // The sign of LoadP only tells tension from compression, so a load of -12.5 is shown as
        // 12.5.
        p.Lbl_last_kontroll = mask(std::fabs(g.LoadP), "0.0");
    }
    if (run.complete()) p.Lbl_uf = RatioLabel(g.Utilisation, "0.00 ", sep);

    p.Cmd_detail_enabled = run.complete();
    p.mnuprint_enabled = run.complete();
    p.message = std::string(run.message);
    // A run that is incomplete for another reason than NotValid gets no text here. Any language
    // code other than "Eng" gives the Norwegian one.
    if (run.outcome == RunOutcome::NotValid) p.notValidReason = std::string(NotValidText(run.cause, EnglishElseNorwegian(g.LanguageCode) == Language::English));
    return p;
}

} // namespace varnok
