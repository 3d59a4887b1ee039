// The general data, the dimension table, the load line and the pictures of page 1 and 2,
// drawn into a recording page.
#include "capacity_section_check.h"

#include "Dimensions.h"
#include "GeneralData.h"
#include "Picture.h"
#include "PrintMain.h"
#include "ReportFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <span>

namespace varnok::test {
namespace {

using varnok::testing::EquationPlace;
using varnok::testing::kDoubleShearEquations;
using varnok::testing::kSingleShearEquations;

// A state with a distinct value for nearly every field of the section, so that a swapped field
// shows. The indices count from 0: bolt 6 is "M20x8.8" and connector 1 is "D62". UseConnectors is
// left at its default, and a test that needs the connector line sets it.
GlobalParameter GeneralDataState(const char* language) {
    GlobalParameter g;
    g.LanguageCode = language;
    g.BoltSizeIndex = 6;
    g.NumberOfBolts = 2;
    g.fu = 800;
    g.GammaM = 1.3f;
    g.ConnectorIndex = 1;
    g.Fv_Rk_connector = 9.934f;
    g.MaterialIndex = 5;
    g.MaterialTable[5].Id = "C24";
    g.rho_k = 350;
    g.fc90k = 2.5f;
    g.LoadDurationText = "Medium term action";
    g.ServiceClass = 2;
    g.kmod = 0.8f;
    return g;
}

// The value printed on line y whose right end is nearest to edge (every value ends at an edge).
std::optional<PrintedText> ValueEndingAt(const RecordingSurface& page, float edge, float y) {
    // Takes the first text on the line that ends within 0.001 of the edge. If none ends that
    // close, the result is empty, so a misplaced value fails the test instead of being matched to
    // a neighbour.
    for (const PrintedText& t : page.TextsAtY(y))
        if (std::abs(RightEdge(page, t) - edge) < 1e-3f) return t;
    return std::nullopt;
}

// The section starts at x 15, y 262 and moves down 5 units a line. Without connectors it has three
// lines, at 262, 257 and 252, and the first value column ends 52 units in, at 67.
TEST(ReportGeneralData, ValuesEndAtTheirEdgesAndUnitsRunBeyond) {
    const GlobalParameter g = GeneralDataState("Eng");
    const auto page = ReportPage();
    PrintGeneralData(*page, g, 15, 262, 9);
    struct Case {
        float y;
        float edge;       // where the value ends
        const char* text; // as printed, with its unit
        float unitChars;  // characters of the unit beyond the edge
    };
    // A unit is counted with the blank before it: " MPa" is 4 characters, so "800 MPa" ends at 131
    // + 3.6 = 134.6 while its digits end at 131. Likewise "350 Kg/m3" ends at 100 + 5.4 = 105.4.
    const Case cases[] = {
        {262, 67, "M20x8.8", 0},    {262, 100, "2", 0},        {262, 131, "800 MPa", 4},
        {262, 163, "gm = 1.30", 0}, {257, 67, "C24", 0},       {257, 100, "350 Kg/m3", 6},
        {257, 131, "2.50", 0},      {252, 67, "Medium te", 0}, {252, 100, "2", 0},
        {252, 131, "0.80", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The width of the value alone is measured: the unit adds 0.9 a character beyond the edge.
        const auto t = ValueEndingAt(*page, c.edge + 0.9f * c.unitChars, c.y);
        ASSERT_TRUE(t);
        EXPECT_EQ(t->text, c.text);
        EXPECT_EQ(t->fontName, "Times New Roman");
        EXPECT_EQ(t->fontSize, 9);
        EXPECT_FALSE(t->bold);
    }
    // "gm = 1.30" is a single text holding both label and value, so its edge at 163 is where the
    // pair ends. The other labels on this line are texts of their own.
    EXPECT_EQ(TextsOnLine(*page, 262),
              (std::vector<std::string>{"Bolt type       =", "M20x8.8", "Number of bolts =", "2",
                                        "fuk=", "800 MPa", "gm = 1.30"}));
    EXPECT_EQ(TextAt(*page, 15, 257)->text, "Timber quality =");
    EXPECT_EQ(TextAt(*page, 73, 257)->text, "Density =");
    EXPECT_EQ(TextAt(*page, 113, 252)->text, "kmod =");
}

TEST(ReportGeneralData, TheConnectorLineOnlyWhenConnectorsAreUsed) {
    struct Case {
        Flag useConnectors;
        const char* language;
        bool connectorLine;
    };
    // Only True (-1) counts: a 1 is not True.
    const Case cases[] = {{kTrue, "Eng", true},
                          {kFalse, "Eng", false},
                          {1, "Eng", false},
                          {kTrue, "Nor", true},
                          {kTrue, "Fra", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.useConnectors) + c.language);
        GlobalParameter g = GeneralDataState(c.language);
        g.UseConnectors = c.useConnectors;
        const auto page = ReportPage();
        PrintGeneralData(*page, g, 15, 262, 9);
        // Every code but "Nor" is expected to print English labels here, so "Fra" still gets a
        // readable section although its headings are missing.
        const bool norwegian = std::string(c.language) == "Nor";
        // The connector line takes y 257 and pushes the following lines down by 5: timber moves
        // from 257 to 252 and load duration from 252 to 247. Without connectors no gap is left.
        const float timberY = c.connectorLine ? 252 : 257;
        EXPECT_EQ(TextAt(*page, 15, timberY)->text, norwegian ? "Trekvalitet =" : "Timber quality =");
        EXPECT_EQ(TextAt(*page, 15, timberY - 5)->text,
                  norwegian ? "Lastvarighetsklasse =" : "Load duration class=");
        // Nothing may start at the left margin one line further down, so the load duration line is
        // the last one in both layouts.
        EXPECT_FALSE(TextAt(*page, 15, timberY - 10));
        if (!c.connectorLine) {
            EXPECT_FALSE(page->FindText("Toooth-plate connector ="));
            continue;
        }
        // The capacity 9.934 is printed with two decimals. Its unit has two blanks in front and so
        // counts 4 characters, which puts the right end of the text at 158 + 3.6 = 161.6.
        const std::vector<std::string> expected =
            norwegian
                ? std::vector<std::string>{"Tannet forbinder   =",    "Tosidig", "Dimensjon=", "D62",
                                           "Karakterisk kapasitet =", "9.93  kN"}
                : std::vector<std::string>{"Toooth-plate connector =",  "Double-sided", "Dimension=", "D62",
                                           "Characteristic capacity =", "9.93  kN"};
        EXPECT_EQ(TextsOnLine(*page, 257), expected);
        // The capacity ends at x0 + 143, its unit beyond.
        EXPECT_NEAR(RightEdge(*page, *page->FindText("9.93  kN")), 158 + 0.9f * 4, 1e-3f);
    }
}

// The first and last entries of each list print their names; an index outside its list prints
// an empty value.
TEST(ReportGeneralData, AnIndexPrintsItsEntryAndNothingOutsideItsList) {
    struct Case {
        std::int16_t bolt, connector, material;
        const char *boltName, *connectorName, *materialName;
    };
    // The rows take the first entry, the last entry, the first index past each list, a negative
    // index and the largest 16-bit value. The bolt list runs from 0 to 7 and the connector list
    // from 0 to 4.
    const Case cases[] = {
        {0, 0, 0, "M12x4.6", "D50", "first"},
        {7, 4, kMaterialTableLast, "M24x8.8", "D117", "last"},
        {8, 5, kMaterialTableLast + 1, "", "", ""},
        {-1, -1, -1, "", "", ""},
        {32767, 32767, 32767, "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.bolt) + " " + std::to_string(c.connector) + " " + std::to_string(c.material));
        GlobalParameter g = GeneralDataState("Eng");
        g.UseConnectors = kTrue;
        g.BoltSizeIndex = c.bolt;
        g.ConnectorIndex = c.connector;
        g.MaterialIndex = c.material;
        g.MaterialTable[0].Id = "first";
        g.MaterialTable[kMaterialTableLast].Id = "last";
        const auto page = ReportPage();
        PrintGeneralData(*page, g, 15, 262, 9);
        // The position counts the texts on the line: 1 is the value after the first label, 3 the
        // value after the second. An index outside its list still records an empty text, so the
        // later texts keep their positions.
        EXPECT_EQ(TextsOnLine(*page, 262)[1], c.boltName);
        EXPECT_EQ(TextsOnLine(*page, 257)[3], c.connectorName);
        EXPECT_EQ(TextsOnLine(*page, 252)[1], c.materialName);
    }
}

TEST(ReportGeneralData, LoadDurationClassIsCutAtNineCharacters) {
    struct Case {
        const char* name;
        const char* printed;
    };
    // The value is nine characters wide in both directions: longer names are cut and "Ferie" is
    // filled up with four blanks. Characters are counted, not bytes; nine bytes of "Halvårslast"
    // would end one letter earlier, at "Halvårsl".
    const Case cases[] = {{"Medium term action", "Medium te"}, {"Halvårslast   ", "Halvårsla"},
                          {"Øyeblikkslast ", "Øyeblikks"},     {"Kortidslast   ", "Kortidsla"},
                          {"Permanent     ", "Permanent"},     {"Ferie", "Ferie    "}};
    for (const Case& c : cases) {
        GlobalParameter g = GeneralDataState("Nor");
        g.LoadDurationText = c.name;
        const auto page = ReportPage();
        PrintGeneralData(*page, g, 15, 262, 9);
        EXPECT_EQ(TextsOnLine(*page, 252)[1], c.printed);
    }
}

TEST(ReportDimensions, MemberNamesByTypeAndLanguage) {
    struct Case {
        int type;
        const char* language;
        const char* member1;
        const char* member2;
    };
    // Types 1 and 3 join two chords; 2, 4 and 5 join a beam to a column. A null name means that no
    // name may be visible, either because the type is 0 or because the language has no names. The
    // Norwegian names keep their trailing blank.
    const Case cases[] = {
        {1, "Eng", "Top chord", "Bottom chord"},
        {3, "Eng", "Top chord", "Bottom chord"},
        {2, "Eng", "Beam", "Column"},
        {4, "Eng", "Beam", "Column"},
        {5, "Nor", "Bjelke ", "Søyle "},
        {3, "Nor", "Overgurt ", "Undergurt "},
        {0, "Eng", nullptr, nullptr},
        {4, "Fra", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + c.language);
        GlobalParameter g;
        g.LanguageCode = c.language;
        g.ConnectionType = static_cast<std::int16_t>(c.type);
        const auto page = ReportPage();
        PrintDimensions(*page, g, 15, 235, 9);
        const auto m1 = TextAt(*page, 60, 229);
        const auto m2 = TextAt(*page, 87, 229);
        if (c.member1) {
            EXPECT_EQ(m1->text, c.member1);
            EXPECT_EQ(m2->text, c.member2);
        } else {
            // A missing text and an empty one are both accepted, since neither shows on paper. The
            // pointer-like results must be tested before they are read.
            EXPECT_TRUE(!m1 || m1->text.empty());
            EXPECT_TRUE(!m2 || m2->text.empty());
        }
        // The lines and the four dimensions whatever the language.
        EXPECT_EQ(page->Lines().size(), 8u);
        // Two labels and two values stand on this line, one pair for each member. They are
        // expected for type 0 and for "Fra" too, so the table keeps its shape when the names are
        // missing.
        EXPECT_EQ(page->TextsAtY(218).size(), 4u);
    }
}

TEST(ReportDimensions, ValuesEndAtTheirEdgesInTheTable) {
    GlobalParameter g;
    g.LanguageCode = "Eng";
    g.ConnectionType = 4;
    g.b1 = 48;
    g.h1 = 198;
    g.b2 = 36;
    g.h2 = 148;
    const auto page = ReportPage();
    // The last argument replaces the decimal point, so 48 prints as "48,00". The calls without it,
    // such as those for the load, use a point.
    PrintDimensions(*page, g, 15, 235, 9, ',');
    EXPECT_EQ(TextsOnLine(*page, 218), (std::vector<std::string>{"b  =", "48,00", "b  =", "36,00"}));
    EXPECT_EQ(TextsOnLine(*page, 212), (std::vector<std::string>{"h  =", "198,00", "h  =", "148,00"}));
    // "48,00" and "198,00" differ in width but end at the same x, 60 units from the left side of
    // the table. The second member's column lies 27 units further right, at 102.
    EXPECT_NEAR(RightEdge(*page, *page->FindText("48,00")), 75, 1e-3f);
    EXPECT_NEAR(RightEdge(*page, *page->FindText("198,00")), 75, 1e-3f);
    EXPECT_NEAR(RightEdge(*page, *page->FindText("36,00")), 102, 1e-3f);
    EXPECT_NEAR(RightEdge(*page, *page->FindText("148,00")), 102, 1e-3f);
    for (const DrawnLine& l : page->Lines())
        EXPECT_EQ(l.drawWidth, 1);
    // The box: 94 wide and 38 high from (15, 235).
    EXPECT_FLOAT_EQ(page->Lines().front().x2, 109);
    EXPECT_FLOAT_EQ(page->Lines()[3].y1, 197);
}

TEST(ReportLoad, SizeAndSenseOfTheLoad) {
    struct Case {
        float load;
        const char* value;
        const char* sense;
    };
    // The sign is printed as a word and the number without it: -12.5 becomes "12.50" with
    // "Strekk". Only a load above zero gives "Trykk", so zero counts as "Strekk". Both words stay
    // Norwegian in the English report.
    const Case cases[] = {{10, "10.00", "Trykk"}, {-12.5f, "12.50", "Strekk"}, {0, "0.00", "Strekk"}};
    for (const char* language : {"Eng", "Nor"}) {
        for (const Case& c : cases) {
            GlobalParameter g;
            g.LanguageCode = language;
            g.LoadP = c.load;
            const auto page = ReportPage();
            PrintLoad(*page, g, 15, 188, 9);
            EXPECT_EQ(TextsOnLine(*page, 188), (std::vector<std::string>{"P=", c.value, c.sense}));
            EXPECT_NEAR(RightEdge(*page, *page->FindText(c.value)), 40, 1e-3f);
            EXPECT_FLOAT_EQ(page->FindText(c.sense)->x, 50);
        }
    }
}

TEST(ReportPictures, EquationPicturesForSingleAndDoubleShear) {
    struct Case {
        const char* what;
        Flag member1Single, member1Double, member2Single, member2Double;
        std::vector<std::string> pictures; // in painting order
    };
    const std::vector<std::string> single = {"Pic_r_a", "Pic_r_b", "Pic_r_c",
                                             "Pic_r_d", "Pic_r_e", "Pic_r_f"};
    const std::vector<std::string> doubled = {"Pic_r_g", "Pic_r_h", "Pic_r_j", "Pic_r_k"};
    std::vector<std::string> both = single;
    // The single-shear set comes first, which is the painting order expected when both tests hold.
    both.insert(both.end(), doubled.begin(), doubled.end());
    // The two sets are chosen by separate tests, not as alternatives, so contradictory flags can
    // give none or all ten pictures. In the fourth row Member1Single is 1, which is not kTrue
    // (-1), and neither set is painted.
    const Case cases[] = {
        {"both single", kTrue, kFalse, kTrue, kFalse, single},
        {"member 1 doubled", kFalse, kTrue, kTrue, kFalse, doubled},
        {"member 2 doubled", kTrue, kFalse, kFalse, kTrue, doubled},
        {"neither test holds", 1, 0, kTrue, 0, {}},
        {"both tests hold", kTrue, kTrue, kTrue, kFalse, both},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GlobalParameter g;
        g.Member1Single = c.member1Single;
        g.Member1Double = c.member1Double;
        g.Member2Single = c.member2Single;
        g.Member2Double = c.member2Double;
        const auto page = ReportPage();
        PrintFailureModePictures(*page, g);
        std::vector<std::string> painted;
        for (const PaintedPicture& p : page->Pictures()) {
            EXPECT_FALSE(p.empty) << p.name.toStdString();
            // Reduces a resource path to its bare name:
            // ":/figures/Frm_tarvik_forbindelser/Pic_1_1.svg" becomes "Pic_1_1".
            painted.push_back(p.name.section('/', -1).section('.', 0, 0).toStdString());
        }
        EXPECT_EQ(painted, c.pictures);
    }
}

// Each equation prints undistorted, all of its set at one scale, inside the rectangle it is
// given, and with its middle as near to the middle of its capacity line's text as that
// rectangle lets it stand: level with the line where the rectangle leaves the room.
TEST(ReportPictures, EquationsPrintInProportionLevelWithTheirLines) {
    // Each picture's capacity line, in the order of the rectangles (capacity_section_check.h).
    struct Line {
        float y;    // the top of the mode's capacity line (the section at y 177)
        bool level; // the rectangle leaves room to stand level with it
    };
    const Line single[] = {{109, false}, {102, false}, {94, false}, {78, true}, {62, true}, {47, true}};
    const Line doubled[] = {{109, false}, {102, false}, {89, true}, {72, true}};
    for (const bool doubleShear : {false, true}) {
        GlobalParameter g;
        g.Member1Single = kTrue;
        g.Member2Single = doubleShear ? kFalse : kTrue;
        g.Member2Double = doubleShear ? kTrue : kFalse;
        const auto page = ReportPageAfterHeading();
        // Measured before the pictures are drawn, in the font the page has at that moment. A
        // different font here would shift each expected middle.
        const float lineMiddle = page->TextHeight("Rk") / 2; // below the line's top
        PrintFailureModePictures(*page, g);
        // The two tables have different lengths and therefore different array types. As spans they
        // share one type that still carries the length, which the size checks below rely on.
        const std::span<const EquationPlace> places =
            doubleShear ? std::span<const EquationPlace>(kDoubleShearEquations) : kSingleShearEquations;
        const std::span<const Line> lines = doubleShear ? std::span<const Line>(doubled) : single;
        ASSERT_EQ(lines.size(), places.size());
        ASSERT_EQ(page->Pictures().size(), places.size());
        std::optional<double> setScale;
        for (std::size_t i = 0; i < places.size(); ++i) {
            const EquationPlace& c = places[i];
            const Line& line = lines[i];
            const PaintedPicture& p = page->Pictures()[i];
            SCOPED_TRACE(c.box);
            ASSERT_EQ(p.name.section('/', -1).section('.', 0, 0).toStdString(), c.box);
            const QSize natural = Picture::Load(p.name).NaturalSize();
            ASSERT_FALSE(natural.isEmpty());
            // Upright, from the top-left corner down, in the figure's own proportions.
            ASSERT_LT(p.height, 0);
            // The width sets the scale and the height must agree with it, or the figure is
            // stretched. The height is negative because the picture runs down from its top edge
            // while y grows upwards, hence the minus in the check.
            const double scale = p.width / natural.width();
            EXPECT_NEAR(-p.height / natural.height(), scale, 1e-4);
            // Each figure is compared with the one before it, so the first has nothing to match
            // and the rest are tied together in a chain.
            if (setScale) {
                EXPECT_NEAR(scale, *setScale, 1e-5);
            }
            setScale = scale;
            // Inside its rectangle, from its left edge.
            EXPECT_FLOAT_EQ(p.x, c.x);
            EXPECT_LE(p.width, c.width + 1e-4f);
            EXPECT_LE(p.y, c.y + 1e-4f);
            EXPECT_GE(p.y + p.height, c.y - c.height - 1e-4f);
            // Adding half the negative height goes down from the top edge to the middle. The
            // wanted height is found the same way, from the top of the capacity line down by half
            // its text height.
            const float middle = p.y + p.height / 2;
            const float wanted = line.y - lineMiddle;
            if (line.level) {
                EXPECT_NEAR(middle, wanted, 1e-3f);
            } else {
                // As near as the rectangle allows: against its edge on the side of the line.
                const bool above = wanted > middle;
                // If the line lies above the figure's middle, the figure has been pushed up until
                // its top meets the top of the rectangle; if it lies below, the two bottom edges
                // meet.
                EXPECT_NEAR(above ? p.y : p.y + p.height, above ? c.y : c.y - c.height, 1e-3f);
            }
        }
        // The largest scale at which each figure fits: one of them fills its rectangle.
        bool fills = false;
        // Without this check a scale that is far too small would pass everything above. The shared
        // scale is limited by the tightest figure, which must touch its rectangle in width or in
        // height.
        for (std::size_t i = 0; i < places.size(); ++i) {
            const PaintedPicture& p = page->Pictures()[i];
            fills = fills || std::abs(p.width - places[i].width) < 1e-3f ||
                    std::abs(-p.height - places[i].height) < 1e-3f;
        }
        EXPECT_TRUE(fills);
        EXPECT_TRUE(page->Texts().empty());
        // The figures must leave the page's font as it was, because text printed after them
        // continues in it.
        EXPECT_EQ(page->FontName(), "Times New Roman");
    }
}

TEST(ReportPictures, FiguresAreTheOnesTheLastRunChose) {
    const auto g = NorwegianWithConnectors();
    const auto page = ReportPage();
    PrintConnectionPicture(*page, *g, 16, 229, 30, 30);
    PrintSpacingPicture(*page, *g, 10, 255, 65, 67.6f);
    ASSERT_EQ(page->Pictures().size(), 2u);
    // Code 1.1 and layout 1.2.b under compression.
    EXPECT_EQ(page->Pictures()[0].name, ":/figures/Frm_tarvik_forbindelser/Pic_1_1.svg");
    EXPECT_EQ(page->Pictures()[1].name, ":/figures/Frm_tarvik_bolter_1_trykk/Pic1_2_b.svg");
    for (const PaintedPicture& p : page->Pictures())
        EXPECT_FALSE(p.empty);
    // Inside the left cell of the dimension table (x 15 to 55, y 230 down to 197).
    const PaintedPicture& figure = page->Pictures()[0];
    // The cell is larger than the rectangle passed in, so a figure that fills the rectangle still
    // clears the table lines: it would reach x 16 + 30 = 46 of 55 and y 229 - 30 = 199, above 197.
    EXPECT_GE(figure.x, 15);
    EXPECT_LE(figure.x + figure.width, 55);
    EXPECT_LE(figure.y, 230);
    EXPECT_GE(figure.y + figure.height, 197);
}

} // namespace
} // namespace varnok::test
