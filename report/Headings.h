#pragma once
// The numbered headings of the report's six sections, 1.0 to 4.0 on page 1 and 5.0 and 6.0 on
// page 2, in bold italic "Times New Roman". Each leaves "Times New Roman" at the size given,
// neither bold nor italic: the sections that set no font of their own print in it.

#include "DrawingSurface.h"
#include "GlobalParameter.h"

namespace varnok {

void PrintHeadingGeneral(DrawingSurface& printer, const GlobalParameter& g, float x, float y, int size);
void PrintHeadingConnection(DrawingSurface& printer, const GlobalParameter& g, float x, float y, int size);
void PrintHeadingLoads(DrawingSurface& printer, const GlobalParameter& g, float x, float y, int size);
void PrintHeadingCapacity(DrawingSurface& printer, const GlobalParameter& g, float x, float y, int size);
// In Norwegian with the bolt diameter d.
void PrintHeadingBoltSpacing(DrawingSurface& printer, const GlobalParameter& g, float x, float y, int size);
// In Norwegian with the connector diameter D of the spacing rules (48 for the D50).
void PrintHeadingConnectorSpacing(DrawingSurface& printer, const GlobalParameter& g, float x, float y,
                                  int size);

} // namespace varnok
