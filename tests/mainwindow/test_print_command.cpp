// The Print command of the main window with a scripted print dialog: the report on a PDF
// printer, a cancelled dialog and printers that fail, each back in the window as it was.
#include "WindowFixture.h"

#include "FileSizeLimit.h"
#include "PrinterSurface.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace varnok;
using namespace varnok::test;

namespace {

// Adds to the window fixture a scripted printer, a way to trigger the menu entry and a page count
// for the resulting file. ChoosePdf has to run before Print, since it only stores the recipe that
// the dialog uses when it is shown.
class PrintCommandTest : public MainWindowTest {
protected:
    // The dialog hands out a PDF printer writing to `target`, failing where it is told to.
    void ChoosePdf(const QString& target, std::optional<PageOperation> failAt = std::nullopt) {
        // The lambda runs after ChoosePdf has returned, so it holds copies of both arguments;
        // references would dangle. It builds a new printer at each call.
        platform_.fakePrintDialog.makeSurface = [target, failAt]() -> std::unique_ptr<PageSurface> {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(target);
            printer->setPageSize(QPageSize(QPageSize::A4));
            // The surface takes over the printer, so everything is set on the printer before this
            // line; afterwards the local pointer is empty.
            auto surface = std::make_unique<PrinterSurface>(std::move(printer));
            surface->FailAt(failAt);
            return surface;
        };
    }
    void Print() { window_->menuEntry("mnuprint")->trigger(); }
    // Counts page objects by their text in the raw file. The lookahead rejects a following letter,
    // so "/Type /Pages", the node that lists the pages, does not count. An unreadable file gives
    // -1, which differs from a PDF with 0 pages.
    static int PdfPages(const QString& path) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return -1;
        return static_cast<int>(
            QString::fromLatin1(file.readAll()).count(QRegularExpression(R"(/Type\s*/Page(?![s\w]))")));
    }
    // The folder and the PDF in it are deleted when the fixture is destroyed.
    QTemporaryDir out_;
};

} // namespace

TEST_F(PrintCommandTest, PrintsBothPagesToTheChosenPdf) {
    StartIn("Eng");
    const QString target = out_.filePath("report.pdf");
    ChoosePdf(target);
    Print();
    EXPECT_EQ(platform_.fakePrintDialog.shownCount, 1);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(PdfPages(target), 2);
    EXPECT_TRUE(window_->isVisible());
    // The report read the clock for both page headers.
    EXPECT_EQ(platform_.fakeClock.reads, 4);
}

TEST_F(PrintCommandTest, TheReportOnARecordedPrinterEndsOneDocument) {
    StartIn("Nor");
    Print();
    RecordingSurface* printed = platform_.fakePrintDialog.printed();
    // Fatal, because the checks below dereference the pointer.
    ASSERT_NE(printed, nullptr);
    EXPECT_EQ(printed->EndedDocuments(), 1);
    // The page number still stands at the last page, so both pages went into the single document.
    EXPECT_EQ(printed->CurrentPage(), 2);
    EXPECT_TRUE(printed->FindText("1.0  Generelle data "));
    EXPECT_TRUE(Messages().empty());
}

TEST_F(PrintCommandTest, ACancelledDialogReturnsToTheWindowAsItWas) {
    StartIn("Nor");
    // A copy of the whole state, so that the comparison at the end covers its fields together
    // instead of a chosen few.
    const GlobalParameter before = *g_;
    platform_.fakePrintDialog.cancel = true;
    Print();
    ASSERT_EQ(platform_.fakeMessageBoxes.shown.size(), 1u);
    const ShownMessage& m = platform_.fakeMessageBoxes.shown[0];
    EXPECT_EQ(m.text, "User pressed the Cancel button");
    // The title must be present and empty, which is not the same as an optional without a value.
    EXPECT_EQ(m.title, std::optional<std::string>(""));
    EXPECT_TRUE(m.exclamation);
    EXPECT_TRUE(window_->isVisible());
    EXPECT_TRUE(*g_ == before);
    EXPECT_TRUE(window_->menuEntry("mnuprint")->isEnabled());
}

TEST_F(PrintCommandTest, AFailingPrinterIsReportedAndLeavesNoPdf) {
    struct Case {
        const char* language;
        std::optional<PageOperation> failAt;
        bool folderMissing; // a PDF path that cannot be written
        const char* message;
    };
    // The scripted failures strike at the start, between the pages and at the end of the document.
    // The last case scripts none: there the unwritable path alone has to make the print fail.
    const Case cases[] = {
        {"Eng", PageOperation::FirstPage, false, " Printing failed "},
        {"Eng", PageOperation::NewPage, false, " Printing failed "},
        {"Nor", PageOperation::NewPage, false, " Utskriften mislyktes "},
        {"Nor", PageOperation::EndDoc, false, " Utskriften mislyktes "},
        {"Eng", std::nullopt, true, " Printing failed "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.failAt ? int(*c.failAt) : -1));
        // The platform outlives the restart, so a message from the previous case would break the
        // count of exactly one below.
        platform_.fakeMessageBoxes.shown.clear();
        Restart();
        StartIn(c.language);
        const GlobalParameter before = *g_;
        // A new folder for each case, so whatever is found in it afterwards comes from this print.
        QTemporaryDir dir;
        // The subfolder "gone" is never created, so no file can be opened at that path.
        const QString target = c.folderMissing ? dir.filePath("gone/report.pdf") : dir.filePath("report.pdf");
        ChoosePdf(target, c.failAt);
        Print();
        ASSERT_EQ(platform_.fakeMessageBoxes.shown.size(), 1u);
        const ShownMessage& m = platform_.fakeMessageBoxes.shown[0];
        EXPECT_EQ(m.text, c.message);
        EXPECT_EQ(m.title, std::optional<std::string>(""));
        EXPECT_TRUE(m.exclamation);
        EXPECT_TRUE(window_->isVisible());
        EXPECT_TRUE(*g_ == before);
        // Nothing at the target and no temporary file beside it.
        EXPECT_FALSE(QFile::exists(target));
        EXPECT_TRUE(NamesIn(dir.path().toStdString()).empty());
    }
}

TEST_F(PrintCommandTest, APdfThatDoesNotFitOnTheDiskLeavesTheEarlierOne) {
    StartIn("Eng");
    for (const bool existing : {false, true}) {
        SCOPED_TRACE(existing ? "over a good PDF" : "a new PDF");
        QTemporaryDir dir;
        const QString target = dir.filePath("report.pdf");
        if (existing) {
            ChoosePdf(target);
            Print();
            // Makes sure that the earlier PDF is complete before it serves as the reference.
            ASSERT_EQ(PdfPages(target), 2);
        }
        QFile file(target);
        // Without an earlier PDF the open fails and the reference stays empty; it is then not
        // used.
        const QByteArray good = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        file.close();
        ChoosePdf(target);
        {
            // The limit of 16 * 1024 = 16384 bytes lasts until the closing brace, so the checks
            // run without it. The report must be larger than this, or the print would succeed and
            // the test would show nothing.
            const FileSizeLimit limit(16 * 1024);
            Print();
        }
        EXPECT_EQ(Messages(), std::vector<std::string>{" Printing failed "});
        EXPECT_EQ(QFile::exists(target), existing);
        if (existing) {
            // Opened anew after the print, so the bytes come from what now lies at the path.
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), good);
        }
        // No temporary file beside it.
        EXPECT_EQ(NamesIn(dir.path().toStdString()).size(), existing ? 1u : 0u);
    }
}

TEST_F(PrintCommandTest, ARecordedPrinterThatFailsIsAborted) {
    StartIn("Eng");
    platform_.fakePrintDialog.failAt = PageOperation::NewPage;
    Print();
    RecordingSurface* printed = platform_.fakePrintDialog.printed();
    ASSERT_NE(printed, nullptr);
    // A document is either ended or aborted: the failure at the second page must lead to the abort
    // and not also to a normal end.
    EXPECT_EQ(printed->EndedDocuments(), 0);
    EXPECT_EQ(printed->AbortedDocuments(), 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{" Printing failed "});
}

TEST_F(PrintCommandTest, NothingIsPrintedAfterARunThatStopped) {
    StartIn("Eng");
    // D50 does not take an M20 bolt: the run stops and the Print entry is disabled.
    g_->UseConnectors = kTrue;
    g_->BoltsOnly = kFalse;
    g_->ConnectorIndex = 0;
    // Index 2 is an M20 entry too, with another grade than index 6.
    g_->BoltSizeIndex = 2;
    window_->Recalculate();
    // Reading the messages also empties the list. This takes away the misfit message, so the last
    // check sees only what the print command itself would add.
    Messages();
    EXPECT_FALSE(window_->menuEntry("mnuprint")->isEnabled());
    window_->mnuprint_Click(); // even when reached another way
    EXPECT_EQ(platform_.fakePrintDialog.shownCount, 0);
    EXPECT_TRUE(Messages().empty());
}
