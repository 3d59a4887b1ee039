#pragma once
// The texts of the calculation that the detailed sheet and the printed report both write,
// character for character, only at other places: the k90 and fh0k lines, beta, the thickness
// lines, the figures of the control lines and the effective numbers. Each is built from what the
// last calculation left in the state, with the user's decimal sign; nothing is computed but the
// magnitude of the load.

#include "Format.h"
#include "GlobalParameter.h"

#include <cmath>
#include <string>
#include <string_view>

namespace varnok {

// A formula line: the formula, the formula with the state's values in, and the stored result.
struct FormulaTexts {
    std::string_view formula;
    std::string withValues;
    std::string result;
};

// k90 = 1.35 + 0.015 d, with d in mm.
inline FormulaTexts K90Texts(const GlobalParameter& g, char decimalSeparator) {
    const std::string d = FormatMask(g.d, "00", decimalSeparator);
    return {"k90 = 1.35 + 0.015 x d   = ", "1.35 + 0.015 x " + d + "  =",
            FormatMask(g.k90, "0.00", decimalSeparator)};
}

// fh0k = 0.082 (1 - 0.01 d) rho_k, in N/mm², with d in mm and rho_k in kg/m³.
inline FormulaTexts Fh0kTexts(const GlobalParameter& g, char decimalSeparator) {
    const std::string d = FormatMask(g.d, "00", decimalSeparator);
    const std::string rho = FormatMask(g.rho_k, "00", decimalSeparator);
    return {"fh0k = 0.082 x (1 - 0.01 x d) x pk  = ", " 0.082 x  ( 1 - 0.01  x " + d + ") x " + rho + " = ",
            FormatMask(g.fh0k, "0.00", decimalSeparator)};
}

// "Beta :  fh2k / fh1k = " and beta, with a blank after it.
inline std::string BetaText(const GlobalParameter& g, char decimalSeparator) {
    return "Beta :  fh2k / fh1k = " + FormatMask(g.beta, "0.00 ", decimalSeparator);
}

// A thickness line: its label (t1Label or t2Label), the thickness in mm and the note on the
// member that follows it.
inline std::string ThicknessText(std::string_view label, float t_mm, std::string_view note,
                                 char decimalSeparator) {
    return std::string(label) + FormatMask(t_mm, "0.00", decimalSeparator) + std::string(note);
}

// The load over the design capacity in kN, of the bolts or of bolts and connectors together. A
// tension load is negative in the state; the check is of its magnitude, so no minus sign shows.
inline std::string ControlFiguresText(const GlobalParameter& g, bool boltsAndConnectors,
                                      char decimalSeparator) {
    const std::string load = FormatMask(std::fabs(g.LoadP), "0.00", decimalSeparator);
    const std::string bolts = FormatMask(g.Rd_bolts, "0.00", decimalSeparator);
    if (!boltsAndConnectors) return load + " / " + bolts;
    return load + " /  ( " + bolts + " + " + FormatMask(g.Rd_connectors, "0.00", decimalSeparator) + " ) ";
}

// An effective number of bolts or connectors: with a row along the grain the effective number
// given, else the number of bolts, since every one then counts in full.
inline std::string EffectiveNumberText(const GlobalParameter& g, float effective, char decimalSeparator) {
    return g.RowAlongGrain == kTrue ? FormatMask(effective, "0.00", decimalSeparator)
                                    : FormatMask(g.NumberOfBolts, "0", decimalSeparator);
}

} // namespace varnok
