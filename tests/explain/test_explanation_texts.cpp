// What an activation of each explanation window draws, per language, on a recording surface.

#include "ExplanationWindows.h"

#include "Fonts.h"
#include "RecordingSurface.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace varnok {
namespace {

// A figure handed to its box, and how many texts were printed before it.
struct GivenFigure {
    std::string box;
    // Ties a figure to its place among the texts: 4 means four texts were already on the surface
    // when the figure was requested.
    std::size_t afterTexts;
    // Lets whole vectors be compared, so one EXPECT_EQ covers the box names, their order and their
    // place among the texts.
    friend bool operator==(const GivenFigure&, const GivenFigure&) = default;
};

// Holds one surface with the results of its latest activation. Passing the same Drawing to
// Activate again draws on the same surface, which the repeat test relies on.
struct Drawing {
    RecordingSurface surface;
    std::string caption;
    std::vector<GivenFigure> figures;
};

// Empties the recorded figures, since the callback appends to them, but leaves the surface as it
// is. Any clearing of old texts must therefore come from ActivateExplanation itself. The text
// count is read inside the callback, at the moment the figure is given.
void Activate(Drawing& d, ExplanationForm form, std::string_view code) {
    d.figures.clear();
    d.caption = std::string(
        ActivateExplanation(ExplanationWindowOf(form), code, d.surface, [&d](std::string_view box) {
            d.figures.push_back({std::string(box), d.surface.Texts().size()});
        }).caption);
}

// Expected place and exact wording of one printed text. A smaller y lies lower on the surface.
struct Piece {
    float x, y;
    std::string text;
};

// Compares coordinates with a small tolerance, because values such as 13.8 have no exact float
// form, while the wording must match exactly.
bool IsAt(const PrintedText& t, const Piece& p) {
    return std::abs(t.x - p.x) < 1e-4f && std::abs(t.y - p.y) < 1e-4f && t.text == p.text;
}

// Expected outcome of one activation, for one window under one language code.
struct Case {
    ExplanationForm form;
    std::string code;
    std::string caption; // empty: the stored caption stays
    std::size_t texts;
    std::vector<Piece> bold;          // every bold piece, in order
    std::size_t blueAtEnd;            // the last n texts are blue, all others black
    Colour endColour;                 // the surface's text colour afterwards
    std::vector<GivenFigure> figures; // in the order given
};

// GoogleTest finds this overload through the namespace of Case and uses it to name a failing
// parameter; without it the parameter would be shown as raw bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << static_cast<int>(c.form) << " under \"" << c.code << '"';
}

using F = ExplanationForm;
// Codes match by exact spelling: "eng", "NOR", "En" and the empty code print nothing and return no
// caption. The material-factor window still prints its 19 texts under "Ger", though without a
// caption. The service-class row for "Eng" keeps blueAtEnd apart from endColour: its last two
// texts are blue, yet the surface ends black.
const Case kCases[] = {
    {F::LoadDuration,
     "Nor",
     "Lastvarighetsklasse",
     16,
     {{2, 95, "Definisjon av lastvarighetsklasser :"}},
     4,
     kBlue,
     {}},
    {F::LoadDuration,
     "Eng",
     "Load-duration class",
     15,
     {{2, 95, "Definition of Load-duration classes :"}},
     4,
     kBlue,
     {}},
    {F::LoadDuration, "eng", "", 0, {}, 0, kBlack, {}},
    {F::ServiceClass, "Nor", "Klimaklasse", 11, {{2, 95, "Definisjon av klimaklasser :"}}, 0, kBlack, {}},
    {F::ServiceClass,
     "Eng",
     "Service class",
     14,
     {{2, 95, "Definition of service classes :"}},
     2,
     kBlack,
     {}},
    {F::ServiceClass, "NOR", "", 0, {}, 0, kBlack, {}},
    // Norwegian text under every code; only the caption follows the language.
    {F::MaterialFactor,
     "Nor",
     "Materialfaktorer",
     19,
     {{2, 95, "Definisjon av materialfaktorer :"}},
     0,
     kBlack,
     {}},
    {F::MaterialFactor,
     "Eng",
     "Material factors",
     19,
     {{2, 95, "Definisjon av materialfaktorer :"}},
     0,
     kBlack,
     {}},
    {F::MaterialFactor, "Ger", "", 19, {{2, 95, "Definisjon av materialfaktorer :"}}, 0, kBlack, {}},
    {F::EffectiveNumber,
     "Nor",
     "Antall effektive bolter",
     16,
     {{2, 96, "Effektive antall bolter:"}, {2, 40, "Effektive antall forbindere:"}},
     0,
     kBlack,
     {{"pic_eff_bolts", 4}}},
    {F::EffectiveNumber,
     "Eng",
     "Number of effective bolts",
     18,
     {{2, 96, "Effective number of bolts:"}, {2, 40, "Effective number of connectors:"}},
     0,
     kBlack,
     {{"pic_eff_bolts", 5}}},
    {F::EffectiveNumber, "En", "", 0, {}, 0, kBlack, {}},
    {F::Splitting,
     "Nor",
     "Tverrstrekksbrudd",
     20,
     {{2, 99, "Tverrsnittsbrudd:"}, {29, 13.8f, "he"}, {2, 10.8f, "he = h - a"}, {8, 4.8f, "he"}},
     0,
     kBlack,
     {{"Pic_tverr_brudd", 5}, {"Pic_tverr_brudd_fig", 5}}},
    {F::Splitting,
     "Eng",
     "Splitting capacity",
     19,
     {{2, 99, "Splitting capacity:"}, {31, 13.8f, "he"}, {2, 10.8f, "he = h- a"}, {2, 4.8f, "he"}},
     0,
     kBlack,
     {{"Pic_tverr_brudd", 5}, {"Pic_tverr_brudd_fig", 5}}},
    {F::Splitting, "", "", 0, {}, 0, kBlack, {}},
};

// TEST_P needs a fixture that carries the parameter. The plain TEST cases below share the suite
// name but do not use this class.
class ExplanationDrawing : public ::testing::TestWithParam<Case> {};

// Runs the same checks for every row of kCases. Rows without texts pass through the loops
// untouched, but the caption, the final surface state and the figures are still compared.
TEST_P(ExplanationDrawing, CaptionLinesBoldColourAndFigures) {
    const Case& c = GetParam();
    Drawing d;
    Activate(d, c.form, c.code);
    EXPECT_EQ(d.caption, c.caption);
    const auto& texts = d.surface.Texts();
    ASSERT_EQ(texts.size(), c.texts);

    // Keeps print order, so the comparison below also fails when the right bold pieces come in the
    // wrong order.
    std::vector<PrintedText> bold;
    for (const PrintedText& t : texts)
        if (t.bold) bold.push_back(t);
    // Has to stop the test on a mismatch, because the loop below indexes c.bold by the position in
    // the printed list.
    ASSERT_EQ(bold.size(), c.bold.size());
    for (std::size_t i = 0; i < bold.size(); ++i)
        EXPECT_TRUE(IsAt(bold[i], c.bold[i])) << bold[i].text << " at " << bold[i].x << ", " << bold[i].y;

    for (std::size_t i = 0; i < texts.size(); ++i) {
        // Adding to i avoids an unsigned subtraction that could wrap. With 16 texts and 4 blue
        // ones, i = 11 gives 15 and stays black, while i = 12 gives 16 and is blue. With blueAtEnd
        // at 0 no index reaches the size.
        const Colour expected = i + c.blueAtEnd >= texts.size() ? kBlue : kBlack;
        EXPECT_EQ(texts[i].colour, expected) << texts[i].text;
        EXPECT_FALSE(texts[i].italic) << texts[i].text;
        EXPECT_FLOAT_EQ(texts[i].fontSize, 8.25f) << texts[i].text;
    }
    // The state left behind is checked apart from the texts, since a colour or bold setting
    // changed after the last text would show in none of them.
    EXPECT_EQ(d.surface.ForeColor(), c.endColour);
    EXPECT_FALSE(d.surface.FontBold());
    EXPECT_EQ(d.surface.FontName(), "Tahoma");
    EXPECT_EQ(d.figures, c.figures);
}

// Turns each row of kCases into a test of its own, so a new row needs no further registration.
INSTANTIATE_TEST_SUITE_P(EveryWindowAndLanguage, ExplanationDrawing, ::testing::ValuesIn(kCases));

// Fault mended: a second activation used to print the whole text over itself, the second time
// in the blue that the note had left behind.
TEST(ExplanationDrawing, SecondActivationDrawsTheSameFromAClearedSurface) {
    // Goes through the window table itself, so a window added there is covered without a change
    // here.
    for (const ExplanationWindowRow& window : ExplanationWindowRows()) {
        for (const char* code : {"Nor", "Eng"}) {
            Drawing d;
            Activate(d, window.form, code);
            // Copies the text and figures before the next activation replaces them in the same
            // Drawing.
            const std::string first = d.surface.TextsJoined();
            const std::vector<GivenFigure> firstFigures = d.figures;
            Activate(d, window.form, code);
            EXPECT_EQ(d.surface.TextsJoined(), first) << window.name << ' ' << code;
            EXPECT_EQ(d.figures, firstFigures) << window.name << ' ' << code;
            ASSERT_FALSE(d.surface.Texts().empty());
            EXPECT_EQ(d.surface.Texts().front().colour, kBlack) << window.name << ' ' << code;
            EXPECT_FALSE(d.surface.Texts()[1].bold) << window.name << ' ' << code;
        }
    }
}

TEST(ExplanationDrawing, StartsFromTheLoadedFontWhateverTheSurfaceWasLeftIn) {
    Drawing d;
    // Each setting differs from what is expected afterwards: Symbol against Tahoma, bold against
    // regular, 20 against 8.25 and red against black. Any one that the activation failed to reset
    // would show up in the second text.
    d.surface.SetFontName("Symbol");
    d.surface.SetFontBold(true);
    d.surface.SetFontSize(20);
    d.surface.SetForeColor(kRed);
    Activate(d, ExplanationForm::ServiceClass, "Nor");
    const PrintedText& second = d.surface.Texts()[1];
    EXPECT_EQ(second.fontName, "Tahoma");
    EXPECT_FALSE(second.bold);
    EXPECT_FLOAT_EQ(second.fontSize, 8.25f);
    EXPECT_EQ(second.colour, kBlack);
}

// Positions are looked up by y, so moving a line in either language's text means changing the
// numbers here as well.
TEST(ExplanationDrawing, LoadDurationClassesStandWhereEachLanguagePutsThem) {
    Drawing nor, eng;
    Activate(nor, ExplanationForm::LoadDuration, "Nor");
    Activate(eng, ExplanationForm::LoadDuration, "Eng");
    // The Norwegian medium-term class has a second line; its short-term class stands 3 lower.
    ASSERT_EQ(nor.surface.TextsAtY(56).size(), 1u);
    EXPECT_EQ(nor.surface.TextsAtY(56)[0].text, "Personlast i offentlige lokaler");
    EXPECT_EQ(nor.surface.TextsAtY(47).size(), 2u);
    // The same class stands at y = 50 in English and y = 47 in Norwegian, and its line holds two
    // separately printed texts in both.
    EXPECT_EQ(eng.surface.TextsAtY(50).size(), 2u);
    EXPECT_TRUE(eng.surface.TextsAtY(56).empty());
    for (Drawing* d : {&nor, &eng}) {
        // The note: its label at (2, 29), its lines at x = 30 six units apart.
        EXPECT_EQ(d->surface.TextsAtY(29).at(0).text, "NB :");
        // Six units apart counting down from the label at y = 29: 23, 17 and 11.
        for (float y : {23.0f, 17.0f, 11.0f}) {
            ASSERT_EQ(d->surface.TextsAtY(y).size(), 1u) << y;
            EXPECT_FLOAT_EQ(d->surface.TextsAtY(y)[0].x, 30);
        }
    }
    EXPECT_EQ(eng.surface.TextsAtY(23)[0].text, "If a loacombination consist of loads from different");
}

TEST(ExplanationDrawing, MaterialFactorsShowLambdaWithSubscriptsAndOneRule) {
    Drawing d;
    Activate(d, ExplanationForm::MaterialFactor, "Nor");
    const auto& texts = d.surface.Texts();
    // Each Greek letter and the subscript printed right after it, 2 units right and 2 lower.
    struct Letter {
        float x, y;
        const char* subscript;
    };
    // Listed in print order. The entry at (14, 11) with subscript "1" expects that digit at (16,
    // 9).
    const Letter letters[] = {{2, 83, "1"}, {2, 41, "2"}, {2, 11, "m"}, {14, 11, "1"}, {20, 11, "2"}};
    // Stores indices instead of texts, because each subscript is found as the text printed
    // directly after its letter.
    std::vector<std::size_t> greek;
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (IsSymbolFont(texts[i].fontName)) greek.push_back(i);
    ASSERT_EQ(greek.size(), std::size(letters));
    for (std::size_t k = 0; k < greek.size(); ++k) {
        const PrintedText& letter = texts[greek[k]];
        EXPECT_EQ(letter.text, "l");
        // The stored character is a plain "l"; it becomes a lambda through the symbol font, so
        // losing that font would turn the formula into Latin letters.
        EXPECT_EQ(letter.Shown(), "λ");
        EXPECT_FLOAT_EQ(letter.x, letters[k].x);
        EXPECT_FLOAT_EQ(letter.y, letters[k].y);
        ASSERT_LT(greek[k] + 1, texts.size());
        const PrintedText& sub = texts[greek[k] + 1];
        EXPECT_EQ(sub.text, letters[k].subscript);
        // The font must be back to the text font before the subscript is printed, or the subscript
        // would come out in the symbol font too.
        EXPECT_EQ(sub.fontName, "Tahoma");
        EXPECT_FLOAT_EQ(sub.x, letter.x + 2);
        EXPECT_FLOAT_EQ(sub.y, letter.y - 2);
    }
    // The formula line reads λm = λ1 x λ2.
    std::string formula;
    // Takes the baseline row at y = 11 and its subscripts at 11 - 2 = 9, joined in print order.
    // Both are whole numbers, so comparing floats with == is exact here.
    for (const PrintedText& t : texts)
        if (t.y == 11 || t.y == 9) formula += t.Shown();
    EXPECT_EQ(formula, "λm= λ1x λ2");

    // Stops the test unless there is exactly one line, since the next statement reads the first
    // entry.
    ASSERT_EQ(d.surface.Lines().size(), 1u);
    const DrawnLine& rule = d.surface.Lines()[0];
    EXPECT_FLOAT_EQ(rule.x1, 2);
    EXPECT_FLOAT_EQ(rule.y1, 47);
    EXPECT_FLOAT_EQ(rule.x2, 96);
    EXPECT_FLOAT_EQ(rule.y2, 47);
    EXPECT_EQ(rule.colour, kBlack);
    // Between the λ1 block (lowest at y = 59) and the λ2 block (from y = 41).
    EXPECT_EQ(texts[6].text, "kapasiteter og stivhetstall.");
    EXPECT_EQ(texts[7].y, 41);
}

// Compares the full joined text, which kCases does not: it checks just the count, the bold pieces
// and the styles.
TEST(ExplanationDrawing, MaterialFactorTextIsTheSameUnderEveryCode) {
    Drawing nor, eng, other;
    Activate(nor, ExplanationForm::MaterialFactor, "Nor");
    Activate(eng, ExplanationForm::MaterialFactor, "Eng");
    Activate(other, ExplanationForm::MaterialFactor, "xx");
    EXPECT_EQ(eng.surface.TextsJoined(), nor.surface.TextsJoined());
    EXPECT_EQ(other.surface.TextsJoined(), nor.surface.TextsJoined());
    EXPECT_EQ(other.surface.Lines().size(), 1u);
}

// The formula is a single string with spaces left after its first "n", and "ef" is printed
// separately into that gap. It sits 1.2 units lower in Norwegian (18 to 16.8) and 0.8 lower in
// English (18 to 17.2).
TEST(ExplanationDrawing, ConnectorFormulaSubscriptSitsInTheGapAfterTheFirstN) {
    const struct {
        const char* code;
        float formulaY, subscriptY;
    } cases[] = {{"Nor", 18, 16.8f}, {"Eng", 18, 17.2f}};
    for (const auto& c : cases) {
        Drawing d;
        Activate(d, ExplanationForm::EffectiveNumber, c.code);
        const auto formula = d.surface.FindText("n   = 2 + (1- n / 20) (n-2)");
        const auto subscript = d.surface.FindText("ef");
        // Both lookups may find nothing, so they are tested before being dereferenced.
        ASSERT_TRUE(formula && subscript) << c.code;
        EXPECT_FLOAT_EQ(formula->x, 2);
        EXPECT_FLOAT_EQ(formula->y, c.formulaY);
        EXPECT_FLOAT_EQ(subscript->x, 3.2f);
        EXPECT_FLOAT_EQ(subscript->y, c.subscriptY) << c.code;
    }
}

// A sentence is split where the bold "he" interrupts regular text. Its pieces share one y and have
// fixed x positions, so rewording a piece can call for moving those after it.
TEST(ExplanationDrawing, SplittingSentencesArePrintedInPiecesOnOneLine) {
    const struct {
        const char* code;
        std::vector<Piece> line13_8, line4_8;
    } cases[] = {
        {"Nor",
         {{2, 13.8f, "Programmet beregner"}, {29, 13.8f, "he"}, {34, 13.8f, "som følger:"}},
         {{2, 4.8f, "kan"}, {8, 4.8f, "he"}, {13, 4.8f, "legges inn manuelt."}}},
        {"Eng",
         {{2, 13.8f, "The program calculates "}, {31, 13.8f, "he"}, {35, 13.8f, "as follows:"}},
         {{2, 4.8f, "he"}, {7, 4.8f, "can be defined by manual input."}}},
    };
    for (const auto& c : cases) {
        Drawing d;
        Activate(d, ExplanationForm::Splitting, c.code);
        for (const auto* line : {&c.line13_8, &c.line4_8}) {
            // The first expected piece supplies the y of the whole line, so all pieces listed for
            // a line must share it.
            const auto pieces = d.surface.TextsAtY(line->front().y);
            ASSERT_EQ(pieces.size(), line->size()) << c.code;
            for (std::size_t i = 0; i < pieces.size(); ++i)
                EXPECT_TRUE(IsAt(pieces[i], (*line)[i])) << c.code << ": " << pieces[i].text;
        }
        // Nothing is printed in the bands the two figures take.
        for (const PrintedText& t : d.surface.Texts()) {
            // Both bounds are exclusive: the lines at 85.5 and 64.5 border the band and are
            // allowed. FigureBoxesHoldTheirWholeFigureBetweenTheLinesAroundThem uses the same
            // numbers, so the two tests change together.
            EXPECT_FALSE(t.y < 85.5f && t.y > 64.5f) << t.text;
            EXPECT_FALSE(t.y < 52.5f && t.y > 19.8f) << t.text;
        }
    }
}

TEST(ExplanationDrawing, EveryTextOfTheWindowsHasRows) {
    // Window rows refer to their texts by name, so renaming a text must be done in both tables;
    // this check covers both languages of each window.
    for (const ExplanationWindowRow& window : ExplanationWindowRows())
        for (std::string_view procedure : {window.textEng, window.textNor})
            EXPECT_FALSE(FindExplanationText(procedure).rows.empty()) << procedure;
}

} // namespace
} // namespace varnok
