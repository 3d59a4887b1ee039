// The member part of the detailed sheet: for each position of the capacity formulas the name of
// the member standing there, its angle to the grain and its embedment strength as a fraction;
// then the beta block with the two thicknesses. Position 1 is the member whose values carry
// the index 1 in the formulas (the doubled side member in double shear).
#include "DetailedSheet.h"

#include "DetailedSheetText.h"
#include "DrawnText.h"
#include "Format.h"

#include <array>
#include <string>

namespace varnok {

namespace {

struct Texts {
    std::string_view norwegian;
    std::string_view english; // every code other than "Nor"
};

// The groups of connection types that share their captions and beta block; the suffix is the
// one of the routines that serve the group.
enum class TypeGroup { Type1, Type3, Types245, None };

TypeGroup GroupOf(int connectionType) {
    switch (connectionType) {
    case 1:
        return TypeGroup::Type1;
    case 3:
        return TypeGroup::Type3;
    case 2:
    case 4:
    case 5:
        return TypeGroup::Types245;
    default:
        return TypeGroup::None;
    }
}

// One row per connection code: the captions of the members at positions 1 and 2
// (DrawMember1Caption_<group>, DrawMember2Caption_<group>) and the words after t1 and t2 in the
// beta block (DrawBetaBlock_<group>). The blanks inside the texts are part of them. A code
// is found only within the group of the connection type, so a type and code that disagree draw
// no caption and no beta block.
struct MemberRow {
    std::string_view code;
    TypeGroup group;
    Texts position1;
    Texts position2;
    Texts afterT1;
    Texts afterT2;
};

constexpr Texts kTopChordSingle = {"  (Enkel overgurt)", "  (Single top chord)"};
constexpr Texts kBottomChordSingle = {"  (Enkel undergurt)", "  (Single bottom chord)"};
constexpr Texts kColumnSingle = {"  (Enkel søyle)", "  (Single column)"};
constexpr Texts kBeamSingle = {"  (Enkel bjelke)", "  (Single beam)"};

// Captions of groups _245: the column stands at position 1 except when the beam is doubled.
constexpr Texts kColumn1 = {"Søyle   :", "Column :"};
constexpr Texts kBeam2 = {"Bjelke  :", "Beam  :"};
constexpr Texts kBeam1 = {"Bjelke   :", "Beam :"};
constexpr Texts kColumn2 = {"Søyle   :", "Column  :"};

constexpr MemberRow kMemberRows[] = {
    // DrawMember1Caption_1, DrawMember2Caption_1, DrawBetaBlock_1
    {"1.1",
     TypeGroup::Type1,
     {"Overgurt     :", "Top chord    :"},
     {"Undergurt     :", "Bottom chord    :"},
     kTopChordSingle,
     kBottomChordSingle},
    {"1.2",
     TypeGroup::Type1,
     {"Overgurt     :", "Top chord    :"},
     {"Undergurt     :", "Bottom chord    :"},
     {"  (Dobbel overgurt)", "  (Double top chord)"},
     kBottomChordSingle},
    {"1.3",
     TypeGroup::Type1,
     {"Undergurt    :", "Bottom chord :"},
     {"Overgurt    :", "Top chord :"},
     {"  (Dobbel undergurt)", "  (Double bottom chord)"},
     kTopChordSingle},
    // DrawMember1Caption_245, DrawMember2Caption_245, DrawBetaBlock_245
    {"2.1", TypeGroup::Types245, kColumn1, kBeam2, kColumnSingle, kBeamSingle},
    {"4.1", TypeGroup::Types245, kColumn1, kBeam2, kColumnSingle, kBeamSingle},
    {"5.1", TypeGroup::Types245, kColumn1, kBeam2, kColumnSingle, kBeamSingle},
    {"2.2", TypeGroup::Types245, kBeam1, kColumn2, {"  (Dobbel bjelke)", "  (Double beam)"}, kColumnSingle},
    {"4.2", TypeGroup::Types245, kBeam1, kColumn2, {"  (Dobbel bjelke)", "  (Double beam)"}, kColumnSingle},
    {"5.2", TypeGroup::Types245, kBeam1, kColumn2, {"  (Dobbel bjelke)", "  (Double beam)"}, kColumnSingle},
    {"2.3", TypeGroup::Types245, kColumn1, kBeam2, {"  (Dobbel søyle)", "  (Double column)"}, kBeamSingle},
    {"4.3", TypeGroup::Types245, kColumn1, kBeam2, {"  (Dobbel søyle)", "  (Double column)"}, kBeamSingle},
    {"5.3", TypeGroup::Types245, kColumn1, kBeam2, {"  (Dobbel søyle)", "  (Double column)"}, kBeamSingle},
    // DrawMember1Caption_3, DrawMember2Caption_3, DrawBetaBlock_3
    {"3.1",
     TypeGroup::Type3,
     {"Undergurt    :", "Bottom chord :"},
     {"Overgurt    :", "Top chord :"},
     kBottomChordSingle,
     kTopChordSingle},
    {"3.2",
     TypeGroup::Type3,
     {"Overgurt    :", "Top chord :"},
     {"Undergurt    :", "Bottom chord :"},
     {"  (Dobbel overgurt)", "  (Double top chord)"},
     kBottomChordSingle},
    {"3.3",
     TypeGroup::Type3,
     {"Undergurt    :", "Bottom chord :"},
     {"Overgurt    :", "Top chord :"},
     {"  (Dobbel undergurt)", "  (Double bottom chord)"},
     kTopChordSingle},
};

const MemberRow* RowOf(const GlobalParameter& g) {
    const TypeGroup group = GroupOf(g.ConnectionType);
    for (const MemberRow& row : kMemberRows)
        if (row.group == group && g.ConnectionCode == row.code) return &row;
    return nullptr;
}

std::string_view InLanguage(const GlobalParameter& g, const Texts& t) {
    return SheetText(g, t.norwegian, t.english);
}

// DrawAlphaLine_1 and DrawAlphaLine_2: α = the angle in degrees, no unit; α is drawn large and
// the sheet's size is 8 from here on.
void DrawAlphaLine(DrawingSurface& s, float angle_deg, float blockX, const SheetLines& lines, char sep) {
    const float y = lines.Y();
    s.SetFontSize(12);
    DrawText(s, {blockX, y - 0.5f, TextStyle::Symbol, "a"});
    s.SetFontSize(8);
    const std::string text = "  =   " + FormatMask(angle_deg, "0.00", sep);
    PrintAt(s, blockX + 1, y - 1.6f, text);
}

// DrawEmbedmentFraction: fhNk = fh0k over k90 x sin²α + cos²α, and the value. The bar is a row
// of underscores printed under the numerator.
void DrawEmbedmentFraction(DrawingSurface& s, float fractionValue, int memberNo, float blockX,
                           SheetLines& lines, char sep) {
    const float y1 = lines.Y();
    lines.SheetLine += 1;
    const float y2 = lines.Y();
    const std::string value = "= " + FormatMask(fractionValue, "0.00", sep);
    const DrawnText fraction[] = {
        {blockX, y1 - 0.5f, TextStyle::Plain, memberNo == 1 ? "fh1k =" : "fh2k ="},
        {blockX + 13, y1 + 1, TextStyle::Plain, "fh0k"},
        {blockX + 5, y1 + 1, TextStyle::Plain, "____________________  "},
        {blockX + 7, y2 + 0.5f, TextStyle::Plain, "k90 x sin"},
        {blockX + 14, y2 + 0.5f, TextStyle::Symbol, "a"},
        {blockX + 17, y2 + 0.5f, TextStyle::Plain, "+  cos"},
        {blockX + 22, y2 + 0.5f, TextStyle::Symbol, "a"},
        {blockX + 15.5f, y2 + 1.5f, TextStyle::Plain, "2"},
        {blockX + 23, y2 + 1.5f, TextStyle::Plain, "2"},
        {blockX + 27, y2 + 3, TextStyle::Plain, value},
    };
    DrawTexts(s, fraction);
}

} // namespace

void DrawMemberEmbedmentBlocks(DrawingSurface& s, const GlobalParameter& g, SheetLines& lines, char sep) {
    const MemberRow* row = RowOf(g);
    constexpr float kAngleX = 14;
    constexpr float kFractionX = 25;

    if (row) PrintAt(s, 2, lines.Y() - 1.6f, InLanguage(g, row->position1));
    lines.SheetLine -= 0.1f;
    DrawAlphaLine(s, g.alpha1, kAngleX, lines, sep);
    lines.SheetLine += 0.2f;
    DrawEmbedmentFraction(s, g.fh1k, 1, kFractionX, lines, sep);

    lines.SheetLine += 1.0f;
    if (row) PrintAt(s, 2, lines.Y() - 1.0f, InLanguage(g, row->position2));
    lines.SheetLine -= 0.1f;
    DrawAlphaLine(s, g.alpha2, kAngleX, lines, sep);
    lines.SheetLine += 0.2f;
    DrawEmbedmentFraction(s, g.fh2k, 2, kFractionX, lines, sep);
}

void DrawBetaBlock(DrawingSurface& s, const GlobalParameter& g, SheetLines& lines, char sep) {
    const MemberRow* row = RowOf(g);
    if (!row) return;
    const std::string beta = "Beta :  fh2k / fh1k = " + FormatMask(g.beta, "0.00 ", sep);
    PrintAt(s, 2, lines.Y(), beta);
    lines.SheetLine += 1.2f;
    const std::string t1 =
        g.t1Label + FormatMask(g.t1, "0.00", sep) + std::string(InLanguage(g, row->afterT1));
    PrintAt(s, 2, lines.Y(), t1);
    lines.SheetLine += 1.0f;
    const std::string t2 =
        g.t2Label + FormatMask(g.t2, "0.00", sep) + std::string(InLanguage(g, row->afterT2));
    PrintAt(s, 2, lines.Y(), t2);
}

} // namespace varnok
