#pragma once
// The 35 bolt layouts: connection type, number of bolts and, where the count has two patterns,
// the arrangement letter, how the bolts stand in lines along the two members, and the picture of
// the bolt pattern. The spacing rules, the row data, the splitting geometry, the tables and the
// figures (the figure generator included) are all keyed by the index of a layout in this table.

#include <array>
#include <cstdint>
#include <string_view>

namespace varnok {

struct Layout {
    std::int16_t type;        // connection type 1..5
    std::int16_t bolts;       // 1, 2, 3, 4, 6
    char letter;              // 'a', 'b', or ' ' for a layout with one pattern
    std::string_view label;   // "1.1. " .. "5.6.b"
    std::int8_t alongMember1; // bolts in a line along member 1
    std::int8_t alongMember2; // bolts in a line along member 2
    std::string_view picture; // the bolt-pattern figure, one name in both stores of the type
};

// The picture of layout 4.6.a carries no letter; its twin in type 5 does.
// clang-format off
inline constexpr std::array<Layout, 35> kLayouts = {{
    {1, 1, ' ', "1.1. ", 1, 1, "Pic1_1"},
    {1, 2, 'a', "1.2.a", 1, 2, "Pic1_2_a"},
    {1, 2, 'b', "1.2.b", 2, 1, "Pic1_2_b"},
    {1, 3, 'a', "1.3.a", 1, 3, "Pic1_3_a"},
    {1, 3, 'b', "1.3.b", 3, 1, "Pic1_3_b"},
    {1, 4, ' ', "1.4. ", 2, 2, "Pic1_4"},
    {1, 6, ' ', "1.6. ", 2, 3, "Pic1_6"},

    {2, 1, ' ', "2.1. ", 1, 1, "Pic2_1"},
    {2, 2, ' ', "2.2. ", 1, 2, "Pic2_2"},
    {2, 3, ' ', "2.3. ", 1, 3, "Pic2_3"},
    {2, 4, ' ', "2.4. ", 2, 2, "Pic2_4"},
    {2, 6, ' ', "2.6. ", 2, 3, "Pic2_6"},

    {3, 1, ' ', "3.1. ", 1, 1, "Pic3_1"},
    {3, 2, 'a', "3.2.a", 2, 1, "Pic3_2_a"},
    {3, 2, 'b', "3.2.b", 1, 2, "Pic3_2_b"},
    {3, 3, 'a', "3.3.a", 3, 1, "Pic3_3_a"},
    {3, 3, 'b', "3.3.b", 1, 3, "Pic3_3_b"},
    {3, 4, ' ', "3.4. ", 2, 2, "Pic3_4"},
    {3, 6, ' ', "3.6. ", 2, 3, "Pic3_6"},

    {4, 1, ' ', "4.1. ", 1, 1, "Pic4_1"},
    {4, 2, 'a', "4.2.a", 2, 1, "Pic4_2_a"},
    {4, 2, 'b', "4.2.b", 1, 2, "Pic4_2_b"},
    {4, 3, 'a', "4.3.a", 3, 1, "Pic4_3_a"},
    {4, 3, 'b', "4.3.b", 1, 3, "Pic4_3_b"},
    {4, 4, ' ', "4.4. ", 2, 2, "Pic4_4"},
    {4, 6, 'a', "4.6.a", 3, 2, "Pic4_6"},
    {4, 6, 'b', "4.6.b", 2, 3, "Pic4_6_b"},

    {5, 1, ' ', "5.1. ", 1, 1, "Pic5_1"},
    {5, 2, 'a', "5.2.a", 2, 1, "Pic5_2_a"},
    {5, 2, 'b', "5.2.b", 1, 2, "Pic5_2_b"},
    {5, 3, 'a', "5.3.a", 3, 1, "Pic5_3_a"},
    {5, 3, 'b', "5.3.b", 1, 3, "Pic5_3_b"},
    {5, 4, ' ', "5.4. ", 2, 2, "Pic5_4"},
    {5, 6, 'a', "5.6.a", 3, 2, "Pic5_6_a"},
    {5, 6, 'b', "5.6.b", 2, 3, "Pic5_6_b"},
}};
// clang-format on

constexpr bool BoltGridsHoldTheirBolts() {
    for (const Layout& l : kLayouts)
        if (l.alongMember1 * l.alongMember2 != l.bolts) return false;
    return true;
}
static_assert(BoltGridsHoldTheirBolts(), "a layout's lines of bolts do not hold its number of bolts");

constexpr bool LayoutTypesAreConnectionTypes() {
    for (const Layout& l : kLayouts)
        if (l.type < 1 || l.type > 5) return false;
    return true;
}
static_assert(LayoutTypesAreConnectionTypes(), "a layout's type is none of the connection types 1..5");

// The label without the blank and point that pad a label with no letter: "1.1" for "1.1. ".
constexpr std::string_view ShortLabel(std::string_view label) {
    while (!label.empty() && (label.back() == ' ' || label.back() == '.'))
        label.remove_suffix(1);
    return label;
}

// True when `routine` is `prefix` followed by the layout's key as routine names write it, an
// underscore for each point: prefix + "1_2_a" for "1.2.a", prefix + "1_1" for "1.1. ".
constexpr bool RoutineNamesLayout(std::string_view routine, std::string_view prefix, std::string_view label) {
    if (!routine.starts_with(prefix)) return false;
    const std::string_view key = routine.substr(prefix.size());
    label = ShortLabel(label);
    if (key.size() != label.size()) return false;
    for (std::size_t i = 0; i < key.size(); ++i)
        if (key[i] != (label[i] == '.' ? '_' : label[i])) return false;
    return true;
}

// Index into kLayouts, or -1. For a count with two patterns the letter must be exactly "a" or
// "b"; for the other counts the letter is not looked at.
int FindLayout(int type, int bolts, std::string_view letter);

// Index into kLayouts of a five-character label, compared exactly, or -1.
int FindLayoutByLabel(std::string_view label);

// True where the type and count have two patterns "a" and "b".
bool LayoutHasVariants(int type, int bolts);

} // namespace varnok
