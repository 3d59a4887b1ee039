#pragma once
// Small pieces that every section of the printed report uses: right alignment
// to an edge, the report's fonts, the choice of language and cutting texts by characters.

#include "DrawingSurface.h"
#include "GlobalParameter.h"
#include "NorwegianEnglish.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace varnok {

// Prints value so that it ends at the edge `right`, measured with the surface's own text width
// in the current font; a unit text follows in the same output and extends beyond the edge.
void PrintRightAligned(DrawingSurface& surface, float right, float y, std::string_view value,
                       std::string_view unit = {});

// A straight line of a ruled box, from (x0, y0) of the box.
struct RuledLine {
    float x1, y1, x2, y2;
};

// Draws the lines of a box whose corner is (x0, y0), in the current line width.
template <std::size_t N>
void DrawRuledLines(DrawingSurface& surface, float x0, float y0, const std::array<RuledLine, N>& lines) {
    for (const RuledLine& l : lines)
        surface.Line(x0 + l.x1, y0 + l.y1, x0 + l.x2, y0 + l.y2);
}

// Sets the font by name and size, not bold; italic is left as it is.
void SetPlainFont(DrawingSurface& surface, std::string_view name, float size);

inline constexpr std::string_view kReportFont = "Times New Roman";
inline constexpr std::string_view kHeaderFont = "arial";

// The choice of language is that of NorwegianEnglish.h: InLanguage gives the Norwegian text for
// "Nor" and the English for any other code, InKnownLanguage the English for "Eng", the Norwegian
// for "Nor" and nothing for any other code.

// Characters first to first + count - 1 of a UTF-8 text (the first character is 1), or as
// many of them as the text holds; never cuts inside a character.
std::string Characters(std::string_view text, std::size_t first, std::size_t count);

// The entry of a fixed list at an index, or an empty text when the index lies outside it.
template <std::size_t N> std::string_view Entry(const std::string_view (&list)[N], int index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? list[index] : std::string_view{};
}

} // namespace varnok
