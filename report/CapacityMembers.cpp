// The upper blocks of the capacity section: the angle between the members, the two member rows
// with their grain angles and embedment fractions, and the beta block with the thicknesses.
// What differs between the fifteen connection codes is one row of kCodes.

#include "CapacityLines.h"

#include <array>

namespace varnok::capacity {

namespace {

// The captions and the beta block are chosen first by the connection type and then by the code:
// a code whose type is not the current `ConnectionType` prints no captions and no beta block.
// The groups carry the names of their routines: PrintMember1Caption_1, PrintMember2Caption_1 and
// PrintBetaBlock_1 for type 1; PrintMember1Caption_245, PrintMember2Caption_245 and
// PrintBetaBlock_245 for types 2, 4 and 5; PrintMember1Caption_3, PrintMember2Caption_3 and
// PrintBetaBlock_3 for type 3.
enum class TypeGroup { None, Type1, Types245, Type3 };

TypeGroup GroupOfType(std::int16_t connectionType) {
    switch (connectionType) {
    case 1:
        return TypeGroup::Type1;
    case 2:
    case 4:
    case 5:
        return TypeGroup::Types245;
    case 3:
        return TypeGroup::Type3;
    default:
        return TypeGroup::None;
    }
}

// Types 1 and 3 share a label, as do types 2, 4 and 5, but each type has its own value column.
constexpr Text kChordAngle = {"Vinkel mellom overgurt og undergurt, alpha =",
                              "Angle between top- and bottom chord, alpha ="};
constexpr Text kBeamColumnAngle = {"Vinkel mellom bjelke og søyle, alpha =",
                                   "Angle between beam and column, alpha ="};

// Member captions; their inner blanks differ from code to code and are kept as they stand.
constexpr Text kTopChord11 = {"Overgurt     :", "Top chord    :"};
constexpr Text kBottomChord11 = {"Undergurt     :", "Bottom chord    :"};
constexpr Text kTopChord = {"Overgurt    :", "Top chord :"};
constexpr Text kBottomChord = {"Undergurt    :", "Bottom chord :"};
constexpr Text kColumnFirst = {"Søyle   :", "Column :"};
constexpr Text kBeamSecond = {"Bjelke  :", "Beam  :"};
constexpr Text kBeamFirst = {"Bjelke   :", "Beam :"};
constexpr Text kColumnSecond = {"Søyle   :", "Column  :"};

// Notes after the thicknesses, each beginning with two blanks.
constexpr Text kSingleTopChord = {"  (Enkel overgurt)", "  (Single top chord)"};
constexpr Text kSingleBottomChord = {"  (Enkel undergurt)", "  (Single bottom chord)"};
constexpr Text kDoubleTopChord = {"  (Dobbel overgurt)", "  (Double top chord)"};
constexpr Text kDoubleBottomChord = {"  (Dobbel undergurt)", "  (Double bottom chord)"};
constexpr Text kSingleColumn = {"  (Enkel søyle)", "  (Single column)"};
constexpr Text kSingleBeam = {"  (Enkel bjelke)", "  (Single beam)"};
constexpr Text kDoubleBeam = {"  (Dobbel bjelke)", "  (Double beam)"};
constexpr Text kDoubleColumn = {"  (Dobbel søyle)", "  (Double column)"};
// The single beam beside a doubled column keeps the English word in the Norwegian report.
constexpr Text kSingleBeamBesideDoubleColumn = {"  (Enkel beam)", "  (Single beam)"};

struct CodeRow {
    std::string_view code;
    TypeGroup group;
    Text angleLabel;
    float angleValueDx;
    Text caption1, caption2; // the members at positions 1 and 2
    Text note1, note2;       // after t1 and after t2
};

// Position 1 holds member 1 for 1.1, 1.2, 2.2, 3.2, 4.2 and 5.2 and member 2 for the others; in
// double shear it is the doubled member.
constexpr std::array<CodeRow, 15> kCodes = {{
    {"1.1", TypeGroup::Type1, kChordAngle, 60, kTopChord11, kBottomChord11, kSingleTopChord,
     kSingleBottomChord},
    {"1.2", TypeGroup::Type1, kChordAngle, 60, kTopChord11, kBottomChord11, kDoubleTopChord,
     kSingleBottomChord},
    {"1.3", TypeGroup::Type1, kChordAngle, 60, kBottomChord, kTopChord, kDoubleBottomChord, kSingleTopChord},
    {"2.1", TypeGroup::Types245, kBeamColumnAngle, 70, kColumnFirst, kBeamSecond, kSingleColumn, kSingleBeam},
    {"2.2", TypeGroup::Types245, kBeamColumnAngle, 70, kBeamFirst, kColumnSecond, kDoubleBeam, kSingleColumn},
    {"2.3", TypeGroup::Types245, kBeamColumnAngle, 70, kColumnFirst, kBeamSecond, kDoubleColumn,
     kSingleBeamBesideDoubleColumn},
    {"3.1", TypeGroup::Type3, kChordAngle, 65, kBottomChord, kTopChord, kSingleBottomChord, kSingleTopChord},
    {"3.2", TypeGroup::Type3, kChordAngle, 65, kTopChord, kBottomChord, kDoubleTopChord, kSingleBottomChord},
    {"3.3", TypeGroup::Type3, kChordAngle, 65, kBottomChord, kTopChord, kDoubleBottomChord, kSingleTopChord},
    {"4.1", TypeGroup::Types245, kBeamColumnAngle, 56, kColumnFirst, kBeamSecond, kSingleColumn, kSingleBeam},
    {"4.2", TypeGroup::Types245, kBeamColumnAngle, 56, kBeamFirst, kColumnSecond, kDoubleBeam, kSingleColumn},
    {"4.3", TypeGroup::Types245, kBeamColumnAngle, 56, kColumnFirst, kBeamSecond, kDoubleColumn,
     kSingleBeamBesideDoubleColumn},
    {"5.1", TypeGroup::Types245, kBeamColumnAngle, 56, kColumnFirst, kBeamSecond, kSingleColumn, kSingleBeam},
    {"5.2", TypeGroup::Types245, kBeamColumnAngle, 56, kBeamFirst, kColumnSecond, kDoubleBeam, kSingleColumn},
    {"5.3", TypeGroup::Types245, kBeamColumnAngle, 56, kColumnFirst, kBeamSecond, kDoubleColumn,
     kSingleBeamBesideDoubleColumn},
}};

constexpr bool EachCodeInItsTypeGroup() {
    for (const CodeRow& row : kCodes) {
        const char type = row.code[0];
        const TypeGroup expected = type == '1'   ? TypeGroup::Type1
                                   : type == '3' ? TypeGroup::Type3
                                                 : TypeGroup::Types245;
        if (row.group != expected || row.code[1] != '.') return false;
    }
    return true;
}
static_assert(EachCodeInItsTypeGroup(), "a connection code stands in another type's group");

const CodeRow* FindCode(const GlobalParameter& g) {
    for (const CodeRow& row : kCodes)
        if (g.ConnectionCode == row.code) return &row;
    return nullptr;
}

// The row of the code when it belongs to the group of the current connection type.
const CodeRow* FindCodeOfType(const GlobalParameter& g) {
    const CodeRow* row = FindCode(g);
    if (row == nullptr || row->group != GroupOfType(g.ConnectionType)) return nullptr;
    return row;
}

// One position of the joint: what its member row and its beta line read.
struct Position {
    const Text CodeRow::*caption;
    float GlobalParameter::*alpha; // degrees
    float GlobalParameter::*fhk;   // N/mm²
    std::string_view fractionLabel;
    const std::string GlobalParameter::*tLabel;
    float GlobalParameter::*t; // mm
    const Text CodeRow::*note;
};

constexpr Position kPositions[2] = {
    {&CodeRow::caption1, &GlobalParameter::alpha1, &GlobalParameter::fh1k,
     "fh1k =", &GlobalParameter::t1Label, &GlobalParameter::t1, &CodeRow::note1},
    {&CodeRow::caption2, &GlobalParameter::alpha2, &GlobalParameter::fh2k,
     "fh2k =", &GlobalParameter::t2Label, &GlobalParameter::t2, &CodeRow::note2},
};

constexpr float kPositionRowPitch = 10;

// The angle and the fraction of a member row stand 8 units further right than the captions'
// fixed offsets would put them (x + 15, x + 27 and x + 37): in the 9-point Times face the widest
// caption, "Bottom chord    :", is 21.6 units long and would otherwise run into "alpha".
constexpr float kAngleLabelDx = 23;
constexpr float kAngleValueDx = 35;
constexpr float kFractionDx = 45;

// fh,k = fh0k / (k90 sin²alpha + cos²alpha) as a two-line fraction with the exponents raised,
// followed by the stored value; the same in both languages.
void PrintEmbedmentFraction(Lines& out, float y, float x, std::string_view label, float value) {
    out.At(x - 3, y, label);
    out.At(x + 24, y + 2, "fh0k");
    out.At(x + 6, y + 1.5f, "_____________________ ");
    out.At(x + 7, y - 4, "k90 x sin");
    out.At(x + 20, y - 4, "alpha");
    out.At(x + 27, y - 4, " +  cos");
    out.At(x + 36, y - 4, "alpha");
    out.At(x + 35, y - 2, "2");
    out.At(x + 19, y - 2, "2");
    out.At(x + 42, y, "=  " + out.Format(value, "0.00"));
}

} // namespace

void PrintAngleLine(Lines& out, float x0, float y) {
    const CodeRow* row = FindCode(out.State());
    if (row == nullptr) return;
    out.At(x0, y, out(row->angleLabel));
    out.At(x0 + row->angleValueDx, y, out.Format(out.State().Alpha, "0.0"));
}

void PrintMemberEmbedmentBlocks(Lines& out, float y, float x) {
    const GlobalParameter& g = out.State();
    const CodeRow* row = FindCodeOfType(g);
    for (int p = 0; p < 2; ++p) {
        const Position& position = kPositions[p];
        const float rowY = y - p * kPositionRowPitch;
        if (row != nullptr) out.At(x, rowY, out(row->*position.caption));
        // PrintAlphaLine_1 and PrintAlphaLine_2
        out.At(x + kAngleLabelDx, rowY, " alpha =");
        out.At(x + kAngleValueDx, rowY, out.Format(g.*position.alpha, "0.0"));
        PrintEmbedmentFraction(out, rowY, x + kFractionDx, position.fractionLabel, g.*position.fhk);
    }
}

void PrintBetaBlock(Lines& out, float x, float y) {
    const GlobalParameter& g = out.State();
    const CodeRow* row = FindCodeOfType(g);
    if (row == nullptr) return;
    out.At(x, y, "Beta :  fh2k / fh1k = " + out.Format(g.beta, "0.00 "));
    for (int p = 0; p < 2; ++p) {
        const Position& position = kPositions[p];
        out.At(x, y - 5 * (p + 1),
               g.*position.tLabel + out.Format(g.*position.t, "0.00") +
                   std::string(out(row->*position.note)));
    }
}

} // namespace varnok::capacity
