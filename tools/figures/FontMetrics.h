#pragma once
// Advance widths of the two typefaces the figures use, so that the generator can place text
// without a font library: "Times New Roman" (serif, upright and italic) for equations and
// "Arial" for the names in the drawings. The widths are those of the metric-compatible
// Liberation fonts, which stand in for both typefaces where they are not installed.

#include <string_view>

namespace varnok::figgen {

enum class Face { Serif, SerifItalic, Sans };

inline constexpr std::string_view kSerifFamily = "Times New Roman";
inline constexpr std::string_view kSansFamily = "Arial";

// Width in px of a UTF-8 text at the given size (px).
double TextWidth(std::string_view utf8, Face face, double size);

// Height of capitals and of lower-case x above the baseline, as fractions of the size.
inline constexpr double kCapHeight = 0.66;
inline constexpr double kXHeight = 0.46;

} // namespace varnok::figgen
