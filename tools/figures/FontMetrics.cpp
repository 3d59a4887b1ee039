/*
 * Estimates how wide a text will be drawn, from built-in tables of character advances, so that no
 * font has to be loaded. TextWidth decodes the UTF-8 text one code point at a time, takes
 * printable ASCII from the table of the face and other characters from a short list, and scales
 * the sum to pixels. Drawing code uses the result to place names beside lines and subscripts after
 * letters.
 */
#include "FontMetrics.h"

#include <array>
#include <cstdint>

namespace varnok::figgen {
namespace {

// Advances of the characters 32..126 in thousandths of the size.
constexpr std::array<std::int16_t, 95> kSerif = {
    250, 333, 408, 500, 500, 833, 778, 180, 333, 333, 500, 564, 250, 333, 250, 278, //
    500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 278, 278, 564, 564, 564, 444, //
    921, 722, 667, 667, 722, 611, 556, 722, 722, 333, 389, 722, 611, 889, 722, 722, //
    556, 722, 667, 556, 611, 722, 722, 944, 722, 722, 611, 333, 278, 333, 469, 500, //
    333, 444, 500, 444, 500, 444, 333, 500, 500, 278, 278, 500, 278, 778, 500, 500, //
    500, 500, 333, 389, 278, 500, 500, 722, 500, 500, 444, 480, 200, 480, 541};
constexpr std::array<std::int16_t, 95> kSerifItalic = {
    250, 333, 420, 500, 500, 833, 778, 214, 333, 333, 500, 675, 250, 333, 250, 278, //
    500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 333, 333, 675, 675, 675, 500, //
    920, 611, 611, 667, 722, 611, 611, 722, 722, 333, 444, 667, 556, 833, 667, 722, //
    611, 722, 611, 500, 556, 722, 611, 833, 611, 556, 556, 389, 278, 389, 422, 500, //
    333, 500, 500, 444, 500, 444, 278, 500, 500, 278, 278, 444, 278, 722, 500, 500, //
    500, 500, 389, 389, 278, 500, 444, 667, 444, 444, 389, 400, 275, 400, 541};
constexpr std::array<std::int16_t, 95> kSans = {
    278,  278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278, //
    556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556, //
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778, //
    667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556, //
    333,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556, //
    556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};

// Advances of one character outside ASCII in the three faces, in the same thousandths as the
// tables above.
struct Wide {
    char32_t code;
    std::int16_t serif, italic, sans;
};
constexpr std::array<Wide, 8> kWide = {{
    {U'\u03B1', 524, 525, 578}, // alpha
    {U'\u03B2', 509, 498, 575}, // beta
    {U'\u2212', 564, 675, 584}, // minus
    {U'\u00B7', 333, 250, 333}, // middle dot
    {U'\u00B0', 400, 400, 400}, // degree
    {U'\u00D7', 564, 675, 584}, // times
    {U'\u2013', 500, 500, 556}, // en dash
    {U'\u00A0', 250, 250, 278}, // no-break space
}};

// Reads the code point at i and moves i past it; i must be below s.size(). At least one byte is
// consumed per call, which lets the caller's loop end.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : 1;
    // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
    // further bytes. For alpha, CE B1, this gives 0x0E, and the loop makes it 0x3B1.
    char32_t c = b & (0x3F >> extra);
    // The size check stops a sequence cut off at the end of the text from being read past it.
    while (extra-- > 0 && i < s.size())
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    return c;
}

} // namespace

double TextWidth(std::string_view utf8, Face face, double size) {
    double units = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = NextCodePoint(utf8, i);
        if (c >= 32 && c < 127) {
            const auto& table = face == Face::Serif         ? kSerif
                                : face == Face::SerifItalic ? kSerifItalic
                                                            : kSans;
            // Each table starts at the space, hence the offset of 32.
            units += table[c - 32];
            continue;
        }
        double w = 500; // a letter of middle width for anything not listed
        for (const Wide& wd : kWide)
            if (wd.code == c)
                w = face == Face::Serif ? wd.serif : face == Face::SerifItalic ? wd.italic : wd.sans;
        units += w;
    }
    // Two sans digits at size 10 give 1112 units, or 11.12 px; an empty text gives 0.
    return units * size / 1000.0;
}

} // namespace varnok::figgen
