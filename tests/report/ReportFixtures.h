#pragma once
// Connections for the report tests, as the main window leaves them after a complete run, and
// the command-line PDF tools that read a rendered report back.

#include "FakePlatform.h"
#include "GlobalParameter.h"
#include "RecordingSurface.h"

#include <QPrinter>
#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace varnok::test {

// The start values in English with bolts only (M20x8.8, C24, 10 kN compression).
std::unique_ptr<GlobalParameter> EnglishStart();
// The start values in Norwegian with double-sided toothed-plate connectors D62.
std::unique_ptr<GlobalParameter> NorwegianWithConnectors();

// A recording page in the report's frame (0, 290)-(200, 0), on a device of 1000 x 1000 points:
// a character of a 9 pt text is then 0.9 units wide.
std::unique_ptr<RecordingSurface> ReportPage();
// A ReportPage in the font a section heading leaves on it, "Times New Roman" 9 and plain: the
// capacity section and the spacing tables print in it.
std::unique_ptr<RecordingSurface> ReportPageAfterHeading();
// The text printed with its top-left corner at (x, y), if any (within a thousandth of a unit).
std::optional<PrintedText> TextAt(const RecordingSurface& page, float x, float y);
// Its text, or "<nothing>" where nothing is printed there, for comparing with the text expected.
std::string TextOrNothing(const RecordingSurface& page, float x, float y);
// The texts of a line at y, in print order.
std::vector<std::string> TextsOnLine(const RecordingSurface& page, float y);
// Where a text printed in its own font on a ReportPage ends: x plus its width there.
float RightEdge(const RecordingSurface& page, const PrintedText& text);

// A PDF printer on A4 paper with the printer's own margins (Qt's PDF writer keeps 10 pt, as a
// laser printer does).
std::unique_ptr<QPrinter> A4PdfPrinter(const QString& path);

// Where a test writes a PDF page of that name: in the folder that VARNOK_REPORT_PDF_DIR names
// (made if need be), to be looked at after the run; without it in dir, which the test removes.
QString KeptOrTemporaryPdf(const QTemporaryDir& dir, const QString& name);

// Renders the report of g to a PDF file on A4 paper, as the print command does (the report,
// then a second end of the document); true when the file was written.
bool RenderReportPdf(const GlobalParameter& g, const QString& path);

// The output of a command (stdout), or empty when it could not run.
std::string RunTool(const QString& program, const QStringList& arguments);
int PdfPages(const QString& path);                  // from pdfinfo; -1 when unreadable
std::string PdfText(const QString& path, int page); // pdftotext -layout of one page

// True when text contains pattern with every run of blanks in the pattern matching any run of
// blanks, none included (pdftotext spaces words by their printed distance, which it rounds).
bool ContainsLoosely(const std::string& text, const std::string& pattern);

} // namespace varnok::test
