// The member part of the detailed sheet: for each position of the capacity formulas the name of
// the member standing there, its angle to the grain and its embedment strength as a fraction;
// then the beta block with the two thicknesses. Position 1 is the member whose values carry
// the index 1 in the formulas (the doubled side member in double shear).
#include "DetailedSheet.h"

#include "CalculationTexts.h"
#include "DrawnText.h"
#include "Format.h"
#include "MemberCaptions.h"
#include "NorwegianEnglish.h"

#include <string>

namespace varnok {

namespace {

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
    const MemberCaptionRow* row = MemberCaptionsOf(g);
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
    const MemberCaptionRow* row = MemberCaptionsOf(g);
    if (!row) return;
    PrintAt(s, 2, lines.Y(), BetaText(g, sep));
    lines.SheetLine += 1.2f;
    PrintAt(s, 2, lines.Y(), ThicknessText(g.t1Label, g.t1, InLanguage(g, row->afterT1), sep));
    lines.SheetLine += 1.0f;
    PrintAt(s, 2, lines.Y(), ThicknessText(g.t2Label, g.t2, InLanguage(g, row->afterT2), sep));
}

} // namespace varnok
