#pragma once

#include "GlobalParameter.h"

namespace varnok {

// Gives every input its value at program start: connection type 1 with both members single,
// two M20 bolts of grade 8.8 without connectors, pattern "b", the second stored strength class
// and sections, 10 kN compression at 25°, load-duration and service class 1. The window shows
// these values when it fills its controls from the state.
void SetStartValues(GlobalParameter& g);

} // namespace varnok
