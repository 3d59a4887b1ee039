#include "CapacitySection.h"

namespace varnok {

void PrintCapacitySection(DrawingSurface&, const GlobalParameter&, float, float, int, char) {}

} // namespace varnok
