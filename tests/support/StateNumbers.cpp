/*
 * Pairs names with pointers to members in three tables, so that one loop per table can check a
 * whole connection state and report a bad value by name. StateNumbers hands out the first table
 * alone; NotFiniteNumber goes through all three. A float that is missing from the tables is not
 * checked.
 */
#include "StateNumbers.h"

#include <array>
#include <cmath>

namespace varnok::test {

namespace {

// A pointer to member holds no value and belongs to no object; it is applied to the data set of
// whichever state is being checked.
struct NamedSum {
    const char* name;
    float SpacingDataSet::*value;
};
// The type fixes the row length at seven, so a row of another length would not compile here.
struct NamedRows {
    const char* name;
    std::array<float, 7> SpacingDataSet::*values;
};

// A renamed member breaks the build at its entry, but the text beside it is not tied to it and has
// to be changed by hand.
const NamedNumber kStateNumbers[] = {
    {"gam_timb", &GlobalParameter::gam_timb},
    {"gam_lam", &GlobalParameter::gam_lam},
    {"gam_kerto", &GlobalParameter::gam_kerto},
    {"gam_k_bjelke", &GlobalParameter::gam_k_bjelke},
    {"ConnectorDiameter", &GlobalParameter::ConnectorDiameter},
    {"Alpha", &GlobalParameter::Alpha},
    {"b1", &GlobalParameter::b1},
    {"h1", &GlobalParameter::h1},
    {"b2", &GlobalParameter::b2},
    {"h2", &GlobalParameter::h2},
    {"LoadP", &GlobalParameter::LoadP},
    {"ManualHe", &GlobalParameter::ManualHe},
    {"kmod", &GlobalParameter::kmod},
    {"GammaM", &GlobalParameter::GammaM},
    {"d", &GlobalParameter::d},
    {"fu", &GlobalParameter::fu},
    {"WasherDia", &GlobalParameter::WasherDia},
    {"WasherThick", &GlobalParameter::WasherThick},
    {"ConnectorHeight", &GlobalParameter::ConnectorHeight},
    {"fc90k", &GlobalParameter::fc90k},
    {"rho_k", &GlobalParameter::rho_k},
    {"a1_nef", &GlobalParameter::a1_nef},
    {"k90", &GlobalParameter::k90},
    {"fh0k", &GlobalParameter::fh0k},
    {"fh1k", &GlobalParameter::fh1k},
    {"fh2k", &GlobalParameter::fh2k},
    {"alpha1", &GlobalParameter::alpha1},
    {"alpha2", &GlobalParameter::alpha2},
    {"beta", &GlobalParameter::beta},
    {"t1", &GlobalParameter::t1},
    {"t2", &GlobalParameter::t2},
    {"My_Rk", &GlobalParameter::My_Rk},
    {"F_tension", &GlobalParameter::F_tension},
    {"F_washer", &GlobalParameter::F_washer},
    {"Rk_a", &GlobalParameter::Rk_a},
    {"Rk_b", &GlobalParameter::Rk_b},
    {"Rk_c", &GlobalParameter::Rk_c},
    {"Rk_d", &GlobalParameter::Rk_d},
    {"Rk_e", &GlobalParameter::Rk_e},
    {"Rk_f", &GlobalParameter::Rk_f},
    {"Rk_g", &GlobalParameter::Rk_g},
    {"Rk_h", &GlobalParameter::Rk_h},
    {"Rk_j", &GlobalParameter::Rk_j},
    {"Rk_k", &GlobalParameter::Rk_k},
    {"Fax_Rk", &GlobalParameter::Fax_Rk},
    {"Fv_Rk_connector", &GlobalParameter::Fv_Rk_connector},
    {"nef", &GlobalParameter::nef},
    {"nef_total", &GlobalParameter::nef_total},
    {"nef_connector", &GlobalParameter::nef_connector},
    {"nef_connector_total", &GlobalParameter::nef_connector_total},
    {"Rd_bolts", &GlobalParameter::Rd_bolts},
    {"Rd_connectors", &GlobalParameter::Rd_connectors},
    {"Utilisation", &GlobalParameter::Utilisation},
    {"he", &GlobalParameter::he},
    {"F90_Rd", &GlobalParameter::F90_Rd},
    {"F90_Ed", &GlobalParameter::F90_Ed},
    {"SplitUtilisation", &GlobalParameter::SplitUtilisation},
};
const NamedSum kSpacingSums[] = {
    {"bSumValue13", &SpacingDataSet::bSumValue13},
    {"aSumValue13", &SpacingDataSet::aSumValue13},
    {"bSumValue245", &SpacingDataSet::bSumValue245},
    {"aSumValue245", &SpacingDataSet::aSumValue245},
    {"ConnectorBSumValue13", &SpacingDataSet::ConnectorBSumValue13},
    {"ConnectorASumValue13", &SpacingDataSet::ConnectorASumValue13},
    {"ConnectorASumValue245", &SpacingDataSet::ConnectorASumValue245},
    {"ConnectorBSumValue245", &SpacingDataSet::ConnectorBSumValue245},
};
const NamedRows kSpacingRows[] = {
    {"SpacingValueA", &SpacingDataSet::SpacingValueA},
    {"SpacingValueB", &SpacingDataSet::SpacingValueB},
    {"ConnectorSpacingValueA", &SpacingDataSet::ConnectorSpacingValueA},
    {"ConnectorSpacingValueB", &SpacingDataSet::ConnectorSpacingValueB},
};

} // namespace

// The span refers to the static table, so it stays valid for the whole run and callers need not
// copy it.
std::span<const NamedNumber> StateNumbers() {
    return kStateNumbers;
}

std::optional<std::string> NotFiniteNumber(const GlobalParameter& g) {
    // The tables are searched in turn and the first hit ends the search: with `nef` not a number
    // and SpacingValueA[3] infinite, only "nef" is reported. std::isfinite turns down both kinds.
    for (const NamedNumber& n : kStateNumbers)
        if (!std::isfinite(g.*n.value)) return n.name;
    for (const NamedSum& n : kSpacingSums)
        if (!std::isfinite(g.Spacing.*n.value)) return n.name;
    // The parentheses around the member access are needed, since a call or an index binds tighter
    // than `.*`. The index in the reported name counts from 0, so a row's last entry is [6].
    for (const NamedRows& n : kSpacingRows)
        for (std::size_t k = 0; k < (g.Spacing.*n.values).size(); ++k)
            if (!std::isfinite((g.Spacing.*n.values)[k]))
                return std::string(n.name) + "[" + std::to_string(k) + "]";
    return std::nullopt;
}

} // namespace varnok::test
