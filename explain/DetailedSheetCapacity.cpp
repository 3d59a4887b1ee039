// The capacity part of the detailed sheet: the characteristic capacity of one bolt per shear
// plane in every failure mode of the shear case, each beside its equation figure, then the
// design capacities of bolts and connectors and the check of the load against them.
#include "DetailedSheet.h"

#include "CalculationTexts.h"
#include "DrawnText.h"
#include "Format.h"
#include "NorwegianEnglish.h"
#include "ShearCase.h"

#include <span>
#include <string>

namespace varnok {

namespace {

// The value column of a capacity line: "=" at x 77 and the value in bold at x 79. The failure-
// mode lines' equals signs, DetEquals4 (modes d and e) and DetEquals2 (the others), both hold
// "=", so this one serves every line.
void DrawValue(DrawingSurface& s, float y, std::string_view value) {
    const DrawnText column[] = {{77, y, TextStyle::Plain, "="}, {79, y, TextStyle::Bold, value}};
    DrawTexts(s, column);
}

// One failure-mode line (DrawRk_a ... DrawRk_k): the sheet's advance before the line, the line's
// own advance, the label at x 2 (the same in both languages, blanks included), the equation box
// of the same mode and the capacity in N. The two advances together put the line level with its
// equation box.
struct FailureModeLine {
    std::string_view routine;
    float sheetStep;
    float ownStep;
    std::string_view label;
    std::string_view box;
    float GlobalParameter::*capacity_N;
};

constexpr FailureModeLine kSingleShearLines[] = {
    {"DrawRk_a", 0.5f, 1.0f, "Rk(a) = ", "Pic_r_a", &GlobalParameter::Rk_a},
    {"DrawRk_b", 0.6f, 1.0f, "Rk(b) =", "Pic_r_b", &GlobalParameter::Rk_b},
    {"DrawRk_c", 1.7f, 1.2f, "Rk(c) =", "Pic_r_c", &GlobalParameter::Rk_c},
    {"DrawRk_d", 2.0f, 1.5f, "Rk(d) =", "Pic_r_d", &GlobalParameter::Rk_d},
    {"DrawRk_e", 2.0f, 1.7f, "Rk(e) = ", "Pic_r_e", &GlobalParameter::Rk_e},
    {"DrawRk_f", 2.0f, 1.5f, "Rk(f)  = ", "Pic_r_f", &GlobalParameter::Rk_f},
};
constexpr FailureModeLine kDoubleShearLines[] = {
    {"DrawRk_g", 0.5f, 1.6f, "Rk(g) = ", "Pic_r_g", &GlobalParameter::Rk_g},
    {"DrawRk_h", 0.8f, 1.4f, "Rk(h) = ", "Pic_r_h", &GlobalParameter::Rk_h},
    {"DrawRk_j", 1.8f, 1.0f, "Rk(j) = ", "Pic_r_j", &GlobalParameter::Rk_j},
    {"DrawRk_k", 2.2f, 1.0f, "Rk(k) = ", "Pic_r_k", &GlobalParameter::Rk_k},
};

// Each row's routine, label and equation box name one mode: a row moved or copied into the
// wrong place does not compile.
constexpr bool NamesOneMode(std::span<const FailureModeLine> lines) {
    for (const FailureModeLine& m : lines)
        if (m.routine.back() != m.label[3] || m.routine.back() != m.box.back()) return false;
    return true;
}
static_assert(NamesOneMode(kSingleShearLines) && NamesOneMode(kDoubleShearLines));

void DrawFailureModeLine(DrawingSurface& s, EquationBoxes& boxes, const GlobalParameter& g,
                         const FailureModeLine& m, SheetLines& lines, char sep) {
    lines.SheetLine += m.ownStep;
    const float y = lines.Y();
    PrintAt(s, 2, y, m.label);
    boxes.ShowFigure(m.box, y);
    DrawValue(s, y, KilonewtonsText(g.*m.capacity_N, sep));
}

void DrawModes(DrawingSurface& s, EquationBoxes& boxes, const GlobalParameter& g,
               std::span<const FailureModeLine> modes, SheetLines& lines, char sep) {
    for (const FailureModeLine& m : modes) {
        lines.SheetLine += m.sheetStep;
        DrawFailureModeLine(s, boxes, g, m, lines, sep);
    }
}

void ShowBoxes(EquationBoxes& boxes, bool singleShear) {
    for (std::string_view box : kSingleShearBoxes)
        boxes.SetBoxVisible(box, singleShear);
    for (std::string_view box : kDoubleShearBoxes)
        boxes.SetBoxVisible(box, !singleShear);
}

// The signal colour of a utilisation, tested on the unrounded value: 1.004 is written 1.00 but
// in red.
Colour SignalColour(float utilisation) {
    return utilisation > 1 ? RGB(192, 0, 0) : kDarkGreen;
}

// "... / g" with the subscript m under γ, after the formula text at x 45.
void DrawFormula(DrawingSurface& s, float y, std::string_view formula, float gammaX) {
    const DrawnText text[] = {
        {45, y, TextStyle::Plain, formula},
        {gammaX, y, TextStyle::Symbol, "g"},
        {gammaX + 1, y - 1, TextStyle::Plain, "m"},
    };
    DrawTexts(s, text);
}

} // namespace

void DrawFailureModeLines(DrawingSurface& s, EquationBoxes& boxes, const GlobalParameter& g,
                          SheetLines& lines, char sep) {
    if (BothMembersSingle(g)) {
        ShowBoxes(boxes, true);
        DrawModes(s, boxes, g, kSingleShearLines, lines, sep);
    }
    if (DoubleShear(g)) {
        ShowBoxes(boxes, false);
        DrawModes(s, boxes, g, kDoubleShearLines, lines, sep);
    }
}

void DrawBoltDesignCapacity(DrawingSurface& s, const GlobalParameter& g, SheetLines& lines, char sep) {
    const float y = lines.Y();
    if (DoubleShear(g))
        DrawFormula(s, y, "Rk x kmod x nef_b x 2 /", 64);
    else
        DrawFormula(s, y, "Rk x kmod x nef_b /", 61);
    DrawValue(s, y, FormatMask(g.Rd_bolts, "0.00", sep) + "  kN");
    if (g.BoltsOnly != kTrue) return;

    lines.SheetLine += 1.5f;
    const float yCheck = lines.Y();
    const std::string ratio = ControlFiguresText(g, false, sep);
    const std::string utilisation = FormatMask(g.Utilisation, "0.00", sep);
    // The check line reads "Kontroll" in both languages.
    const DrawnText check[] = {
        {2, yCheck, TextStyle::Plain,
         "Kontroll  = P / Rd_bolt                                               ="},
        {45, yCheck, TextStyle::Plain, ratio},
        {0, 0, TextStyle::Colour, {}, SignalColour(g.Utilisation)},
        {77, yCheck, TextStyle::Plain, "="},
        {79, yCheck, TextStyle::Bold, utilisation},
    };
    DrawTexts(s, check);
}

void DrawConnectorDesignCapacity(DrawingSurface& s, const GlobalParameter& g, SheetLines& lines, char sep) {
    const float y = lines.Y();
    if (DoubleShear(g))
        DrawFormula(s, y, InLanguage(g, {"Rk x kmod x nef_f x 2 /", "Rk x kmod x nef_c x 2 /"}), 72);
    else
        DrawFormula(s, y, InLanguage(g, {"Rk x kmod x nef_f /", "Rk x kmod x nef_c /"}), 61);
    DrawValue(s, y, FormatMask(g.Rd_connectors, "0.00", sep) + "  kN");

    lines.SheetLine += 1.5f;
    const float yCheck = lines.Y();
    const std::string ratio = ControlFiguresText(g, true, sep);
    const std::string utilisation = FormatMask(g.Utilisation, "0.00", sep);
    // The "=" before the utilisation keeps the colour the sheet had; only the value is signalled.
    const DrawnText check[] = {
        {2, yCheck, TextStyle::Plain,
         InLanguage(g, {"Kontroll = P / ( Rd_bolt + Rd_for. )", "Control = P / ( Rd_bolt + Rd_con. )"})},
        {42, yCheck, TextStyle::Plain, "="},
        {45, yCheck, TextStyle::Plain, ratio},
        {77, yCheck, TextStyle::Plain, "="},
        {0, 0, TextStyle::Colour, {}, SignalColour(g.Utilisation)},
        {79, yCheck, TextStyle::Bold, utilisation},
    };
    DrawTexts(s, check);
}

} // namespace varnok
