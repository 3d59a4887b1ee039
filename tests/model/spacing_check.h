#pragma once
// Helpers of the spacing-rule tests: run one layout on given inputs and compare the whole
// SpacingDataSet with a table of expected rows and sums.

#include "Model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string_view>

namespace spacing_test {

// One row's expected values for both fasteners: mm and rule text.
struct Cell {
    double bolt;
    std::string_view boltText;
    double connector;
    std::string_view connectorText;
};

struct Row {
    std::string_view name; // "a1" .. "b6"
    Cell cell;
};

// A member's sum: its name and how many leading rows it adds (the expected values are the
// totals of those rows of the expected table).
struct Sum {
    std::string_view name;
    int rows;
};

struct Inputs {
    float d = 16;
    float D = 62;
    float alpha = 30;
    int k = 0;
};

// The inputs every whole-layout table is run with, chosen so that every angle rule takes its
// angle branch, every projection beats its floor and the chosen spacing stays below 1.5 D:
// d = 16 mm, D = 75 mm, alpha = 75 degrees, spacing index 1 (6 d = 96 mm < 112.5 mm).
struct Standard {
    Inputs in{16, 75, 75, 1};
    double s = std::sin(75 / 57.297);
    double c = std::cos(75 / 57.297);

    Cell edge{48, "3 x d", 45, "D x 0.6"};            // 3 d, 0.6 D
    Cell edge3d{48, "3d", 45, "D x 0.6"};             // the same with the short text
    Cell end{64, "4 x d", 90, "D x 1.2"};             // 4 d, 1.2 D
    Cell end4d{64, "4d", 90, "D x 1.2"};              // the same with the short text
    Cell loadedEnd{112, "7 x d", 150, "D x 2"};       // 7 d > 80 mm, 2 D
    Cell user{96, "6 x d", 112.5, "D x 1.5"};         // 6 d, 1.5 D since 96 < 112.5
    Cell edge90{64, "4 x d", 60, "D x 0.8"};          // 4 d, 0.8 D
    Cell beamEnd{112, "7 x d", 112.5, "D x 1.5 "};    // 7 d, 1.5 D
    Cell end0{64, "4d", 67.5, "D x (0.9+0.6xSin 0)"}; // (1 + 0) d < 4 d, 0.9 D
    Cell along() const {                              // (4 + cos a) d, (1.2 + 0.3 cos a) D
        return {(4 + c) * 16, "(4+Cos alpha) x d", (1.2 + 0.3 * c) * 75, "D x(1.2+0.3xCos alpha)"};
    }
    Cell loadedEdge(std::string_view text) const { // (2 + 2 sin a) d > 3 d, (0.6 + 0.2 sin a) D
        return {(2 + 2 * s) * 16, text, (0.6 + 0.2 * s) * 75, "Dx(0.6+0.2xSin alpha)"};
    }
    Cell angledEnd() const { // (1 + 6 sin a) d > 4 d, (0.9 + 0.6 sin a) D
        return {(1 + 6 * s) * 16, "(1+6 x Sin alpha) x d", (0.9 + 0.6 * s) * 75, "D x (0.9+0.6xSin alpha)"};
    }
    // x sin a above 4 d and xc sin a above 1.2 D for both rows projected here.
    Cell projection(const Cell& x, std::string_view boltText, std::string_view connectorText) const {
        return {x.bolt * s, boltText, x.connector * s, connectorText};
    }
    Cell projection(const Cell& x, std::string_view text) const { return projection(x, text, text); }
};

// A fresh state with the inputs and load set and the set emptied, as the recalculation leaves it
// before the rules run.
std::unique_ptr<varnok::GlobalParameter> Prepared(const Inputs& in, float loadP);

// Clears the set and runs the rules of the layout with this label through the dispatch.
std::unique_ptr<varnok::GlobalParameter> RunLayout(std::string_view label, const Inputs& in, float loadP);

// Every row of the layout as listed, every other row cleared, both sums of the connection
// type's pair as the totals of the listed rows, and the other pair empty.
void ExpectLayout(std::string_view label, const Inputs& in, float loadP, std::initializer_list<Row> rows,
                  Sum aSum, Sum bSum);

// Field-by-field equality of two sets, texts compared as texts.
::testing::AssertionResult SameSet(const varnok::SpacingDataSet& x, const varnok::SpacingDataSet& y);

// Tolerance of values worked out in double against the float the rules store.
inline double Tol(double expected) {
    return 1e-5 * (expected < 0 ? -expected : expected) + 1e-5;
}

} // namespace spacing_test
