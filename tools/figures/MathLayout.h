#pragma once
// Typesetting of the equation figures from a small markup of runs:
//
//   letters          italic symbols (f, t, d, β); consecutive letters form one run
//   digits , .       upright numbers, the decimal comma written as the figure shows it ("1,05")
//   + - = * ; / ( )  upright; + − = · are spaced as binary operators ("*" is the centred dot)
//   blank            a thin space between factors
//   _{..} ^{..}      subscript, superscript (upright, smaller); both may follow one base
//   \frac{a}{b}      a stacked fraction
//   \sqrt{..}        a radical over its argument; \root{4}{..} with an index
//   \p{..} \b{..} \c{..}  parentheses, square brackets, braces grown to their content
//   \rm{..}          upright letters (min)
//
// The result is a box of text runs and strokes, measured with the typeface's advance widths.

#include "SvgCanvas.h"

#include <string>
#include <string_view>
#include <vector>

namespace varnok::figgen {

struct MathBox {
    struct Run {
        Vec at; // start of the baseline
        std::string text;
        double size;
        bool italic;
    };
    struct Stroke {
        std::vector<Vec> pts; // a polyline, or with `cubic` a start point and triples of a cubic
        bool cubic = false;
        bool filled = false;
        double width = 1;
    };
    double width = 0;
    double ascent = 0;  // above the baseline
    double descent = 0; // below the baseline
    std::vector<Run> runs;
    std::vector<Stroke> strokes;
};

// Lays out `markup` at the base size (px) with its baseline at y = 0 and its left edge at x = 0.
MathBox LayoutMath(std::string_view markup, double size);

// Draws a laid-out box with its baseline start at `origin`.
void DrawMath(SvgCanvas& c, const MathBox& box, Vec origin);

} // namespace varnok::figgen
