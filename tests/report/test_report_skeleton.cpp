/*
 * Calls three report printers once each on a default state, so a missing definition stops the
 * link; their output is not checked.
 */
#include "CapacitySection.h"
#include "PrintedSpacingTables.h"
#include "RecordingSurface.h"

#include <gtest/gtest.h>

namespace varnok {
namespace {

TEST(ReportSections, LinkIntoTheReportLibrary) {
    GlobalParameter g;
    RecordingSurface page;
    PrintCapacitySection(page, g, 16, 177, 9);
    PrintBoltSpacingTable(page, g, 15, 262);
    PrintConnectorSpacingTable(page, g, 15, 175);
    SUCCEED();
}

} // namespace
} // namespace varnok
