// Which figures the main window is given after a calculation, over a table of states.

#include "FigureSelection.h"
#include "Layouts.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace varnok {
namespace {

// Sets the four inputs that the figure tests vary and leaves the rest of the state at its
// defaults. The state lives on the heap and the caller owns it.
std::unique_ptr<GlobalParameter> State(const char* code, int bolts, const char* letter, float load) {
    auto g = std::make_unique<GlobalParameter>();
    g->ConnectionCode = code;
    g->NumberOfBolts = static_cast<std::int16_t>(bolts);
    g->ArrangementLetter = letter;
    g->LoadP = load;
    return g;
}

// Joins store and picture into one string, so that a single comparison covers both, and turns a
// missing figure into "none", the word the case table uses.
std::string Text(const std::optional<FigureKey>& k) {
    return k ? std::string(k->store) + "/" + std::string(k->picture) : "none";
}

// One state and the three answers expected for it. The answers are independent columns because
// they can differ in kind: with 5 bolts there is a connection figure but neither a spacing figure
// nor a layout.
struct SelectionCase {
    const char* what;
    const char* code;
    int bolts;
    const char* letter;
    float load;
    const char* connection; // store/picture, or "none"
    const char* spacing;
    // The second number is the bolt count, not the variant of the code: code "1.1" with 2 bolts
    // and letter b gives "1.2.b". A layout without a letter has a blank in its place, as in "2.2.
    // ", and the comparison is exact, so that blank must stay.
    const char* layout; // label of the selected layout, or "none"
};

// Picture names are compared exactly, including the few that begin with a small letter, such as
// pic_1_3 and pic_4_3. The store of the bolt pattern takes its number from the type and its ending
// from the load: type 1 with load -10 gives Frm_tarvik_bolter_1_strekk.
const SelectionCase kCases[] = {
    {"start values", "1.1", 2, "b", 10, "Frm_tarvik_forbindelser/Pic_1_1",
     "Frm_tarvik_bolter_1_trykk/Pic1_2_b", "1.2.b"},
    {"a load of exactly 0 is tension", "1.1", 2, "b", 0, "Frm_tarvik_forbindelser/Pic_1_1",
     "Frm_tarvik_bolter_1_strekk/Pic1_2_b", "1.2.b"},
    {"a negative load is tension", "1.2", 2, "b", -10, "Frm_tarvik_forbindelser/Pic_1_2",
     "Frm_tarvik_bolter_1_strekk/Pic1_2_b", "1.2.b"},
    {"any positive load is compression", "1.3", 2, "a", 0.001f, "Frm_tarvik_forbindelser/pic_1_3",
     "Frm_tarvik_bolter_1_trykk/Pic1_2_a", "1.2.a"},
    {"type 2 does not read the letter (a)", "2.2", 2, "a", 10, "Frm_tarvik_forbindelser/Pic_2_2",
     "Frm_tarvik_bolter_2_trykk/Pic2_2", "2.2. "},
    {"type 2 does not read the letter (b)", "2.2", 2, "b", 10, "Frm_tarvik_forbindelser/Pic_2_2",
     "Frm_tarvik_bolter_2_trykk/Pic2_2", "2.2. "},
    {"upper-case B is not b", "5.3", 3, "B", 10, "Frm_tarvik_forbindelser2/Pic_5_3",
     "Frm_tarvik_bolter_5_trykk/Pic5_3_a", "5.3.a"},
    {"a blank letter is a", "3.1", 3, " ", -1, "Frm_tarvik_forbindelser/Pic_3_1",
     "Frm_tarvik_bolter_3_strekk/Pic3_3_a", "3.3.a"},
    {"layout 4.6.a has no letter in its name", "4.1", 6, "a", 10, "Frm_tarvik_forbindelser2/Pic_4_1",
     "Frm_tarvik_bolter_4_trykk/Pic4_6", "4.6.a"},
    {"layout 4.6.b", "4.2", 6, "b", 10, "Frm_tarvik_forbindelser2/Pic_4_2",
     "Frm_tarvik_bolter_4_trykk/Pic4_6_b", "4.6.b"},
    {"its type-5 twin has the letter", "5.1", 6, "a", -5, "Frm_tarvik_forbindelser2/Pic_5_1",
     "Frm_tarvik_bolter_5_strekk/Pic5_6_a", "5.6.a"},
    {"6 bolts in type 1 do not read the letter", "1.1", 6, "b", 10, "Frm_tarvik_forbindelser/Pic_1_1",
     "Frm_tarvik_bolter_1_trykk/Pic1_6", "1.6. "},
    {"the variant does not change the bolt pattern", "4.3", 3, "b", 10, "Frm_tarvik_forbindelser2/pic_4_3",
     "Frm_tarvik_bolter_4_trykk/Pic4_3_b", "4.3.b"},
    {"5 bolts: a connection figure but no bolt pattern", "2.1", 5, "a", 10, "Frm_tarvik_forbindelser/Pic_2_1",
     "none", "none"},
    {"no bolts", "3.2", 0, "a", 10, "Frm_tarvik_forbindelser/Pic_3_2", "none", "none"},
    {"more bolts than any layout", "3.3", 7, "a", 10, "Frm_tarvik_forbindelser/Pic_3_3", "none", "none"},
    {"a code that is none of the fifteen", "6.1", 2, "a", 10, "none", "none", "none"},
    {"variant 4 does not exist", "1.4", 2, "a", 10, "none", "none", "none"},
    {"an empty code", "", 2, "a", 10, "none", "none", "none"},
};

TEST(FigureSelection, FiguresAndLayoutForATableOfStates) {
    for (const SelectionCase& c : kCases) {
        SCOPED_TRACE(c.what);
        const auto g = State(c.code, c.bolts, c.letter, c.load);
        EXPECT_EQ(Text(ConnectionFigure(*g)), c.connection);
        EXPECT_EQ(Text(SpacingFigure(*g)), c.spacing);
        // A negative index means that no layout fits the state, so it has to be tested before it
        // is used to index kLayouts.
        const int layout = SelectedLayout(*g);
        EXPECT_EQ(layout < 0 ? std::string("none") : std::string(kLayouts[layout].label), c.layout);
    }
}

TEST(FigureSelection, UnassignedCodeSelectsNothing) {
    auto g = std::make_unique<GlobalParameter>(); // the code holds NUL characters
    // Two bolts have a layout in types 1 to 5, so only the code can be the reason that nothing is
    // selected here.
    g->NumberOfBolts = 2;
    EXPECT_FALSE(ConnectionFigure(*g));
    EXPECT_FALSE(SpacingFigure(*g));
    EXPECT_EQ(ConnectionTypeOfCode(*g), 0);
}

// Every layout, by type, count and letter, with the picture name its stores hold.
TEST(FigureSelection, EachLayoutShowsItsPictureFromTheStoreOfItsTypeAndLoad) {
    struct Row {
        int type, bolts;
        const char* letter;
        const char* picture;
    };
    // Where the letter does not matter, the row gives just one of the two, and the picture has no
    // letter: type 1 with 4 bolts is listed with b and shows Pic1_4. Layout 4.6.a is the
    // exception: its letter is read, since b gives Pic4_6_b, yet its own picture is plain Pic4_6.
    const Row rows[] = {
        {1, 1, "a", "Pic1_1"},   {1, 2, "b", "Pic1_2_b"}, {1, 2, "a", "Pic1_2_a"}, {1, 3, "b", "Pic1_3_b"},
        {1, 3, "a", "Pic1_3_a"}, {1, 4, "b", "Pic1_4"},   {1, 6, "a", "Pic1_6"},   {2, 1, "b", "Pic2_1"},
        {2, 2, "a", "Pic2_2"},   {2, 3, "b", "Pic2_3"},   {2, 4, "a", "Pic2_4"},   {2, 6, "b", "Pic2_6"},
        {3, 1, "a", "Pic3_1"},   {3, 2, "b", "Pic3_2_b"}, {3, 2, "a", "Pic3_2_a"}, {3, 3, "b", "Pic3_3_b"},
        {3, 3, "a", "Pic3_3_a"}, {3, 4, "a", "Pic3_4"},   {3, 6, "b", "Pic3_6"},   {4, 1, "b", "Pic4_1"},
        {4, 2, "b", "Pic4_2_b"}, {4, 2, "a", "Pic4_2_a"}, {4, 3, "b", "Pic4_3_b"}, {4, 3, "a", "Pic4_3_a"},
        {4, 4, "a", "Pic4_4"},   {4, 6, "b", "Pic4_6_b"}, {4, 6, "a", "Pic4_6"},   {5, 1, "a", "Pic5_1"},
        {5, 2, "b", "Pic5_2_b"}, {5, 2, "a", "Pic5_2_a"}, {5, 3, "b", "Pic5_3_b"}, {5, 3, "a", "Pic5_3_a"},
        {5, 4, "b", "Pic5_4"},   {5, 6, "b", "Pic5_6_b"}, {5, 6, "a", "Pic5_6_a"},
    };
    for (const Row& r : rows) {
        // The variant is part of the code but must not change the bolt pattern, so the same
        // picture is expected three times. With two loads that makes 35 x 3 x 2 = 210 states.
        for (int variant = 1; variant <= 3; ++variant) {
            const std::string code = std::to_string(r.type) + "." + std::to_string(variant);
            // Zero stands for tension here because it is the boundary: only a load above 0 takes
            // the store ending in _trykk.
            for (float load : {10.0f, 0.0f}) {
                SCOPED_TRACE(code + " " + std::to_string(r.bolts) + r.letter + " load " +
                             std::to_string(load));
                const auto g = State(code.c_str(), r.bolts, r.letter, load);
                const std::string store =
                    "Frm_tarvik_bolter_" + std::to_string(r.type) + (load > 0 ? "_trykk" : "_strekk");
                EXPECT_EQ(Text(SpacingFigure(*g)), store + "/" + r.picture);
            }
        }
    }
}

TEST(FigureSelection, EquationFiguresByBoxName) {
    const char* names[] = {"Pic_r_a",
                           "Pic_r_b",
                           "Pic_r_c",
                           "Pic_r_d",
                           "Pic_r_e",
                           "Pic_r_f",
                           "Pic_r_g",
                           "Pic_r_h",
                           "Pic_r_j",
                           "Pic_r_k",
                           "pic_eff_bolts",
                           "Pic_tverr_brudd",
                           "Pic_tverr_brudd_fig"};
    // The count catches a figure that is added to the list without being named here; the loop
    // below catches a name that can no longer be looked up.
    ASSERT_EQ(EquationFigures().size(), std::size(names));
    for (const char* name : names) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Text(EquationFigure(name)), std::string("Frm_tarvik_likninger/") + name);
    }
    EXPECT_FALSE(EquationFigure("Pic_r_i")); // there is no mode (i)
    EXPECT_FALSE(EquationFigure("pic_r_a")); // names are compared exactly
}

} // namespace
} // namespace varnok
