#include "CapacitySection.h"

#include "CalculationTexts.h"
#include "CapacityLines.h"

#include <span>

namespace varnok {

namespace {

using capacity::Lines;
using capacity::Text;

// Heights below the section's origin y0, report units. All positions are fixed for the 9-point
// face; the section measures no text.
constexpr float kCalculationHeadingDy = 5;
constexpr float kK90LineDy = 10;
constexpr float kFh0kLineDy = 15;
constexpr float kAngleLineDy = 20;
constexpr float kMemberRowsDy = 27;
constexpr float kBetaBlockDy = 46;
constexpr float kSplittingBelowEffective = 6;

// One failure-mode line: its label, the capacity it shows (N) and its height below y0. The
// gaps differ because the mode's equation picture, painted after the section at a fixed place,
// stands between the label and the "=" and the pictures are of different heights.
struct ModeLine {
    std::string_view routine;
    std::string_view label;
    float GlobalParameter::*newtons;
    float dy;
};

constexpr ModeLine kSingleShearModes[] = {
    {"PrintRk_a", "Rk(a) = ", &GlobalParameter::Rk_a, 68},
    {"PrintRk_b", "Rk(b) = ", &GlobalParameter::Rk_b, 75},
    {"PrintRk_c", "Rk(c) = ", &GlobalParameter::Rk_c, 83},
    {"PrintRk_d", "Rk(d) = ", &GlobalParameter::Rk_d, 99},
    {"PrintRk_e", "Rk(e) = ", &GlobalParameter::Rk_e, 115},
    {"PrintRk_f", "Rk(f) = ", &GlobalParameter::Rk_f, 130},
};

// There is no mode i.
constexpr ModeLine kDoubleShearModes[] = {
    {"PrintRk_g", "Rk(g) = ", &GlobalParameter::Rk_g, 68},
    {"PrintRk_h", "Rk(h) = ", &GlobalParameter::Rk_h, 75},
    {"PrintRk_j", "Rk(j) = ", &GlobalParameter::Rk_j, 88},
    {"PrintRk_k", "Rk(k) = ", &GlobalParameter::Rk_k, 105},
};

// Each row's routine and label name one mode: a row moved or copied into the wrong place does
// not compile.
constexpr bool NamesOneMode(std::span<const ModeLine> lines) {
    for (const ModeLine& m : lines)
        if (m.routine.back() != m.label[3]) return false;
    return true;
}
static_assert(NamesOneMode(kSingleShearModes) && NamesOneMode(kDoubleShearModes));

std::optional<float> ModeLineY(std::span<const ModeLine> lines, char mode, float y0) {
    for (const ModeLine& m : lines)
        if (m.label[3] == mode) return y0 - m.dy;
    return std::nullopt;
}

// The mode heading stands 61 units below y0 in both shear cases: one unit lower, the picture of
// mode a (painted after the section, its top at y0 - 65) would cover the heading's descenders.
constexpr float kModeHeadingDy = 61;

struct ShearCase {
    Text shearHeading;
    Text modeHeading;
    std::span<const ModeLine> modes;
    float effectiveNumbersDy; // yN; the splitting and design lines follow it
};

constexpr ShearCase kSingleShear = {
    {"Enkelsnittet forbindelse :", "Single shear="},
    {"Karakteristisk kapasitet av et enkelt snitt pr. bolt :",
     "Characteristic capacity of a single shear plane pr. bolt :"},
    kSingleShearModes,
    141,
};

constexpr ShearCase kDoubleShear = {
    {"Dobbelsnittet forbindelse :", "Double shear="},
    {"Karakteristisk kapasitet av et enkelt snitt :", "Characteristic capacity of a single shear plane :"},
    kDoubleShearModes,
    120,
};

constexpr Text kCalculationHeading = {"Beregning av k90 og karakteristisk flatetrykk fhk :  ",
                                      "Calculations of k90 and characteristic embedment strength fhk :"};

void PrintFailureModes(Lines& out, const ShearCase& shear, float x0, float y0) {
    out.At(x0, y0 - kModeHeadingDy, out(shear.modeHeading));
    for (const ModeLine& line : shear.modes)
        capacity::PrintRk(out, line.label, out.State().*line.newtons, x0, y0 - line.dy);
}

// The formula, the formula with the numbers in at valuesDx and the stored result at resultDx;
// the same in both languages.
void PrintFormulaLine(Lines& out, const FormulaTexts& f, float x0, float y, float valuesDx, float resultDx) {
    out.At(x0, y, f.formula);
    out.At(x0 + valuesDx, y, f.withValues);
    out.At(x0 + resultDx, y, f.result);
}

// k90 = 1.35 + 0.015 d and fh0k = 0.082 (1 - 0.01 d) rho_k.
void PrintK90AndFh0k(Lines& out, float x0, float y0) {
    const GlobalParameter& g = out.State();
    PrintFormulaLine(out, K90Texts(g, out.DecimalSeparator()), x0, y0 - kK90LineDy, 35, 63);
    PrintFormulaLine(out, Fh0kTexts(g, out.DecimalSeparator()), x0, y0 - kFh0kLineDy, 48, 95);
}

} // namespace

void PrintCapacitySection(DrawingSurface& printer, const GlobalParameter& g, float x0, float y0, int /*size*/,
                          char decimalSeparator) {
    Lines out(printer, g, decimalSeparator);
    const ShearCase& shear = DoubleShear(g) ? kDoubleShear : kSingleShear;

    out.BoldAt(x0, y0, out(shear.shearHeading));
    out.At(x0, y0 - kCalculationHeadingDy, out(kCalculationHeading));
    PrintK90AndFh0k(out, x0, y0);
    capacity::PrintAngleLine(out, x0, y0 - kAngleLineDy);
    capacity::PrintMemberEmbedmentBlocks(out, x0, y0 - kMemberRowsDy);
    capacity::PrintBetaBlock(out, x0, y0 - kBetaBlockDy);

    // Flags that are not consistent print neither or both sets of lines, as the equation
    // pictures after the section do.
    if (BothMembersSingle(g)) PrintFailureModes(out, kSingleShear, x0, y0);
    if (DoubleShear(g)) PrintFailureModes(out, kDoubleShear, x0, y0);

    const float yN = y0 - shear.effectiveNumbersDy;
    capacity::PrintEffectiveNumbers(out, x0, yN);
    capacity::PrintSplittingCheck(out, x0, yN - kSplittingBelowEffective);
    capacity::PrintDesignCapacities(out, x0, yN);
}

std::optional<float> FailureModeLineY(char mode, float y) {
    if (std::optional<float> single = ModeLineY(kSingleShearModes, mode, y)) return single;
    return ModeLineY(kDoubleShearModes, mode, y);
}

} // namespace varnok
