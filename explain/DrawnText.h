#pragma once
// Texts drawn on a text surface (the detailed sheet, the explanation windows) as tables: each
// row says where a text stands, how it is written and what it says, and one routine walks the
// rows in order. Every row sets the current x and y before it prints, so no text depends on
// where the previous one ended.
//
//   const DrawnText heading[] = {
//       {2, 95, TextStyle::Bold, "Definition :"},
//       {0, 0, TextStyle::Colour, {}, kBlue}, // the colour of every later row
//       {2, 29, TextStyle::Plain, "NB :"},
//       {14, 40, TextStyle::Symbol, "a"},     // shows α
//   };
//   DrawTexts(surface, heading);

#include "DrawingSurface.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace varnok {

// The text face the sheets draw in; a Greek letter is drawn in "Symbol" and the face set back.
inline constexpr std::string_view kTextFace = "Tahoma";
inline constexpr std::string_view kGreekFace = "Symbol";

enum class TextStyle : std::uint8_t {
    Plain,  // the surface's current font and colour
    Bold,   // bold switched on just before the text and off just after it
    Symbol, // a Latin letter drawn in "Symbol" (a: α, b: β, g: γ), then the face is "Tahoma" again
    Colour, // no text: the surface's text colour becomes `colour` for every later row
};

struct DrawnText {
    float x = 0;
    float y = 0;
    TextStyle style = TextStyle::Plain;
    std::string_view text;
    Colour colour = kBlack; // TextStyle::Colour only
};

// greekFace is the font name a Greek letter is printed in: "Symbol" on the detailed sheet, as
// some explanation texts write it "symbol" (the face is the same).
void DrawText(DrawingSurface& surface, const DrawnText& row, std::string_view greekFace = kGreekFace);
void DrawTexts(DrawingSurface& surface, std::span<const DrawnText> rows);

} // namespace varnok
