#include "PrintedSpacingTables.h"

namespace varnok {

void PrintBoltSpacingTable(DrawingSurface&, const GlobalParameter&, float, float) {}
void PrintConnectorSpacingTable(DrawingSurface&, const GlobalParameter&, float, float) {}

} // namespace varnok
