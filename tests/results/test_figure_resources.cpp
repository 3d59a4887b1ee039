// Every figure the selection can ask for is compiled into the program.

#include "FigureResource.h"
#include "FigureSelection.h"

#include <QFile>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

namespace varnok {
namespace {

TEST(FigureResources, PathOfAFigure) {
    EXPECT_EQ(FigureResourcePath({"Frm_tarvik_bolter_1_trykk", "Pic1_2_a"}),
              QStringLiteral(":/figures/Frm_tarvik_bolter_1_trykk/Pic1_2_a.svg"));
}

TEST(FigureResources, EveryFigureTheSelectionCanAskForExists) {
    // A set, because many states ask for the same figure: the three variants share a bolt pattern,
    // and loads 0 and -10 both pick the tension store.
    std::set<std::string> asked;
    auto g = std::make_unique<GlobalParameter>();
    for (int type = 1; type <= 5; ++type)
        for (int variant = 1; variant <= 3; ++variant)
            for (int bolts = 0; bolts <= 7; ++bolts)
                for (const char* letter : {"a", "b", " "})
                    for (float load : {10.0f, 0.0f, -10.0f}) {
                        g->ConnectionCode = std::to_string(type) + "." + std::to_string(variant);
                        g->NumberOfBolts = static_cast<std::int16_t>(bolts);
                        g->ArrangementLetter = letter;
                        g->LoadP = load;
                        for (const auto& key : {ConnectionFigure(*g), SpacingFigure(*g)}) {
                            // No key is a normal answer here: 0, 5 and 7 bolts have no bolt
                            // pattern. The count after the loops catches a selection that answers
                            // with nothing too often.
                            if (!key) continue;
                            const QString path = FigureResourcePath(*key);
                            asked.insert(path.toStdString());
                            EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
                        }
                    }
    // 15 connection figures and 35 layouts in both senses of the load.
    EXPECT_EQ(asked.size(), 15u + 70u);
    // These figures do not depend on a state, so they are checked from their own list and stay out
    // of the count above.
    for (const FigureKey& key : EquationFigures())
        EXPECT_TRUE(QFile::exists(FigureResourcePath(key))) << std::string(key.picture);
}

} // namespace
} // namespace varnok
