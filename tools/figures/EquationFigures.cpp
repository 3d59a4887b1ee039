/*
 * Turns a fixed table of expressions into SVG pictures of given sizes. EquationSvg lays the markup
 * out at size 1 to learn how large it may be set, then again at the chosen size, and draws that
 * second box. An entry with empty markup goes to SplittingDiagram instead, which draws members,
 * bolts and dimension lines at fixed coordinates, with y growing upwards.
 */
#include "EquationFigures.h"

#include "Drafting.h"
#include "FontMetrics.h"
#include "MathLayout.h"

#include <algorithm>
#include <cmath>

namespace varnok::figgen {
namespace {

constexpr double kEquationSize = 15; // px, reduced only where a figure is too small for it
constexpr double kMargin = 3;        // px around the expression

// Modes (d) and (j), and (f) and (k), are the same expression in figures of their own sizes.
constexpr std::string_view kModeD = "1,05 * \\frac{f_{h,1,k} t_{1} d}{2 + β} \\b{\\sqrt{2β\\p{1 + β} + "
                                    "\\frac{4β\\p{2 + β} M_{y,Rk}}{f_{h,1,k} d t_{1}^{2}}} - β}"
                                    " + F_{ax,Rk}/4";
// Inside the margins figure f has 213 by 46 px and figure k 220 by 51, so this one string may be
// set at two sizes.
constexpr std::string_view kModeF =
    "1,15 * \\sqrt{\\frac{2β}{1 + β}} * \\sqrt{2 M_{y,Rk} f_{h,1,k} d} + F_{ax,Rk}/4";

std::string SplittingDiagram(const EquationFigure& e) {
    SvgCanvas c(e.width, e.height, "Splitting geometry");
    const Band member = {{0, 84}, {1, 0}, 64, 58, 208, EndKind::Break, EndKind::Break};
    const Band hanger = {{128, 0}, {0, 1}, 46, 8, 152, EndKind::Break, EndKind::Break};
    // The hanger is the front member, so the other's edges show dashed across it from x = 105 to
    // 151. Bolts and arrow must come later, or its fill would cover them.
    DrawMembers(c, member, "#C6B31D", hanger, "#FFE526");
    // The axis at y = 84 and the width 64 put top at 116 and bottom at 52; the bolt rows fall at
    // 100 and 80, so a spans 16 px and he 48.
    const double top = member.origin.y + member.width / 2, bottom = member.origin.y - member.width / 2;
    const double upperRow = top - 16, lowerRow = upperRow - 20;
    for (double y : {upperRow, lowerRow})
        for (double x : {118.0, 138.0})
            DrawBolt(c, {x, y}, 3.4);
    DrawLoadArrow(c, {128, bottom - 8}, {128, 14}, 11, 4.5);

    // At the left: the depth h, and a and he from the upper bolt row.
    const double xh = 22, xa = 40;
    const Face face = Face::SerifItalic;
    DrawExtension(c, member.At(member.s0, member.width / 2), {xh, top});
    DrawExtension(c, member.At(member.s0, -member.width / 2), {xh, bottom});
    DrawExtension(c, {118 - 4, upperRow}, {xa, upperRow}, 2);
    DrawDimension(c, {xh, bottom}, {xh, top}, "h", {-1, 0}, 13, face);
    DrawDimension(c, {xa, upperRow}, {xa, top}, "a", {1, 0}, 13, face);
    // Left unnamed because DrawDimension sets a name in a single font and size, and this one has a
    // subscript; the two texts below supply it.
    DrawDimension(c, {xa, bottom}, {xa, upperRow}, "", {1, 0}, 13, face);
    const double yHe = (bottom + upperRow) / 2 - 13 * kCapHeight / 2;
    c.Text({xa + 5, yHe}, "h", Font{kSerifFamily, 13, true});
    // At size 13 the italic h advances 6.5 px, so the e starts at x = 51.5, its baseline 3 px
    // lower.
    c.Text({xa + 5 + TextWidth("h", face, 13), yHe - 3}, "e", Font{kSerifFamily, 9, false});

    // At the right: the cross-section of the member with its width b.
    const double x0 = 226, w = 16;
    const Pen outline{"#000000", 0.8, {}};
    c.Polygon({{x0, bottom}, {x0 + w, bottom}, {x0 + w, top}, {x0, top}}, "#C6B31D", &outline);
    DrawExtension(c, {x0, top}, {x0, top + 9});
    DrawExtension(c, {x0 + w, top}, {x0 + w, top + 9});
    DrawDimension(c, {x0, top + 9}, {x0 + w, top + 9}, "b", {0, 1}, 13, face);
    return c.Document();
}

} // namespace

const std::vector<EquationFigure>& EquationFigures() {
    static const std::vector<EquationFigure> figures = {
        {"Pic_r_a", 58, 28, "f_{h,1,k} t_{1} d"},
        {"Pic_r_b", 80, 24, "f_{h,2,k} t_{2} d"},
        {"Pic_r_c", 412, 66,
         "\\frac{f_{h,1,k} t_{1} d}{1 + β} \\b{\\sqrt{β + 2β^{2}\\b{1 + \\frac{t_{2}}{t_{1}} + "
         "\\p{\\frac{t_{2}}{t_{1}}}^{2}}"
         " + β^{3}\\p{\\frac{t_{2}}{t_{1}}}^{2}} - β\\p{1 + \\frac{t_{2}}{t_{1}}}} + F_{ax,Rk}/4"},
        {"Pic_r_d", 370, 56, kModeD},
        {"Pic_r_e", 390, 60,
         "1,05 * \\frac{f_{h,1,k} t_{2} d}{1 + 2β} \\b{\\sqrt{2β^{2}\\p{1 + β} + \\frac{4β\\p{1 + 2β} "
         "M_{y,Rk}}{f_{h,1,k} d t_{2}^{2}}} - β}"
         " + F_{ax,Rk}/4"},
        {"Pic_r_f", 219, 52, kModeF},
        {"Pic_r_g", 65, 23, "f_{h,1,k} t_{1} d"},
        {"Pic_r_h", 81, 27, "0,5 f_{h,2,k} t_{2} d"},
        {"Pic_r_j", 368, 59, kModeD},
        {"Pic_r_k", 226, 57, kModeF},
        {"pic_eff_bolts", 148, 54, "n_{ef} = \\rm{min} \\c{n ; n^{0,9} * \\root{4}{\\frac{a_{1}}{13 * d}}}"},
        {"Pic_tverr_brudd", 149, 85,
         "F_{90,Rk} = 14 * b * w \\sqrt{\\frac{h_{e}}{\\p{1 - \\frac{h_{e}}{h}}}}"},
        {"Pic_tverr_brudd_fig", 256, 162, ""},
    };
    return figures;
}

std::string EquationSvg(const EquationFigure& e) {
    if (e.markup.empty()) return SplittingDiagram(e);
    // The largest size up to the usual one at which the expression fits its figure.
    const MathBox unit = LayoutMath(e.markup, 1.0);
    const double fit = std::min((e.width - 2 * kMargin) / unit.width,
                                (e.height - 2 * kMargin) / (unit.ascent + unit.descent));
    // Rounded down to a quarter pixel so that the expression still fits: a fit of 13.6 gives 13.5,
    // while a fit of 20 is held at 15.
    const double size = std::min(kEquationSize, std::floor(fit * 4) / 4);
    const MathBox box = LayoutMath(e.markup, size);
    SvgCanvas c(e.width, e.height, "Equation " + std::string(e.picture));
    // Left-aligned, centred in height.
    const double baseline = (e.height - (box.ascent + box.descent)) / 2 + box.descent;
    // The baseline stands the descent above the box's lower edge: height 28, ascent 11 and descent
    // 5 leave 6 px below the box and put it at y = 11.
    DrawMath(c, box, {kMargin, baseline});
    return c.Document();
}

} // namespace varnok::figgen
