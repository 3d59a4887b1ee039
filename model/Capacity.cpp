#include "Capacity.h"

#include "Layouts.h"
#include "Lookups.h"
#include "NorwegianEnglish.h"
#include "Stored.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace varnok {

namespace {

// π to six figures as a 32-bit float, and 57.297 degrees to the radian: the values every
// result of the program is worked out with.
constexpr double kPi = 3.14159f;
constexpr double kDegreesPerRadian = 57.297;

// ---------------------------------------------------------------------------------------------
// Which member sits at which position of the shear plane, by connection code.
//
// Position 2 is the member loaded at an angle to the grain in single shear; in double shear
// position 1 is the doubled member (one side piece) and position 2 the middle member. In type 1
// member 2 is loaded at the angle, in types 2 to 5 member 1.

enum class Width { b1, b2 };               // member width at position 1; position 2 takes the other one
enum class Grain { along, alpha, across }; // 0, `Alpha`, 90°
enum class Shear { singleShear, doubleShear };

struct BoltPositions {
    std::string_view code;
    std::string_view procedure; // the capacity routine of the code; one routine can serve several codes
    Width t1;
    Grain angle1;
    Grain angle2;
    Shear shear;
    std::string_view t1Label; // the captions differ only in the blanks after "="
    std::string_view t2Label;
};

using enum Width;
using enum Grain;
using enum Shear;

// In the order in which the codes are compared. "2.1", "3.1" and "5.1" share one procedure.
// Types 4 and 5 are beam and column at a right angle; "4.1" and "4.2" fix it at 90° whatever
// `Alpha` holds.
constexpr std::array<BoltPositions, 15> kBoltPositions = {{
    {"1.1", "CalcBoltCapacity_1_1", b1, along, alpha, singleShear, "t1 = ", "t2 = "},
    {"1.2", "CalcBoltCapacity_1_2", b1, along, alpha, doubleShear, "t1 =  ", "t2 ="},
    {"1.3", "CalcBoltCapacity_1_3", b2, alpha, along, doubleShear, "t1 = ", "t2 =  "},
    {"2.1", "CalcBoltCapacity_2_1", b2, along, alpha, singleShear, "t1 =  ", "t2 = "},
    {"2.2", "CalcBoltCapacity_2_2", b1, alpha, along, doubleShear, "t1 =  ", "t2 =  "},
    {"2.3", "CalcBoltCapacity_2_3", b2, along, alpha, doubleShear, "t1 =", "t2 = "},
    {"3.1", "CalcBoltCapacity_2_1", b2, along, alpha, singleShear, "t1 =  ", "t2 = "},
    {"3.2", "CalcBoltCapacity_3_2", b1, alpha, along, doubleShear, "t1 =  ", "t2 =  "},
    {"3.3", "CalcBoltCapacity_3_3", b2, along, alpha, doubleShear, "t1 =  ", "t2 = "},
    {"4.1", "CalcBoltCapacity_4_1", b2, along, across, singleShear, "t1 = ", "t2 = "},
    {"4.2", "CalcBoltCapacity_4_2", b1, across, along, doubleShear, "t1 =  ", "t2 = "},
    {"4.3", "CalcBoltCapacity_4_3", b2, along, alpha, doubleShear, "t1 =  ", "t2 = "},
    {"5.1", "CalcBoltCapacity_2_1", b2, along, alpha, singleShear, "t1 =  ", "t2 = "},
    {"5.2", "CalcBoltCapacity_5_2", b1, alpha, along, doubleShear, "t1 = ", "t2 = "},
    {"5.3", "CalcBoltCapacity_5_3", b2, along, alpha, doubleShear, "t1 = ", "t2 = "},
}};

constexpr const BoltPositions* FindBoltPositions(std::string_view code) {
    for (const BoltPositions& row : kBoltPositions)
        if (row.code == code) return &row;
    return nullptr;
}

// Codes served by one procedure compute alike, captions included, and the procedure carries the
// key of one of them.
constexpr bool SharedProceduresAgree() {
    for (const BoltPositions& x : kBoltPositions) {
        bool named = false;
        for (const BoltPositions& y : kBoltPositions) {
            if (x.procedure != y.procedure) continue;
            if (x.t1 != y.t1 || x.angle1 != y.angle1 || x.angle2 != y.angle2 || x.shear != y.shear ||
                x.t1Label != y.t1Label || x.t2Label != y.t2Label)
                return false;
            named = named || RoutineNamesLayout(x.procedure, "CalcBoltCapacity_", y.code);
        }
        if (!named) return false;
    }
    return true;
}
static_assert(SharedProceduresAgree(), "codes that share a capacity procedure differ in their positions");

double Radians(const GlobalParameter& g, Grain grain) {
    switch (grain) {
    case along:
        return 0.0;
    case alpha:
        return g.Alpha / kDegreesPerRadian;
    case across:
        return 90.0 / kDegreesPerRadian;
    }
    return 0.0;
}

bool RunBoltPositions(GlobalParameter& g, const BoltPositions& row, float& FvRk, float k90) {
    bool valid = true;
    const bool member1First = row.t1 == b1;
    g.t1 = Stored(member1First ? g.b1 : g.b2, valid);
    g.t1Label = row.t1Label;
    g.t2 = Stored(member1First ? g.b2 : g.b1, valid);
    g.t2Label = row.t2Label;

    const double angle1 = Radians(g, row.angle1);
    const double angle2 = Radians(g, row.angle2);
    float fh1 = 0, fh2 = 0, beta = 0;
    if (!CalcEmbedmentStrength(g, angle1, angle2, fh1, fh2, beta, k90)) valid = false;
    g.alpha1 = Stored(angle1 * kDegreesPerRadian, valid);
    g.alpha2 = Stored(angle2 * kDegreesPerRadian, valid);

    const bool sheared = row.shear == singleShear ? CalcSingleShearCapacity(g, fh1, fh2, beta, FvRk)
                                                  : CalcDoubleShearCapacity(g, fh1, fh2, beta, FvRk);
    if (valid && sheared) return true;
    FvRk = 0;
    return false;
}

// ---------------------------------------------------------------------------------------------
// Failure modes (EN 1995-1-1, 8.2.2), in double precision from the stored inputs.

struct ModeInputs {
    double fh1;  // N/mm²
    double beta; // fh2 / fh1
    double t1;   // mm
    double t2;   // mm
    double d;    // mm
    double My;   // N·mm
};

// Both members embed, with the bolt yielding in neither (single shear).
double JohansenC(const ModeInputs& m) {
    const double b = m.beta;
    const double r = m.t2 / m.t1;
    return m.fh1 * m.t1 * m.d / (1 + b) *
           (std::sqrt(b + 2 * b * b * (1 + r + r * r) + b * b * b * r * r) - b * (1 + r));
}

// One plastic hinge, the member at position 1 embedding (also mode j of double shear).
double JohansenD(const ModeInputs& m) {
    const double b = m.beta;
    return 1.05 * m.fh1 * m.t1 * m.d / (2 + b) *
           (std::sqrt(2 * b * (1 + b) + 4 * b * (2 + b) * m.My / (m.fh1 * m.d * m.t1 * m.t1)) - b);
}

// One plastic hinge, the member at position 2 embedding.
double JohansenE(const ModeInputs& m) {
    const double b = m.beta;
    return 1.05 * m.fh1 * m.t2 * m.d / (1 + 2 * b) *
           (std::sqrt(2 * b * b * (1 + b) + 4 * b * (1 + 2 * b) * m.My / (m.fh1 * m.d * m.t2 * m.t2)) - b);
}

// Two plastic hinges per shear plane (also mode k of double shear).
double JohansenF(const ModeInputs& m) {
    return 1.15 * std::sqrt(2 * m.beta / (1 + m.beta)) * std::sqrt(2 * m.My * m.fh1 * m.d);
}

// The rope effect of a bolt adds Fax / 4 but never more than 25 % of the Johansen part; on a
// tie the two are the same number.
double WithRopeEffect(double johansen, double fax) {
    const double quarter = 0.25 * johansen;
    const double ropeLimit = fax / 4;
    return johansen + (quarter < ropeLimit ? quarter : ropeLimit);
}

// Yield moment, tensile capacity and washer bearing, shared by both shear cases.
bool StoreBoltValues(GlobalParameter& g) {
    bool valid = true;
    const double d = g.d;
    g.My_Rk = Stored(0.3 * g.fu * std::pow(d, 2.6), valid);
    g.F_tension = Stored(kPi / 4 * d * d * g.fu, valid);
    // The washer bears at 3 fc90k on its ring between its diameter and a hole of d + 2 mm.
    const double outer = g.WasherDia;
    const double hole = d + 2;
    g.F_washer = Stored(3 * g.fc90k * (kPi / 4) * (outer * outer - hole * hole), valid);
    return valid;
}

// The expressions hold only for positive strengths, widths, diameter and yield moment; with a
// zero among them they divide by zero or take the root of a negative number.
bool ModeInputsUsable(const GlobalParameter& g, float fh1, float fh2, float beta) {
    return fh1 > 0 && fh2 > 0 && beta > 0 && g.t1 > 0 && g.t2 > 0 && g.d > 0 && g.My_Rk > 0;
}

bool Finish(float& FvRk, float least, bool valid) {
    if (valid && least > 0) {
        FvRk = least;
        return true;
    }
    FvRk = 0;
    return false;
}

} // namespace

// ---------------------------------------------------------------------------------------------

bool CalcBoltCapacityByCode(GlobalParameter& g, float& FvRk) {
    FvRk = 0;
    bool valid = true;
    // The same k90 for softwood, glulam and LVL: the bolt diameter alone decides it.
    g.k90 = Stored(1.35 + 0.015 * g.d, valid);
    const BoltPositions* row = FindBoltPositions(g.ConnectionCode);
    if (row == nullptr) return false;
    if (RunBoltPositions(g, *row, FvRk, g.k90) && valid) return true;
    FvRk = 0;
    return false;
}

bool CalcEmbedmentStrength(GlobalParameter& g, double angle1, double angle2, float& fh1, float& fh2,
                           float& beta, float k90) {
    bool valid = true;
    g.fh0k = Stored(0.082 * (1 - 0.01 * g.d) * g.rho_k, valid);
    auto atAngle = [&](double theta) {
        const double s = std::sin(theta);
        const double c = std::cos(theta);
        return g.fh0k / (k90 * s * s + c * c);
    };
    fh1 = Stored(atAngle(angle1), valid);
    g.fh1k = fh1;
    fh2 = Stored(atAngle(angle2), valid);
    g.fh2k = fh2;
    beta = Stored(static_cast<double>(fh2) / fh1, valid);
    g.beta = beta;
    return valid && fh1 > 0 && fh2 > 0 && beta > 0;
}

bool CalcSingleShearCapacity(GlobalParameter& g, float fh1, float fh2, float beta, float& FvRk) {
    bool valid = StoreBoltValues(g);
    const ModeInputs m{fh1, beta, g.t1, g.t2, g.d, g.My_Rk};
    g.Rk_a = Stored(m.fh1 * m.t1 * m.d, valid);
    g.Rk_b = Stored(static_cast<double>(fh2) * m.t2 * m.d, valid);

    const float fax = MinOf(2, g.F_tension, g.F_washer);
    g.Rk_c = Stored(WithRopeEffect(JohansenC(m), fax), valid);
    g.Rk_d = Stored(WithRopeEffect(JohansenD(m), fax), valid);
    g.Rk_e = Stored(WithRopeEffect(JohansenE(m), fax), valid);
    g.Rk_f = Stored(WithRopeEffect(JohansenF(m), fax), valid);

    const float least = MinOf(3, MinOf(4, g.Rk_c, g.Rk_d, g.Rk_e, g.Rk_f), g.Rk_a, g.Rk_b);
    return Finish(FvRk, least, valid && fax >= 0 && ModeInputsUsable(g, fh1, fh2, beta));
}

bool CalcDoubleShearCapacity(GlobalParameter& g, float fh1, float fh2, float beta, float& FvRk) {
    bool valid = StoreBoltValues(g);
    const ModeInputs m{fh1, beta, g.t1, g.t2, g.d, g.My_Rk};
    g.Rk_g = Stored(m.fh1 * m.t1 * m.d, valid);
    // The middle member embeds over its whole width for both shear planes: half of it per plane.
    g.Rk_h = Stored(0.5 * fh2 * m.t2 * m.d, valid);

    g.Fax_Rk = MinOf(2, g.F_tension, g.F_washer);
    g.Rk_j = Stored(WithRopeEffect(JohansenD(m), g.Fax_Rk), valid);
    g.Rk_k = Stored(WithRopeEffect(JohansenF(m), g.Fax_Rk), valid);

    const float least = MinOf(3, MinOf(2, g.Rk_j, g.Rk_k), g.Rk_g, g.Rk_h);
    return Finish(FvRk, least, valid && g.Fax_Rk >= 0 && ModeInputsUsable(g, fh1, fh2, beta));
}

// ---------------------------------------------------------------------------------------------
// Double-sided toothed-plate connectors (EN 1995-1-1, 8.10)

namespace {

struct Connector {
    float dc;                      // diameter in the capacity, mm (50 for D50)
    float t;                       // plate thickness, mm
    float hc;                      // height, mm
    std::array<bool, 4> takesBolt; // M12, M16, M20, M24: the hole must suit the bolt
};

// By `ConnectorIndex`: D50, D62, D75, D95, D117.
constexpr std::array<Connector, 5> kConnectors = {{
    {50, 1.0f, 13, {true, true, false, false}},
    {62, 1.2f, 16, {true, true, true, false}},
    {75, 1.25f, 19.5f, {true, true, true, false}},
    {95, 1.35f, 24, {false, true, true, true}},
    {117, 1.5f, 30, {false, true, true, true}},
}};

constexpr std::string_view kMisfitEng = "Use larger connector or smaller bolt";
constexpr std::string_view kMisfitNor = "Bruk større forbinder eller mindre bolt";

bool ConnectorIndexKnown(const GlobalParameter& g) {
    return g.ConnectorIndex >= 0 && g.ConnectorIndex <= 4;
}

// A quotient that has no finite value (a zero penetration depth) gives no capacity.
float FiniteOrZero(double value) {
    bool valid = true;
    return Stored(value, valid);
}

} // namespace

std::string_view CheckConnectorBoltFit(GlobalParameter& g) {
    if (!ConnectorIndexKnown(g)) return "";
    const Connector& connector = kConnectors[g.ConnectorIndex];
    // Only the eight bolts of the list can be refused; BoltSizeIndex 4..7 are 0..3 in grade 8.8.
    const bool refused =
        g.BoltSizeIndex >= 0 && g.BoltSizeIndex <= 7 && !connector.takesBolt[g.BoltSizeIndex % 4];
    g.ConnectorBoltMismatch = ToFlag(refused);
    if (!refused) return "";
    return InKnownLanguage(g.LanguageCode, {kMisfitNor, kMisfitEng});
}

std::int32_t ConnectorListColour(const GlobalParameter& g) {
    return g.ConnectorBoltMismatch == kTrue ? kConnectorListMisfitColour : kConnectorListFitColour;
}

bool PrintEntryEnabled(const GlobalParameter& g) {
    return g.ConnectorBoltMismatch != kTrue;
}

bool CalcConnectorCapacity(GlobalParameter& g, float& FvRkc) {
    FvRkc = 0;
    if (!ConnectorIndexKnown(g)) {
        g.Fv_Rk_connector = FvRkc;
        return false;
    }
    const Connector& connector = kConnectors[g.ConnectorIndex];
    g.ConnectorHeight = connector.hc;
    float k1 = 0, k2 = 0, k3 = 0;
    CalcConnectorFactors(g, k1, k2, k3, connector.t, connector.hc, connector.dc);
    bool valid = true;
    // Factor 25 for a double-sided toothed plate; kN.
    FvRkc = Stored(25.0 * k1 * k2 * k3 * std::pow(static_cast<double>(connector.dc), 1.5) / 1000, valid);
    if (!valid || !(FvRkc > 0)) {
        FvRkc = 0;
        valid = false;
    }
    g.Fv_Rk_connector = FvRkc;
    return valid;
}

void CalcConnectorFactors(GlobalParameter& g, float& k1, float& k2, float& k3, float t, float hc, float dc) {
    // Penetration depth of the teeth into each member, mm; the two large plates have their own.
    double he = (static_cast<double>(hc) - t) / 2;
    if (dc == 95)
        he = 9.5;
    else if (dc == 117)
        he = 12.5;
    // Thin members hold the teeth less: the side member needs 3 he, the middle member 5 he.
    k1 = MinOf(3, 1, FiniteOrZero(g.t1 / (3 * he)), FiniteOrZero(g.t2 / (5 * he)));
    k2 = 1;
    k3 = std::min(1.5f, FiniteOrZero(g.rho_k / 350.0));
}

} // namespace varnok
