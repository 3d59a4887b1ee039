#include "EffectiveSplitting.h"

#include "Layouts.h"
#include "Stored.h"

#include <array>
#include <cmath>

namespace varnok {

namespace {

// A distance row of the spacing data set: member 'A' (member 1) or 'B' (member 2), row 1..6.
struct DistanceRow {
    char member;
    int row;
};

float Distance(const GlobalParameter& g, DistanceRow r) {
    return r.member == 'A' ? g.Spacing.SpacingValueA[r.row] : g.Spacing.SpacingValueB[r.row];
}

// Row along the grain of each layout: the user-spacing row, bolts per row and rows.
struct RowData {
    bool alongGrain;
    DistanceRow a1;
    std::int16_t n;
    std::int16_t rows;
};

// Distance taken off the checked member's depth for splitting, under compression and tension.
struct SplitData {
    DistanceRow compression;
    DistanceRow tension;
};

struct LayoutChecks {
    RowData rowData;
    SplitData split;
};

constexpr RowData kNoRow = {false, {'A', 1}, 0, 0};
constexpr DistanceRow A(int k) { return {'A', k}; }
constexpr DistanceRow B(int k) { return {'B', k}; }

// In the order of kLayouts.
constexpr std::array<LayoutChecks, 35> kChecks = {{
    {kNoRow, {B(1), B(2)}},               // 1.1.
    {kNoRow, {B(1), B(2)}},               // 1.2.a
    {{true, A(3), 2, 1}, {B(1), B(3)}},   // 1.2.b
    {kNoRow, {B(1), B(2)}},               // 1.3.a
    {{true, A(3), 3, 1}, {B(1), B(4)}},   // 1.3.b
    {{true, A(4), 2, 2}, {B(1), B(3)}},   // 1.4.
    {{true, A(5), 2, 3}, {B(1), B(3)}},   // 1.6.
    {kNoRow, {A(2), A(1)}},               // 2.1.
    {{true, B(3), 2, 1}, {A(3), A(1)}},   // 2.2.
    {{true, B(3), 3, 1}, {A(4), A(1)}},   // 2.3.
    {{true, B(4), 2, 2}, {A(3), A(1)}},   // 2.4.
    {{true, B(4), 3, 2}, {A(4), A(1)}},   // 2.6.
    {kNoRow, {A(2), A(1)}},               // 3.1.
    {kNoRow, {A(2), A(1)}},               // 3.2.a
    {{true, B(3), 2, 1}, {A(3), A(1)}},   // 3.2.b
    {kNoRow, {A(2), A(1)}},               // 3.3.a
    {{true, B(3), 3, 1}, {A(4), A(1)}},   // 3.3.b
    {{true, B(4), 2, 2}, {A(3), A(1)}},   // 3.4.
    {{true, B(4), 3, 2}, {A(4), A(1)}},   // 3.6.
    {kNoRow, {A(2), A(1)}},               // 4.1.
    {kNoRow, {A(2), A(1)}},               // 4.2.a
    {{true, A(2), 2, 1}, {A(3), A(1)}},   // 4.2.b
    {kNoRow, {A(2), A(1)}},               // 4.3.a
    {{true, A(2), 3, 1}, {A(4), A(1)}},   // 4.3.b
    {{true, A(2), 2, 2}, {A(3), A(1)}},   // 4.4.
    {{true, A(2), 2, 3}, {A(3), A(1)}},   // 4.6.a
    {{true, A(2), 3, 2}, {A(4), A(1)}},   // 4.6.b
    // Type 5: member 2 stands on member 1, so compression loads the edge that type 4 leaves
    // unloaded and the two distance rows swap.
    {kNoRow, {A(1), A(2)}},               // 5.1.
    {kNoRow, {A(1), A(2)}},               // 5.2.a
    {{true, A(2), 2, 1}, {A(1), A(3)}},   // 5.2.b
    {kNoRow, {A(1), A(2)}},               // 5.3.a
    {{true, A(2), 3, 1}, {A(1), A(4)}},   // 5.3.b
    {{true, A(2), 2, 2}, {A(1), A(3)}},   // 5.4.
    {{true, A(2), 2, 3}, {A(1), A(3)}},   // 5.6.a
    {{true, A(2), 3, 2}, {A(1), A(4)}},   // 5.6.b
}};

// The row data restate the bolt grid of kLayouts: the bolts per row are the line along member 1
// in type 1 and along member 2 in the other types, the rows the lines along the other member, and
// a layout has a row along the grain exactly when that line holds more than one bolt.
constexpr bool RowDataFollowTheBoltGrids() {
    for (std::size_t i = 0; i < kLayouts.size(); ++i) {
        const Layout& l = kLayouts[i];
        const RowData& r = kChecks[i].rowData;
        const int n = l.type == 1 ? l.alongMember1 : l.alongMember2;
        const int rows = l.type == 1 ? l.alongMember2 : l.alongMember1;
        if (r.alongGrain != (n > 1)) return false;
        if (r.alongGrain && (r.n != n || r.rows != rows)) return false;
    }
    return true;
}
static_assert(kChecks.size() == kLayouts.size() && RowDataFollowTheBoltGrids(),
              "a layout's row data do not follow its bolt grid");

// Index of a label that belongs to connection type `type`, or -1.
int LayoutOfType(int type, std::string_view label) {
    const int index = FindLayoutByLabel(label);
    if (index < 0 || kLayouts[index].type != type) return -1;
    return index;
}

} // namespace

// The row-data procedures of the five types, GetRowParameters_1, GetRowParameters_2,
// GetRowParameters_3, GetRowParameters_4 and GetRowParameters_5: the rows of kChecks of that type.
void GetRowParameters(const GlobalParameter& g, int type, std::string_view label, float& a1,
                      std::int16_t& rows, std::int16_t& n, Flag& rowFlag) {
    GetRowParametersOfLayout(g, LayoutOfType(type, label), a1, rows, n, rowFlag);
}

void GetRowParametersOfLayout(const GlobalParameter& g, int index, float& a1, std::int16_t& rows,
                              std::int16_t& n, Flag& rowFlag) {
    if (index < 0 || index >= static_cast<int>(kChecks.size())) return;
    const RowData& r = kChecks[index].rowData;
    if (!r.alongGrain) return;
    a1 = Distance(g, r.a1);
    n = r.n;
    rows = r.rows;
    rowFlag = kTrue;
}

bool LayoutHasRowAlongGrain(int layoutIndex) {
    return layoutIndex >= 0 && layoutIndex < static_cast<int>(kChecks.size()) && kChecks[layoutIndex].rowData.alongGrain;
}

void CalcEffectiveNumbers(GlobalParameter& g) {
    // EN 1995-1-1, 8.5.1.1: nef = min(n, n^0.9 (a1 / 13 d)^0.25); 8.10 for connectors.
    const double n = g.BoltsPerRow;
    double nef = std::pow(n, 0.9) * std::pow(g.a1_nef / (13.0 * g.d), 0.25);
    if (nef > n) nef = n;
    g.nef = static_cast<float>(nef);
    g.nef_connector = static_cast<float>(2.0 + (1.0 - n / 20.0) * (n - 2.0));
    g.nef_connector_total = static_cast<float>(g.Rows * static_cast<double>(g.nef_connector));
    g.nef_total = static_cast<float>(g.Rows * static_cast<double>(g.nef));
}

SplitMember SplitMemberOf(const GlobalParameter& g, int connectionType) {
    // Type 1 checks the bottom chord (member 2); the other types the beam (member 1).
    return connectionType == 1 ? SplitMember{g.h2, g.b2} : SplitMember{g.h1, g.b1};
}

// The splitting procedures of the five types, GetSplittingGeometry_1, GetSplittingGeometry_2,
// GetSplittingGeometry_3, GetSplittingGeometry_4 and GetSplittingGeometry_5: the rows of kChecks
// of that type.
void GetSplittingGeometry(const GlobalParameter& g, int type, std::string_view label, float& h, float& b,
                          float& he) {
    GetSplittingGeometryOfLayout(g, LayoutOfType(type, label), h, b, he);
}

void GetSplittingGeometryOfLayout(const GlobalParameter& g, int index, float& h, float& b, float& he) {
    if (index < 0 || index >= static_cast<int>(kChecks.size())) return;
    const SplitData& s = kChecks[index].split;
    const DistanceRow row = g.LoadP > 0 ? s.compression : s.tension;
    const SplitMember member = SplitMemberOf(g, kLayouts[index].type);
    h = member.h_mm;
    b = member.b_mm;
    he = static_cast<float>(static_cast<double>(h) - Distance(g, row));
}

bool CheckSplitting(GlobalParameter& g, float h, float he, float b) {
    const auto invalid = [&] {
        g.F90_Rd = 0;
        g.F90_Ed = 0;
        g.SplitUtilisation = 0;
        return false;
    };
    if (!(he > 0 && he < h && b > 0 && std::isfinite(h))) return invalid();
    const double f90Rk = 14.0 * b * std::sqrt(he / (1.0 - static_cast<double>(he) / h)) / 1000.0; // kN
    const double f90Rd = static_cast<double>(g.kmod) * static_cast<float>(f90Rk) / g.GammaM;
    if (!(f90Rd > 0) || !std::isfinite(f90Rd)) return invalid();
    const std::string& code = g.ConnectionCode.str();
    // In these codes the checked member is the doubled one: each half takes half the load.
    const bool halved = code == "1.3" || code == "2.2" || code == "3.2" || code == "4.2" || code == "5.2";
    const double load = halved ? g.LoadP / 2.0 : g.LoadP;
    const double f90Ed = std::fabs(load) * std::sin(g.Alpha / 57.297);
    // Finite in double is not enough: the stored floats may still overflow or round to 0. The
    // capacity and the ratio are rounded to their floats before the check, so that a value just
    // past the largest float that rounds down to it is kept.
    bool finite = true;
    g.F90_Rd = Stored(static_cast<float>(f90Rd), finite);
    g.F90_Ed = Stored(f90Ed, finite); // at most |P|, which is a float
    if (!finite || !(g.F90_Rd > 0)) return invalid();
    g.SplitUtilisation = Stored(static_cast<float>(static_cast<double>(g.F90_Ed) / g.F90_Rd), finite);
    if (!finite) return invalid();
    return true;
}

} // namespace varnok
