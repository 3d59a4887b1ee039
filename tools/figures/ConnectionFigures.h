#pragma once
// The fifteen connection-type figures, one per connection code: the two members, the load, the
// angle between the members and the cross-section of each member (doubled where the code's
// variant says so).

#include <string>
#include <string_view>
#include <vector>

namespace varnok::figgen {

struct ConnectionFigure {
    int type;                   // 1..5
    int variant;                // 1 both single, 2 member 1 doubled, 3 member 2 doubled
    std::string_view picture;   // picture name in the store of its type
    std::string_view angleName; // "α", "β", or empty where no angle is marked
};

const std::vector<ConnectionFigure>& ConnectionFigures();

std::string ConnectionSvg(const ConnectionFigure& figure);

} // namespace varnok::figgen
