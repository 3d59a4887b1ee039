#pragma once
// The thirteen equation figures: the Johansen expressions of the failure modes in single and
// double shear, the effective number of bolts, the splitting capacity and the diagram of the
// splitting geometry.

#include <string>
#include <string_view>
#include <vector>

namespace varnok::figgen {

struct EquationFigure {
    std::string_view picture;
    int width, height;       // px
    std::string_view markup; // empty for the splitting diagram
};

const std::vector<EquationFigure>& EquationFigures();

std::string EquationSvg(const EquationFigure& figure);

} // namespace varnok::figgen
