#pragma once
// The shear case of the joint, read from the members' single/double flags: the calculation
// counts the shear planes by it, and the detailed sheet and the report choose their failure-mode
// lines, equation pictures and design formulas by it.

#include "GlobalParameter.h"

namespace varnok {

// The joint is double shear when either member is doubled, and single shear when both members
// are single. The two tests are independent: flags that are not consistent (a 1 in place of -1)
// satisfy both or neither, and the sheet and the report then show both shear cases or neither.
inline bool DoubleShear(const GlobalParameter& g) {
    return g.Member1Double == kTrue || g.Member2Double == kTrue;
}
inline bool BothMembersSingle(const GlobalParameter& g) {
    return g.Member1Single == kTrue && g.Member2Single == kTrue;
}

} // namespace varnok
