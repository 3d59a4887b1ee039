#pragma once
// The 35 bolt layouts: connection type, number of bolts and, where the count has two patterns,
// the arrangement letter. The spacing rules, the row data, the splitting geometry and the
// figures are all keyed by the index of a layout in this table.

#include <array>
#include <cstdint>
#include <string_view>

namespace varnok {

struct Layout {
    std::int16_t type;     // connection type 1..5
    std::int16_t bolts;    // 1, 2, 3, 4, 6
    char letter;           // 'a', 'b', or ' ' for a layout with one pattern
    std::string_view label; // "1.1. " .. "5.6.b"
};

inline constexpr std::array<Layout, 35> kLayouts = {{
    {1, 1, ' ', "1.1. "}, {1, 2, 'a', "1.2.a"}, {1, 2, 'b', "1.2.b"}, {1, 3, 'a', "1.3.a"},
    {1, 3, 'b', "1.3.b"}, {1, 4, ' ', "1.4. "}, {1, 6, ' ', "1.6. "},
    {2, 1, ' ', "2.1. "}, {2, 2, ' ', "2.2. "}, {2, 3, ' ', "2.3. "}, {2, 4, ' ', "2.4. "},
    {2, 6, ' ', "2.6. "},
    {3, 1, ' ', "3.1. "}, {3, 2, 'a', "3.2.a"}, {3, 2, 'b', "3.2.b"}, {3, 3, 'a', "3.3.a"},
    {3, 3, 'b', "3.3.b"}, {3, 4, ' ', "3.4. "}, {3, 6, ' ', "3.6. "},
    {4, 1, ' ', "4.1. "}, {4, 2, 'a', "4.2.a"}, {4, 2, 'b', "4.2.b"}, {4, 3, 'a', "4.3.a"},
    {4, 3, 'b', "4.3.b"}, {4, 4, ' ', "4.4. "}, {4, 6, 'a', "4.6.a"}, {4, 6, 'b', "4.6.b"},
    {5, 1, ' ', "5.1. "}, {5, 2, 'a', "5.2.a"}, {5, 2, 'b', "5.2.b"}, {5, 3, 'a', "5.3.a"},
    {5, 3, 'b', "5.3.b"}, {5, 4, ' ', "5.4. "}, {5, 6, 'a', "5.6.a"}, {5, 6, 'b', "5.6.b"},
}};

// Index into kLayouts, or -1. For a count with two patterns the letter must be exactly "a" or
// "b"; for the other counts the letter is not looked at.
int FindLayout(int type, int bolts, std::string_view letter);

// Index into kLayouts of a five-character label, compared exactly, or -1.
int FindLayoutByLabel(std::string_view label);

// True where the type and count have two patterns "a" and "b".
bool LayoutHasVariants(int type, int bolts);

} // namespace varnok
