/*
 * Lays out the calculation sheet from the heading down to the design capacities. The driver makes
 * one line counter on the stack and lends it by reference to the block routines, some here and
 * some declared in the header, so each block starts where the one before it stopped. Reordering
 * calls or changing an advance therefore moves everything below. Numbers come from the state,
 * which is read through a const reference.
 */
#include "DetailedSheet.h"

#include "CalculationTexts.h"
#include "DrawnText.h"
#include "Format.h"
#include "NorwegianEnglish.h"
#include "ShearCase.h"

#include <string>

namespace varnok {

namespace {

// The three bolt-property lines at the right of the beta block: label at x 35, value ending at
// x 75, unit at x 77. `dy` places the line above the t2 line of the block. The labels are
// English for "Eng" and Norwegian for any other language code.
struct BoltPropertyRow {
    float dy;
    NorwegianEnglish label;
    float GlobalParameter::*value;
    std::string_view unit;
};
// With the beta block drawn, the t2 line is at y 65.5, so these offsets give 71.0, 68.1 and 65.5:
// level with the beta line (71.0), about level with t1 (68.0), and level with t2.
constexpr BoltPropertyRow kBoltProperties[] = {
    {5.5f,
     {"My,Rk  (Bolt, flytemoment)        =", "My,Rk (Bolt, yield moment)          ="},
     &GlobalParameter::My_Rk,
     "Nmm"},
    {2.6f,
     {"Fax,Rk (Bolt, strekkapasitet)     =", "Fax,Rk (Bolt, tensile capacity)     ="},
     &GlobalParameter::F_tension,
     "N"},
    {0,
     {"Fax,Rk (Skivens, trykkapasitet) =", "Fax,Rk (Washer, axial capacity)  ="},
     &GlobalParameter::F_washer,
     "N"},
};

// Reads the counter without advancing it, so it must run straight after the beta block, while the
// counter still stands on the t2 line. If that block drew nothing, the rows hang from the line
// where it would have begun.
void DrawBoltProperties(DrawingSurface& s, const GlobalParameter& g, const SheetLines& lines, char sep) {
    for (const BoltPropertyRow& row : kBoltProperties) {
        const float y = lines.Y() + row.dy;
        const std::string value = FormatMask(g.*row.value, "0.00", sep);
        PrintAt(s, 35, y, InLanguage(EnglishElseNorwegian(g.LanguageCode), row.label));
        // Right-aligns by measured width: a value 12 units wide starts at x 63. The width must be
        // taken in the font the value is printed in.
        PrintAt(s, 75 - s.TextWidth(value), y, value);
        PrintAt(s, 77, y, row.unit);
    }
}

// The k90 and fh0k blocks: a heading 1.5 lines down, and 1.2 lines below it the formula at
// x 2, the formula with the state's values at valuesX and the result at resultX.
void DrawFormulaBlock(DrawingSurface& s, SheetLines& lines, std::string_view heading, const FormulaTexts& f,
                      float valuesX, float resultX) {
    // From counter 0 the heading falls at 98 - 1.5 x 2.5 = 94.25 and the formula, at counter 2.7,
    // at 91.25. The counter stays on the formula line.
    lines.SheetLine += 1.5f;
    PrintAt(s, 2, lines.Y(), heading);
    lines.SheetLine += 1.2f;
    const DrawnText line[] = {{2, lines.Y(), TextStyle::Plain, f.formula},
                              {valuesX, lines.Y(), TextStyle::Plain, f.withValues},
                              {resultX, lines.Y(), TextStyle::Plain, f.result}};
    DrawTexts(s, line);
}

void DrawEffectiveNumbers(DrawingSurface& s, const GlobalParameter& g, float y, char sep) {
    const std::string bolts = EffectiveNumberText(g, g.nef_total, sep);
    const std::string connectors = EffectiveNumberText(g, g.nef_connector_total, sep);
    const DrawnText line[] = {
        {2, y, TextStyle::Plain,
         InLanguage(g, {"Effektive antall bolter, nef_b", "Number of effective bolts, nef_b"})},
        {42, y, TextStyle::Plain, "="},
        {45, y, TextStyle::Bold, bolts},
    };
    DrawTexts(s, line);
    // The flag is compared with kTrue, so any other value leaves the line with the bolt number
    // alone.
    if (g.UseConnectors != kTrue) return;
    const DrawnText connectorPart[] = {
        {50, y, TextStyle::Plain,
         InLanguage(g, {"Effektive antall forbindere, nef_f ", "Number of eff. connectors, nef_c "})},
        {77, y, TextStyle::Plain, "="},
        {80, y, TextStyle::Bold, connectors},
    };
    DrawTexts(s, connectorPart);
}

} // namespace

void DrawDetailedSheet(DrawingSurface& s, EquationBoxes& boxes, const GlobalParameter& g, char sep) {
    SheetLines lines; // 98, 2.5, from line 0
    const bool doubled = DoubleShear(g);

    DrawText(s, {2, lines.Y(), TextStyle::Bold,
                 doubled ? InLanguage(g, {"Dobbelsnittet forbindelse :", "Double shear :"})
                         : InLanguage(g, {"Enkelsnittet forbindelse :", "Single shear :"})});

    DrawFormulaBlock(s, lines, InLanguage(g, {"Beregning av k90 :", "Calculation of k90 :"}),
                     K90Texts(g, sep), 22, 40);
    DrawFormulaBlock(s, lines,
                     InLanguage(g, {"Beregning av karakteristisk hullkantfasthet fhk :",
                                    "Calculation of characteristic embedment strength fhk :"}),
                     Fh0kTexts(g, sep), 29, 55);

    lines.SheetLine += 1.2f;
    DrawMemberEmbedmentBlocks(s, g, lines, sep);
    lines.SheetLine += 1.0f;
    DrawBetaBlock(s, g, lines, sep);
    DrawBoltProperties(s, g, lines, sep);

    lines.SheetLine += 1.5f;
    const bool norwegian = NorwegianElseEnglish(g.LanguageCode) == Language::Norwegian;
    // The colour entry affects what is drawn after it, so the first text keeps the old colour and
    // the note turns blue. The note starts at x 47 in English because that heading is longer.
    const DrawnText capacityHeading[] = {
        {2, lines.Y(), TextStyle::Plain,
         InLanguage(g, {"Karakteristisk kapasitet av et enkelt snitt pr. bolt:",
                        "Characteristic capacity of a single shear plane pr. bolt :"})},
        {0, 0, TextStyle::Colour, {}, kBlue},
        {norwegian ? 42.0f : 47.0f, lines.Y(), TextStyle::Plain,
         InLanguage(g, {"(Bidraget fra Rope effect, Fax,Rk er begrenset til 25% av kapasitet",
                        "(The contribution from the Rope effect, Fax,Rk  is limited"})},
    };
    DrawTexts(s, capacityHeading);
    lines.SheetLine += 1.0f;
    PrintAt(s, 2, lines.Y(),
            InLanguage(g, {"beregnet etter Johansen del) ",
                           " to 25% of the capacity calculated by the Johansen part) "}));
    // The note's second line still needs the blue; without this reset the failure-mode lines would
    // be blue too.
    s.SetForeColor(kBlack);

    DrawFailureModeLines(s, boxes, g, lines, sep);

    // The shear cases end at different heights: six single-shear modes advance the counter by
    // 16.7, four double-shear modes by 10.3.
    lines.SheetLine += doubled ? 2.9f : 2.2f;
    DrawEffectiveNumbers(s, g, lines.Y(), sep);

    lines.SheetLine += 1.1f;
    PrintAt(
        s, 2, lines.Y(),
        InLanguage(g, {"Dimensjonerende kapasitet av bolter, Rd_bolt", "Design capacity of bolts, Rd_bolt"}));
    PrintAt(s, 42, lines.Y(), "=");
    DrawBoltDesignCapacity(s, g, lines, sep);

    // In single shear with BoltsOnly off, the connector check ends at counter 38.3, y 2.25, so
    // little room is left above the sheet's bottom edge at 0.
    if (g.UseConnectors == kTrue) {
        lines.SheetLine += 1.3f;
        PrintAt(s, 2, lines.Y(),
                InLanguage(g, {"Dimensjonerende kapasitet av forbinder, Rd_for.",
                               "Design capacity of connectors, Rd_con."}));
        PrintAt(s, 42, lines.Y(), "=");
        DrawConnectorDesignCapacity(s, g, lines, sep);
    }
}

void DrawDetailedSheetAnew(DrawingSurface& s, EquationBoxes& boxes, const GlobalParameter& g, char sep) {
    // A finished sheet leaves the utilisation's signal colour set, so drawing again without
    // clearing would start in red or green over the old texts.
    ClearTextSurface(s);
    DrawDetailedSheet(s, boxes, g, sep);
}

} // namespace varnok
