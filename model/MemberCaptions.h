#pragma once
// The captions of the members at positions 1 and 2 of the capacity formulas, by connection code:
// the names the detailed sheet and the report's capacity section write before each member's
// grain angle and embedment strength, and the notes after the thicknesses t1 and t2 in their
// beta block (which member stands there, single or doubled). Position 1 holds member 1 for 1.1,
// 1.2, 2.2, 3.2, 4.2 and 5.2 and member 2 for the others; in double shear it is the doubled
// member.

#include "GlobalParameter.h"
#include "NorwegianEnglish.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace varnok {

// The connection types that share their captions and beta block: type 1, types 2, 4 and 5, and
// type 3. The routines of a group carry its suffix (_1, _245, _3).
enum class MemberTypeGroup { None, Type1, Types245, Type3 };

constexpr MemberTypeGroup MemberTypeGroupOf(std::int16_t connectionType) {
    switch (connectionType) {
    case 1:
        return MemberTypeGroup::Type1;
    case 2:
    case 4:
    case 5:
        return MemberTypeGroup::Types245;
    case 3:
        return MemberTypeGroup::Type3;
    default:
        return MemberTypeGroup::None;
    }
}

struct MemberCaptionRow {
    std::string_view code;
    NorwegianEnglish position1; // Member1Caption_<group>
    NorwegianEnglish position2; // Member2Caption_<group>
    NorwegianEnglish afterT1;   // each note begins with two blanks
    NorwegianEnglish afterT2;
    // The report's own note after t2, where it differs from the sheet's; null where it does not.
    const NorwegianEnglish* printedAfterT2 = nullptr;
};

// The caption rows by code, with the texts they share; their inner blanks differ from code to
// code and are kept as they stand.
namespace member_captions {
inline constexpr NorwegianEnglish kTopChord11 = {"Overgurt     :", "Top chord    :"};
inline constexpr NorwegianEnglish kBottomChord11 = {"Undergurt     :", "Bottom chord    :"};
inline constexpr NorwegianEnglish kTopChord = {"Overgurt    :", "Top chord :"};
inline constexpr NorwegianEnglish kBottomChord = {"Undergurt    :", "Bottom chord :"};
// Types 2, 4 and 5: the column stands at position 1 except when the beam is doubled.
inline constexpr NorwegianEnglish kColumnFirst = {"Søyle   :", "Column :"};
inline constexpr NorwegianEnglish kBeamSecond = {"Bjelke  :", "Beam  :"};
inline constexpr NorwegianEnglish kBeamFirst = {"Bjelke   :", "Beam :"};
inline constexpr NorwegianEnglish kColumnSecond = {"Søyle   :", "Column  :"};

inline constexpr NorwegianEnglish kTopChordSingle = {"  (Enkel overgurt)", "  (Single top chord)"};
inline constexpr NorwegianEnglish kBottomChordSingle = {"  (Enkel undergurt)", "  (Single bottom chord)"};
inline constexpr NorwegianEnglish kTopChordDouble = {"  (Dobbel overgurt)", "  (Double top chord)"};
inline constexpr NorwegianEnglish kBottomChordDouble = {"  (Dobbel undergurt)", "  (Double bottom chord)"};
inline constexpr NorwegianEnglish kColumnSingle = {"  (Enkel søyle)", "  (Single column)"};
inline constexpr NorwegianEnglish kBeamSingle = {"  (Enkel bjelke)", "  (Single beam)"};
inline constexpr NorwegianEnglish kBeamDouble = {"  (Dobbel bjelke)", "  (Double beam)"};
inline constexpr NorwegianEnglish kColumnDouble = {"  (Dobbel søyle)", "  (Double column)"};
// The single beam beside a doubled column keeps the English word in the Norwegian report.
inline constexpr NorwegianEnglish kBeamSingleInTheReport = {"  (Enkel beam)", "  (Single beam)"};

inline constexpr std::array<MemberCaptionRow, 15> kRows = {{
    {"1.1", kTopChord11, kBottomChord11, kTopChordSingle, kBottomChordSingle},
    {"1.2", kTopChord11, kBottomChord11, kTopChordDouble, kBottomChordSingle},
    {"1.3", kBottomChord, kTopChord, kBottomChordDouble, kTopChordSingle},
    {"2.1", kColumnFirst, kBeamSecond, kColumnSingle, kBeamSingle},
    {"2.2", kBeamFirst, kColumnSecond, kBeamDouble, kColumnSingle},
    {"2.3", kColumnFirst, kBeamSecond, kColumnDouble, kBeamSingle, &kBeamSingleInTheReport},
    {"3.1", kBottomChord, kTopChord, kBottomChordSingle, kTopChordSingle},
    {"3.2", kTopChord, kBottomChord, kTopChordDouble, kBottomChordSingle},
    {"3.3", kBottomChord, kTopChord, kBottomChordDouble, kTopChordSingle},
    {"4.1", kColumnFirst, kBeamSecond, kColumnSingle, kBeamSingle},
    {"4.2", kBeamFirst, kColumnSecond, kBeamDouble, kColumnSingle},
    {"4.3", kColumnFirst, kBeamSecond, kColumnDouble, kBeamSingle, &kBeamSingleInTheReport},
    {"5.1", kColumnFirst, kBeamSecond, kColumnSingle, kBeamSingle},
    {"5.2", kBeamFirst, kColumnSecond, kBeamDouble, kColumnSingle},
    {"5.3", kColumnFirst, kBeamSecond, kColumnDouble, kBeamSingle, &kBeamSingleInTheReport},
}};
} // namespace member_captions

// The captions and notes of the state's connection code, found only within the group of its
// connection type (a code's type is its first digit): a type and a code that disagree, or a code
// that is none of the fifteen, have none, and then neither the captions nor the beta block is
// written.
inline const MemberCaptionRow* MemberCaptionsOf(const GlobalParameter& g) {
    const MemberTypeGroup group = MemberTypeGroupOf(g.ConnectionType);
    for (const MemberCaptionRow& row : member_captions::kRows)
        if (g.ConnectionCode == row.code && MemberTypeGroupOf(row.code[0] - '0') == group) return &row;
    return nullptr;
}

// The note after t2 as the report prints it.
inline const NorwegianEnglish& PrintedAfterT2(const MemberCaptionRow& row) {
    return row.printedAfterT2 ? *row.printedAfterT2 : row.afterT2;
}

} // namespace varnok
