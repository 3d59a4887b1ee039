#pragma once
// A listing of what was drawn on a recording surface, one item a line, in the order drawn, for
// people and for tests (the headless renderer writes it; tests read it back). Fields are
// separated by one tab; positions and sizes are user units of the surface's frame:
//   text     x y font size bold italic colour "text"
//   line     x1 y1 x2 y2 width colour
//   picture  name x y width height
// bold and italic are 1 or 0, colour the colour value (blue x 65536 + green x 256 + red), width
// the line width in device pixels; a text is written as printed (a letter printed in "Symbol"
// stays that Latin letter), between double quotes, with \" \\ \t and \n for a quote, a
// backslash, a tab and a line end. Numbers have at most three decimals, without trailing zeros,
// and a point as their mark whatever the locale; a text keeps the mark it was drawn with.
// A listing of pages puts "page N" before the first item of each page; a listing of several
// surfaces puts "surface NAME" before the items of each.

#include "RecordingSurface.h"

#include <string>
#include <string_view>

namespace varnok {

struct ListingOptions {
    bool pageLines = false; // "page N" before the first item of each page
};

std::string ListingLine(const PrintedText& text);
std::string ListingLine(const DrawnLine& line);
std::string ListingLine(const PaintedPicture& picture);
std::string SurfaceHeaderLine(std::string_view surfaceName); // "surface NAME"

// Every item of the surface, each line ended by '\n'.
std::string SurfaceListing(const RecordingSurface& surface, ListingOptions options = {});

} // namespace varnok
