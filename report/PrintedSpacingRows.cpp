#include "PrintedSpacingRows.h"

#include "Format.h"
#include "NorwegianEnglish.h"
#include "SpacingFields.h"


namespace varnok {

namespace {

struct PrintedSum {
    std::string_view routine;
    std::string_view norwegian;
    std::string_view english;
};

// Indexed by SumLine; the depth each sum is checked against is that of the screen's sum lines
// (SpacingFields.h). The printed beam word is "bjelk"; the screen writes "bjelke".
constexpr PrintedSum kPrintedSums[] = {
    {"PrintSumVsHeightTopChord", "overgurt", "top chord"},
    {"PrintSumVsHeightBottomChord", "undergurt", "bot. chord"},
    {"PrintSumVsHeightBeam", "bjelk", "beam"},
    {"PrintSumVsHeightColumn", "søyle", "column"},
};

static_assert(RowsNameTheirSumLines(kPrintedSums, &PrintedSum::routine, "PrintSumVsHeight"));

float LineY(float y0, float line, std::int16_t pitch) {
    return y0 - static_cast<float>(pitch) * line;
}

} // namespace

void PrintSpacingRow(DrawingSurface& printer, std::string_view label, float value_mm, float x0, float y0,
                     float line, std::int16_t pitch) {
    const float y = LineY(y0, line, pitch);
    PrintAt(printer, x0 + 80, y, label);
    PrintAt(printer, x0 + 130, y, "=");
    PrintAt(printer, x0 + 135, y, FormatMask(value_mm, "00"));
}

void PrintSumVsHeight(DrawingSurface& printer, const GlobalParameter& g, SumLine sum, std::string_view label,
                      float value_mm, float x0, float y0, float line, std::int16_t pitch) {
    const PrintedSum& p = kPrintedSums[static_cast<int>(sum)];
    PrintSpacingRow(printer, label, value_mm, x0, y0, line, pitch);
    const float y = LineY(y0, line, pitch);
    // Written as "fits" so that a sum that is not a number prints "  > h".
    const bool fits = value_mm <= g.*FieldsOf(sum).depth_mm;
    PrintAt(printer, x0 + 140, y, fits ? "  < h" : "  > h");
    if (const std::string_view word = InKnownLanguage(g.LanguageCode, {p.norwegian, p.english}); !word.empty())
        PrintAt(printer, x0 + 147, y - 1, word);
}

} // namespace varnok
