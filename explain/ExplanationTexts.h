#pragma once
// The fixed texts of the explanation windows, each a table of rows (a line of text at its x and y
// with its weight or Greek letter, a change of text colour, a figure handed to a figure box, a
// rule), and the one routine that draws such a table on a text surface.
//
// Positions are in the text surface's frame (0,100)-(100,0): x from the left, y up from the
// bottom; a line's (x, y) is the top-left corner of its text.

#include "DrawingSurface.h"

#include <functional>
#include <span>
#include <string_view>

namespace varnok {

enum class RowKind : unsigned char { Text, TextColour, Figure, Rule };
enum class RowStyle : unsigned char { Normal, Bold, Greek };

struct TextRow {
    RowKind kind = RowKind::Text;
    float x = 0, y = 0;
    RowStyle style = RowStyle::Normal;
    // The text of a text row (a Greek letter is the Latin letter the Symbol face shows as it);
    // the name of the figure box of a figure row.
    std::string_view text;
    Colour colour = kBlack; // of a colour row and of a rule
    float x2 = 0, y2 = 0;   // the end of a rule
};

// One text of the explanation windows, found by the name of the procedure that draws it
// ("DrawLoadDurationTextNor", "DrawMaterialFactorText", "DrawSplittingTextEng" ...).
struct ExplanationText {
    std::string_view procedure;
    std::span<const TextRow> rows;
};

std::span<const ExplanationText> ExplanationTexts();
// The text drawn by the named procedure; an unknown name gives a text without rows.
ExplanationText FindExplanationText(std::string_view procedure);

// Gives the named figure box of the window its stored figure.
using FigureSink = std::function<void(std::string_view box)>;

// The font and colour a text surface of these windows is loaded with.
inline constexpr std::string_view kTextFontName = "Tahoma";
inline constexpr float kTextFontSize = 8.25f;
inline constexpr std::string_view kGreekFontName = "symbol";

// Draws the rows in their order: every text line sets x, then y, then prints as one piece;
// bold is switched on just before a bold line and off just after it; a Greek letter switches
// the font name to the Symbol face and back to Tahoma; a colour row sets the text colour for
// the lines after it; a figure row hands the figure to its box through giveFigure.
void DrawExplanationText(DrawingSurface& surface, std::span<const TextRow> rows,
                         const FigureSink& giveFigure);

} // namespace varnok
