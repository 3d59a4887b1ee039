/*
 * Runs one spacing layout on a state of its own and holds the set it fills against a table of
 * expected rows and sums. The state is made from the inputs, its set is cleared, the layout is
 * found by its label and dispatched by index, and the result is read back row by row. The check
 * goes both ways: what the table lists must match within a tolerance, and what it leaves out must
 * still be exactly empty. A separate comparison takes two whole sets without any tolerance.
 */
#include "spacing_check.h"

#include <string>

using namespace varnok;

namespace spacing_test {

namespace {

// References into one row of a set, so that the same checks serve both members. They hold only as
// long as the set they point into.
struct Slots {
    SpacingText& name;
    float& bolt;
    SpacingText& boltText;
    float& connector;
    SpacingText& connectorText;
};

// k goes straight into the arrays, so the caller keeps it from 1 to 6. A member other than 'a' is
// read as 'b'.
Slots RowSlots(SpacingDataSet& s, char member, int k) {
    if (member == 'a')
        return {s.SpacingNameA[k], s.SpacingValueA[k], s.SpacingFormulaA[k], s.ConnectorSpacingValueA[k],
                s.ConnectorSpacingFormulaA[k]};
    return {s.SpacingNameB[k], s.SpacingValueB[k], s.SpacingFormulaB[k], s.ConnectorSpacingValueB[k],
            s.ConnectorSpacingFormulaB[k]};
}

} // namespace

std::unique_ptr<GlobalParameter> Prepared(const Inputs& in, float loadP) {
    auto g = std::make_unique<GlobalParameter>();
    g->d = in.d;
    g->ConnectorDiameter = in.D;
    g->Alpha = in.alpha;
    g->SpacingIndex = static_cast<std::int16_t>(in.k);
    g->LoadP = loadP;
    ClearSpacingData(*g);
    return g;
}

std::unique_ptr<GlobalParameter> RunLayout(std::string_view label, const Inputs& in, float loadP) {
    auto g = Prepared(in, loadP);
    const int index = FindLayoutByLabel(label);
    // A label that is not found shows as a negative index. The check is not a fatal one, because
    // gtest's ASSERT macros need a function that returns void.
    EXPECT_GE(index, 0) << "no layout \"" << label << "\"";
    CalcSpacingData(*g, index);
    return g;
}

void ExpectLayout(std::string_view label, const Inputs& in, float loadP, std::initializer_list<Row> rows,
                  Sum aSum, Sum bSum) {
    SCOPED_TRACE(::testing::Message() << "layout \"" << label << "\", P = " << loadP);
    auto g = RunLayout(label, in, loadP);
    SpacingDataSet& s = g->Spacing;

    // The first index is the member, 0 for a and 1 for b. In listed the second is the row number,
    // with slot 0 unused; in total it is the fastener, 0 for bolt and 1 for connector.
    bool listed[2][7] = {};
    double total[2][2] = {};
    for (const Row& r : rows) {
        const char member = r.name[0];
        const int k = r.name[1] - '0';
        // Comes before k is used as an index: a name such as "a7" ends the check here instead of
        // reading past the arrays.
        ASSERT_TRUE((member == 'a' || member == 'b') && k >= 1 && k <= 6) << r.name;
        const int m = member == 'a' ? 0 : 1;
        listed[m][k] = true;
        const Slots got = RowSlots(s, member, k);
        SCOPED_TRACE(std::string(r.name));
        EXPECT_EQ(got.name, r.name);
        EXPECT_NEAR(got.bolt, r.cell.bolt, Tol(r.cell.bolt));
        EXPECT_EQ(got.boltText, r.cell.boltText);
        EXPECT_NEAR(got.connector, r.cell.connector, Tol(r.cell.connector));
        EXPECT_EQ(got.connectorText, r.cell.connectorText);
        // With aSum.rows = 2, rows a1 and a2 are added and a3 is not. The totals add up the
        // expected cells, so a wrong row does not hide a wrong sum.
        if (k <= (m == 0 ? aSum.rows : bSum.rows)) {
            total[m][0] += r.cell.bolt;
            total[m][1] += r.cell.connector;
        }
    }
    for (int m = 0; m < 2; ++m)
        for (int k = 1; k <= 6; ++k) {
            // An unlisted row is compared with exactly 0 and empty texts: clearing leaves no
            // rounding to allow for.
            if (listed[m][k]) continue;
            const Slots got = RowSlots(s, m == 0 ? 'a' : 'b', k);
            EXPECT_TRUE(got.name.empty() && got.bolt == 0 && got.boltText.empty() && got.connector == 0 &&
                        got.connectorText.empty())
                << "row " << (m == 0 ? 'a' : 'b') << k << " should stay cleared";
        }

    // The connection type is the label's first character: "1.2.b" uses the 13 pair, a label
    // starting with 2 the 245 pair.
    const bool pair13 = label[0] == '1' || label[0] == '3';
    struct SumFields {
        SpacingText aName, bName;
        float a, ac, b, bc;
    };
    // The values are filled by position, bolt before connector for each member. Four of them are
    // floats, so a swap would still compile.
    const SumFields used = pair13
                               ? SumFields{s.aSumName13,           s.bSumName13,  s.aSumValue13,
                                           s.ConnectorASumValue13, s.bSumValue13, s.ConnectorBSumValue13}
                               : SumFields{s.aSumName245,           s.bSumName245,  s.aSumValue245,
                                           s.ConnectorASumValue245, s.bSumValue245, s.ConnectorBSumValue245};
    const SumFields other = pair13
                                ? SumFields{s.aSumName245,           s.bSumName245,  s.aSumValue245,
                                            s.ConnectorASumValue245, s.bSumValue245, s.ConnectorBSumValue245}
                                : SumFields{s.aSumName13,           s.bSumName13,  s.aSumValue13,
                                            s.ConnectorASumValue13, s.bSumValue13, s.ConnectorBSumValue13};
    EXPECT_EQ(used.aName, aSum.name);
    EXPECT_EQ(used.bName, bSum.name);
    // The tolerance grows with the total: 224 mm allows 0.00225 mm, and a total of 0 still allows
    // 0.00001 mm.
    EXPECT_NEAR(used.a, total[0][0], Tol(total[0][0]));
    EXPECT_NEAR(used.ac, total[0][1], Tol(total[0][1]));
    EXPECT_NEAR(used.b, total[1][0], Tol(total[1][0]));
    EXPECT_NEAR(used.bc, total[1][1], Tol(total[1][1]));
    EXPECT_TRUE(other.aName.empty() && other.bName.empty() && other.a == 0 && other.ac == 0 && other.b == 0 &&
                other.bc == 0)
        << "the sums of the other connection types should stay cleared";
}

::testing::AssertionResult SameSet(const SpacingDataSet& x, const SpacingDataSet& y) {
    // Starts at 0, so the slot that the row checks pass over is compared too. The first difference
    // ends the comparison and names its row.
    for (int k = 0; k <= 6; ++k) {
        if (x.SpacingNameA[k] != y.SpacingNameA[k] || x.SpacingValueA[k] != y.SpacingValueA[k] ||
            x.SpacingFormulaA[k] != y.SpacingFormulaA[k] ||
            x.ConnectorSpacingValueA[k] != y.ConnectorSpacingValueA[k] ||
            x.ConnectorSpacingFormulaA[k] != y.ConnectorSpacingFormulaA[k])
            return ::testing::AssertionFailure() << "row a" << k << " differs";
        if (x.SpacingNameB[k] != y.SpacingNameB[k] || x.SpacingValueB[k] != y.SpacingValueB[k] ||
            x.SpacingFormulaB[k] != y.SpacingFormulaB[k] ||
            x.ConnectorSpacingValueB[k] != y.ConnectorSpacingValueB[k] ||
            x.ConnectorSpacingFormulaB[k] != y.ConnectorSpacingFormulaB[k])
            return ::testing::AssertionFailure() << "row b" << k << " differs";
    }
    if (x.aSumName13 != y.aSumName13 || x.bSumName13 != y.bSumName13 || x.aSumName245 != y.aSumName245 ||
        x.bSumName245 != y.bSumName245)
        return ::testing::AssertionFailure() << "a sum name differs";
    if (x.aSumValue13 != y.aSumValue13 || x.bSumValue13 != y.bSumValue13 ||
        x.aSumValue245 != y.aSumValue245 || x.bSumValue245 != y.bSumValue245 ||
        x.ConnectorASumValue13 != y.ConnectorASumValue13 ||
        x.ConnectorBSumValue13 != y.ConnectorBSumValue13 ||
        x.ConnectorASumValue245 != y.ConnectorASumValue245 ||
        x.ConnectorBSumValue245 != y.ConnectorBSumValue245)
        return ::testing::AssertionFailure() << "a sum differs";
    return ::testing::AssertionSuccess();
}

} // namespace spacing_test
