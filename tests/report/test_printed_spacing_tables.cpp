// The printed tables of minimum distances of all 35 layouts, bolts and connectors: which lines
// stand where, with which labels and values, which table the state chooses, and that the lines
// are those of the on-screen tables.
#include "Layouts.h"
#include "PrintedSpacingTables.h"
#include "RecordingSurface.h"
#include "Spacing.h"
#include "SpacingTables.h"
#include "printed_table_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <ostream>
#include <string>

using namespace varnok;
using namespace printed_test;

namespace {

// Each layout's lines top to bottom, the same for bolts and connectors (a1 .. b6 distance rows,
// Sa and Sb the sums of member 1 and 2, "-" a separator), its label forms (N: row name,
// "   =  " and rule; F: "a1   = " and rule, "b4  = " below the b-sum; L: "a1   = " throughout),
// and the counts of text lines and of all lines. Line k lies at y0 - 4 k; the last one at
// y0 - 4 x lines, which is also the height a connector table gives.
struct Oracle {
    std::string_view label;
    std::string_view lines;
    char boltForm;
    char connectorForm;
    int textLines;
    int allLines;
};

// clang-format off
const Oracle kOracle[] = {
    {"1.1. ", "a1 a2 Sa - a3 - b1 b2 Sb - b3",                       'N', 'N', 8, 11},
    {"1.2.a", "a1 a2 a3 Sa - a4 - b1 b2 Sb - b3 - b4",               'N', 'L', 10, 14},
    {"1.2.b", "a1 a2 Sa - a3 - a4 - b1 b2 b3 Sb - b4",               'N', 'N', 10, 14},
    {"1.3.a", "a1 a2 a3 a4 Sa - a5 - b1 b2 Sb - b3 b4 - b5",         'N', 'N', 12, 16},
    {"1.3.b", "a1 a2 Sa - a3 a4 - a5 - b1 b2 b3 b4 Sb - b5",         'N', 'N', 12, 16},
    {"1.4. ", "a1 a2 a3 Sa - a4 - a5 - b1 b2 b3 Sb - b4 - b5",       'N', 'N', 12, 17},
    {"1.6. ", "a1 a2 a3 a4 Sa - a5 - a6 - b1 b2 b3 Sb - b4 b5 - b6", 'F', 'F', 14, 19},
    {"2.1. ", "a1 a2 Sa - b1 b2 Sb - b3",                            'N', 'N', 7, 9},
    {"2.2. ", "a1 a2 a3 Sa - b1 b2 Sb - b3 - b4",                    'N', 'N', 9, 12},
    {"2.3. ", "a1 a2 a3 a4 Sa - b1 b2 Sb - b3 b4 - b5",              'N', 'N', 11, 14},
    {"2.4. ", "a1 a2 a3 Sa - a4 - b1 b2 b3 Sb - b4 - b5",            'N', 'N', 11, 15},
    {"2.6. ", "a1 a2 a3 a4 Sa - a5 - b1 b2 b3 Sb - b4 b5 - b6",      'N', 'N', 13, 17},
    {"3.1. ", "a1 a2 Sa - b1 b2 Sb - b3",                            'F', 'F', 7, 9},
    {"3.2.a", "a1 a2 Sa - a3 - b1 b2 b3 Sb - b4",                    'F', 'F', 9, 12},
    {"3.2.b", "a1 a2 a3 Sa - b1 b2 Sb - b3 - b4",                    'F', 'F', 9, 12},
    {"3.3.a", "a1 a2 Sa - a3 a4 - b1 b2 b3 b4 Sb - b5",              'F', 'F', 11, 14},
    {"3.3.b", "a1 a2 a3 a4 Sa - b1 b2 Sb - b3 b4 - b5",              'F', 'F', 11, 14},
    {"3.4. ", "a1 a2 a3 Sa - a4 - b1 b2 b3 Sb - b4 b5",              'F', 'F', 11, 14},
    {"3.6. ", "a1 a2 a3 a4 Sa - a5 - b1 b2 b3 Sb - b4 b5 - b6",      'F', 'F', 13, 17},
    {"4.1. ", "a1 a2 Sa - a3 - b1 b2 Sb - b3",                       'F', 'F', 8, 11},
    {"4.2.a", "a1 a2 Sa - a3 - b1 b2 b3 Sb - b4",                    'F', 'F', 9, 12},
    {"4.2.b", "a1 a2 a3 Sa - a4 - b1 b2 Sb - b3",                    'F', 'F', 9, 12},
    {"4.3.a", "a1 a2 Sa - a3 - b1 b2 b3 b4 Sb - b5",                 'F', 'F', 10, 13},
    {"4.3.b", "a1 a2 a3 a4 Sa - a5 - b1 b2 Sb - b3",                 'F', 'F', 10, 13},
    {"4.4. ", "a1 a2 a3 Sa - a4 - b1 b2 b3 Sb - b4",                 'F', 'F', 10, 13},
    {"4.6.a", "a1 a2 a3 Sa - a4 - b1 b2 b3 b4 Sb - b5",              'F', 'F', 11, 14},
    {"4.6.b", "a1 a2 a3 a4 Sa - a5 - b1 b2 b3 Sb - b4",              'F', 'F', 11, 14},
    {"5.1. ", "a1 a2 Sa - a3 - b1 b2 Sb - b3",                       'F', 'F', 8, 11},
    {"5.2.a", "a1 a2 Sa - a3 - b1 b2 b3 Sb - b4",                    'F', 'F', 9, 12},
    {"5.2.b", "a1 a2 a3 Sa - a4 - b1 b2 Sb - b3",                    'F', 'F', 9, 12},
    {"5.3.a", "a1 a2 Sa - a3 - b1 b2 b3 b4 Sb - b5",                 'F', 'F', 10, 13},
    {"5.3.b", "a1 a2 a3 a4 Sa - a5 - b1 b2 Sb - b3",                 'F', 'F', 10, 13},
    {"5.4. ", "a1 a2 a3 Sa - a4 - b1 b2 b3 Sb - b4",                 'F', 'F', 10, 13},
    {"5.6.a", "a1 a2 a3 Sa - a4 - b1 b2 b3 b4 Sb - b5",              'F', 'F', 11, 14},
    {"5.6.b", "a1 a2 a3 a4 Sa - a5 - b1 b2 b3 Sb - b4",              'F', 'F', 11, 14},
};
// clang-format on

enum class Kind { Bolts, Connectors };

void PrintTo(Kind k, std::ostream* os) {
    *os << (k == Kind::Bolts ? "bolts" : "connectors");
}

// Where the report puts the two tables: below heading 5.0 and below heading 6.0.
constexpr float kX0 = 15;
constexpr float Y0(Kind k) {
    return k == Kind::Bolts ? 262 : 175;
}

// Distinct texts and values in every slot, so that each printed line tells which row of which
// kind it came from. Bolt rows a k and b k hold 100 + k and 110 + k mm, connector rows 200 + k and
// 210 + k; the sums 151 .. 154 for bolts and 161 .. 164 for connectors.
std::unique_ptr<GlobalParameter> EveryRowFilled() {
    static const char* names[2][7] = {{"", "a1", "a2", "a3", "a4", "a5", "a6"},
                                      {"", "b1", "b2", "b3", "b4", "b5", "b6"}};
    static const char* boltRules[2][7] = {{"", "d:a1", "d:a2", "d:a3", "d:a4", "d:a5", "d:a6"},
                                          {"", "d:b1", "d:b2", "d:b3", "d:b4", "d:b5", "d:b6"}};
    static const char* connectorRules[2][7] = {{"", "D:a1", "D:a2", "D:a3", "D:a4", "D:a5", "D:a6"},
                                               {"", "D:b1", "D:b2", "D:b3", "D:b4", "D:b5", "D:b6"}};
    auto g = std::make_unique<GlobalParameter>();
    g->LanguageCode = "Eng";
    g->h1 = 1000;
    g->h2 = 1000;
    SpacingDataSet& s = g->Spacing;
    for (int k = 1; k <= 6; ++k) {
        s.SpacingNameA[k] = names[0][k];
        s.SpacingNameB[k] = names[1][k];
        s.SpacingFormulaA[k] = boltRules[0][k];
        s.SpacingFormulaB[k] = boltRules[1][k];
        s.ConnectorSpacingFormulaA[k] = connectorRules[0][k];
        s.ConnectorSpacingFormulaB[k] = connectorRules[1][k];
        s.SpacingValueA[k] = 100.0f + k;
        s.SpacingValueB[k] = 110.0f + k;
        s.ConnectorSpacingValueA[k] = 200.0f + k;
        s.ConnectorSpacingValueB[k] = 210.0f + k;
    }
    s.aSumName13 = "a-sum 13";
    s.bSumName13 = "b-sum 13";
    s.aSumName245 = "a-sum 245";
    s.bSumName245 = "b-sum 245";
    s.aSumValue13 = 151;
    s.bSumValue13 = 152;
    s.aSumValue245 = 153;
    s.bSumValue245 = 154;
    s.ConnectorASumValue13 = 161;
    s.ConnectorBSumValue13 = 162;
    s.ConnectorASumValue245 = 163;
    s.ConnectorBSumValue245 = 164;
    return g;
}

// The state's code, count and letter of a layout (both members single).
void ChooseLayout(GlobalParameter& g, int index) {
    const Layout& l = kLayouts[static_cast<std::size_t>(index)];
    g.ConnectionCode = std::string(1, static_cast<char>('0' + l.type)) + ".1";
    g.NumberOfBolts = l.bolts;
    g.ArrangementLetter = std::string(1, l.letter == 'b' ? 'b' : 'a');
}

// Prints the state's table of one kind as the report does; returns the connector height (-1 for
// a bolt table or when no table was printed).
float PrintAsTheReport(RecordingSurface& page, const GlobalParameter& g, Kind kind) {
    float height = -1;
    if (kind == Kind::Bolts)
        PrintBoltSpacingTable(page, g, kX0, Y0(kind));
    else
        PrintConnectorSpacingTable(page, g, kX0, Y0(kind), height);
    return height;
}

std::string ExpectedLabel(char form, const PrintedLine& line, Kind kind, bool belowMember2Sum) {
    const std::string row = line.Token();
    const std::string rule = (kind == Kind::Bolts ? "d:" : "D:") + row;
    if (form == 'N') return row + "   =  " + rule;
    if (form == 'F' && belowMember2Sum) return row + "  = " + rule;
    return row + "   = " + rule;
}

std::string ExpectedValue(const std::string& row, Kind kind) {
    const int base = (kind == Kind::Bolts ? 100 : 200) + (row[0] == 'b' ? 10 : 0);
    return std::to_string(base + (row[1] - '0'));
}

class EveryPrintedTable : public ::testing::TestWithParam<std::tuple<int, Kind>> {};

TEST_P(EveryPrintedTable, PrintsTheLinesCountsAndLabelsOfItsLayout) {
    const auto [index, kind] = GetParam();
    const Oracle& want = kOracle[index];
    ASSERT_EQ(want.label, kLayouts[static_cast<std::size_t>(index)].label);
    auto g = EveryRowFilled();
    ChooseLayout(*g, index);
    auto page = ReportPageAfterHeading();
    const float height = PrintAsTheReport(*page, *g, kind);
    const float y0 = Y0(kind);

    std::vector<PrintedLine> lines;
    ASSERT_TRUE(ReadPrintedTable(*page, kX0, lines)) << page->TextsJoined();
    EXPECT_EQ(Tokens(lines), want.lines);
    ASSERT_EQ(static_cast<int>(lines.size()), want.allLines);
    const auto textLines = std::count_if(lines.begin(), lines.end(), [](auto& l) { return !l.separator; });
    EXPECT_EQ(textLines, want.textLines);
    EXPECT_FLOAT_EQ(lines.back().y, y0 - 4.0f * want.allLines);
    if (kind == Kind::Connectors) {
        EXPECT_FLOAT_EQ(height, 4.0f * want.allLines);
    }

    const bool chords = kLayouts[static_cast<std::size_t>(index)].type == 1 ||
                        kLayouts[static_cast<std::size_t>(index)].type == 3;
    const char form = kind == Kind::Bolts ? want.boltForm : want.connectorForm;
    bool belowMember2Sum = false;
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const PrintedLine& l = lines[k];
        SCOPED_TRACE("line " + std::to_string(k + 1) + " \"" + l.label + "\"");
        EXPECT_FLOAT_EQ(l.y, y0 - 4.0f * static_cast<float>(k + 1));
        if (l.separator) continue;
        if (l.sum()) {
            const bool member1 = l.label[0] == 'a';
            EXPECT_EQ(l.label, std::string(member1 ? "a-sum " : "b-sum ") + (chords ? "13" : "245"));
            const int sum = (kind == Kind::Bolts ? 151 : 161) + (chords ? 0 : 2) + (member1 ? 0 : 1);
            EXPECT_EQ(l.value, std::to_string(sum));
            EXPECT_EQ(l.word,
                      chords ? (member1 ? "top chord" : "bot. chord") : (member1 ? "beam" : "column"));
            if (!member1) belowMember2Sum = true;
            continue;
        }
        EXPECT_EQ(l.label, ExpectedLabel(form, l, kind, belowMember2Sum));
        EXPECT_EQ(l.value, ExpectedValue(l.Token(), kind));
    }
    // Separators are printed hyphens, and the table draws no lines and changes no font.
    EXPECT_TRUE(page->Lines().empty());
    for (const PrintedText& t : page->Texts()) {
        EXPECT_EQ(t.fontName, "Times New Roman");
        EXPECT_FLOAT_EQ(t.fontSize, 9);
        EXPECT_FALSE(t.bold || t.italic);
    }
    EXPECT_EQ(page->FontName(), "Times New Roman");
}

// Printing a table again after the longest one gives the same texts at the same places: nothing
// of the earlier table carries over.
TEST_P(EveryPrintedTable, PrintsTheSameAfterAnotherTable) {
    const auto [index, kind] = GetParam();
    auto g = EveryRowFilled();
    ChooseLayout(*g, index);
    auto first = ReportPageAfterHeading();
    PrintAsTheReport(*first, *g, kind);

    auto again = ReportPageAfterHeading();
    auto other = EveryRowFilled();
    ChooseLayout(*other, FindLayoutByLabel("1.6. "));
    PrintAsTheReport(*again, *other, kind);
    again->Cls();
    PrintAsTheReport(*again, *g, kind);
    EXPECT_EQ(again->TextsJoined(), first->TextsJoined());
}

INSTANTIATE_TEST_SUITE_P(PrintedSpacingTables, EveryPrintedTable,
                         ::testing::Combine(::testing::Range(0, 35),
                                            ::testing::Values(Kind::Bolts, Kind::Connectors)),
                         [](const ::testing::TestParamInfo<std::tuple<int, Kind>>& info) {
                             return LayoutKey(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) == Kind::Bolts ? "_bolts" : "_connectors");
                         });

// The labels as they read on paper, written out.
TEST(PrintedSpacingTables, LabelForms) {
    const struct {
        std::string_view layout;
        Kind kind;
        int line;
        std::string_view label;
    } cases[] = {
        // 1.1: the row's name from the set, three blanks, "=", two blanks, the rule.
        {"1.1. ", Kind::Bolts, 1, "A1   =  d:a1"},
        {"1.1. ", Kind::Bolts, 5, "a3   =  d:a3"},
        {"1.1. ", Kind::Bolts, 11, "B3   =  d:b3"},
        {"1.1. ", Kind::Connectors, 11, "B3   =  D:b3"},
        // 3.2.b: fixed texts, one blank after "="; rows below the b-sum one blank less before it.
        {"3.2.b", Kind::Bolts, 1, "a1   = d:a1"},
        {"3.2.b", Kind::Bolts, 7, "b2   = d:b2"},
        {"3.2.b", Kind::Bolts, 10, "b3  = d:b3"},
        {"3.2.b", Kind::Bolts, 12, "b4  = d:b4"},
        {"3.2.b", Kind::Connectors, 12, "b4  = D:b4"},
        // 1.6: fixed texts in both tables; b4, b5 and b6 stand below the b-sum.
        {"1.6. ", Kind::Bolts, 1, "a1   = d:a1"},
        {"1.6. ", Kind::Bolts, 9, "a6   = d:a6"},
        {"1.6. ", Kind::Bolts, 13, "b3   = d:b3"},
        {"1.6. ", Kind::Bolts, 16, "b4  = d:b4"},
        {"1.6. ", Kind::Bolts, 17, "b5  = d:b5"},
        {"1.6. ", Kind::Bolts, 19, "b6  = d:b6"},
        {"1.6. ", Kind::Connectors, 19, "b6  = D:b6"},
        // 1.2.a: the bolt table reads the names, the connector table has fixed texts with three
        // blanks throughout, also below the b-sum.
        {"1.2.a", Kind::Bolts, 12, "B3   =  d:b3"},
        {"1.2.a", Kind::Connectors, 1, "a1   = D:a1"},
        {"1.2.a", Kind::Connectors, 12, "b3   = D:b3"},
        {"1.2.a", Kind::Connectors, 14, "b4   = D:b4"},
    };
    for (const auto& c : cases) {
        auto g = EveryRowFilled();
        // Names of another spelling show which labels read them: "A1" and "B3" print only where
        // a label takes the row's name from the set.
        g->Spacing.SpacingNameA[1] = "A1";
        g->Spacing.SpacingNameB[3] = "B3";
        ChooseLayout(*g, FindLayoutByLabel(c.layout));
        auto page = ReportPageAfterHeading();
        PrintAsTheReport(*page, *g, c.kind);
        std::vector<PrintedLine> lines;
        ASSERT_TRUE(ReadPrintedTable(*page, kX0, lines));
        ASSERT_GE(static_cast<int>(lines.size()), c.line) << c.layout;
        EXPECT_EQ(lines[static_cast<std::size_t>(c.line - 1)].label, c.label)
            << c.layout << (c.kind == Kind::Bolts ? " bolts" : " connectors") << " line " << c.line;
    }
}

struct Dispatch {
    const char* code;
    std::int16_t bolts;
    const char* letter;
    std::string_view table; // the layout whose table prints, or "" for none
};

// The code is compared exactly, the letter "b" exactly: "B", a blank or any other letter is "a".
const Dispatch kDispatch[] = {
    {"1.1", 1, "a", "1.1. "}, {"1.2", 2, "a", "1.2.a"}, {"1.3", 2, "b", "1.2.b"}, {"1.1", 2, "B", "1.2.a"},
    {"1.1", 3, " ", "1.3.a"}, {"1.1", 3, "c", "1.3.a"}, {"1.2", 6, "b", "1.6. "}, {"2.3", 2, "b", "2.2. "},
    {"2.2", 1, "b", "2.1. "}, {"2.1", 6, "a", "2.6. "}, {"3.3", 3, "b", "3.3.b"}, {"3.1", 4, "b", "3.4. "},
    {"3.2", 6, "a", "3.6. "}, {"4.1", 6, "b", "4.6.b"}, {"4.2", 6, "B", "4.6.a"}, {"5.1", 6, "b", "5.6.b"},
    {"5.3", 2, "b", "5.2.b"}, {"5.2", 3, "a", "5.3.a"}, {"1.1", 5, "a", ""},      {"4.1", 0, "a", ""},
    {"6.1", 1, "a", ""},      {"1.4", 1, "a", ""},      {"1,1", 1, "a", ""},      {" 11", 1, "a", ""},
};

TEST(PrintedSpacingTables, TheStateChoosesTheTable) {
    for (const Dispatch& d : kDispatch) {
        for (Kind kind : {Kind::Bolts, Kind::Connectors}) {
            SCOPED_TRACE(std::string(d.code) + " n" + std::to_string(d.bolts) + " \"" + d.letter + "\"" +
                         (kind == Kind::Bolts ? " bolts" : " connectors"));
            auto g = EveryRowFilled();
            g->ConnectionCode = d.code;
            g->NumberOfBolts = d.bolts;
            g->ArrangementLetter = d.letter;
            auto got = ReportPageAfterHeading();
            const float height = PrintAsTheReport(*got, *g, kind);
            if (d.table.empty()) {
                EXPECT_TRUE(got->Texts().empty()) << got->TextsJoined();
                EXPECT_FLOAT_EQ(height, -1); // no height is given back
                continue;
            }
            auto want = ReportPageAfterHeading();
            auto same = EveryRowFilled();
            ChooseLayout(*same, FindLayoutByLabel(d.table));
            PrintAsTheReport(*want, *same, kind);
            EXPECT_EQ(got->TextsJoined(), want->TextsJoined());
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The printed tables against the on-screen tables of the same layout: the same rows, sums and
// separators in the same order. The screen table may end with a rule, which paper does not
// print, and the printed 3.4 table has no separator between b4 and b5.

std::string ScreenTokens(const RecordingSurface& bolts) {
    // Items of one line share its height; rows have "=" at x 25, sums at x 48.
    std::map<float, std::string, std::greater<float>> byY;
    std::map<float, std::string, std::greater<float>> first;
    for (const PrintedText& t : bolts.Texts()) {
        if (Near(t.x, 2)) first[t.y] = t.text;
        if (Near(t.x, 25) && t.text == "=") byY[t.y] = "row";
        if (Near(t.x, 48) && t.text == "=") byY[t.y] = "sum";
    }
    std::string out;
    for (const auto& [y, text] : first) {
        std::string token;
        if (text == std::string(53, '-'))
            token = "-";
        else if (byY[y] == "sum")
            token = std::string("S") + text[0];
        else
            token = text.substr(0, 2);
        out += (out.empty() ? "" : " ") + token;
    }
    if (out.size() >= 2 && out.ends_with(" -")) out.resize(out.size() - 2);
    return out;
}

class PrintedAsOnScreen : public ::testing::TestWithParam<int> {};

TEST_P(PrintedAsOnScreen, TheSameLinesAsTheScreenTables) {
    const int index = GetParam();
    auto g = std::make_unique<GlobalParameter>();
    g->LanguageCode = "Eng";
    g->d = 16;
    g->ConnectorDiameter = 62;
    g->Alpha = 30;
    g->LoadP = 12;
    g->h1 = g->h2 = 200;
    ClearSpacingData(*g);
    CalcSpacingData(*g, index);
    ChooseLayout(*g, index);

    RecordingSurface screenBolts, screenConnectors;
    screenBolts.SetScale(0, 100, 100, 0);
    screenConnectors.SetScale(0, 100, 100, 0);
    WriteSpacingTables(*g, index, screenBolts, screenConnectors);
    std::string screen = ScreenTokens(screenBolts);
    EXPECT_EQ(ScreenTokens(screenConnectors), screen);
    if (kLayouts[static_cast<std::size_t>(index)].label == "3.4. ") {
        const auto at = screen.find("b4 - b5");
        ASSERT_NE(at, std::string::npos) << screen;
        screen.replace(at, 7, "b4 b5");
    }

    for (Kind kind : {Kind::Bolts, Kind::Connectors}) {
        auto page = ReportPageAfterHeading();
        PrintAsTheReport(*page, *g, kind);
        std::vector<PrintedLine> lines;
        ASSERT_TRUE(ReadPrintedTable(*page, kX0, lines));
        EXPECT_EQ(Tokens(lines), screen) << (kind == Kind::Bolts ? "bolts" : "connectors");
    }
}

INSTANTIATE_TEST_SUITE_P(PrintedSpacingTables, PrintedAsOnScreen, ::testing::Range(0, 35),
                         [](const ::testing::TestParamInfo<int>& info) { return LayoutKey(info.param); });

} // namespace
