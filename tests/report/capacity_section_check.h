#pragma once
// Shared by the tests of the report's capacity section: the page as heading 4.0 leaves it, the
// section printed at the driver's origin, the rectangles of the equation pictures beside it, and
// lookups of what stands where.

#include "CapacitySection.h"
#include "Model.h"
#include "RecordingSurface.h"
#include "ReportFixtures.h"
#include "StartedState.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace varnok::testing {

// The driver's origin of the section on page 1.
inline constexpr float kX0 = 16;
inline constexpr float kY0 = 177;

using test::TextAt;
using test::TextOrNothing;

// The rectangle the report gives each mode's equation picture on page 1, beside the section at
// the driver's origin: top-left corner, width and height. The picture prints inside it in its
// own proportions.
struct EquationPlace {
    std::string_view box;
    float x, y, width, height;
};
inline constexpr EquationPlace kSingleShearEquations[] = {
    {"Pic_r_a", 30, 112, 18, 7},  {"Pic_r_b", 30, 105, 18, 7},  {"Pic_r_c", 30, 98, 111, 15},
    {"Pic_r_d", 30, 84, 111, 15}, {"Pic_r_e", 30, 68, 109, 15}, {"Pic_r_f", 30, 54, 60, 15},
};
inline constexpr EquationPlace kDoubleShearEquations[] = {
    {"Pic_r_g", 30, 112, 18, 7},
    {"Pic_r_h", 30, 103, 18, 7},
    {"Pic_r_j", 30, 94, 111, 15},
    {"Pic_r_k", 30, 78, 60, 15},
};

// The section on a page in the font that heading 4.0 leaves.
inline std::unique_ptr<RecordingSurface> PrintedSection(const GlobalParameter& g,
                                                        char decimalSeparator = '.') {
    auto page = test::ReportPageAfterHeading();
    PrintCapacitySection(*page, g, kX0, kY0, 9, decimalSeparator);
    return page;
}

// Every text that begins with prefix, in print order.
inline std::vector<PrintedText> TextsStartingWith(const RecordingSurface& page, std::string_view prefix) {
    std::vector<PrintedText> found;
    for (const PrintedText& t : page.Texts())
        if (std::string_view(t.text).substr(0, prefix.size()) == prefix) found.push_back(t);
    return found;
}

// The worked example of the bolt capacity through a whole calculation from the shipped files:
// C24 (350 kg/m³, fc90k 2.5), one M20 8.8 bolt, members 48 x 200 and 48 x 200 (member 1 36 mm
// and doubled in double shear), 4 kN of tension at 25 degrees, he typed as 60 mm; kmod 0.6 and
// gamma M 1.3 from the start values and the setup file.
inline std::unique_ptr<GlobalParameter> WorkedExampleRun(std::string_view language, bool doubled,
                                                         bool connectors = false) {
    auto g = test::StartedState({.language = language});
    for (std::int16_t i = 0; i <= g->MaterialLast; ++i)
        if (g->MaterialTable[i].Id == "C24") g->MaterialIndex = i; // 350 kg/m³, fc90k 2.5
    g->BoltSizeIndex = 6;                                          // M20 8.8
    g->BoltCountIndex = 0;                                         // one bolt
    g->StandardSections = kFalse;
    g->b1 = doubled ? 36 : 48;
    g->h1 = 200;
    g->b2 = 48;
    g->h2 = 200;
    g->Member1Single = ToFlag(!doubled);
    g->Member1Double = ToFlag(doubled);
    g->Alpha = 25;
    g->LoadP = -4; // tension
    g->ManualHeOn = kTrue;
    g->ManualHe = 60;
    g->UseConnectors = ToFlag(connectors);
    g->BoltsOnly = ToFlag(!connectors);
    EXPECT_TRUE(CalculateConnection(*g).complete());
    return g;
}

} // namespace varnok::testing
