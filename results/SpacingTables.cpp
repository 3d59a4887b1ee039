#include "SpacingTables.h"

#include "Layouts.h"

#include <array>
#include <string_view>

namespace varnok {

namespace {

// The rows whose rule is not applicable for small angles between the members; the note stands
// in the bolt table only, low in the picture, whatever the length of the table.
enum class SmallAngleNote { None, A2, A2A3, B2, B2B3 };

struct NoteText {
    std::string_view english;
    std::string_view norwegian;
};

// Indexed by SmallAngleNote.
constexpr NoteText kNotes[] = {
    {"", ""},
    {" Note:  a2 is not applicable for small angles", "Note: Verdien av a2 gjelder ikke for små vinkler "},
    {" Note:  a2,a3 is not applicable for small angles",
     "Note: Verdien av a2,a3 gjelder ikke for små vinkler "},
    {" Note:  b2 is not applicable for small angles", "Note: Verdien av b2 gjelder ikke for små vinkler "},
    {" Note:  b2,b3 is not applicable for small angles",
     "Note: Verdien av b2,b3 gjelder ikke for små vinkler "},
};

constexpr float kNoteX = 1;
constexpr float kNoteY = 10;

constexpr int kMaxWriters = 6;

// One layout's table: its pitch, its row writers in calling order, and where its note stands.
struct TableLayout {
    std::string_view label; // as in kLayouts
    float pitch;
    std::array<const RowWriter*, kMaxWriters> writers; // in calling order, unused ones null
    SmallAngleNote note = SmallAngleNote::None;
    int noteAfter = 0; // the note is printed after this many writers
    // Lines between the first writer and the second. Layout 1.1's first writer leaves the counter
    // on its sum line rather than past it, so that driver steps two lines.
    float stepAfterFirst = 1;
};

using N = SmallAngleNote;

// clang-format off
constexpr std::array<TableLayout, 35> kTables = {{
    {"1.1. ", 5.3f, {&WriteRowsA1ToA2AndSum_1_1, &WriteRowA3AndRule_1_1, &WriteRowsB1ToB2AndSum_1_1,
                     &WriteRowB3AndRule_1_1}, N::None, 0, 2},
    {"1.2.a", 5, {&WriteRowsA1ToA3AndSum_1_2_a, &WriteRowA4AndRule_1_2_a, &WriteRowsB1ToB2AndSum_1_1,
                  &WriteRowB3AndRule_1_2_a, &WriteRowB4AndRule_1_2_a}, N::A2, 2},
    {"1.2.b", 5.3f, {&WriteRowsA1ToA2AndSum_1_2_b, &WriteRowA3AndRule_1_2_b, &WriteRowA4AndRule_1_2_b,
                     &WriteRowsB1ToB3AndSum_1_2_b, &WriteRowB4AndRule_1_2_b}, N::B2, 4},
    {"1.3.a", 5, {&WriteRowsA1ToA4AndSum_1_3_a, &WriteRowA5AndRule_1_3_a, &WriteRowsB1ToB2AndSum_1_1,
                  &WriteRowsB3B4AndRule_1_3_a, &WriteRowB5AndRule_1_3_a}, N::A2A3, 1},
    {"1.3.b", 5, {&WriteRowsA1ToA2AndSum_1_2_b, &WriteRowsA3A4AndRule_1_3_b, &WriteRowA5AndRule_1_3_b,
                  &WriteRowsB1ToB4AndSum_3_3_a, &WriteRowB5AndRule_1_3_b}, N::B2B3, 4},
    {"1.4. ", 5, {&WriteRowsA1ToA3AndSum_1_2_a, &WriteRowA4AndRule_1_4, &WriteRowA5AndRule_1_4,
                  &WriteRowsB1ToB3AndSum_1_2_b, &WriteRowB4AndRule_1_4, &WriteRowB5AndRule_1_4}},
    {"1.6. ", 5, {&WriteRowsA1ToA4AndSum_1_6, &WriteRowA5AndRule_1_6, &WriteRowA6AndRule_1_6,
                  &WriteRowsB1ToB3AndSum_1_2_b, &WriteRowsB4B5AndRule_1_6, &WriteRowB6AndRule_1_6}},

    {"2.1. ", 5, {&WriteRowsA1ToA2AndSum_5_3_a, &WriteRowsB1ToB2AndSum_5_3_b, &WriteRowB3_2_1}},
    {"2.2. ", 5, {&WriteRowsA1ToA3AndSum_2_2, &WriteRowsB1ToB2AndSum_5_3_b, &WriteRowB3AndRule_2_2,
                  &WriteRowB4_2_2}, N::A2, 1},
    {"2.3. ", 5, {&WriteRowsA1ToA4AndSum_2_3, &WriteRowsB1ToB2AndSum_5_3_b, &WriteRowsB3B4AndRule_2_3,
                  &WriteRowB5_2_3}, N::A2A3, 1},
    {"2.4. ", 5, {&WriteRowsA1ToA3AndSum_2_2, &WriteRowA4AndRule_2_4, &WriteRowsB1ToB3AndSum_5_2_a,
                  &WriteRowB4AndRule_2_4, &WriteRowB5_2_3}},
    {"2.6. ", 5, {&WriteRowsA1ToA4AndSum_5_6_b, &WriteRowA5AndRule_2_6, &WriteRowsB1ToB3AndSum_5_2_a,
                  &WriteRowsB4B5AndRule_2_6, &WriteRowB6_2_6}},

    {"3.1. ", 5.3f, {&WriteRowsA1ToA2AndSum_3_1, &WriteRowsB1ToB2AndSum_1_1, &WriteRowB3AndRule_3_1}},
    {"3.2.a", 5, {&WriteRowsA1ToA2AndSum_3_1, &WriteRowA3AndRule_3_2_a, &WriteRowsB1ToB3AndSum_1_2_b,
                  &WriteRowB4AndRule_3_2_a}, N::B2, 3},
    {"3.2.b", 5, {&WriteRowsA1ToA3AndSum_3_2_b, &WriteRowsB1ToB2AndSum_1_1, &WriteRowB3AndRule_3_2_b,
                  &WriteRowB4AndRule_3_2_b}, N::A2, 1},
    {"3.3.a", 5, {&WriteRowsA1ToA2AndSum_3_1, &WriteRowsA3A4AndRule_3_3_a, &WriteRowsB1ToB4AndSum_3_3_a,
                  &WriteRowB5AndRule_3_3_a}, N::B2B3, 3},
    {"3.3.b", 5, {&WriteRowsA1ToA4AndSum_1_6, &WriteRowsB1ToB2AndSum_1_1, &WriteRowsB3B4AndRule_3_3_b,
                  &WriteRowB5AndRule_3_3_b}, N::A2A3, 1},
    {"3.4. ", 5, {&WriteRowsA1ToA3AndSum_3_2_b, &WriteRowA4AndRule_3_4, &WriteRowsB1ToB3AndSum_1_2_b,
                  &WriteRowB4AndRule_3_4, &WriteRowB5AndRule_3_4}},
    {"3.6. ", 5, {&WriteRowsA1ToA4AndSum_1_6, &WriteRowA5AndRule_3_6, &WriteRowsB1ToB3AndSum_1_2_b,
                  &WriteRowsB4B5AndRule_3_6, &WriteRowB6AndRule_3_6}},

    {"4.1. ", 5, {&WriteRowsA1ToA2AndSum_5_3_a, &WriteRowA3AndRule_4_1, &WriteRowsB1ToB2AndSum_5_3_b,
                  &WriteRowB3AndRule_4_1}},
    {"4.2.a", 5, {&WriteRowsA1ToA2AndSum_5_3_a, &WriteRowA3AndRule_4_2_a, &WriteRowsB1ToB3AndSum_5_2_a,
                  &WriteRowB4AndRule_4_2_a}},
    {"4.2.b", 5, {&WriteRowsA1ToA3AndSum_2_2, &WriteRowA4AndRule_4_2_b, &WriteRowsB1ToB2AndSum_5_3_b,
                  &WriteRowB3AndRule_4_2_b}},
    {"4.3.a", 5, {&WriteRowsA1ToA2AndSum_5_3_a, &WriteRowA3AndRule_4_3_a, &WriteRowsB1ToB4AndSum_4_3_a,
                  &WriteRowB5AndRule_4_3_a}},
    {"4.3.b", 5, {&WriteRowsA1ToA4AndSum_5_6_b, &WriteRowA5AndRule_4_3_b, &WriteRowsB1ToB2AndSum_5_3_b,
                  &WriteRowB3AndRule_4_3_b}},
    {"4.4. ", 5, {&WriteRowsA1ToA3AndSum_2_2, &WriteRowA4AndRule_4_4, &WriteRowsB1ToB3AndSum_5_2_a,
                  &WriteRowB4AndRule_4_4}},
    {"4.6.a", 5, {&WriteRowsA1ToA3AndSum_2_2, &WriteRowA4AndRule_4_6_a, &WriteRowsB1ToB4AndSum_4_3_a,
                  &WriteRowB5AndRule_4_6_a}},
    {"4.6.b", 5, {&WriteRowsA1ToA4AndSum_5_6_b, &WriteRowA5AndRule_4_6_b, &WriteRowsB1ToB3AndSum_5_2_a,
                  &WriteRowB4AndRule_4_6_b}},

    {"5.1. ", 5, {&WriteRowsA1ToA2AndSum_5_3_a, &WriteRowA3AndRule_5_1, &WriteRowsB1ToB2AndSum_5_3_b,
                  &WriteRowB3AndRule_5_1}},
    {"5.2.a", 5, {&WriteRowsA1ToA2AndSum_5_3_a, &WriteRowA3AndRule_5_2_a, &WriteRowsB1ToB3AndSum_5_2_a,
                  &WriteRowB4AndRule_5_2_a}},
    {"5.2.b", 5, {&WriteRowsA1ToA3AndSum_2_2, &WriteRowA4AndRule_5_2_b, &WriteRowsB1ToB2AndSum_5_3_b,
                  &WriteRowB3AndRule_5_2_b}},
    {"5.3.a", 5, {&WriteRowsA1ToA2AndSum_5_3_a, &WriteRowA3AndRule_4_3_a, &WriteRowsB1ToB4AndSum_4_3_a,
                  &WriteRowB5AndRule_5_3_a}},
    {"5.3.b", 5, {&WriteRowsA1ToA4AndSum_5_6_b, &WriteRowA5AndRule_5_3_b, &WriteRowsB1ToB2AndSum_5_3_b,
                  &WriteRowB3AndRule_5_3_b}},
    {"5.4. ", 5, {&WriteRowsA1ToA3AndSum_2_2, &WriteRowA4AndRule_5_4, &WriteRowsB1ToB3AndSum_5_2_a,
                  &WriteRowB4AndRule_5_4}},
    {"5.6.a", 5, {&WriteRowsA1ToA3AndSum_2_2, &WriteRowA4AndRule_5_6_a, &WriteRowsB1ToB4AndSum_4_3_a,
                  &WriteRowB5AndRule_5_6_a}},
    {"5.6.b", 5, {&WriteRowsA1ToA4AndSum_5_6_b, &WriteRowA5AndRule_5_6_b, &WriteRowsB1ToB3AndSum_5_2_a,
                  &WriteRowB4AndRule_5_6_b}},
}};
// clang-format on

constexpr bool TablesFollowLayouts() {
    for (std::size_t i = 0; i < kTables.size(); ++i)
        if (kTables[i].label != kLayouts[i].label) return false;
    return true;
}
static_assert(TablesFollowLayouts(), "one table per layout, in the order of kLayouts");

void PrintNote(const GlobalParameter& g, SmallAngleNote note, DrawingSurface& bolts) {
    const NoteText& text = kNotes[static_cast<int>(note)];
    bolts.SetCurrentX(kNoteX);
    bolts.SetCurrentY(kNoteY);
    bolts.Print(g.LanguageCode == "Eng" ? text.english : text.norwegian);
}

constexpr int IndexOf(std::string_view label) {
    for (std::size_t i = 0; i < kTables.size(); ++i)
        if (kTables[i].label == label) return static_cast<int>(i);
    return -1;
}

} // namespace

void WriteSpacingText(const GlobalParameter& g, int layoutIndex, DrawingSurface& bolts,
                      DrawingSurface& connectors, char decimalSeparator) {
    if (layoutIndex < 0 || layoutIndex >= static_cast<int>(kTables.size())) return;
    const TableLayout& t = kTables[layoutIndex];
    bolts.Cls();

    float line = 1;
    const float pitch = t.pitch;
    for (int i = 0; i < kMaxWriters && t.writers[i] != nullptr; ++i) {
        if (i == 1)
            line += t.stepAfterFirst;
        else if (i > 1)
            line += 1;
        (*t.writers[i])(g, bolts, connectors, line, pitch, decimalSeparator);
        if (t.note != SmallAngleNote::None && i + 1 == t.noteAfter) PrintNote(g, t.note, bolts);
    }
}

void WriteSpacingTables(const GlobalParameter& g, int layoutIndex, DrawingSurface& bolts,
                        DrawingSurface& connectors, char decimalSeparator) {
    bolts.Cls();
    connectors.Cls();
    WriteSpacingText(g, layoutIndex, bolts, connectors, decimalSeparator);
}

// The named drivers. 4.3.b and 5.3.b, and 4.6.b and 5.6.b, draw the same rows from rule procedures
// they share, each through its own table.

void WriteSpacingText_1_1(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors,
                          char decimalSeparator) {
    WriteSpacingText(g, IndexOf("1.1. "), bolts, connectors, decimalSeparator);
}

void WriteSpacingText_1_2_a(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors,
                            char decimalSeparator) {
    WriteSpacingText(g, IndexOf("1.2.a"), bolts, connectors, decimalSeparator);
}

void WriteSpacingText_1_2_b(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors,
                            char decimalSeparator) {
    WriteSpacingText(g, IndexOf("1.2.b"), bolts, connectors, decimalSeparator);
}

void WriteSpacingText_1_3_a(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors,
                            char decimalSeparator) {
    WriteSpacingText(g, IndexOf("1.3.a"), bolts, connectors, decimalSeparator);
}

void WriteSpacingText_1_3_b(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors,
                            char decimalSeparator) {
    WriteSpacingText(g, IndexOf("1.3.b"), bolts, connectors, decimalSeparator);
}

void WriteSpacingText_1_4(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors,
                          char decimalSeparator) {
    WriteSpacingText(g, IndexOf("1.4. "), bolts, connectors, decimalSeparator);
}

void WriteSpacingText_1_6(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors,
                          char decimalSeparator) {
    WriteSpacingText(g, IndexOf("1.6. "), bolts, connectors, decimalSeparator);
}

void WriteSpacingText_2_1(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors,
                          char decimalSeparator) {
    WriteSpacingText(g, IndexOf("2.1. "), bolts, connectors, decimalSeparator);
}

void WriteSpacingText_2_2(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors,
                          char decimalSeparator) {
    WriteSpacingText(g, IndexOf("2.2. "), bolts, connectors, decimalSeparator);
}

void WriteSpacingText_2_3(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors,
                          char decimalSeparator) {
    WriteSpacingText(g, IndexOf("2.3. "), bolts, connectors, decimalSeparator);
}

void WriteSpacingText_2_4(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors,
                          char decimalSeparator) {
    WriteSpacingText(g, IndexOf("2.4. "), bolts, connectors, decimalSeparator);
}

void WriteSpacingText_2_6(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors,
                          char decimalSeparator) {
    WriteSpacingText(g, IndexOf("2.6. "), bolts, connectors, decimalSeparator);
}

void WriteSpacingText_3_1(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors,
                          char decimalSeparator) {
    WriteSpacingText(g, IndexOf("3.1. "), bolts, connectors, decimalSeparator);
}

void WriteSpacingText_3_2_a(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors,
                            char decimalSeparator) {
    WriteSpacingText(g, IndexOf("3.2.a"), bolts, connectors, decimalSeparator);
}

void WriteSpacingText_3_2_b(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors,
                            char decimalSeparator) {
    WriteSpacingText(g, IndexOf("3.2.b"), bolts, connectors, decimalSeparator);
}

void WriteSpacingText_3_3_a(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors,
                            char decimalSeparator) {
    WriteSpacingText(g, IndexOf("3.3.a"), bolts, connectors, decimalSeparator);
}

void WriteSpacingText_3_3_b(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors,
                            char decimalSeparator) {
    WriteSpacingText(g, IndexOf("3.3.b"), bolts, connectors, decimalSeparator);
}

void WriteSpacingText_3_4(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors,
                          char decimalSeparator) {
    WriteSpacingText(g, IndexOf("3.4. "), bolts, connectors, decimalSeparator);
}

void WriteSpacingText_3_6(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors,
                          char decimalSeparator) {
    WriteSpacingText(g, IndexOf("3.6. "), bolts, connectors, decimalSeparator);
}

void WriteSpacingText_4_1(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors,
                          char decimalSeparator) {
    WriteSpacingText(g, IndexOf("4.1. "), bolts, connectors, decimalSeparator);
}

void WriteSpacingText_4_2_a(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors,
                            char decimalSeparator) {
    WriteSpacingText(g, IndexOf("4.2.a"), bolts, connectors, decimalSeparator);
}

void WriteSpacingText_4_2_b(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors,
                            char decimalSeparator) {
    WriteSpacingText(g, IndexOf("4.2.b"), bolts, connectors, decimalSeparator);
}

void WriteSpacingText_4_3_a(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors,
                            char decimalSeparator) {
    WriteSpacingText(g, IndexOf("4.3.a"), bolts, connectors, decimalSeparator);
}

void WriteSpacingText_4_3_b(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors,
                            char decimalSeparator) {
    WriteSpacingText(g, IndexOf("4.3.b"), bolts, connectors, decimalSeparator);
}

void WriteSpacingText_4_4(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors,
                          char decimalSeparator) {
    WriteSpacingText(g, IndexOf("4.4. "), bolts, connectors, decimalSeparator);
}

void WriteSpacingText_4_6_a(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors,
                            char decimalSeparator) {
    WriteSpacingText(g, IndexOf("4.6.a"), bolts, connectors, decimalSeparator);
}

void WriteSpacingText_4_6_b(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors,
                            char decimalSeparator) {
    WriteSpacingText(g, IndexOf("4.6.b"), bolts, connectors, decimalSeparator);
}

void WriteSpacingText_5_1(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors,
                          char decimalSeparator) {
    WriteSpacingText(g, IndexOf("5.1. "), bolts, connectors, decimalSeparator);
}

void WriteSpacingText_5_2_a(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors,
                            char decimalSeparator) {
    WriteSpacingText(g, IndexOf("5.2.a"), bolts, connectors, decimalSeparator);
}

void WriteSpacingText_5_2_b(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors,
                            char decimalSeparator) {
    WriteSpacingText(g, IndexOf("5.2.b"), bolts, connectors, decimalSeparator);
}

void WriteSpacingText_5_3_a(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors,
                            char decimalSeparator) {
    WriteSpacingText(g, IndexOf("5.3.a"), bolts, connectors, decimalSeparator);
}

void WriteSpacingText_5_3_b(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors,
                            char decimalSeparator) {
    WriteSpacingText(g, IndexOf("5.3.b"), bolts, connectors, decimalSeparator);
}

void WriteSpacingText_5_4(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors,
                          char decimalSeparator) {
    WriteSpacingText(g, IndexOf("5.4. "), bolts, connectors, decimalSeparator);
}

void WriteSpacingText_5_6_a(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors,
                            char decimalSeparator) {
    WriteSpacingText(g, IndexOf("5.6.a"), bolts, connectors, decimalSeparator);
}

void WriteSpacingText_5_6_b(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors,
                            char decimalSeparator) {
    WriteSpacingText(g, IndexOf("5.6.b"), bolts, connectors, decimalSeparator);
}

} // namespace varnok
