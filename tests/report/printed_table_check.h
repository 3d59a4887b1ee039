#pragma once
// Helpers of the printed spacing-table tests: the recorded texts of a printed table read back
// into its lines, and each line as a short token (a1 .. b6, Sa, Sb, "-") so that a whole table
// compares as one string.

#include "Layouts.h"
#include "Model.h"
#include "RecordingSurface.h"
#include "ReportFixtures.h"
#include "StartedState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace printed_test {

inline constexpr float kTol = 1e-3f;

inline bool Near(float a, float b) {
    return std::fabs(a - b) <= kTol;
}

// One line of a printed table as read from the page.
struct PrintedLine {
    float y = 0;
    std::string label;   // at x0 + 80: a row label, a sum name or the hyphens of a separator
    std::string value;   // at x0 + 135, after "=" at x0 + 130; empty for a separator
    std::string verdict; // at x0 + 140, sum lines only
    std::string word;    // at (x0 + 147, y - 1), sum lines only, when the language has one
    bool separator = false;
    bool sum() const { return !verdict.empty(); }
    // "-", "Sa"/"Sb" for a sum of member 1/2 (sum names begin with the member's letter), or the
    // row name at the start of the label.
    std::string Token() const {
        if (separator) return "-";
        if (sum()) return std::string("S") + (label.empty() ? '?' : label[0]);
        return label.substr(0, 2);
    }
};

inline const std::string kSeparator(57, '-');

// Reads the texts of one table back into lines, in print order, and fails on any text that is
// not where a table line puts it.
inline ::testing::AssertionResult ReadPrintedTable(const varnok::RecordingSurface& s, float x0,
                                                   std::vector<PrintedLine>& out) {
    out.clear();
    for (const varnok::PrintedText& t : s.Texts()) {
        if (Near(t.x, x0 + 80)) {
            PrintedLine line;
            line.y = t.y;
            line.label = t.text;
            line.separator = t.text == kSeparator;
            out.push_back(line);
            continue;
        }
        if (out.empty()) return ::testing::AssertionFailure() << "\"" << t.text << "\" before the first line";
        PrintedLine& line = out.back();
        const bool sameY = Near(t.y, line.y);
        if (Near(t.x, x0 + 130) && sameY && t.text == "=" && !line.separator) continue;
        if (Near(t.x, x0 + 135) && sameY && line.value.empty() && !line.separator) {
            line.value = t.text;
            continue;
        }
        if (Near(t.x, x0 + 140) && sameY && !line.value.empty() && line.verdict.empty()) {
            line.verdict = t.text;
            continue;
        }
        if (Near(t.x, x0 + 147) && Near(t.y, line.y - 1) && line.sum() && line.word.empty()) {
            line.word = t.text;
            continue;
        }
        return ::testing::AssertionFailure()
               << "\"" << t.text << "\" at (" << t.x << ", " << t.y << ") belongs to no line";
    }
    return ::testing::AssertionSuccess();
}

inline std::string Tokens(const std::vector<PrintedLine>& lines) {
    std::string out;
    for (const PrintedLine& l : lines)
        out += (out.empty() ? "" : " ") + l.Token();
    return out;
}

// A report page with the frame of the report and the font a heading leaves on it.
using varnok::test::ReportPageAfterHeading;

// "1_2_a" for layout 1.2.a, "1_1" for 1.1: names of test cases.
inline std::string LayoutKey(int index) {
    std::string name;
    for (char c : varnok::kLayouts[static_cast<std::size_t>(index)].label)
        if (c != ' ') name += c == '.' ? '_' : c;
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name;
}

// The program's start from the shipped files and start values, then a layout of both members
// single with typed sizes, M16 x 8.8 bolts with D62 connectors and the given load, ready for
// CalculateConnection.
inline std::unique_ptr<varnok::GlobalParameter>
ConnectionWithConnectors(int index, float load_kN, const char* language, float h1, float h2) {
    using namespace varnok;
    auto g = test::StartedState({.language = language});
    const Layout& l = kLayouts[static_cast<std::size_t>(index)];
    g->StandardSections = kFalse;
    g->b1 = 48;
    g->h1 = h1;
    g->b2 = 48;
    g->h2 = h2;
    g->ConnectionType = l.type;
    g->Alpha = l.type >= 4 ? 90 : 30;
    g->Member1Single = g->Member2Single = kTrue;
    g->Member1Double = g->Member2Double = kFalse;
    const std::int16_t counts[] = {1, 2, 3, 4, 6};
    g->BoltCountIndex = static_cast<std::int16_t>(std::find(std::begin(counts), std::end(counts), l.bolts) -
                                                  std::begin(counts));
    g->ArrangementLetter = std::string(1, l.letter == 'b' ? 'b' : 'a');
    g->BoltSizeIndex = 5; // M16 x 8.8
    g->UseConnectors = kTrue;
    g->BoltsOnly = kFalse;
    g->ConnectorIndex = 1; // D62
    g->LoadP = load_kN;
    g->SuppressRecalc = kTrue;
    return g;
}

} // namespace printed_test
