#pragma once
// The printed report: two pages drawn from the connection state that the last complete
// calculation left, on the page surface of the printer chosen in the print dialog.

#include "Clock.h"
#include "DrawingSurface.h"
#include "GlobalParameter.h"

namespace varnok {

// Page 1: header, general data, the connection figure with the dimensions, the load, the
// capacity section with the failure modes' equation pictures; page 2: header, the bolt-pattern
// figure with the bolt spacing table and, with connectors, the figure again with the connector
// spacing table. Gives the printer the frame (0, 290)-(200, 0) and ends the document itself.
// Checks and catches nothing: a PrintError of the printer ends the report where it happens,
// with the document left open for the caller to abort.
void PrintReport(PageSurface& printer, const GlobalParameter& g, const Clock& clock,
                 char decimalSeparator = '.');

// The stored equation pictures of the failure modes on page 1, beside the capacity lines: modes
// a to f when both members are single, g, h, j and k when a member is doubled.
void PrintFailureModePictures(DrawingSurface& printer, const GlobalParameter& g);

} // namespace varnok
