// The names in each bolt-pattern figure are exactly the rows that the layout's spacing rules
// fill, so that the user finds every table row in the figure.
#include "SvgDocument.h"

#include "FigureResource.h"
#include "FigureSelection.h"
#include "Model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace varnok;

// Runs the program's own spacing calculation for each layout under both signs of the load and
// compares the non-empty row names with the texts of the figure that SpacingFigure picks from the
// same parameters. The rows are cleared before they are calculated, and both lists are sorted
// because a and b names are collected alternately.
TEST(FigureSet, BoltPatternNamesAreTheRowsOfTheSpacingRules) {
    for (std::size_t i = 0; i < kLayouts.size(); ++i) {
        const Layout& layout = kLayouts[i];
        for (float load : {10.0f, -10.0f}) {
            auto g = std::make_unique<GlobalParameter>();
            g->d = 16;
            g->ConnectorDiameter = 62;
            g->Alpha = 30;
            g->LoadP = load;
            g->ConnectionCode = std::to_string(layout.type) + ".1";
            g->NumberOfBolts = layout.bolts;
            // A layout with any letter other than b, or with none, is entered as "a".
            g->ArrangementLetter = layout.letter == 'b' ? "b" : "a";
            // Confirms that these inputs lead back to layout i; otherwise the rows and the figure
            // could belong to different layouts.
            ASSERT_EQ(SelectedLayout(*g), static_cast<int>(i));
            ClearSpacingData(*g);
            CalcSpacingData(*g, static_cast<int>(i));
            std::vector<std::string> rows;
            for (int k = 1; k <= 6; ++k) {
                if (!g->Spacing.SpacingNameA[k].empty()) rows.emplace_back(g->Spacing.SpacingNameA[k]);
                if (!g->Spacing.SpacingNameB[k].empty()) rows.emplace_back(g->Spacing.SpacingNameB[k]);
            }
            std::sort(rows.begin(), rows.end());
            const std::optional<FigureKey> key = SpacingFigure(*g);
            ASSERT_TRUE(key.has_value());
            const test::SvgDocument doc = test::ReadSvg(FigureResourcePath(*key));
            ASSERT_TRUE(doc.ok) << doc.error.toStdString();
            std::vector<std::string> names = doc.Texts();
            std::sort(names.begin(), names.end());
            EXPECT_EQ(names, rows) << layout.label << " P=" << load;
        }
    }
}
