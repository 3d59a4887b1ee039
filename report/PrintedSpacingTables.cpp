#include "PrintedSpacingTables.h"

#include "Calculate.h"
#include "Layouts.h"
#include "PrintedSpacingRows.h"
#include "SpacingFields.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace varnok {

namespace {

enum class Fastener { Bolts, Connectors };

// How a table writes the label of a distance row; a sum line always prints its sum name alone.
enum class LabelForm : std::uint8_t {
    Name,      // the row's name from the set, "   =  ", the rule text: "a1   =  3 x d"
    Fixed,     // the row name written in: "a1   = " and the rule text, with one blank less before
               // "=" for the rows of member 2 below its sum: "b4  = 4 x d"
    FixedLong, // "a1   = " and the rule text throughout, also below the sum of member 2
};

// One layout's two printed tables. The lines, top to bottom, are the same for bolts and
// connectors: a1..a6 and b1..b6 distance rows, Sa and Sb the sum lines of member 1 and member 2
// (against the top and bottom chord in types 1 and 3, the beam and the column in types 2, 4
// and 5), "-" a separator of hyphens.
struct PrintedLayout {
    std::string_view boltRoutine;
    std::string_view connectorRoutine;
    LabelForm boltLabels;
    LabelForm connectorLabels;
    std::string_view lines;
};

constexpr LabelForm Name = LabelForm::Name;
constexpr LabelForm Fixed = LabelForm::Fixed;
constexpr LabelForm FixedLong = LabelForm::FixedLong;

// In the order of kLayouts. Types 4 and 5 share one shape: the leading a rows, Sa, one further a
// row between separators, the leading b rows, Sb, a separator and one further b row.
// clang-format off
constexpr std::array<PrintedLayout, 35> kPrintedLayouts = {{
    {"PrintBoltSpacing_1_1",   "PrintConnectorSpacing_1_1",   Name,  Name,      "a1 a2 Sa - a3 - b1 b2 Sb - b3"},
    {"PrintBoltSpacing_1_2_a", "PrintConnectorSpacing_1_2_a", Name,  FixedLong, "a1 a2 a3 Sa - a4 - b1 b2 Sb - b3 - b4"},
    {"PrintBoltSpacing_1_2_b", "PrintConnectorSpacing_1_2_b", Name,  Name,      "a1 a2 Sa - a3 - a4 - b1 b2 b3 Sb - b4"},
    {"PrintBoltSpacing_1_3_a", "PrintConnectorSpacing_1_3_a", Name,  Name,      "a1 a2 a3 a4 Sa - a5 - b1 b2 Sb - b3 b4 - b5"},
    {"PrintBoltSpacing_1_3_b", "PrintConnectorSpacing_1_3_b", Name,  Name,      "a1 a2 Sa - a3 a4 - a5 - b1 b2 b3 b4 Sb - b5"},
    {"PrintBoltSpacing_1_4",   "PrintConnectorSpacing_1_4",   Name,  Name,      "a1 a2 a3 Sa - a4 - a5 - b1 b2 b3 Sb - b4 - b5"},
    {"PrintBoltSpacing_1_6",   "PrintConnectorSpacing_1_6",   Fixed, Fixed,     "a1 a2 a3 a4 Sa - a5 - a6 - b1 b2 b3 Sb - b4 b5 - b6"},

    {"PrintBoltSpacing_2_1",   "PrintConnectorSpacing_2_1",   Name,  Name,      "a1 a2 Sa - b1 b2 Sb - b3"},
    {"PrintBoltSpacing_2_2",   "PrintConnectorSpacing_2_2",   Name,  Name,      "a1 a2 a3 Sa - b1 b2 Sb - b3 - b4"},
    {"PrintBoltSpacing_2_3",   "PrintConnectorSpacing_2_3",   Name,  Name,      "a1 a2 a3 a4 Sa - b1 b2 Sb - b3 b4 - b5"},
    {"PrintBoltSpacing_2_4",   "PrintConnectorSpacing_2_4",   Name,  Name,      "a1 a2 a3 Sa - a4 - b1 b2 b3 Sb - b4 - b5"},
    {"PrintBoltSpacing_2_6",   "PrintConnectorSpacing_2_6",   Name,  Name,      "a1 a2 a3 a4 Sa - a5 - b1 b2 b3 Sb - b4 b5 - b6"},

    {"PrintBoltSpacing_3_1",   "PrintConnectorSpacing_3_1",   Fixed, Fixed,     "a1 a2 Sa - b1 b2 Sb - b3"},
    {"PrintBoltSpacing_3_2_a", "PrintConnectorSpacing_3_2_a", Fixed, Fixed,     "a1 a2 Sa - a3 - b1 b2 b3 Sb - b4"},
    {"PrintBoltSpacing_3_2_b", "PrintConnectorSpacing_3_2_b", Fixed, Fixed,     "a1 a2 a3 Sa - b1 b2 Sb - b3 - b4"},
    {"PrintBoltSpacing_3_3_a", "PrintConnectorSpacing_3_3_a", Fixed, Fixed,     "a1 a2 Sa - a3 a4 - b1 b2 b3 b4 Sb - b5"},
    {"PrintBoltSpacing_3_3_b", "PrintConnectorSpacing_3_3_b", Fixed, Fixed,     "a1 a2 a3 a4 Sa - b1 b2 Sb - b3 b4 - b5"},
    {"PrintBoltSpacing_3_4",   "PrintConnectorSpacing_3_4",   Fixed, Fixed,     "a1 a2 a3 Sa - a4 - b1 b2 b3 Sb - b4 b5"},
    {"PrintBoltSpacing_3_6",   "PrintConnectorSpacing_3_6",   Fixed, Fixed,     "a1 a2 a3 a4 Sa - a5 - b1 b2 b3 Sb - b4 b5 - b6"},

    {"PrintBoltSpacing_4_1",   "PrintConnectorSpacing_4_1",   Fixed, Fixed,     "a1 a2 Sa - a3 - b1 b2 Sb - b3"},
    {"PrintBoltSpacing_4_2_a", "PrintConnectorSpacing_4_2_a", Fixed, Fixed,     "a1 a2 Sa - a3 - b1 b2 b3 Sb - b4"},
    {"PrintBoltSpacing_4_2_b", "PrintConnectorSpacing_4_2_b", Fixed, Fixed,     "a1 a2 a3 Sa - a4 - b1 b2 Sb - b3"},
    {"PrintBoltSpacing_4_3_a", "PrintConnectorSpacing_4_3_a", Fixed, Fixed,     "a1 a2 Sa - a3 - b1 b2 b3 b4 Sb - b5"},
    {"PrintBoltSpacing_4_3_b", "PrintConnectorSpacing_4_3_b", Fixed, Fixed,     "a1 a2 a3 a4 Sa - a5 - b1 b2 Sb - b3"},
    {"PrintBoltSpacing_4_4",   "PrintConnectorSpacing_4_4",   Fixed, Fixed,     "a1 a2 a3 Sa - a4 - b1 b2 b3 Sb - b4"},
    {"PrintBoltSpacing_4_6_a", "PrintConnectorSpacing_4_6_a", Fixed, Fixed,     "a1 a2 a3 Sa - a4 - b1 b2 b3 b4 Sb - b5"},
    {"PrintBoltSpacing_4_6_b", "PrintConnectorSpacing_4_6_b", Fixed, Fixed,     "a1 a2 a3 a4 Sa - a5 - b1 b2 b3 Sb - b4"},

    {"PrintBoltSpacing_5_1",   "PrintConnectorSpacing_5_1",   Fixed, Fixed,     "a1 a2 Sa - a3 - b1 b2 Sb - b3"},
    {"PrintBoltSpacing_5_2_a", "PrintConnectorSpacing_5_2_a", Fixed, Fixed,     "a1 a2 Sa - a3 - b1 b2 b3 Sb - b4"},
    {"PrintBoltSpacing_5_2_b", "PrintConnectorSpacing_5_2_b", Fixed, Fixed,     "a1 a2 a3 Sa - a4 - b1 b2 Sb - b3"},
    {"PrintBoltSpacing_5_3_a", "PrintConnectorSpacing_5_3_a", Fixed, Fixed,     "a1 a2 Sa - a3 - b1 b2 b3 b4 Sb - b5"},
    {"PrintBoltSpacing_5_3_b", "PrintConnectorSpacing_5_3_b", Fixed, Fixed,     "a1 a2 a3 a4 Sa - a5 - b1 b2 Sb - b3"},
    {"PrintBoltSpacing_5_4",   "PrintConnectorSpacing_5_4",   Fixed, Fixed,     "a1 a2 a3 Sa - a4 - b1 b2 b3 Sb - b4"},
    {"PrintBoltSpacing_5_6_a", "PrintConnectorSpacing_5_6_a", Fixed, Fixed,     "a1 a2 a3 Sa - a4 - b1 b2 b3 b4 Sb - b5"},
    {"PrintBoltSpacing_5_6_b", "PrintConnectorSpacing_5_6_b", Fixed, Fixed,     "a1 a2 a3 a4 Sa - a5 - b1 b2 b3 Sb - b4"},
}};
// clang-format on

// ---- The line lists ----

enum class LineKind : std::uint8_t { Row, Sum, Separator };

struct TableLine {
    LineKind kind = LineKind::Separator;
    Member member = Member::A;
    int row = 0; // 1..6 for a distance row
};

constexpr int kMostLines = 19;     // layout 1.6
constexpr int kMostTextLines = 14; // the work texts a printed table has room for

struct LineList {
    std::array<TableLine, kMostLines> lines{};
    int count = 0;
    bool valid = true; // false for a token that is none of a1..b6, Sa, Sb, "-", or too many lines
};

constexpr LineList ParseLines(std::string_view text) {
    LineList list;
    while (!text.empty()) {
        const std::size_t end = text.find(' ');
        const std::string_view token = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (token.empty()) continue;
        TableLine line;
        if (token == "-") {
            line.kind = LineKind::Separator;
        } else if (token == "Sa" || token == "Sb") {
            line = {LineKind::Sum, token[1] == 'a' ? Member::A : Member::B, 0};
        } else if (token.size() == 2 && (token[0] == 'a' || token[0] == 'b') && token[1] >= '1' &&
                   token[1] <= '6') {
            line = {LineKind::Row, token[0] == 'a' ? Member::A : Member::B, token[1] - '0'};
        } else {
            list.valid = false;
            return list;
        }
        if (list.count == kMostLines) {
            list.valid = false;
            return list;
        }
        list.lines[list.count++] = line;
    }
    return list;
}

// What every printed table keeps to: member 1 before member 2, each member's rows 1, 2, 3, ...
// in turn, one sum per member directly after a row of that member and followed by a separator,
// no two separators together, and a distance row last.
constexpr bool IsSoundList(const LineList& list) {
    if (!list.valid || list.count == 0) return false;
    int nextRow[2] = {1, 1};
    int sums[2] = {0, 0};
    int textLines = 0;
    bool member2Begun = false;
    for (int i = 0; i < list.count; ++i) {
        const TableLine& l = list.lines[i];
        const int m = l.member == Member::A ? 0 : 1;
        const TableLine* before = i > 0 ? &list.lines[i - 1] : nullptr;
        switch (l.kind) {
        case LineKind::Separator:
            if (before == nullptr || before->kind == LineKind::Separator) return false;
            break;
        case LineKind::Sum:
            ++textLines;
            if (++sums[m] > 1 || before == nullptr || before->kind != LineKind::Row ||
                before->member != l.member)
                return false;
            if (i + 1 >= list.count || list.lines[i + 1].kind != LineKind::Separator) return false;
            if (m == 0 && member2Begun) return false;
            break;
        case LineKind::Row:
            ++textLines;
            if (l.row != nextRow[m]++) return false;
            if (m == 1) member2Begun = true;
            if (m == 0 && member2Begun) return false;
            break;
        }
    }
    return sums[0] == 1 && sums[1] == 1 && textLines <= kMostTextLines &&
           list.lines[list.count - 1].kind == LineKind::Row;
}

constexpr bool AllTablesSound() {
    for (std::size_t i = 0; i < kLayouts.size(); ++i) {
        const PrintedLayout& t = kPrintedLayouts[i];
        if (!RoutineNamesLayout(t.boltRoutine, "PrintBoltSpacing_", kLayouts[i].label) ||
            !RoutineNamesLayout(t.connectorRoutine, "PrintConnectorSpacing_", kLayouts[i].label) ||
            !IsSoundList(ParseLines(t.lines)))
            return false;
    }
    return true;
}
static_assert(AllTablesSound(), "a printed table is out of the order of kLayouts or breaks the table shape");

// ---- Printing ----

// The truss types 1 and 3 compare their sums with the chords, the others with beam and column.
SumLine SumLineOf(int connectionType, Member m) {
    const bool chords = connectionType == 1 || connectionType == 3;
    if (m == Member::A) return chords ? SumLine::TopChord : SumLine::Beam;
    return chords ? SumLine::BottomChord : SumLine::Column;
}

std::string RowLabel(LabelForm form, Member m, const SpacingDataSet& s, int k, std::string_view rule,
                     bool belowMember2Sum) {
    std::string label;
    if (form == LabelForm::Name) {
        label.append((s.*FieldsOf(m).name)[k]).append("   =  ");
    } else {
        label.push_back(m == Member::A ? 'a' : 'b');
        label.push_back(static_cast<char>('0' + k));
        label.append(form == LabelForm::Fixed && belowMember2Sum ? "  = " : "   = ");
    }
    return label.append(rule);
}

constexpr std::string_view kSeparator = "---------------------------------------------------------";
static_assert(kSeparator.size() == 57);

// Report units from one line of a table to the next; line 1 lies one pitch below y0.
constexpr std::int16_t kLinePitch = 4;

float PrintTable(DrawingSurface& printer, const GlobalParameter& g, int layoutIndex, Fastener kind, float x0,
                 float y0) {
    if (layoutIndex < 0 || layoutIndex >= static_cast<int>(kPrintedLayouts.size())) return 0;
    const PrintedLayout& table = kPrintedLayouts[static_cast<std::size_t>(layoutIndex)];
    const int type = kLayouts[static_cast<std::size_t>(layoutIndex)].type;
    const bool bolts = kind == Fastener::Bolts;
    const LabelForm form = bolts ? table.boltLabels : table.connectorLabels;
    const SpacingDataSet& s = g.Spacing;
    const LineList list = ParseLines(table.lines);

    bool belowMember2Sum = false;
    for (int i = 0; i < list.count; ++i) {
        const float lineNo = static_cast<float>(i + 1);
        const TableLine& l = list.lines[i];
        switch (l.kind) {
        case LineKind::Separator:
            PrintAt(printer, x0 + 80, y0 - kLinePitch * lineNo, kSeparator);
            break;
        case LineKind::Sum: {
            const SumLine sum = SumLineOf(type, l.member);
            const SumLineFields& f = FieldsOf(sum);
            PrintSumVsHeight(printer, g, sum, s.*f.name, bolts ? s.*f.bolt_mm : s.*f.connector_mm, x0, y0,
                             lineNo, kLinePitch);
            if (l.member == Member::B) belowMember2Sum = true;
            break;
        }
        case LineKind::Row: {
            const MemberRowFields& rows = FieldsOf(l.member);
            const std::size_t k = static_cast<std::size_t>(l.row);
            const std::string_view rule = bolts ? (s.*rows.boltRule)[k] : (s.*rows.connectorRule)[k];
            const float value = bolts ? (s.*rows.bolt_mm)[k] : (s.*rows.connector_mm)[k];
            PrintSpacingRow(printer, RowLabel(form, l.member, s, l.row, rule, belowMember2Sum), value, x0,
                            y0, lineNo, kLinePitch);
            break;
        }
        }
    }
    return kLinePitch * static_cast<float>(list.count); // every list has a line (AllTablesSound)
}

} // namespace

void PrintBoltSpacingTable(DrawingSurface& printer, const GlobalParameter& g, float x0, float y0) {
    PrintTable(printer, g, CurrentLayoutIndex(g), Fastener::Bolts, x0, y0);
}

void PrintConnectorSpacingTable(DrawingSurface& printer, const GlobalParameter& g, float x0, float y0,
                                float& height) {
    const int layout = CurrentLayoutIndex(g);
    if (layout < 0) return;
    height = PrintTable(printer, g, layout, Fastener::Connectors, x0, y0);
}

void PrintConnectorSpacingTable(DrawingSurface& printer, const GlobalParameter& g, float x0, float y0) {
    float height = 0; // the report places the next section by its fixed position, not by this
    PrintConnectorSpacingTable(printer, g, x0, y0, height);
}

} // namespace varnok
