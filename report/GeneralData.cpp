/*
 * Builds the general data as rows of label, value and unit, then prints them from y0 downward.
 * PrintGeneralData fills the rows from the state, turning numbers into text with the caller's
 * decimal sign and table indexes into names. PrintLine then places each item, its label starting
 * at one offset from x0 and its value ending at another. The font is set between the two stages,
 * before any text is placed.
 */
#include "GeneralData.h"

#include "Format.h"
#include "Lookups.h"
#include "ReportText.h"

#include <string>
#include <vector>

namespace varnok {

namespace {

constexpr float kLinePitch = 5;

// The three columns of a line: where the label starts and where the value ends, from x0.
struct Column {
    float label, right;
};
constexpr Column kColumnA{0, 52};
// Units print past the right edge, so the gap before the next label must hold them: " Kg/m3" has
// the 13 units from 85 to 98.
constexpr Column kColumnB{58, 85};
constexpr Column kColumnC{98, 116};

// The printed part of the load-duration name.
constexpr std::size_t kLoadDurationCharacters = 9;

// The label and unit are views, so their text must outlive the printing, as literals do; value
// owns its string because the formatted numbers are temporaries.
struct Item {
    float labelX;
    std::string_view label; // none for the partial factor, whose value carries its own "gm = "
    float right;
    std::string value;
    std::string_view unit; // after the value, beyond the edge
};

// An index below 0 or above kMaterialTableLast gives an empty text, and the timber line still
// prints its label. kMaterialTableLast itself is a valid index.
std::string MaterialId(const GlobalParameter& g) {
    if (g.MaterialIndex < 0 || g.MaterialIndex > kMaterialTableLast) return {};
    return g.MaterialTable[g.MaterialIndex].Id;
}

void PrintLine(DrawingSurface& printer, float x0, float y, const std::vector<Item>& items) {
    for (const Item& item : items) {
        if (!item.label.empty()) PrintAt(printer, x0 + item.labelX, y, item.label);
        PrintRightAligned(printer, x0 + item.right, y, item.value, item.unit);
    }
}

} // namespace

void PrintGeneralData(DrawingSurface& printer, const GlobalParameter& g, float x0, float y0, int size,
                      char decimalSeparator) {
    const auto format = [decimalSeparator](double value, std::string_view mask) {
        return FormatMask(value, mask, decimalSeparator);
    };
    const bool connectors = g.UseConnectors == kTrue;

    std::vector<std::vector<Item>> lines;
    // The partial factor is a fourth item outside the three columns: its labelX of 0 goes unused
    // because the label is empty, and its value ends at x0 + 148.
    lines.push_back({
        {kColumnA.label,
         InLanguage(g, {"Boltebetegnelse =", "Bolt type       ="}),
         kColumnA.right,
         std::string(Entry(kBoltDesignations, g.BoltSizeIndex)),
         {}},
        {kColumnB.label,
         InLanguage(g, {"Antall bolter   =", "Number of bolts ="}),
         kColumnB.right,
         format(g.NumberOfBolts, "0"),
         {}},
        {kColumnC.label, "fuk=", kColumnC.right, format(g.fu, "0"), " MPa"},
        {0, {}, 148, "gm = " + format(g.GammaM, "0.00"), {}},
    });
    // Must be added before the timber line, since the order of adding is the order on the page.
    if (connectors) {
        lines.push_back({
            {kColumnA.label,
             InLanguage(g, {"Tannet forbinder   =", "Toooth-plate connector ="}),
             kColumnA.right,
             std::string(InLanguage(g, {"Tosidig", "Double-sided"})),
             {}},
            {kColumnB.label,
             InLanguage(g, {"Dimensjon=", "Dimension="}),
             kColumnB.right,
             std::string(Entry(kConnectorSizes, g.ConnectorIndex)),
             {}},
            {kColumnC.label, InLanguage(g, {"Karakterisk kapasitet =", "Characteristic capacity ="}), 143,
             format(g.Fv_Rk_connector, "0.00"), "  kN"},
        });
    }
    lines.push_back({
        {kColumnA.label,
         InLanguage(g, {"Trekvalitet =", "Timber quality ="}),
         kColumnA.right,
         MaterialId(g),
         {}},
        {kColumnB.label, InLanguage(g, {"Densitet =", "Density ="}), kColumnB.right, format(g.rho_k, "0"),
         " Kg/m3"},
        {kColumnC.label, "fc90k =", kColumnC.right, format(g.fc90k, "0.00"), {}},
    });
    lines.push_back({
        {kColumnA.label,
         InLanguage(g, {"Lastvarighetsklasse =", "Load duration class="}),
         kColumnA.right,
         Characters(g.LoadDurationText.str(), 1, kLoadDurationCharacters),
         {}},
        {kColumnB.label,
         InLanguage(g, {"Klimaklasse =", "Service class="}),
         kColumnB.right,
         format(g.ServiceClass, "0"),
         {}},
        {kColumnC.label, "kmod =", kColumnC.right, format(g.kmod, "0.00"), {}},
    });

    // One font for the whole section: the values are measured in it to be right-aligned.
    SetPlainFont(printer, kReportFont, static_cast<float>(size));
    // The height follows from the index alone: the last line stands at y0 - 10, or at y0 - 15 with
    // connectors.
    for (std::size_t i = 0; i < lines.size(); ++i)
        PrintLine(printer, x0, y0 - kLinePitch * static_cast<float>(i), lines[i]);
}

} // namespace varnok
