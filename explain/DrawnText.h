#pragma once
// Texts drawn on a text surface (the detailed sheet, the explanation windows) as tables: each
// row says where a text stands, how it is written and what it says, and one routine walks the
// rows in order. Every row sets the current x and y before it prints, so no text depends on
// where the previous one ended. A few rows print nothing: a change of text colour, a figure
// handed to its box, a rule.
//
//   const DrawnText heading[] = {
//       {2, 95, TextStyle::Bold, "Definition :"},
//       {0, 0, TextStyle::Colour, {}, kBlue}, // the colour of every later row
//       {2, 29, TextStyle::Plain, "NB :"},
//       {14, 40, TextStyle::Symbol, "a"},     // shows α
//   };
//   DrawTexts(surface, heading);
//
// Positions are in the surface's frame (0,100)-(100,0): x from the left, y up from the bottom;
// a text's (x, y) is the top-left corner of its text.

#include "DrawingSurface.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string_view>

namespace varnok {

// The font and colour a text surface of the sheet and of the explanation windows is loaded with;
// a Greek letter is drawn in "Symbol" and the face set back.
inline constexpr std::string_view kTextFontName = "Tahoma";
inline constexpr float kTextFontSize = 8.25f;
inline constexpr Colour kTextColour = kBlack;
inline constexpr std::string_view kGreekFace = "Symbol";

enum class TextStyle : std::uint8_t {
    Plain,  // the surface's current font and colour
    Bold,   // bold switched on just before the text and off just after it
    Symbol, // a Latin letter drawn in "Symbol" (a: α, b: β, g: γ), then the face is "Tahoma" again
    Colour, // no text: the surface's text colour becomes `colour` for every later row
    Figure, // no text: the figure box named by `text` is given its stored figure
    Rule,   // no text: a line from (x, y) to (x2, y2) in `colour`
};

struct DrawnText {
    float x = 0;
    float y = 0;
    TextStyle style = TextStyle::Plain;
    std::string_view text;
    Colour colour = kBlack; // TextStyle::Colour and TextStyle::Rule only
    float x2 = 0, y2 = 0;   // TextStyle::Rule only
};

// A row that prints its text (plain, bold or Greek).
constexpr bool IsPrinted(const DrawnText& row) {
    return row.style == TextStyle::Plain || row.style == TextStyle::Bold || row.style == TextStyle::Symbol;
}

// Gives the named figure box of the window its stored figure.
using FigureSink = std::function<void(std::string_view box)>;

// Clears the surface and loads it with the font and colour above, so that a drawing never
// depends on what an earlier one left behind (a text over itself, the colour of its last line).
void ClearTextSurface(DrawingSurface& surface);

// greekFace is the font name a Greek letter is printed in: "Symbol" on the detailed sheet, as
// some explanation texts write it "symbol" (the face is the same). A figure row hands its box's
// name to giveFigure, where there is one.
void DrawText(DrawingSurface& surface, const DrawnText& row, std::string_view greekFace = kGreekFace,
              const FigureSink& giveFigure = {});
void DrawTexts(DrawingSurface& surface, std::span<const DrawnText> rows,
               std::string_view greekFace = kGreekFace, const FigureSink& giveFigure = {});

} // namespace varnok
