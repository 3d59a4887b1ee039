/*
 * Turns the chosen indices, classes and flags into the numbers and texts the calculation reads,
 * mostly from small constant tables. The Set functions take their inputs from the shared
 * GlobalParameter and write the results back into it, so some depend on others: the washer size
 * needs the bolt diameter, and the variant flag needs the connection code. Range checks stand
 * before the table accesses.
 */
#include "Lookups.h"

#include "Layouts.h"

#include <algorithm>
#include <array>
#include <string>

namespace varnok {

namespace {

struct LoadDurationNames {
    std::string_view english;
    std::string_view norwegian;
};

// The Norwegian names carry their own trailing blanks; the fixed text pads them to 20.
constexpr std::array<LoadDurationNames, 5> kLoadDurationNames = {{
    {"Permanent action", "Permanent     "},
    {"Long term action", "Langtidslast  "},
    {"Medium term action", "Halvårslast   "},
    {"Short term action", "Kortidslast   "},
    {"Instantaneous action", "Øyeblikkslast "},
}};

// kmod by load-duration class; service classes 1 and 2 share the first column.
constexpr std::array<std::array<float, 2>, 5> kKmod = {{
    {0.6f, 0.5f},
    {0.7f, 0.55f},
    {0.8f, 0.65f},
    {0.9f, 0.7f},
    {1.1f, 0.9f},
}};

constexpr std::array<float, 5> kConnectorDiameters = {48, 62, 75, 95, 117}; // mm, spacing rules

constexpr std::array<std::int16_t, 5> kBoltCounts = {1, 2, 3, 4, 6};

constexpr std::array<float, 4> kBoltDiameters = {12, 16, 20, 24};   // mm
constexpr std::array<float, 2> kBoltStrengths = {400, 800};         // N/mm², grades 4.6 and 8.8

// The captions switch language even for a class outside 1..5; only LoadDurationText then stays as
// it was.
void SetLoadDurationText(GlobalParameter& g, bool english) {
    g.ClassFrameCaption = english ? "Classes" : "Klasser";
    g.LoadDurationLabelCaption = english ? "Load-duration class =" : "Lastvarighetsklasse = ";
    const std::string_view name = LoadDurationName(g.LoadDurationClass, english);
    if (!name.empty()) g.LoadDurationText = name;
}

} // namespace

std::string_view LoadDurationName(int loadDurationClass, bool english) {
    if (loadDurationClass < 1 || loadDurationClass > 5) return {};
    const auto& names = kLoadDurationNames[loadDurationClass - 1];
    return english ? names.english : names.norwegian;
}

void SetLoadDurationTextEng(GlobalParameter& g) { SetLoadDurationText(g, true); }
void SetLoadDurationTextNor(GlobalParameter& g) { SetLoadDurationText(g, false); }

int BoltCountFor(int boltCountIndex) {
    if (boltCountIndex < 0 || boltCountIndex > 4) return 0;
    return kBoltCounts[boltCountIndex];
}

float KmodFor(int loadDurationClass, int serviceClass) {
    if (loadDurationClass < 1 || loadDurationClass > 5) return 0;
    // A service class other than 1 or 2 takes the second column: duration class 3 in service class
    // 3 gives 0.65.
    const int column = (serviceClass == 1 || serviceClass == 2) ? 0 : 1;
    return kKmod[loadDurationClass - 1][column];
}

void SetKmod(GlobalParameter& g) {
    // Checked here as well because KmodFor answers 0 for an unknown class, which would overwrite
    // the kmod in use.
    if (g.LoadDurationClass < 1 || g.LoadDurationClass > 5) return;
    g.kmod = KmodFor(g.LoadDurationClass, g.ServiceClass);
}

void SetBoltDimensions(GlobalParameter& g) {
    if (g.BoltSizeIndex < 0 || g.BoltSizeIndex > 7) return;
    // The index holds diameter and grade together: 6 gives 6 % 4 = 2, so 20 mm, and 6 / 4 = 1, so
    // 800 N/mm².
    g.d = kBoltDiameters[g.BoltSizeIndex % 4];
    g.fu = kBoltStrengths[g.BoltSizeIndex / 4];
}

// Works from g.d, so it must follow SetBoltDimensions when the bolt size changes; a 20 mm bolt
// gives 60 mm and 6 mm.
void SetWasherSize(GlobalParameter& g) {
    g.WasherDia = 3.0f * g.d;
    g.WasherThick = static_cast<float>(0.3 * g.d);
}

void SetConnectorDiameter(GlobalParameter& g) {
    if (g.ConnectorIndex >= 0 && g.ConnectorIndex <= 4) g.ConnectorDiameter = kConnectorDiameters[g.ConnectorIndex];
}

void GetMaterialProperties(GlobalParameter& g, const std::int16_t& index) {
    if (index < 0 || index > kMaterialTableLast) return;
    const MaterialRecord& row = g.MaterialTable[index];
    g.rho_k = row.dens;
    g.fc90k = row.fc90k;
}

// The type must match exactly, and one that is none of the four keeps the previous GammaM. The row
// comes from MaterialIndex, whereas GetMaterialProperties takes its index from the caller.
void SetGammaM(GlobalParameter& g) {
    if (g.MaterialIndex < 0 || g.MaterialIndex > kMaterialTableLast) return;
    const std::string& type = g.MaterialTable[g.MaterialIndex].Type;
    if (type == "Ke")
        g.GammaM = g.gam_kerto;
    else if (type == "T")
        g.GammaM = g.gam_timb;
    else if (type == "L")
        g.GammaM = g.gam_lam;
    else if (type == "K")
        g.GammaM = g.gam_k_bjelke;
}

// Type 4 with member 1 doubled and member 2 single gives "4.2". When none of the tests holds, as
// with only the two doubled flags set, the old code stays.
void SetConnectionCode(GlobalParameter& g) {
    if (g.ConnectionType < 1 || g.ConnectionType > 5) return;
    const std::string type(1, static_cast<char>('0' + g.ConnectionType));
    // The three tests run in order; a later one that holds overwrites an earlier one.
    if (g.Member1Single == kTrue && g.Member2Single == kTrue) g.ConnectionCode = type + ".1";
    if (g.Member1Double == kTrue && g.Member2Single == kTrue) g.ConnectionCode = type + ".2";
    if (g.Member1Single == kTrue && g.Member2Double == kTrue) g.ConnectionCode = type + ".3";
}

int ConnectionTypeOfCode(std::string_view code) {
    if (code.size() != 3 || code[1] != '.') return 0;
    if (code[0] < '1' || code[0] > '5' || code[2] < '1' || code[2] > '3') return 0;
    return code[0] - '0';
}

void GetArrangementLabel(int connectionType, int numberOfBolts, std::string_view letter,
                         FixedText<5>& label) {
    const int index = FindLayout(connectionType, numberOfBolts, letter);
    if (index >= 0) label = kLayouts[index].label;
}

void SetArrangementHasVariants(GlobalParameter& g) {
    // The type is read from the code, not from ConnectionType, so SetConnectionCode has to run
    // first.
    const int type = ConnectionTypeOfCode(g.ConnectionCode);
    if (type == 0) return;
    const int n = g.NumberOfBolts;
    if (n != 1 && n != 2 && n != 3 && n != 4 && n != 6) return;
    g.ArrangementHasVariants = ToFlag(LayoutHasVariants(type, n));
}

void GetMinOf(float& result, int n, float a, float b, float c, float dd) {
    if (n < 2) {
        result = 0;
        return;
    }
    // Values beyond the first n are ignored, so the default zeros of MinOf cannot win: MinOf(2, 5,
    // 3) is 3.
    float m = std::min(a, b);
    if (n >= 3) m = std::min(m, c);
    if (n >= 4) m = std::min(m, dd);
    result = m;
}

float MinOf(int n, float a, float b, float c, float dd) {
    float result = 0;
    GetMinOf(result, n, a, b, c, dd);
    return result;
}

} // namespace varnok
