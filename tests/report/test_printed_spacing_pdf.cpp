// The two printed tables on a real PDF page, where the report puts them beside the bolt-pattern
// figures. Set VARNOK_PRINTED_TABLES_PDF to a folder to keep the pages and look at them.
#include "FigureResource.h"
#include "Layouts.h"
#include "Model.h"
#include "Picture.h"
#include "PrintedSpacingTables.h"
#include "PrinterSurface.h"

#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

using namespace varnok;

namespace {

std::unique_ptr<GlobalParameter> SixBoltsWithConnectors(std::string_view layout, const char* language) {
    auto g = std::make_unique<GlobalParameter>();
    const std::filesystem::path data = VARNOK_DATA_DIR;
    g->LanguageCode = language;
    ReadSetupFile(*g, data);
    CopySetupRecordToWorking(*g);
    g->LanguageCode = language;
    ReadMaterialTable(*g, data);
    ReadProfileTable(*g, data);
    SetStartValues(*g);
    const Layout& l = kLayouts[static_cast<std::size_t>(FindLayoutByLabel(layout))];
    g->StandardSections = kFalse;
    g->b1 = 48;
    g->h1 = 198;
    g->b2 = 48;
    g->h2 = 223;
    g->ConnectionType = l.type;
    g->Alpha = l.type >= 4 ? 90 : 30;
    g->BoltCountIndex = 4; // six bolts
    g->ArrangementLetter = std::string(1, l.letter == 'b' ? 'b' : 'a');
    g->BoltSizeIndex = 5; // M16 x 8.8
    g->UseConnectors = kTrue;
    g->BoltsOnly = kFalse;
    g->ConnectorIndex = 1; // D62
    g->LoadP = 12;
    g->SuppressRecalc = kTrue;
    return g;
}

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
        auto g = SixBoltsWithConnectors(layout, language);
        ASSERT_TRUE(CalculateConnection(*g).complete()) << layout;
        const QString path =
            QDir(folder).filePath(QString("printed-tables-%1.pdf").arg(QString(layout).trimmed()));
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
