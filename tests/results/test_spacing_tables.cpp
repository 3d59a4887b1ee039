// The whole tables of required distances of every layout: which lines stand where, with which
// texts, weights and colours, in the bolt table and in the connector table.
#include "Layouts.h"
#include "Spacing.h"
#include "SpacingTables.h"
#include "table_check.h"

#include <array>
#include <cstdlib>
#include <sstream>

using namespace varnok;
using namespace table_test;

namespace {

// The lines of each table from the top: "L element" with L the line (y = 99 - L x pitch), the
// element a row (a1 .. b6), the sum line of member 1 (Sa) or member 2 (Sb), or a rule line (-).
// The rule right after a sum line belongs to that sum line.
struct TableGrid {
    // Has to equal the label in kLayouts, with the blank that stands in for a missing letter. Its
    // first character is the connection type, which Expected uses to choose the pair of sums.
    std::string_view label;
    // Height of one line. Three tables use 5.3 (1.1, 1.2.b and 3.1), the others 5.
    float pitch;
    std::string_view lines;
    // Goes into the note as it is written here, so "a2,a3" must keep its comma without a blank.
    std::string_view noteRows; // rows named in the small-angle note, or none
};

// Entry i describes layout i of kLayouts, so the order matters as much as the content. An entry
// that is inserted or moved here without the same change there fails the label check in
// DrawsItsLinesWhereTheLayoutPutsThem.
const TableGrid kGrids[] = {
    {"1.1. ", 5.3f, "0 a1, 1 a2, 2 Sa, 3 -, 4 a3, 5 -, 6 b1, 7 b2, 8 Sb, 9 -, 10 b3, 11 -", ""},
    {"1.2.a", 5, "0 a1, 1 a2, 2 a3, 3 Sa, 4 -, 5 a4, 6 -, 7 b1, 8 b2, 9 Sb, 10 -, 11 b3, 12 -, 13 b4, 14 -",
     "a2"},
    {"1.2.b", 5.3f,
     "0 a1, 1 a2, 2 Sa, 3 -, 4 a3, 5 -, 6 a4, 7 -, 8 b1, 9 b2, 10 b3, 11 Sb, 12 -, 13 b4, 14 -", "b2"},
    {"1.3.a", 5,
     "0 a1, 1 a2, 2 a3, 3 a4, 4 Sa, 5 -, 6 a5, 7 -, 8 b1, 9 b2, 10 Sb, 11 -, 12 b3, 13 b4, 14 -, 15 b5, 16 -",
     "a2,a3"},
    {"1.3.b", 5,
     "0 a1, 1 a2, 2 Sa, 3 -, 4 a3, 5 a4, 6 -, 7 a5, 8 -, 9 b1, 10 b2, 11 b3, 12 b4, 13 Sb, 14 -, 15 b5, 16 -",
     "b2,b3"},
    {"1.4. ", 5,
     "0 a1, 1 a2, 2 a3, 3 Sa, 4 -, 5 a4, 6 -, 7 a5, 8 -, 9 b1, 10 b2, 11 b3, 12 Sb, 13 -, 14 b4, 15 -, 16 "
     "b5, 17 -",
     ""},
    {"1.6. ", 5,
     "0 a1, 1 a2, 2 a3, 3 a4, 4 Sa, 5 -, 6 a5, 6.6 -, 7.6 a6, 8 -, 9 b1, 10 b2, 11 b3, 12 Sb, 13 -, 14 b4, "
     "15 b5, "
     "15.4 -, 16.4 b6, 17 -",
     ""},
    {"2.1. ", 5, "0 a1, 1 a2, 2 Sa, 3 -, 4 b1, 5 b2, 6 Sb, 7 -, 8 b3", ""},
    {"2.2. ", 5, "0 a1, 1 a2, 2 a3, 3 Sa, 4 -, 5 b1, 6 b2, 7 Sb, 8 -, 9 b3, 9.6 -, 10.6 b4", "a2"},
    {"2.3. ", 5, "0 a1, 1 a2, 2 a3, 3 a4, 4 Sa, 5 -, 6 b1, 7 b2, 8 Sb, 9 -, 10 b3, 11 b4, 11.6 -, 12.6 b5",
     "a2,a3"},
    {"2.4. ", 5,
     "0 a1, 1 a2, 2 a3, 3 Sa, 4 -, 5 a4, 5.6 -, 6.6 b1, 7.6 b2, 8.6 b3, 9.6 Sb, 10.6 -, 11.6 b4, 12.2 -, "
     "13.2 b5",
     ""},
    {"2.6. ", 5,
     "0 a1, 1 a2, 2 a3, 3 a4, 4 Sa, 5 -, 6 a5, 6.6 -, 7.6 b1, 8.6 b2, 9.6 b3, 10.6 Sb, 11.6 -, 12.6 b4, 13.6 "
     "b5, "
     "14.2 -, 15.2 b6",
     ""},
    {"3.1. ", 5.3f, "0 a1, 1 a2, 2 Sa, 3 -, 4 b1, 5 b2, 6 Sb, 7 -, 8 b3, 8.6 -", ""},
    {"3.2.a", 5, "0 a1, 1 a2, 2 Sa, 3 -, 4 a3, 4.6 -, 5.6 b1, 6.6 b2, 7.6 b3, 8.6 Sb, 9.6 -, 10.6 b4, 11.2 -",
     "b2"},
    {"3.2.b", 5, "0 a1, 1 a2, 2 a3, 3 Sa, 4 -, 5 b1, 6 b2, 7 Sb, 8 -, 9 b3, 9.6 -, 10.6 b4, 11.2 -", "a2"},
    {"3.3.a", 5,
     "0 a1, 1 a2, 2 Sa, 3 -, 4 a3, 5 a4, 5.6 -, 6.6 b1, 7.6 b2, 8.6 b3, 9.6 b4, 10.6 Sb, 11.6 -, 12.6 b5, "
     "13.2 -",
     "b2,b3"},
    {"3.3.b", 5,
     "0 a1, 1 a2, 2 a3, 3 a4, 4 Sa, 5 -, 6 b1, 7 b2, 8 Sb, 9 -, 10 b3, 11 b4, 11.6 -, 12.6 b5, 13.2 -",
     "a2,a3"},
    {"3.4. ", 5,
     "0 a1, 1 a2, 2 a3, 3 Sa, 4 -, 5 a4, 5.6 -, 6.6 b1, 7.6 b2, 8.6 b3, 9.6 Sb, 10.6 -, 11.6 b4, 12.2 -, "
     "13.2 b5, "
     "13.8 -",
     ""},
    {"3.6. ", 5,
     "0 a1, 1 a2, 2 a3, 3 a4, 4 Sa, 5 -, 6 a5, 6.6 -, 7.6 b1, 8.6 b2, 9.6 b3, 10.6 Sb, 11.6 -, 12.6 b4, 13.6 "
     "b5, "
     "14.2 -, 15.2 b6, 15.8 -",
     ""},
    {"4.1. ", 5, "0 a1, 1 a2, 2 Sa, 3 -, 4 a3, 4.6 -, 5.6 b1, 6.6 b2, 7.6 Sb, 8.6 -, 9.6 b3, 10.2 -", ""},
    {"4.2.a", 5, "0 a1, 1 a2, 2 Sa, 3 -, 4 a3, 4.6 -, 5.6 b1, 6.6 b2, 7.6 b3, 8.6 Sb, 9.6 -, 10.6 b4, 11.2 -",
     ""},
    {"4.2.b", 5, "0 a1, 1 a2, 2 a3, 3 Sa, 4 -, 5 a4, 5.6 -, 6.6 b1, 7.6 b2, 8.6 Sb, 9.6 -, 10.6 b3, 11.2 -",
     ""},
    {"4.3.a", 5,
     "0 a1, 1 a2, 2 Sa, 3 -, 4 a3, 4.6 -, 5.6 b1, 6.6 b2, 7.6 b3, 8.6 b4, 9.6 Sb, 10.6 -, 11.6 b5, 12.2 -",
     ""},
    {"4.3.b", 5,
     "0 a1, 1 a2, 2 a3, 3 a4, 4 Sa, 5 -, 6 a5, 6.6 -, 7.6 b1, 8.6 b2, 9.6 Sb, 10.6 -, 11.6 b3, 12.2 -", ""},
    {"4.4. ", 5,
     "0 a1, 1 a2, 2 a3, 3 Sa, 4 -, 5 a4, 5.6 -, 6.6 b1, 7.6 b2, 8.6 b3, 9.6 Sb, 10.6 -, 11.6 b4, 12.2 -", ""},
    {"4.6.a", 5,
     "0 a1, 1 a2, 2 a3, 3 Sa, 4 -, 5 a4, 5.6 -, 6.6 b1, 7.6 b2, 8.6 b3, 9.6 b4, 10.6 Sb, 11.6 -, 12.6 b5, "
     "13.2 -",
     ""},
    {"4.6.b", 5,
     "0 a1, 1 a2, 2 a3, 3 a4, 4 Sa, 5 -, 6 a5, 6.6 -, 7.6 b1, 8.6 b2, 9.6 b3, 10.6 Sb, 11.6 -, 12.6 b4, 13.2 "
     "-",
     ""},
    {"5.1. ", 5, "0 a1, 1 a2, 2 Sa, 3 -, 4 a3, 4.6 -, 5.6 b1, 6.6 b2, 7.6 Sb, 8.6 -, 9.6 b3, 10.2 -", ""},
    {"5.2.a", 5, "0 a1, 1 a2, 2 Sa, 3 -, 4 a3, 4.6 -, 5.6 b1, 6.6 b2, 7.6 b3, 8.6 Sb, 9.6 -, 10.6 b4, 11.2 -",
     ""},
    {"5.2.b", 5, "0 a1, 1 a2, 2 a3, 3 Sa, 4 -, 5 a4, 5.6 -, 6.6 b1, 7.6 b2, 8.6 Sb, 9.6 -, 10.6 b3, 11.2 -",
     ""},
    {"5.3.a", 5,
     "0 a1, 1 a2, 2 Sa, 3 -, 4 a3, 4.6 -, 5.6 b1, 6.6 b2, 7.6 b3, 8.6 b4, 9.6 Sb, 10.6 -, 11.6 b5, 12.2 -",
     ""},
    {"5.3.b", 5,
     "0 a1, 1 a2, 2 a3, 3 a4, 4 Sa, 5 -, 6 a5, 6.6 -, 7.6 b1, 8.6 b2, 9.6 Sb, 10.6 -, 11.6 b3, 12.2 -", ""},
    {"5.4. ", 5,
     "0 a1, 1 a2, 2 a3, 3 Sa, 4 -, 5 a4, 5.6 -, 6.6 b1, 7.6 b2, 8.6 b3, 9.6 Sb, 10.6 -, 11.6 b4, 12.2 -", ""},
    {"5.6.a", 5,
     "0 a1, 1 a2, 2 a3, 3 Sa, 4 -, 5 a4, 5.6 -, 6.6 b1, 7.6 b2, 8.6 b3, 9.6 b4, 10.6 Sb, 11.6 -, 12.6 b5, "
     "13.2 -",
     ""},
    {"5.6.b", 5,
     "0 a1, 1 a2, 2 a3, 3 a4, 4 Sa, 5 -, 6 a5, 6.6 -, 7.6 b1, 8.6 b2, 9.6 b3, 10.6 Sb, 11.6 -, 12.6 b4, 13.2 "
     "-",
     ""},
};

struct GridLine {
    float line;
    std::string element;
};

// Splits at the commas, then reads a number and a word from each piece. Reading with >> skips the
// blank after a comma, so "0 a1, 6.6 -" gives {0, "a1"} and {6.6, "-"}. The order of the text is
// kept, and it is also the order in which the texts are expected to be drawn.
std::vector<GridLine> Parse(std::string_view lines) {
    std::vector<GridLine> out;
    std::istringstream in{std::string(lines)};
    std::string item;
    while (std::getline(in, item, ',')) {
        std::istringstream one(item);
        GridLine g;
        one >> g.line >> g.element;
        out.push_back(g);
    }
    return out;
}

// "Sa" and "Sb" have two characters as well, so the first one decides. The digit is limited to 1
// to 6 because callers use it directly as a slot number in the spacing set.
bool IsRow(std::string_view e) {
    return e.size() == 2 && (e[0] == 'a' || e[0] == 'b') && e[1] >= '1' && e[1] <= '6';
}

// The data the tables are drawn from.
enum class Data {
    Compression, // the layout's own rules under compression, in English
    Tension,     // the same under tension, in Norwegian
    EveryRow,    // every row and both sum pairs filled with their own texts and values
};

// GoogleTest finds this function by its name and parameter types and uses it for failure messages.
// CaseName builds test names from the same words, so they may hold only letters, digits and
// underscores, and they must stay in the order of the enumerators.
void PrintTo(Data d, std::ostream* os) {
    static const char* names[] = {"Compression", "Tension", "EveryRow"};
    *os << names[static_cast<int>(d)];
}

// The layout's own rules on inputs that take the angle branches of the rules (as the recalculation
// leaves the set before the tables are drawn). Depths that put some sums over and some within.
std::unique_ptr<GlobalParameter> RulesOfLayout(int index, float loadP) {
    // Starts from an empty set, so a row whose name is still empty afterwards is one the layout's
    // rules did not fill. ShowsExactlyTheRowsItsRulesFill depends on that. The caller sets the
    // language, which is not touched here.
    auto g = EmptyState();
    g->d = 16;
    g->ConnectorDiameter = 75;
    g->Alpha = 75;
    g->SpacingIndex = 1;
    g->LoadP = loadP;
    // The sums of member 1 are compared with h1 and those of member 2 with h2.
    g->h1 = 250;
    g->h2 = 420;
    ClearSpacingData(*g);
    CalcSpacingData(*g, index);
    return g;
}

// Every slot its own: member 1 distances under 100 mm and member 2 ones over it, so both masks
// show; sums around their depths so that both colours and the boundary show.
std::unique_ptr<GlobalParameter> EveryRowFilled() {
    // NamedRows gives the bolt and connector rules the same text. The loop below replaces them
    // with different ones, so that a table reading the other table's rules is noticed.
    auto g = NamedRows();
    SpacingDataSet& s = g->Spacing;
    static const char* boltRules[2][7] = {
        {"", "bolt a1", "bolt a2", "bolt a3", "bolt a4", "bolt a5", "bolt a6"},
        {"", "bolt b1", "bolt b2", "bolt b3", "bolt b4", "bolt b5", "bolt b6"}};
    static const char* connectorRules[2][7] = {
        {"", "conn a1", "conn a2", "conn a3", "conn a4", "conn a5", "conn a6"},
        {"", "conn b1", "conn b2", "conn b3", "conn b4", "conn b5", "conn b6"}};
    for (int k = 1; k <= 6; ++k) {
        s.SpacingFormulaA[k] = boltRules[0][k];
        s.SpacingFormulaB[k] = boltRules[1][k];
        s.ConnectorSpacingFormulaA[k] = connectorRules[0][k];
        s.ConnectorSpacingFormulaB[k] = connectorRules[1][k];
        // Shown rounded to whole millimetres with two blanks in front: 10.3 becomes "  10" and
        // 60.3 becomes "  60".
        s.SpacingValueA[k] = 10.f * k + 0.3f;         // 10.3 .. 60.3
        // The connector distances are the other way round, over 100 mm for member 1 and under it
        // for member 2. In the same row the two tables therefore need different masks: a1 shows "
        // 10" for bolts and "151" for connectors.
        s.ConnectorSpacingValueA[k] = 150.f + k;      // 151 .. 156
        s.SpacingValueB[k] = 100.f + 10.f * k + 0.6f; // 110.6 .. 160.6
        s.ConnectorSpacingValueB[k] = 70.f + k + 0.2f;
    }
    g->h1 = 150;
    g->h2 = 250;
    // In each of the four pairs below, one table fits the depth and the other exceeds it, so
    // mixing up the bolt and connector sums changes the colour. Types 1 and 3 show the sums ending
    // in 13, the other types those ending in 245, which is why both groups need values.
    s.aSumValue13 = 150;             // equal: fits
    // Prints as 150, the same as the depth, and still counts as over: the comparison has to use
    // the unrounded sum.
    s.ConnectorASumValue13 = 150.2f; // just over
    s.bSumValue13 = 251;
    s.ConnectorBSumValue13 = 249;
    s.aSumValue245 = 149.7f; // shows 150, fits
    s.ConnectorASumValue245 = 151;
    s.bSumValue245 = 250.4f; // shows 250, over
    s.ConnectorBSumValue245 = 250;
    // Neither "Eng" nor "Nor": the sum lines then carry no member word, while the small-angle note
    // is still printed, in Norwegian.
    g->LanguageCode = "XYZ";
    return g;
}

// Pairs compression with English and tension with Norwegian, so two runs per layout cover both
// load senses and both languages. EveryRow does not use the index: its state is the same for every
// layout, and only the grid decides which slots are shown.
std::unique_ptr<GlobalParameter> StateFor(int index, Data data) {
    switch (data) {
    case Data::Compression: {
        auto g = RulesOfLayout(index, 12.5f);
        g->LanguageCode = "Eng";
        return g;
    }
    case Data::Tension: {
        auto g = RulesOfLayout(index, -12.5f);
        g->LanguageCode = "Nor";
        return g;
    }
    case Data::EveryRow:
        break;
    }
    return EveryRowFilled();
}

// The texts of both tables in drawing order. ExpectTable compares them by position, so the order
// counts as well as the content.
struct Tables {
    std::vector<Drawn> bolts, connectors;
};

// The two tables as the grid of the layout puts them, from the set of g.
Tables Expected(const GlobalParameter& g, const TableGrid& grid) {
    // Takes the texts and values from the same state the tables were drawn from. A wrong distance
    // computed by the rules therefore passes here; what fails is a wrong place, slot, text, weight
    // or colour.
    const SpacingDataSet& s = g.Spacing;
    const bool chords = grid.label[0] == '1' || grid.label[0] == '3'; // truss types 1 and 3
    const float p = grid.pitch;
    const bool eng = g.LanguageCode == "Eng", nor = g.LanguageCode == "Nor";
    Tables t;
    for (const GridLine& l : Parse(grid.lines)) {
        const float y = 99 - l.line * p;
        if (IsRow(l.element)) {
            // The slots count from 1, so the digit is the index itself: "b3" reads slot 3 of the B
            // arrays.
            const int k = l.element[1] - '0';
            const bool a = l.element[0] == 'a';
            const std::string name(a ? s.SpacingNameA[k] : s.SpacingNameB[k]);
            // A row is five texts from left to right. Weight and colour are left at the defaults
            // of Drawn, so a row printed in bold or in another colour fails.
            auto row = [&](std::vector<Drawn>& d, SpacingText rule, float mm) {
                d.insert(d.end(), {{name, 2, y},
                                   {"=", 25, y},
                                   {std::string(rule), 31, y},
                                   {"=", 85, y},
                                   {Distance(mm), 89, y}});
            };
            // The name is common to both tables, but each takes its rule and its distance from
            // arrays of its own.
            row(t.bolts, a ? s.SpacingFormulaA[k] : s.SpacingFormulaB[k],
                a ? s.SpacingValueA[k] : s.SpacingValueB[k]);
            row(t.connectors, a ? s.ConnectorSpacingFormulaA[k] : s.ConnectorSpacingFormulaB[k],
                a ? s.ConnectorSpacingValueA[k] : s.ConnectorSpacingValueB[k]);
        } else if (l.element == "Sa" || l.element == "Sb") {
            const bool a = l.element == "Sa";
            const float depth = a ? g.h1 : g.h2;
            std::string_view name, english, norwegian;
            float boltSum, connectorSum;
            // How far below the sum line the member word stands, in each table.
            float boltDrop = 0.4f * p, connectorDrop = 0.4f * p;
            if (chords && a) {
                name = s.aSumName13, boltSum = s.aSumValue13, connectorSum = s.ConnectorASumValue13;
                // The member word of this line stands a fixed 2 below it in both tables, not 0.4
                // of the pitch. At pitch 5 the two are equal, so the difference shows only at
                // pitch 5.3, where 0.4 x 5.3 = 2.12. That gap of 0.12 is far above the position
                // tolerance.
                english = "top chord", norwegian = "overgurt", boltDrop = 2, connectorDrop = 2;
            } else if (chords) {
                name = s.bSumName13, boltSum = s.bSumValue13, connectorSum = s.ConnectorBSumValue13;
                // Only the connector table has the fixed drop here. The bolt table keeps 0.4 of
                // the pitch, so in layout 1.1 the word is 2.12 below the line in one table and 2
                // below it in the other.
                english = "bot. chord", norwegian = "undergurt", connectorDrop = 2;
            } else if (a) {
                name = s.aSumName245, boltSum = s.aSumValue245, connectorSum = s.ConnectorASumValue245;
                english = "beam", norwegian = "bjelke";
            } else {
                name = s.bSumName245, boltSum = s.bSumValue245, connectorSum = s.ConnectorBSumValue245;
                english = "column", norwegian = "søyle";
            }
            auto sum = [&](std::vector<Drawn>& d, float mm, float drop) {
                // A sum equal to the depth fits. The comparison uses the value before rounding, so
                // 250.4 against a depth of 250 is over although it is printed as 250.
                const bool fits = mm <= depth;
                d.push_back({std::string(name), 2, y});
                d.push_back({"=", 48, y});
                d.push_back({Whole(mm), 58, y, true, fits ? Colour{32768} : Colour{255}});
                d.push_back({fits ? "  < h" : "  > h", 68, y});
                // For any other language code the word is left out altogether, so a sum line has
                // four texts instead of five.
                if (eng || nor) d.push_back({std::string(eng ? english : norwegian), 78, y - drop});
            };
            sum(t.bolts, boltSum, boltDrop);
            sum(t.connectors, connectorSum, connectorDrop);
        } else {
            // What is neither a row nor a sum has to be a rule. Without this check a mistyped
            // element in kGrids, such as "a7", would be taken for a rule line.
            EXPECT_EQ(l.element, "-");
            t.bolts.push_back({kRule, 2, y});
            t.connectors.push_back({kRule, 2, y});
        }
    }
    return t;
}

// The blank before the English text and the one after the Norwegian text belong to the expected
// string, because the test compares the whole text.
std::string NoteText(std::string_view rows, bool english) {
    const std::string r(rows);
    return english ? " Note:  " + r + " is not applicable for small angles"
                   : "Note: Verdien av " + r + " gjelder ikke for små vinkler ";
}

// Told apart by place alone: the texts of the table begin at x = 2 or further right, so nothing
// else stands at x = 1. Both numbers are exact in a float, so no tolerance is needed.
bool IsNote(const PrintedText& t) {
    return t.x == 1 && t.y == 10;
}

// Leaves the small-angle note out of the comparison; the calling test checks it separately. The
// font is checked on the way, because Drawn has no field for it.
void ExpectTable(const RecordingSurface& s, const std::vector<Drawn>& want, std::string_view table) {
    SCOPED_TRACE(table);
    std::vector<Drawn> got;
    for (const PrintedText& t : s.Texts()) {
        if (IsNote(t)) continue;
        got.push_back({t.text, t.x, t.y, t.bold, t.colour});
        EXPECT_EQ(t.fontName, "Tahoma") << t.text;
        EXPECT_FLOAT_EQ(t.fontSize, 8.25f) << t.text;
        EXPECT_FALSE(t.italic) << t.text;
    }
    // Must stop here when the counts differ, since the loop below indexes both lists with the same
    // number. It leaves only this function, so the caller still goes on to check the other table.
    ASSERT_EQ(got.size(), want.size()) << s.TextsJoined();
    for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_TRUE(SameDrawn(got[i], want[i])) << "item " << i;
    EXPECT_TRUE(s.Lines().empty()) << "rules are printed hyphens, not drawn lines";
}

// The parameter is the index of the layout in kLayouts, which is also its index in kGrids, and the
// kind of data to draw.
class EveryLayout : public ::testing::TestWithParam<std::tuple<int, Data>> {};

TEST_P(EveryLayout, DrawsItsLinesWhereTheLayoutPutsThem) {
    const auto [index, data] = GetParam();
    const TableGrid& grid = kGrids[index];
    // Guards the pairing of the two tables by index. If they were out of step, the failures
    // further down would be reported for the wrong layout.
    ASSERT_EQ(grid.label, kLayouts[index].label);
    auto g = StateFor(index, data);

    RecordingSurface bolts, connectors;
    bolts.SetScale(0, 100, 100, 0);
    connectors.SetScale(0, 100, 100, 0);
    WriteSpacingTables(*g, index, bolts, connectors);

    const Tables want = Expected(*g, grid);
    ExpectTable(bolts, want.bolts, "bolt table");
    ExpectTable(connectors, want.connectors, "connector table");

    // The small-angle note: in the bolt table only, English for "Eng", Norwegian otherwise.
    std::vector<PrintedText> notes;
    for (const PrintedText& t : bolts.Texts())
        if (IsNote(t)) notes.push_back(t);
    for (const PrintedText& t : connectors.Texts())
        EXPECT_FALSE(IsNote(t)) << t.text;
    // An empty noteRows is a statement too: such a layout must print no note, whatever the
    // language.
    if (grid.noteRows.empty()) {
        EXPECT_TRUE(notes.empty());
    } else {
        ASSERT_EQ(notes.size(), 1u);
        EXPECT_EQ(notes[0].text, NoteText(grid.noteRows, g->LanguageCode == "Eng"));
        EXPECT_FALSE(notes[0].bold);
        EXPECT_EQ(notes[0].colour, kBlack);
    }
}

// Every row a table shows is one that the layout's rules fill, and every row they fill is shown;
// the sums shown are the pair the rules store for the connection type.
class EveryLayoutOwnRules : public EveryLayout {};

// Compares in both directions: a row that is drawn but never filled fails, and so does one that is
// filled but never drawn. It looks only at the grid and the rules and draws nothing; that the
// tables follow the grid is the business of the test above.
TEST_P(EveryLayoutOwnRules, ShowsExactlyTheRowsItsRulesFill) {
    const auto [index, data] = GetParam();
    const TableGrid& grid = kGrids[index];
    auto g = StateFor(index, data);
    const SpacingDataSet& s = g->Spacing;
    // Index 0 of the second dimension stays unused, so that the digits of the row names can serve
    // as indexes.
    bool shown[2][7] = {};
    for (const GridLine& l : Parse(grid.lines))
        if (IsRow(l.element)) shown[l.element[0] == 'a' ? 0 : 1][l.element[1] - '0'] = true;
    for (int k = 1; k <= 6; ++k) {
        EXPECT_EQ(shown[0][k], !s.SpacingNameA[k].empty()) << "a" << k;
        EXPECT_EQ(shown[1][k], !s.SpacingNameB[k].empty()) << "b" << k;
    }
    const bool chords = kLayouts[index].type == 1 || kLayouts[index].type == 3;
    EXPECT_FALSE((chords ? s.aSumName13 : s.aSumName245).empty());
    EXPECT_FALSE((chords ? s.bSumName13 : s.bSumName245).empty());
}

// Test names may hold only letters, digits and underscores, and must be unique within the suite.
// Dots become underscores and blanks are dropped, then trailing underscores are removed: "1.2.a"
// gives 1_2_a_Tension, while "1.1. " first gives "1_1_" and ends as 1_1_Tension.
std::string CaseName(const ::testing::TestParamInfo<std::tuple<int, Data>>& info) {
    std::string label(kLayouts[std::get<0>(info.param)].label);
    std::string name;
    for (char c : label)
        if (c != ' ') name += c == '.' ? '_' : c;
    while (!name.empty() && name.back() == '_')
        name.pop_back();
    return name + "_" + ::testing::PrintToString(std::get<1>(info.param));
}

// The end of Range is not included, so the indexes run from 0 to 34. With three kinds of data that
// makes 105 tests.
INSTANTIATE_TEST_SUITE_P(SpacingTables, EveryLayout,
                         ::testing::Combine(::testing::Range(0, 35),
                                            ::testing::Values(Data::Compression, Data::Tension,
                                                              Data::EveryRow)),
                         CaseName);
// EveryRow is left out: it fills all twelve rows, and a layout that shows fewer would fail the
// comparison.
INSTANTIATE_TEST_SUITE_P(SpacingTables, EveryLayoutOwnRules,
                         ::testing::Combine(::testing::Range(0, 35),
                                            ::testing::Values(Data::Compression, Data::Tension)),
                         CaseName);

// ---------------------------------------------------------------------------------------------
// Worked heights

struct At {
    std::string_view element; // row name, sum name (Sa13, Sb13, Sa245, Sb245) or "-"
    float y;
};

// Heights written out as numbers, as a check on the line numbers and pitches of kGrids, from which
// the other expectations are computed.
struct WorkedTable {
    std::string_view label;
    std::vector<At> lines; // top to bottom, a run of consecutive lines of the table
    // When false, the table may go on below the run. When true, one more line after it is a
    // failure.
    bool toTheEnd;         // the run ends the table
};

const WorkedTable kWorked[] = {
    {"1.1. ",
     {{"a1", 99},
      {"a2", 93.7f},
      {"Sa13", 88.4f},
      {"-", 83.1f},
      {"a3", 77.8f},
      {"-", 72.5f},
      {"b1", 67.2f},
      {"b2", 61.9f},
      {"Sb13", 56.6f},
      {"-", 51.3f},
      {"b3", 46},
      {"-", 40.7f}},
     true},
    {"1.6. ", {{"a5", 69}, {"-", 66}, {"a6", 61}, {"-", 59}}, false},
    {"1.6. ", {{"b5", 24}, {"-", 22}, {"b6", 17}, {"-", 14}}, true},
    {"2.1. ", {{"b3", 59}}, true},
    {"3.1. ",
     {{"a1", 99},
      {"a2", 93.7f},
      {"Sa13", 88.4f},
      {"-", 83.1f},
      {"b1", 77.8f},
      {"b2", 72.5f},
      {"Sb13", 67.2f},
      {"-", 61.9f},
      {"b3", 56.6f},
      {"-", 53.42f}},
     true},
    {"3.6. ", {{"b4", 36}, {"b5", 31}, {"-", 28}, {"b6", 23}, {"-", 20}}, true},
    {"4.3.a",
     {{"a1", 99},
      {"a2", 94},
      {"Sa245", 89},
      {"-", 84},
      {"a3", 79},
      {"-", 76},
      {"b1", 71},
      {"b2", 66},
      {"b3", 61},
      {"b4", 56},
      {"Sb245", 51},
      {"-", 46},
      {"b5", 41},
      {"-", 38}},
     true},
    {"4.6.a", {{"b1", 66}}, false},
    {"4.6.b",
     {{"a1", 99},
      {"a2", 94},
      {"a3", 89},
      {"a4", 84},
      {"Sa245", 79},
      {"-", 74},
      {"a5", 69},
      {"-", 66},
      {"b1", 61},
      {"b2", 56},
      {"b3", 51},
      {"Sb245", 46},
      {"-", 41},
      {"b4", 36},
      {"-", 33}},
     true},
    {"5.1. ",
     {{"a1", 99},
      {"a2", 94},
      {"Sa245", 89},
      {"-", 84},
      {"a3", 79},
      {"-", 76},
      {"b1", 71},
      {"b2", 66},
      {"Sb245", 61},
      {"-", 56},
      {"b3", 51},
      {"-", 48}},
     true},
    {"5.3.a", {{"Sa245", 89}, {"-", 84}, {"a3", 79}, {"-", 76}}, false},
};

// Shortens a row of hyphens to "-", the way kWorked writes a rule; other texts come back
// unchanged.
std::string ElementOf(const PrintedText& t) {
    return t.text == kRule ? std::string("-") : t.text;
}

TEST(SpacingTables, WorkedHeights) {
    for (const WorkedTable& w : kWorked) {
        SCOPED_TRACE(w.label);
        // Every row has its own name here, so the first text of a line tells which slot it was
        // drawn from.
        auto g = NamedRows();
        RecordingSurface bolts, connectors;
        WriteSpacingTables(*g, FindLayoutByLabel(w.label), bolts, connectors);
        for (RecordingSurface* s : {&bolts, &connectors}) {
            std::vector<PrintedText> leading; // the text that begins each line, at x = 2
            for (const PrintedText& t : s->Texts())
                if (t.x == 2) leading.push_back(t);
            // Looks for the line where the run begins, by text and height together, because a run
            // may start in the middle of a table: the first one of 1.6 begins with a5 at 69.
            std::size_t first = 0;
            while (first < leading.size() && !(ElementOf(leading[first]) == w.lines[0].element &&
                                               std::abs(leading[first].y - w.lines[0].y) <= kPosTol))
                ++first;
            ASSERT_LT(first, leading.size()) << w.lines[0].element << " at " << w.lines[0].y;
            // Keeps the loop below within the recorded lines when the table ends before the run
            // does.
            ASSERT_LE(first + w.lines.size(), leading.size());
            for (std::size_t i = 0; i < w.lines.size(); ++i) {
                EXPECT_EQ(ElementOf(leading[first + i]), w.lines[i].element);
                EXPECT_NEAR(leading[first + i].y, w.lines[i].y, kPosTol) << w.lines[i].element;
            }
            if (w.toTheEnd) {
                EXPECT_EQ(first + w.lines.size(), leading.size()) << "lines below the last";
            }
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The entry of the window and the drivers

TEST(SpacingTables, NoteFollowsTheLanguageEnglishOnlyForEng) {
    // The last two codes show that the comparison is exact: "eng" in small letters gets the
    // Norwegian note, just like a code that is no language.
    const struct {
        std::string_view code;
        std::string_view note;
    } cases[] = {
        {"Eng", " Note:  a2 is not applicable for small angles"},
        {"Nor", "Note: Verdien av a2 gjelder ikke for små vinkler "},
        {"XYZ", "Note: Verdien av a2 gjelder ikke for små vinkler "},
        {"eng", "Note: Verdien av a2 gjelder ikke for små vinkler "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        auto g = NamedRows();
        g->LanguageCode = c.code;
        RecordingSurface bolts, connectors;
        // Goes through WriteSpacingText, where the other tests call WriteSpacingTables. Layout
        // 1.2.a is used because it has a note, which names row a2.
        WriteSpacingText(*g, FindLayoutByLabel("1.2.a"), bolts, connectors);
        const auto note = bolts.FindText(c.note);
        ASSERT_TRUE(note.has_value()) << bolts.TextsJoined();
        EXPECT_EQ(note->x, 1);
        EXPECT_EQ(note->y, 10);
        EXPECT_FALSE(connectors.FindText(c.note).has_value());
    }
}

// A new run replaces the tables of the last one in both surfaces; an index that is no layout
// leaves both empty.
TEST(SpacingTables, EachRunDrawsOnClearedTables) {
    auto g = NamedRows();
    // The values just outside the valid range on both sides, one far beyond it, and the first and
    // last layout.
    for (const int index : {-1, 35, 1000, 0, 34}) {
        SCOPED_TRACE(index);
        RecordingSurface bolts, connectors;
        // Index 26 is layout 4.6.b, with 15 lines. Anything left over from it would show up in the
        // comparison with surfaces that were never drawn on.
        WriteSpacingTables(*g, 26, bolts, connectors); // a long table first
        WriteSpacingTables(*g, index, bolts, connectors);
        RecordingSurface freshBolts, freshConnectors;
        WriteSpacingTables(*g, index, freshBolts, freshConnectors);
        EXPECT_EQ(bolts.TextsJoined(), freshBolts.TextsJoined());
        EXPECT_EQ(connectors.TextsJoined(), freshConnectors.TextsJoined());
        // Equality with a fresh surface is not enough for an invalid index, since both could hold
        // the same unwanted texts.
        if (index < 0 || index > 34) {
            EXPECT_TRUE(bolts.Texts().empty());
            EXPECT_TRUE(connectors.Texts().empty());
        }
    }
}

// The connector table is drawn with bolts alone too; the window decides whether it is seen.
TEST(SpacingTables, ConnectorTableDrawnWithBoltsAlone) {
    auto g = RulesOfLayout(FindLayoutByLabel("5.3.a"), 10);
    g->BoltsOnly = kTrue;
    g->UseConnectors = kFalse;
    RecordingSurface bolts, connectors;
    WriteSpacingTables(*g, FindLayoutByLabel("5.3.a"), bolts, connectors);
    // The counts can be equal because both tables print the same number of texts on each line and
    // 5.3.a has no small-angle note, which would stand in the bolt table only.
    EXPECT_EQ(connectors.Texts().size(), bolts.Texts().size());
    // Row b5 is the last one of this layout, so finding its connector rule shows that the table
    // was drawn down to its final row.
    EXPECT_TRUE(connectors.FindText(std::string(g->Spacing.ConnectorSpacingFormulaB[5])).has_value());
}

} // namespace
