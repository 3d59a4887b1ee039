#pragma once
// The notes after the thicknesses t1 and t2 in the beta block, by connection code: which member
// stands at each position of the capacity formulas, and whether it is single or doubled. The
// detailed sheet and the report's capacity section write them alike, beside the members'
// captions of MemberCaptions.h; the block stands only where those captions do. Each note begins
// with two blanks.

#include "GlobalParameter.h"
#include "MemberCaptions.h"
#include "NorwegianEnglish.h"

#include <array>
#include <string_view>

namespace varnok {

struct BetaNoteRow {
    std::string_view code;
    NorwegianEnglish afterT1;
    NorwegianEnglish afterT2;
    // The report's own note after t2, where it differs from the sheet's; null where it does not.
    const NorwegianEnglish* printedAfterT2 = nullptr;
};

namespace beta_notes {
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

inline constexpr std::array<BetaNoteRow, 15> kRows = {{
    {"1.1", kTopChordSingle, kBottomChordSingle},
    {"1.2", kTopChordDouble, kBottomChordSingle},
    {"1.3", kBottomChordDouble, kTopChordSingle},
    {"2.1", kColumnSingle, kBeamSingle},
    {"2.2", kBeamDouble, kColumnSingle},
    {"2.3", kColumnDouble, kBeamSingle, &kBeamSingleInTheReport},
    {"3.1", kBottomChordSingle, kTopChordSingle},
    {"3.2", kTopChordDouble, kBottomChordSingle},
    {"3.3", kBottomChordDouble, kTopChordSingle},
    {"4.1", kColumnSingle, kBeamSingle},
    {"4.2", kBeamDouble, kColumnSingle},
    {"4.3", kColumnDouble, kBeamSingle, &kBeamSingleInTheReport},
    {"5.1", kColumnSingle, kBeamSingle},
    {"5.2", kBeamDouble, kColumnSingle},
    {"5.3", kColumnDouble, kBeamSingle, &kBeamSingleInTheReport},
}};
} // namespace beta_notes

// The notes of the state's code, where its members have captions: a type and a code that
// disagree have no beta block.
inline const BetaNoteRow* BetaNotesOf(const GlobalParameter& g) {
    if (MemberCaptionsOf(g) == nullptr) return nullptr;
    for (const BetaNoteRow& row : beta_notes::kRows)
        if (g.ConnectionCode == row.code) return &row;
    return nullptr;
}

// The note after t2 as the report prints it.
inline const NorwegianEnglish& PrintedAfterT2(const BetaNoteRow& row) {
    return row.printedAfterT2 ? *row.printedAfterT2 : row.afterT2;
}

} // namespace varnok
