/*
 * Holds the main and class-choice windows' captions in two languages and hands them out one by one
 * through a caller-supplied setter, so nothing here touches a widget. One pass over a fixed table
 * drives the work, and two of its rows also trigger extra steps: one sends the member captions
 * that depend on the connection type, the other stores the load-duration name in the state. After
 * the pass the About texts go into the state as well. The English and Norwegian entry points share
 * this pass and differ only in a flag, while the member captions can also be set on their own for
 * a given type and language.
 */
#include "Captions.h"

#include "Lookups.h"
#include "ProjectFile.h"

#include <array>
#include <string>

namespace varnok {

namespace {

using W = CaptionWindow;

// Row order is the order of the setter calls, and SetCaptions finds two rows by their exact
// control name: "Fra_klasse" and "Lbl_lastvar_1". Renaming or removing either would silently drop
// the step tied to it, and a second row of that name would run the step twice. An index such as
// "(1)" is part of the name handed to the setter, and texts go out unchanged, blanks included.
constexpr CaptionRow kRows[] = {
    {W::Main, "mnuklasse", "Classes", "Klasser"},
    {W::Main, "mnuprint", "Print", "Skriv ut"},
    {W::Main, "mnuhelp", "Help", "Hjelp"},
    {W::Main, "mnuabout", "Varnok", "Varnok"},
    {W::Main, "mnuFileItem(1)", "Open", "Åpne"},
    {W::Main, "mnuFileItem(2)", "Save", "Lagre"},
    {W::Main, "mnuFileItem(3)", "Save as", "Lagre som"},
    {W::Main, "lbl_prosjekt", "Project name", "Prosjekt navn"},
    {W::Main, "lblid", "Identification", "Identifikasjon"},
    {W::Main, "Fra_valg_bolt_bulldog", "Type of fasteners", "Valg av boltesystem"},
    {W::Main, "Opt_bolt_bulldog(0)", "Only bolts", "Bare bolter"},
    {W::Main, "Opt_bolt_bulldog(1)", "Bolts and plate connectors", "Bolter og tannede forbinder"},
    {W::Main, "Fra_bolter", "Bolt data", "Boltedata"},
    {W::Main, "Lbl_ant_bolt", "Number of bolts", "Antall bolter"},
    {W::Main, "Fra_bulldog", "Double-sided Tooth-plate Connector", "Tannet forbinder"},
    {W::Main, "Lbl_bulldog1", "Characteristic capacity of a single connector=",
     "Karakteristisk kapasitet av en enkel forbinder="},
    {W::Main, "Fra_material", "Timber Quality", "Trekvalitet"},
    {W::Main, "Lbl_densitet1", "Density =", "Densitet ="},
    {W::Main, "Fra_dim_main", "Dimensions", "Dimensjoner"},
    {W::Main, "Opt_stand", "Standard dimensions", "Standard dimensioner"},
    {W::Main, "Opt_valg", "Optional dimensions", "Valgfrie dimensjoner"},
    {W::Main, "Fra_standard", "Standard", "Standard"},
    {W::Main, "Fra_valgfri", "Optional (mm)", "Valgfri (mm)"},
    // The six member captions stand here in the order of setting.
    {W::Main, "Fra_klasse", "Classes", "Klasser"},
    {W::Main, "Lbl_lastvar_1", "Load-duration class =", "Lastvarighetsklasse = "},
    {W::Main, "Lbl_klima_1", "Service class =", "Klimaklasse ="},
    {W::Main, "Fra_type", "Type of connection", "Type forbindelse"},
    {W::Main, "Fra_forbindelse", "Connection", "Forbindelse"},
    {W::Main, "Fra_last", "Load (kN,Degree", "Last (kN,Grader"},
    {W::Main, "Opt_trykk", "Compression", "Trykk"},
    {W::Main, "Opt_strekk", "Tension", "Strekk"},
    {W::Main, "Fra_bolt_alt", "Alternative location of bolts", "Alternative plassering av bolter"},
    {W::Main, "Fra_skive", "Minimum washer (mm)", "Minimum skive (mm)"},
    {W::Main, "Fra_bolt_for", "Type of shear", "Type snitt"},
    {W::Main, "Opt_enk_1", "Single shear", "Enkelt"},
    {W::Main, "Opt_dob_1", "Double shear", "Dobbelt"},
    {W::Main, "Opt_enk_2", "Single shear", "Enkelt"},
    {W::Main, "Opt_dob_2", "Double shear", "Dobbelt"},
    {W::Main, "Fra_results", "Results", "Resultater"},
    {W::Main, "Fra_bolt_kap", "Capasity of the connection(kN)", "Kapasitet av forbindelse (kN)"},
    {W::Main, "Lbl_bolt_kap1", "Total capasity of bolts, Rd=", "Total kapasitet av bolter, Rd ="},
    {W::Main, "Lbl_bulldog_kap1", "Total capasity of connecters, Rd  =", "Total kapasitet av forbinder, Rd  ="},
    {W::Main, "Lbl_bolt_kontroll", "Control ", "Kontroll ="},
    {W::Main, "Cmd_detail", "Detailed results", "Detalj resultater"},
    {W::Main, "Fra_nef", "Effective bolts and connectors", "Effektive antall bolter og forbindere"},
    {W::Main, "lbl_txt_avstand", "Bolt distance", "Bolte avstand"},
    {W::Main, "Lbl_tot_eff_bolts_1", "Eff. bolts", "Eff. bolter"},
    {W::Main, "Lbl_tot_eff_bulldog_1", "Eff conect.", "Eff. forb."},
    {W::Main, "Fra_tverr_brudd", "Splitting capacity", "Tverrsnittsbrudd"},
    {W::Main, "lbl_tverr_1", "Control =", "Kontroll ="},
    {W::Main, "fra_av_bolter", "Distance between bolts (mm)", "Avstand mellom bolter (mm)"},
    {W::Main, "Fra_av_bolter_verdier", "Min. distances and controll of heights of members",
     "Min. avstander og kontroll av høyde av staver"},
    {W::Main, "Fra_av_bulldog", "Distance between Tooth-plate connecters", "Avstand mellom tannete forbindere (mm)"},
    {W::Main, "Fra_av_bulldog_verdier", "Min. distances and controll of heights of members",
     "Min. avstander og kontroll av høyde av staver"},
    {W::ClassChoice, "", "Classes", "Klasser"},
    {W::ClassChoice, "Fra_lastvar", "Load_duration class", "Lastvarighet"},
    {W::ClassChoice, "Fra_klimaklasse", "Service class", "Klimaklasse"},
    {W::ClassChoice, "Opt_Lastvarighet(0)", "Permanent action", "Permanent last"},
    {W::ClassChoice, "Opt_Lastvarighet(1)", "Long term action", "Langtidslast"},
    {W::ClassChoice, "Opt_Lastvarighet(2)", "Medium term action", "Halvårslast"},
    {W::ClassChoice, "Opt_Lastvarighet(3)", "Short term action", "Kortidslast"},
    {W::ClassChoice, "Opt_Lastvarighet(4)", "Instantaneous action", "Øyeblikkslast"},
};

// Four texts serve six controls, since each of the first two captions goes to a pair of frames.
// The views point at string literals, so they stay valid for the whole run.
struct MemberFrameCaptions {
    std::string_view snitt1; // Fra_snitt_1 and Fra_dim_1
    std::string_view snitt2; // Fra_snitt_2 and Fra_dim_2
    std::string_view b1h1;   // Fra_b1_h1
    std::string_view b2h2;   // Fra_b2_h2
};

// By connection type 1..5: English, then Norwegian. Blanks inside and at the end belong to them.
constexpr std::array<std::array<MemberFrameCaptions, 2>, 5> kMembers = {{
    {{{"Top chord ", "Bottom chord", "Top chord bxh", "Bottom chord bxh"},
      {"Overgurt ", "Undergurt", "Overgurt bxh", "Undergurt bxh"}}},
    {{{"Beam", "Column", "Beam bxh", "Column bxh"}, {"Bjelke", "Søyle", "Bjelke bxh", "Søyle  bxh"}}},
    {{{"Top chord ", "Bottom chord", "Top chord bxh", "Bottom chord bxh"},
      {"Overgurt", "Hanebjelke", "Overgurt bxh", "Hanebjelke bxh"}}},
    {{{"Beam", "Column", "Beam bxh", "Column bxh "}, {"Bjelke", "Søyle", "Bjelke bxh", "Søyle bxh "}}},
    {{{"Beam", "Column", "Beam bxh", "Column bxh "}, {"Bjelke", "Søyle", "Bjelke bxh", "Søyle bxh"}}},
}};

// The setter runs during the loop, before the About texts are stored, so a setter that reads them
// from g still sees the earlier values. It must hold a callable: calling an empty std::function
// throws std::bad_function_call.
void SetCaptions(GlobalParameter& g, const CaptionSetter& set, bool english) {
    const auto text = [english](const CaptionRow& r) { return english ? r.english : r.norwegian; };
    for (const CaptionRow& r : kRows) {
        // Compares the name without the window, which suffices because the table has this control
        // once. With type 1 in English, "Top chord " reaches Fra_snitt_1 and Fra_dim_1 just before
        // Fra_klasse gets "Classes".
        if (r.control == "Fra_klasse") {
            // The member captions by type, then the class captions with the load-duration name.
            SetMemberCaptions(g.ConnectionType, english, set);
        }
        set(r.window, r.control, text(r));
        if (r.control == "Lbl_lastvar_1") {
            const std::string_view name = LoadDurationName(g.LoadDurationClass, english);
            // An empty name leaves the text already in the state as it is.
            if (!name.empty()) g.LoadDurationText = name;
        }
    }
    g.AboutDescription =
        english ? "Calculation of bolts according to Eurocode 5" : "Beregning av bolteforbindelser ifølge Eurocode 5";
    // The left operand has to be a std::string, because two character pointers cannot be added.
    // The two blanks after the word separate it from the number.
    g.AboutVersion = std::string(english ? "Version  " : "Versjon  ") + std::string(kVarnokVersion);
    g.AboutCopyright = kAboutCopyright;
    g.AboutWeb = kAboutWeb;
    g.AboutMail = kAboutMail;
}

} // namespace

// The span refers to the static table itself, so it stays valid after the call and follows the
// table's length when rows are added.
std::span<const CaptionRow> CaptionTable() { return kRows; }

void SetMemberCaptions(int connectionType, bool english, const CaptionSetter& set) {
    // Types count from 1 and the array from 0, so this check keeps the index within 0 to 4. For
    // another type the setter is not called, and the six controls keep the captions they had.
    if (connectionType < 1 || connectionType > 5) return;
    // The second index follows the table's language order, English first. Type 2 in Norwegian
    // reads kMembers[1][1], so Fra_snitt_1 and Fra_dim_1 both get "Bjelke" and Fra_b1_h1 gets
    // "Bjelke bxh".
    const MemberFrameCaptions& m = kMembers[connectionType - 1][english ? 0 : 1];
    set(W::Main, "Fra_snitt_1", m.snitt1);
    set(W::Main, "Fra_dim_1", m.snitt1);
    set(W::Main, "Fra_snitt_2", m.snitt2);
    set(W::Main, "Fra_dim_2", m.snitt2);
    set(W::Main, "Fra_b1_h1", m.b1h1);
    set(W::Main, "Fra_b2_h2", m.b2h2);
}

// The choice of function alone decides the language; g.LanguageCode is neither read nor changed
// here.
void SetCaptionsEng(GlobalParameter& g, const CaptionSetter& set) { SetCaptions(g, set, true); }
void SetCaptionsNor(GlobalParameter& g, const CaptionSetter& set) { SetCaptions(g, set, false); }

} // namespace varnok
