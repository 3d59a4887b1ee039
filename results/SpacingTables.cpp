/*
 * Draws the bolt and connector distance tables of a layout by running a list of row writers taken
 * from a constant table. WriteSpacingTables clears both surfaces and passes on to
 * WriteSpacingText, which picks the entry at the layout index and calls its writers in order.
 * Driver and writers share one line counter: a writer moves it over the lines it prints, and the
 * driver steps it on between two writers. The entries must stand in the order of kLayouts, because
 * one index serves both; static assertions check that order and the writers' names while
 * compiling.
 */
#include "SpacingTables.h"

#include "Layouts.h"
#include "NorwegianEnglish.h"

#include <array>
#include <string_view>

namespace varnok {

namespace {

// The rows whose rule is not applicable for small angles between the members; the note stands
// in the bolt table only, low in the picture, whatever the length of the table.
enum class SmallAngleNote { None, A2, A2A3, B2, B2B3 };

// Indexed by SmallAngleNote.
constexpr NorwegianEnglish kNotes[] = {
    {"", ""},
    {"Note: Verdien av a2 gjelder ikke for små vinkler ", " Note:  a2 is not applicable for small angles"},
    {"Note: Verdien av a2,a3 gjelder ikke for små vinkler ",
     " Note:  a2,a3 is not applicable for small angles"},
    {"Note: Verdien av b2 gjelder ikke for små vinkler ", " Note:  b2 is not applicable for small angles"},
    {"Note: Verdien av b2,b3 gjelder ikke for små vinkler ",
     " Note:  b2,b3 is not applicable for small angles"},
};

// The note's place is given directly in the surface's frame and not through the line counter. At a
// pitch of 5, y = 10 corresponds to line (99 - 10) / 5 = 17.8.
constexpr float kNoteX = 1;
constexpr float kNoteY = 10;

// The number of writer slots in an entry. Layouts 1.4 and 1.6 fill all six, so their lists have no
// unnamed slot to end them and the drawing loop needs this bound as well. A layout with seven
// writers needs a larger value here, or its initialiser does not compile.
constexpr int kMaxWriters = 6;

// One call of a row writer in a driver, under the writer's name. A writer that several drivers
// call exists once, and its name carries the layout key of one of its users.
struct WriterCall {
    // The drawing loop reads the name too: an empty one ends the list, so a writer without a name
    // is not drawn, and neither is any writer after it.
    std::string_view name;
    RowWriter writer;
};

// One layout's table: its driver, its pitch, its row writers in calling order, and where its
// note stands.
struct TableLayout {
    // Read only by the compile-time check NamesAgree; drawing finds its entry by index and never
    // looks at this name.
    std::string_view driver;
    // Compared as whole text with the label in kLayouts, so the trailing blank of a label such as
    // "1.1. " counts.
    std::string_view label; // as in kLayouts
    float pitch;
    // Slots left out of an initialiser get an empty name by default. The used ones must fill the
    // array from the front without a hole, since the first empty name stops the drawing. The first
    // writer has to be member A's leading rows with their sum, because that shape alone puts a1 on
    // the top line.
    std::array<WriterCall, kMaxWriters> writers; // in calling order, unused ones unnamed
    SmallAngleNote note = SmallAngleNote::None;
    // Counted from 1, so the default 0 matches no writer. An entry that sets a note must also set
    // this to a number between 1 and its count of writers, or the note is not printed.
    int noteAfter = 0; // the note is printed after this many writers
    // Lines between the first writer and the second. Layout 1.1's first writer leaves the counter
    // on its sum line rather than past it, so that driver steps two lines.
    float stepAfterFirst = 1;
};

using N = SmallAngleNote;
constexpr Member A = Member::A;
constexpr Member B = Member::B;
using enum SumLine;

// Rule gaps: 1 line in the truss layouts 1.1 to 1.4, 0.6 and 0.4 in 1.6, 0.6 in every other type.
// Type 2's tables end with a single row and no rule.
// clang-format off
constexpr std::array<TableLayout, 35> kTables = {{
    {"WriteSpacingText_1_1", "1.1. ", 5.3f, {{
        {"WriteRowsA1ToA2AndSum_1_1", RowsAndSum(A, 2, TopChord, false)},
        {"WriteRowA3AndRule_1_1",     RowAndRule(A, 3, 1)},
        {"WriteRowsB1ToB2AndSum_1_1", RowsAndSum(B, 2, BottomChord)},
        {"WriteRowB3AndRule_1_1",     RowAndRule(B, 3, 1)},
    }}, N::None, 0, 2},
    {"WriteSpacingText_1_2_a", "1.2.a", 5, {{
        {"WriteRowsA1ToA3AndSum_1_2_a", RowsAndSum(A, 3, TopChord)},
        {"WriteRowA4AndRule_1_2_a",     RowAndRule(A, 4, 1)},
        {"WriteRowsB1ToB2AndSum_1_1",   RowsAndSum(B, 2, BottomChord)},
        {"WriteRowB3AndRule_1_2_a",     RowAndRule(B, 3, 1)},
        {"WriteRowB4AndRule_1_2_a",     RowAndRule(B, 4, 1)},
    }}, N::A2, 2},
    {"WriteSpacingText_1_2_b", "1.2.b", 5.3f, {{
        {"WriteRowsA1ToA2AndSum_1_2_b", RowsAndSum(A, 2, TopChord)},
        {"WriteRowA3AndRule_1_2_b",     RowAndRule(A, 3, 1)},
        {"WriteRowA4AndRule_1_2_b",     RowAndRule(A, 4, 1)},
        {"WriteRowsB1ToB3AndSum_1_2_b", RowsAndSum(B, 3, BottomChord)},
        {"WriteRowB4AndRule_1_2_b",     RowAndRule(B, 4, 1)},
    }}, N::B2, 4},
    {"WriteSpacingText_1_3_a", "1.3.a", 5, {{
        {"WriteRowsA1ToA4AndSum_1_3_a", RowsAndSum(A, 4, TopChord)},
        {"WriteRowA5AndRule_1_3_a",     RowAndRule(A, 5, 1)},
        {"WriteRowsB1ToB2AndSum_1_1",   RowsAndSum(B, 2, BottomChord)},
        {"WriteRowsB3B4AndRule_1_3_a",  TwoRowsAndRule(B, 3, 1)},
        {"WriteRowB5AndRule_1_3_a",     RowAndRule(B, 5, 1)},
    }}, N::A2A3, 1},
    {"WriteSpacingText_1_3_b", "1.3.b", 5, {{
        {"WriteRowsA1ToA2AndSum_1_2_b", RowsAndSum(A, 2, TopChord)},
        {"WriteRowsA3A4AndRule_1_3_b",  TwoRowsAndRule(A, 3, 1)},
        {"WriteRowA5AndRule_1_3_b",     RowAndRule(A, 5, 1)},
        {"WriteRowsB1ToB4AndSum_3_3_a", RowsAndSum(B, 4, BottomChord)},
        {"WriteRowB5AndRule_1_3_b",     RowAndRule(B, 5, 1)},
    }}, N::B2B3, 4},
    {"WriteSpacingText_1_4", "1.4. ", 5, {{
        {"WriteRowsA1ToA3AndSum_1_2_a", RowsAndSum(A, 3, TopChord)},
        {"WriteRowA4AndRule_1_4",       RowAndRule(A, 4, 1)},
        {"WriteRowA5AndRule_1_4",       RowAndRule(A, 5, 1)},
        {"WriteRowsB1ToB3AndSum_1_2_b", RowsAndSum(B, 3, BottomChord)},
        {"WriteRowB4AndRule_1_4",       RowAndRule(B, 4, 1)},
        {"WriteRowB5AndRule_1_4",       RowAndRule(B, 5, 1)},
    }}},
    {"WriteSpacingText_1_6", "1.6. ", 5, {{
        {"WriteRowsA1ToA4AndSum_1_6",   RowsAndSum(A, 4, TopChord)},
        {"WriteRowA5AndRule_1_6",       RowAndRule(A, 5, 0.6f)},
        {"WriteRowA6AndRule_1_6",       RowAndRule(A, 6, 0.4f)},
        {"WriteRowsB1ToB3AndSum_1_2_b", RowsAndSum(B, 3, BottomChord)},
        {"WriteRowsB4B5AndRule_1_6",    TwoRowsAndRule(B, 4, 0.4f)},
        {"WriteRowB6AndRule_1_6",       RowAndRule(B, 6, 0.6f)},
    }}},

    {"WriteSpacingText_2_1", "2.1. ", 5, {{
        {"WriteRowsA1ToA2AndSum_5_3_a", RowsAndSum(A, 2, Beam)},
        {"WriteRowsB1ToB2AndSum_5_3_b", RowsAndSum(B, 2, Column)},
        {"WriteRowB3_2_1",              SingleRow(B, 3)},
    }}},
    {"WriteSpacingText_2_2", "2.2. ", 5, {{
        {"WriteRowsA1ToA3AndSum_2_2",   RowsAndSum(A, 3, Beam)},
        {"WriteRowsB1ToB2AndSum_5_3_b", RowsAndSum(B, 2, Column)},
        {"WriteRowB3AndRule_2_2",       RowAndRule(B, 3, 0.6f)},
        {"WriteRowB4_2_2",              SingleRow(B, 4)},
    }}, N::A2, 1},
    {"WriteSpacingText_2_3", "2.3. ", 5, {{
        {"WriteRowsA1ToA4AndSum_2_3",   RowsAndSum(A, 4, Beam)},
        {"WriteRowsB1ToB2AndSum_5_3_b", RowsAndSum(B, 2, Column)},
        {"WriteRowsB3B4AndRule_2_3",    TwoRowsAndRule(B, 3, 0.6f)},
        {"WriteRowB5_2_3",              SingleRow(B, 5)},
    }}, N::A2A3, 1},
    {"WriteSpacingText_2_4", "2.4. ", 5, {{
        {"WriteRowsA1ToA3AndSum_2_2",   RowsAndSum(A, 3, Beam)},
        {"WriteRowA4AndRule_2_4",       RowAndRule(A, 4, 0.6f)},
        {"WriteRowsB1ToB3AndSum_5_2_a", RowsAndSum(B, 3, Column)},
        {"WriteRowB4AndRule_2_4",       RowAndRule(B, 4, 0.6f)},
        {"WriteRowB5_2_3",              SingleRow(B, 5)},
    }}},
    {"WriteSpacingText_2_6", "2.6. ", 5, {{
        {"WriteRowsA1ToA4AndSum_5_6_b", RowsAndSum(A, 4, Beam)},
        {"WriteRowA5AndRule_2_6",       RowAndRule(A, 5, 0.6f)},
        {"WriteRowsB1ToB3AndSum_5_2_a", RowsAndSum(B, 3, Column)},
        {"WriteRowsB4B5AndRule_2_6",    TwoRowsAndRule(B, 4, 0.6f)},
        {"WriteRowB6_2_6",              SingleRow(B, 6)},
    }}},

    {"WriteSpacingText_3_1", "3.1. ", 5.3f, {{
        {"WriteRowsA1ToA2AndSum_3_1", RowsAndSum(A, 2, TopChord)},
        {"WriteRowsB1ToB2AndSum_1_1", RowsAndSum(B, 2, BottomChord)},
        {"WriteRowB3AndRule_3_1",     RowAndRule(B, 3, 0.6f)},
    }}},
    {"WriteSpacingText_3_2_a", "3.2.a", 5, {{
        {"WriteRowsA1ToA2AndSum_3_1",   RowsAndSum(A, 2, TopChord)},
        {"WriteRowA3AndRule_3_2_a",     RowAndRule(A, 3, 0.6f)},
        {"WriteRowsB1ToB3AndSum_1_2_b", RowsAndSum(B, 3, BottomChord)},
        {"WriteRowB4AndRule_3_2_a",     RowAndRule(B, 4, 0.6f)},
    }}, N::B2, 3},
    {"WriteSpacingText_3_2_b", "3.2.b", 5, {{
        {"WriteRowsA1ToA3AndSum_3_2_b", RowsAndSum(A, 3, TopChord)},
        {"WriteRowsB1ToB2AndSum_1_1",   RowsAndSum(B, 2, BottomChord)},
        {"WriteRowB3AndRule_3_2_b",     RowAndRule(B, 3, 0.6f)},
        {"WriteRowB4AndRule_3_2_b",     RowAndRule(B, 4, 0.6f)},
    }}, N::A2, 1},
    {"WriteSpacingText_3_3_a", "3.3.a", 5, {{
        {"WriteRowsA1ToA2AndSum_3_1",   RowsAndSum(A, 2, TopChord)},
        {"WriteRowsA3A4AndRule_3_3_a",  TwoRowsAndRule(A, 3, 0.6f)},
        {"WriteRowsB1ToB4AndSum_3_3_a", RowsAndSum(B, 4, BottomChord)},
        {"WriteRowB5AndRule_3_3_a",     RowAndRule(B, 5, 0.6f)},
    }}, N::B2B3, 3},
    {"WriteSpacingText_3_3_b", "3.3.b", 5, {{
        {"WriteRowsA1ToA4AndSum_1_6",  RowsAndSum(A, 4, TopChord)},
        {"WriteRowsB1ToB2AndSum_1_1",  RowsAndSum(B, 2, BottomChord)},
        {"WriteRowsB3B4AndRule_3_3_b", TwoRowsAndRule(B, 3, 0.6f)},
        {"WriteRowB5AndRule_3_3_b",    RowAndRule(B, 5, 0.6f)},
    }}, N::A2A3, 1},
    {"WriteSpacingText_3_4", "3.4. ", 5, {{
        {"WriteRowsA1ToA3AndSum_3_2_b", RowsAndSum(A, 3, TopChord)},
        {"WriteRowA4AndRule_3_4",       RowAndRule(A, 4, 0.6f)},
        {"WriteRowsB1ToB3AndSum_1_2_b", RowsAndSum(B, 3, BottomChord)},
        {"WriteRowB4AndRule_3_4",       RowAndRule(B, 4, 0.6f)},
        {"WriteRowB5AndRule_3_4",       RowAndRule(B, 5, 0.6f)},
    }}},
    {"WriteSpacingText_3_6", "3.6. ", 5, {{
        {"WriteRowsA1ToA4AndSum_1_6",   RowsAndSum(A, 4, TopChord)},
        {"WriteRowA5AndRule_3_6",       RowAndRule(A, 5, 0.6f)},
        {"WriteRowsB1ToB3AndSum_1_2_b", RowsAndSum(B, 3, BottomChord)},
        {"WriteRowsB4B5AndRule_3_6",    TwoRowsAndRule(B, 4, 0.6f)},
        {"WriteRowB6AndRule_3_6",       RowAndRule(B, 6, 0.6f)},
    }}},

    {"WriteSpacingText_4_1", "4.1. ", 5, {{
        {"WriteRowsA1ToA2AndSum_5_3_a", RowsAndSum(A, 2, Beam)},
        {"WriteRowA3AndRule_4_1",       RowAndRule(A, 3, 0.6f)},
        {"WriteRowsB1ToB2AndSum_5_3_b", RowsAndSum(B, 2, Column)},
        {"WriteRowB3AndRule_4_1",       RowAndRule(B, 3, 0.6f)},
    }}},
    {"WriteSpacingText_4_2_a", "4.2.a", 5, {{
        {"WriteRowsA1ToA2AndSum_5_3_a", RowsAndSum(A, 2, Beam)},
        {"WriteRowA3AndRule_4_2_a",     RowAndRule(A, 3, 0.6f)},
        {"WriteRowsB1ToB3AndSum_5_2_a", RowsAndSum(B, 3, Column)},
        {"WriteRowB4AndRule_4_2_a",     RowAndRule(B, 4, 0.6f)},
    }}},
    {"WriteSpacingText_4_2_b", "4.2.b", 5, {{
        {"WriteRowsA1ToA3AndSum_2_2",   RowsAndSum(A, 3, Beam)},
        {"WriteRowA4AndRule_4_2_b",     RowAndRule(A, 4, 0.6f)},
        {"WriteRowsB1ToB2AndSum_5_3_b", RowsAndSum(B, 2, Column)},
        {"WriteRowB3AndRule_4_2_b",     RowAndRule(B, 3, 0.6f)},
    }}},
    {"WriteSpacingText_4_3_a", "4.3.a", 5, {{
        {"WriteRowsA1ToA2AndSum_5_3_a", RowsAndSum(A, 2, Beam)},
        {"WriteRowA3AndRule_4_3_a",     RowAndRule(A, 3, 0.6f)},
        {"WriteRowsB1ToB4AndSum_4_3_a", RowsAndSum(B, 4, Column)},
        {"WriteRowB5AndRule_4_3_a",     RowAndRule(B, 5, 0.6f)},
    }}},
    {"WriteSpacingText_4_3_b", "4.3.b", 5, {{
        {"WriteRowsA1ToA4AndSum_5_6_b", RowsAndSum(A, 4, Beam)},
        {"WriteRowA5AndRule_4_3_b",     RowAndRule(A, 5, 0.6f)},
        {"WriteRowsB1ToB2AndSum_5_3_b", RowsAndSum(B, 2, Column)},
        {"WriteRowB3AndRule_4_3_b",     RowAndRule(B, 3, 0.6f)},
    }}},
    {"WriteSpacingText_4_4", "4.4. ", 5, {{
        {"WriteRowsA1ToA3AndSum_2_2",   RowsAndSum(A, 3, Beam)},
        {"WriteRowA4AndRule_4_4",       RowAndRule(A, 4, 0.6f)},
        {"WriteRowsB1ToB3AndSum_5_2_a", RowsAndSum(B, 3, Column)},
        {"WriteRowB4AndRule_4_4",       RowAndRule(B, 4, 0.6f)},
    }}},
    {"WriteSpacingText_4_6_a", "4.6.a", 5, {{
        {"WriteRowsA1ToA3AndSum_2_2",   RowsAndSum(A, 3, Beam)},
        {"WriteRowA4AndRule_4_6_a",     RowAndRule(A, 4, 0.6f)},
        {"WriteRowsB1ToB4AndSum_4_3_a", RowsAndSum(B, 4, Column)},
        {"WriteRowB5AndRule_4_6_a",     RowAndRule(B, 5, 0.6f)},
    }}},
    {"WriteSpacingText_4_6_b", "4.6.b", 5, {{
        {"WriteRowsA1ToA4AndSum_5_6_b", RowsAndSum(A, 4, Beam)},
        {"WriteRowA5AndRule_4_6_b",     RowAndRule(A, 5, 0.6f)},
        {"WriteRowsB1ToB3AndSum_5_2_a", RowsAndSum(B, 3, Column)},
        {"WriteRowB4AndRule_4_6_b",     RowAndRule(B, 4, 0.6f)},
    }}},

    {"WriteSpacingText_5_1", "5.1. ", 5, {{
        {"WriteRowsA1ToA2AndSum_5_3_a", RowsAndSum(A, 2, Beam)},
        {"WriteRowA3AndRule_5_1",       RowAndRule(A, 3, 0.6f)},
        {"WriteRowsB1ToB2AndSum_5_3_b", RowsAndSum(B, 2, Column)},
        {"WriteRowB3AndRule_5_1",       RowAndRule(B, 3, 0.6f)},
    }}},
    {"WriteSpacingText_5_2_a", "5.2.a", 5, {{
        {"WriteRowsA1ToA2AndSum_5_3_a", RowsAndSum(A, 2, Beam)},
        {"WriteRowA3AndRule_5_2_a",     RowAndRule(A, 3, 0.6f)},
        {"WriteRowsB1ToB3AndSum_5_2_a", RowsAndSum(B, 3, Column)},
        {"WriteRowB4AndRule_5_2_a",     RowAndRule(B, 4, 0.6f)},
    }}},
    {"WriteSpacingText_5_2_b", "5.2.b", 5, {{
        {"WriteRowsA1ToA3AndSum_2_2",   RowsAndSum(A, 3, Beam)},
        {"WriteRowA4AndRule_5_2_b",     RowAndRule(A, 4, 0.6f)},
        {"WriteRowsB1ToB2AndSum_5_3_b", RowsAndSum(B, 2, Column)},
        {"WriteRowB3AndRule_5_2_b",     RowAndRule(B, 3, 0.6f)},
    }}},
    {"WriteSpacingText_5_3_a", "5.3.a", 5, {{
        {"WriteRowsA1ToA2AndSum_5_3_a", RowsAndSum(A, 2, Beam)},
        {"WriteRowA3AndRule_5_3_a",     RowAndRule(A, 3, 0.6f)},
        {"WriteRowsB1ToB4AndSum_4_3_a", RowsAndSum(B, 4, Column)},
        {"WriteRowB5AndRule_5_3_a",     RowAndRule(B, 5, 0.6f)},
    }}},
    {"WriteSpacingText_5_3_b", "5.3.b", 5, {{
        {"WriteRowsA1ToA4AndSum_5_6_b", RowsAndSum(A, 4, Beam)},
        {"WriteRowA5AndRule_5_3_b",     RowAndRule(A, 5, 0.6f)},
        {"WriteRowsB1ToB2AndSum_5_3_b", RowsAndSum(B, 2, Column)},
        {"WriteRowB3AndRule_5_3_b",     RowAndRule(B, 3, 0.6f)},
    }}},
    {"WriteSpacingText_5_4", "5.4. ", 5, {{
        {"WriteRowsA1ToA3AndSum_2_2",   RowsAndSum(A, 3, Beam)},
        {"WriteRowA4AndRule_5_4",       RowAndRule(A, 4, 0.6f)},
        {"WriteRowsB1ToB3AndSum_5_2_a", RowsAndSum(B, 3, Column)},
        {"WriteRowB4AndRule_5_4",       RowAndRule(B, 4, 0.6f)},
    }}},
    {"WriteSpacingText_5_6_a", "5.6.a", 5, {{
        {"WriteRowsA1ToA3AndSum_2_2",   RowsAndSum(A, 3, Beam)},
        {"WriteRowA4AndRule_5_6_a",     RowAndRule(A, 4, 0.6f)},
        {"WriteRowsB1ToB4AndSum_4_3_a", RowsAndSum(B, 4, Column)},
        {"WriteRowB5AndRule_5_6_a",     RowAndRule(B, 5, 0.6f)},
    }}},
    {"WriteSpacingText_5_6_b", "5.6.b", 5, {{
        {"WriteRowsA1ToA4AndSum_5_6_b", RowsAndSum(A, 4, Beam)},
        {"WriteRowA5AndRule_5_6_b",     RowAndRule(A, 5, 0.6f)},
        {"WriteRowsB1ToB3AndSum_5_2_a", RowsAndSum(B, 3, Column)},
        {"WriteRowB4AndRule_5_6_b",     RowAndRule(B, 4, 0.6f)},
    }}},
}};
// clang-format on

constexpr bool TablesFollowLayouts() {
    // Compares entry i with layout i by label and gives up at the first difference. It runs over
    // the entries of kTables, so it is that array's size which sets how many labels are compared.
    for (std::size_t i = 0; i < kTables.size(); ++i)
        if (kTables[i].label != kLayouts[i].label) return false;
    return true;
}
// The layout index selects an entry in kLayouts and in this table alike. An entry moved or
// inserted in just one of them would draw the rows of another layout under the right figure, so a
// mismatch stops the build.
static_assert(TablesFollowLayouts(), "one table per layout, in the order of kLayouts");

// Each driver carries its layout's key, and a writer's name stands for one writer wherever it is
// called.
constexpr bool NamesAgree() {
    // Two rules are checked for each entry: its driver name must fit its label, and its writers
    // must agree with all writers of the same name. The second check works in one direction only.
    // Two names may stand for equal writers, as WriteRowA3AndRule_1_1 and WriteRowA3AndRule_1_2_b
    // do, both being RowAndRule(A, 3, 1).
    for (std::size_t i = 0; i < kTables.size(); ++i) {
        if (!RoutineNamesLayout(kTables[i].driver, "WriteSpacingText_", kTables[i].label)) return false;
        // The inner loops visit the entry itself as well, so a name repeated within one list is
        // compared too. Writers are equal only when all their fields are:
        // WriteRowsA1ToA2AndSum_1_1 and WriteRowsA1ToA2AndSum_1_2_b differ in nothing but
        // stepPastSum and therefore need two names.
        for (const TableLayout& other : kTables)
            for (const WriterCall& x : kTables[i].writers)
                for (const WriterCall& y : other.writers)
                    if (!x.name.empty() && x.name == y.name && !(x.writer == y.writer)) return false;
    }
    return true;
}
// Changing a shared writer means changing it in every entry that names it. To give one layout a
// different gap, for instance, enter a new name there; altering the arguments of a name that other
// layouts also use fails here.
static_assert(NamesAgree(), "a driver misses its layout's key, or one writer name stands for two writers");

// The enumerator's value is the index into kNotes, so a new kind of note needs its pair of texts
// at the same position there. The text is printed in whatever font and colour the bolt surface has
// at the moment of the call.
void PrintNote(const GlobalParameter& g, SmallAngleNote note, DrawingSurface& bolts) {
    PrintAt(bolts, kNoteX, kNoteY, InLanguage(EnglishElseNorwegian(g.LanguageCode), kNotes[static_cast<int>(note)]));
}

} // namespace

// Both tables are filled in one pass, as each writer prints to the two surfaces at the same
// heights. Layout 2.1 at pitch 5 runs like this: a1 at 99, a2 at 94, the sum at 89 and its rule at
// 84, which leaves the counter at 3. The step to 4 puts b1 at 79, b2 at 74, the sum at 69 and the
// rule at 64; the step from 7 to 8 puts b3 at 59.
void WriteSpacingText(const GlobalParameter& g, int layoutIndex, DrawingSurface& bolts,
                      DrawingSurface& connectors, char decimalSeparator) {
    // An index outside the table, such as the -1 that means no layout, returns before anything is
    // cleared or drawn, so the surfaces keep what they showed.
    if (layoutIndex < 0 || layoutIndex >= static_cast<int>(kTables.size())) return;
    const TableLayout& t = kTables[layoutIndex];
    // Only the bolt surface is cleared here. A caller that wants the connector table on an empty
    // surface clears that one first, as WriteSpacingTables does.
    bolts.Cls();

    float line = 1;
    const float pitch = t.pitch;
    // The bound is tested before the name is read: after six writers i is 6, and there is no slot
    // 6 to look at.
    for (int i = 0; i < kMaxWriters && !t.writers[i].name.empty(); ++i) {
        if (i == 1)
            line += t.stepAfterFirst;
        else if (i > 1)
            line += 1;
        t.writers[i].writer(g, bolts, connectors, line, pitch, decimalSeparator);
        // Here i + 1 is the number of writers that have run; for layout 1.2.a the note follows the
        // second one, the row of a4. The moment affects only the order of output, as the note's
        // position is fixed. It comes out black and not bold, because the sum line before it
        // restores both.
        if (t.note != SmallAngleNote::None && i + 1 == t.noteAfter) PrintNote(g, t.note, bolts);
    }
}

// Redraws both tables together for one layout. The surfaces are cleared before the index is
// examined, so an index without a layout leaves two empty tables and not the distances of the
// layout shown before.
void WriteSpacingTables(const GlobalParameter& g, int layoutIndex, DrawingSurface& bolts,
                        DrawingSurface& connectors, char decimalSeparator) {
    bolts.Cls();
    connectors.Cls();
    WriteSpacingText(g, layoutIndex, bolts, connectors, decimalSeparator);
}

} // namespace varnok
