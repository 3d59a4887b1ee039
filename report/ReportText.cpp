/*
 * Places a value against a right edge, resets the font, and cuts UTF-8 text by characters without
 * splitting one.
 */
#include "ReportText.h"

#include "Text1252.h"

namespace varnok {

void PrintRightAligned(DrawingSurface& surface, float right, float y, std::string_view value,
                       std::string_view unit) {
    const float x = right - surface.TextWidth(value);
    PrintAt(surface, x, y, std::string(value) + std::string(unit));
}

void SetPlainFont(DrawingSurface& surface, std::string_view name, float size) {
    surface.SetFontName(name);
    surface.SetFontSize(size);
    surface.SetFontBold(false);
}

std::string Characters(std::string_view text, std::size_t first, std::size_t count) {
    // A first of 0 is treated as 1; since std::size_t is unsigned, 0 - 1 would otherwise become a
    // huge count.
    if (first < 1) first = 1;
    const std::size_t begin = Utf8PrefixBytes(text, first - 1, nullptr);
    const std::string_view rest = text.substr(begin);
    return std::string(rest.substr(0, Utf8PrefixBytes(rest, count, nullptr)));
}

} // namespace varnok
