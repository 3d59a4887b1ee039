#pragma once
// How the state keeps a computed result: as the 32-bit float it rounds to, and never as NaN or
// an infinity.

#include <cfloat>
#include <cmath>

namespace varnok {

// Rounds a result to the 32-bit float it is kept as. NaN, an infinity or a value beyond the
// float range has no such float: it is kept as 0 and `valid` is set false (a valid value leaves
// it as it was), so that no NaN ever reaches a label, the report or the design capacity.
inline float Stored(double value, bool& valid) {
    if (!std::isfinite(value) || std::fabs(value) > FLT_MAX) {
        valid = false;
        return 0.0f;
    }
    return static_cast<float>(value);
}

} // namespace varnok
