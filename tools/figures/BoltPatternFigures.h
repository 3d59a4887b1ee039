#pragma once
// The seventy bolt-pattern figures: the joint region of each of the 35 layouts, drawn once with
// the load towards the bolts (compression) and once away from them (tension).

#include <string>
#include <string_view>
#include <vector>

namespace varnok::figgen {

struct BoltPatternLayout {
    std::string_view label;   // "1.2.a", as the layout table writes it
    int type;                 // connection type 1..5
    int alongMember1;         // bolts in a line along member 1
    int alongMember2;         // bolts in a line along member 2
    std::string_view picture; // picture name in both stores of the type
};

const std::vector<BoltPatternLayout>& BoltPatternLayouts();

// The SVG document of a layout; `compression` chooses the sense of the load arrow.
std::string BoltPatternSvg(const BoltPatternLayout& layout, bool compression);

} // namespace varnok::figgen
