// The upper blocks of the capacity section: the angle between the members, the two member rows
// with their grain angles and embedment fractions, and the beta block with the thicknesses.
// The angle line differs only by the connection type, one row of kTypes; the members' captions
// and the notes of the beta block, which the detailed sheet writes alike, differ by the code, one
// row of MemberCaptions.h.

#include "CalculationTexts.h"
#include "CapacityLines.h"
#include "Lookups.h"
#include "MemberCaptions.h"

#include <array>

namespace varnok::capacity {

namespace {

// Types 1 and 3 share a label, as do types 2, 4 and 5, but each type has its own value column.
constexpr Text kChordAngle = {"Vinkel mellom overgurt og undergurt, alpha =",
                              "Angle between top- and bottom chord, alpha ="};
constexpr Text kBeamColumnAngle = {"Vinkel mellom bjelke og søyle, alpha =",
                                   "Angle between beam and column, alpha ="};

// The angle line of each connection type 1..5: its label and the column of its value.
struct TypeRow {
    Text angleLabel;
    float angleValueDx;
};

constexpr std::array<TypeRow, 5> kTypes = {{
    {kChordAngle, 60},
    {kBeamColumnAngle, 70},
    {kChordAngle, 65},
    {kBeamColumnAngle, 56},
    {kBeamColumnAngle, 56},
}};

// The row of the code's type; none for a code that is none of the fifteen.
const TypeRow* FindType(const GlobalParameter& g) {
    const int type = ConnectionTypeOfCode(g.ConnectionCode);
    return type == 0 ? nullptr : &kTypes[type - 1];
}

// One position of the joint: what its member row and its beta line read.
struct Position {
    const NorwegianEnglish MemberCaptionRow::*caption;
    float GlobalParameter::*alpha; // degrees
    float GlobalParameter::*fhk;   // N/mm²
    std::string_view fractionLabel;
    const std::string GlobalParameter::*tLabel;
    float GlobalParameter::*t; // mm
};

constexpr Position kPositions[2] = {
    {&MemberCaptionRow::position1, &GlobalParameter::alpha1, &GlobalParameter::fh1k,
     "fh1k =", &GlobalParameter::t1Label, &GlobalParameter::t1},
    {&MemberCaptionRow::position2, &GlobalParameter::alpha2, &GlobalParameter::fh2k,
     "fh2k =", &GlobalParameter::t2Label, &GlobalParameter::t2},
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
void PrintEmbedmentFraction(Lines& out, float x, float y, std::string_view label, float value) {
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
    const TypeRow* row = FindType(out.State());
    if (row == nullptr) return;
    out.At(x0, y, out(row->angleLabel));
    out.At(x0 + row->angleValueDx, y, out.Format(out.State().Alpha, "0.0"));
}

void PrintMemberEmbedmentBlocks(Lines& out, float x, float y) {
    const GlobalParameter& g = out.State();
    const MemberCaptionRow* captions = MemberCaptionsOf(g);
    for (int p = 0; p < 2; ++p) {
        const Position& position = kPositions[p];
        const float rowY = y - p * kPositionRowPitch;
        if (captions != nullptr) out.At(x, rowY, out(captions->*position.caption));
        // PrintAlphaLine_1 and PrintAlphaLine_2
        out.At(x + kAngleLabelDx, rowY, " alpha =");
        out.At(x + kAngleValueDx, rowY, out.Format(g.*position.alpha, "0.0"));
        PrintEmbedmentFraction(out, x + kFractionDx, rowY, position.fractionLabel, g.*position.fhk);
    }
}

void PrintBetaBlock(Lines& out, float x, float y) {
    const GlobalParameter& g = out.State();
    const MemberCaptionRow* row = MemberCaptionsOf(g);
    if (row == nullptr) return;
    out.At(x, y, BetaText(g, out.DecimalSeparator()));
    const Text* notes[2] = {&row->afterT1, &PrintedAfterT2(*row)};
    for (int p = 0; p < 2; ++p) {
        const Position& position = kPositions[p];
        out.At(x, y - 5 * (p + 1),
               ThicknessText(g.*position.tLabel, g.*position.t, out(*notes[p]), out.DecimalSeparator()));
    }
}

} // namespace varnok::capacity
