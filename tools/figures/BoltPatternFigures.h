#pragma once
// The seventy bolt-pattern figures: the joint region of each of the 35 layouts of the model's
// table (kLayouts, which names each picture), drawn once with the load towards the bolts
// (compression) and once away from them (tension).

#include "Layouts.h"

#include <string>

namespace varnok::figgen {

// The SVG document of a layout; `compression` chooses the sense of the load arrow.
std::string BoltPatternSvg(const Layout& layout, bool compression);

} // namespace varnok::figgen
