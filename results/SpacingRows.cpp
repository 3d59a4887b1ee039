#include "SpacingRows.h"

#include "Format.h"
#include "NorwegianEnglish.h"
#include "SpacingFields.h"

#include <string>

namespace varnok {

namespace {

std::string DistanceText(float mm, char decimalSeparator) {
    return FormatMask(mm, mm >= 100 ? "00" : "  00", decimalSeparator);
}

void WriteRowInto(DrawingSurface& s, std::string_view name, std::string_view rule, float mm, float y,
                  char decimalSeparator) {
    PrintAt(s, 2, y, name);
    PrintAt(s, 25, y, "=");
    PrintAt(s, 31, y, rule);
    PrintAt(s, 85, y, "=");
    PrintAt(s, 89, y, DistanceText(mm, decimalSeparator));
}

// How far below the sum line the member word stands. Most sum lines drop it by a fixed 2 units;
// some by 0.4 of a line, which is the same 2 units at the usual pitch of 5.
enum class WordDrop { TwoUnits, FourTenthsLine };

float WordY(WordDrop drop, float y, float pitch) {
    return drop == WordDrop::TwoUnits ? y - 2 : y - 0.4f * pitch;
}

// The member word of each sum line and where it stands; the sum line's fields are those of
// SpacingFields.h, which the printed tables read alike.
struct SumLineData {
    std::string_view writer;
    std::string_view english;
    std::string_view norwegian;
    WordDrop boltWord;
    WordDrop connectorWord;
};

// Indexed by SumLine.
constexpr SumLineData kSumLines[] = {
    {"WriteSumVsHeightTopChord", "top chord", "overgurt", WordDrop::TwoUnits, WordDrop::TwoUnits},
    {"WriteSumVsHeightBottomChord", "bot. chord", "undergurt", WordDrop::FourTenthsLine, WordDrop::TwoUnits},
    {"WriteSumVsHeightBeam", "beam", "bjelke", WordDrop::FourTenthsLine, WordDrop::FourTenthsLine},
    {"WriteSumVsHeightColumn", "column", "søyle", WordDrop::FourTenthsLine, WordDrop::FourTenthsLine},
};
static_assert(RowsNameTheirSumLines(kSumLines, &SumLineData::writer, "WriteSumVsHeight"));

void WriteSumInto(DrawingSurface& s, std::string_view sumName, float sum_mm, float depth_mm,
                  std::string_view memberWord, float wordY, float y, float pitch, char decimalSeparator) {
    // Written as "fits" so that a sum that is not a number can never show as fitting.
    const bool fits = sum_mm <= depth_mm;
    PrintAt(s, 2, y, sumName);
    PrintAt(s, 48, y, "=");
    s.SetFontBold(true);
    s.SetForeColor(fits ? kDarkGreen : kRed);
    PrintAt(s, 58, y, FormatMask(sum_mm, "00", decimalSeparator));
    s.SetForeColor(kBlack);
    s.SetFontBold(false);
    PrintAt(s, 68, y, fits ? "  < h" : "  > h");
    if (!memberWord.empty()) PrintAt(s, 78, wordY, memberWord);
    PrintAt(s, 2, y - pitch, kSpacingRuleLine);
}

// Row k (1..6) of a member in both tables; a row number outside 1..6 draws nothing.
void WriteDataRow(const SpacingDataSet& s, Member m, int k, DrawingSurface& bolts, DrawingSurface& connectors,
                  float y, char decimalSeparator) {
    if (k < 1 || k > 6) return;
    const MemberRowFields& f = FieldsOf(m);
    WriteSpacingRow(bolts, connectors, (s.*f.name)[k], (s.*f.boltRule)[k], (s.*f.bolt_mm)[k],
                    (s.*f.connectorRule)[k], (s.*f.connector_mm)[k], y, decimalSeparator);
}

float LineY(float line, float pitch) {
    return 99 - line * pitch;
}

void WriteRuleLine(DrawingSurface& bolts, DrawingSurface& connectors, float y) {
    PrintAt(bolts, 2, y, kSpacingRuleLine);
    PrintAt(connectors, 2, y, kSpacingRuleLine);
}

} // namespace

void WriteSpacingRow(DrawingSurface& bolts, DrawingSurface& connectors, std::string_view name,
                     std::string_view boltRule, float boltDistance, std::string_view connectorRule,
                     float connectorDistance, float y, char decimalSeparator) {
    WriteRowInto(bolts, name, boltRule, boltDistance, y, decimalSeparator);
    WriteRowInto(connectors, name, connectorRule, connectorDistance, y, decimalSeparator);
}

void WriteSumVsHeight(SumLine which, const GlobalParameter& g, DrawingSurface& bolts,
                      DrawingSurface& connectors, std::string_view sumName, float y, float pitch,
                      char decimalSeparator) {
    const SumLineData& data = kSumLines[static_cast<int>(which)];
    const std::string_view word = InKnownLanguage(g.LanguageCode, {data.norwegian, data.english});
    const SumLineFields& fields = FieldsOf(which);
    const float depth = g.*fields.depth_mm;
    WriteSumInto(bolts, sumName, g.Spacing.*fields.bolt_mm, depth, word, WordY(data.boltWord, y, pitch), y,
                 pitch, decimalSeparator);
    WriteSumInto(connectors, sumName, g.Spacing.*fields.connector_mm, depth, word,
                 WordY(data.connectorWord, y, pitch), y, pitch, decimalSeparator);
}

void RowWriter::operator()(const GlobalParameter& g, DrawingSurface& bolts, DrawingSurface& connectors,
                           float& line, float pitch, char decimalSeparator) const {
    const SpacingDataSet& s = g.Spacing;
    auto rowAtLine = [&](int k) {
        WriteDataRow(s, member, k, bolts, connectors, LineY(line, pitch), decimalSeparator);
    };

    switch (shape) {
    case RowShape::RowAndRule:
        rowAtLine(row);
        line += gap;
        WriteRuleLine(bolts, connectors, LineY(line, pitch));
        return;
    case RowShape::TwoRowsAndRule:
        rowAtLine(row);
        line += 1;
        rowAtLine(row + 1);
        line += gap;
        WriteRuleLine(bolts, connectors, LineY(line, pitch));
        return;
    case RowShape::SingleRow:
        rowAtLine(row);
        return;
    case RowShape::RowsAndSum: {
        int k = 1;
        if (member == Member::A) {
            // Member 1 opens the table: a1 on the top line, a2 on the line the driver gives.
            WriteDataRow(s, member, 1, bolts, connectors, 99, decimalSeparator);
            k = 2;
        }
        rowAtLine(k);
        for (++k; k <= row; ++k) {
            line += 1;
            rowAtLine(k);
        }
        line += 1;
        WriteSumVsHeight(sum, g, bolts, connectors, s.*FieldsOf(sum).name, LineY(line, pitch), pitch,
                         decimalSeparator);
        if (stepPastSum) line += 1;
        return;
    }
    }
}

} // namespace varnok
