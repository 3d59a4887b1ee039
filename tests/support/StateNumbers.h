#pragma once
// Every number of the connection state that is not a table row, each by its name: an oracle of
// the tests' own, written out here rather than taken from the model's guard, so that a value the
// guard leaves out is still checked.

#include "GlobalParameter.h"

#include <optional>
#include <span>
#include <string>

namespace varnok::test {

struct NamedNumber {
    const char* name;
    float GlobalParameter::*value;
};

// The floats of the state outside the spacing data set, in the order of the state.
std::span<const NamedNumber> StateNumbers();

// The first number of the state, the spacing data set's sums and distance rows included, that is
// not finite ("SpacingValueA[3]" for an entry of a row), or nothing.
std::optional<std::string> NotFiniteNumber(const GlobalParameter& g);

} // namespace varnok::test
