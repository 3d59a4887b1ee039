// The two printed tables on a real PDF page, where the report puts them beside the bolt-pattern
// figures. Set VARNOK_PRINTED_TABLES_PDF to a folder to keep the pages and look at them.
#include "FigureResource.h"
#include "Layouts.h"
#include "Model.h"
#include "Picture.h"
#include "PrintedSpacingTables.h"
#include "PrinterSurface.h"
#include "printed_table_check.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace varnok;
using namespace printed_test;

namespace {

// Page 2 of the report as far as these tables go: the bolt-pattern figure with the bolt table
// below where heading 5.0 stands, and again with the connector table below heading 6.0.
void PrintTablesPage(PrinterSurface& page, const GlobalParameter& g) {
    SetScale(page, 0, 290, 200, 0);
    // What a heading leaves on the printer.
    page.SetFontName("Times New Roman");
    page.SetFontSize(9);
    page.SetFontBold(false);
    page.SetFontItalic(false);
    const Picture figure = Picture::Load(FigureResourcePath(*SpacingFigure(g)));
    page.PaintPicture(figure, 10, 255, 65, -67.6f);
    PrintBoltSpacingTable(page, g, 15, 262);
    page.PaintPicture(figure, 15, 170, 65, -67.6f);
    PrintConnectorSpacingTable(page, g, 15, 175);
    page.EndDoc();
}

} // namespace

TEST(PrintedSpacingTablesOnPaper, SixBoltLayoutsPrintOnOnePage) {
    QTemporaryDir temp;
    const QString folder = qEnvironmentVariableIsSet("VARNOK_PRINTED_TABLES_PDF")
                               ? qEnvironmentVariable("VARNOK_PRINTED_TABLES_PDF")
                               : temp.path();
    QDir().mkpath(folder);
    for (const auto& [layout, language] : {std::pair{"1.6. ", "Nor"}, std::pair{"4.6.b", "Eng"}}) {
        auto g = ConnectionWithConnectors(FindLayoutByLabel(layout), 12, language, 198, 223);
        ASSERT_TRUE(CalculateConnection(*g).complete()) << layout;
        const std::string key = LayoutKey(FindLayoutByLabel(layout));
        const QString path = QDir(folder).filePath(QString("printed-tables-%1.pdf").arg(key.c_str()));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        printer.setPageSize(QPageSize(QPageSize::A4));
        printer.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
        PrinterSurface page(printer);
        PrintTablesPage(page, *g);
        EXPECT_FALSE(page.Failed()) << layout;
        EXPECT_EQ(page.PageCount(), 1) << layout;
        EXPECT_GT(QFile(path).size(), 1000) << layout;
    }
}
