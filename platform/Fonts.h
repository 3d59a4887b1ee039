#pragma once
// The drawing code names the typefaces the program's windows and report are designed in
// (Tahoma, Symbol, Times New Roman, Arial). Debian has metric twins for most of them; this maps
// each name to the installed family and turns text printed in "Symbol" into the Greek letters
// that font shows for Latin ones.

#include <QFont>
#include <QString>

#include <string>
#include <string_view>

namespace varnok {

// The installed family for a system font name (case is ignored):
//   "Tahoma", "MS Sans Serif"    -> Liberation Sans. Tahoma's letters are within a few per cent
//                                   of Arial's widths; DejaVu Sans, drawn to Verdana's wider
//                                   proportions, runs about an eighth wider and would push
//                                   right-aligned values and table columns into each other.
//   "Arial"                      -> Liberation Sans (Arial's metrics)
//   "Times New Roman"            -> Liberation Serif (Times New Roman's metrics)
//   "Symbol"                     -> Liberation Serif, whose Greek is of the same serif design as
//                                   the Symbol face
// Any other name is handed to the font system as it stands.
QString InstalledFontFamily(std::string_view systemName);

bool IsSymbolFont(std::string_view systemName);

// The Greek letter that the Symbol font shows for each Latin letter (a -> α, b -> β, g -> γ,
// q -> θ, j -> ϕ, V -> ς ...); every other character is kept. UTF-8 in and out.
std::string SymbolToGreek(std::string_view text);

// The text as it appears on the surface in the named font.
QString ShownText(std::string_view text, std::string_view fontName);

// A font for the named system font at a size in points.
QFont MakeFont(std::string_view systemName, float points, bool bold, bool italic);

} // namespace varnok
