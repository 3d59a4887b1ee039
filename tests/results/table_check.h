#pragma once
// Helpers of the spacing-table tests: what a table line should look like, worked out here from
// the table's layout (positions, masks, colours), and the recorded texts to compare it with.

#include "GlobalParameter.h"
#include "RecordingSurface.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace table_test {

using varnok::Colour;

// One printed text as a person sees it in the table.
struct Drawn {
    std::string text;
    float x = 0;
    float y = 0;
    bool bold = false;
    Colour colour = varnok::kBlack;
};

inline std::ostream& operator<<(std::ostream& os, const Drawn& d) {
    return os << '"' << d.text << "\" at (" << d.x << ", " << d.y << ")" << (d.bold ? " bold" : "")
              << " colour " << d.colour;
}

// Tolerance of a position: the tables add fractional lines in 32-bit floats.
inline constexpr float kPosTol = 2e-3f;

inline ::testing::AssertionResult SameDrawn(const Drawn& got, const Drawn& want) {
    if (got.text == want.text && std::abs(got.x - want.x) <= kPosTol && std::abs(got.y - want.y) <= kPosTol &&
        got.bold == want.bold && got.colour == want.colour)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "drew " << got << ", expected " << want;
}

inline std::vector<Drawn> Recorded(const varnok::RecordingSurface& s) {
    std::vector<Drawn> out;
    for (const varnok::PrintedText& t : s.Texts())
        out.push_back({t.text, t.x, t.y, t.bold, t.colour});
    return out;
}

// Whole millimetres with at least two digits, halves away from zero.
inline std::string Whole(double mm) {
    const long n = std::lround(std::fabs(mm));
    std::string s = std::to_string(n);
    if (s.size() < 2) s.insert(0, "0");
    return s;
}

// A distance as the tables show it: two blanks in front of distances under 100 mm.
inline std::string Distance(double mm) {
    return (mm >= 100 ? "" : "  ") + Whole(mm);
}

inline const std::string kRule(53, '-');

// A state whose set holds the rules of no layout: the tests fill it.
inline std::unique_ptr<varnok::GlobalParameter> EmptyState() {
    return std::make_unique<varnok::GlobalParameter>();
}

// Every slot of every row filled with texts that name the row, so that each drawn line tells
// which row it came from.
inline std::unique_ptr<varnok::GlobalParameter> NamedRows() {
    static const char* names[2][7] = {{"", "a1", "a2", "a3", "a4", "a5", "a6"},
                                      {"", "b1", "b2", "b3", "b4", "b5", "b6"}};
    auto g = EmptyState();
    varnok::SpacingDataSet& s = g->Spacing;
    for (int k = 1; k <= 6; ++k) {
        s.SpacingNameA[k] = names[0][k];
        s.SpacingNameB[k] = names[1][k];
        s.SpacingFormulaA[k] = s.ConnectorSpacingFormulaA[k] = names[0][k];
        s.SpacingFormulaB[k] = s.ConnectorSpacingFormulaB[k] = names[1][k];
    }
    s.aSumName13 = "Sa13";
    s.bSumName13 = "Sb13";
    s.aSumName245 = "Sa245";
    s.bSumName245 = "Sb245";
    return g;
}

} // namespace table_test
