// The printed tables of every layout after a real recalculation: each printed row is one that the
// layout's spacing rules filled, and each sum stands right after the last row that it sums.
#include "Layouts.h"
#include "PrintedSpacingTables.h"
#include "RecordingSurface.h"
#include "printed_table_check.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

using namespace varnok;
using namespace printed_test;

namespace {

// The row numbers a sum name lists: "a1 + a2 +a3 " gives 1, 2, 3.
std::set<int> RowsNamed(std::string_view sumName, char member) {
    std::set<int> rows;
    for (std::size_t i = 0; i + 1 < sumName.size(); ++i)
        if (sumName[i] == member && sumName[i + 1] >= '1' && sumName[i + 1] <= '6')
            rows.insert(sumName[i + 1] - '0');
    return rows;
}

class EveryLayoutRecalculated : public ::testing::TestWithParam<std::tuple<int, float>> {};

TEST_P(EveryLayoutRecalculated, PrintsFilledRowsAndEachSumAfterItsLastRow) {
    const auto [index, load] = GetParam();
    auto g = ConnectionWithConnectors(index, load, "Eng", 248, 248);
    const RunResult run = CalculateConnection(*g);
    ASSERT_TRUE(run.complete()) << static_cast<int>(run.cause);
    ASSERT_EQ(run.layoutIndex, index);

    for (bool bolts : {true, false}) {
        SCOPED_TRACE(bolts ? "bolts" : "connectors");
        RecordingSurface page;
        SetScale(page, 0, 290, 200, 0);
        if (bolts)
            PrintBoltSpacingTable(page, *g, 15, 262);
        else
            PrintConnectorSpacingTable(page, *g, 15, 175);
        std::vector<PrintedLine> lines;
        ASSERT_TRUE(ReadPrintedTable(page, 15, lines)) << page.TextsJoined();
        ASSERT_FALSE(lines.empty());

        std::set<int> printed[2];
        for (std::size_t k = 0; k < lines.size(); ++k) {
            const PrintedLine& l = lines[k];
            if (l.separator) continue;
            SCOPED_TRACE("line " + std::to_string(k + 1) + " \"" + l.label + "\" = " + l.value);
            const std::string token = l.Token();
            if (l.sum()) {
                const char member = token[1];
                ASSERT_TRUE(member == 'a' || member == 'b');
                const std::set<int> named = RowsNamed(l.label, member);
                // The sum covers exactly the member's rows printed so far, and the last of them is
                // the line right above it.
                EXPECT_EQ(named, printed[member - 'a']);
                ASSERT_FALSE(named.empty());
                ASSERT_GT(k, 0u);
                EXPECT_EQ(lines[k - 1].Token(), std::string(1, member) + std::to_string(*named.rbegin()));
                EXPECT_NE(l.value, "00");
                EXPECT_FALSE(l.word.empty());
                continue;
            }
            // A row the rules left empty would print "   =  " or a fixed text with no rule, and "00".
            ASSERT_GE(token.size(), 2u);
            const int member = token[0] == 'a' ? 0 : 1;
            const int row = token[1] - '0';
            ASSERT_TRUE((token[0] == 'a' || token[0] == 'b') && row >= 1 && row <= 6);
            printed[member].insert(row);
            const SpacingDataSet& s = g->Spacing;
            const std::string_view name = member == 0 ? s.SpacingNameA[row] : s.SpacingNameB[row];
            const std::string_view rule =
                bolts ? (member == 0 ? s.SpacingFormulaA[row] : s.SpacingFormulaB[row])
                      : (member == 0 ? s.ConnectorSpacingFormulaA[row] : s.ConnectorSpacingFormulaB[row]);
            EXPECT_EQ(name, token) << "a row the rules of this layout do not fill";
            EXPECT_FALSE(rule.empty());
            EXPECT_TRUE(l.label.ends_with(rule)) << rule;
            EXPECT_NE(l.value, "00");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(PrintedSpacingTables, EveryLayoutRecalculated,
                         ::testing::Combine(::testing::Range(0, 35), ::testing::Values(12.0f, -12.0f)),
                         [](const ::testing::TestParamInfo<std::tuple<int, float>>& info) {
                             return LayoutKey(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) > 0 ? "_compression" : "_tension");
                         });

} // namespace
