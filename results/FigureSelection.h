#pragma once
// Which stored figure the main window shows after a calculation: the figure of the connection
// type (by the connection code) and the figure of the bolt pattern (by connection type, number
// of bolts, arrangement letter and the sense of the load), and the keys of the equation figures.
// Plain functions of the connection state; nothing here shows anything.

#include "GlobalParameter.h"

#include <array>
#include <optional>
#include <string_view>

namespace varnok {

// A stored figure: the store (a set of pictures) and the picture's name in it.
struct FigureKey {
    std::string_view store;
    std::string_view picture;
    friend bool operator==(const FigureKey&, const FigureKey&) = default;
};

// The connection-type figure of `ConnectionCode`, compared as exact text with the fifteen codes
// "1.1" … "5.3"; nothing for any other code, so the picture shown stays as it was.
std::optional<FigureKey> ConnectionFigure(const GlobalParameter& g);

// The connection type 1..5 of `ConnectionCode`, or 0 for a code that is none of the fifteen.
// The variant digit has no influence on the bolt pattern.
int ConnectionTypeOfCode(const GlobalParameter& g);

// Index into kLayouts of the layout whose bolt pattern and spacing table follow from the state,
// or -1 when there is none (a code that is none of the fifteen, or a bolt count other than 1, 2,
// 3, 4 and 6). Where the count has two patterns, "b" (exactly, lower case) chooses b and any
// other letter a.
int SelectedLayout(const GlobalParameter& g);

// The bolt-pattern figure of the selected layout: from the compression store of the type when
// `LoadP` > 0, from the tension store when it is 0 or less. Nothing when no layout is selected,
// so the picture shown stays as it was.
std::optional<FigureKey> SpacingFigure(const GlobalParameter& g);

// The equation figures, looked up by the name of the box that shows them ("Pic_r_a" …
// "Pic_r_k", "pic_eff_bolts", "Pic_tverr_brudd", "Pic_tverr_brudd_fig").
inline constexpr std::string_view kEquationStore = "Frm_tarvik_likninger";
const std::array<FigureKey, 13>& EquationFigures();
std::optional<FigureKey> EquationFigure(std::string_view boxName);

} // namespace varnok
