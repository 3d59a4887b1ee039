/*
 * Turns the connection state into keys of stored figures by searching fixed tables. The connection
 * figure depends on the code alone; the pattern figure takes its picture from the selected layout
 * and its store from the layout's type and the load. Nothing is remembered between calls, and a
 * search without a match gives an empty optional.
 */
#include "FigureSelection.h"

#include "Calculate.h"
#include "Layouts.h"
#include "Lookups.h"

namespace varnok {
namespace {

constexpr std::string_view kTypes123 = "Frm_tarvik_forbindelser";
constexpr std::string_view kTypes45 = "Frm_tarvik_forbindelser2";

struct CodeFigure {
    std::string_view code;
    int type;
    std::string_view picture;
};

// Two pictures of the set begin with a lower-case letter; the names are the keys as stored.
constexpr std::array<CodeFigure, 15> kCodeFigures = {{
    {"1.1", 1, "Pic_1_1"},
    {"1.2", 1, "Pic_1_2"},
    {"1.3", 1, "pic_1_3"},
    {"2.1", 2, "Pic_2_1"},
    {"2.2", 2, "Pic_2_2"},
    {"2.3", 2, "Pic_2_3"},
    {"3.1", 3, "Pic_3_1"},
    {"3.2", 3, "Pic_3_2"},
    {"3.3", 3, "Pic_3_3"},
    {"4.1", 4, "Pic_4_1"},
    {"4.2", 4, "Pic_4_2"},
    {"4.3", 4, "pic_4_3"},
    {"5.1", 5, "Pic_5_1"},
    {"5.2", 5, "Pic_5_2"},
    {"5.3", 5, "Pic_5_3"},
}};

// Both store lists are indexed by type - 1, so their order must stay type 1 to type 5: type 3 in
// compression reads entry 2, "Frm_tarvik_bolter_3_trykk".
constexpr std::array<std::string_view, 5> kCompressionStores = {
    "Frm_tarvik_bolter_1_trykk", "Frm_tarvik_bolter_2_trykk", "Frm_tarvik_bolter_3_trykk",
    "Frm_tarvik_bolter_4_trykk", "Frm_tarvik_bolter_5_trykk"};
constexpr std::array<std::string_view, 5> kTensionStores = {
    "Frm_tarvik_bolter_1_strekk", "Frm_tarvik_bolter_2_strekk", "Frm_tarvik_bolter_3_strekk",
    "Frm_tarvik_bolter_4_strekk", "Frm_tarvik_bolter_5_strekk"};

constexpr std::array<FigureKey, 13> kEquationFigures = {{
    {kEquationStore, "Pic_r_a"},
    {kEquationStore, "Pic_r_b"},
    {kEquationStore, "Pic_r_c"},
    {kEquationStore, "Pic_r_d"},
    {kEquationStore, "Pic_r_e"},
    {kEquationStore, "Pic_r_f"},
    {kEquationStore, "Pic_r_g"},
    {kEquationStore, "Pic_r_h"},
    {kEquationStore, "Pic_r_j"},
    {kEquationStore, "Pic_r_k"},
    {kEquationStore, "pic_eff_bolts"},
    {kEquationStore, "Pic_tverr_brudd"},
    {kEquationStore, "Pic_tverr_brudd_fig"},
}};

const CodeFigure* FindCode(const GlobalParameter& g) {
    for (const CodeFigure& c : kCodeFigures)
        if (g.ConnectionCode == c.code) return &c;
    return nullptr;
}

} // namespace

std::optional<FigureKey> ConnectionFigure(const GlobalParameter& g) {
    const CodeFigure* c = FindCode(g);
    if (!c) return std::nullopt;
    return FigureKey{c->type <= 3 ? kTypes123 : kTypes45, c->picture};
}

int ConnectionTypeOfCode(const GlobalParameter& g) {
    // Passing the code text selects the overload for a text; passing g would make this function
    // call itself without end.
    return ConnectionTypeOfCode(g.ConnectionCode);
}

// The same layout as the recalculation's, so that figure, rules and tables always agree.
int SelectedLayout(const GlobalParameter& g) {
    return CurrentLayoutIndex(g);
}

std::optional<FigureKey> SpacingFigure(const GlobalParameter& g) {
    const int i = SelectedLayout(g);
    // This test has to precede the read of kLayouts, because -1 would index in front of the table.
    if (i < 0) return std::nullopt;
    const int type = kLayouts[i].type;
    // Compression only for a load above zero: a load of exactly 0 (or not a number) shows tension.
    const auto& stores = g.LoadP > 0 ? kCompressionStores : kTensionStores;
    return FigureKey{stores[type - 1], kLayouts[i].picture};
}

const std::array<FigureKey, 13>& EquationFigures() {
    return kEquationFigures;
}

std::optional<FigureKey> EquationFigure(std::string_view boxName) {
    // The comparison is exact, so "Pic_eff_bolts" finds nothing while "pic_eff_bolts" finds its
    // figure.
    for (const FigureKey& k : kEquationFigures)
        if (k.picture == boxName) return k;
    return std::nullopt;
}

} // namespace varnok
