// The two printed tables on a real PDF page, where the report puts them beside the bolt-pattern
// figures. Set VARNOK_REPORT_PDF_DIR to a folder to keep the pages and look at them.
#include "Dimensions.h"
#include "Headings.h"
#include "Layouts.h"
#include "Model.h"
#include "PrintedSpacingTables.h"
#include "PrinterSurface.h"
#include "printed_table_check.h"

#include <QFile>
#include <QPageLayout>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace varnok;
using namespace printed_test;

namespace {

// Page 2 of the report as far as these tables go, as the report prints it: heading 5.0, the
// bolt-pattern figure and the bolt table, then heading 6.0, the figure again and the connector
// table.
void PrintTablesPage(PrinterSurface& page, const GlobalParameter& g) {
    SetScale(page, 0, 290, 200, 0);
    PrintHeadingBoltSpacing(page, g, 15, 265, 9);
    PrintSpacingPicture(page, g, 10, 255, 65, 67.6f);
    PrintBoltSpacingTable(page, g, 15, 262);
    PrintHeadingConnectorSpacing(page, g, 15, 185, 9);
    PrintSpacingPicture(page, g, 15, 170, 65, 67.6f);
    PrintConnectorSpacingTable(page, g, 15, 175);
    page.EndDoc();
}

} // namespace

TEST(PrintedSpacingTablesOnPaper, SixBoltLayoutsPrintOnOnePage) {
    QTemporaryDir temp;
    for (const auto& [layout, language] : {std::pair{"1.6. ", "Nor"}, std::pair{"4.6.b", "Eng"}}) {
        auto g = ConnectionWithConnectors(FindLayoutByLabel(layout), 12, language, 198, 223);
        ASSERT_TRUE(CalculateConnection(*g).complete()) << layout;
        const std::string key = LayoutKey(FindLayoutByLabel(layout));
        const QString path =
            test::KeptOrTemporaryPdf(temp, QString("printed-tables-%1.pdf").arg(key.c_str()));
        auto printer = test::A4PdfPrinter(path);
        printer->setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
        PrinterSurface page(*printer);
        PrintTablesPage(page, *g);
        EXPECT_FALSE(page.Failed()) << layout;
        EXPECT_EQ(page.PageCount(), 1) << layout;
        EXPECT_GT(QFile(path).size(), 1000) << layout;
    }
}
