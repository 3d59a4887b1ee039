// The lines of the spacing tables one by one: a distance row, a member's sum against its depth,
// and the row writers with the line counter they are given.
#include "SpacingRows.h"
#include "table_check.h"

#include <limits>
#include <optional>

using namespace varnok;
using namespace table_test;

namespace {

constexpr Colour kGreen32768 = 32768;
constexpr Colour kRed255 = 255;

// ---------------------------------------------------------------------------------------------
// A distance row

struct DistanceCase {
    float mm;
    std::string_view shown;
};

// The mask is chosen on the unrounded distance: 99.7 rounds to 100 but keeps the two blanks.
const DistanceCase kDistances[] = {
    {100, "100"}, {99.7f, "  100"}, {99.4f, "  99"}, {7.4f, "  07"},  {0, "  00"},
    {240, "240"}, {1350, "1350"},   {112.6f, "113"}, {48.5f, "  49"}, {100.4f, "100"},
};

TEST(SpacingRow, DistanceMaskChosenBeforeRounding) {
    for (const DistanceCase& c : kDistances) {
        SCOPED_TRACE(c.mm);
        RecordingSurface bolts, connectors;
        WriteSpacingRow(bolts, connectors, "a1", "4 x d", c.mm, "D x 1.2", c.mm, 50);
        ASSERT_EQ(bolts.Texts().size(), 5u);
        ASSERT_EQ(connectors.Texts().size(), 5u);
        EXPECT_EQ(bolts.Texts()[4].text, c.shown);
        EXPECT_EQ(connectors.Texts()[4].text, c.shown);
    }
}

TEST(SpacingRow, BoltItemsInBoltTableConnectorItemsInConnectorTable) {
    RecordingSurface bolts, connectors;
    WriteSpacingRow(bolts, connectors, "b4", "(4+Cos alpha) x d", 71.25f, "D x 1.2", 112.5f, 36.5f);
    const std::vector<Drawn> wantBolts = {{"b4", 2, 36.5f},
                                          {"=", 25, 36.5f},
                                          {"(4+Cos alpha) x d", 31, 36.5f},
                                          {"=", 85, 36.5f},
                                          {"  71", 89, 36.5f}};
    // 112.5 is an exact half in binary and rounds away from zero.
    const std::vector<Drawn> wantConnectors = {
        {"b4", 2, 36.5f}, {"=", 25, 36.5f}, {"D x 1.2", 31, 36.5f}, {"=", 85, 36.5f}, {"113", 89, 36.5f}};
    const auto gotBolts = Recorded(bolts);
    const auto gotConnectors = Recorded(connectors);
    ASSERT_EQ(gotBolts.size(), wantBolts.size());
    ASSERT_EQ(gotConnectors.size(), wantConnectors.size());
    for (std::size_t i = 0; i < wantBolts.size(); ++i) {
        EXPECT_TRUE(SameDrawn(gotBolts[i], wantBolts[i]));
        EXPECT_TRUE(SameDrawn(gotConnectors[i], wantConnectors[i]));
    }
}

// A row sets no font or colour of its own: it prints in whatever the surface holds.
TEST(SpacingRow, KeepsTheSurfaceFontAndColour) {
    RecordingSurface bolts, connectors;
    bolts.SetForeColor(kBlue);
    connectors.SetFontBold(true);
    WriteSpacingRow(bolts, connectors, "a2", "", 0, "", 0, 94);
    for (const PrintedText& t : bolts.Texts()) {
        EXPECT_EQ(t.colour, kBlue);
        EXPECT_FALSE(t.bold);
        EXPECT_EQ(t.fontName, "Tahoma");
        EXPECT_FLOAT_EQ(t.fontSize, 8.25f);
    }
    for (const PrintedText& t : connectors.Texts())
        EXPECT_TRUE(t.bold);
    // An empty slot shows empty texts, the two "=" and 00 behind two blanks.
    EXPECT_EQ(bolts.TextsJoined(), "a2|=||=|  00");
}

// ---------------------------------------------------------------------------------------------
// A member's sum against its depth

struct SumWriterCase {
    std::string_view name;
    SumLine line;
    float SpacingDataSet::*boltSum;
    float SpacingDataSet::*connectorSum;
    float GlobalParameter::*depth;
    std::string_view english, norwegian;
    // Distance of the member word below the sum line at pitch P: 2 units, or 0.4 P.
    bool boltWordByPitch, connectorWordByPitch;
};

const SumWriterCase kSumWriters[] = {
    {"top chord", SumLine::TopChord, &SpacingDataSet::aSumValue13, &SpacingDataSet::ConnectorASumValue13,
     &GlobalParameter::h1, "top chord", "overgurt", false, false},
    {"bottom chord", SumLine::BottomChord, &SpacingDataSet::bSumValue13,
     &SpacingDataSet::ConnectorBSumValue13, &GlobalParameter::h2, "bot. chord", "undergurt", true, false},
    {"beam", SumLine::Beam, &SpacingDataSet::aSumValue245, &SpacingDataSet::ConnectorASumValue245,
     &GlobalParameter::h1, "beam", "bjelke", true, true},
    {"column", SumLine::Column, &SpacingDataSet::bSumValue245, &SpacingDataSet::ConnectorBSumValue245,
     &GlobalParameter::h2, "column", "søyle", true, true},
};

struct SumCase {
    std::string_view what;
    float boltSum, connectorSum, depth;
    std::string_view boltShown, connectorShown;
    bool boltFits, connectorFits;
};

const SumCase kSums[] = {
    {"equal to the depth fits", 240, 240, 240, "240", "240", true, true},
    {"a fraction above the depth does not", 240.3f, 240.3f, 240, "240", "240", false, false},
    {"one above the depth does not", 241, 241, 240, "241", "241", false, false},
    {"bolts over, connectors within, same depth", 260, 200, 240, "260", "200", false, true},
    {"connectors over, bolts within", 239.9f, 300, 240, "240", "300", true, false},
    {"two digits at least", 5, 1250, 2000, "05", "1250", true, true},
    {"an unfilled sum is 0 and fits", 0, 0, 240, "00", "00", true, true},
};

// The sum line of one table as it should be drawn at y with pitch p.
std::vector<Drawn> SumLineDrawn(std::string_view name, std::string_view shown, bool fits,
                                std::optional<std::string_view> word, float wordY, float y, float p) {
    std::vector<Drawn> d = {{std::string(name), 2, y},
                            {"=", 48, y},
                            {std::string(shown), 58, y, true, fits ? kGreen32768 : kRed255},
                            {fits ? "  < h" : "  > h", 68, y}};
    if (word) d.push_back({std::string(*word), 78, wordY});
    d.push_back({kRule, 2, y - p});
    return d;
}

void ExpectDrawn(const RecordingSurface& s, const std::vector<Drawn>& want) {
    const auto got = Recorded(s);
    ASSERT_EQ(got.size(), want.size()) << s.TextsJoined();
    for (std::size_t i = 0; i < want.size(); ++i)
        EXPECT_TRUE(SameDrawn(got[i], want[i])) << "item " << i;
}

TEST(SumVsDepth, GreenWhenTheSumFitsRedWhenItExceeds) {
    for (const SumWriterCase& w : kSumWriters)
        for (const SumCase& c : kSums) {
            SCOPED_TRACE(::testing::Message() << w.name << ": " << c.what);
            auto g = EmptyState();
            g->LanguageCode = "Eng";
            g->Spacing.*w.boltSum = c.boltSum;
            g->Spacing.*w.connectorSum = c.connectorSum;
            (*g).*w.depth = c.depth;
            RecordingSurface bolts, connectors;
            const float y = 61, p = 5;
            WriteSumVsHeight(w.line, *g, bolts, connectors, "a1 + a2", y, p, '.');
            ExpectDrawn(bolts, SumLineDrawn("a1 + a2", c.boltShown, c.boltFits, w.english, y - 2, y, p));
            ExpectDrawn(connectors,
                        SumLineDrawn("a1 + a2", c.connectorShown, c.connectorFits, w.english, y - 2, y, p));
        }
}

// Only "Eng" and "Nor" have a word, compared exactly; at the pitch 5.3 the words that drop by
// 0.4 line stand 2.12 below the sum line, the others 2.
TEST(SumVsDepth, MemberWordInEachLanguage) {
    struct Language {
        std::string_view code;
        int word; // 0 English, 1 Norwegian, -1 none
    };
    const Language languages[] = {{"Eng", 0}, {"Nor", 1}, {"eng", -1}, {"NOR", -1}, {"XYZ", -1}};
    for (const SumWriterCase& w : kSumWriters)
        for (const Language& l : languages) {
            SCOPED_TRACE(::testing::Message() << w.name << " in " << l.code);
            auto g = EmptyState();
            g->LanguageCode = l.code;
            g->Spacing.*w.boltSum = 120;
            g->Spacing.*w.connectorSum = 130;
            (*g).*w.depth = 125;
            RecordingSurface bolts, connectors;
            const float y = 56.6f, p = 5.3f;
            WriteSumVsHeight(w.line, *g, bolts, connectors, "b1 + b2", y, p, ',');
            std::optional<std::string_view> word;
            if (l.word == 0) word = w.english;
            if (l.word == 1) word = w.norwegian;
            const float byPitch = y - 0.4f * 5.3f, byTwo = y - 2;
            ExpectDrawn(
                bolts, SumLineDrawn("b1 + b2", "120", true, word, w.boltWordByPitch ? byPitch : byTwo, y, p));
            ExpectDrawn(connectors, SumLineDrawn("b1 + b2", "130", false, word,
                                                 w.connectorWordByPitch ? byPitch : byTwo, y, p));
        }
}

// Once a sum line is written, both surfaces are back at normal weight in black, whatever they
// held before.
TEST(SumVsDepth, LeavesNormalWeightInBlack) {
    auto g = EmptyState();
    g->Spacing.aSumValue245 = 500;
    g->h1 = 200;
    RecordingSurface bolts, connectors;
    bolts.SetForeColor(kBlue);
    connectors.SetFontBold(true);
    WriteSumVsHeight(SumLine::Beam, *g, bolts, connectors, "a1 + a2", 80, 5, '.');
    for (RecordingSurface* s : {&bolts, &connectors}) {
        EXPECT_FALSE(s->FontBold());
        EXPECT_EQ(s->ForeColor(), kBlack);
    }
}

// A sum that is not a number must never show as fitting the member.
TEST(SumVsDepth, SumThatIsNotANumberShowsAsNotFitting) {
    auto g = EmptyState();
    g->LanguageCode = "Nor";
    g->Spacing.aSumValue13 = std::numeric_limits<float>::quiet_NaN();
    g->Spacing.ConnectorASumValue13 = std::numeric_limits<float>::infinity();
    g->h1 = 200;
    RecordingSurface bolts, connectors;
    WriteSumVsHeight(SumLine::TopChord, *g, bolts, connectors, "a1 + a2", 80, 5, '.');
    for (RecordingSurface* s : {&bolts, &connectors}) {
        ASSERT_EQ(s->Texts().size(), 6u);
        EXPECT_EQ(s->Texts()[2].colour, kRed255);
        EXPECT_EQ(s->Texts()[3].text, "  > h");
    }
}

// ---------------------------------------------------------------------------------------------
// Row writers with a given counter

// Element drawn at a height: a row name, a sum name or "-" for a rule line.
struct At {
    std::string_view element;
    float y;
};

struct WriterCase {
    std::string_view name;
    RowWriter writer;
    float lineIn, pitch;
    std::vector<At> drawn; // top to bottom, in both tables
    float lineOut;
};

const WriterCase kWriters[] = {
    {"member 1 leads: a1 on the top line",
     RowsAndSum(Member::A, 3, SumLine::TopChord),
     1,
     5,
     {{"a1", 99}, {"a2", 94}, {"a3", 89}, {"Sa13", 84}, {"-", 79}},
     4},
    {"a1 on the top line whatever the counter",
     RowsAndSum(Member::A, 3, SumLine::TopChord),
     3,
     5,
     {{"a1", 99}, {"a2", 84}, {"a3", 79}, {"Sa13", 74}, {"-", 69}},
     6},
    {"beam sum after two rows",
     RowsAndSum(Member::A, 2, SumLine::Beam),
     3,
     5,
     {{"a1", 99}, {"a2", 84}, {"Sa245", 79}, {"-", 74}},
     5},
    {"layout 1.1 leaves the counter on its sum",
     RowsAndSum(Member::A, 2, SumLine::TopChord, false),
     1,
     5.3f,
     {{"a1", 99}, {"a2", 93.7f}, {"Sa13", 88.4f}, {"-", 83.1f}},
     2},
    {"member 2 starts at the counter",
     RowsAndSum(Member::B, 4, SumLine::BottomChord),
     9,
     5,
     {{"b1", 54}, {"b2", 49}, {"b3", 44}, {"b4", 39}, {"Sb13", 34}, {"-", 29}},
     14},
    {"column sum after two rows",
     RowsAndSum(Member::B, 2, SumLine::Column),
     3,
     5,
     {{"b1", 84}, {"b2", 79}, {"Sb245", 74}, {"-", 69}},
     6},
    {"column sum after four rows",
     RowsAndSum(Member::B, 4, SumLine::Column),
     5.6f,
     5,
     {{"b1", 71}, {"b2", 66}, {"b3", 61}, {"b4", 56}, {"Sb245", 51}, {"-", 46}},
     10.6f},
    {"row and rule 0.6 below", RowAndRule(Member::A, 3, 0.6f), 4, 5, {{"a3", 79}, {"-", 76}}, 4.6f},
    {"row and rule from line 6", RowAndRule(Member::B, 5, 0.6f), 6, 5, {{"b5", 69}, {"-", 66}}, 6.6f},
    {"row and rule one line below at 5.3",
     RowAndRule(Member::A, 3, 1),
     4,
     5.3f,
     {{"a3", 77.8f}, {"-", 72.5f}},
     5},
    {"row and rule 0.4 below", RowAndRule(Member::A, 6, 0.4f), 7.6f, 5, {{"a6", 61}, {"-", 59}}, 8},
    {"two rows and rule",
     TwoRowsAndRule(Member::A, 3, 0.6f),
     4,
     5,
     {{"a3", 79}, {"a4", 74}, {"-", 71}},
     5.6f},
    {"two rows and rule 0.4 below",
     TwoRowsAndRule(Member::B, 4, 0.4f),
     14,
     5,
     {{"b4", 29}, {"b5", 24}, {"-", 22}},
     15.4f},
    {"two rows and rule one line below",
     TwoRowsAndRule(Member::B, 3, 1),
     12,
     5,
     {{"b3", 39}, {"b4", 34}, {"-", 29}},
     14},
    {"single row leaves the counter", SingleRow(Member::B, 3), 8, 5, {{"b3", 59}}, 8},
};

// The element a text at x = 2 stands for: a row or sum name, or "-" for a rule line.
std::string ElementOf(const PrintedText& t) {
    return t.text == kRule ? std::string("-") : t.text;
}

TEST(RowWriters, DrawAtTheCounterAndMoveItOn) {
    for (const WriterCase& c : kWriters) {
        SCOPED_TRACE(c.name);
        auto g = NamedRows();
        RecordingSurface bolts, connectors;
        float line = c.lineIn;
        c.writer(*g, bolts, connectors, line, c.pitch);
        EXPECT_NEAR(line, c.lineOut, 1e-5);
        for (RecordingSurface* s : {&bolts, &connectors}) {
            std::vector<PrintedText> leading; // the texts that begin a line, at x = 2
            for (const PrintedText& t : s->Texts())
                if (t.x == 2) leading.push_back(t);
            ASSERT_EQ(leading.size(), c.drawn.size()) << s->TextsJoined();
            for (std::size_t i = 0; i < leading.size(); ++i) {
                EXPECT_EQ(ElementOf(leading[i]), c.drawn[i].element) << "item " << i;
                EXPECT_NEAR(leading[i].y, c.drawn[i].y, kPosTol) << c.drawn[i].element;
            }
        }
    }
}

// Each row shows the five slots of that one row: its rule text and distance in each table.
TEST(RowWriters, RowShowsItsOwnSlotsInEachTable) {
    auto g = NamedRows();
    for (int k = 1; k <= 6; ++k) {
        g->Spacing.SpacingValueB[k] = 10.f * k;
        g->Spacing.ConnectorSpacingValueB[k] = 100.f + k;
        g->Spacing.ConnectorSpacingFormulaB[k] = k == 6 ? "conn b6" : "other";
    }
    RecordingSurface bolts, connectors;
    float line = 16.4f;
    RowAndRule(Member::B, 6, 0.6f)(*g, bolts, connectors, line, 5);
    EXPECT_EQ(bolts.TextsJoined(), "b6|=|b6|=|  60|" + kRule);
    EXPECT_EQ(connectors.TextsJoined(), "b6|=|conn b6|=|106|" + kRule);
    EXPECT_NEAR(line, 17, 1e-5);
}

} // namespace
