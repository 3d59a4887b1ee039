#pragma once
// What the main window shows after a recalculation, derived from the state and the outcome of
// the run: captions with their masks, colours, visibilities and enabled states. The window only
// applies it. A run that did not complete shows none of the results it did not reach, and neither
// ratio (utilisation, splitting), so that nothing is green.

#include "Calculate.h"
#include "GlobalParameter.h"

#include <cstdint>
#include <optional>
#include <string>

namespace varnok {

inline constexpr std::int32_t kColourBlack = 0;
inline constexpr std::int32_t kColourRed = 255;
inline constexpr std::int32_t kColourDarkGreen = 32768;
inline constexpr std::int32_t kColourGreen = 65280;     // also the colour of a box being edited
inline constexpr std::int32_t kColourWhite = 16777215;

struct ResultLabel {
    std::string text;
    bool bold = false;
    std::int32_t colour = kColourBlack;
};

struct MainWindowPresentation {
    std::string txtprosjekt;
    std::string txtid;
    std::string Fra_klasse;
    std::string Lbl_lastvar_1;
    std::string Lbl_lastvar_2;
    std::string Lbl_klima_2;
    std::string Lbl_kmod2;
    std::string Lbl_skive_diameter2;
    std::string Lbl_skive_tykk2;
    std::string lbl_densitet2;
    std::string Lbl_fc90k2;
    std::string lbl_gm;
    // Txt_b1, Txt_h1, Txt_b2, Txt_h2 when the run reached the member sizes; else they keep their text.
    std::optional<std::array<std::string, 4>> sizeBoxes;
    bool Cmd_boltetype_enabled = false;
    std::string Lbl_bulldog2;
    bool connectorControlsVisible = false; // Fra_av_bulldog, Fra_bulldog, Lbl_bulldog_kap1/2, Lbl_pluss, Lbl_Rd_bulldog_kontroll
    int Comb_bolt_avstand_index = 0;
    bool spacingChoiceVisible = false; // lbl_txt_avstand and Comb_bolt_avstand
    bool Lbl_tot_eff_bulldog_visible = false;
    std::string Lbl_2_nef_max;
    std::string Lbl_tot_eff_bulldog_2;
    bool Txt_alp_enabled = true;
    std::optional<std::string> Txt_man_he; // the computed he; a typed he keeps its box text
    ResultLabel Lbl_tverr_2;
    std::string Lbl_bolt_kap2;
    std::string Lbl_bulldog_kap2;
    std::string Lbl_last_kontroll;
    std::string Lbl_Rd_kontroll;
    std::string Lbl_Rd_bulldog_kontroll;
    ResultLabel Lbl_uf;
    bool Cmd_detail_enabled = false;
    bool mnuprint_enabled = false;
    std::int32_t Comb_bulldog_colour = kColourWhite;
    bool connectionFigureUpdated = false; // the run chose a connection figure
    bool spacingFilled = false;           // figures and both spacing tables show the spacing data set
    std::string message;                  // a message box to show (the connector misfit)
    std::string notValidReason;           // why the results are not shown, in the current language
};

MainWindowPresentation PresentMainWindow(const GlobalParameter& g, const RunResult& run,
                                         char decimalSeparator = '.');

// The splitting ratio as Lbl_tverr_2 shows it after a check; blank when the check was not valid.
ResultLabel PresentSplitting(const GlobalParameter& g, bool valid, char decimalSeparator = '.');

// Why a run is not valid, in "Eng" or otherwise Norwegian.
std::string_view NotValidText(NotValidCause cause, bool english);

} // namespace varnok
