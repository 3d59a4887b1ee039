#pragma once
// Characteristic capacity of one bolt per shear plane (embedment strengths, Johansen modes with
// the rope effect) and of one double-sided toothed-plate connector, with the check that the
// chosen connector suits the chosen bolt.
//
// Units: mm, N/mm², kg/m³; bolt capacities and mode values in N, the yield moment in N·mm,
// connector capacity in kN. Angles in degrees in the state, in radians as arguments.
//
// Every routine that returns bool returns false when its run gives no usable capacity: an
// input that makes an embedment strength, β, a width or the yield moment zero or negative, a
// root of a negative number, or any value that is not finite. The values it stores are then
// still finite numbers (0 where the expression has no finite value) and the capacity is 0.

#include "GlobalParameter.h"

#include <cstdint>
#include <string_view>

namespace varnok {

// FvRk of one bolt per shear plane, N, for `ConnectionCode`. Sets FvRk to 0 and `k90` first;
// false for a code that is none of the fifteen (then nothing but `k90` is stored). The row of
// each code in the positions table (Capacity.cpp) carries the name of its procedure, one
// procedure serving "2.1", "3.1" and "5.1". Each sets `t1`, `t2`, their captions, the two grain
// angles and runs the embedment strength and the single- or double-shear modes.
bool CalcBoltCapacityByCode(GlobalParameter& g, float& FvRk);

// Embedment strengths at positions 1 and 2 for grain angles in radians; stores `fh0k`, `fh1k`,
// `fh2k` and `beta` = fh2 / fh1.
bool CalcEmbedmentStrength(GlobalParameter& g, double angle1, double angle2, float& fh1, float& fh2,
                           float& beta, float k90);

// Modes a to f of a single-shear joint; stores `My_Rk`, `F_tension`, `F_washer`, `Rk_a`..`Rk_f`.
bool CalcSingleShearCapacity(GlobalParameter& g, float fh1, float fh2, float beta, float& FvRk);

// Modes g, h, j, k of a double-shear joint, per shear plane; stores `My_Rk`, `F_tension`,
// `F_washer`, `Fax_Rk` and `Rk_g`, `Rk_h`, `Rk_j`, `Rk_k`.
bool CalcDoubleShearCapacity(GlobalParameter& g, float fh1, float fh2, float beta, float& FvRk);

// Sets `ConnectorBoltMismatch` and returns the message the window shows for a misfit in the
// current language ("" when the pair fits, or for a language other than "Eng" and "Nor").
// A `ConnectorIndex` outside 0..4 changes nothing and returns "".
std::string_view CheckConnectorBoltFit(GlobalParameter& g);

// Background of the connector list: green on a misfit, white otherwise.
inline constexpr std::int32_t kConnectorListMisfitColour = 65280; // &HFF00
inline constexpr std::int32_t kConnectorListFitColour = 16777215; // &HFFFFFF
std::int32_t ConnectorListColour(const GlobalParameter& g);

// False while the last connector check refused the pair. Each recalculation starts with the flag
// cleared, so it holds the verdict of the current run only (a run with bolts alone has no misfit).
bool PrintEntryEnabled(const GlobalParameter& g);

// FvRk,c of one connector, kN. Sets FvRkc to 0 first; stores `ConnectorHeight` and
// `Fv_Rk_connector`. False for a `ConnectorIndex` outside 0..4 or a capacity that is not > 0.
bool CalcConnectorCapacity(GlobalParameter& g, float& FvRkc);

// k1 from the member thicknesses `t1`, `t2` and the penetration depth of a connector of plate
// thickness t, height hc and diameter dc (mm); k2 = 1; k3 from `rho_k`.
void CalcConnectorFactors(GlobalParameter& g, float& k1, float& k2, float& k3, float t, float hc, float dc);

} // namespace varnok
