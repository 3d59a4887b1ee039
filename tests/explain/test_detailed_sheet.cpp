// The detailed sheet drawn on a recording surface from a state filled by hand: where each line
// stands, what it says in each language, its colours and fonts.
#include "detailed_check.h"

#include "SurfaceListing.h"

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

using namespace detailed_test;

namespace {

// The text is compared with its spaces, so trailing blanks and the runs before a colon belong to
// the expectation. The x coordinate is left out because the layout test looks for these lines at x
// 2.
struct Placed {
    std::string text;
    float y;
};

// state is a function, not a ready state, so a case builds its parameters when the test draws it
// and no case can change the state of another. The texts in absent are looked for on the whole
// sheet, whatever their position, while those in lines must stand at their exact y.
struct LayoutCase {
    const char* name;
    std::function<std::unique_ptr<GlobalParameter>()> state;
    std::vector<Placed> lines; // every text at x 2
    std::vector<std::string> absent;
};

// y = 98 - L x 2.5 for the line counter L that the sheet reaches at each line.
const std::vector<Placed> kTopLines = {
    {"Calculation of k90 :", 94.25f},                                       // L 1.5
    {"k90 = 1.35 + 0.015 x d   = ", 91.25f},                                // L 2.7
    {"Calculation of characteristic embedment strength fhk :", 87.5f},      // L 4.2
    {"fh0k = 0.082 x (1 - 0.01 x d) x pk  = ", 84.5f},                      // L 5.4
    {"Characteristic capacity of a single shear plane pr. bolt :", 61.75f}, // L 14.5
    {" to 25% of the capacity calculated by the Johansen part) ", 59.25f},  // L 15.5
};

// Takes the case's own lines by value, appends the six lines that single and double shear share,
// and returns the sum. It runs while kLayouts is being initialised, so kTopLines has to stay
// defined above that table: within one source file such objects are initialised in the order they
// are written.
std::vector<Placed> With(std::vector<Placed> own) {
    own.insert(own.end(), kTopLines.begin(), kTopLines.end());
    return own;
}

// Expected when the bolts carry the load alone and listed as absent when there are connectors,
// because the combined check then takes its place. It starts with "Kontroll" although the other
// lines of these cases are English.
const std::string kBoltCheck = "Kontroll  = P / Rd_bolt                                               =";

const LayoutCase kLayouts[] = {
    {"single shear",
     [] { return SingleShear(); },
     With({{"Single shear :", 98},
           {"Top chord    :", 79.9f},     // 1.6 below line 6.6
           {"Bottom chord    :", 75.25f}, // 1.0 below line 8.7
           {"Beta :  fh2k / fh1k = 0.85 ", 71},
           {"t1 = 48.00  (Single top chord)", 68},
           {"t2 = 36.00  (Single bottom chord)", 65.5f},
           {"Rk(a) = ", 55.5f},
           {"Rk(b) =", 51.5f},
           {"Rk(c) =", 44.25f},
           {"Rk(d) =", 35.5f},
           {"Rk(e) = ", 26.25f},
           {"Rk(f)  = ", 17.5f},
           {"Number of effective bolts, nef_b", 12},
           {"Design capacity of bolts, Rd_bolt", 9.25f},
           {kBoltCheck, 5.5f}}),
     {"Design capacity of connectors, Rd_con.", "Rk(g) = "}},
    {"single shear with connectors",
     [] {
         // The connectors are added to the same single shear state, so this case lists only the
         // shared lines and those from mode f down, where the two sheets begin to differ.
         auto g = SingleShear();
         WithConnectors(*g);
         return g;
     },
     With({{"Rk(f)  = ", 17.5f},
           {"Number of effective bolts, nef_b", 12},
           {"Design capacity of bolts, Rd_bolt", 9.25f},
           {"Design capacity of connectors, Rd_con.", 6},
           {"Control = P / ( Rd_bolt + Rd_con. )", 2.25f}}),
     {kBoltCheck}},
    {"double shear",
     [] { return DoubleShear(); },
     With({{"Double shear :", 98},
           {"Bottom chord :", 79.9f},
           {"Top chord :", 75.25f},
           {"t1 = 48.00  (Double bottom chord)", 68},
           {"t2 = 36.00  (Single top chord)", 65.5f},
           {"Rk(g) = ", 54},
           {"Rk(h) = ", 48.5f},
           {"Rk(j) = ", 41.5f},
           {"Rk(k) = ", 33.5f},
           {"Number of effective bolts, nef_b", 26.25f},
           {"Design capacity of bolts, Rd_bolt", 23.5f},
           {kBoltCheck, 19.75f}}),
     {"Rk(a) = ", "Design capacity of connectors, Rd_con."}},
    {"double shear with connectors",
     [] {
         // As in single shear, the lines above mode k are left to the case without connectors.
         auto g = DoubleShear();
         WithConnectors(*g);
         return g;
     },
     With({{"Rk(k) = ", 33.5f},
           {"Number of effective bolts, nef_b", 26.25f},
           {"Design capacity of bolts, Rd_bolt", 23.5f},
           {"Design capacity of connectors, Rd_con.", 20.25f},
           {"Control = P / ( Rd_bolt + Rd_con. )", 16.5f}}),
     {kBoltCheck}},
};

// Draws a new sheet for each case, so that a text reported as absent cannot be left over from
// another case. The expectations do not stop the loop; the case name in the message tells which
// layout failed.
TEST(DetailedSheet, PlacesEveryLineOnItsLineOfTheSheet) {
    for (const LayoutCase& c : kLayouts) {
        const auto g = c.state();
        const auto sheet = Draw(*g);
        for (const Placed& p : c.lines)
            EXPECT_TRUE(DrawnAt(sheet->surface, p.text, 2, p.y)) << c.name;
        for (const std::string& text : c.absent)
            EXPECT_FALSE(Printed(sheet->surface, text)) << c.name << ": " << text;
    }
}

// The boxes of the other shear case have to be hidden by an explicit call. Told() is checked
// before Visible() because a box that was never mentioned could also count as not visible, and on
// a real window it would then keep the state it was loaded with.
TEST(DetailedSheet, ShowsTheEquationBoxesOfTheShearCase) {
    const std::vector<std::string> single = {"Pic_r_a", "Pic_r_b", "Pic_r_c",
                                             "Pic_r_d", "Pic_r_e", "Pic_r_f"};
    const std::vector<std::string> doubled = {"Pic_r_g", "Pic_r_h", "Pic_r_j", "Pic_r_k"};
    for (const bool isDouble : {false, true}) {
        const auto g = isDouble ? DoubleShear() : SingleShear();
        const auto sheet = Draw(*g);
        const std::vector<std::string>& shown = isDouble ? doubled : single;
        const std::vector<std::string>& hidden = isDouble ? single : doubled;
        for (const std::string& box : shown)
            EXPECT_TRUE(sheet->boxes.Visible(box)) << box;
        for (const std::string& box : hidden) {
            EXPECT_TRUE(sheet->boxes.Told(box)) << box;
            EXPECT_FALSE(sheet->boxes.Visible(box)) << box;
        }
        // Has to be an ASSERT: the loop below indexes figures by the position in shown. Figures
        // are expected for the shown boxes alone, in the order of their modes.
        ASSERT_EQ(sheet->boxes.figures.size(), shown.size());
        for (std::size_t i = 0; i < shown.size(); ++i)
            EXPECT_EQ(sheet->boxes.figures[i].box, shown[i]);
    }
}

// Looks the pieces up by position, not by text, because the same text occurs several times: "a" in
// Symbol is drawn at five of the places listed here, and "2" at two.
TEST(DetailedSheet, DrawsTheMemberBlocksAsSmallFormulas) {
    const auto g = SingleShear();
    const auto sheet = Draw(*g);
    const RecordingSurface& s = sheet->surface;
    // Angle lines on L 6.5 (y 81.75) and 8.6 (y 76.5): α in Symbol 12 pt 0.5 below, the angle
    // 1.6 below; fractions on L 6.7 (y 81.25) and 8.8 (y 76), denominators one line lower.
    struct Item {
        float x, y;
        const char* text;
        const char* font;
        float size;
    };
    // The second member's block repeats the first one 5.25 units lower, which is 2.1 lines of 2.5:
    // α goes from 81.25 to 76, "fh1k =" at 80.75 becomes "fh2k =" at 75.5, and the result goes
    // from 81.75 to 76.5. A change to the spacing within one block therefore needs the matching
    // change in the other. The exponents "2" stand 1 unit above their denominator, 79.25 + 1 =
    // 80.25.
    const Item items[] = {
        {14, 81.25f, "a", "Symbol", 12},
        {15, 80.15f, "  =   0.00", "Tahoma", 8},
        {25, 80.75f, "fh1k =", "Tahoma", 8},
        {38, 82.25f, "fh0k", "Tahoma", 8},
        {30, 82.25f, "____________________  ", "Tahoma", 8},
        {32, 79.25f, "k90 x sin", "Tahoma", 8},
        {39, 79.25f, "a", "Symbol", 8},
        {42, 79.25f, "+  cos", "Tahoma", 8},
        {47, 79.25f, "a", "Symbol", 8},
        {40.5f, 80.25f, "2", "Tahoma", 8},
        {48, 80.25f, "2", "Tahoma", 8},
        {52, 81.75f, "= 24.11", "Tahoma", 8},
        {14, 76, "a", "Symbol", 12},
        {15, 74.9f, "  =   27.00", "Tahoma", 8},
        {25, 75.5f, "fh2k =", "Tahoma", 8},
        {32, 74, "k90 x sin", "Tahoma", 8},
        {52, 76.5f, "= 20.50", "Tahoma", 8},
    };
    for (const Item& item : items) {
        const std::optional<PrintedText> t = TextAt(s, item.x, item.y);
        ASSERT_TRUE(t) << item.text << " at (" << item.x << ", " << item.y << ")";
        EXPECT_EQ(t->text, item.text);
        EXPECT_EQ(t->fontName, item.font) << item.text;
        EXPECT_FLOAT_EQ(t->fontSize, item.size) << item.text;
        EXPECT_FALSE(t->bold) << item.text;
    }
    // The recorded text is the plain letter "a"; it becomes an alpha only through the Symbol font.
    // Shown() gives the character the reader sees, so this fails if the letter is drawn in an
    // ordinary font.
    EXPECT_EQ(TextAt(s, 39, 79.25f)->Shown(), "α");
    // The headings before the first angle line keep the stored 8.25 pt; everything after is 8 pt.
    EXPECT_FLOAT_EQ(s.FindText("Calculation of k90 :")->fontSize, 8.25f);
    EXPECT_FLOAT_EQ(s.FindText("Rk(a) = ")->fontSize, 8);
}

// The separator reaches the computed results but not the constants of the formula: "1.35 + 0.015 x
// 16" keeps its points in both runs, while the result changes from 1.59 to 1,59. That is why the
// formula texts below are fixed and only k90 and fh0k depend on sep.
TEST(DetailedSheet, WritesTheFormulaLinesWithTheStatesValues) {
    // d = 16, ρk = 350: k90 = 1.59, fh0k = 0.082 x 0.84 x 350 = 24.108.
    for (const char sep : {'.', ','}) {
        const auto g = SingleShear();
        const auto sheet = Draw(*g, sep);
        const std::string k90 = sep == '.' ? "1.59" : "1,59";
        const std::string fh0k = sep == '.' ? "24.11" : "24,11";
        EXPECT_TRUE(DrawnAt(sheet->surface, "1.35 + 0.015 x 16  =", 22, 91.25f));
        EXPECT_TRUE(DrawnAt(sheet->surface, k90, 40, 91.25f));
        EXPECT_TRUE(DrawnAt(sheet->surface, " 0.082 x  ( 1 - 0.01  x 16) x 350 = ", 29, 84.5f));
        EXPECT_TRUE(DrawnAt(sheet->surface, fh0k, 55, 84.5f));
    }
}

// The x of a number follows from its length, so changing a value in the state may also change the
// x expected here. A number of seven characters, such as 1234.50, would have to start at 75 - 7 x
// 0.4 = 72.2.
TEST(DetailedSheet, EndsTheBoltPropertiesAtTheSameX) {
    const auto g = SingleShear();
    const auto sheet = Draw(*g);
    // 8 pt characters are 0.4 units wide on the recording surface: nine characters end at 75
    // when they start at 71.4, eight at 71.8.
    EXPECT_TRUE(DrawnAt(sheet->surface, "162140.50", 71.4f, 71));
    EXPECT_TRUE(DrawnAt(sheet->surface, "160849.25", 71.4f, 68.1f));
    EXPECT_TRUE(DrawnAt(sheet->surface, "13257.75", 71.8f, 65.5f));
    EXPECT_TRUE(DrawnAt(sheet->surface, "Nmm", 77, 71));
    EXPECT_TRUE(DrawnAt(sheet->surface, "My,Rk (Bolt, yield moment)          =", 35, 71));
}

// One row holds a text for each rule by which the sheet picks its language, since the rules differ
// from line to line and a single "is Norwegian" flag would not describe them.
struct LanguageCase {
    const char* code;
    const char* heading;
    const char* k90Heading;
    const char* yieldMoment; // the bolt-property lines are English only for "Eng"
    // The note shares y 61.75 with the capacity heading that starts at x 2, so it has to begin
    // further right: at 42 for "Nor" and at 47 for the other codes.
    float noteX;
    const char* note;
    const char* effective;
    const char* connectorFormula;
    const char* connectorCheck;
};

// Two different fallbacks meet here. The headings are Norwegian for exactly "Nor" and otherwise
// English, whereas the yield moment line is English for exactly "Eng" and otherwise Norwegian.
// "Sve" therefore gives a sheet with English headings and a Norwegian bolt line. The codes are
// case-sensitive: "nor" and "eng" behave like the unknown code "Sve".
const LanguageCase kLanguages[] = {
    {"Nor", "Enkelsnittet forbindelse :", "Beregning av k90 :", "My,Rk  (Bolt, flytemoment)        =", 42,
     "(Bidraget fra Rope effect, Fax,Rk er begrenset til 25% av kapasitet", "Effektive antall bolter, nef_b",
     "Rk x kmod x nef_f /", "Kontroll = P / ( Rd_bolt + Rd_for. )"},
    {"Eng", "Single shear :", "Calculation of k90 :", "My,Rk (Bolt, yield moment)          =", 47,
     "(The contribution from the Rope effect, Fax,Rk  is limited", "Number of effective bolts, nef_b",
     "Rk x kmod x nef_c /", "Control = P / ( Rd_bolt + Rd_con. )"},
    {"Sve", "Single shear :", "Calculation of k90 :", "My,Rk  (Bolt, flytemoment)        =", 47,
     "(The contribution from the Rope effect, Fax,Rk  is limited", "Number of effective bolts, nef_b",
     "Rk x kmod x nef_c /", "Control = P / ( Rd_bolt + Rd_con. )"},
    {"nor", "Single shear :", "Calculation of k90 :", "My,Rk  (Bolt, flytemoment)        =", 47,
     "(The contribution from the Rope effect, Fax,Rk  is limited", "Number of effective bolts, nef_b",
     "Rk x kmod x nef_c /", "Control = P / ( Rd_bolt + Rd_con. )"},
    {"eng", "Single shear :", "Calculation of k90 :", "My,Rk  (Bolt, flytemoment)        =", 47,
     "(The contribution from the Rope effect, Fax,Rk  is limited", "Number of effective bolts, nef_b",
     "Rk x kmod x nef_c /", "Control = P / ( Rd_bolt + Rd_con. )"},
};

// Connectors are added because the connector formula and the combined check are drawn only when
// there are some. The Norwegian sheet writes nef_f and Rd_for. where the others write nef_c and
// Rd_con.
TEST(DetailedSheet, WritesEachTextInTheLanguageOfItsRule) {
    for (const LanguageCase& c : kLanguages) {
        auto g = SingleShear(c.code);
        WithConnectors(*g);
        const auto sheet = Draw(*g);
        const RecordingSurface& s = sheet->surface;
        EXPECT_TRUE(DrawnAt(s, c.heading, 2, 98)) << c.code;
        EXPECT_TRUE(DrawnAt(s, c.k90Heading, 2, 94.25f)) << c.code;
        EXPECT_TRUE(DrawnAt(s, c.yieldMoment, 35, 71)) << c.code;
        EXPECT_TRUE(DrawnAt(s, c.note, c.noteX, 61.75f)) << c.code;
        EXPECT_EQ(s.FindText(c.note)->colour, kBlue) << c.code;
        EXPECT_TRUE(DrawnAt(s, c.effective, 2, 12)) << c.code;
        EXPECT_TRUE(DrawnAt(s, c.connectorFormula, 45, 6)) << c.code;
        EXPECT_TRUE(DrawnAt(s, c.connectorCheck, 2, 2.25f)) << c.code;
        // The bolt formula is the same in every language.
        EXPECT_TRUE(DrawnAt(s, "Rk x kmod x nef_b /", 45, 9.25f)) << c.code;
    }
}

// The pointer to member lets one table both set a capacity in the state and name the line that
// must show it, so a value printed on the wrong mode's line is caught.
struct ModeCase {
    float GlobalParameter::*capacity_N;
    float newtons;
    const char* label;
    float y;
    const char* value;
};

// Capacities in N written in kN with two decimals, rounded: 987.6 N is 0.99 kN, 4999.4 N 5.00.
const ModeCase kSingleModes[] = {
    {&GlobalParameter::Rk_a, 987.6f, "Rk(a) = ", 55.5f, "0.99  kN"},
    {&GlobalParameter::Rk_b, 0, "Rk(b) =", 51.5f, "0.00  kN"},
    {&GlobalParameter::Rk_c, 6179.4f, "Rk(c) =", 44.25f, "6.18  kN"},
    {&GlobalParameter::Rk_d, 19716, "Rk(d) =", 35.5f, "19.72  kN"},
    {&GlobalParameter::Rk_e, 4999.4f, "Rk(e) = ", 26.25f, "5.00  kN"},
    {&GlobalParameter::Rk_f, 28312, "Rk(f)  = ", 17.5f, "28.31  kN"},
};
// The rows have to keep the order in which the sheet reports its figures, because the test
// compares row i with figure i. The modes go from h straight to j. As an example of the rounding,
// 28306 N is 28.306 kN and is written 28.31.
const ModeCase kDoubleModes[] = {
    {&GlobalParameter::Rk_g, 10201, "Rk(g) = ", 54, "10.20  kN"},
    {&GlobalParameter::Rk_h, 6914, "Rk(h) = ", 48.5f, "6.91  kN"},
    {&GlobalParameter::Rk_j, 19874, "Rk(j) = ", 41.5f, "19.87  kN"},
    {&GlobalParameter::Rk_k, 28306, "Rk(k) = ", 33.5f, "28.31  kN"},
};

// "Dan" stands for a language with no texts of its own. The labels, their places and the values
// are expected to be the same in all three languages.
TEST(DetailedSheet, WritesEveryFailureModeLineWithItsValueInKilonewtons) {
    for (const char* code : {"Eng", "Nor", "Dan"}) {
        for (const bool isDouble : {false, true}) {
            auto g = isDouble ? DoubleShear(code) : SingleShear(code);
            // The two tables have six and four rows and so are different array types; the
            // conditional needs both branches as spans to have one common type.
            const std::span<const ModeCase> modes =
                isDouble ? std::span<const ModeCase>(kDoubleModes) : std::span<const ModeCase>(kSingleModes);
            // The capacities are overwritten before the drawing, since the sheet reads them while
            // it is drawn. Giving the modes values that differ from one another shows which field
            // a line was taken from.
            for (const ModeCase& m : modes)
                (*g).*m.capacity_N = m.newtons;
            const auto sheet = Draw(*g);
            const RecordingSurface& s = sheet->surface;
            for (std::size_t i = 0; i < modes.size(); ++i) {
                const ModeCase& m = modes[i];
                EXPECT_TRUE(DrawnAt(s, m.label, 2, m.y)) << code;
                EXPECT_FALSE(s.FindText(m.label)->bold) << m.label;
                const std::optional<PrintedText> equals = TextAt(s, 77, m.y);
                ASSERT_TRUE(equals) << m.label;
                EXPECT_EQ(equals->text, "=");
                const std::optional<PrintedText> value = TextAt(s, 79, m.y);
                ASSERT_TRUE(value) << m.label;
                EXPECT_EQ(value->text, m.value) << code << " " << m.label;
                EXPECT_TRUE(value->bold) << m.label;
                // The figure beside the line is told where the line stands.
                ASSERT_LT(i, sheet->boxes.figures.size());
                // The window levels an equation box with its line by this y, so it has to match
                // the y of the label and not only the order of the figures.
                EXPECT_NEAR(sheet->boxes.figures[i].lineY, m.y, kTol) << m.label;
            }
        }
    }
}

// The report writes a capacity as the sheet does: the newtons / 1000 as a 32-bit float decide
// the rounding, so 1005 N is 1.00 and 6185 N 6.18 here and on paper.
TEST(DetailedSheet, WritesAKilonewtonValueAsTheReportDoes) {
    // Both values lie on a tie in decimal, 1.005 and 6.185, and rounding the decimal half up would
    // give 1.01 and 6.19. The nearest 32-bit floats lie just below, about 1.004999995 and
    // 6.18499994, so they round down. Doing the division in another precision or rounding the
    // newtons first can change these texts.
    struct Case {
        float newtons;
        const char* value;
    };
    for (const Case& c : {Case{1005, "1.00  kN"}, Case{6185, "6.18  kN"}}) {
        auto g = SingleShear("Eng");
        g->Rk_d = c.newtons;
        const auto sheet = Draw(*g);
        const std::optional<PrintedText> value = TextAt(sheet->surface, 79, 35.5f);
        ASSERT_TRUE(value) << c.newtons;
        EXPECT_EQ(value->text, c.value);
    }
}

struct SignalCase {
    float utilisation;
    const char* written;
    Colour colour;
};
// The colour is chosen on the unrounded value.
const SignalCase kSignals[] = {
    {1.0f, "1.00", kDarkGreen},
    {1.004f, "1.00", RGB(192, 0, 0)},
    {0.32f, "0.32", kDarkGreen},
};

TEST(DetailedSheet, SignalsTheUtilisationOfTheBolts) {
    for (const SignalCase& c : kSignals) {
        auto g = SingleShear();
        // The sheet prints this field and does not work out the quotient it shows beside it: 12.50
        // / 8.31 would be about 1.50, yet the expected text is the utilisation set here, for
        // instance 0.32.
        g->Utilisation = c.utilisation;
        const auto sheet = Draw(*g);
        const RecordingSurface& s = sheet->surface;
        // The check line 1.5 lines below the bolt capacity line: y = 9.25 - 3.75.
        EXPECT_TRUE(DrawnAt(s, "12.50 / 8.31", 45, 5.5f));
        EXPECT_EQ(s.FindText("12.50 / 8.31")->colour, kBlack);
        const std::optional<PrintedText> equals = TextAt(s, 77, 5.5f);
        const std::optional<PrintedText> value = TextAt(s, 79, 5.5f);
        // Checked together before the two optionals are read, since reading an empty one is
        // undefined behaviour.
        ASSERT_TRUE(equals && value);
        EXPECT_EQ(equals->colour, c.colour) << c.utilisation;
        EXPECT_EQ(value->text, c.written);
        EXPECT_EQ(value->colour, c.colour) << c.utilisation;
        EXPECT_TRUE(value->bold);
        EXPECT_EQ(s.ForeColor(), c.colour); // left as it is: nothing is drawn after it
        EXPECT_FALSE(s.FontBold());
    }
}

// Here the "=" stays black and the value alone takes the signal colour, unlike the check of the
// bolts alone, where both are coloured. The line stands at y 2.25, 1.5 lines below the connector
// capacity at 6.
TEST(DetailedSheet, SignalsOnlyTheValueOfTheCombinedCheck) {
    for (const SignalCase& c : kSignals) {
        auto g = SingleShear("Nor");
        WithConnectors(*g);
        g->Utilisation = c.utilisation;
        const auto sheet = Draw(*g);
        const RecordingSurface& s = sheet->surface;
        EXPECT_TRUE(DrawnAt(s, "12.50 /  ( 8.31 + 12.40 ) ", 45, 2.25f));
        const std::optional<PrintedText> equals = TextAt(s, 77, 2.25f);
        const std::optional<PrintedText> value = TextAt(s, 79, 2.25f);
        ASSERT_TRUE(equals && value);
        EXPECT_EQ(equals->colour, kBlack) << c.utilisation;
        EXPECT_EQ(value->colour, c.colour) << c.utilisation;
        EXPECT_EQ(value->text, c.written);
        // With connectors the bolt line has no check of its own.
        EXPECT_FALSE(TextAt(s, 79, 5.5f));
    }
}

// The γ is a text of its own, drawn in a gap behind the formula, so its x has to be moved by hand
// when the formula grows. Double shear adds "x 2", which takes the bolt γ from 61 to 64 and the
// connector γ from 61 to 72; the two positions are therefore separate fields.
TEST(DetailedSheet, PlacesTheGammaOfEachFormulaByTheShearCase) {
    struct Case {
        bool isDouble;
        const char* boltFormula;
        float boltGamma;
        const char* connectorFormula;
        float connectorGamma;
    };
    const Case cases[] = {
        {false, "Rk x kmod x nef_b /", 61, "Rk x kmod x nef_c /", 61},
        {true, "Rk x kmod x nef_b x 2 /", 64, "Rk x kmod x nef_c x 2 /", 72},
    };
    for (const Case& c : cases) {
        auto g = c.isDouble ? DoubleShear() : SingleShear();
        WithConnectors(*g);
        const auto sheet = Draw(*g);
        const RecordingSurface& s = sheet->surface;
        const float yBolts = c.isDouble ? 23.5f : 9.25f;
        const float yConnectors = c.isDouble ? 20.25f : 6;
        EXPECT_TRUE(DrawnAt(s, c.boltFormula, 45, yBolts));
        EXPECT_TRUE(DrawnAt(s, c.connectorFormula, 45, yConnectors));
        for (const auto& [x, y] :
             {std::pair{c.boltGamma, yBolts}, std::pair{c.connectorGamma, yConnectors}}) {
            const std::optional<PrintedText> gamma = TextAt(s, x, y);
            ASSERT_TRUE(gamma) << x << ", " << y;
            EXPECT_EQ(gamma->Shown(), "γ");
            // The index m is a third text, 1 unit right of the γ and 1 below it. It must be back
            // in Tahoma, because in the Symbol font the same letter would appear as μ.
            const std::optional<PrintedText> m = TextAt(s, x + 1, y - 1);
            ASSERT_TRUE(m);
            EXPECT_EQ(m->text, "m");
            EXPECT_EQ(m->fontName, "Tahoma");
        }
        EXPECT_TRUE(DrawnAt(s, "8.31  kN", 79, yBolts));
        EXPECT_TRUE(DrawnAt(s, "12.40  kN", 79, yConnectors));
    }
}

// With the row along the grain the two effective numbers are written with two decimals and differ,
// 1.47 and 1.85. Otherwise both are the plain number of bolts without decimals, "4". NumberOfBolts
// is 4 in both cases, so the first case also shows that the count is not printed when the row does
// run along the grain.
TEST(DetailedSheet, WritesTheEffectiveNumbersByTheRowAlongTheGrain) {
    struct Case {
        Flag alongGrain;
        const char* bolts;
        const char* connectors;
    };
    const Case cases[] = {{kTrue, "1.47", "1.85"}, {kFalse, "4", "4"}};
    for (const Case& c : cases) {
        auto g = SingleShear();
        WithConnectors(*g);
        g->RowAlongGrain = c.alongGrain;
        g->NumberOfBolts = 4;
        const auto sheet = Draw(*g);
        const RecordingSurface& s = sheet->surface;
        EXPECT_TRUE(DrawnAt(s, c.bolts, 45, 12));
        EXPECT_TRUE(s.FindText(c.bolts)->bold);
        EXPECT_TRUE(DrawnAt(s, "Number of eff. connectors, nef_c ", 50, 12));
        const std::optional<PrintedText> connectors = TextAt(s, 80, 12);
        ASSERT_TRUE(connectors);
        EXPECT_EQ(connectors->text, c.connectors);
        EXPECT_TRUE(connectors->bold);
    }
    // Without connectors the bolt line ends after its own number: neither the second label at x 50
    // nor its value at x 80 may be drawn. The state lives only until the end of this statement;
    // afterwards just the recording is read.
    const auto boltsOnly = Draw(*SingleShear());
    EXPECT_FALSE(TextAt(boltsOnly->surface, 80, 12));
    EXPECT_FALSE(TextAt(boltsOnly->surface, 50, 12));
}

// t1Label is both input and expectation: the test puts it into the state, and t1Line must begin
// with it unchanged. With "t1 =  " the line has two blanks before 48.00, with "t1 = " one.
struct MemberCase {
    int type;
    const char* code;
    const char* language;
    const char* position1;
    const char* position2;
    const char* t1Label;
    const char* t1Line;
    const char* t2Line;
};

// The digit before the point of a code is its type. Position 1 names the member whose thickness is
// t1 and position 2 the one of t2: code 1.1 puts the top chord first, 1.3 the double bottom chord.
// The Swedish row shows that a language other than Norwegian gets the English names.
const MemberCase kMembers[] = {
    {1, "1.1", "Nor", "Overgurt     :", "Undergurt     :", "t1 = ", "t1 = 48.00  (Enkel overgurt)",
     "t2 = 36.00  (Enkel undergurt)"},
    {1, "1.3", "Eng", "Bottom chord :", "Top chord :", "t1 = ", "t1 = 48.00  (Double bottom chord)",
     "t2 = 36.00  (Single top chord)"},
    {2, "2.1", "Sve", "Column :", "Beam  :", "t1 =  ", "t1 =  48.00  (Single column)",
     "t2 = 36.00  (Single beam)"},
    {2, "2.2", "Eng", "Beam :", "Column  :", "t1 =  ", "t1 =  48.00  (Double beam)",
     "t2 = 36.00  (Single column)"},
    {3, "3.2", "Nor", "Overgurt    :", "Undergurt    :", "t1 =  ", "t1 =  48.00  (Dobbel overgurt)",
     "t2 = 36.00  (Enkel undergurt)"},
    {3, "3.3", "Eng", "Bottom chord :", "Top chord :", "t1 =  ", "t1 =  48.00  (Double bottom chord)",
     "t2 = 36.00  (Single top chord)"},
    {4, "4.2", "Nor", "Bjelke   :", "Søyle   :", "t1 =  ", "t1 =  48.00  (Dobbel bjelke)",
     "t2 = 36.00  (Enkel søyle)"},
    {5, "5.3", "Nor", "Søyle   :", "Bjelke  :", "t1 = ", "t1 = 48.00  (Dobbel søyle)",
     "t2 = 36.00  (Enkel bjelke)"},
};

TEST(DetailedSheet, NamesTheMembersAtEachPositionByTheConnectionCode) {
    for (const MemberCase& c : kMembers) {
        auto g = SingleShear(c.language);
        g->ConnectionType = static_cast<std::int16_t>(c.type);
        g->ConnectionCode = c.code;
        g->t1Label = c.t1Label;
        // Differs from the 0.85 that the unchanged state gives, so the line shows that beta is
        // read from the state; it is padded to two decimals, 0.80.
        g->beta = 0.8f;
        const auto sheet = Draw(*g);
        const RecordingSurface& s = sheet->surface;
        EXPECT_TRUE(DrawnAt(s, c.position1, 2, 79.9f)) << c.code;
        EXPECT_TRUE(DrawnAt(s, c.position2, 2, 75.25f)) << c.code;
        EXPECT_TRUE(DrawnAt(s, "Beta :  fh2k / fh1k = 0.80 ", 2, 71)) << c.code;
        EXPECT_TRUE(DrawnAt(s, c.t1Line, 2, 68)) << c.code;
        EXPECT_TRUE(DrawnAt(s, c.t2Line, 2, 65.5f)) << c.code;
    }
}

TEST(DetailedSheet, DrawsNoCaptionOrBetaBlockForACodeOutsideItsType) {
    auto g = SingleShear();
    g->ConnectionType = 1;
    g->ConnectionCode = "2.1"; // a code of type 2
    const auto sheet = Draw(*g);
    const RecordingSurface& s = sheet->surface;
    EXPECT_FALSE(TextAt(s, 2, 79.9f));
    EXPECT_FALSE(TextAt(s, 2, 75.25f));
    EXPECT_FALSE(s.FindText("Beta :  fh2k / fh1k = 0.85 "));
    // The angle and fraction lines stay, and without the block's 2.2 lines the bolt properties
    // stand on line 10.8 (y 71), the capacity heading on 12.3 (y 67.25).
    EXPECT_TRUE(DrawnAt(s, "= 24.11", 52, 81.75f));
    EXPECT_TRUE(DrawnAt(s, "Fax,Rk (Washer, axial capacity)  =", 35, 71));
    EXPECT_TRUE(DrawnAt(s, "Characteristic capacity of a single shear plane pr. bolt :", 2, 67.25f));
}

// Double shear in Norwegian with connectors and a utilisation above 1 makes the drawing end in the
// red signal colour. That leaves the surface in a state the next drawing would inherit if it did
// not set its own.
TEST(DetailedSheet, DrawingItAgainGivesTheSameSheet) {
    auto g = DoubleShear("Nor");
    WithConnectors(*g);
    g->Utilisation = 1.2f;
    RecordingSurface fresh;
    // Sets x from 0 at the left to 100 at the right and y from 100 at the top down to 0, the
    // coordinates in which the sheet is laid out.
    SetScale(fresh, 0, 100, 100, 0);
    RecordedBoxes boxes;
    DrawDetailedSheetAnew(fresh, boxes, *g);
    // Kept as a string, so the first drawing survives the clearing of the surface and can be
    // compared as a whole with the later ones.
    const std::string first = SurfaceListing(fresh);

    // The first drawing left the sheet red, 8 pt; a second starts from the stored font and
    // colour on a cleared surface, as does a surface someone else has drawn on.
    EXPECT_EQ(fresh.ForeColor(), RGB(192, 0, 0));
    DrawDetailedSheetAnew(fresh, boxes, *g);
    EXPECT_EQ(SurfaceListing(fresh), first);
    // One clearing per drawing. Without it the surface would hold both sheets on top of each
    // other.
    EXPECT_EQ(fresh.ClsCount(), 2);

    // Font name, size, bold, italic and colour are all set to something the sheet does not start
    // with, and a foreign text is printed. The listing can match the first one only if the drawing
    // resets these and removes "old".
    RecordingSurface used;
    SetScale(used, 0, 100, 100, 0);
    used.SetFontName("Symbol");
    used.SetFontSize(20);
    used.SetFontBold(true);
    used.SetFontItalic(true);
    used.SetForeColor(kRed);
    used.Print("old");
    DrawDetailedSheetAnew(used, boxes, *g);
    EXPECT_EQ(SurfaceListing(used), first);
}

} // namespace
